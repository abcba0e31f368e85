// The running application on the emulator's demo presets, walked with the real pointer and
// keys: what the editor shows is what the unit holds, and only a change marks the preset.
#include "app/panels/PedlSwitchEditorInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/block/AmpInfoPopup.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "footctl/PedlSwitchEditor.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kGlobalBlock = 1, kAmp1 = 58, kFoot = 199, kTuningRef = 5;

struct EditorShowsRealPointer : EditingWalkRealPointer
{
    EditorShowsRealPointer()
        : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); })
    {
    }

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle() && Grid().GetTile (1, 2)->GetBlockId() == kAmp1; }));
    }

    bool Edited() const { return emulator->GetState().edit.edited; }
    void ForgetEdits()
    {
        emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.edited = false; });
    }
    bool EditedShown()
    {
        auto* label = Strip().GetLabel ("labelEdited");
        return label != nullptr && label->isShowing();
    }

    /** The edits the unit has taken for Amp 1, whatever they changed. */
    int Sets() const
    {
        const auto s = emulator->GetState();
        const auto it = s.editing.blockCounters.find (kAmp1);
        return it != s.editing.blockCounters.end() ? (int) it->second : 0;
    }

    AmpInfoPopup& Popup() { return strip->GetAmpInfoPopup(); }

    /** The showing control of the edited block bound to the parameter, of the kind asked. */
    template <typename KIND>
    KIND* Shown (int paramId)
    {
        for (const auto& c : Editor().GetControls())
            if (c->GetParamId() == paramId)
                if (auto* k = dynamic_cast<KIND*> (GetControlComponent (c.get())); k != nullptr && k->isShowing())
                    return k;
        return nullptr;
    }

    /** The first showing knob of the edited block with its name shown, with its parameter. */
    VEXLRotaryKnob* AnyKnob (int& paramId)
    {
        for (const auto& c : Editor().GetControls())
            if (auto* k = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (c.get()));
                k != nullptr && k->isShowing() && k->isEnabled() && k->GetNameLabel() != nullptr && k->GetNameLabel()->isShowing())
            {
                paramId = c->GetParamId();
                return k;
            }
        return nullptr;
    }
};
} // namespace

// The amp information popup showed Amp 1's four rows blank on 000 "Split Rig", and a click
// on the (i) in front of the amp names did nothing.
TEST_F (EditorShowsRealPointer, TheAmpInfoIconOpensThePopupAndItNamesEveryChannelsModel)
{
    auto* icon = Strip().GetDrawing ("svgInfo");
    ASSERT_NE (icon, nullptr);
    ASSERT_TRUE (icon->isShowing());
    ClickOnce (*icon);
    ASSERT_TRUE (Until ([&] { return Popup().isShowing(); })) << "the (i) opens the popup";

    // The rows name what the unit holds for each channel of Amp 1.
    const auto state = emulator->GetState();
    VORT3_EMULATOR_PARAM model;
    ASSERT_TRUE (GetVort3EmulatorParam (GetEffectType (kAmp1), 0, model));
    juce::StringArray expected;
    for (int channel = 0; channel < 4; ++channel)
    {
        VORT3_EMULATOR_EDITING::STORED held;
        const auto text = GetVort3EmulatorChannelValue (state, kAmp1, channel, 0, held)
                              ? held.text.trim()
                              : Vort3EmulatorValueText (GetEffectType (kAmp1), 0, model, Vort3EmulatorDefault (model));
        expected.add ("Amp 1: (" + juce::String::charToString ((juce::juce_wchar) ('A' + channel)) + ") " + text);
    }
    const bool named = Until ([&] {
        for (int channel = 0; channel < 4; ++channel)
            if (Popup().GetLabelText (0, channel) != expected[channel])
                return false;
        return true;
    });
    Keep ("editor_shows_amp_info.png");
    EXPECT_TRUE (named) << "shown '" << Popup().GetLabelText (0, 0) << "', '" << Popup().GetLabelText (0, 3) << "'; expected '"
                        << expected[0] << "', '" << expected[3] << "'";

    // The icon closes it again, as the names do.
    ClickOnce (*icon);
    EXPECT_TRUE (Until ([&] { return ! Popup().isVisible(); }));
}

