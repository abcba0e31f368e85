#include "device/link/ReplyMatching.h"

#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <cstddef>

namespace
{
template <size_t N>
bool OneOf (uint8_t r, const uint8_t (&set)[N])
{
    for (auto f : set)
        if (f == r)
            return true;
    return false;
}

// The requests a series answers.
constexpr uint8_t kCabRequests[] = { FUNC_REQUEST_CAB, FUNC_REQUEST_CAPTURE, FUNC_REQUEST_CAB_OTHER };
constexpr uint8_t kHighResCabRequests[] = { FUNC_REQUEST_HIGHRES_CAB, FUNC_REQUEST_CAPTURE };
constexpr uint8_t kLegacyCabRequests[] = { FUNC_REQUEST_CAB, FUNC_REQUEST_CAPTURE, FUNC_REQUEST_CAB_OTHER, FUNC_BUNDLE_MARKER };
constexpr uint8_t kLegacyPresetRequests[] = { FUNC_REQUEST_PRESET, 0x1C, FUNC_BUNDLE_MARKER };

// Function bytes only the reply matching knows (the older devices number their
// functions otherwise); nothing else sends or reads them, so they go by number here.
constexpr uint8_t kEra3Echoed04 = 0x04;
// Older devices: answered by a message of the request's own function,
constexpr uint8_t kLegacyEchoed[] = { FUNC_PARAM_MESSAGE, FUNC_FIRMWARE_VERSION, 0x0E, 0x0F, 0x11, 0x12, 0x13, 0x14, 0x15,
                                      0x16, 0x17, 0x18, 0x1A, 0x1C, 0x20, 0x23, 0x28, 0x2A, 0x2F, 0x30, 0x31, 0x35,
                                      0x36, 0x38, 0x39, 0x3A, 0x44, 0x45, FUNC_DEVICE_CAPS, 0x48 };
// or the reply of another request as well,
struct AnsweredAlso { uint8_t reply, request; };
constexpr AnsweredAlso kLegacyAnsweredAlso[] = { { 0x02, 0x2E }, { 0x07, 0x3B }, { 0x29, 0x0E }, { 0x2C, 0x2B } };
// or a series of a header giving the count and data messages,
constexpr uint8_t kLegacySeriesHeader = 0x32, kLegacySeriesData = 0x33;
constexpr uint8_t kLegacySeriesRequests[] = { FUNC_PARAM_MESSAGE, 0x12, 0x2B };
// and these come with checksums the device gets wrong.
constexpr uint8_t kLegacyLooseChecksums[] = { 0x0D, 0x0E, 0x10 };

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

// Base count A(m) and block count B(m) of a preset-bundle marker's answer.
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
        case FUNC_PARAM_MESSAGE:
        {
            int32_t replyAction = 0, requestAction = 0;
            return r == FUNC_PARAM_MESSAGE && ParamMessageCodec::ReadParamMessageAction (message, replyAction)
                   && ParamMessageCodec::ReadParamMessageAction (t.GetRequest(), requestAction) && replyAction == requestAction;
        }
        case kEra3Echoed04: case FUNC_FIRMWARE_VERSION: case FUNC_DEVICE_CAPS: return r == f;
        case FUNC_TRANSFER_COUNT:
            if (r != FUNC_COUNTED_DUMP)
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadTransferCount (message, n); }, 1024);
            return true;
        case FUNC_COUNTED_DATA: case FUNC_COUNTED_END: return r == FUNC_COUNTED_DUMP;
        case FUNC_NAM_HEADER:
            if (r != FUNC_REQUEST_NAM_MODEL)
                return false;
            t.SetExpectedResponses (-1); // open-ended: only the end message or the time-out finishes it
            return true;
        case FUNC_NAM_DATA: return r == FUNC_REQUEST_NAM_MODEL;
        case FUNC_NAM_END:
            if (r != FUNC_REQUEST_NAM_MODEL)
                return false;
            t.SetExpectedResponses (t.GetNumResponses() + 1);
            return true;
        case FUNC_HIGHRES_CAB_HEADER:
            if (! OneOf (r, kHighResCabRequests))
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadHighResCabIrHeader (message, a, b, n); }, 256);
            return true;
        case FUNC_HIGHRES_CAB_DATA: case FUNC_HIGHRES_CAB_END: return OneOf (r, kHighResCabRequests);
        case FUNC_STATUS_REPLY:
        {
            uint8_t function = 0, status = 0;
            if (! ReadStatusReplyBytes (message, function, status) || function != r)
                return false;
            // A NAM model the device will not send is refused with this one reply in place
            // of the series; nothing follows it, so it ends the request.
            if (r == FUNC_REQUEST_NAM_MODEL && status != kStatusAccepted)
                t.SetExpectedResponses (t.GetNumResponses() + 1);
            return true;
        }
        case FUNC_GCAB_HEADER:
            if (r != FUNC_REQUEST_CAPTURE)
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadGCabIrHeader (message, a, n); }, 256);
            return true;
        case FUNC_GCAB_DATA: case FUNC_GCAB_END: return r == FUNC_REQUEST_CAPTURE;
        case FUNC_BLOCK_DATA_HEADER:
        {
            if (r != FUNC_REQUEST_BLOCK_DATA)
                return false;
            ExpectSeries (t, [&] (int& n) {
                BLOCK_DATA header;
                const bool ok = ReadBlockDataHeader (message, header);
                n = header.count & 0xFFFF;
                return ok;
            }, 256);
            return true;
        }
        case FUNC_BLOCK_DATA_CHUNK: case FUNC_BLOCK_DATA_END: return r == FUNC_REQUEST_BLOCK_DATA;
        case FUNC_PRESET_HEADER:
            if (r != FUNC_REQUEST_PRESET)
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadPresetDumpHeader (message, a, b, n); }, 1024);
            return true;
        case FUNC_PRESET_DATA: case FUNC_PRESET_END: return r == FUNC_REQUEST_PRESET;
        case FUNC_CAB_HEADER:
            if (! OneOf (r, kCabRequests))
                return false;
            ExpectSeries (t, [&] (int& n) { return ReadCabIrHeader (message, a, n); }, 256);
            return true;
        case FUNC_CAB_DATA: case FUNC_CAB_END: return OneOf (r, kCabRequests);
        default: return false;
    }
}

