// The running application on the emulator, walked with the real pointer and keys: a block
// saved into the block library and picked again in the block editor's LIBRARY box comes
// back on the unit, and the editor shows what the unit now holds.
#include "app/panels/BlockLibrarySaveInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/block/BlockLibrarySaveDlg.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/library/BlockLibraryEntry.h"
#include "model/library/BlockLibraryManager.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kAmp = 58, kAmpType = 10, kDrive = 1;
constexpr int kRow = 1, kAmpColumn = 2;

int AmpChannel (const VORT3_EMULATOR_STATE& state)
{
    const auto it = state.blocks.find (kAmp);
    return it != state.blocks.end() ? it->second.channel : 0;
}

struct LibraryRecallRealPointer : EditingWalkRealPointer
{
    LibraryRecallRealPointer()
        : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) {
              PlaceVort3EmulatorDemoPresets (state);
              SetVort3EmulatorChannelValue (state, kAmp, AmpChannel (state), kDrive, 5.0f);
          })
    {
    }

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle() && Grid().GetTile (kRow, kAmpColumn)->GetBlockId() == kAmp; }));
    }

    BlockLibrarySaveDlg& SaveDialog()
    {
        auto* slot = dynamic_cast<BlockLibrarySaveInSlot*> (window->GetContent()->GetPanels().blockLibrarySave.get());
        EXPECT_NE (slot, nullptr);
        return slot->GetDialog();
    }

    juce::String KnobText (int paramId)
    {
        auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (Editor().FindControl (kAmp, paramId)));
        if (knob == nullptr || knob->GetReadout() == nullptr)
            return "<no knob>";
        return knob->GetReadout()->GetText().trim();
    }

    /** The unit's Drive and the page's Drive knob both read the text. */
    ::testing::AssertionResult DriveReads (const juce::String& text)
    {
        if (Until ([&] { return SentAndAnswered() && StoredText (kAmp, kDrive) == text && KnobText (kDrive) == text; }, 15000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "unit '" << StoredText (kAmp, kDrive) << "', knob '" << KnobText (kDrive) << "'";
    }

    bool EditedShown()
    {
        auto* edited = Strip().GetLabel ("labelEdited");
        return edited != nullptr && edited->isShowing();
    }

    /** The LIBRARY menu's Save, then the name typed into the dialog and Return. */
    void SaveToLibrary (const juce::String& name)
    {
        auto* arrow = LibraryArrow();
        ASSERT_NE (arrow, nullptr);
        ASSERT_TRUE (TakeFromSeamMenu (*arrow, "Save", false));
        auto& dialog = SaveDialog();
        ASSERT_TRUE (Until ([&] { return dialog.isShowing() && dialog.GetNameBox() != nullptr; })) << "the save dialog";
        ClickOnce (*dialog.GetNameBox());
        ASSERT_TRUE (Until ([&] { return dialog.GetNameBox() != nullptr && dialog.GetNameBox()->hasKeyboardFocus (false); }));
        pointer.TapKey (XK_a, true);
        pointer.Type (name);
        pointer.TapKey (XK_Return);
        auto* library = services->m_blockLibraryManager;
        ASSERT_TRUE (Until ([&] { return ! dialog.isVisible() && library->FindEntryByName (kAmpType, name) != nullptr; }))
            << "the entry '" << name << "' is saved";
    }
};
} // namespace

TEST_F (LibraryRecallRealPointer, APickedEntryLandsOnTheUnitAndTheEditorShowsIt)
{
    ASSERT_TRUE (SelectBlock (kRow, kAmpColumn, kAmp));
    ASSERT_TRUE (DriveReads ("5.00"));
    SaveToLibrary ("DriveFive");
    if (HasFatalFailure())
        return;

    // Drive turned on the unit: the editor follows it.
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) {
        SetVort3EmulatorChannelValue (s, kAmp, AmpChannel (s), kDrive, 6.79f);
        ++s.editing.blockCounters[kAmp];
    });
    ASSERT_TRUE (DriveReads ("6.79"));
    const auto shown = dialogs.GetShown().size();

    auto* box = Editor().GetLibraryDropDown();
    ASSERT_NE (box, nullptr);
    ASSERT_TRUE (ChooseFromDropDown (*box, "DriveFive")) << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (DriveReads ("5.00")) << "the recalled Drive";
    EXPECT_TRUE (Until ([&] { return Shown (*box) == "DriveFive"; })) << "the box shows '" << Shown (*box) << "'";
    EXPECT_TRUE (Until ([&] { return emulator->GetState().edit.edited && EditedShown(); })) << "the preset is edited";
    EXPECT_EQ (dialogs.GetShown().size(), shown) << "no message";
    Keep ("library_recall.png");
}
