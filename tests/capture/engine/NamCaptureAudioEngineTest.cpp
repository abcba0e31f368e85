/*
 * Runs the NAM capture engine against an emulated USB audio device with simulated gear, and checks
 * what it records, reports and sends. Most tests set pacing or faults on the rig's switches, start
 * a run, and pump the message loop until the result callback has come. In stepped pacing the
 * device runs just the blocks it is granted, which fixes how much audio has passed when a test
 * looks. Beside the result, many tests check that no device stays open and that the recording flag
 * went up and down once. The WAV header tests call the loader directly, without a device.
 */
#include "capture/engine/NamCaptureAudioEngine.h"
#include "support/CaptureAudioRig.h"
#include "support/OddAudioHeaders.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <optional>

namespace
{
using LEVELS = NamCaptureEngine::LEVELS;
using TEST_RESULT = NamCaptureEngine::TEST_RESULT;
using CAPTURE_RESULT = NamCaptureEngine::CAPTURE_RESULT;

// Samples recorded past the sweep's end, half a second at 48 kHz. The gear's answer arrives late,
// so without them its last part would be lost. The length checks below expect the engine to record
// exactly this many.
constexpr int kTail = 24000;

/** The gear's answer to the sweep and its tail without the loop's latency. */
std::vector<float> GearAnswer (const juce::AudioBuffer<float>& sweep, const SIMULATED_GEAR_SETTINGS& settings)
{
    // With no delay the answer starts at index 0, and the tests shift it by the latency they
    // expect.
    auto undelayed = settings;
    undelayed.delaySamples = 0;
    SimulatedGear gear (undelayed);
    // The sweep is followed by zeros, so the gear's decay after the last sweep sample is part of
    // the answer too.
    std::vector<float> answer ((size_t) sweep.getNumSamples() + kTail);
    for (size_t i = 0; i < answer.size(); ++i)
        answer[i] = gear.Process (i < (size_t) sweep.getNumSamples() ? sweep.getSample (0, (int) i) : 0.0f);
    return answer;
}

/** The lag (0 to maxLag) at which the recording best matches the answer. */
int FindLatency (const float* recording, int length, const std::vector<float>& answer, int maxLag)
{
    // Scores each lag by the dot product of 16384 samples, starting half a second in. At lag 0 the
    // recording needs 24000 + 16384 = 40384 samples; a shorter one never enters the loop and gives
    // -1.
    constexpr int from = 24000, span = 16384;
    int best = -1;
    double bestScore = -1.0;
    for (int lag = 0; lag <= maxLag && from + lag + span <= length; ++lag)
    {
        double score = 0.0;
        for (int i = 0; i < span; ++i)
            score += (double) recording[from + lag + i] * answer[(size_t) (from + i)];
        // Strictly greater keeps the smallest lag among equals. A silent recording scores 0 at
        // each lag, which beats the starting -1 once, so it gives 0 and not -1.
        if (score > bestScore)
            bestScore = score, best = lag;
    }
    return best;
}

// What one capture delivered, in the order it came. An empty result means the result callback
// didn't come before the wait ended; seconds and levels grow together, one entry for each progress
// report.
struct CaptureRun
{
    std::optional<CAPTURE_RESULT> result;
    std::vector<double> seconds;
    std::vector<LEVELS> levels;
    // A copy taken inside the result callback. Comparing it with the rig's list afterwards shows
    // whether the recording flag had already gone down when the result was delivered.
    std::vector<bool> changesAtResult;
    bool started = false;
};

/** Starts a capture and runs the message loop to its result. In stepped pacing each
    progress report grants `blocksPerTick` more blocks. */
CaptureRun Capture (CaptureAudioRig& rig, int blocksPerTick = 0)
{
    CaptureRun run;
    auto* switches = rig.switches.get();
    run.started = rig.Engine().StartCapture (
        [&run, switches, blocksPerTick] (double seconds, const LEVELS& levels)
        {
            run.seconds.push_back (seconds);
            run.levels.push_back (levels);
            if (blocksPerTick > 0)
                switches->AllowBlocks (blocksPerTick);
        },
        [&run, &rig] (const CAPTURE_RESULT& result)
        {
            run.changesAtResult = rig.recordingChanges;
            run.result = result;
        });
    // The first grant is made here because the later ones come from progress reports, and those
    // need the message loop that starts below.
    if (blocksPerTick > 0)
        switches->AllowBlocks (blocksPerTick);
    // The outcome of the wait isn't returned; callers must check that the result has a value
    // before they read it.
    DispatchUntil ([&run] { return run.result.has_value(); });
    return run;
}

struct TestRun
{
    std::optional<TEST_RESULT> result;
    std::vector<LEVELS> levels;
    bool started = false;
};

} // namespace

class NamCaptureEngineCapture : public ::testing::TestWithParam<int>
{
};

