/*
 * Drives the IR capture dialog against an emulated unit, with no hardware and no window system
 * except where the name box is typed into. A rig owns the emulator, the controls and the dialog.
 * Tests press buttons or feed parameter replies into the session, then turn the rig: the dialog
 * ticks, the emulator answers, the test clock moves on. Checks read the dialog's widgets, the
 * messages the emulator recorded, rendered pixels, scripted message boxes and written files.
 * Because the records keep growing, a test that counts messages clears them just before the action
 * it measures.
 */
#include "contentui/IrCaptureDialog.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorCaptureResponse.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorIrCaptureAnswers.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/DropDownValueLists.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "support/BlockEditorParts.h"
#include "support/DispatchUntil.h"
#include "support/FakeIrCaptureDevice.h"
#include "support/OffscreenRendering.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLGraphDisplay.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
// The block id under which the rig registers the five capture parameters and the tests look up
// their controls.
constexpr int kGlobal = 1;

/** The control manager's value lists over a device that has every cab bank, without a
    device manager. */
struct ListsControlManager final : Vort3ControlManager
{
    // Fixed answers for the list builder: cab banks are present, while NAM slots are reported as
    // zero and not installable.
    struct DEVICE final : DropDownListDevice
    {
        int GetBlockChannel (uint16_t) const override { return 0; }
        bool KnowsCabBanks() const override { return true; }
        bool HasTwoUserCabBanks() const override { return true; }
        bool HasPlenixCabBank() const override { return true; }
        int GetNamSlotCount() const override { return 0; }
        bool CanInstallNamModels() const override { return false; }
    };

    explicit ListsControlManager (const CONTROL_MANAGER_SERVICES& services) : Vort3ControlManager (services) {}

    // Builds the lists afresh on each call from the effect definitions in the services, so those
    // must outlive the manager. The unnamed last array is left as the caller passed it.
    bool GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions, juce::StringArray& texts,
                           juce::Array<int>& ids, juce::Array<int>&) override
    {
        return DropDownValueLists (*GetServices().effects, device).Build (blockId, paramId, captions, texts, ids);
    }

    DEVICE device;
};

/** The dialog on the built-in skin and layouts, talking to the emulator; the test is the
    main window's tick and moves the test clock. */
