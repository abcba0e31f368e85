#include "app/capture/SideToolFactories.h"
#include "capture/engine/CaptureSignals.h"
#include "capture/engine/NamCaptureAudioEngine.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

// While the emulator is the open MIDI device the engine finds its USB audio and hears
// the simulated amplifier answer the test signal; without it, no device is found.
TEST (SideToolFactories, TheEngineUsesTheEmulatedUsbAudioOnlyWithTheEmulator)
{
    TempFolder folder;
    const auto test = folder / CaptureSignals::kTestLevelFileName;
    const auto sweep = folder / CaptureSignals::kSweepFileName;
    ASSERT_TRUE (CaptureSignals::WriteWav (test, CaptureSignals::MakeTestLevel()).wasOk());
    ASSERT_TRUE (CaptureSignals::WriteWav (sweep, CaptureSignals::MakeSweep (1.0)).wasOk());

    for (const bool emulator : { true, false })
    {
        SCOPED_TRACE (emulator);
        std::vector<bool> changes;
        auto engine = MakeSideToolFactories ([emulator] { return emulator; })
                          .engine ("Vortane III", test, sweep, [&] (bool recording) { changes.push_back (recording); });
        ASSERT_NE (engine, nullptr);
        std::optional<NamCaptureEngine::TEST_RESULT> result;
        float loudest = -120.0f;
        const bool started = engine->StartTest (
            [&] (const NamCaptureEngine::LEVELS& levels) { loudest = std::max (loudest, levels.returnDb); },
            [&] (const NamCaptureEngine::TEST_RESULT& r) { result = r; });
        EXPECT_EQ (started, emulator);
        if (emulator)
        {
            ASSERT_TRUE (DispatchUntil ([&] { return loudest > -40.0f || result.has_value(); }));
            engine->Stop();
            ASSERT_TRUE (result.has_value());
            EXPECT_TRUE (result->error.isEmpty()) << result->error;
            EXPECT_TRUE (changes.empty());

            // A capture raises the recording flag for the lock-out overlay and lowers it
            // before its result, however it ends.
            size_t changesAtResult = 0;
            std::optional<NamCaptureEngine::CAPTURE_RESULT> capture;
            ASSERT_TRUE (engine->StartCapture (nullptr, [&] (const NamCaptureEngine::CAPTURE_RESULT& r)
                                               {
                                                   changesAtResult = changes.size();
                                                   capture = r;
                                               }));
            EXPECT_EQ (changes, std::vector<bool> { true });
            ASSERT_TRUE (DispatchUntil ([&] { return capture.has_value(); }));
            EXPECT_EQ (changes, (std::vector<bool> { true, false }));
            EXPECT_EQ (changesAtResult, 2u);
            continue;
        }
        else
        {
            ASSERT_TRUE (result.has_value());
            EXPECT_EQ (result->error,
                       "The Vortane III USB audio wasn't found. Check that it is connected by USB, then try again.");
        }
        EXPECT_TRUE (changes.empty());
    }
}

// The side tools' installer is the NAM model installer: without a device it offers to
// save the model instead, and the caller saves it when the user says so.
TEST (SideToolFactories, TheInstallerOffersToSaveWhenNoDeviceCanTakeTheModel)
{
    ScriptedDialogs dialogs;
    juce::Component view;
    auto installer = MakeSideToolFactories().installer (nullptr, nullptr, nullptr, view);
    ASSERT_NE (installer, nullptr);
    dialogs.AnswerNext (true);
    EXPECT_FALSE (installer->InstallModel ("Crunch", juce::MemoryBlock ("{}", 2)));
    EXPECT_EQ (dialogs.GetShown().back().title, "Install NAM Model");
    dialogs.AnswerNext (false);
    EXPECT_TRUE (installer->InstallModel ("Crunch", juce::MemoryBlock ("{}", 2)));
    EXPECT_EQ (view.getNumChildComponents(), 0);
}
