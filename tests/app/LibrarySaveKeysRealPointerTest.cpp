// The running application on the emulator, walked with the real pointer and keys: the
// block library's Save dialog, opened with clicks on the LIBRARY menu, takes the keys
// typed at once; nothing reaches the block page behind it.
#include "app/panels/BlockLibrarySaveInSlot.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/family/BlockIds.h"
#include "editor/block/BlockLibrarySaveDlg.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/library/BlockLibraryManager.h"
#include "widgets/PopupMenuSeam.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kDrive = 118, kRow = 1, kDriveColumn = 1;

struct LibrarySaveKeysRealPointer : EditingWalkRealPointer
{
    LibrarySaveKeysRealPointer() : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); }) {}

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle() && Grid().GetTile (kRow, kDriveColumn)->GetBlockId() == kDrive; }));
    }

    BlockLibrarySaveDlg& SaveDialog()
    {
        auto* slot = dynamic_cast<BlockLibrarySaveInSlot*> (window->GetContent()->GetPanels().blockLibrarySave.get());
        EXPECT_NE (slot, nullptr);
        return slot->GetDialog();
    }
};
} // namespace

TEST_F (LibrarySaveKeysRealPointer, TheSaveDialogOpenedFromTheMenuHasTheKeysAtOnce)
{
    // Drive 1's Clip Type chosen with the mouse: the list holds the keyboard.
    ASSERT_TRUE (SelectBlock (kRow, kDriveColumn, kDrive));
    VEXLPaintedDropDown* clip = nullptr;
    ASSERT_TRUE (Until ([&] { return (clip = PageDropDown (kDrive, "Clip", "Modern")) != nullptr; })) << Lists (kDrive);
    const int clipParam = dynamic_cast<VEXLEffectParam*> (clip)->GetParamId();
    ASSERT_TRUE (ChooseFromDropDown (*clip, "Modern")) << lastMenu.joinIntoString ("|");
    ASSERT_TRUE (Holds (kDrive, clip, clipParam, "Modern"));
    ASSERT_TRUE (Until ([&] { return clip->hasKeyboardFocus (true) && SentAndAnswered(); }));

    auto* arrow = LibraryArrow();
    ASSERT_NE (arrow, nullptr);
    ASSERT_TRUE (TakeFromSeamMenu (*arrow, "Save", true));
    auto& dialog = SaveDialog();
    ASSERT_TRUE (Until ([&] { return dialog.isShowing() && dialog.GetNameBox() != nullptr; })) << "the save dialog";
    // The name holds the keys before the first key is typed: a busy machine can still be
    // handling the clicks' own events when the dialog first shows.
    ASSERT_TRUE (Until ([&] { return dialog.GetNameBox()->hasKeyboardFocus (false); }))
        << "the name box holds the keys; they are at "
        << (juce::Component::getCurrentlyFocusedComponent() != nullptr
                ? juce::Component::getCurrentlyFocusedComponent()->getName()
                : juce::String ("nothing"));

    // Typed at once, without a click into the name; a menu the keys opened behind the
    // dialog is told and closed.
    bool menuBehind = false;
    PopupMenuSeam::ScopedPresenter behind ([&] (const juce::PopupMenu&, const juce::PopupMenu::Options&) {
        menuBehind = true;
        return 0;
    });
    pointer.Type ("WalkDrive");
    pointer.TapKey (XK_Return);
    auto* library = services->m_blockLibraryManager;
    const int type = GetEffectType ((uint16_t) kDrive);
    EXPECT_TRUE (Until ([&] { return ! dialog.isVisible() && library->FindEntryByName (type, "WalkDrive") != nullptr; }, 15000))
        << "the dialog holds '" << dialog.GetName() << "'";
    EXPECT_FALSE (menuBehind) << "Return opened a list behind the dialog";
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, "Modern")) << "the Clip Type behind the dialog";
    Keep ("library_save_keys.png");
    if (dialog.isVisible() && dialog.GetListener() != nullptr)
        dialog.GetListener()->CancelRequested (dialog);
}