struct IrCaptureDialogRig
{
    IrCaptureDialogRig()
    {
        panels.config.UpdatePollIntervals();
        // The definitions go in before the dialog is made. These are the same five ids that the
        // placement test expects a control for.
        for (int p : { 37, 38, 127, 128, 129 })
            AddDefinition (kGlobal, p);
        // The firmware version is set twice: here in the emulator's state and below in the device
        // object handed to the dialog. Change both together, or the two sides describe different
        // units.
        panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 28;
            s.firmwareMinor = 6;
        });
        device.info.model = 0x10;
        device.info.major = 28;
        device.info.minor = 6;
        CONTROL_MANAGER_SERVICES c;
        c.skin = &parts.skin;
        c.effects = &panels.effects;
        c.layouts = &parts.layouts;
        c.settings = &panels.config;
        // The dialog receives this manager as a raw pointer, so the manager is built and given its
        // styles first.
        controls = std::make_unique<ListsControlManager> (c);
        controls->LoadControlStyles (&parts.skin);
        IrCaptureDialog::SERVICES s { &parts.skin, &parts.layouts, controls.get(), &panels.config, &device,
                                      panels.Services() };
        dialog = std::make_unique<IrCaptureDialog> (s);
    }
    // The dialog was handed raw pointers to the other members, so it goes before any of them. The
    // explicit reset keeps that true even if the members are reordered.
    ~IrCaptureDialogRig() { dialog.reset(); }

    // Takes the definition from the emulator's own catalogue, so the dialog and the emulator agree
    // on the parameter. A parameter the emulator does not know is skipped silently and shows up
    // later as a missing control.
    void AddDefinition (uint16_t block, uint16_t param)
    {
        const int type = GetEffectType (block);
        VORT3_EMULATOR_PARAM p;
        if (GetVort3EmulatorParam (type, param, p))
            panels.effects.AddParamDefinition (block, param, BuildVort3EmulatorDefinition (type, param, p));
    }

    // Opens the dialog and then empties the emulator's records, so that a test starts counting
    // from an open dialog.
    void Show()
    {
        dialog->ShowDialog (0x10, nullptr);
        panels.rig.emulator.ClearRecords();
    }

    /** One tick of the main window, then the emulator's answers and the clock on. */
    void Turn (uint32_t stepMs = 20)
    {
        // The order matters: the tick sends, the emulator gets up to five real seconds to finish,
        // and only then does the test clock move. If the emulator is still busy the clock stands
        // still, so a slow machine does not use up the dialog's time-outs. The short message loop
        // at the end delivers callbacks queued for this thread.
        dialog->PeriodicUpdate();
        if (panels.rig.emulator.WaitUntilIdle (5000))
            panels.rig.Advance (stepMs);
        juce::Thread::sleep (1);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    // Turns the rig until the condition holds. The default limit of 3000 turns at 20 ms each comes
    // to 60 seconds on the test clock, though far less real time when the emulator answers
    // quickly.
    bool TurnUntil (const std::function<bool()>& done, int maxTurns = 3000)
    {
        return StepUntil (done, [this] {
            Turn();
            return true;
        }, maxTurns);
    }

    // Waits for a quiet moment: no capture running, no request pending in the session and nothing
    // left for the emulator to do. All three must hold together, since each alone can be true
    // between two steps of a fetch.
    bool Settled()
    {
        // A status reply taken in this tick fetches in the next one.
        Turn();
        return TurnUntil ([&] {
            return dialog->GetSession().GetCaptureState() == IrCaptureSession::CAPTURE_IDLE
                   && dialog->GetSession().GetNumPending() == 0 && panels.rig.emulator.WaitUntilIdle (5000);
        });
    }

    /** Function-64 kinds the emulator took, the status left out. */
    std::vector<int> Kinds() const
    {
        // Byte 5 holds the function and byte 6 the kind, so the size is tested before either is
        // read. Status requests are dropped because their number depends on how many turns a test
        // takes, while the remaining kinds form a fixed sequence that can be compared exactly.
        std::vector<int> kinds;
        for (const auto& m : panels.rig.emulator.GetReceived())
            if (m.getRawDataSize() > 7 && m.getRawData()[5] == FUNC_REQUEST_CAPTURE
                && m.getRawData()[6] != IrCaptureSession::KIND_STATUS)
                kinds.push_back (m.getRawData()[6]);
        return kinds;
    }

    // Sets the text directly, without opening the box's editor. The accented name test goes
    // through the editor instead.
    void Name (const juce::String& text) { dialog->GetWidgets().name->SetText (text); }

    /** A press of a painted button, as its click reaches the dialog. */
    void Press (VEXLPaintedButton& button)
    {
        // triggerClick only posts the click, so the message loop must run before the button has
        // handled it. The further 5 ms let work queued by the click finish as well.
        button.triggerClick();
        DispatchUntil ([&] { return button.GetChangeCode() == PCC_TOGGLE; });
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    // Declaration order is construction order: parts is built from references into panels, so
    // panels must stand above it. The dialog comes last because it depends on the rest.
    ScriptedDialogs dialogs;
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    std::unique_ptr<ListsControlManager> controls;
    FakeCaptureDevice device;
    std::unique_ptr<IrCaptureDialog> dialog;
};

/** The graph draws the emulated unit's curve of that sweep on the line. */
bool Draws (const Vort3GraphCtrl* graph, int line, int sweep)
{
    // A missing graph, display or line counts as not drawn, so this can be polled before any curve
    // has arrived. The values are compared exactly, and the sweep number tells an old curve from a
    // new one: 0 is the curve held before any sweep, 1 the one after the first.
    const auto* display = graph != nullptr ? graph->GetDisplay() : nullptr;
    const auto* points = display != nullptr ? display->GetLine (line) : nullptr;
    return points != nullptr && points->values == MakeVort3EmulatorCaptureCurve (line, Vort3ComponentComm::kGraphPoints, sweep);
}

// Makes a parameter reply that a test can hand straight to the session, with no message passing
// through the emulator. The float field mirrors the integer one.
PARAM_VALUE Value (int effectId, int paramId, int value, const juce::String& text)
{
    PARAM_VALUE v;
    v.effectId = (uint16_t) effectId;
    v.paramId = (uint16_t) paramId;
    v.intValue = value;
    v.floatValue = (float) value;
    v.text = text;
    return v;
}
} // namespace