// Compares the recording with a separate run of the same gear model, sample by sample, once for
// each block size. The recording must be the model's answer shifted by the loop latency, with
// silence before it.
TEST_P (NamCaptureEngineCapture, RecordsTheGearsAnswerAfterTheLoopLatency)
{
    const int block = GetParam();
    CaptureAudioRig rig;
    EMULATED_USB_AUDIO_PROFILE profile;
    profile.name = EmulatedUsbAudioType::kDeviceName;
    profile.defaultBufferSize = block;
    profile.bufferSizes = { block };
    // With the standard type left out and one buffer size in the profile, the engine has no other
    // device or size to choose. The opened size is checked after the run.
    rig.withStandardType = false;
    rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (rig.switches, "ALSA", juce::Array { profile }));
    // The grant below is rounded up to whole blocks: 188 blocks of 64 make 12032 samples and 6
    // blocks of 2048 make 12288, so each tick passes at least the 12000 wanted.
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    // Before the first capture the engine gives a length of 190 seconds. Once the sweep file has
    // been loaded it gives that file's own length, checked further down.
    EXPECT_DOUBLE_EQ (rig.Engine().GetSweepSeconds(), 190.0);

    // A quarter of a second per tick: about ten reports in a run.
    const auto run = Capture (rig, (12000 + block - 1) / block);
    ASSERT_TRUE (run.started);
    ASSERT_TRUE (run.result.has_value());
    const auto& result = *run.result;
    ASSERT_TRUE (result.ok) << result.error;
    EXPECT_FALSE (result.clipped);
    EXPECT_FALSE (result.stopped);
    EXPECT_TRUE (result.error.isEmpty());
    EXPECT_DOUBLE_EQ (rig.Engine().GetSweepSeconds(), CaptureAudioRig::kSweepSeconds);
    EXPECT_EQ (rig.switches->openedBufferSize.load(), block);

    ASSERT_NE (result.recording, nullptr);
    const int length = rig.sweep.getNumSamples() + kTail;
    ASSERT_EQ (result.recording->getNumChannels(), 1);
    ASSERT_EQ (result.recording->getNumSamples(), length);
    const float* recorded = result.recording->getReadPointer (0);

    const auto answer = GearAnswer (rig.sweep, rig.switches->gear);
    // The loop is late by the gear's own delay and one block. The search limit of 2200 must stay
    // above this sum; with blocks of 2048 it leaves 152 samples for the gear.
    const int latency = rig.switches->gear.delaySamples + block;
    EXPECT_EQ (FindLatency (recorded, length, answer, 2200), latency);
    // Exact zeros are expected before the answer arrives, with no tolerance: nothing has come back
    // from the gear yet.
    for (int i = 0; i < latency; ++i)
        ASSERT_EQ (recorded[i], 0.0f) << "at " << i;
    float modelPeak = 0.0f;
    for (int i = latency; i < length; ++i)
    {
        // The recording and the answer are equally long, so the shifted index stays in range. The
        // last samples of the answer, as many as the latency, fall past the recording's end and
        // aren't compared.
        ASSERT_NEAR (recorded[i], answer[(size_t) (i - latency)], 1.0e-6f) << "at " << i;
        // The peak is taken from just the part of the answer that fits in the recording, because
        // the engine can't have measured the rest.
        modelPeak = std::max (modelPeak, std::abs (answer[(size_t) (i - latency)]));
    }
    // Full scale is 0 dB, so a peak of 0.5 would be about -6.02 dB.
    EXPECT_NEAR (result.peakDb, 20.0f * std::log10 (modelPeak), 0.01f);

    ASSERT_GE (run.seconds.size(), 3u);
    for (size_t i = 0; i < run.seconds.size(); ++i)
    {
        // Reported time stops at the sweep's length although recording goes on for the tail, so a
        // progress display can't pass its end. It may stand still but not go back.
        EXPECT_LE (run.seconds[i], CaptureAudioRig::kSweepSeconds);
        if (i > 0)
        {
            EXPECT_GE (run.seconds[i], run.seconds[i - 1]);
        }
    }
    // Starts at the engine's floor, so a run whose reports carried no signal level fails the check
    // below.
    float loudest = -120.0f;
    for (const auto& levels : run.levels)
        loudest = std::max (loudest, levels.signalDb);
    EXPECT_GT (loudest, -20.0f);

    // Recording starts before the device opens and ends before the result.
    ASSERT_EQ (rig.recordingChanges, (std::vector<bool> { true, false }));
    EXPECT_EQ (run.changesAtResult, rig.recordingChanges);
    // No device is open at either change, so the flag goes up before the device opens and comes
    // down after it has closed.
    EXPECT_EQ (rig.openAtChange, (std::vector<int> { 0, 0 }));
    EXPECT_FALSE (rig.Engine().IsRunning());
}

INSTANTIATE_TEST_SUITE_P (BlockSizes, NamCaptureEngineCapture, ::testing::Values (64, 256, 1024, 2048));

