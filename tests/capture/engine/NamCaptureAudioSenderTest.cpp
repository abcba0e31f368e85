/*
 * Drives a NamCaptureAudioSender against emulated USB audio and checks what it accepts, which
 * samples reach which outputs, and what state and error code a failure leaves behind. A test
 * builds a SenderRig, whose switches object is shared with the emulated device: faults and pacing
 * go in through it, and counters such as the number of open devices come back. Sent samples land
 * in the rig's tap buffer, where they are compared with the source. A send ends some time after
 * Start has returned, so the tests pump the message loop until the state changes before they read
 * results.
 */
#include "capture/engine/NamCaptureAudioSender.h"
#include "support/CaptureAudioRig.h"
#include "support/OddAudioHeaders.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <thread>

using namespace VEXL_NAM;

namespace
{
/** A sender on the emulated USB audio, every output tapped. */
struct SenderRig
{
    // Members are destroyed in reverse order, so the sender goes first, while the tap that the
    // switches point to, the switches and the folder still exist. Keep the sender last.
    TempFolder folder;
    std::shared_ptr<EmulatedUsbAudioSwitches> switches = std::make_shared<EmulatedUsbAudioSwitches>();
    // Eight outputs of 60000 samples, 1.25 s at 48 kHz. The longest send here is 30000 samples,
    // which leaves room to check for silence after its end.
    juce::AudioBuffer<float> tap { 8, 60000 };
    std::unique_ptr<NamCaptureAudioSender> sender;

    // The device list is a parameter so that a test can offer a unit that lacks the needed
    // outputs.
    explicit SenderRig (juce::Array<EMULATED_USB_AUDIO_PROFILE> devices = EmulatedUsbAudioType::StandardDevices())
    {
        // Tests that must hold the device mid-send change this to stepped before they call Start.
        switches->pacing = EmulatedAudioPacing::freeRun;
        // An AudioBuffer made with a size holds undefined samples, so without this the checks for
        // silent outputs would read garbage.
        tap.clear();
        switches->tap = &tap;
        // A local copy for the lambda to capture by value: it shares ownership of the switches
        // instead of reaching them through the rig's this pointer.
        auto sw = switches;
        sender = std::make_unique<NamCaptureAudioSender> (
            "Vortane III", [sw, devices] (juce::OwnedArray<juce::AudioIODeviceType>& types)
            { types.add (new EmulatedUsbAudioType (sw, EmulatedUsbAudioType::kTypeName, devices)); });
    }

    // Writes one vector per channel into the rig's folder. All channels must be as long as the
    // first, whose size sets the frame count. JUCE stores 32-bit WAV as float, so samples come
    // back bit for bit and can be compared with plain equality.
    juce::File Wav (const char* name, double rate, const std::vector<std::vector<float>>& channels)
    {
        const auto file = folder / name;
        juce::WavAudioFormat wav;
        // The writer owns the stream and completes the header when it is destroyed, so the file is
        // whole only after this method has returned.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (
            new juce::FileOutputStream (file), rate, (unsigned int) channels.size(), 32, {}, 0));
        std::vector<const float*> pointers;
        for (const auto& c : channels)
            pointers.push_back (c.data());
        // An empty first channel skips the write and leaves a header without samples, which is the
        // "0 samples" case.
        if (! channels.empty() && ! channels[0].empty())
            writer->writeFromFloatArrays (pointers.data(), (int) pointers.size(), (int) channels[0].size());
        return file;
    }

    // Waits for this exact state, so a send that ends as FAILED does not pass for DONE. Where
    // either end is acceptable, wait for a state other than SENDING instead.
    bool WaitState (SENDER_STATE state)
    {
        return DispatchUntil ([&] { return sender->GetState() == state; });
    }
};

// A sawtooth that repeats every 200 samples, from -scale up to 0.99 * scale. With a scale of 0.5,
// sample 0 is -0.5, sample 100 is 0 and sample 123 is 0.5 * 23 / 100 = 0.115. A negative scale
// turns it upside down.
std::vector<float> Ramp (int n, float scale)
{
    std::vector<float> samples ((size_t) n);
    for (int i = 0; i < n; ++i)
        samples[(size_t) i] = scale * (float) ((i % 200) - 100) / 100.0f;
    return samples;
}
} // namespace

