#include "device/link/ReplyMatching.h"

#include "device/link/DeviceMessages.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <initializer_list>

namespace
{
bool OneOf (uint8_t r, std::initializer_list<uint8_t> set)
{
    for (auto f : set)
        if (f == r)
            return true;
    return false;
}

bool ChecksumHolds (const juce::MidiMessage& m)
{
    const int n = m.getRawDataSize();
    return m.getRawData()[n - 2] == ComputeSysExChecksum (m.getRawData(), n - 2);
}

// A status reply of at least 8 bytes answers the request whose function it echoes.
bool StatusAnswers (const juce::MidiMessage& m, uint8_t r)
{
    uint8_t function = 0, status = 0;
    return ReadStatusReplyBytes (m, function, status) && function == r;
}

// The header reader runs first; n is only valid once it has.
template <typename Reader>
void ExpectSeries (SysExTransaction& t, Reader&& readHeader, int chunk)
{
    int n = 0;
    if (readHeader (n))
        t.SetExpectedResponses (GetSeriesReplyCount (n, chunk));
}

// Base count A(m) and block count B(m) of a preset-bundle 0x46 answer.
int BundleBaseCount (uint8_t model) { return GetPresetDumpReplyCount (model); }
int BundleBlockCount (uint8_t model) { return model >= 16 && model <= 18 ? 10 : 66; }
} // namespace

int GetSeriesReplyCount (int n, int c)
{
    if (c <= 0 || n < 0)
        return 2;
    return n / c + 3 - (n % c == 0 ? 1 : 0);
}

bool MatchReplyEra3 (SysExTransaction* transaction, const juce::MidiMessage& message)
{
    if (message.getRawDataSize() <= 5 || ! ChecksumHolds (message) || transaction == nullptr)
        return false;

    auto& t = *transaction;
    const uint8_t f = message.getRawData()[5];
    const uint8_t r = GetSysExFunction (t);
    int a = 0, b = 0;

    switch (f)
    {
        case 0x01:
        {
            int32_t replyAction = 0, requestAction = 0;
            return r == 0x01 && ParamMessageCodec::ReadParamMessageAction (message, replyAction)
                   && ParamMessageCodec::ReadParamMessageAction (t.GetRequest(), requestAction) && replyAction == requestAction;
        }
        case 0x04: case 0x08: case 0x47: return r == f;
        case 0x51:
            if (r != 0x43)
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadTransferCount (message, n); }, 1024);
            return true;
        case 0x52: case 0x53: return r == 0x43;
        case 0x54:
            if (r != 0x1C)
                return false;
            t.SetExpectedResponses (-1); // open-ended: only the end message or the time-out finishes it
            return true;
        case 0x55: return r == 0x1C;
        case 0x56:
            if (r != 0x1C)
                return false;
            t.SetExpectedResponses (t.GetNumResponses() + 1);
            return true;
        case 0x5A:
            if (! OneOf (r, { 0x1A, 0x40 }))
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadHighResCabIrHeader (message, a, b, n); }, 256);
            return true;
        case 0x5B: case 0x5C: return OneOf (r, { 0x1A, 0x40 });
        case 0x64: return StatusAnswers (message, r);
        case 0x67:
            if (r != 0x40)
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadGCabIrHeader (message, a, n); }, 256);
            return true;
        case 0x68: case 0x69: return r == 0x40;
        case 0x74:
        {
            if (r != 0x1F)
                return false;
            ExpectSeries (t, [&] (int& n) {
                BLOCK_DATA header;
                const bool ok = ReadBlockDataHeader (message, header);
                n = header.count & 0xFFFF;
                return ok;
            }, 256);
            return true;
        }
        case 0x75: case 0x76: return r == 0x1F;
        case 0x77:
            if (r != 0x03)
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadPresetDumpHeader (message, a, b, n); }, 1024);
            return true;
        case 0x78: case 0x79: return r == 0x03;
        case 0x7A:
            if (! OneOf (r, { 0x19, 0x40, 0x44 }))
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadCabIrHeader (message, a, n); }, 256);
            return true;
        case 0x7B: case 0x7C: return OneOf (r, { 0x19, 0x40, 0x44 });
        default: return false;
    }
}

bool MatchReplyLegacy (SysExTransaction* transaction, const juce::MidiMessage& message)
{
    if (message.getRawDataSize() <= 5)
        return false;
    const uint8_t f = message.getRawData()[5];
    // Older devices get the checksum of these wrong.
    if (! OneOf (f, { 0x0D, 0x0E, 0x10 }) && ! ChecksumHolds (message))
        return false;
    if (transaction == nullptr)
        return false;

    auto& t = *transaction;
    const uint8_t r = GetSysExFunction (t);
    int n = 0;

    switch (f)
    {
        case 0x01: case 0x08: case 0x0F: return r == f;
        case 0x02: return OneOf (r, { 0x02, 0x2E });
        case 0x07: return OneOf (r, { 0x07, 0x3B });
        case 0x0E: return r == 0x0E;
        case 0x11: case 0x12: case 0x13: case 0x14: case 0x15: case 0x16: case 0x17: case 0x18:
        case 0x1A: case 0x1C: case 0x20: case 0x23:
        case 0x28: case 0x2A: case 0x2F: case 0x30: case 0x31: case 0x35: case 0x36: case 0x38:
        case 0x39: case 0x3A: case 0x44: case 0x45: case 0x47: case 0x48:
            return r == f;
        case 0x29: return OneOf (r, { 0x29, 0x0E });
        case 0x2C: return OneOf (r, { 0x2B, 0x2C });
        case 0x32:
            if (! OneOf (r, { 0x01, 0x12, 0x2B }))
                return false;
            t.SetExpectedResponses ((int) ReadSeptets (message, 7, 2) + 2);
            return true;
        case 0x33: return OneOf (r, { 0x01, 0x12, 0x2B });
        case 0x46:
        {
            if (r != 0x46)
                return false;
            uint8_t marker[2] = {};
            if (ReadPresetBundleMarker (message, marker))
            {
                const uint8_t m = GetCurrentSysExModel();
                int bits = 0;
                for (int i = 0; i < 4; ++i)
                    bits += (marker[0] >> i) & 1;
                t.SetExpectedResponses (BundleBaseCount (m) + 1 + BundleBlockCount (m) * bits);
            }
            return true;
        }
        case 0x61:
            if (r != 0x43)
                return false;
            if (ReadTransferCount (message, n))
                t.SetExpectedResponses (n / 64 + 2);
            return true;
        case 0x62: case 0x63: return r == 0x43;
        case 0x64:
            if (! StatusAnswers (message, r))
                return false;
            if (r == 0x1F)
                t.SetExpectedResponses (1);
            return true;
        case 0x67: case 0x68: case 0x69: return r == 0x40;
        case 0x74:
        {
            if (r != 0x1F)
                return false;
            BLOCK_DATA header;
            if (ReadBlockDataHeader (message, header))
                t.SetExpectedResponses ((header.count & 0xFFFF) / 64 + 3);
            return true;
        }
        case 0x75: case 0x76: return r == 0x1F;
        case 0x77: case 0x78: case 0x79: return OneOf (r, { 0x03, 0x1C, 0x46 });
        case 0x7A: case 0x7B: case 0x7C: return OneOf (r, { 0x19, 0x40, 0x44, 0x46 });
        default: return false;
    }
}
