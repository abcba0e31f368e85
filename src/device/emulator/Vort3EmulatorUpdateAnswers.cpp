/*
 * Plays the receiving end of two uploads, a firmware image and a system memory block, each sent as
 * an opening message, data messages and an end message. The opening handler resets the progress
 * kept in the shared state, the data handler adds to it, and the end handler compares the result
 * with what the sender declared before anything is taken over. Messages must therefore arrive in
 * that order, though every one gets a status reply.
 */
#include "device/emulator/Vort3EmulatorUpdateAnswers.h"

#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kWordSeptets = 3;

const uint8_t* Payload (const juce::MidiMessage& m) { return m.getRawData() + kSysExHeaderSize; }
// A message shorter than an empty frame counts as having no payload, so the loops over the payload
// do not run.
int PayloadSize (const juce::MidiMessage& m) { return juce::jmax (0, m.getRawDataSize() - kSysExMinMessageSize); }

juce::MidiMessage Status (const State& s, uint8_t function, uint8_t status)
{
    return BuildVort3EmulatorStatusReply (s.model, function, status);
}

Replies AnswerFirmwareHeader (const juce::MidiMessage& request, State& s)
{
    auto& f = s.firmware;
    // Restarts the staging with zeroed header fields, sum and byte count; the two delays and the
    // install counter carry over from earlier images.
    f = { true, 0, 0, 0, 0, 0, 0, f.programmingDelayMs, f.restartMs, f.installs };
    if (PayloadSize (request) >= 7)
    {
        const auto* p = Payload (request);
        f.major = p[0];
        f.minor = p[1];
        f.hardware = p[2];
        // Four septets from payload byte 3 give a size of up to 28 bits, which is why a header
        // needs at least 7 bytes.
        f.size = ReadSeptets (p, PayloadSize (request), 3, 4);
    }
    return { Status (s, FUNC_FIRMWARE_HEADER, kStatusAccepted) };
}

Replies AnswerFirmwareData (const juce::MidiMessage& request, State& s)
{
    auto& f = s.firmware;
    // Data outside a staging is acknowledged but not counted.
    if (f.staging)
    {
        const auto* p = Payload (request);
        for (int i = 0; i < PayloadSize (request); ++i)
            f.sum += p[i];
        f.received += (uint32_t) PayloadSize (request);
    }
    return { Status (s, FUNC_FIRMWARE_DATA, kStatusAccepted) };
}

Replies AnswerFirmwareEnd (const juce::MidiMessage& request, State& s)
{
    auto& f = s.firmware;
    const bool staged = f.staging;
    // Staging ends whatever the outcome, so a repeated end message is answered as short and a
    // retry has to begin with a new header.
    f.staging = false;
    if (! staged || f.received != f.size)
        return { Status (s, FUNC_FIRMWARE_END, kVort3FirmwareShort) };
    const uint32_t expected = ReadSeptets (Payload (request), PayloadSize (request), 0, kWordSeptets);
    // Three septets carry 21 bits, so the running sum is cut to the same width: 0x200005 is
    // compared as 5.
    if (expected != (f.sum & 0x1FFFFF))
        return { Status (s, FUNC_FIRMWARE_END, kVort3FirmwareBadChecksum) };
    const bool markII = s.caps[4] == 1024;
    if (f.hardware == kVort3HardwareMarkII && ! markII)
        return { Status (s, FUNC_FIRMWARE_END, kVort3FirmwareWrongHardware) };
    // Reached only after the size, checksum and hardware tests, so a refused image leaves the
    // reported version as it was.
    s.firmwareMajor = f.major;
    s.firmwareMinor = f.minor;
    ++f.installs;
    s.replyHoldMs = f.programmingDelayMs;
    s.restartAfterReplyMs = f.restartMs;
    return { Status (s, FUNC_FIRMWARE_END, kStatusAccepted) };
}

Replies AnswerRestoreCount (const juce::MidiMessage& request, State& s)
{
    s.system.incoming.clear();
    s.system.incomingCount = ReadSeptets (Payload (request), PayloadSize (request), 0, 3);
    return { Status (s, FUNC_TRANSFER_COUNT, kStatusAccepted) };
}

Replies AnswerRestoreData (const juce::MidiMessage& request, State& s)
{
    // Whole words only: 3072 payload bytes give 1024 words, and one or two trailing bytes are
    // dropped.
    const int words = PayloadSize (request) / kWordSeptets;
    for (int i = 0; i < words; ++i)
        s.system.incoming.push_back ((uint16_t) ReadSeptets (Payload (request), PayloadSize (request), i * kWordSeptets, kWordSeptets));
    return { Status (s, FUNC_COUNTED_DATA, kStatusAccepted) };
}

Replies AnswerRestoreEnd (const juce::MidiMessage& request, State& s)
{
    uint16_t check = 0;
    for (const auto w : s.system.incoming)
        check ^= w;
    const auto expected = ReadSeptets (Payload (request), PayloadSize (request), 0, kWordSeptets);
    // Only a whole, checked block replaces the system memory.
    if (s.system.incoming.size() == s.system.incomingCount && expected == check)
    {
        s.system.words = s.system.incoming;
        ++s.system.restores;
    }
    // The collected words go whether or not they were taken over, so the next block cannot be
    // mixed with leftovers.
    s.system.incoming.clear();
    return { Status (s, FUNC_COUNTED_END, kStatusAccepted) };
}
} // namespace

void InstallVort3EmulatorUpdateAnswers (Vort3Emulator& emulator)
{
    emulator.SetHandler (FUNC_FIRMWARE_HEADER, AnswerFirmwareHeader);
    emulator.SetHandler (FUNC_FIRMWARE_DATA, AnswerFirmwareData);
    emulator.SetHandler (FUNC_FIRMWARE_END, AnswerFirmwareEnd);
    emulator.SetHandler (FUNC_TRANSFER_COUNT, AnswerRestoreCount);
    emulator.SetHandler (FUNC_COUNTED_DATA, AnswerRestoreData);
    emulator.SetHandler (FUNC_COUNTED_END, AnswerRestoreEnd);
}
