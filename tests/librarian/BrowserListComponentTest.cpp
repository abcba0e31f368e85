/*
 * Tests the browser pane: its list for each mode, the rows that show a filtered view of that list,
 * and the commands that act on the selected rows. Fill puts entries into the current list and
 * rebuilds the rows; Order then reads the list and Rows what is displayed, so a test can tell a
 * change of the data from a change of the view. Files dropped on the pane go through a real scan
 * dialog before they reach the list. File choosers, alerts, menus, the shift key and the desktop's
 * file opener are replaced by scripted ones, so nothing waits for a user.
 */
#include "librarian/BrowserFixtures.h"
#include "librarian/BrowserTestRig.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VortaneReadout.h"
#include "librarian/BrowserEntrySort.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

using namespace browserrig;

namespace juce
{
// GoogleTest finds this through the argument's namespace, so it has to be in juce to make failed
// comparisons of string arrays readable.
inline void PrintTo (const StringArray& a, std::ostream* os)
{
    *os << "{" << a.joinIntoString ("|") << "}";
}
} // namespace juce

namespace
{
// Counts the audition requests that get through the pane's own checks.
struct AuditionCounter final : BrowserListComponent::Listener
{
    void AuditionRequested() override { ++count; }
    int count = 0;
};

class BrowserPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pane = std::make_unique<BrowserListComponent> (&s.language, &s.config, &s.skin.store);
        pane->setSize (300, 630);
        ASSERT_NE (pane->GetListCtrl(), nullptr);
        pane->SetListener (&listener);
        // The pane asks this function for the state of the key, so a test can press or release
        // shift by setting the member.
        pane->SetShiftKeyReader ([this] { return shift; });
    }

    /** Entries of the current mode named by `names`, each with a file of its own. */
    void Fill (const juce::StringArray& names)
    {
        // The list is null in an unknown mode, so a test must set a valid mode before it calls
        // Fill.
        auto& list = *pane->GetCurrentList();
        for (const auto& n : names)
        {
            auto e = std::make_unique<BROWSER_DATA>();
            // Ids go on counting over several calls and modes, so they stay unique within a test
            // and record the order added.
            e->id = nextId++;
            e->name = n;
            e->path = (s.tmp / "files").getChildFile (n + ".syx").getFullPathName();
            // The file must really exist, because the pane does not audition an entry whose file
            // has gone. The missing parent folders are created with it.
            juce::File (e->path).create();
            list.push_back (std::move (e));
        }
        // Entries pushed into the list do not appear as rows until the rows are rebuilt.
        pane->RebuildList ({});
    }

    // Names in the order of the underlying list, including those a search or the favourites filter
    // hides.
    juce::StringArray Order()
    {
        juce::StringArray names;
        for (const auto& e : *pane->GetCurrentList())
            names.add (e->name);
        return names;
    }

    // The displayed rows, number and name joined, such as "3  Gamma".
    juce::StringArray Rows()
    {
        juce::StringArray rows;
        auto& list = *pane->GetListCtrl();
        for (int i = 0; i < list.GetCellCount(); ++i)
        {
            juce::String number, name;
            list.GetCell (i)->GetTexts (number, name);
            rows.add (number + name);
        }
        return rows;
    }

    // Replaces the selection. The numbers are positions among the displayed rows, so under a
    // search they differ from the entries' ids.
    void Select (std::initializer_list<int> rows)
    {
        auto& list = *pane->GetListCtrl();
        for (int i = 0; i < list.GetCellCount(); ++i)
            list.SetCellSelected (i, false, false, false);
        for (int r : rows)
            list.SetCellSelected (r, true, false, false);
    }

    Services s;
    AuditionCounter listener;
    // Declared after the services and the listener it points to, so it is destroyed first.
    std::unique_ptr<BrowserListComponent> pane;
    bool shift = false;
    int nextId = 0;
};
} // namespace