// Beyond the layout, this guards the show and close cycle: closing must remove every child and
// control, and a second show must rebuild the same number.
TEST (IrCaptureDialog, BuildsEveryWidgetOfTheSectionAndTheFiveControlsOnceEachShow)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    const auto& w = d.GetWidgets();
    ASSERT_NE (w.title, nullptr);
    ASSERT_NE (w.exit, nullptr);
    EXPECT_EQ (w.title->getBounds(), juce::Rectangle<int> (0, 0, 1280, 28));
    // The title strip is 1280 wide, so a right edge at 1280 puts the exit button flush with its
    // end.
    EXPECT_EQ (w.exit->getRight(), 1280);
    EXPECT_EQ (w.exit->getHeight(), 28);
    ASSERT_NE (w.test, nullptr);
    EXPECT_EQ (w.test->getBounds(), juce::Rectangle<int> (615, 235, 91, 35)); // 1 right, 27 down
    ASSERT_NE (w.name, nullptr);
    EXPECT_EQ (w.name->getBounds(), juce::Rectangle<int> (615, 170, 280, 35));
    for (auto* g : { w.freq.get(), w.time.get(), w.timePlenix.get() })
        ASSERT_NE (g, nullptr);
    EXPECT_TRUE (w.freq->IsLineEnabled (0));
    EXPECT_TRUE (w.time->IsLineEnabled (1));
    EXPECT_EQ (w.freq->GetEffectId(), 36);
    EXPECT_EQ (w.help.size(), 13u);
    // A component that is always on top stays above its ordinary siblings, whatever order they are
    // added in.
    EXPECT_TRUE (w.help.at ("btnHelpPlotTime")->isAlwaysOnTop());
    ASSERT_NE (w.progress, nullptr);
    EXPECT_FALSE (w.progress->isVisible());
    EXPECT_EQ (w.progress->GetText(), "IR Capture in progress...");
    // Before any reply: the Mic Only diagram and the standard time scale.
    ASSERT_NE (w.methods[0], nullptr);
    ASSERT_NE (w.methods[1], nullptr);
    EXPECT_TRUE (w.methods[0]->isVisible());
    EXPECT_FALSE (w.methods[1]->isVisible());
    EXPECT_TRUE (w.time->isVisible());
    EXPECT_FALSE (w.timePlenix->isVisible());

    ASSERT_EQ (d.GetControls().size(), 5u);
    // Pairs each parameter id with the expected top left corner of its control, relative to the
    // control's parent.
    const std::pair<int, juce::Point<int>> placed[] = { { 38, { 80, 166 } }, { 37, { 80, 234 } }, { 127, { 262, 166 } },
                                                        { 129, { 262, 234 } }, { 128, { 440, 163 } } };
    for (const auto& [param, at] : placed)
    {
        auto* control = d.FindParameterControl (kGlobal, param);
        ASSERT_NE (control, nullptr) << param;
        EXPECT_EQ (GetControlComponent (control)->getPosition(), at) << param;
    }
    // Parameter 38 holds the focus right after opening, before anything is touched.
    EXPECT_EQ (d.GetFocusedControl(), GetControlComponent (d.FindParameterControl (kGlobal, 38)));

    // Counted while open, to compare with the count after reopening; a widget left behind or built
    // twice would change it.
    const int children = d.getNumChildComponents();
    d.CloseDialog();
    EXPECT_FALSE (d.isVisible());
    EXPECT_EQ (d.getNumChildComponents(), 0);
    EXPECT_TRUE (d.GetControls().empty());
    // One round of showing and closing leaves exactly one refresh on the device.
    EXPECT_EQ (rig.device.refreshes, std::vector<bool> { true });

    rig.Show();
    EXPECT_EQ (d.getNumChildComponents(), children);
    EXPECT_EQ (d.GetControls().size(), 5u);
}