TEST (NamCaptureEngine, TestStopsAtAClipInTheFirstBlockWithinOneTick)
{
    CaptureAudioRig rig;
    // Sample 10 lies inside the first block whichever usual buffer size is opened, so a single
    // granted block is enough to clip.
    rig.switches->clipAt = 10;
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    TestRun run;
    ASSERT_TRUE (rig.Engine().StartTest ([&] (const LEVELS& levels) { run.levels.push_back (levels); },
                                         [&] (const TEST_RESULT& result) { run.result = result; }));
    // The first block clips before any tick is dispatched: the first tick ends the test.
    rig.switches->AllowBlocks (1);
    // This wait must not run the message loop: a tick dispatched before the block was done would
    // add a level report, and the test expects exactly one.
    ASSERT_TRUE (WaitFor ([&] { return rig.switches->blocksRun.load() == 1; }));
    ASSERT_TRUE (DispatchUntil ([&] { return run.result.has_value(); }));
    // For a level test a clip is an answer, so the run counts as completed. A capture that clips
    // is not ok and gives no recording.
    EXPECT_TRUE (run.result->completed);
    EXPECT_TRUE (run.result->clipped);
    EXPECT_TRUE (run.result->error.isEmpty());
    EXPECT_FLOAT_EQ (run.result->peakDb, 0.0f);
    ASSERT_EQ (run.levels.size(), 1u);
    EXPECT_FLOAT_EQ (run.levels[0].returnDb, 0.0f);
}

TEST (NamCaptureEngine, CaptureClipAtOneSecondGivesItsTime)
{
    CaptureAudioRig rig;
    // Sample 48000 at 48 kHz is 1.0 second exactly, and the engine must report that time and not
    // the time of the tick that noticed the clip.
    rig.switches->clipAt = 48000;
    const auto run = Capture (rig);
    ASSERT_TRUE (run.result.has_value());
    EXPECT_TRUE (run.result->clipped);
    EXPECT_FALSE (run.result->ok);
    EXPECT_EQ (run.result->recording, nullptr);
    EXPECT_DOUBLE_EQ (run.result->clipSeconds, 1.0);
    EXPECT_EQ (rig.recordingChanges, (std::vector<bool> { true, false }));
}

// The logarithm of zero is minus infinity, so the engine reports a floor of -120 dB for silence.
// The floor is a set value, which is why it is compared exactly.
TEST (NamCaptureEngine, SilentReturnReportsMinus120)
{
    CaptureAudioRig rig;
    rig.switches->silence = true;
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    TestRun run;
    auto* switches = rig.switches.get();
    ASSERT_TRUE (rig.Engine().StartTest (
        [&] (const LEVELS& levels)
        {
            run.levels.push_back (levels);
            // Each report grants the next 40 blocks, which keeps the stepped device going until
            // the test ends by itself.
            switches->AllowBlocks (40);
        },
        [&] (const TEST_RESULT& result) { run.result = result; }));
    switches->AllowBlocks (40);
    ASSERT_TRUE (DispatchUntil ([&] { return run.result.has_value(); }));
    EXPECT_TRUE (run.result->completed);
    EXPECT_FALSE (run.result->clipped);
    EXPECT_EQ (run.result->peakDb, -120.0f);
    ASSERT_FALSE (run.levels.empty());
    float loudest = -120.0f;
    for (const auto& levels : run.levels)
    {
        EXPECT_EQ (levels.returnDb, -120.0f);
        loudest = std::max (loudest, levels.signalDb);
    }
    // The level of the sent signal must still rise while the return stays silent, which shows the
    // two are measured apart.
    EXPECT_GT (loudest, -20.0f);
}

TEST (NamCaptureEngine, NoInputBufferRecordsSilence)
{
    // issue 90: the callback must not read an input the device didn't pass.
    CaptureAudioRig rig;
    // A device may pass no input at all. That counts as silence and not as a failure: the run ends
    // ok, with a recording of zeros and the peak at the floor.
    rig.switches->noInputBuffer = true;
    const auto run = Capture (rig);
    ASSERT_TRUE (run.result.has_value());
    ASSERT_TRUE (run.result->ok) << run.result->error;
    EXPECT_EQ (run.result->peakDb, -120.0f);
    EXPECT_EQ (run.result->recording->getMagnitude (0, 0, run.result->recording->getNumSamples()), 0.0f);
}

namespace
{
// One fault and the text it must produce. The setup changes a fresh rig before the engine starts,
// so no case sees the switches or files of another.
struct FAILURE_CASE
{
    const char* name;
    std::function<void (CaptureAudioRig&)> setUp;
    // Left empty, this means something different in each table: in the start failures the text is
    // built in the loop, in the failures during a capture the run is expected to succeed.
    juce::String expected;
};

/** Custom settings of that type and device for both directions. */
std::function<void (CaptureAudioRig&)> Custom (juce::String type, juce::String device, int signalPair = 6,
                                               bool fewChannels = false)
{
    return [=] (CaptureAudioRig& rig)
    {
        NamCaptureAudioEngine::AUDIO_SETTINGS s;
        s.custom = true;
        s.deviceType = type;
        s.outputDevice = s.inputDevice = device;
        // Counted from 0 and naming the first channel of the pair, so 6 is outputs 7 and 8. The
        // case that passes 7 asks for channels the device doesn't have.
        s.signalPair = signalPair;
        rig.Engine().SetSettings (s);
        rig.switches->fewChannels = fewChannels;
    };
}

// Turns straight apostrophes into U+2019, written as its UTF-8 bytes. Texts are compared exactly,
// so just the messages the engine writes with the curly form go through here; the others keep the
// straight one.
juce::String Typographic (const char* text)
{
    return juce::String (text).replace ("'", juce::String::fromUTF8 ("\xe2\x80\x99"));
}


} // namespace

