// Tools > IR Capture in the running application on the emulated device, walked with the
// real pointer: Test and Capture show their progress, say what came back and leave their
// sweep's curves; Save Cab comes only with a capture.
#include "app/MainContentComponent.h"
#include "app/panels/IrCaptureInSlot.h"
#include "app/panels/PickerInSlot.h"
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorCaptureResponse.h"
#include "device/emulator/Vort3EmulatorIrCaptureAnswers.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "widgets/VEXLGraphDisplay.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

#include <atomic>
#include <cstring>
#include <memory>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"
#include "support/XServerScreen.h"

namespace
{
struct IrCaptureRealPointer : EditorAppRealPointer
{
    static bool HasCurve (Vort3GraphCtrl* graph, int line)
    {
        const auto* display = graph != nullptr ? graph->GetDisplay() : nullptr;
        const auto* points = display != nullptr ? display->GetLine (line) : nullptr;
        return points != nullptr && points->count > 0;
    }

    /** The line the graph draws is the emulated unit's curve of that sweep. */
    static bool Draws (Vort3GraphCtrl* graph, int line, int sweep)
    {
        const auto* display = graph != nullptr ? graph->GetDisplay() : nullptr;
        const auto* points = display != nullptr ? display->GetLine (line) : nullptr;
        return points != nullptr && points->values == MakeVort3EmulatorCaptureCurve (line, Vort3ComponentComm::kGraphPoints, sweep);
    }

    /** Which of the first sweeps' curves the line draws; -1 for none of them. */
    static int SweepDrawn (Vort3GraphCtrl* graph, int line)
    {
        for (int sweep = 0; sweep < 8; ++sweep)
            if (Draws (graph, line, sweep))
                return sweep;
        return -1;
    }

    /** What the window paints where the graph is. */
    juce::Image Painted (juce::Component& graph)
    {
        return window->createComponentSnapshot (window->getLocalArea (&graph, graph.getLocalBounds()), true, 1.0f)
            .convertedToFormat (juce::Image::RGB);
    }

    /** Tools > Utilities > IR Capture, once the device is connected and idle: the command
        it runs. */
    IrCaptureDialog* Open()
    {
        if (! Until ([&] {
                return window->GetContent()->IsDeviceConnected() && window->GetTick().IsCommunicating()
                       && services->m_commandTarget->IsDeviceIdle();
            }))
            return nullptr;
        if (! services->m_commandTarget->InvokeCommand (2536))
            return nullptr;
        auto* slot = dynamic_cast<IrCaptureInSlot*> (window->GetContent()->GetPanels().irCapture.get());
        return slot != nullptr ? &slot->GetDialog() : nullptr;
    }
};
} // namespace

// Issue 114: on the emulator Test showed nothing after 15 s: the capture block's curves
// were refused, and Save Cab stood ready before anything was captured.
TEST_F (IrCaptureRealPointer, TestAndCaptureShowProgressAndCurvesAndOnlyACaptureIsSaved)
{
    auto* opened = Open();
    ASSERT_NE (opened, nullptr);
    auto& dialog = *opened;
    auto& session = dialog.GetSession();
    const auto& w = dialog.GetWidgets();
    ASSERT_TRUE (Until ([&] { return dialog.isShowing() && w.test != nullptr && w.test->isEnabled() && session.GetSamples().size() == 8192u; }));
    EXPECT_FALSE (w.save->isEnabled()) << "nothing is captured yet";
    w.name->SetText ("Walk Cab");

    for (auto* button : { w.test.get(), w.capture.get() })
    {
        const bool capture = button == w.capture.get();
        const auto freqSource = w.freq->GetLineSource (0), timeSource = w.time->GetLineSource (1);
        Click (*button);
        ASSERT_TRUE (Until ([&] { return session.IsBusy() && w.progress->isVisible() && ! w.test->isEnabled(); }, 10000))
            << (capture ? "Capture" : "Test") << " shows no progress";
        Keep (capture ? "ir_capture_capturing.png" : "ir_capture_testing.png");
        ASSERT_TRUE (Until ([&] {
            return ! session.IsBusy() && session.GetNumPending() == 0 && w.test->isEnabled()
                   && w.freq->GetLineSource (0) != freqSource && w.time->GetLineSource (1) != timeSource
                   && HasCurve (w.freq.get(), 0) && HasCurve (w.time.get(), 1);
        }, 30000)) << (capture ? "Capture" : "Test") << " left no curves";
        EXPECT_FALSE (w.progress->isVisible());
        EXPECT_EQ (w.save->isEnabled(), capture) << "Save Cab follows a capture only";
        Keep (capture ? "ir_capture_captured.png" : "ir_capture_tested.png");
    }

    // Save Cab to Vortane: the slot picker, User 1 slot 10 and SAVE; the capture is stored there.
    constexpr int kUserBank = 2, kSlot = 9;
    auto* pickerSlot = dynamic_cast<PickerInSlot*> (window->GetContent()->GetPanels().picker.get());
    ASSERT_NE (pickerSlot, nullptr);
    auto& picker = pickerSlot->GetWindow();
    Click (*w.save);
    ASSERT_TRUE (Until ([&] { return picker.isShowing() && picker.GetList()->GetCell (kSlot) != nullptr; })) << "the slot picker shows";
    Keep ("ir_capture_slot_picker.png");
    Click (*picker.GetList()->GetCell (kSlot));
    Click (*picker.GetSaveButton());
    ASSERT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return ! picker.isShowing() && state.irCapture.stores == 1 && state.cabs.stored.count ({ kUserBank, kSlot }) != 0
               && ! session.IsBusy();
    })) << "the capture is stored in U1 slot 10";

    // Export Files writes the capture to the file the chooser gives.
    const auto file = home.Get().getChildFile ("Walk Cab.syx");
    dialogs.ChooseNext (file);
    Click (*w.exportFiles);
    ASSERT_TRUE (Until ([&] { return file.existsAsFile() && file.getSize() > 0; })) << "the capture is exported";

    // EXIT closes it.
    ASSERT_NE (w.exit, nullptr);
    Click (*w.exit);
    EXPECT_TRUE (Until ([&] { return ! dialog.isShowing(); })) << "the dialog closes";
}