TEST_F (BrowserPane, RowsNumberAndFilterTheCurrentListAndEachModeKeepsItsOwn)
{
    pane->SetMode (BROWSE_CABS);
    Fill ({ "Alpha", "beta", "Gamma" });
    EXPECT_EQ (Rows(), (juce::StringArray { "1  Alpha", "2  beta", "3  Gamma" }));
    pane->RebuildList ("A");
    // Case is ignored and the text may be anywhere in the name, so "A" finds all three.
    EXPECT_EQ (Rows(), (juce::StringArray { "1  Alpha", "2  beta", "3  Gamma" }));
    pane->RebuildList ("MM");
    // Rows keep their number from the full list, so Gamma is still 3 when it is the one row left.
    EXPECT_EQ (Rows(), (juce::StringArray { "3  Gamma" }));
    EXPECT_EQ (pane->GetEntryCount (false), 1);

    pane->SetMode (BROWSE_PRESETS);
    // The numbering of presets can start at 0; with the default start the first row is 1.
    pane->SetFirstPresetNumber (0);
    Fill ({ "Preset" });
    EXPECT_EQ (Rows(), (juce::StringArray { "0  Preset" }));
    pane->SetMode (7);
    // An unknown mode has no list, and rebuilding must cope with the null pointer.
    EXPECT_EQ (pane->GetCurrentList(), nullptr);
    pane->RebuildList ({});
    EXPECT_EQ (pane->GetEntryCount (false), 0);
    pane->SetMode (BROWSE_CABS);
    // The cabs filled in at the start are still there, since a change of mode only switches
    // between lists.
    EXPECT_EQ (pane->GetCurrentList()->size(), 3u);
}

TEST_F (BrowserPane, FavouritesAreMarkedOnSelectedRowsAndClearingUnderASearchKeepsHiddenMarks)
{
    pane->SetMode (BROWSE_CABS);
    Fill ({ "Keep 1", "Other", "Keep 2", "Other 2" });
    pane->GetListCtrl()->SelectAll (false);
    // The argument selects the action: 1 marks, 2 toggles and 0 takes the mark away.
    pane->MarkFavorites (1);
    for (const auto& e : *pane->GetCurrentList())
        EXPECT_TRUE (e->favourite);
    EXPECT_TRUE (pane->GetListCtrl()->GetCell (0)->Item().showIcon);

    Select ({ 1 });
    pane->MarkFavorites (2);
    EXPECT_FALSE (pane->FindEntry (1)->favourite);
    pane->MarkFavorites (2);
    EXPECT_TRUE (pane->FindEntry (1)->favourite);
    pane->MarkFavorites (7); // no such way: nothing changes
    EXPECT_TRUE (pane->FindEntry (1)->favourite);

    // The field needs the text as well as RebuildList, because clearing the favourites rebuilds
    // the rows from the field.
    pane->GetSearchField()->SetText ("keep");
    pane->RebuildList ("keep");
    pane->SetShowOnlyFavorites (true);
    // Clearing reaches the rows that the search shows. Entries 0 and 2 lose their marks, while 1
    // and 3 are hidden and keep theirs. It also switches the favourites filter off, or the list
    // would be left empty.
    pane->ClearFavorites();
    EXPECT_FALSE (pane->IsShowOnlyFavorites());
    EXPECT_FALSE (pane->FindEntry (0)->favourite);
    EXPECT_TRUE (pane->FindEntry (1)->favourite);
    EXPECT_FALSE (pane->FindEntry (2)->favourite);
    EXPECT_TRUE (pane->FindEntry (3)->favourite);
    EXPECT_EQ (Rows(), (juce::StringArray { "1  Keep 1", "3  Keep 2" })); // rebuilt with the field's search

    pane->ClearSearch (true);
    pane->SetShowOnlyFavorites (true);
    EXPECT_EQ (Rows(), (juce::StringArray { "2  Other", "4  Other 2" }));
    // With the filter on, row 0 is entry 1, "Other". Taking its mark away removes it from view at
    // once.
    Select ({ 0 });
    pane->MarkFavorites (0); // rebuilt at once while only favourites show
    EXPECT_EQ (Rows(), (juce::StringArray { "4  Other 2" }));
}