// Each fault here is found before the capture gets going. The start returns false, and its result
// callback has already run by then, so nothing has to be dispatched.
TEST (NamCaptureEngine, CaptureFailuresReportTheirTexts)
{
    const juce::String notFound = "The Vortane III USB audio wasn't found. Check that it is connected by USB, then try again.";
    const std::vector<FAILURE_CASE> cases {
        { "missing sweep", [] (CaptureAudioRig& rig) { rig.sweepFile.deleteFile(); }, {} },
        { "44.1 kHz sweep",
          [] (CaptureAudioRig& rig)
          {
              juce::WavAudioFormat wav;
              // A FileOutputStream adds to the end of an existing file, so the rig's own sweep has
              // to go first or its header would still be the one read.
              rig.sweepFile.deleteFile();
              std::unique_ptr<juce::AudioFormatWriter> writer (
                  wav.createWriterFor (new juce::FileOutputStream (rig.sweepFile), 44100.0, 1, 16, {}, 0));
              // A tenth of a second is enough, since the rate alone must cause the refusal. The
              // writer finishes the file as it leaves this scope, before the engine opens it.
              writer->writeFromAudioSampleBuffer (rig.sweep, 0, 4410);
          },
          "The capture sweep can't be played: \"T3K-sweep-v3.wav\" isn't at 48 kHz." },
        { "700 s sweep", [] (CaptureAudioRig& rig) { WriteLongWav (rig.sweepFile, 700); },
          "The capture sweep can't be played: \"T3K-sweep-v3.wav\"'s length isn't usable." },
        { "not a WAV", [] (CaptureAudioRig& rig) { rig.sweepFile.replaceWithText ("not audio"); },
          "The capture sweep can't be played: \"T3K-sweep-v3.wav\" can't be opened or isn't a WAV file." },
        { "no device",
          [] (CaptureAudioRig& rig)
          {
              EMULATED_USB_AUDIO_PROFILE other;
              other.name = "Some Other Interface";
              rig.withStandardType = false;
              rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (rig.switches, "ALSA", juce::Array { other }));
          },
          notFound },
        { "open error", [] (CaptureAudioRig& rig) { rig.switches->openError = "Device busy"; },
          "The Vortane III USB audio couldn't be opened (Device busy). Close any other app that is using it, such as a "
          "DAW, then try again." },
        { "wrong rate", [] (CaptureAudioRig& rig) { rig.switches->forcedRate = 44100.0; },
          "The Vortane III USB audio isn't running at 48 kHz, which NAM capture needs." },
        { "few channels", [] (CaptureAudioRig& rig) { rig.switches->fewChannels = true; },
          "The Vortane III USB audio couldn't open the USB channels NAM capture uses (1/2 and 7/8)." },
        { "not playing", [] (CaptureAudioRig& rig) { rig.switches->notPlaying = true; },
          "The Vortane III USB audio stopped as it started." },
        { "custom type missing", Custom ("JACK", EmulatedUsbAudioType::kDeviceName),
          Typographic ("The audio device type chosen in Audio Settings (JACK) isn't available. Choose another, or Automatic.") },
        { "custom device missing", Custom (EmulatedUsbAudioType::kTypeName, "Gone"),
          Typographic ("The audio device chosen in Audio Settings (Gone) wasn't found. Check that it is connected, or "
                       "choose another in Audio Settings.") },
        { "custom channels", Custom (EmulatedUsbAudioType::kTypeName, EmulatedUsbAudioType::kDeviceName, 7),
          Typographic ("The audio device chosen in Audio Settings (Vortane III USB Audio) doesn't have the channels "
                       "chosen in Audio Settings.") },
        { "custom rate", Custom (EmulatedUsbAudioType::kTypeName, EmulatedUsbAudioType::kTwinName),
          "The audio device chosen in Audio Settings (Vortane III USB Audio (44.1 kHz)) isn't running at 48 kHz, which "
          "NAM capture needs." },
        { "custom few channels", Custom (EmulatedUsbAudioType::kTypeName, EmulatedUsbAudioType::kDeviceName, 6, true),
          "The audio device chosen in Audio Settings (Vortane III USB Audio) couldn't open the channels chosen in Audio "
          "Settings." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CaptureAudioRig rig;
        c.setUp (rig);
        auto expected = c.expected;
        // The message names the rig's folder, which exists only once the rig does, so it can't
        // stand in the table.
        if (expected.isEmpty())
            expected = "The capture sweep can't be played: \"T3K-sweep-v3.wav\" is missing from "
                       + rig.folder.Get().getFullPathName() + ". Reinstall the editor.";
        std::optional<CAPTURE_RESULT> result;
        EXPECT_FALSE (rig.Engine().StartCapture (nullptr, [&] (const CAPTURE_RESULT& r) { result = r; }));
        ASSERT_TRUE (result.has_value());
        EXPECT_EQ (result->error, expected);
        EXPECT_FALSE (result->ok);
        EXPECT_EQ (result->recording, nullptr);
        EXPECT_FALSE (rig.Engine().IsRunning());
        // Some cases fail after the device has opened, such as a wrong rate or too few channels.
        // The engine must close it again on those paths too.
        EXPECT_EQ (rig.switches->openDevices.load(), 0);
        // The recording flag goes up only when the device is about to open.
        const bool reachedDevice = ! result->error.startsWith ("The capture sweep");
        const auto changes = reachedDevice ? std::vector<bool> { true, false } : std::vector<bool> {};
        EXPECT_EQ (rig.recordingChanges, changes);
    }
}