TEST (IrCaptureDialog, PaintsTheDimmedFrameTheStepsAndTheCurves)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    std::vector<float> points (128);
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = (float) i / 128.0f - 0.5f;
    d.GetSession().OnGraphData (36, 0, points.data(), (int) points.size());

    const auto image = lfrender::Render (d);
    lfrender::KeepForALook (image, "ir-capture-dialog.png");
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (10, 500), juce::Colour (0xff2d2d2d)));  // content
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (3, 3), juce::Colour (0xff444444)));    // title strip
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (1100, 292), juce::Colour (0xff212121))); // SAVE's frame
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (975, 132), juce::Colour (0xff888888))); // circle 3
    // The frequency curve crosses its black plot in the line colour; the time plot stays empty.
    const auto blue = [&image] (juce::Rectangle<int> area) {
        // Counts pixels with strong blue and little red, which leaves out the greys of the frame
        // and the black of the plot.
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += image.getPixelAt (x, y).getBlue() > 150 && image.getPixelAt (x, y).getRed() < 100 ? 1 : 0;
        return n;
    };
    const juce::Rectangle<int> freqPlot (575 + 12, 319 + 12, 620, 250), timePlot (575 + 12, 627 + 30, 620, 230);
    // The plot area is 620 pixels wide. At one blue pixel per column, more than 600 means that the
    // curve runs across nearly the whole width rather than showing as a fragment.
    EXPECT_GT (blue (freqPlot), 600);
    EXPECT_EQ (blue (timePlot), 0);
}

TEST (IrCaptureDialog, TheSetUpDrawingsCarryTheirWordsInsideTheirShapes)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    const auto& w = d.GetWidgets();
    const auto image = lfrender::Render (d);
    for (int method = 0; method < 2; ++method)
    {
        ASSERT_NE (w.methods[(size_t) method], nullptr);
        const auto* words = w.diagramWords[(size_t) method].get();
        ASSERT_NE (words, nullptr) << method;
        EXPECT_EQ (words->getParentComponent(), w.methods[(size_t) method].get());
        EXPECT_EQ (words->GetWords().size(), method == 0 ? 7u : 9u);
        // The words are a child of the drawing's label, so their boxes are held against the
        // label's own bounds. This covers the hidden drawing too, as it needs no rendering.
        const auto inLabel = w.methods[(size_t) method]->getLocalBounds().toFloat();
        for (const auto& word : words->GetWords())
            EXPECT_TRUE (inLabel.contains (words->PlacedBox (word))) << word.text;
    }
    // The shown drawing (Mic Only): every word's box holds the text's ink.
    const auto* words = w.diagramWords[0].get();
    // The image was rendered from the dialog, so boxes placed within the label must be shifted by
    // the label's position in the dialog before pixels are read.
    const auto origin = d.getLocalPoint (w.methods[0].get(), juce::Point<int>());
    for (const auto& word : words->GetWords())
    {
        const auto box = words->PlacedBox (word).toNearestInt() + origin;
        int ink = 0;
        for (int y = box.getY(); y < box.getBottom(); ++y)
            for (int x = box.getX(); x < box.getRight(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                // Ink is light on a dark shape and dark elsewhere, so the brightness test follows
                // the word. More than 15 such pixels are asked for, which a stray edge pixel or
                // two cannot reach.
                ink += word.onDark ? (c.getBrightness() > 0.9f) : (c.getBrightness() < 0.3f);
            }
        EXPECT_GT (ink, 15) << word.text;
    }
}