TEST_F (BrowserPane, DeleteIsUsedOnlyWithASelection)
{
    pane->SetMode (BROWSE_PRESETS);
    Fill ({ "A", "B", "C" });
    // Returning false leaves the key to other components, so without a selection the pane must not
    // claim it.
    EXPECT_FALSE (pane->keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_EQ (pane->GetCurrentList()->size(), 3u);
    Select ({ 0, 2 });
    // Backspace works like delete. Rows 0 and 2 go in one step, so removing the first must not
    // shift the second.
    EXPECT_TRUE (pane->keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey)));
    EXPECT_EQ (Order(), (juce::StringArray { "B" }));
    EXPECT_FALSE (pane->keyPressed (juce::KeyPress ('a')));
    // Plain F3 is not used; with shift it opens the search field.
    EXPECT_FALSE (pane->keyPressed (juce::KeyPress (juce::KeyPress::F3Key)));

    // The text editor needs a component on the desktop to take the keyboard focus.
    slcrig::OnDesktop shown (*pane);
    EXPECT_TRUE (pane->keyPressed (juce::KeyPress (juce::KeyPress::F3Key, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE (pane->GetSearchField()->IsBeingEdited());
    EXPECT_FALSE (pane->GetClearButton()->isVisible());
    pane->SetSearchEditing (false);
    EXPECT_FALSE (pane->GetSearchField()->IsBeingEdited());
}

TEST_F (BrowserPane, DoubleClickAuditionsAndASingleClickOnlyWithAutoAudition)
{
    pane->SetMode (BROWSE_PRESETS);
    Fill ({ "A", "B" });
    auto& list = *pane->GetListCtrl();
    slcrig::Click (*list.GetCell (1));
    EXPECT_EQ (listener.count, 0);

    // Sends the list's activation message directly, which stands for the double click. Row 1 is
    // still selected from the click before.
    list.SendChange (SLC_ACTIVATE);
    slcrig::Settle();
    EXPECT_EQ (listener.count, 1);
    int id = -1;
    ASSERT_TRUE (pane->GetFirstSelectedId (id));
    EXPECT_EQ (id, 1);

    pane->SetAutoAudition (true);
    // With auto audition on, the click alone is enough to raise the count from 1 to 2.
    slcrig::Click (*list.GetCell (0));
    EXPECT_EQ (listener.count, 2);

    // A vanished file is not auditioned, nor are NAM models unless the device can.
    juce::File (pane->FindEntry (0)->path).deleteFile();
    pane->Audition();
    EXPECT_EQ (listener.count, 2);
    pane->SetMode (BROWSE_NAM_MODELS);
    // Fill creates the model's file, so the mode is the one thing left that can stop the audition
    // below.
    Fill ({ "Model" });
    Select ({ 0 });
    pane->Audition();
    EXPECT_EQ (listener.count, 2);
    pane->SetNamAuditionAllowed (true);
    pane->Audition();
    EXPECT_EQ (listener.count, 3);
}

TEST_F (BrowserPane, RowsDraggedUnderASearchKeepTheirOrderBesideTheTarget)
{
    pane->SetMode (BROWSE_CABS);
    Fill ({ "a1", "b1", "a2", "b2", "a3", "b3", "a4", "b4", "a5", "b5", "a6" });
    pane->GetSearchField()->SetText ("a");
    pane->RebuildList ("a");
    auto& list = *pane->GetListCtrl();
    // The rows are now a1 to a6, while the b entries between them are hidden but still in the
    // list.
    ASSERT_EQ (list.GetCellCount(), 6);

    // Selects the rows, starts the drag and reports the drop as the list would. Operation 1 moves
    // the rows; position 1 puts them before the target and 2 after it.
    const auto drop = [&] (std::initializer_list<int> rows, int target, int operation, int position) {
        Select (rows);
        list.StartDrag();
        list.ItemDropped (list.GetCell (target), list.GetCell (*rows.begin()), operation, position);
        slcrig::Settle();
    };
    const auto before = Order();
    drop ({ 0, 1, 2 }, 3, 1, 0); // onto the row itself
    drop ({ 0, 1, 2 }, 4, 2, 2); // another operation
    drop ({ 0, 1, 2 }, 1, 1, 2); // onto one of its own
    EXPECT_EQ (Order(), before);

    // Row 4 is a5, so a1, a2 and a3 land right behind it, ahead of the hidden b5. The hidden
    // entries keep their order among themselves.
    drop ({ 0, 1, 2 }, 4, 1, 2);
    EXPECT_EQ (Order(), (juce::StringArray { "b1", "b2", "b3", "a4", "b4", "a5", "a1", "a2", "a3", "b5", "a6" }));
    // The rows now read a4, a5, a1, a2, a3, a6. Row 5 is a6 and goes before row 0, which is a4.
    drop ({ 5 }, 0, 1, 1);
    EXPECT_EQ (Order(), (juce::StringArray { "b1", "b2", "b3", "a6", "a4", "b4", "a5", "a1", "a2", "a3", "b5" }));
    EXPECT_TRUE (s.dialogs.GetShown().empty());

    // The ids still hold the order added, so sorting by it undoes both moves.
    pane->SortEntries (BROWSER_SORT_ORDER_ADDED);
    EXPECT_EQ (Order(), before);
}

TEST_F (BrowserPane, RowsOfTheDeviceSlotsAreRefusedWithTheirAlert)
{
    pane->SetMode (BROWSE_PRESETS);
    Fill ({ "A", "B" });
    auto& list = *pane->GetListCtrl();
    // A plain label plays the part of a device slot row: what matters is that the source is not a
    // cell of this list.
    juce::Label slotRow;
    list.ItemDropped (list.GetCell (1), &slotRow, 1, 0);
    slcrig::Settle();
    ASSERT_EQ (s.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (s.dialogs.LastText(), "Dragging from the memory locations to the Browser is not currently supported.");
    EXPECT_EQ (s.dialogs.GetShown()[0].title, "Rigwright III");

    // Before the description is accepted the pane shows no interest, so the drag would pass it by.
    const juce::DragAndDropTarget::SourceDetails onPane ("Rackhold Cell", &slotRow, {});
    EXPECT_FALSE (pane->isInterestedInDragSource (onPane));
    EXPECT_TRUE (pane->SetDragSourceAccepted (true, "Rackhold Cell"));
    // The return value tells whether anything changed, so repeating the same setting gives false.
    EXPECT_FALSE (pane->SetDragSourceAccepted (true, "Rackhold Cell"));
    EXPECT_TRUE (pane->isInterestedInDragSource (onPane));
    // The description must match exactly, including case, and the source component must still
    // exist.
    EXPECT_FALSE (pane->isInterestedInDragSource ({ "rackhold cell", &slotRow, {} }));
    EXPECT_FALSE (pane->isInterestedInDragSource ({ "Rackhold Cell", nullptr, {} }));
    // Accepting the source means answering with the alert and not importing, so the list stays as
    // it was.
    pane->itemDropped (onPane);
    EXPECT_EQ (s.dialogs.GetShown().size(), 2u);
    EXPECT_EQ (Order(), (juce::StringArray { "A", "B" }));
    pane->SetDragSourceAccepted (false, "Rackhold Cell");
    EXPECT_FALSE (pane->isInterestedInDragSource (onPane));
}

TEST_F (BrowserPane, ContextMenuOffersWhatTheSelectionAllowsAndActs)
{
    pane->SetMode (BROWSE_NAM_MODELS);
    Fill ({ "A", "B" });
    ScriptedPopupMenus menus;
    // The menu is answered as dismissed, so its items can be read without any command being run.
    menus.Dismiss();
    EXPECT_TRUE (pane->ShowContextMenu());
    juce::StringArray shown;
    for (const auto& item : menus.LastItems())
        shown.add (item.isSeparator ? juce::String ("-") : item.text + (item.isEnabled ? "" : " (off)"));
    // With nothing selected all commands are shown but disabled, and Audition is absent because
    // the device does not allow it for NAM models yet.
    EXPECT_EQ (shown, (juce::StringArray { "Mark Selected as Favorite(s) (off)", "Unmark Selected as Favorite(s) (off)",
                                           "Toggle Mark/Unmark Favorites (off)", "-", "Clear Selected Entries (off)", "-",
                                           "Show in Folder (off)" }));

    pane->SetNamAuditionAllowed (true);
    Select ({ 0, 1 });
    // The answer has to be set before the menu opens, as ShowContextMenu acts on it before it
    // returns.
    menus.Choose (BrowserListComponent::kCommandMarkFavourites);
    pane->ShowContextMenu();
    // Allowing the audition adds two items to the seven above.
    EXPECT_EQ (menus.LastItems().size(), 9u);
    EXPECT_FALSE (menus.LastItems()[4].isEnabled); // Audition takes one row
    EXPECT_TRUE (pane->FindEntry (0)->favourite && pane->FindEntry (1)->favourite);

    menus.Choose (BrowserListComponent::kCommandClearSelected);
    // Row 1 alone is selected, so clearing leaves A.
    Select ({ 1 });
    pane->ShowContextMenu();
    EXPECT_EQ (Order(), (juce::StringArray { "A" }));
}

TEST_F (BrowserPane, ContextMenuShowsTheDefaultKeysOfTheFavouriteCommands)
{
    juce::PopupMenu::Item captured;
    // Takes the place of the real menu display, so the items are examined while the menu object
    // still exists.
    PopupMenuSeam::ScopedPresenter presenter ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        juce::StringArray keys;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            if (! it.getItem().isSeparator)
                keys.add (it.getItem().shortcutKeyDescription);
        // Mark, unmark and toggle have keys. The other three commands have none and must show an
        // empty text.
        EXPECT_EQ (keys, (juce::StringArray { "F", "U", juce::KeyPress (juce::KeyPress::spaceKey).getTextDescription(), "",
                                              "", "" }));
        // Zero is JUCE's result for a menu closed without a choice.
        return 0;
    });
    pane->ShowContextMenu();
}

TEST_F (BrowserPane, ADroppedNamFileOfAnotherKindAlertsAndScansNothing)
{
    const auto wavenet = SharedDataFile ("nam/wavenet.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (wavenet);
    const auto other = s.tmp / "wavenet.nam";
    // Works on a copy, which leaves the shared test data untouched.
    wavenet.copyFileTo (other);
    const auto preset = browserfix::Write (s.tmp / "p.syx", browserfix::Preset ("P"));
    BrowserChooserDlg chooser (&s.language, &s.config, &s.skin.store);
    pane->SetChooser (&chooser);
    pane->SetMode (BROWSE_NAM_MODELS);

    // A single file of the wrong kind is explained in an alert, and the scan dialog never opens.
    pane->GetListCtrl()->filesDropped ({ other.getFullPathName() }, 0, 0);
    slcrig::Settle();
    EXPECT_EQ (s.dialogs.LastText(), FormatNotNamA2Message (other));
    EXPECT_FALSE (chooser.isVisible());

    // With two files the alert is not used. The scan starts and skips both, as neither gives an
    // entry for the NAM list.
    pane->GetListCtrl()->filesDropped ({ other.getFullPathName(), preset.getFullPathName() }, 0, 0);
    slcrig::Settle();
    EXPECT_TRUE (chooser.isVisible());
    ASSERT_TRUE (FinishScan (chooser));
    EXPECT_TRUE (chooser.GetEntries().empty()); // the worker skipped what it could not read
}

TEST_F (BrowserPane, DroppedFilesReplaceTheListOrWithShiftFollowIt)
{
    const auto dropped = browserfix::Write (s.tmp / "dropped.syx", browserfix::Preset ("Dropped"));
    BrowserChooserDlg chooser (&s.language, &s.config, &s.skin.store);
    pane->SetChooser (&chooser);
    DEVICE_INFO info;
    info.model = browserfix::kModel;
    pane->SetDeviceInfo (info);
    pane->SetMode (BROWSE_PRESETS);
    Fill ({ "Old" });

    // One whole import: drop, scan, keep the results, take them into the list. A failed ASSERT
    // here leaves the lambda and not the test, so the order checks after it still run.
    const auto dropAndTake = [&] {
        pane->GetListCtrl()->filesDropped ({ dropped.getFullPathName() }, 0, 0);
        slcrig::Settle();
        ASSERT_TRUE (FinishScan (chooser));
        chooser.Close (false);
        EXPECT_EQ (chooser.GetResult(), BrowserChooserDlg::kResultKeep);
        pane->TakeScanResults();
    };
    // With shift held the scanned entries are appended, so "Old" stays in front. Without it they
    // replace both entries.
    shift = true;
    dropAndTake();
    EXPECT_EQ (Order(), (juce::StringArray { "Old", "Dropped" }));
    shift = false;
    dropAndTake();
    EXPECT_EQ (Order(), (juce::StringArray { "Dropped" }));
    EXPECT_EQ (Rows(), (juce::StringArray { "1  Dropped" }));
}

TEST_F (BrowserPane, SaveAsBankLimitsTheSizeUnlessShiftIsHeld)
{
    pane->SetMode (BROWSE_PRESETS);
    const auto preset = browserfix::Preset ("P");
    for (int i = 0; i < 129; ++i)
    {
        auto e = std::make_unique<BROWSER_DATA>();
        e->data = preset;
        // The entries have no name or path and the rows are never rebuilt, since the bank is made
        // from the data of the list itself.
        pane->GetCurrentList()->push_back (std::move (e));
    }
    pane->SaveAsBank();
    // One dialog in all: the size is refused before a file chooser appears.
    ASSERT_EQ (s.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (s.dialogs.GetShown()[0].kind, "message");
    juce::String limitText;
    s.language.LookupText (115, limitText);
    EXPECT_EQ (s.dialogs.LastText(), limitText);

    // Shift lifts the limit, and all 129 presets are written.
    shift = true;
    s.dialogs.ChooseNext (s.tmp / "big");
    pane->SaveAsBank();
    EXPECT_EQ (s.dialogs.GetShown().back().title, "Save As Bank");
    // The chosen name has no extension, so .syx is added.
    EXPECT_EQ ((s.tmp / "big.syx").getSize(), (juce::int64) (129 * preset.getSize()));
}

TEST_F (BrowserPane, SaveAsBankWritesTheListInOrderAndRemembersTheFolder)
{
    pane->SetMode (BROWSE_PRESETS);
    const auto a = browserfix::Preset ("A"), b = browserfix::Preset ("B");
    // B is put in before A, so the result shows that the list's order counts and not the names.
    for (const auto* dump : { &b, &a })
    {
        auto e = std::make_unique<BROWSER_DATA>();
        e->data = *dump;
        pane->GetCurrentList()->push_back (std::move (e));
    }
    // The extension is recognised in capitals too, so no second one is added.
    const auto out = (s.tmp / "banks").getChildFile ("mine.SYX");
    s.dialogs.ChooseNext (out);
    pane->SaveAsBank();
    EXPECT_EQ (browserfix::Bytes (out), browserfix::Join ({ b, a }));
    EXPECT_EQ (s.config.m_mruDirectory, out.getParentDirectory().getFullPathName());

    pane->SetMode (BROWSE_CABS);
    s.dialogs.ChooseNext (s.tmp / "empty");
    pane->SaveAsBank();
    ASSERT_TRUE ((s.tmp / "empty.syx").existsAsFile());
    // An empty list still makes a file, with no bytes in it.
    EXPECT_EQ ((s.tmp / "empty.syx").getSize(), 0);

    const auto before = s.dialogs.GetShown().size();
    pane->SaveAsBank(); // chooser cancelled: nothing written, nothing said
    // The one extra record is the chooser itself.
    EXPECT_EQ (s.dialogs.GetShown().size(), before + 1);
}

TEST_F (BrowserPane, SaveAsBankOfNamModelsWarnsOfUnusableEntriesAndWritesTheRest)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    pane->SetMode (BROWSE_NAM_MODELS);
    for (int i = 0; i < 5; ++i)
    {
        auto e = std::make_unique<BROWSER_DATA>();
        e->kind = BROWSER_KIND_NAM_DUMP;
        // Entries 1 and 3 are too short to decode. NamDump gives the others the same slot, 1.
        e->data = (i == 1 || i == 3) ? juce::MemoryBlock (50, true) : browserfix::NamDump ("N" + juce::String (i), "M");
        pane->GetCurrentList()->push_back (std::move (e));
    }
    s.dialogs.ChooseNext (s.tmp / "models.syx");
    pane->SaveAsBank();
    // The warning is the last dialog shown, and the usable entries are saved in spite of it.
    EXPECT_EQ (s.dialogs.LastText(), "2 items do not contain a valid NAM model and will not be saved.");
    std::vector<juce::MemoryBlock> dumps;
    SplitSysExMessages (browserfix::Bytes (s.tmp / "models.syx"), 0x54, 0x10, dumps);
    ASSERT_EQ (dumps.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        uint8_t bank = 9;
        uint16_t slot = 99;
        ASSERT_TRUE (DecodeNamDump (dumps[(size_t) i], *record, bank, slot));
        // N0, N2 and N4 get slots 0, 1 and 2, so the dropped entries leave no gaps.
        EXPECT_EQ (slot, i);
    }
}

TEST_F (BrowserPane, OpenBankFileScansTheChosenFile)
{
    const auto file = browserfix::Write (s.tmp / "bank.syx", browserfix::Join ({ browserfix::Preset ("X"), browserfix::Preset ("Y") }));
    BrowserChooserDlg chooser (&s.language, &s.config, &s.skin.store);
    pane->SetChooser (&chooser);
    DEVICE_INFO info;
    info.model = browserfix::kModel;
    pane->SetDeviceInfo (info);
    s.dialogs.ChooseNext (file);
    // The pane is still in the mode it starts with, which is why the chooser's title speaks of a
    // preset.
    pane->OpenBankFile();
    EXPECT_EQ (s.dialogs.GetShown().back().title, "Import Preset");
    ASSERT_TRUE (FinishScan (chooser));
    // Both presets of the bank become entries of their own.
    EXPECT_EQ (chooser.GetEntries().size(), 2u);
}

TEST_F (BrowserPane, ATypedSearchRebuildsTheRowsAndTheClearButtonEmptiesIt)
{
    pane->SetMode (BROWSE_PRESETS);
    Fill ({ "Clean Amp", "Crunch", "Lead" });
    slcrig::OnDesktop shown (*pane);
    pane->SetHideClearWhenEmpty (true);
    pane->SetSearchEditing (true);
    auto& label = pane->GetSearchField()->GetEditorLabel();
    ASSERT_NE (label.getCurrentTextEditor(), nullptr);
    label.getCurrentTextEditor()->setText ("CR");
    // False means that the typed text is kept. Closing the editor is what hands it to the search.
    label.hideEditor (false);
    slcrig::Settle();
    EXPECT_EQ (pane->GetSearchText(), "CR");
    EXPECT_EQ (Rows(), (juce::StringArray { "2  Crunch" }));
    EXPECT_TRUE (pane->GetClearButton()->isVisible());

    // The button empties the search and brings all three rows back.
    pane->GetClearButton()->triggerClick();
    slcrig::Settle();
    EXPECT_TRUE (pane->GetSearchText().isEmpty());
    EXPECT_EQ (Rows().size(), 3);
    pane->UpdateClearButton (false);
    EXPECT_FALSE (pane->GetClearButton()->isVisible()); // hidden while the search is empty
    pane->SetHideClearWhenEmpty (false);
    pane->UpdateClearButton (false);
    EXPECT_TRUE (pane->GetClearButton()->isVisible());
    // True hides the button whatever the setting, even when an empty search would leave it
    // visible.
    pane->UpdateClearButton (true);
    EXPECT_FALSE (pane->GetClearButton()->isVisible());
}

TEST_F (BrowserPane, TheSpaceBarTogglesTheMarkOfTheSelectedRows)
{
    pane->SetMode (BROWSE_CABS);
    Fill ({ "A", "B" });
    slcrig::OnDesktop shown (*pane);
    Select ({ 1 });
    auto& list = *pane->GetListCtrl();
    // The key goes to the list and not to the pane, as it does when a row has the focus.
    list.GetCell (1)->grabKeyboardFocus();
    list.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey));
    slcrig::Settle();
    EXPECT_FALSE (pane->FindEntry (0)->favourite);
    EXPECT_TRUE (pane->FindEntry (1)->favourite);
    EXPECT_TRUE (list.GetCell (1)->Item().showIcon);
}