// Clicking "Pedl1" under Show Edits On lit EDITED at once; with "Prompt on edited preset"
// the user was then asked about an edit never made.
TEST_F (EditorShowsRealPointer, ShowEditsOnAPedlMarksNoEdit)
{
    auto* open = StripButton (ControlUnitContent::kFootControl);
    ASSERT_NE (open, nullptr);
    ClickOnce (*open);
    auto* slot = dynamic_cast<PedlSwitchEditorInSlot*> (window->GetContent()->GetPanels().switchEditor.get());
    ASSERT_NE (slot, nullptr);
    auto& pedl = slot->GetEditor();
    ASSERT_TRUE (Until ([&] { return pedl.isShowing() && pedl.GetCurrentLayout() >= 0 && DeviceIdle(); }));
    auto* pedl1 = pedl.GetWidgets().btnShowEdits[0].get();
    ASSERT_NE (pedl1, nullptr);
    ASSERT_FALSE (Edited());
    ASSERT_FALSE (EditedShown());

    const auto followsBefore = emulator->GetState().params.count ({ kFoot, 2237 });
    ClickOnce (*pedl1);
    // The unit is told to follow: unit 1 is moved to the layout shown, which it holds already.
    ASSERT_TRUE (Until ([&] {
        const auto s = emulator->GetState();
        return pedl1->getToggleState() && (s.editing.current.count ({ kFoot, 2237 }) != 0 || s.params.count ({ kFoot, 2237 }) > followsBefore)
               && DeviceIdle();
    })) << "Pedl1 followed";
    Keep ("editor_shows_show_edits.png");
    EXPECT_FALSE (Edited()) << "following marked the preset edited";
    EXPECT_FALSE (EditedShown());
}

// A double-click on a knob that stands at its default lit EDITED with no change.
TEST_F (EditorShowsRealPointer, AKnobResetAtItsDefaultMarksNoEditAndATurnDoes)
{
    ASSERT_TRUE (SelectBlock (1, 2, kAmp1));
    int paramId = -1;
    VEXLRotaryKnob* knob = nullptr;
    ASSERT_TRUE (Until ([&] { return (knob = AnyKnob (paramId)) != nullptr && SentAndAnswered(); }));

    // A double-click on its name brings a knob to its default; the edit that made is forgotten.
    auto& name = *knob->GetNameLabel();
    DoubleClick (name);
    VORT3_EMULATOR_PARAM p;
    ASSERT_TRUE (GetVort3EmulatorParam (GetEffectType (kAmp1), paramId, p));
    const auto atDefault = Vort3EmulatorValueText (GetEffectType (kAmp1), paramId, p, Vort3EmulatorDefault (p));
    ASSERT_TRUE (Until ([&] { return SentAndAnswered() && StoredText (kAmp1, paramId) == atDefault; }))
        << "holds '" << StoredText (kAmp1, paramId) << "', default '" << atDefault << "'";
    ForgetEdits();
    ASSERT_TRUE (Until ([&] { return ! EditedShown(); }));

    // At its default, a double-click changes nothing and marks nothing.
    const auto sets = Sets();
    DoubleClick (name);
    ASSERT_TRUE (Until ([&] { return Sets() > sets && SentAndAnswered(); })) << "the reset reached the unit";
    EXPECT_EQ (StoredText (kAmp1, paramId), atDefault);
    EXPECT_FALSE (Edited()) << "a reset that changed nothing marked the preset";

    // A turn changes the value: the preset is edited and the strip says so.
    DragUp (*knob, 40);
    EXPECT_TRUE (Until ([&] { return SentAndAnswered() && StoredText (kAmp1, paramId) != atDefault; }));
    EXPECT_TRUE (Until ([&] { return Edited() && EditedShown(); }));
}

// Typing "abc" in a Global number box (Tuning Ref) set its minimum; a knob's box keeps
// its value.
TEST_F (EditorShowsRealPointer, LettersTypedInAGlobalNumberBoxKeepItsValue)
{
    auto* setup = StripButton (ControlUnitContent::kSetup);
    ASSERT_NE (setup, nullptr);
    ClickOnce (*setup);
    ASSERT_TRUE (Until ([&] { return Editor().GetEditedBlock() == kGlobalBlock && SentAndAnswered(); }));
    Vort3ReadoutCtrl* box = nullptr;
    ASSERT_TRUE (Until ([&] {
        box = Shown<Vort3ReadoutCtrl> (kTuningRef);
        return box != nullptr && box->GetReadout() != nullptr && box->GetReadout()->GetText().isNotEmpty() && SentAndAnswered();
    })) << "the Tuning Ref box";
    auto& readout = *box->GetReadout();
    const auto before = StoredText (kGlobalBlock, kTuningRef);
    const auto shownBefore = readout.GetText();

    ClickOnce (readout);
    ASSERT_TRUE (Until ([&] {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        return readout.IsBeingEdited() && focused != nullptr && readout.isParentOf (focused);
    })) << "the box takes the keys";
    pointer.TapKey (XK_a, true);
    pointer.Type ("abc");
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return ! readout.IsBeingEdited() && SentAndAnswered(); }));
    Keep ("editor_shows_glb_letters.png");
    EXPECT_EQ (StoredText (kGlobalBlock, kTuningRef), before);
    EXPECT_EQ (readout.GetText(), shownBefore);

    // A number still lands.
    ClickOnce (readout);
    ASSERT_TRUE (Until ([&] { return readout.IsBeingEdited(); }));
    pointer.TapKey (XK_a, true);
    pointer.Type ("445");
    pointer.TapKey (XK_Return);
    EXPECT_TRUE (Until ([&] { return SentAndAnswered() && StoredText (kGlobalBlock, kTuningRef).startsWith ("445"); }))
        << "holds '" << StoredText (kGlobalBlock, kTuningRef) << "'";
}