// Here the start succeeds and the fault comes from the running device, so the error arrives
// through the message loop. A failed run must close the device, lower the flag and hand over no
// recording.
TEST (NamCaptureEngine, FailuresMidCaptureEndItWithTheirTexts)
{
    const std::vector<FAILURE_CASE> cases {
        { "device error", [] (CaptureAudioRig& rig) { rig.switches->errorText = "E"; rig.switches->errorAt = 4096; },
          "The capture failed: The Vortane III USB audio stopped (E). Press Start Capture to try again." },
        { "device stopped", [] (CaptureAudioRig& rig) { rig.switches->stopAt = 4096; },
          "The capture failed: The Vortane III USB audio stopped. Press Start Capture to try again." },
        { "dropout", [] (CaptureAudioRig& rig) { rig.switches->xrunAt = 50000; },
          "The capture failed: The Vortane III USB audio stopped (the audio dropped out while recording). Press Start "
          "Capture to try again." },
        { "count of -1", [] (CaptureAudioRig& rig) { rig.switches->xrunsUnknown = true; rig.switches->xrunAt = 50000; },
          {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CaptureAudioRig rig;
        c.setUp (rig);
        // Stepped, so the device can't reach its fault before the start has checked it plays.
        rig.switches->pacing = EmulatedAudioPacing::stepped;
        // Over a million blocks in each grant is far more than the device needs to reach the
        // fault, or the end in the case that succeeds.
        const auto run = Capture (rig, 1 << 20);
        ASSERT_TRUE (run.started);
        ASSERT_TRUE (run.result.has_value());
        EXPECT_EQ (run.result->error, c.expected);
        EXPECT_EQ (run.result->ok, c.expected.isEmpty());
        EXPECT_EQ (run.result->recording != nullptr, c.expected.isEmpty());
        EXPECT_EQ (rig.switches->openDevices.load(), 0);
        EXPECT_EQ (rig.recordingChanges, (std::vector<bool> { true, false }));
    }
}

// One engine does one run at a time. A refused start gets the busy text through its own callback
// before it returns, and must leave the running capture, its callback and the recording flag
// alone.
TEST (NamCaptureEngine, ASecondStartIsRefusedAndTheRunGoesOn)
{
    CaptureAudioRig rig;
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    std::optional<CAPTURE_RESULT> capture;
    ASSERT_TRUE (rig.Engine().StartCapture (nullptr, [&] (const CAPTURE_RESULT& r) { capture = r; }));
    rig.switches->AllowBlocks (10);
    // Runs the message loop while it waits, so the capture has had the chance to tick before the
    // other starts are tried.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.switches->blocksRun.load() == 10; }));

    std::optional<TEST_RESULT> test;
    EXPECT_FALSE (rig.Engine().StartTest (nullptr, [&] (const TEST_RESULT& r) { test = r; }));
    ASSERT_TRUE (test.has_value());
    EXPECT_EQ (test->error, NamCaptureAudioEngine::kBusyText);
    EXPECT_FALSE (test->completed);
    std::optional<CAPTURE_RESULT> second;
    EXPECT_FALSE (rig.Engine().StartCapture (nullptr, [&] (const CAPTURE_RESULT& r) { second = r; }));
    ASSERT_TRUE (second.has_value());
    EXPECT_EQ (second->error, NamCaptureAudioEngine::kBusyText);
    std::optional<juce::String> playback;
    auto buffer = std::make_shared<juce::AudioBuffer<float>> (1, 100);
    EXPECT_FALSE (rig.Engine().StartPlayback (buffer, nullptr, [&] (const juce::String& e) { playback = e; }));
    // An optional without a value never equals a string, so this also proves that the callback
    // came.
    EXPECT_EQ (playback, juce::String (NamCaptureAudioEngine::kBusyText));

    EXPECT_TRUE (rig.Engine().IsRunning());
    EXPECT_FALSE (capture.has_value());
    rig.switches->AllowBlocks (1 << 20);
    ASSERT_TRUE (DispatchUntil ([&] { return capture.has_value(); }));
    EXPECT_TRUE (capture->ok) << capture->error;
    // The full length shows that the refused starts cost the capture no samples, and the flag's
    // single rise and fall that they didn't touch it.
    EXPECT_EQ (capture->recording->getNumSamples(), rig.sweep.getNumSamples() + kTail);
    EXPECT_EQ (rig.recordingChanges, (std::vector<bool> { true, false }));
}

// Each type gets its own switches, so the block counters tell which device was opened. ALSA is
// listed first on purpose: taking ASIO must come from the engine's preference and not from the
// order of the list.
TEST (NamCaptureEngine, SearchTriesAsioFirstSkipsSmallDevicesAndRaisesTheBuffer)
{
    CaptureAudioRig rig;
    auto other = std::make_shared<EmulatedUsbAudioSwitches>();
    other->pacing = EmulatedAudioPacing::freeRun;
    EMULATED_USB_AUDIO_PROFILE small;
    small.name = "Vortane III USB Audio (small)";
    // Six outputs leave no 7 and 8 for the signal. The name still begins like the real device's,
    // so a search by name alone would stop at this one.
    small.outputs = 6;
    EMULATED_USB_AUDIO_PROFILE usb;
    usb.name = EmulatedUsbAudioType::kDeviceName;
    rig.withStandardType = false;
    rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (other, "ALSA", juce::Array { usb }));
    rig.extraTypes.push_back (std::make_unique<EmulatedUsbAudioType> (rig.switches, "ASIO", juce::Array { small, usb }));

    const auto run = Capture (rig);
    ASSERT_TRUE (run.result.has_value());
    EXPECT_TRUE (run.result->ok) << run.result->error;
    EXPECT_GT (rig.switches->blocksRun.load(), 0);
    EXPECT_EQ (other->blocksRun.load(), 0);
    EXPECT_EQ (rig.switches->openedBufferSize.load(), 2048);
}

// Stop outside a callback ends the run before it returns: the result is there on the next line,
// with no dispatch. Stopping is not an error, so the text stays empty for each kind of run.
TEST (NamCaptureEngine, StopEndsEachKindOfRun)
{
    CaptureAudioRig rig;
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    auto& engine = rig.Engine();

    std::optional<TEST_RESULT> test;
    ASSERT_TRUE (engine.StartTest (nullptr, [&] (const TEST_RESULT& r) { test = r; }));
    engine.Stop();
    ASSERT_TRUE (test.has_value());
    EXPECT_FALSE (test->completed);
    EXPECT_FALSE (test->clipped);
    EXPECT_TRUE (test->error.isEmpty());
    EXPECT_FALSE (engine.IsRunning());

    std::optional<CAPTURE_RESULT> capture;
    ASSERT_TRUE (engine.StartCapture (nullptr, [&] (const CAPTURE_RESULT& r) { capture = r; }));
    rig.switches->AllowBlocks (5);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.switches->blocksRun.load() == 5; }));
    engine.Stop();
    ASSERT_TRUE (capture.has_value());
    EXPECT_TRUE (capture->stopped);
    EXPECT_FALSE (capture->ok);
    EXPECT_EQ (capture->recording, nullptr);
    EXPECT_TRUE (capture->error.isEmpty());

    std::optional<juce::String> ended;
    auto recording = std::make_shared<juce::AudioBuffer<float>> (1, 48000);
    recording->clear();
    ASSERT_TRUE (engine.StartPlayback (recording, nullptr, [&] (const juce::String& e) { ended = e; }));
    engine.Stop();
    // An empty text, not a missing value: the callback did come, and reported no error.
    EXPECT_EQ (ended, juce::String());
    EXPECT_EQ (rig.switches->openDevices.load(), 0);
    // With no run going, Stop must simply return.
    engine.Stop();
}