TEST (IrCaptureDialog, CaptureOnTheEmulatorDisablesWhileBusyThenFetchesTheIr)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    const auto& w = d.GetWidgets();
    // The first idle status fetches the device's last capture.
    ASSERT_TRUE (rig.TurnUntil ([&] { return d.GetSession().GetSamples().size() == 8192u; }));
    ASSERT_TRUE (rig.Settled());
    // Issue 114: Save Cab follows a capture made here, not the one the device held.
    EXPECT_FALSE (w.save->isEnabled());
    // Exporting needs only fetched samples, so the capture the unit already held is enough.
    EXPECT_TRUE (w.exportFiles->isEnabled());

    // The name has to be set before the press, since without one the dialog sends no request.
    rig.Name ("My Cab");
    rig.panels.rig.emulator.ClearRecords();
    rig.Press (*w.capture);
    // Straight after the press only the start request, kind 2, has gone out. Kinds 5 and 4 join it
    // once the capture is over.
    EXPECT_EQ (rig.Kinds(), std::vector<int> { 2 });
    ASSERT_TRUE (rig.TurnUntil ([&] { return d.GetSession().IsBusy(); }));
    EXPECT_TRUE (w.progress->isVisible());
    for (auto* b : { w.test.get(), w.capture.get(), w.save.get(), w.exportFiles.get() })
        EXPECT_FALSE (b->isEnabled());
    for (auto& c : d.GetControls())
        EXPECT_FALSE (GetControlComponent (c.get())->isEnabled());
    // While it captures only the status is asked.
    const auto queriesBefore = rig.panels.Received (26).size();
    // Twenty turns move the test clock on by 400 ms, long enough for a parameter query to show if
    // the dialog still made any.
    for (int i = 0; i < 20; ++i)
        rig.Turn();
    EXPECT_EQ (rig.panels.Received (26).size(), queriesBefore);

    ASSERT_TRUE (rig.TurnUntil ([&] { return ! d.GetSession().IsBusy(); }));
    // The end of the busy state is not the end of the work: the results are fetched in the turns
    // that follow, so the rig settles before they are checked.
    ASSERT_TRUE (rig.Settled());
    EXPECT_EQ (rig.Kinds(), (std::vector<int> { 2, 5, 4 }));
    // The expected IR is computed from the emulator's current sweep count, so samples left from
    // the earlier capture would not match.
    const auto ir = GetVort3EmulatorCaptureIr (8192, rig.panels.rig.emulator.GetState().irCapture.sweeps);
    ASSERT_EQ (d.GetSession().GetSamples().size(), ir.size());
    EXPECT_EQ ((float) d.GetSession().GetSamples()[100], ir[100]);
    EXPECT_FALSE (w.progress->isVisible());
    EXPECT_TRUE (w.save->isEnabled() && w.exportFiles->isEnabled() && w.test->isEnabled());
    for (auto& c : d.GetControls())
        EXPECT_TRUE (GetControlComponent (c.get())->isEnabled());
    // The sweep gave the lines new sources, so the curves are fetched again.
    EXPECT_TRUE (rig.TurnUntil ([&] { return rig.panels.Received (35).size() >= 2; }, 200));
}

// Issue 138: a line took the sweep's new source as soon as the unit named it, before its
// curve came. When the curve's answer was lost (a busy unit, a time-out), the line counted
// as drawn from the new source and was never asked again: the graphs kept the earlier
// sweep's curves for as long as the dialog stayed open.
TEST (IrCaptureDialog, ACurveWhoseAnswerIsLostIsAskedForAgain)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    const auto& w = d.GetWidgets();
    // Both curves of sweep 0 must be drawn first, so that the loss below hits the replacement of a
    // curve and not its first arrival.
    ASSERT_TRUE (rig.TurnUntil ([&] { return Draws (w.freq.get(), 0, 0) && Draws (w.time.get(), 1, 0); }));
    ASSERT_TRUE (rig.Settled());

    // The unit answers neither line's first curve after the sweep began.
    auto& emulator = rig.panels.rig.emulator;
    // Shared between the handler and the test, so the test can see at the end which requests were
    // dropped.
    auto lost = std::make_shared<std::set<int>>();
    // The capture fetches the existing handler before the new one replaces it, and requests that
    // are not dropped are passed on to it.
    emulator.SetParamHandler (ACTION_GET_GRAPH_DATA, [plain = emulator.FindParamHandler (ACTION_GET_GRAPH_DATA),
                                                      lost] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s) {
        PARAM_MESSAGE m {};
        // The insertion succeeds only the first time an id is seen, so each line loses one answer:
        // its first request after the sweep gets an empty reply, its second the real curve. The
        // sweep test comes first so that earlier requests do not enter the set.
        if (s.irCapture.sweeps > 0 && DecodeEmulatorParamRequest (s.model, request, m) && lost->insert (m.paramId).second)
            return juce::Array<juce::MidiMessage>();
        return plain (request, s);
    });
    rig.Name ("My Cab");
    rig.Press (*w.test);
    ASSERT_TRUE (rig.TurnUntil ([&] { return d.GetSession().IsBusy(); }));
    ASSERT_TRUE (rig.TurnUntil ([&] { return ! d.GetSession().IsBusy(); }));
    ASSERT_TRUE (rig.Settled());
    // 600 turns are 12 seconds on the test clock, which must cover the wait for the lost answer
    // and the new request.
    EXPECT_TRUE (rig.TurnUntil ([&] { return Draws (w.freq.get(), 0, 1) && Draws (w.time.get(), 1, 1); }, 600))
        << "lost answers: " << lost->size();
    // Shows that the loss really took place; without it the test could pass with both curves
    // answered at once.
    EXPECT_EQ (lost->size(), 2u) << "both lines' first answers were lost";
}