// issue 111: a folder name is handed to the desktop as it is, never run.
TEST_F (BrowserPane, ShowInFolderHandsAFolderWithCommandsInItsNameToTheOpenerAsOneArgument)
{
    StandInDesktop desktop;
    WorkingIn working (s.tmp.Get());
    // A shell would run both commands in the name. The second uses ${IFS} to make its blank
    // without a space, so it would survive splitting at spaces.
    const auto folder = s.tmp.Get().getChildFile ("Pack `touch PWNED` $(touch${IFS}PWNED2)");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    auto& list = *pane->GetCurrentList();
    auto e = std::make_unique<BROWSER_DATA>();
    e->id = nextId++;
    e->name = "tone";
    e->path = folder.getChildFile ("tone.syx").getFullPathName();
    ASSERT_TRUE (juce::File (e->path).create().wasOk());
    list.push_back (std::move (e));
    pane->RebuildList ({});
    Select ({ 0 });

    pane->ShowInFolder();
    const auto argv = desktop.opener.Take();
    ASSERT_TRUE (argv.has_value());
    // The opener gets the containing folder and not the file, as one argument with the name
    // unchanged.
    EXPECT_EQ (*argv, juce::StringArray (folder.getFullPathName()));
    // The commands name relative files, so running them would leave these in the working folder.
    EXPECT_FALSE (s.tmp.Get().getChildFile ("PWNED").exists());
    EXPECT_FALSE (s.tmp.Get().getChildFile ("PWNED2").exists());
}