// A Stop from inside a progress callback can't end the run on the spot, because the tick that
// called it is still going. The result must wait until the callback has returned.
TEST (NamCaptureEngine, StopInsideAProgressCallbackFinishesAtTheTicksEnd)
{
    CaptureAudioRig rig;
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    std::optional<CAPTURE_RESULT> result;
    bool resultDuringCallback = false;
    int reports = 0;
    ASSERT_TRUE (rig.Engine().StartCapture (
        [&] (double, const LEVELS&)
        {
            ++reports;
            rig.Engine().Stop();
            // Read straight after Stop, still inside the callback; a result delivered from within
            // Stop would show up here as true.
            resultDuringCallback = result.has_value();
        },
        [&] (const CAPTURE_RESULT& r) { result = r; }));
    rig.switches->AllowBlocks (3);
    ASSERT_TRUE (DispatchUntil ([&] { return result.has_value(); }));
    EXPECT_FALSE (resultDuringCallback);
    // After the Stop no further progress may be reported, even though the run ends a little later.
    EXPECT_EQ (reports, 1);
    EXPECT_TRUE (result->stopped);
}

TEST (NamCaptureEngine, PlaybackSendsTheRecordingToOutputsOneAndTwo)
{
    CaptureAudioRig rig;
    // Longer than the recording by 10000 samples, to show silence after its end. It is cleared
    // first because a new AudioBuffer holds undefined samples.
    juce::AudioBuffer<float> tap (8, 30000);
    tap.clear();
    rig.switches->tap = &tap;
    auto recording = std::make_shared<juce::AudioBuffer<float>> (1, 20000);
    for (int i = 0; i < 20000; ++i)
        recording->setSample (0, i, 0.25f * std::sin (0.01f * (float) i));
    std::optional<juce::String> ended;
    std::vector<float> levels;
    ASSERT_TRUE (rig.Engine().StartPlayback (recording, [&] (double, float db) { levels.push_back (db); },
                                             [&] (const juce::String& e) { ended = e; }));
    ASSERT_TRUE (rig.WaitIdle());
    EXPECT_EQ (ended, juce::String());
    for (int i = 0; i < 20000; ++i)
    {
        // Compared exactly: playback must send the samples unchanged, with no gain or fade.
        ASSERT_EQ (tap.getSample (0, i), recording->getSample (0, i)) << i;
        ASSERT_EQ (tap.getSample (1, i), recording->getSample (0, i)) << i;
    }
    EXPECT_EQ (tap.getMagnitude (0, 20000, 10000), 0.0f);
    // The other outputs must stay silent, above all 7 and 8, which feed the gear during a capture.
    for (int c = 2; c < 8; ++c)
        EXPECT_EQ (tap.getMagnitude (c, 0, 30000), 0.0f) << c;
    // Playback isn't a recording, so the flag must not move.
    EXPECT_TRUE (rig.recordingChanges.empty());
}