// Issue 138: Test and Capture greyed the buttons and nothing more: no words said what ran
// or what came back, and the graphs were the same before Test and after Capture. Each
// sweep ends with both graphs drawing that sweep's curves, as the unit answers them.
TEST_F (IrCaptureRealPointer, TestAndCaptureSayWhatCameBackAndRedrawTheGraphs)
{
    // Once the first run's reading is over and its notice gone: nothing lies over the
    // graphs or takes the keys typed into the name.
    ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ! window->GetContent()->IsBubbleMessageShowing(); }, 60000));
    auto* opened = Open();
    ASSERT_NE (opened, nullptr);
    auto& dialog = *opened;
    auto& session = dialog.GetSession();
    const auto& w = dialog.GetWidgets();
    ASSERT_NE (w.status, nullptr) << "the skin gives the status line";
    const auto idle = [&] { return ! session.IsBusy() && session.GetNumPending() == 0 && w.test->isEnabled(); };
    const auto sweeps = [&] { return emulator->GetState().irCapture.sweeps; };
    const auto drawn = [&] (int sweep) { return Draws (w.freq.get(), 0, sweep) && Draws (w.time.get(), 1, sweep); };
    const auto said = [&] { return w.status->isShowing() ? w.status->getText() : juce::String(); };
    ASSERT_TRUE (Until ([&] { return dialog.isShowing() && idle() && session.GetSamples().size() == 8192u && drawn (0); }))
        << "the held capture's curves; the graphs draw sweep " << SweepDrawn (w.freq.get(), 0) << " and "
        << SweepDrawn (w.time.get(), 1);
    ClickOnce (*w.name);
    pointer.Type ("Walk Cab");
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return dialog.GetName() == "Walk Cab"; })) << "the name is '" << dialog.GetName() << "'";

    struct SWEEP
    {
        const char* what;
        VEXLPaintedButton* button;
        juce::String words;
        const char* keepAs;
    };
    for (const auto& sweep : { SWEEP { "Test", w.test.get(), "Test sweep done, peak -0.9 dB.", "ir_capture_test_said.png" },
                               SWEEP { "Capture", w.capture.get(), "Captured \"Walk Cab\", peak -0.9 dB.", "ir_capture_capture_said.png" } })
    {
        const auto freqBefore = Painted (*w.freq), timeBefore = Painted (*w.time);
        const int ran = sweeps() + 1;
        Click (*sweep.button);
        ASSERT_TRUE (Until ([&] { return session.IsBusy(); }, 10000))
            << sweep.what << " never ran: the unit ran " << sweeps() << " sweeps and the dialog says '" << said() << "'";
        EXPECT_TRUE (Until ([&] { return idle() && said().startsWith (sweep.words) && drawn (ran); }))
            << sweep.what << " said '" << said() << "'; the unit ran " << sweeps() << " sweeps; the graphs draw sweep "
            << SweepDrawn (w.freq.get(), 0) << " and " << SweepDrawn (w.time.get(), 1);
        EXPECT_EQ (sweeps(), ran) << "one sweep per click";
        EXPECT_GT (XServerScreen::ShareDiffering (freqBefore, Painted (*w.freq)), 0.002) << sweep.what << " redrew the magnitude";
        EXPECT_GT (XServerScreen::ShareDiffering (timeBefore, Painted (*w.time)), 0.002) << sweep.what << " redrew the response";
        Keep (sweep.keepAs);
    }
    EXPECT_TRUE (w.save->isEnabled()) << "the capture can be saved";
}

// A text field takes the keyboard on its first click: the name typed after one click on
// IR Name is the name, and Return sends it to the device.
TEST_F (IrCaptureRealPointer, TheNameTakesTheKeysTypedAfterOneClick)
{
    auto* opened = Open();
    ASSERT_NE (opened, nullptr);
    auto& dialog = *opened;
    const auto& w = dialog.GetWidgets();
    // As soon as the field shows, while the window still reads the device.
    ASSERT_TRUE (Until ([&] { return dialog.isShowing() && w.name != nullptr && w.name->isShowing(); }));
    ClickOnce (*w.name);
    pointer.Type ("My Cab IR");
    // Test pressed without Return: the name typed is the one the sweep keeps.
    ASSERT_TRUE (Until ([&] { return w.test->isEnabled(); }));
    ClickOnce (*w.test);
    const auto held = [&] {
        const auto state = emulator->GetState();
        return juce::String::fromUTF8 ((const char*) state.irCapture.name, (int) strnlen ((const char*) state.irCapture.name, sizeof (state.irCapture.name)));
    };
    EXPECT_TRUE (Until ([&] { return dialog.GetName() == "My Cab IR" && held() == "My Cab IR"; }, 10000))
        << "field '" << dialog.GetName() << "', device '" << held() << "'";
    Keep ("ir_capture_name_typed.png");
}
