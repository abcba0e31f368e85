// The running application on the emulator, walked with the real pointer and keys: what is
// typed is taken in the unit it is shown in, or refused with a message; nothing lands as
// a silently different value.
#include "app/panels/SequencerInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kControllersBlock = 2;

struct EditorValuesRealPointer : EditingWalkRealPointer
{
    EditorValuesRealPointer()
        : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); })
    {
    }

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Connected, the definitions read, the grid shows the loaded preset.
        ASSERT_TRUE (Until ([&] { return window->GetTick().IsCommunicating() && Idle() && Grid().GetTile (1, 2)->GetBlockId() == 58; }));
    }

    bool Until (const std::function<bool()>& condition, int ms = 30000) { return pointer.Until (condition, ms); }
    bool Idle() { return emulator->WaitUntilIdle (0) && services->m_commandTarget->IsDeviceIdle(); }

    void Keep (const juce::String& fileName)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), fileName);
    }

    /** What the device holds for a Controllers parameter on channel A. */
    juce::String Held (int paramId) const
    {
        VORT3_EMULATOR_EDITING::STORED value;
        if (! GetVort3EmulatorChannelValue (emulator->GetState(), kControllersBlock, 0, paramId, value))
            return "<nothing>";
        return value.text.trim();
    }

    /** Every stage's text on the device, once all 32 agree (else empty). */
    juce::String AllStages() const
    {
        const auto first = Held (SequencerDialog::kFirstStage);
        for (int k = 1; k < SequencerDialog::kStageCount; ++k)
            if (Held (SequencerDialog::kFirstStage + k) != first)
                return {};
        return first;
    }

    /** Clicks into a readout, replaces its text with the typed one and presses Return. */
    void TypeInto (juce::Component& field, const juce::String& text)
    {
        ClickOnce (field);
        ASSERT_TRUE (Until ([&] {
            auto* focused = juce::Component::getCurrentlyFocusedComponent();
            return focused != nullptr && field.isParentOf (focused);
        })) << "the field takes the keys";
        pointer.TapKey (XK_a, true);
        if (text.isEmpty())
            pointer.TapKey (XK_BackSpace);
        else
            pointer.Type (text);
        pointer.TapKey (XK_Return);
    }

    SequencerDialog& Sequencer()
    {
        auto* slot = dynamic_cast<SequencerInSlot*> (window->GetContent()->GetPanels().sequencer.get());
        EXPECT_NE (slot, nullptr);
        return slot->GetDialog();
    }
};
} // namespace

// Issue 113: Set All read its value as a percent while the stages read 0-1, so "0.40"
// set all 32 stages to 0.00; a value outside the range is refused with a message.
TEST_F (EditorValuesRealPointer, SetAllTakesTheStagesUnitAndRefusesAValueOutsideIt)
{
    // Controllers, then the Sequencer page tab: the sequencer opens over the window.
    auto* controllers = Strip().GetButton (Vort3ControlUnitContent::kControllers);
    ASSERT_NE (controllers, nullptr);
    ClickOnce (*controllers);
    ASSERT_TRUE (Until ([&] { return Editor().GetEditedBlock() == kControllersBlock && Idle(); }));
    VEXLLabelComponent* tab = nullptr;
    ASSERT_TRUE (Until ([&] {
        for (int i = 0; i < 10 && tab == nullptr; ++i)
            if (auto* t = Editor().GetPageTab (i); t != nullptr && t->isShowing() && t->getText().trim() == "Sequencer")
                tab = t;
        return tab != nullptr;
    })) << "the Sequencer tab";
    ClickOnce (*tab);
    auto& sequencer = Sequencer();
    const bool opened = Until ([&] { return sequencer.isShowing() && sequencer.FindControl (SequencerDialog::kValueAllParam) != nullptr; });
    ASSERT_TRUE (opened) << "edited " << Editor().GetEditedBlock() << " showing " << (int) sequencer.isShowing() << ", controls " << sequencer.GetControls().size();
    auto* value = GetControlComponent (sequencer.FindControl (SequencerDialog::kValueAllParam));
    auto* setAll = GetControlComponent (sequencer.FindControl (SequencerDialog::kSetAllParam));
    ASSERT_NE (value, nullptr);
    ASSERT_NE (setAll, nullptr);
    ASSERT_TRUE (Until ([&] { return value->isShowing() && setAll->isShowing() && Idle(); }));

    // 0.40 typed, Set All: every stage holds 0.40.
    TypeInto (*value, "0.40");
    ASSERT_TRUE (Until ([&] { return dynamic_cast<VortaneReadout*> (value)->GetText() == "0.40" && ! dynamic_cast<VortaneReadout*> (value)->IsBeingEdited(); }));
    ClickOnce (*setAll);
    EXPECT_TRUE (Until ([&] { return Idle() && AllStages() == "0.40"; }))
        << "stage 1 '" << Held (SequencerDialog::kFirstStage) << "', stage 32 '" << Held (SequencerDialog::kFirstStage + 31) << "'";
    Keep ("editor_values_set_all.png");

    // 40 (a percent) is refused with a message; the box keeps 0.40, and Set All sends that.
    const auto shown = dialogs.GetShown().size();
    TypeInto (*value, "40");
    ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > shown; }, 10000)) << "a message";
    EXPECT_EQ (dialogs.GetShown().back().text, SequencerDialog::kValueForAllRefused);
    EXPECT_TRUE (Until ([&] { return dynamic_cast<VortaneReadout*> (value)->GetText() == "0.40"; }))
        << "'" << dynamic_cast<VortaneReadout*> (value)->GetText() << "'";
    ClickOnce (*setAll);
    ASSERT_TRUE (Until ([&] { return Idle(); }));
    EXPECT_EQ (AllStages(), "0.40");
}

// Issue 113: an empty preset name reached the device, which then listed the preset as a
// bare number ("Preset 000:" with nothing).
TEST_F (EditorValuesRealPointer, AnEmptyPresetNameIsRefusedWithAMessage)
{
    auto* name = Strip().GetReadout ("editPresetName");
    ASSERT_NE (name, nullptr);
    const auto before = emulator->GetState().edit.current.name;
    ASSERT_TRUE (before.isNotEmpty());
    ASSERT_TRUE (Until ([&] { return name->GetText().contains (before); }));
    for (const juce::String typed : { "", "   " })
    {
        const auto shown = dialogs.GetShown().size();
        TypeInto (*name, typed);
        ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > shown; }, 10000)) << "a message for '" << typed << "'";
        EXPECT_EQ (dialogs.GetShown().back().text, "A preset name cannot be empty.\nPlease enter a name.");
        ASSERT_TRUE (Until ([&] { return Idle() && ! strip->IsPresetNameBeingEdited() && name->GetText().contains (before); }))
            << "the strip shows '" << name->GetText() << "'";
        EXPECT_EQ (emulator->GetState().edit.current.name, before) << "the device keeps its name";
    }
    Keep ("editor_values_empty_name.png");
}