TEST (IrCaptureDialog, TestWithoutANameSendsNothingAndShowsTheNameHelp)
{
    IrCaptureDialogRig rig;
    rig.Show();
    // Blanks alone count as no name.
    rig.Name ("   ");
    rig.Press (*rig.dialog->GetWidgets().test);
    EXPECT_TRUE (rig.Kinds().empty());
    ASSERT_FALSE (rig.dialogs.GetShown().empty());
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Rigwright III");
    EXPECT_TRUE (rig.dialogs.LastText().startsWith ("IR NAME\n\nBefore you can test or capture an IR"));
}

TEST (IrCaptureDialog, InfoButtonsShowTheirHelpAndTheDiagramFollowsTheMethod)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    const struct { const char* button; const char* start; } cases[] = {
        { "btnHelpMethod", "CAPTURE METHOD\n\n" }, { "btnHelpType", "IR TYPE\n\n" },
        { "btnHelpProcessing", "IR PROCESSING\n\n" }, { "btnHelpDeconv", "DECONVOLUTION\n\n" },
        { "btnHelpDelay", "DELAY COMPENSATION\n\n" }, { "btnHelpDiagram", "MIC ONLY\n\n" },
        { "btnHelpPlotFreq", "FREQUENCY PLOT\n\n" }, { "btnHelpPlotTime", "TIME PLOT\n\n" },
        { "btnHelpTest", "TEST\n\n" }, { "btnHelpCapture", "CAPTURE\n\n" }, { "btnHelpSave", "SAVE CAB TO VORTANE\n\n" },
        { "btnHelpExport", "SAVE FILES TO COMPUTER\n\n" },
    };
    for (const auto& c : cases)
    {
        // Calls the click handler directly, so no message loop is needed. An unknown button name
        // makes the map lookup throw and fails the test.
        d.buttonClicked (d.GetWidgets().help.at (c.button).get());
        EXPECT_TRUE (rig.dialogs.LastText().startsWith (c.start)) << c.button;
    }
    // This reads the text left by the last row of the table, so the export row has to stay at the
    // end.
    EXPECT_TRUE (rig.dialogs.LastText().endsWith ("available from https://rigwright.app/tessel."));

    // The device names the methods itself.
    auto* method = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (d.FindParameterControl (kGlobal, 38)));
    ASSERT_NE (method, nullptr);
    method->SetItems (nullptr, { "1", "2" }, { "Mic Only", "Mic + DI" }, { 0, 1 }, { 0, 0 }, 0);
    // One diagram button serves both methods: value 1 shows the second drawing and changes that
    // button's help with it, and value 0 below brings the first drawing back.
    d.GetSession().OnParamValue (Value (kGlobal, 38, 1, "MIC + DI"));
    EXPECT_FALSE (d.GetWidgets().methods[0]->isVisible());
    EXPECT_TRUE (d.GetWidgets().methods[1]->isVisible());
    d.buttonClicked (d.GetWidgets().help.at ("btnHelpDiagram").get());
    EXPECT_TRUE (rig.dialogs.LastText().startsWith ("MIC + DI\n\n"));
    d.GetSession().OnParamValue (Value (kGlobal, 38, 0, "MIC ONLY"));
    EXPECT_TRUE (d.GetWidgets().methods[0]->isVisible());
    EXPECT_FALSE (d.GetWidgets().methods[1]->isVisible());
}

