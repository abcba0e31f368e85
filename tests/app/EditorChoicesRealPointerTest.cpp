#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "app/panels/PickerInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/family/BlockIds.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "support/OpenMenus.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <optional>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kAmp = 58, kDrive = 118, kNamPlayer = 206;
constexpr int kRow = 1, kDriveColumn = 1, kAmpColumn = 2, kNamRow = 2, kNamColumn = 2;

/** A user choosing from the block editor's drop-downs in the running application, on the
    emulator with its demo presets (Drive 1 and Amp 1 on the first row). */
struct EditorChoicesRealPointer : EditingWalkRealPointer
{
    explicit EditorChoicesRealPointer (std::function<void (VORT3_EMULATOR_STATE&)> more = {})
        : EditingWalkRealPointer ([more] (VORT3_EMULATOR_STATE& state) {
              PlaceVort3EmulatorDemoPresets (state);
              if (more)
                  more (state);
          })
    {
    }

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] {
            return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
                   && Grid().GetTile (kRow, kAmpColumn)->GetBlockId() == kAmp;
        }));
    }

    juce::String Stored (int blockId, int paramId) const { return StoredText (blockId, paramId); }

    void Select (int column, int blockId, int row = kRow) { ASSERT_TRUE (SelectBlock (row, column, blockId)); }

    void ChooseFromMenu (VEXLPaintedDropDown& dropDown, const juce::String& text)
    {
        ASSERT_TRUE (ChooseFromDropDown (dropDown, text)) << "the menu offers " << text << ": " << lastMenu.joinIntoString ("|");
    }

    /** The first showing, enabled knob of the block's page. */
    VEXLRotaryKnob* FirstKnob (int blockId)
    {
        for (const auto& c : Editor().GetControls())
            if (c->GetEffectId() == blockId)
                if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (c.get())); knob != nullptr && knob->isShowing() && knob->isEnabled())
                    return knob;
        return nullptr;
    }

    /** The page's knob of the parameter shows the device's text for it. */
    bool KnobShowsTheDevice (int blockId, int paramId)
    {
        auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (Editor().FindControl (blockId, paramId)));
        return knob != nullptr && knob->GetReadout() != nullptr && knob->GetReadout()->GetText().trim() == Stored (blockId, paramId).trim()
               && Stored (blockId, paramId).isNotEmpty();
    }

    juce::String KnobText (int blockId, int paramId)
    {
        auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (Editor().FindControl (blockId, paramId)));
        return knob == nullptr ? juce::String ("<no knob>") : knob->GetReadout() == nullptr ? juce::String ("<no readout>") : knob->GetReadout()->GetText();
    }

    bool Idle() { return emulator->WaitUntilIdle (0) && services->m_commandTarget->IsDeviceIdle(); }

    /** Types the preset's number into the strip and presses Return, as a person loads it. */
    void LoadPreset (int preset)
    {
        auto* number = strip->GetStrip().GetReadout ("editPresetNumber");
        ASSERT_NE (number, nullptr);
        ClickOnce (*number);
        ASSERT_TRUE (Until ([&] {
            auto* focused = juce::Component::getCurrentlyFocusedComponent();
            return focused != nullptr && number->isParentOf (focused);
        })) << "the preset number takes the keys";
        pointer.TapKey (XK_a, true);
        pointer.Type (juce::String (preset));
        pointer.TapKey (XK_Return);
        ASSERT_TRUE (Until ([&] { return emulator->GetState().presets.current == preset && Idle(); })) << "preset " << preset << " loads";
        auto* name = strip->GetStrip().GetReadout ("editPresetName");
        ASSERT_TRUE (Until ([&] { return name != nullptr && name->GetText().contains (emulator->GetState().edit.stored[preset].name); }))
            << "the strip names the preset: '" << (name != nullptr ? name->GetText() : juce::String()) << "', device '"
            << emulator->GetState().edit.current.name << "'";
    }
};

/** The same rig with a NAM Player below the amp, fed by the drive, in the loaded preset. */
struct NamChoiceRealPointer : EditorChoicesRealPointer
{
    NamChoiceRealPointer()
        : EditorChoicesRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceInFirstPreset (state, kNamRow, kNamColumn, kNamPlayer, kRow); })
    {
    }
};
} // namespace

TEST_F (EditorChoicesRealPointer, AmpTypeFromTheHeaderAndThePageTakesEffect)
{
    Select (kAmpColumn, kAmp);
    auto* header = Editor().GetTypeDropDown();
    ASSERT_NE (header, nullptr);
    ASSERT_TRUE (Until ([&] { return header->isShowing() && Texts (*header).contains ("Lantern Glow"); }))
        << Texts (*header).joinIntoString (", ");
    const int typeParam = header->GetParamId();

    ChooseFromMenu (*header, "Lantern Glow");
    EXPECT_TRUE (Holds (kAmp, header, typeParam, "Lantern Glow")) << "from the header";

    auto* field = PageDropDown (kAmp, "Type", "Harbor Jazz");
    ASSERT_NE (field, nullptr) << "the page's TYPE field";
    ChooseFromMenu (*field, "Harbor Jazz");
    EXPECT_TRUE (Holds (kAmp, field, typeParam, "Harbor Jazz")) << "from the page";
    EXPECT_TRUE (Until ([&] { return Shown (*header) == "Harbor Jazz"; })) << "the header follows: " << Shown (*header);

    // Another block and back: the amp's page still shows the chosen type.
    Select (kDriveColumn, kDrive);
    Select (kAmpColumn, kAmp);
    EXPECT_TRUE (Holds (kAmp, Editor().GetTypeDropDown(), typeParam, "Harbor Jazz")) << "reselected";
}