TEST (NamCaptureEngine, PlaybackOfNothingEndsAtOnce)
{
    CaptureAudioRig rig;
    // Three kinds of nothing: no buffer, a buffer without samples, and one with a length but no
    // channels. Checking the length alone would miss the last.
    const std::vector<std::shared_ptr<juce::AudioBuffer<float>>> buffers {
        nullptr, std::make_shared<juce::AudioBuffer<float>>(),
        // issue 90: samples but no channel is empty too, not a read of channel 0.
        std::make_shared<juce::AudioBuffer<float>> (0, 480) };
    for (const auto& buffer : buffers)
    {
        std::optional<juce::String> ended;
        // False means no playback was started, yet the callback gets an empty text, since having
        // nothing to play isn't an error.
        EXPECT_FALSE (rig.Engine().StartPlayback (buffer, nullptr, [&] (const juce::String& e) { ended = e; }));
        EXPECT_EQ (ended, juce::String());
        EXPECT_EQ (rig.switches->openDevices.load(), 0);
    }
}

TEST (NamCaptureEngine, StereoSignalPlaysItsFirstChannel)
{
    CaptureAudioRig rig;
    juce::AudioBuffer<float> stereo (2, rig.sweep.getNumSamples());
    stereo.copyFrom (0, 0, rig.sweep, 0, 0, rig.sweep.getNumSamples());
    stereo.clear (1, 0, stereo.getNumSamples());
    // A single full-scale sample in an otherwise silent second channel. Mixing the channels, or
    // playing the second, would change sample 1000 of the output.
    stereo.setSample (1, 1000, 1.0f);
    juce::WavAudioFormat wav;
    rig.sweepFile.deleteFile();
    {
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (new juce::FileOutputStream (rig.sweepFile), 48000.0, 2, 32, {}, 0));
        ASSERT_NE (writer, nullptr);
        writer->writeFromAudioSampleBuffer (stereo, 0, stereo.getNumSamples());
    }
    juce::AudioBuffer<float> tap (8, rig.sweep.getNumSamples());
    rig.switches->tap = &tap;
    const auto run = Capture (rig);
    ASSERT_TRUE (run.result.has_value());
    ASSERT_TRUE (run.result->ok) << run.result->error;
    for (int i = 0; i < rig.sweep.getNumSamples(); ++i)
    {
        ASSERT_EQ (tap.getSample (6, i), rig.sweep.getSample (0, i)) << i;
        ASSERT_EQ (tap.getSample (7, i), rig.sweep.getSample (0, i)) << i;
    }
}

// Destroying the engine differs from Stop: the device is closed, but neither progress nor a result
// may be delivered, because the owner of the callbacks may be going away too.
TEST (NamCaptureEngine, DestroyedMidRunDeliversNothing)
{
    CaptureAudioRig rig;
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    int reports = 0;
    bool delivered = false;
    ASSERT_TRUE (rig.Engine().StartCapture ([&] (double, const LEVELS&) { ++reports; },
                                            [&] (const CAPTURE_RESULT&) { delivered = true; }));
    rig.switches->AllowBlocks (4);
    // Waits without running the message loop, so no tick has come and the number of reports is
    // still 0 when the engine goes.
    ASSERT_TRUE (WaitFor ([&] { return rig.switches->blocksRun.load() == 4; }));
    rig.engine.reset();
    EXPECT_EQ (rig.switches->openDevices.load(), 0);
    // Gives a message or timer left behind by the engine 50 ms to fire; a late delivery would be
    // caught by the checks below.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_FALSE (delivered);
    EXPECT_EQ (reports, 0);
    // The flag's fall isn't reported either, so after a destruction its followers must not wait
    // for one.
    EXPECT_EQ (rig.recordingChanges, std::vector<bool> { true });
}

// A device error must end each kind of run and close the device. The wording depends on the kind,
// so the same fault is run through both.
TEST (NamCaptureEngine, ADeviceErrorEndsATestOrAPlaybackWithItsText)
{
    for (const bool playback : { false, true })
    {
        SCOPED_TRACE (playback);
        CaptureAudioRig rig;
        rig.switches->pacing = EmulatedAudioPacing::stepped;
        rig.switches->errorText = "E";
        rig.switches->errorAt = 1024;
        std::optional<juce::String> error;
        if (playback)
        {
            auto recording = std::make_shared<juce::AudioBuffer<float>> (1, 48000);
            recording->clear();
            ASSERT_TRUE (rig.Engine().StartPlayback (recording, nullptr, [&] (const juce::String& e) { error = e; }));
        }
        else
        {
            ASSERT_TRUE (rig.Engine().StartTest (nullptr, [&] (const TEST_RESULT& r)
                                                 {
                                                     EXPECT_FALSE (r.completed);
                                                     error = r.error;
                                                 }));
        }
        rig.switches->AllowBlocks (1 << 20);
        ASSERT_TRUE (DispatchUntil ([&] { return error.has_value(); }));
        EXPECT_EQ (*error, playback ? "The Vortane III USB audio stopped during playback (E)."
                                    : "The Vortane III USB audio stopped during the test (E).");
        EXPECT_EQ (rig.switches->openDevices.load(), 0);
    }
}