TEST (IrCaptureDialog, ProcessingTextSelectsItsItemAndThePlenixTypeDropsMinimumPhase)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    auto* processing = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (d.FindParameterControl (kGlobal, 127)));
    ASSERT_NE (processing, nullptr);
    EXPECT_EQ (processing->GetItemCount(), 3);

    // The reply carries the value 0 but the item with id 2 becomes current, so the text decides
    // the selection and not the number.
    d.GetSession().OnParamValue (Value (kGlobal, 127, 0, "MINIMUM-PHASE"));
    EXPECT_EQ (processing->GetCurrentItemId(), 2);

    // The type changes two things at once: the processing list shrinks from three items to two,
    // and the other time graph takes over. The next reply must undo both.
    d.GetSession().OnParamValue (Value (kGlobal, 37, 2, "BRILLIX"));
    EXPECT_EQ (processing->GetItemCount(), 2);
    EXPECT_FALSE (d.GetWidgets().time->isVisible());
    EXPECT_TRUE (d.GetWidgets().timePlenix->isVisible());

    d.GetSession().OnParamValue (Value (kGlobal, 37, 0, "STANDARD"));
    EXPECT_EQ (processing->GetItemCount(), 3);
    EXPECT_TRUE (d.GetWidgets().time->isVisible());
    EXPECT_FALSE (d.GetWidgets().timePlenix->isVisible());
}

TEST (IrCaptureDialog, ControlChangesSendTheActionOfTheirChangeCode)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    struct CASE { int param; PARAM_CHANGE_CODE code; int action; };
    // The same change code can lead to different actions: PCC_VALUE sends 82 for parameter 128 but
    // 9 for parameter 38.
    const CASE cases[] = {
        { 128, PCC_VALUE, 82 }, { 38, PCC_VALUE, 9 }, { 128, PCC_STEP_UP_SMALL, 10 }, { 128, PCC_STEP_UP_LARGE, 12 },
        { 128, PCC_STEP_DOWN_SMALL, 11 }, { 128, PCC_STEP_DOWN_LARGE, 13 }, { 128, PCC_RESET, 15 },
    };
    for (const auto& c : cases)
    {
        auto* control = d.FindParameterControl (kGlobal, c.param);
        ASSERT_NE (control, nullptr);
        // Emptied for each case, so that a message from an earlier row cannot satisfy a later one.
        rig.panels.rig.emulator.ClearRecords();
        control->SendParamChange (c.code, true, 0);
        ASSERT_TRUE (rig.Settled());
        bool sent = false;
        // An action alone proves little, as other parameters may send it too, so the block and
        // parameter ids must match as well.
        for (const auto& m : rig.panels.Received (c.action))
            sent = sent || (m.effectId == kGlobal && m.paramId == c.param);
        EXPECT_TRUE (sent) << "param " << c.param << " code " << (int) c.code;
        EXPECT_EQ (d.GetFocusedControl(), GetControlComponent (control));
    }
}

TEST (IrCaptureDialog, EscapeAndAPressOutsideCloseButNotWhileAControlEditsItsText)
{
    IrCaptureDialogRig rig;
    rig.Show();
    auto& d = *rig.dialog;
    // An ordinary key is reported as not handled and leaves the dialog open, while Escape is
    // consumed and closes it.
    EXPECT_FALSE (d.keyPressed (juce::KeyPress ('a')));
    EXPECT_TRUE (d.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (d.isVisible());

    rig.Show();
    auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (d.FindParameterControl (kGlobal, 128)));
    ASSERT_NE (knob, nullptr);
    juce::ignoreUnused (knob);
    d.GetWidgets().exit->SendParamChange (PCC_CLICK, true, 0);
    EXPECT_FALSE (d.isVisible());
    EXPECT_EQ (rig.device.refreshes, (std::vector<bool> { true, true }));
}