TEST (NamCaptureAudioSender, RefusesFilesItCannotSend)
{
    SenderRig rig;
    struct CASE
    {
        const char* name;
        juce::File file;
        SENDER_ERROR error;
    };
    // One second beyond the 600 that the sender's own error text gives as the limit.
    WriteLongWav (rig.folder / "long.wav", 601);
    (rig.folder / "text.wav").replaceWithText ("not audio");
    const std::vector<CASE> cases {
        { "44.1 kHz", rig.Wav ("slow.wav", 44100.0, { Ramp (4410, 0.5f) }), WRONG_RATE },
        { "0 samples", rig.Wav ("empty.wav", 48000.0, { {} }), BAD_LENGTH },
        { "601 s", rig.folder / "long.wav", BAD_LENGTH },
        { "missing", rig.folder / "missing.wav", CANNOT_OPEN },
        { "not audio", rig.folder / "text.wav", UNSUPPORTED_FORMAT },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Good audio is loaded before each bad file, so the EMPTY state and zero length below show
        // that a refused load also drops what was there before.
        ASSERT_TRUE (rig.sender->LoadAudio (rig.Wav ("good.wav", 48000.0, { Ramp (100, 0.5f) })));
        EXPECT_FALSE (rig.sender->LoadAudio (c.file));
        EXPECT_EQ (rig.sender->GetErrorCode(), c.error);
        EXPECT_EQ (rig.sender->GetState(), EMPTY);
        EXPECT_EQ (rig.sender->GetSeconds(), 0.0);
        EXPECT_EQ (rig.sender->GetProgress(), 0.0);
    }
    // The in-memory overload reports absent data with the same code as a missing file.
    EXPECT_FALSE (rig.sender->LoadAudio (nullptr, 0));
    EXPECT_EQ (rig.sender->GetErrorCode(), CANNOT_OPEN);
}