// Issue 120: the header is checked before the framework reads a frame of it (4000 channels
// hung its reader, a 17,168-bit sample size made it assert once a frame).
TEST (NamCaptureAudioEngine, LoadWavRefusesHeadersTheFrameworkCannotRead)
{
    TempFolder folder;
    // Writes the bytes to the same name each time, so the messages below can quote it, and loads
    // them into a new buffer.
    const auto load = [&] (const juce::MemoryBlock& bytes, juce::String& error) {
        const auto file = folder / "signal.wav";
        file.replaceWithData (bytes.getData(), bytes.getSize());
        juce::AudioBuffer<float> buffer;
        return NamCaptureAudioEngine::LoadWav (file, buffer, error);
    };
    const juce::String refusal ("\"signal.wav\" isn't a mono or stereo WAV file of a usual sample size.");
    for (const auto& bytes : { oddaudio::Wav (4000, 16, 4), oddaudio::Wav (1, 17168, 4), oddaudio::Wav (3, 16, 4),
                               oddaudio::WavExtensible (4000, 16, 1, 0x3) })
    {
        juce::String error;
        EXPECT_FALSE (load (bytes, error));
        // The framework itself refuses some such headers; it must read none of them.
        EXPECT_TRUE (error == refusal || error == "\"signal.wav\" can't be opened or isn't a WAV file.") << error;
    }
    juce::String three;
    // The list above accepts either of two texts. Three channels at 16 bits must give the engine's
    // own refusal, which pins down that its check ran.
    EXPECT_FALSE (load (oddaudio::Wav (3, 16, 4), three));
    EXPECT_EQ (three, refusal);
    juce::String error;
    // A plain stereo file of 24 bits must still load; a check that refused everything would pass
    // the cases above.
    EXPECT_TRUE (load (oddaudio::Wav (2, 24, 4800), error)) << error;
}

// A data chunk claiming more than the file holds was read to the end as silence.
TEST (NamCaptureAudioEngine, LoadWavRefusesADataChunkLongerThanTheFile)
{
    TempFolder folder;
    const auto file = folder / "signal.wav";
    juce::AudioBuffer<float> buffer;
    juce::String error;
    const auto cut = oddaudio::Wav (1, 16, 4, 48000, 20000000);
    file.replaceWithData (cut.getData(), cut.getSize());
    EXPECT_FALSE (NamCaptureAudioEngine::LoadWav (file, buffer, error));
    EXPECT_EQ (error, "\"signal.wav\" is damaged: it holds fewer samples than its header claims.");
    // A refused file leaves the buffer empty, so a caller can't go on with a partly read signal.
    EXPECT_EQ (buffer.getNumSamples(), 0);
}

// issue 158: the closed capture tool kept the signals its runs had loaded. Released, they
// go; the sweep's length stays known, and the next run loads them again.
TEST (NamCaptureEngine, ReleasedSignalsGoAndComeBackForTheNextRun)
{
    CaptureAudioRig rig;
    rig.switches->pacing = EmulatedAudioPacing::stepped;
    auto& engine = rig.Engine();
    std::optional<TEST_RESULT> test;
    ASSERT_TRUE (engine.StartTest (nullptr, [&] (const TEST_RESULT& r) { test = r; }));
    engine.Stop();
    std::optional<CAPTURE_RESULT> capture;
    ASSERT_TRUE (engine.StartCapture (nullptr, [&] (const CAPTURE_RESULT& r) { capture = r; }));
    engine.Stop();
    const auto seconds = engine.GetSweepSeconds();
    EXPECT_GT (engine.HeldSignalBytes(), 0u);

    engine.ReleaseSignals();
    EXPECT_EQ (engine.HeldSignalBytes(), 0u);
    // The length is kept apart from the samples, so it can still be shown without reading the file
    // again.
    EXPECT_DOUBLE_EQ (engine.GetSweepSeconds(), seconds);

    // Cleared so that the value checked at the end can only come from the second capture.
    capture.reset();
    ASSERT_TRUE (engine.StartCapture (nullptr, [&] (const CAPTURE_RESULT& r) { capture = r; }));
    // Not while it runs: the audio thread reads the sweep.
    engine.ReleaseSignals();
    EXPECT_GT (engine.HeldSignalBytes(), 0u);
    engine.Stop();
    ASSERT_TRUE (capture.has_value());
    // A stopped run has no error text, so an empty one shows that the sweep was loaded again
    // without trouble after its release.
    EXPECT_TRUE (capture->error.isEmpty()) << capture->error;
}