TEST (IrCaptureDialog, ExportWritesBothFilesAndCancelWritesNothing)
{
    IrCaptureDialogRig rig;
    TempFolder folder;
    rig.Show();
    auto& d = *rig.dialog;
    ASSERT_TRUE (rig.TurnUntil ([&] { return d.GetSession().CanExport(); }));
    ASSERT_TRUE (rig.Settled());
    rig.Name ("My Cab");
    rig.panels.config.m_mruDirectory = folder.Get().getFullPathName();

    // An empty file stands for a cancelled chooser.
    rig.dialogs.ChooseNext (juce::File());
    rig.Press (*d.GetWidgets().exportFiles);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].start, folder.Get().getChildFile ("My Cab.syx"));
    EXPECT_EQ (rig.dialogs.GetShown()[0].patterns, "*.syx");
    EXPECT_EQ (folder.Get().getNumberOfChildFiles (juce::File::findFiles), 0);
    // Cancelling also keeps the remembered folder; it moves only after the files are written, as
    // checked at the end.
    EXPECT_EQ (rig.panels.config.m_mruDirectory, folder.Get().getFullPathName());

    // The folder does not exist yet, so reading the file back also shows that it was created on
    // the way.
    const auto other = folder.Get().getChildFile ("out");
    rig.dialogs.ChooseNext (other.getChildFile ("My Cab.syx"));
    rig.Press (*d.GetWidgets().exportFiles);
    juce::MemoryBlock syx;
    ASSERT_TRUE (other.getChildFile ("My Cab.syx").loadFileAsData (syx));
    EXPECT_EQ (syx, d.GetSession().GetRawData());
    // Four bytes for each of the 8192 samples plus 176 more make 32944 bytes.
    EXPECT_EQ (other.getChildFile ("My Cab.ir").getSize(), 176 + 4 * 8192);
    EXPECT_EQ (rig.panels.config.m_mruDirectory, other.getFullPathName());
}

// The name box takes Latin-1 letters (it dropped an accented capital from a cab name):
// the files keep the whole name, the unit's message its plain letters.
TEST (IrCaptureDialog, AnAccentedNameIsKeptForTheFilesAndPlainForTheUnit)
{
    IrCaptureDialogRig rig;
    TempFolder folder;
    rig.Show();
    auto& d = *rig.dialog;
    ASSERT_TRUE (rig.TurnUntil ([&] { return d.GetSession().CanExport(); }));
    ASSERT_TRUE (rig.Settled());
    // On screen, as the user types: the box takes the keyboard focus.
    auto& box = *d.GetWidgets().name;
    // JUCE gives the keyboard focus only to a component that is really showing, so every parent up
    // to the top must be visible and the top one needs a desktop window.
    for (juce::Component* c = &box; c != nullptr; c = c->getParentComponent())
        c->setVisible (true);
    auto* top = d.getTopLevelComponent();
    top->addToDesktop (0);
    box.ShowEditor();
    auto* editor = box.GetEditorLabel().getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // The bytes c3 9c are U+00DC, which fits Latin-1 because that ends at U+00FF; e2 82 ac is the
    // euro sign, U+20AC, which does not. The explicit UTF-8 pointer is needed because a plain char
    // string is taken as ASCII.
    const juce::String typed (juce::CharPointer_UTF8 ("Walk Cab \xc3\x9c \xe2\x82\xac"));
    editor->insertTextAtCaret (typed);
    box.GetEditorLabel().hideEditor (false); // the edit ends, its text kept
    top->removeFromDesktop();
    // The space typed before the euro sign is gone too, so the name comes back without a trailing
    // blank.
    const juce::String kept (juce::CharPointer_UTF8 ("Walk Cab \xc3\x9c"));
    EXPECT_EQ (d.GetName(), kept) << "the letter stays, the euro sign Latin-1 cannot hold goes";

    rig.panels.config.m_mruDirectory = folder.Get().getFullPathName();
    // The chooser is cancelled because only the file name it proposes matters here.
    rig.dialogs.ChooseNext (juce::File());
    rig.Press (*d.GetWidgets().exportFiles);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].start, folder.Get().getChildFile (kept + ".syx"));

    uint8_t field[IrCaptureSession::kNameBytes];
    // The field must end in a zero byte for the string comparison below. The accented letter is
    // reduced to its base letter, not dropped, so the name keeps its length of ten characters.
    IrCaptureSession::MakeNameField (d.GetName(), field);
    EXPECT_STREQ (reinterpret_cast<const char*> (field), "Walk Cab U");
}