TEST_F (EditorChoicesRealPointer, DriveTypeAndClipTypeTakeEffectByMouseAndKeys)
{
    Select (kDriveColumn, kDrive);
    VEXLPaintedDropDown* type = nullptr;
    ASSERT_TRUE (Until ([&] { return (type = PageDropDown (kDrive, "Type", "Dark")) != nullptr; })) << "Drive's Type";
    const int typeParam = dynamic_cast<VEXLEffectParam*> (type)->GetParamId();
    ChooseFromMenu (*type, "Dark");
    EXPECT_TRUE (Holds (kDrive, type, typeParam, "Dark")) << "Type";

    auto* clip = PageDropDown (kDrive, "Clip", "Modern");
    ASSERT_NE (clip, nullptr) << "Drive's Clip Type";
    const int clipParam = dynamic_cast<VEXLEffectParam*> (clip)->GetParamId();
    ChooseFromMenu (*clip, "Modern");
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, "Modern")) << "Clip Type by mouse";

    // The arrows step the focused list; each step is the device's.
    const auto texts = Texts (*clip);
    const int at = texts.indexOf ("Modern");
    ASSERT_TRUE (Until ([&] { return clip->hasKeyboardFocus (true); })) << "the clicked list has the keyboard";
    pointer.TapKey (XK_Down);
    const auto next = texts[(at + 1) % texts.size()];
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, next)) << "Down";
    pointer.TapKey (XK_Up);
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, "Modern")) << "Up";
}

// The open editor follows a preset load: the amp's page of the new preset shows that
// preset's values, not the ones turned on the old one.
TEST_F (EditorChoicesRealPointer, TheOpenEditorFollowsAPresetLoad)
{
    Select (kAmpColumn, kAmp);
    VEXLRotaryKnob* knob = nullptr;
    ASSERT_TRUE (Until ([&] { return (knob = FirstKnob (kAmp)) != nullptr; }));
    const int paramId = dynamic_cast<VEXLEffectParam*> (knob)->GetParamId();
    const auto before = Stored (kAmp, paramId);
    const auto centre = knob->getLocalBounds().getCentre();
    pointer.MoveTo (*knob, centre);
    WaitOutDoubleClick();
    pointer.Press();
    for (int step = 1; step <= 6; ++step)
        pointer.MoveTo (*knob, centre - juce::Point<int> (0, 60 * step / 6), 3);
    pointer.Release();
    ASSERT_TRUE (Until ([&] { return SentAndAnswered() && Stored (kAmp, paramId) != before && KnobShowsTheDevice (kAmp, paramId); }))
        << "turned: device '" << Stored (kAmp, paramId) << "', knob '" << KnobText (kAmp, paramId) << "'";
    const auto turned = Stored (kAmp, paramId);

    // Preset 001 typed into the strip's number, the question about the edit answered OK.
    dialogs.AnswerNext (true);
    ASSERT_NO_FATAL_FAILURE (LoadPreset (1));
    ASSERT_NE (Stored (kAmp, paramId), turned) << "preset 001 holds its own value";

    // The editor still shows the amp, with 001's value, without another block selected.
    EXPECT_TRUE (Until ([&] { return Editor().GetEditedBlock() == kAmp && KnobShowsTheDevice (kAmp, paramId); }, 10000))
        << "device '" << Stored (kAmp, paramId) << "', knob '" << KnobText (kAmp, paramId) << "', old '" << turned << "'";
    Keep ("editor_follows_preset_load.png");
}


// The Model list of the NAM Player holds the unit's model names; the one chosen is the
// device's and the control's, also after another block and back.
TEST_F (NamChoiceRealPointer, AModelChosenFromTheModelListTakesEffect)
{
    ASSERT_TRUE (Until ([&] { return Grid().GetTile (kNamRow, kNamColumn)->GetBlockId() == kNamPlayer; }));
    constexpr int kSlot = 2;
    NAM_SLOT_INFO wanted;
    ASSERT_TRUE (GetVort3EmulatorNamSlot (emulator->GetState(), kSlot, wanted));
    const auto name = juce::String (wanted.name).trim();
    ASSERT_NE (Stored (kNamPlayer, 0), juce::String (kSlot)) << "the preset starts on another model";

    Select (kNamColumn, kNamPlayer, kNamRow);
    VEXLPaintedDropDown* model = nullptr;
    ASSERT_TRUE (Until ([&] { return (model = PageDropDown (kNamPlayer, "Model", name)) != nullptr; }, 10000))
        << "the Model list offers '" << name << "'" << Lists (kNamPlayer);

    // The device holds the slot's number, the control names its model.
    auto holds = [&] { return HoldsModel (kNamPlayer, model, kSlot, name); };
    ASSERT_TRUE (ChooseFromPicker (*model, name, "nam_model_picker.png"));
    EXPECT_TRUE (holds()) << "chosen";
    Keep ("nam_model_chosen.png");

    Select (kAmpColumn, kAmp);
    Select (kNamColumn, kNamPlayer, kNamRow);
    EXPECT_TRUE (Until ([&] { return (model = PageDropDown (kNamPlayer, "Model", name)) != nullptr; }, 10000));
    EXPECT_TRUE (holds()) << "reselected";
}