// Issue 120: 4000 channels hung the framework's WAV and AIFF readers for good, a 17,168-bit
// sample size made them assert once a frame; the header is refused before any read.
TEST (NamCaptureAudioSender, RefusesHeadersTheFrameworkCannotRead)
{
    SenderRig rig;
    struct CASE
    {
        const char* name;
        juce::MemoryBlock bytes;
    };
    // The first three arguments are channels, bits per sample and frames. Three channels and 12
    // bits are modest values, so the refusal is not just a cap on absurd ones.
    const CASE cases[] = {
        { "WAV of 4000 channels", oddaudio::Wav (4000, 16, 4) },
        { "AIFF of 4000 channels", oddaudio::Aiff (4000, 16, 4) },
        { "WAV of 17,168-bit samples", oddaudio::Wav (1, 17168, 4) },
        { "AIFF of 17,168-bit samples", oddaudio::Aiff (1, 17168, 4) },
        { "WAV of 3 channels", oddaudio::Wav (3, 16, 4) },
        { "WAV of 12-bit samples", oddaudio::Wav (1, 12, 4) },
        // The framework's reader made a channel layout of values its channel type lacks.
        { "extensible WAV of 4000 channels", oddaudio::WavExtensible (4000, 16, 1, 0x3) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_FALSE (rig.sender->LoadAudio (c.bytes.getData(), c.bytes.getSize()));
        EXPECT_EQ (rig.sender->GetErrorCode(), UNSUPPORTED_FORMAT);
        EXPECT_EQ (rig.sender->GetState(), EMPTY);
    }
    // The same sender then takes a 16-bit stereo WAV and a 24-bit mono AIFF: a refusal leaves it
    // usable, and ordinary headers pass.
    const auto stereo = oddaudio::Wav (2, 16, 4800);
    EXPECT_TRUE (rig.sender->LoadAudio (stereo.getData(), stereo.getSize()));
    const auto aiff = oddaudio::Aiff (1, 24, 4800);
    EXPECT_TRUE (rig.sender->LoadAudio (aiff.getData(), aiff.getSize()));
}

// A header claiming far more frames than its file holds was read to the end as silence:
// 25 million frames from a 112-byte AIFF kept the load busy for seconds.
TEST (NamCaptureAudioSender, RefusesAHeaderClaimingMoreFramesThanTheFileHolds)
{
    SenderRig rig;
    // The claimed frame count is the fourth argument of Aiff but the fifth of Wav, after the rate.
    // The last case claims 4900 frames and holds 4800, so even a small excess must be refused.
    for (const auto& bytes : { oddaudio::Aiff (1, 16, 4, 25100288), oddaudio::Wav (2, 24, 4, 48000, 9000000),
                               oddaudio::Wav (1, 16, 4800, 48000, 4900) })
    {
        EXPECT_FALSE (rig.sender->LoadAudio (bytes.getData(), bytes.getSize()));
        EXPECT_EQ (rig.sender->GetErrorCode(), CANNOT_READ);
        EXPECT_EQ (rig.sender->GetState(), EMPTY);
    }
    // The boundary: a claim equal to the 4800 frames held is accepted.
    const auto whole = oddaudio::Aiff (2, 16, 4800, 4800);
    EXPECT_TRUE (rig.sender->LoadAudio (whole.getData(), whole.getSize()));
}

// The framework's AIFF reader reads every marker and comment a count claims, and allocates
// what a chunk's length claims: 65,000 markers from a 78-byte file took seconds.
TEST (NamCaptureAudioSender, RefusesAiffChunksLargerThanTheFile)
{
    SenderRig rig;
    // Inserts a 16-byte chunk between COMM and the sound data of a plain AIFF: 4 bytes of id, 4 of
    // length, 2 of count and 6 of zeros. The chunk carries 8 data bytes whatever its length field
    // claims.
    const auto withChunk = [] (const char* id, juce::uint32 length, int count) {
        const auto plain = oddaudio::Aiff (1, 16, 4);
        juce::MemoryOutputStream out;
        out.write (plain.getData(), 12 + 26); // FORM header and COMM
        out.write (id, 4);
        out.writeIntBigEndian ((int) length);
        // The cast keeps the low 16 bits, so 0xff01 is stored as the bytes ff 01, a count of
        // 65281, although the short itself is negative.
        out.writeShortBigEndian ((short) count);
        out.writeRepeatedByte (0, 6);
        out.write (static_cast<const char*> (plain.getData()) + 38, plain.getSize() - 38);
        return out.getMemoryBlock();
    };
    // MARK and COMT state their true length of 8 but a count that cannot fit in it; INST has a
    // zero count and a length of almost 4 GB. Both kinds of claim must be caught.
    for (const auto& bytes : { withChunk ("MARK", 8, 0xff01), withChunk ("COMT", 8, 0xff01), withChunk ("INST", 0xfffffff0u, 0) })
    {
        EXPECT_FALSE (rig.sender->LoadAudio (bytes.getData(), bytes.getSize()));
        EXPECT_EQ (rig.sender->GetErrorCode(), CANNOT_READ);
    }
    // The same chunk with a count of zero loads, so it is the claim that is refused and not the
    // presence of markers.
    const auto noMarkers = withChunk ("MARK", 8, 0);
    EXPECT_TRUE (rig.sender->LoadAudio (noMarkers.getData(), noMarkers.getSize())) << rig.sender->GetErrorCode();
}

// The framework's WAV reader allocates what an instrument chunk's length claims: 4 GB here.
TEST (NamCaptureAudioSender, RefusesWavChunksLargerThanTheFile)
{
    SenderRig rig;
    const auto plain = oddaudio::Wav (1, 16, 4);
    juce::MemoryOutputStream out;
    // A complete WAV comes first, then the id and length of a chunk with no body at all.
    out.write (plain.getData(), plain.getSize());
    out.write ("inst", 4);
    out.writeInt ((int) 0xfffffff0u);
    EXPECT_FALSE (rig.sender->LoadAudio (out.getData(), out.getDataSize()));
    // This differs from the AIFF chunks above, which give CANNOT_READ, so the two tests cannot
    // share one expected code.
    EXPECT_EQ (rig.sender->GetErrorCode(), UNSUPPORTED_FORMAT);
}

TEST (NamCaptureAudioSender, StartWithoutAudioFails)
{
    SenderRig rig;
    EXPECT_FALSE (rig.sender->Start());
    EXPECT_EQ (rig.sender->GetErrorCode(), NOTHING_LOADED);
    // A start with nothing loaded moves the state to FAILED, whereas a refused load leaves it
    // EMPTY.
    EXPECT_EQ (rig.sender->GetState(), FAILED);
    EXPECT_EQ (rig.switches->openDevices.load(), 0);
}

// Tap channels count from zero, so 6 and 7 are USB outputs 7 and 8. A mono file must appear on
// both.
TEST (NamCaptureAudioSender, SendsStereoLeftToSevenRightToEightAndMonoToBoth)
{
    for (const bool stereo : { true, false })
    {
        SCOPED_TRACE (stereo);
        SenderRig rig;
        // The scales differ in sign and size, so swapped or merged channels show at once: sample 0
        // is -0.5 on the left and 0.25 on the right.
        const auto left = Ramp (30000, 0.5f), right = Ramp (30000, -0.25f);
        juce::MemoryBlock bytes;
        rig.Wav ("send.wav", 48000.0, stereo ? std::vector<std::vector<float>> { left, right } : std::vector<std::vector<float>> { left });
        ASSERT_TRUE ((rig.folder / "send.wav").loadFileAsData (bytes));
        ASSERT_TRUE (rig.sender->LoadAudio (bytes.getData(), bytes.getSize()));
        EXPECT_EQ (rig.sender->GetState(), LOADED);
        EXPECT_DOUBLE_EQ (rig.sender->GetSeconds(), 30000.0 / 48000.0);

        ASSERT_TRUE (rig.sender->Start());
        EXPECT_EQ (rig.sender->GetDeviceDescription(), "Vortane III USB Audio (Emulated USB Audio)");
        ASSERT_TRUE (rig.WaitState (DONE));
        EXPECT_EQ (rig.sender->GetProgress(), 1.0);
        // Called on the message thread, this returns with the device already closed, so the open
        // count can be read straight away.
        EXPECT_EQ (rig.sender->WaitUntilDone(), DONE);
        EXPECT_EQ (rig.switches->openDevices.load(), 0);
        // Source sample i must sit at tap index i with its exact value, which rules out a delay, a
        // gain change or a lost block.
        for (int i = 0; i < 30000; ++i)
        {
            ASSERT_EQ (rig.tap.getSample (6, i), left[(size_t) i]) << i;
            ASSERT_EQ (rig.tap.getSample (7, i), (stereo ? right : left)[(size_t) i]) << i;
        }
        // The 12000 samples after the end must be silent, so the last block is neither repeated
        // nor left to ring on.
        EXPECT_EQ (rig.tap.getMagnitude (6, 30000, 12000), 0.0f);
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ (rig.tap.getMagnitude (c, 0, 60000), 0.0f) << c;
    }
}

TEST (NamCaptureAudioSender, ASecondStartIsRefusedAndTheSendGoesOn)
{
    SenderRig rig;
    // Stepped pacing runs only the blocks allowed, which holds the send in SENDING for as long as
    // the checks below need.
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    ASSERT_TRUE (rig.sender->LoadAudio (rig.Wav ("send.wav", 48000.0, { Ramp (20000, 0.5f) })));
    ASSERT_TRUE (rig.sender->Start());
    rig.switches->AllowBlocks (2);
    // Both blocks must have run before the progress is read, or it could still be zero.
    ASSERT_TRUE (WaitFor ([&] { return rig.switches->blocksRun.load() == 2; }));
    EXPECT_FALSE (rig.sender->Start());
    // The refusal sets an error code but leaves the state alone, so callers must not take a code
    // by itself as the end of the running send.
    EXPECT_EQ (rig.sender->GetErrorCode(), ALREADY_SENDING);
    EXPECT_EQ (rig.sender->GetState(), SENDING);
    EXPECT_FALSE (rig.sender->LoadAudio (rig.folder / "send.wav"));
    EXPECT_EQ (rig.sender->GetErrorCode(), ALREADY_SENDING);
    EXPECT_EQ (rig.sender->GetState(), SENDING);
    EXPECT_GT (rig.sender->GetProgress(), 0.0);
    // Over a million blocks, far more than 20000 samples need, so the device is no longer held
    // back.
    rig.switches->AllowBlocks (1 << 20);
    ASSERT_TRUE (rig.WaitState (DONE));
    // The very last sample arrives, so neither the refused start nor the refused load cut the send
    // short.
    EXPECT_EQ (rig.tap.getSample (6, 19999), Ramp (20000, 0.5f)[19999]);
}

TEST (NamCaptureAudioSender, DeviceFaultsGiveTheirCodes)
{
    struct CASE
    {
        const char* name;
        std::function<void (EmulatedUsbAudioSwitches&)> setUp;
        SENDER_ERROR error;
        // Whether Start itself returns true. Faults visible while opening make it return false;
        // later ones can only end a send that has begun.
        bool started;
    };
    const std::vector<CASE> cases {
        { "open error", [] (EmulatedUsbAudioSwitches& s) { s.openError = "busy"; }, DEVICE_NOT_OPENED, false },
        { "wrong rate", [] (EmulatedUsbAudioSwitches& s) { s.forcedRate = 44100.0; }, WRONG_RATE, false },
        { "few channels", [] (EmulatedUsbAudioSwitches& s) { s.fewChannels = true; }, OUTPUTS_NOT_ENABLED, false },
        { "not playing", [] (EmulatedUsbAudioSwitches& s) { s.notPlaying = true; }, DEVICE_STOPPED, false },
        { "stops mid-send", [] (EmulatedUsbAudioSwitches& s) { s.stopAt = 4096; }, DEVICE_STOPPED, true },
        { "error mid-send", [] (EmulatedUsbAudioSwitches& s) { s.errorText = "gone"; s.errorAt = 4096; },
          DEVICE_STOPPED, true },
        // The dropout shows when the finished send releases its device.
        { "xrun rise", [] (EmulatedUsbAudioSwitches& s) { s.xrunAt = 8000; }, DROPOUTS, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SenderRig rig;
        c.setUp (*rig.switches);
        // Stepped, so the device can't reach its fault before the start has checked it plays.
        rig.switches->pacing = EmulatedAudioPacing::stepped;
        ASSERT_TRUE (rig.sender->LoadAudio (rig.Wav ("send.wav", 48000.0, { Ramp (20000, 0.5f) })));
        EXPECT_EQ (rig.sender->Start(), c.started);
        rig.switches->AllowBlocks (1 << 20);
        if (c.started)
        {
            // Either end will do here: a dropout comes to light only when the device is released,
            // so FAILED is not asked for until WaitUntilDone has returned.
            ASSERT_TRUE (DispatchUntil ([&] { return rig.sender->GetState() != SENDING; }));
        }
        EXPECT_EQ (rig.sender->WaitUntilDone(), FAILED);
        EXPECT_EQ (rig.sender->GetErrorCode(), c.error);
        EXPECT_EQ (rig.switches->openDevices.load(), 0);
        // Three cases share DEVICE_STOPPED but only one of them has a driver message, so that one
        // is picked out by its name. The other cases must leave the text empty.
        const juce::String deviceText = c.error == DEVICE_NOT_OPENED ? "busy"
                                        : juce::String (c.name) == "error mid-send" ? "gone"
                                                                                    : "";
        EXPECT_EQ (rig.sender->GetErrorText(), deviceText);
    }

    // The name matches but there are only six outputs, so outputs 7/8 cannot exist. The search
    // passes such a unit by with DEVICE_NOT_FOUND; OUTPUTS_NOT_ENABLED is for one that was found
    // and then opened with too few channels.
    EMULATED_USB_AUDIO_PROFILE small;
    small.name = "Vortane III USB Audio";
    small.outputs = 6;
    SenderRig none (juce::Array<EMULATED_USB_AUDIO_PROFILE> { small });
    ASSERT_TRUE (none.sender->LoadAudio (none.Wav ("send.wav", 48000.0, { Ramp (100, 0.5f) })));
    EXPECT_FALSE (none.sender->Start());
    EXPECT_EQ (none.sender->GetErrorCode(), DEVICE_NOT_FOUND);
    EXPECT_EQ (none.sender->GetState(), FAILED);
}

TEST (NamCaptureAudioSender, AStartPostedFromAnotherThreadIsWaitedFor)
{
    // issue 90: WaitUntilDone just after a posted Start saw LOADED and released the new send.
    SenderRig rig;
    ASSERT_TRUE (rig.sender->LoadAudio (rig.Wav ("send.wav", 48000.0, { Ramp (20000, 0.5f) })));
    // -1 marks a worker that has not finished, which works because the states it stores are zero
    // or above.
    std::atomic<int> finalState { -1 };
    std::atomic<bool> posted { false };
    auto* sender = rig.sender.get();
    // A joined thread: one of the framework's self-deleting ones races with its own start.
    std::thread worker ([&, sender]
                        {
                            posted = sender->Start();
                            finalState = sender->WaitUntilDone();
                        });
    // The posted start needs the message thread, so messages are pumped while the worker waits.
    // Joining first would block the very thread that the worker is waiting for.
    const bool finished = DispatchUntil ([&] { return finalState.load() >= 0; });
    // The join comes before the assertion because ASSERT_TRUE returns on failure, and destroying a
    // joinable std::thread ends the process.
    worker.join();
    ASSERT_TRUE (finished);
    EXPECT_TRUE (posted.load());
    EXPECT_EQ (finalState.load(), DONE);
    // The release it posted runs on the message thread.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.switches->openDevices.load() == 0; }));
    EXPECT_EQ (rig.tap.getSample (6, 123), Ramp (20000, 0.5f)[123]);
}

TEST (NamCaptureAudioSender, WorkPostedToAGoneSenderDoesNothing)
{
    // issue 90: a posted Start, Stop or release must not reach a destroyed sender.
    SenderRig rig;
    ASSERT_TRUE (rig.sender->LoadAudio (rig.Wav ("send.wav", 48000.0, { Ramp (20000, 0.5f) })));
    std::atomic<bool> done { false };
    auto* sender = rig.sender.get();
    std::thread worker ([&, sender]
                        {
                            sender->Start();
                            sender->Stop();
                            done = true;
                        });
    // Joined without pumping any messages, so the work posted by Start and Stop is still queued
    // when the sender is destroyed.
    worker.join();
    ASSERT_TRUE (done.load());
    rig.sender.reset();
    // Gives the queued work 20 ms to run with its sender gone. No opened device and no block run
    // then show that it did nothing.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (rig.switches->openDevices.load(), 0);
    EXPECT_EQ (rig.switches->blocksRun.load(), 0);
}

TEST (NamCaptureAudioSender, DescribesEveryCode)
{
    // Codes are written as plain numbers on purpose: reordering the enum or rewording a text fails
    // here. 13 and -1 lie just outside the known range on either side and must give the fallback
    // text.
    const std::vector<std::pair<int, juce::String>> texts {
        { 0, "No error." },
        { 1, "The audio file could not be opened." },
        { 2, "The file is not a supported audio format." },
        { 3, "The audio is empty or longer than 600 seconds." },
        { 4, "The audio could not be read." },
        { 5, "The audio and the device must be at 48000 Hz." },
        { 6, "No audio is loaded." },
        { 7, "Audio is already being sent." },
        { 8, "The Vortane III USB audio device was not found." },
        { 9, "The Vortane III USB audio device could not be opened. It may be in use by another application." },
        { 10, "USB outputs 7/8 could not be enabled." },
        { 11, "The audio device stopped while sending." },
        { 12, "The audio device reported dropouts while sending." },
        { 13, "Unknown error." },
        { -1, "Unknown error." },
    };
    for (const auto& [code, text] : texts)
        EXPECT_EQ (NamCaptureAudioSender::DescribeSenderError (code), text) << code;
    const auto wildcard = NamCaptureAudioSender::GetFileWildcard();
    EXPECT_TRUE (wildcard.contains ("*.wav"));
    EXPECT_TRUE (wildcard.contains ("*.aiff"));
}