bool MatchReplyLegacy (SysExTransaction* transaction, const juce::MidiMessage& message)
{
    if (message.getRawDataSize() <= 5)
        return false;
    const uint8_t f = message.getRawData()[5];
    // Older devices get the checksum of these wrong.
    if (! OneOf (f, kLegacyLooseChecksums) && ! ChecksumHolds (message))
        return false;
    if (transaction == nullptr)
        return false;

    auto& t = *transaction;
    const uint8_t r = GetSysExFunction (t);
    int n = 0;

    if (OneOf (f, kLegacyEchoed))
        return r == f;
    for (const auto& pair : kLegacyAnsweredAlso)
        if (f == pair.reply)
            return r == f || r == pair.request;

    switch (f)
    {
        case kLegacySeriesHeader:
            if (! OneOf (r, kLegacySeriesRequests))
                return false;
            t.SetExpectedResponses ((int) ReadSeptets (message, 7, 2) + 2);
            return true;
        case kLegacySeriesData: return OneOf (r, kLegacySeriesRequests);
        case FUNC_BUNDLE_MARKER:
        {
            if (r != FUNC_BUNDLE_MARKER)
                return false;
            uint8_t marker[2] = {};
            if (ReadPresetBundleMarker (message, marker))
            {
                // Counted for the model the request was framed for, the device's own.
                uint8_t m = 0;
                ParseSysExHeaderModel (t.GetRequest(), m);
                int bits = 0;
                for (int i = 0; i < 4; ++i)
                    bits += (marker[0] >> i) & 1;
                t.SetExpectedResponses (BundleBaseCount (m) + 1 + BundleBlockCount (m) * bits);
            }
            return true;
        }
        case FUNC_TRANSFER_COUNT_LEGACY:
            if (r != FUNC_COUNTED_DUMP)
                return false;
            if (ReadTransferCount (message, n))
                t.SetExpectedResponses (n / 64 + 2);
            return true;
        case FUNC_COUNTED_DATA_LEGACY: case FUNC_COUNTED_END_LEGACY: return r == FUNC_COUNTED_DUMP;
        case FUNC_STATUS_REPLY:
            if (! StatusAnswers (message, r))
                return false;
            if (r == FUNC_REQUEST_BLOCK_DATA)
                t.SetExpectedResponses (1);
            return true;
        case FUNC_GCAB_HEADER: case FUNC_GCAB_DATA: case FUNC_GCAB_END: return r == FUNC_REQUEST_CAPTURE;
        case FUNC_BLOCK_DATA_HEADER:
        {
            if (r != FUNC_REQUEST_BLOCK_DATA)
                return false;
            BLOCK_DATA header;
            if (ReadBlockDataHeader (message, header))
                t.SetExpectedResponses ((header.count & 0xFFFF) / 64 + 3);
            return true;
        }
        case FUNC_BLOCK_DATA_CHUNK: case FUNC_BLOCK_DATA_END: return r == FUNC_REQUEST_BLOCK_DATA;
        case FUNC_PRESET_HEADER: case FUNC_PRESET_DATA: case FUNC_PRESET_END: return OneOf (r, kLegacyPresetRequests);
        case FUNC_CAB_HEADER: case FUNC_CAB_DATA: case FUNC_CAB_END: return OneOf (r, kLegacyCabRequests);
        default: return false;
    }
}
