/*
 * Drives the librarian window through a Rig and checks what comes out: cell texts, slot flags,
 * alerts, device requests and the state of the controls. Edits are read back as flags: 0 is
 * unmarked, 1 emptied, 2 given new content and 6 moved by sorting. A page's cellStates say which
 * mark the cell carries: 0 none, 1 pending, 2 saved. Questions are answered in advance with
 * AnswerNext, and one without a queued answer counts as no. Tests share nothing, but within a test
 * each further Open on the same Rig brings back the same window.
 */
#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "librarian/BrowserTestRig.h"
#include "librarian/RackholdDialogRig.h"
#include "librarian/RackholdDialog.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/flows/RackholdThread.h"
#include "support/FakeRackholdDialogDevice.h"
#include "support/TellDeviceEvent.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace rackholdrig;

// One window goes through all four tabs, so the counts at the end add up over four open and close
// pairs. Polling has to stop while the window is up and start again on closing.
TEST (RackholdDialog, OpensEachTabWithItsTitleAndStopsPollingUntilClosed)
{
    Rig rig;
    // The window title names the kind, the list title the bank: tabs 1 and 2 share "Manage Cabs"
    // and differ only in the list.
    struct CASE { int tab; const char* title; const char* list; };
    for (const auto& c : { CASE { 0, "Manage Presets", "Presets on device" }, CASE { 1, "Manage Cabs", "User cabs on device" },
                           CASE { 2, "Manage Cabs", "Plenix user cabs on device" }, CASE { 3, "Manage NAM", "NAM models on device" } })
    {
        auto& dialog = rig.Open (c.tab);
        EXPECT_TRUE (dialog.isVisible());
        EXPECT_EQ (dialog.GetTitleText(), c.title);
        EXPECT_EQ (rig.List().getTitle(), c.list);
        EXPECT_FALSE (rig.device.polling);
        ASSERT_TRUE (dialog.CloseManager());
        EXPECT_FALSE (dialog.isVisible());
        EXPECT_TRUE (rig.device.polling);
    }
    EXPECT_EQ (rig.listener.closed, 4);
    EXPECT_EQ (rig.Shown(), 0u); // nothing marked, nothing asked
    EXPECT_EQ (rig.device.requests.joinIntoString (","), "p114 0,p114 0,p114 0,p114 0"); // no save: no refresh
}

// Tab buttons 2 and 3 follow what the device reports when the window opens, so the second half
// changes the fake only between CloseManager and Open.
TEST (RackholdDialog, TabsFollowTheDeviceAndSitTwentyPixelsApart)
{
    Rig rig;
    rig.device.plenixBank = false;
    rig.device.namSupported = false;
    auto& dialog = rig.Open (3);
    EXPECT_EQ (dialog.GetCurrentTab(), 3); // the NAM page opens even without NAM support
    EXPECT_FALSE (dialog.GetTabButton (2)->isVisible());
    EXPECT_FALSE (dialog.GetTabButton (3)->isVisible());
    EXPECT_FALSE (dialog.GetAutoAuditionButton()->isVisible());
    dialog.CloseManager();
    rig.device.plenixBank = rig.device.namSupported = true;
    rig.Open (0);
    // Starts at 1 because each button is measured against its left neighbour: its x must be that
    // one's right edge plus 20. All four must be visible for this to hold.
    for (int tab = 1; tab < 4; ++tab)
    {
        ASSERT_TRUE (dialog.GetTabButton (tab)->isVisible());
        EXPECT_EQ (dialog.GetTabButton (tab)->getX(), dialog.GetTabButton (tab - 1)->getRight() + 20);
    }
    EXPECT_TRUE (dialog.GetTabButton (0)->getToggleState());
    EXPECT_FALSE (dialog.GetTabButton (1)->getToggleState());
}

// The window opens twice with the setting on, yet only one notice is counted. Its title, "Manage
// Presets", shows that it came from the first opening, as the second was on the cabs tab.
TEST (RackholdDialog, OpeningNoticeOnlyOnceAndOnlyWhenAsked)
{
    Rig rig;
    rig.services.config.m_promptManagerLoad = true;
    rig.Open (0);
    rig.dialog->CloseManager();
    rig.Open (1);
    ASSERT_EQ (rig.Shown(), 1u);
    EXPECT_TRUE (rig.services.dialogs.GetShown()[0].text.startsWith ("This tool allows you to cut/copy/paste"));
    EXPECT_EQ (rig.services.dialogs.GetShown()[0].title, "Manage Presets");

    // A second rig keeps the setting off, as the Rig constructor leaves it.
    Rig quiet;
    quiet.Open (0);
    EXPECT_EQ (quiet.Shown(), 0u);
}

// Codes 21 and 25 disable the Save button, 22 and 26 enable it again. Each notice has to act by
// itself, even when the next one is already queued behind it.
TEST (RackholdDialog, TheTransferNoticesAreTakenEachInOrderWhileShown)
{
    // Listens after the window, so it sees the controls as each notice left them.
    struct SaveState final : DeviceEvents::Listener
    {
        explicit SaveState (RackholdDialog& d) : dialog (d) {}
        void OnDeviceEvent (const DeviceEvent&) override { enabled.push_back (dialog.GetSaveButton()->isEnabled()); }
        RackholdDialog& dialog;
        std::vector<bool> enabled;
    };
    Rig rig;
    auto& dialog = rig.Open (0);
    SaveState seen (dialog);
    // Added after Open so that the window is told first; the other way round, the listener would
    // record the button as it was before each notice.
    rig.device.events.AddListener (&seen);
    rig.device.events.Post (DeviceEventOfCode (21));
    rig.device.events.Post (DeviceEventOfCode (22)); // the newer one is posted before the first is told
    // Nothing is told until the queue is drained here. If the second notice replaced the first,
    // enabled would hold a single true instead of false, true.
    while (rig.device.events.DeliverNext())
        ;
    EXPECT_EQ (seen.enabled, (std::vector<bool> { false, true }));

    TellDeviceCode (rig.device.events, 25);
    EXPECT_FALSE (dialog.GetSaveButton()->isEnabled());
    TellDeviceCode (rig.device.events, 26);
    EXPECT_TRUE (dialog.GetSaveButton()->isEnabled());

    dialog.CloseManager();
    // Code 21 would disable the button in an open window. After closing it must do nothing, or the
    // next opening could start with Save greyed out.
    TellDeviceCode (rig.device.events, 21);
    EXPECT_TRUE (dialog.GetSaveButton()->isEnabled()) << "a hidden window leaves its controls";
    // seen is destroyed before rig, so it has to leave the device's listener list while both still
    // exist.
    rig.device.events.RemoveListener (&seen);
}

// Checks the text in front of each name, tab by tab. The window is closed and opened again after
// each change to the device or settings, because the page is built from them on opening.
TEST (RackholdDialog, NumbersIdsAndJumpMarksOfEveryList)
{
    Rig rig;
    rig.Open (0);
    EXPECT_EQ (rig.List().GetNonEmptyCount(), 512);
    EXPECT_EQ (rig.Number (0), "000 ");
    EXPECT_EQ (rig.Number (511), "511 ");
    rig.dialog->CloseManager();
    // The offset shifts only the displayed number: cell 0 reads "001" and cell 511 reads "512",
    // while the cells keep their indexes.
    rig.services.config.m_presetNumberOffset = 1;
    rig.Open (0);
    EXPECT_EQ (rig.Number (0), "001 ");
    EXPECT_EQ (rig.Number (511), "512 ");
    rig.dialog->CloseManager();

    rig.Open (1);
    EXPECT_EQ (rig.Number (0), "U1.0001  ");
    EXPECT_EQ (rig.Number (1023), "U1.1024  ");
    // 1024 cabs give five jump marks: one every 256 slots (0, 256, 512, 768) and one for the last
    // slot.
    EXPECT_EQ (rig.dialog->GetCurrentPage().banks.size(), 5u);
    rig.dialog->CloseManager();

    rig.device.userBanks = 2;
    rig.Open (1);
    ASSERT_EQ (rig.List().GetNonEmptyCount(), 2048);
    // With two user banks the ids begin at 2048, so cell 1024 has id 2048 + 1024 = 3072. Its
    // number starts again at 0001 under "U2".
    EXPECT_EQ (rig.List().GetItemAt (0)->id, 2048);
    EXPECT_EQ (rig.List().GetItemAt (1024)->id, 3072);
    EXPECT_EQ (rig.Number (1024), "U2.0001  ");
    const auto& banks = rig.dialog->GetCurrentPage().banks;
    // 2048 slots give eight marks 256 apart plus the last slot. Mark 4 is therefore slot 4 * 256 =
    // 1024, the start of the second bank, and mark 8 is slot 2047.
    ASSERT_EQ (banks.size(), 9u);
    EXPECT_EQ (banks[4].name, "U2.0001");
    EXPECT_EQ (banks[8].firstSlot, 2047);
    EXPECT_EQ (rig.dialog->GetJumpToDropDown()->getNumItems(), 9);
    rig.dialog->JumpToSlot (5000); // past the end: the last cell
    EXPECT_EQ (rig.List().GetCellIndex (rig.List().GetFirstSelectedCell()), 2047);
    rig.dialog->CloseManager();

    rig.Open (2);
    EXPECT_EQ (rig.Number (0), "UPX.01  "); // the fake's bank holds 64
    EXPECT_TRUE (rig.dialog->GetCurrentPage().banks.empty());
    rig.dialog->CloseManager();

    rig.Open (3);
    EXPECT_EQ (rig.Number (0), "01 ");
    EXPECT_EQ (rig.Number (63), "64 ");
    EXPECT_EQ (rig.Name (63), "<EMPTY>");
    EXPECT_EQ (rig.List().GetItemAt (0)->subItems.size(), 2u);
    // No opening so far found a name list shorter than its bank, so the listener was never told to
    // fetch names again.
    EXPECT_TRUE (rig.listener.kinds.isEmpty());
}

// A name list shorter than the bank must not stop the window from opening. It shows the names it
// has and reports the kind to the listener: 0 for presets, 4 for NAM.
TEST (RackholdDialog, ShortNameListStillBuildsAndAsksForTheNamesAgain)
{
    Rig rig;
    rig.device.presets = Names (100, "P");
    rig.Open (0);
    EXPECT_EQ (rig.List().GetNonEmptyCount(), 100);
    EXPECT_EQ (rig.listener.kinds, juce::Array<int> ({ 0 }));
    rig.dialog->CloseManager();
    // The device now claims 128 NAM slots while the fake still holds 64 names. The listener is the
    // same one, so the 0 from the first opening stays in front of the new 4.
    rig.device.namCount = 128;
    rig.Open (3);
    EXPECT_EQ (rig.listener.kinds, juce::Array<int> ({ 0, 4 }));
}

// A search is a substring match on the name, on the number too if the setting allows, and on the
// type in the NAM list. The label switches between "item" and "items", and the Next button shows
// only while there is a search text.
TEST (RackholdDialog, SearchMatchesNumbersOnlyWhenAskedAndCountsMatches)
{
    Rig rig;
    rig.Open (0);
    rig.dialog->ApplySearch ("Preset 10"); // 10, 100-109
    EXPECT_EQ (rig.dialog->GetSearchMatches().size(), 11);
    EXPECT_EQ (rig.dialog->GetSearchStatusLabel()->getText(), "11 matching items");
    rig.dialog->ApplySearch ("Preset 511");
    EXPECT_EQ (rig.dialog->GetSearchStatusLabel()->getText(), "1 matching item");
    EXPECT_TRUE (rig.dialog->GetSearchNextButton()->isVisible());

    // Only the number column can match here: slot 42 is numbered "042" but named "Preset 42". With
    // the setting off, the same text finds nothing.
    rig.dialog->ApplySearch ("042");
    EXPECT_EQ (rig.dialog->GetSearchMatches(), juce::Array<int> ({ 42 }));
    rig.services.config.m_searchNumberAndName = false;
    rig.dialog->ApplySearch ("042");
    EXPECT_TRUE (rig.dialog->GetSearchMatches().isEmpty());
    EXPECT_EQ (rig.dialog->GetSearchStatusLabel()->getText(), "0 matching items");

    rig.dialog->ApplySearch ({});
    EXPECT_EQ (rig.dialog->GetSearchStatusLabel()->getText(), "");
    EXPECT_FALSE (rig.dialog->GetSearchNextButton()->isVisible());
    rig.dialog->CloseManager();

    rig.Open (3);
    // The 60 hits come from the type text "amp" of slots 0 to 59; neither "Model n" nor "<EMPTY>"
    // contains it.
    rig.dialog->ApplySearch ("AMP"); // the NAM type matches, ignoring case
    EXPECT_EQ (rig.dialog->GetSearchMatches().size(), 60);
}

// Next and Previous start from the selected cell, not from a remembered match, so a step works
// from a cell that is no match itself.
TEST (RackholdDialog, SteppingThroughMatchesDoesNotWrap)
{
    Rig rig;
    rig.Open (0);
    rig.dialog->ApplySearch ("Preset 5"); // 5, 50-59, 500-511
    const auto matches = rig.dialog->GetSearchMatches();
    ASSERT_EQ (matches.getLast(), 511);
    // 498 lies between the matches 59 and 500, so the step forward lands on 500. From 511, the
    // last match, a step forward stays put and a step back gives 510.
    rig.Select ({ 498 });
    rig.dialog->GoToSearchMatch (true);
    EXPECT_EQ (rig.List().GetCellIndex (rig.List().GetFirstSelectedCell()), 500);
    rig.Select ({ 511 });
    rig.dialog->GoToSearchMatch (true);
    EXPECT_EQ (rig.List().GetCellIndex (rig.List().GetFirstSelectedCell()), 511);
    rig.dialog->GoToSearchMatch (false);
    EXPECT_EQ (rig.List().GetCellIndex (rig.List().GetFirstSelectedCell()), 510);
}

// The status line has three forms: a message for no selection, a count for several cells, and
// number and name for a single one. In the last form the message must be empty.
TEST (RackholdDialog, SelectionStatusTexts)
{
    Rig rig;
    rig.device.currentPreset = 9;
    rig.Open (0);
    EXPECT_EQ (rig.List().GetCellIndex (rig.List().GetFirstSelectedCell()), 9); // opening selects the current preset
    // Opening has selected preset 9, so it is deselected by hand to reach the empty state.
    rig.List().SetCellSelected (9, false, true, false);
    rig.dialog->UpdateSelectionStatus();
    auto* line = rig.dialog->GetStatusLine();
    ASSERT_NE (line, nullptr);
    EXPECT_EQ (line->GetMessage(), "Nothing selected");
    rig.Select ({ 3, 4, 5 });
    rig.dialog->UpdateSelectionStatus();
    EXPECT_EQ (line->GetMessage(), "3 items selected");
    rig.Select ({ 7 });
    rig.dialog->UpdateSelectionStatus();
    EXPECT_EQ (line->GetMessage(), "");
    // The status shows the number without the trailing space that the list cell has ("007 "
    // there).
    EXPECT_EQ (line->GetNumber(), "007");
    EXPECT_EQ (line->GetName(), "Preset 7");
}

// Applies each edit directly to the page, without device reads. ApplyCopy and ApplyDragCopy work
// on page.opSlots, while ClearSelectedSlots and PasteClipboard work on the selected cells, so the
// steps set one or both.
TEST (RackholdDialog, EditsOfTheMirrors)
{
    Rig rig;
    // Set before Open, which fills the page from the device's names.
    rig.device.cabs.set (2, "<EMPTY>");
    rig.device.presets.set (1, "<EMPTY>");
    auto& d = rig.Open (1);

    // Clear skips an empty cab.
    rig.Select ({ 2 });
    d.ClearSelectedSlots();
    EXPECT_EQ (rig.Flags (2), 0);
    // Cut 3 and paste it onto 10: the target becomes emptied-data (1), not changed.
    rig.Select ({ 3 });
    d.GetCurrentPage().opSlots = { 3 };
    // false means cut: the slot goes to the clipboard and is emptied at once.
    d.ApplyCopy (false);
    EXPECT_EQ (rig.Flags (3), 1);
    EXPECT_EQ (rig.Name (3), "<EMPTY>");
    d.GetCurrentPage().opSlots = { 3 };
    // Copies slot 3 again after the cut has emptied it. The clipboard now holds an empty slot,
    // which is why slot 10 ends up with flag 1 and not 2.
    d.ApplyCopy (true);
    rig.Select ({ 10 });
    d.PasteClipboard();
    EXPECT_EQ (rig.Flags (10), 1);

    // Drag move of 5, 6, 7 onto 6: 5 empty, 6 to 8 the moved ones.
    auto& page = d.GetCurrentPage();
    page.opSlots = { 5, 6, 7 };
    page.opTarget = 6;
    // Sources and targets overlap: 5 goes to 6, 6 to 7 and 7 to 8. Copying slot by slot without
    // keeping the old contents would spread Cab 5 over all three; Cab 7 in slot 8 shows that this
    // doesn't happen. Only slot 5 is left empty, being a source but no target.
    d.ApplyDragCopy (false);
    EXPECT_EQ (rig.Name (5), "<EMPTY>");
    EXPECT_EQ (rig.Flags (5), 1);
    EXPECT_EQ (rig.Name (6), "Cab 5");
    EXPECT_EQ (rig.Name (8), "Cab 7");
    EXPECT_EQ (rig.Flags (8), 2);

    // Three dragged past the end.
    page.opSlots = { 0, 1, 4 };
    // Three items from 1022 would need 1022, 1023 and 1024, but 1023 is the last slot. The drop is
    // refused as a whole, so 1022 stays unmarked although it would have fitted.
    page.opTarget = 1022;
    d.ApplyDragCopy (true);
    EXPECT_TRUE (rig.LastText().startsWith ("Unable to complete the drop operation.\nThe number of dragged"));
    EXPECT_EQ (rig.Flags (1022), 0);

    // One clipboard slot onto five asks; Cancel changes nothing.
    page.opSlots = { 20 };
    d.ApplyCopy (true);
    // A single clipboard slot may fill a larger selection, but only after a question. After a yes,
    // the last of the five cells has the copy too.
    rig.Select ({ 30, 31, 32, 33, 34 });
    rig.services.dialogs.AnswerNext (false);
    d.PasteClipboard();
    EXPECT_TRUE (rig.LastText().startsWith ("Are you sure you want to paste the single clipboard item"));
    EXPECT_EQ (rig.Flags (30), 0);
    rig.services.dialogs.AnswerNext (true);
    d.PasteClipboard();
    EXPECT_EQ (rig.Name (34), "Cab 20");
    EXPECT_EQ (rig.Flags (34), 2);

    // Past the end, and several onto several.
    page.opSlots = { 40, 41, 42 };
    d.ApplyCopy (true);
    // The same limit as for a drop: three items don't fit from 1022 on, and nothing is written.
    rig.Select ({ 1022 });
    d.PasteClipboard();
    EXPECT_TRUE (rig.LastText().startsWith ("Unable to complete the paste operation."));
    EXPECT_EQ (rig.Flags (1022), 0);
    // Several items need exactly one start cell, so two selected cells are refused with an alert,
    // not a question.
    rig.Select ({ 100, 101 });
    d.PasteClipboard();
    EXPECT_EQ (rig.LastText(), "Please select only one item as the start of the Paste operation and try again.");
    d.CloseManager(); // marked: asked, answered no
    EXPECT_TRUE (d.isVisible());
    EXPECT_TRUE (rig.LastText().startsWith ("Warning: your unsaved changes will be discarded.\n\nDo you want to close?"));

    // Presets: Clear marks an "<EMPTY>" preset emptied.
    rig.services.dialogs.AnswerNext (true);
    // Returns false although the yes closes the window, so the outcome has to be read from
    // isVisible, not from the return value.
    EXPECT_FALSE (d.CloseManager());
    EXPECT_FALSE (d.isVisible());
    rig.Open (0);
    rig.Select ({ 1 });
    // Unlike the empty cab 2 above, which stayed at 0, an empty preset is marked by the same call.
    d.ClearSelectedSlots();
    EXPECT_EQ (rig.Flags (1), 1);
}

// Sorting must mark just the slots whose content changed, or a save would write presets that never
// moved. RevertSlot must bring back the name read from the device, not one from before the last
// edit.
TEST (RackholdDialog, AlphabetizeMarksOnlyWhatMovedAndRevertRestoresTheReadName)
{
    Rig rig;
    rig.device.presets.set (0, "A");
    rig.device.presets.set (1, "b");
    rig.device.presets.set (2, "a9");
    rig.device.presets.set (3, "a10");
    rig.device.presets.set (4, "<EMPTY>");
    auto& d = rig.Open (0);
    d.GetCurrentPage().opSlots = { 0, 1, 2, 3, 4 };
    // The order ignores case, compares digits by value and puts empties last: A, b, a9, a10
    // becomes A, a9, a10, b. A plain character comparison would put a10 before a9 and "<EMPTY>"
    // before all the letters.
    d.ApplyAlphabetize();
    for (const auto& [slot, name] : { std::pair { 0, "A" }, { 1, "a9" }, { 2, "a10" }, { 3, "b" }, { 4, "<EMPTY>" } })
        EXPECT_EQ (rig.Name (slot), name) << slot;
    // "A" and "<EMPTY>" were already in their places, so slots 0 and 4 keep flag 0.
    EXPECT_EQ (rig.Flags (0), 0);
    EXPECT_EQ (rig.Flags (4), 0);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ (rig.Flags (slot), 6) << slot;

    // Reverting takes away everything the mark added: the name, the flags, the cell state and the
    // number colour.
    d.RevertSlot (1);
    EXPECT_EQ (rig.Name (1), "b");
    EXPECT_EQ (rig.Flags (1), 0);
    EXPECT_EQ (d.GetCurrentPage().cellStates[1], 0);
    EXPECT_FALSE (rig.List().GetCell (1)->Item().hasNumberColour);
}

// Follows NAM slots through a refused rename, a stored dump, a save and a revert. What a revert
// gives back depends on whether the slot was saved in between.
TEST (RackholdDialog, StoreSaveAndRenameOfNamSlots)
{
    Rig rig;
    auto& d = rig.Open (3);
    rig.Select ({ 63 });
    EXPECT_FALSE (d.StartRename());
    EXPECT_EQ (rig.LastText(), "Unable to rename User Cab.\nThe cabinet data is either EMPTY or has been marked for deletion.");

    // An empty block holds no record, so it is refused and the slot stays as it was.
    EXPECT_FALSE (d.StoreSlotData ({}, 5));
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    // Cleared first, so that the fields not set here are zero in the dump.
    std::memset (record.get(), 0, sizeof (NAM_MODEL_RECORD));
    std::strcpy (record->name, "Fresh");
    juce::MemoryBlock dump;
    AppendNamDump (*record, 0, 5, 16, dump);
    // The slot takes its name, "Fresh", from the record inside the dump.
    ASSERT_TRUE (d.StoreSlotData (dump, 5));
    EXPECT_EQ (rig.Flags (5), 2);
    EXPECT_EQ (rig.Name (5), "Fresh");

    // A renamed slot with a colour mark keeps its colour under the new name once written.
    auto& slots = d.GetCurrentPage().slots;
    slots.SetSlotName (7, "Renamed", true);
    slots.SetSlotAttributes (7, true, (int) 0xff112233);
    d.MarkSlotSaved (7);
    // Colours are kept by name, so the renamed slot's colour has to be filed under "Renamed" when
    // the slot is marked saved.
    EXPECT_EQ (rig.services.config.GetColorAssignments().GetColor (60, "Renamed"), (int32_t) 0xff112233);
    EXPECT_EQ (rig.Flags (7), 0);
    EXPECT_EQ (d.GetCurrentPage().cellStates[7], 2);
    // Remembered by the page until closing, when it decides which names are refreshed.
    EXPECT_TRUE (d.GetCurrentPage().saved);
    // Revert after the save shows the written name, never an unsaved one (issue 62).
    d.RevertSlot (7);
    EXPECT_EQ (rig.Name (7), "Renamed");
    // Slot 5 was stored but never marked saved, so it falls back to "Model 5", the name read on
    // opening. Slot 7 was saved, so its new name has become the one to revert to.
    d.RevertSlot (5);
    EXPECT_EQ (rig.Name (5), "Model 5");

    d.CloseManager();
    // Only the NAM page has a save to its name, so closing refreshes that list and leaves the
    // presets alone.
    EXPECT_TRUE (rig.device.requests.contains ("refresh nam"));
    EXPECT_FALSE (rig.device.requests.contains ("refresh presets"));
}

// Closing sends the transfer mode request and then refreshes the preset names if presets were
// saved. A saved cab leads to no refresh.
TEST (RackholdDialog, CloseRefreshesWhatWasSavedAndSendsTransferModeOnlyWhereKnown)
{
    // For model 16 the request goes out at version 1.14 and not at 1.13; model 18 gets it at 1.0
    // already. With the ports shut nothing is sent, not even the refresh for a saved preset.
    struct CASE { int tab; uint32_t major, minor; uint8_t model; bool ports; const char* expected; };
    for (const auto& c : { CASE { 0, 28, 6, 16, true, "p114 0,refresh presets" }, CASE { 1, 28, 6, 16, true, "p114 0" },
                           CASE { 1, 1, 14, 16, true, "p114 0" }, CASE { 1, 1, 13, 16, true, "" },
                           CASE { 1, 1, 0, 18, true, "p114 0" }, CASE { 0, 1, 0, 18, false, "" } })
    {
        Rig rig;
        rig.device.info.major = c.major;
        rig.device.info.minor = c.minor;
        rig.device.info.model = c.model;
        rig.device.presets = Names (512, "P");
        auto& d = rig.Open (c.tab);
        // Drops what opening may have sent, so that only the requests made by closing are
        // compared.
        rig.device.requests.clear();
        d.GetCurrentPage().slots.SetSlotName (3, "x", true);
        d.MarkSlotSaved (3);
        // Shut only after opening, so the last case tests closing alone.
        rig.device.portsOpen = c.ports;
        EXPECT_TRUE (d.CloseManager());
        EXPECT_EQ (rig.device.requests.joinIntoString (","), c.expected) << c.tab << " " << c.major << "." << c.minor;
    }
}

// Slot 4 carries an unsaved mark, which would normally bring up the warning. With the device gone
// the window closes without it, and the listener is still told, once.
TEST (RackholdDialog, LostConnectionClosesWithoutAsking)
{
    Rig rig;
    auto& d = rig.Open (0);
    rig.Select ({ 4 });
    d.ClearSelectedSlots();
    rig.device.portsOpen = false;
    d.OnConnectionChanged (false);
    EXPECT_FALSE (d.isVisible());
    EXPECT_EQ (rig.Shown(), 0u);
    EXPECT_EQ (rig.listener.closed, 1);
}

TEST (RackholdDialog, ClosingDuringAJobOverShutPortsStopsItWithoutAQuestion)
{
    // Issue 62: the job used to run on against a closed port.
    Rig rig;
    auto& d = rig.Open (0);
    d.SetThreadForTest (std::make_unique<RackholdThread> (rig.device.info), JOB_WRITE_PRESETS);
    rig.device.portsOpen = false;
    // With the ports shut, the job is dropped and the window closes with no question.
    EXPECT_TRUE (d.CloseManager());
    EXPECT_FALSE (d.HasThread());
    EXPECT_EQ (rig.Shown(), 0u);

    rig.device.portsOpen = true;
    rig.Open (0);
    // With the ports open, the same call asks first. A no keeps both the job and the window; a yes
    // ends both.
    d.SetThreadForTest (std::make_unique<RackholdThread> (rig.device.info), JOB_READ_CABS);
    EXPECT_FALSE (d.CloseManager()); // answered no
    EXPECT_TRUE (rig.LastText().startsWith ("Manage is querying the data"));
    EXPECT_TRUE (d.HasThread());
    rig.services.dialogs.AnswerNext (true);
    d.CloseManager();
    EXPECT_FALSE (d.HasThread());
    EXPECT_FALSE (d.isVisible());
}

// Follows ConfirmSave through its outcomes: nothing marked, cancelled, confirmed, and confirmed
// without a question once the box was ticked.
TEST (RackholdDialog, SaveAsksOnceTheToggleWasTicked)
{
    Rig rig;
    auto& d = rig.Open (0);
    d.ConfirmSave();
    EXPECT_EQ (rig.LastText(), "Nothing to save.");
    EXPECT_EQ (rig.Writes(), 0);

    rig.Select ({ 2 });
    d.ClearSelectedSlots();
    d.ConfirmSave(); // no answer: cancelled
    EXPECT_TRUE (rig.LastText().startsWith ("Are you sure you want to save the changes?"));
    EXPECT_EQ (rig.services.dialogs.GetShown().back().button, "Don't show this message again");
    EXPECT_EQ (rig.Writes(), 0);
    rig.services.dialogs.AnswerNext (true);
    // The tick is given together with a yes. From then on ConfirmSave starts the write directly:
    // Writes() goes to 2 while the number of dialogs stays the same. The marks are still there for
    // the second save because the counting window writes nothing.
    rig.services.dialogs.TickNext (true);
    d.ConfirmSave();
    EXPECT_EQ (rig.Writes(), 1);
    const auto asked = rig.Shown();
    d.ConfirmSave();
    EXPECT_EQ (rig.Writes(), 2);
    EXPECT_EQ (rig.Shown(), asked);
}

// Leaving a tab discards its marks, so it asks first. A no must leave both the tab and the mark as
// they were.
TEST (RackholdDialog, TabSwitchWithMarksAsksAndYesRevertsAndSwitches)
{
    Rig rig;
    auto& d = rig.Open (0);
    rig.Select ({ 2 });
    d.ClearSelectedSlots();
    d.SwitchTab (1); // answered no
    EXPECT_EQ (rig.LastText(), "Warning: your unsaved changes will be discarded when switching tabs.\n\nDo you want to switch tabs?");
    EXPECT_EQ (d.GetCurrentTab(), 0);
    EXPECT_EQ (rig.Flags (2), 1);
    rig.services.dialogs.AnswerNext (true);
    d.SwitchTab (1);
    EXPECT_EQ (d.GetCurrentTab(), 1);
    int flags = -1;
    // Reads page 0 directly, since rig.Flags looks at the current page, which is now the cabs.
    d.GetPage (0).slots.GetSlotFlags (2, flags);
    EXPECT_EQ (flags, 0);
    const auto asked = rig.Shown();
    d.SwitchTab (1); // the current tab: nothing asked, nothing reloaded
    EXPECT_EQ (rig.Shown(), asked);
}

// With no marks the shortcut does nothing visible. With marks it asks, and only a yes restores the
// names and flags.
TEST (RackholdDialog, RevertAllAsksOnlyWithMarks)
{
    Rig rig;
    auto& d = rig.Open (0);
    const auto ctrlShiftZ = juce::KeyPress ('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0);
    d.keyPressed (ctrlShiftZ);
    EXPECT_EQ (rig.Shown(), 0u);
    rig.Select ({ 2 });
    d.ClearSelectedSlots();
    d.keyPressed (ctrlShiftZ); // answered no
    EXPECT_EQ (rig.LastText(), "Are you sure you want to undo all unsaved changes?");
    EXPECT_EQ (rig.Flags (2), 1);
    rig.services.dialogs.AnswerNext (true);
    d.keyPressed (ctrlShiftZ);
    EXPECT_EQ (rig.Flags (2), 0);
    EXPECT_EQ (rig.Name (2), "Preset 2");
}

// While a job exists, Delete is reported as handled but changes nothing, so a page can't be edited
// under a running transfer. The same key on the same selection works once the job is gone.
TEST (RackholdDialog, KeysAreSwallowedWhileAWorkerExistsExceptEscape)
{
    Rig rig;
    auto& d = rig.Open (0);
    rig.Select ({ 2 });
    d.SetThreadForTest (std::make_unique<RackholdThread> (rig.device.info), JOB_WRITE_PRESETS);
    EXPECT_TRUE (d.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_EQ (rig.Flags (2), 0);
    d.SetThreadForTest (nullptr, 0);
    EXPECT_TRUE (d.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_EQ (rig.Flags (2), 1);
}

// The group size comes from m_deviceValue2, and switching the stripes off sets it back to 0.
TEST (RackholdDialog, PedlBanksStripeGroupsUnlessOutlined)
{
    Rig rig;
    rig.services.config.m_deviceValue2 = 5;
    auto& d = rig.Open (0);
    d.ApplyPedlBankStripes (true);
    EXPECT_EQ (d.GetPedlBankSize(), 5);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ (rig.List().GetItemAt (i)->hasCustomBackground, (i / 5) % 2 == 0) << i;
    d.ApplyPedlBankStripes (false);
    EXPECT_EQ (d.GetPedlBankSize(), 0);
    EXPECT_FALSE (rig.List().GetItemAt (0)->hasCustomBackground);
}

// The pending mark has to appear in two places in the same colour: as an icon and as the colour of
// the slot number.
TEST (RackholdDialog, PendingAndSavedMarksAreDrawnInTheSkinColours)
{
    Rig rig;
    auto& d = rig.Open (0);
    ASSERT_TRUE (d.HasPendingColour());
    ASSERT_NE (d.GetPendingMark(), nullptr);
    juce::Image image (juce::Image::ARGB, 10, 10, true);
    {
        // The inner block ends the Graphics before the pixels are read.
        juce::Graphics g (image);
        d.GetPendingMark()->draw (g, 1.0f);
    }
    EXPECT_EQ (image.getPixelAt (5, 5).getARGB(), 0xffff5a4au);
    // The image starts out transparent and the corner stays that way, so the mark doesn't fill its
    // whole square.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    rig.Select ({ 2 });
    d.ClearSelectedSlots();
    const auto& item = rig.List().GetCell (2)->Item();
    EXPECT_TRUE (item.hasNumberColour);
    EXPECT_EQ (item.numberColour.getARGB(), 0xffff5a4au);
    EXPECT_TRUE (item.showIcon);
}

// Sends the shortcuts through keyPressed. The return value matters as much as the effect: true
// means that the key was used, false lets it travel on to other components.
TEST (RackholdDialog, EditingKeys)
{
    Rig rig;
    auto& d = rig.Open (0);
    // With data in every slot, Copy and Cut take effect at once and don't wait for a device read.
    GiveEverySlotData (d);
    const auto ctrl = [] (char c) { return juce::KeyPress (c, juce::ModifierKeys::commandModifier, 0); };
    rig.Select ({ 20, 21 });
    EXPECT_TRUE (d.keyPressed (ctrl ('c')));
    rig.Select ({ 30 });
    // The capital letter checks that the shortcut ignores case. Two copied slots pasted at 30 fill
    // 30 and 31.
    EXPECT_TRUE (d.keyPressed (ctrl ('V')));
    EXPECT_EQ (rig.Name (30), "Preset 20");
    EXPECT_EQ (rig.Name (31), "Preset 21");
    rig.Select ({ 40 });
    EXPECT_TRUE (d.keyPressed (ctrl ('x')));
    EXPECT_EQ (rig.Flags (40), 1);
    rig.Select ({ 41 });
    EXPECT_TRUE (d.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey)));
    EXPECT_EQ (rig.Flags (41), 1);
    rig.Select ({ 30 });
    // Reverts only the selected slot 30. Slots 31, 40 and 41 stay marked, which is why the save
    // below has something to ask about.
    EXPECT_TRUE (d.keyPressed (ctrl ('z'))); // the selection back to what was read
    EXPECT_EQ (rig.Name (30), "Preset 30");
    EXPECT_TRUE (d.keyPressed (ctrl ('s'))); // the save question, answered no
    EXPECT_TRUE (rig.LastText().startsWith ("Are you sure you want to save the changes?"));
    // Nothing selected: Delete and F2 are passed on.
    rig.List().SetCellSelected (30, false, true, false);
    EXPECT_FALSE (d.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_FALSE (d.keyPressed (juce::KeyPress (juce::KeyPress::F2Key)));
    // Counts as handled even though the unanswered warning keeps the window open.
    EXPECT_TRUE (d.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey))); // asks over the marks
    EXPECT_TRUE (rig.LastText().startsWith ("Warning: your unsaved changes will be discarded."));
}

// A cab's badge is tied to its content: it goes when the slot is cleared and returns with a
// revert.
TEST (RackholdDialog, CabBadgesComeFromTheResolutionKindAndGoWithTheName)
{
    Rig rig;
    rig.device.cabs.set (1, "<EMPTY>");
    RACKHOLD_DIALOG_SERVICES s;
    s.device = &rig.device;
    s.skin = &rig.services.skin.store;
    s.settings = &rig.services.config;
    // Gives "B" for kind 1 and "S" for any other, so an "S" in the list shows that the letter came
    // through this callback.
    s.cabBadge = [] (int kind, juce::String& letter, juce::Colour& colour, juce::String& word) {
        letter = kind == 1 ? "B" : "S";
        colour = juce::Colours::green;
        word = kind == 1 ? "Brillix" : "Standard";
        return true;
    };
    // Set by hand because Open would build a window without a badge callback; finding one here, it
    // only shows it.
    rig.dialog = std::make_unique<RackholdDialog> (s);
    rig.Open (1);
    EXPECT_TRUE (rig.List().GetItemAt (0)->hasBadge);
    EXPECT_EQ (rig.List().GetItemAt (0)->badgeLetter, "S");
    EXPECT_FALSE (rig.List().GetItemAt (1)->hasBadge); // an empty slot has none
    rig.Select ({ 0 });
    rig.dialog->ClearSelectedSlots();
    EXPECT_FALSE (rig.List().GetCell (0)->Item().hasBadge);
    rig.dialog->RevertSlot (0);
    EXPECT_EQ (rig.List().GetCell (0)->Item().badgeLetter, "S");
    rig.dialog->CloseManager();
    rig.Open (2); // Plenix cabs carry no badge
    EXPECT_FALSE (rig.List().GetItemAt (0)->hasBadge);
}

// FetchSlotsThenApply checks a drop before it reads or changes anything. A refused drop gives
// exactly one alert; an accepted one is applied at once, as every slot already holds data.
TEST (RackholdDialog, DragsAreVettedBeforeAnythingIsRead)
{
    // A null alert stands for a drop that goes through. In the first case 509 and 510 dropped on
    // 511 would need slot 512, one past the end. In the swap, 3 and 4 on 4 would use slots 4 and
    // 5, and 4 is itself being dragged.
    struct CASE { int opType; juce::Array<int> dragged; int target; bool unqueryableTarget; const char* alert; bool applied; };
    const CASE cases[] = {
        { 4, { 509, 510 }, 511, false, "The number of dragged items is greater", false }, // 57: past the end
        { 6, { 3, 4 }, 4, false, "The target overlaps", false },                          // 58: a swap over itself
        { 4, { 3 }, 9, true, "can not be queried", false },                              // 59
        { 5, { 3, 4 }, 4, false, nullptr, true },                                         // a move over itself goes ahead
        { 4, { 3 }, 9, false, nullptr, true },
    };
    for (const auto& c : cases)
    {
        Rig rig;
        auto& d = rig.Open (0);
        GiveEverySlotData (d);
        if (c.unqueryableTarget)
            rig.List().GetCell (c.target)->SetQueryable (false);
        auto& page = d.GetCurrentPage();
        // Sets up by hand what a drag leaves on the page before the drop is applied.
        page.opPending = true;
        page.opType = c.opType;
        page.opSlots = c.dragged;
        page.opTarget = c.target;
        const auto shown = rig.Shown();
        d.FetchSlotsThenApply();
        EXPECT_FALSE (d.HasThread()); // everything held data
        if (c.alert != nullptr)
        {
            ASSERT_EQ (rig.Shown(), shown + 1) << c.alert;
            EXPECT_TRUE (rig.LastText().contains (c.alert));
            EXPECT_TRUE (page.opPending); // a refusal leaves the setup until the next one
        }
        else
        {
            EXPECT_EQ (rig.Shown(), shown);
            EXPECT_FALSE (page.opPending);
            // The target takes the first dragged slot. For the move of 3 and 4 onto 4, slot 4 must
            // read "Preset 3", though it was a source as well.
            EXPECT_EQ (rig.Name (c.target), "Preset " + juce::String (c.dragged.getFirst()));
        }
    }
}

// Copying eleven slots brings up a warning about the waiting time if the setting asks for it;
// otherwise the copy runs straight away.
TEST (RackholdDialog, ElevenSlotsAskAboutTheWaitOnlyWithTheSetting)
{
    for (const bool ask : { true, false })
    {
        Rig rig;
        rig.services.config.m_promptManagerWaitTime = ask;
        auto& d = rig.Open (0);
        GiveEverySlotData (d);
        rig.List().SetCellSelected (0, true, true, false);
        for (int cell = 1; cell < 11; ++cell)
            rig.List().SetCellSelected (cell, true, false, false);
        // Used only when the question comes. With the setting off no dialog appears and the copy
        // must go through regardless.
        rig.services.dialogs.AnswerNext (false); // Cancel
        d.PrepareCopyOrCut (true);
        EXPECT_EQ (rig.Shown(), ask ? 1u : 0u);
        if (ask)
        {
            EXPECT_TRUE (rig.LastText().startsWith ("Large Manage operations"));
            // Cancel leaves the clipboard empty, so the eleven entries found at the end come from
            // the second, confirmed call.
            EXPECT_TRUE (d.GetCurrentPage().clipboard.empty());
            rig.services.dialogs.AnswerNext (true);
            d.PrepareCopyOrCut (true);
        }
        EXPECT_EQ (d.GetCurrentPage().clipboard.size(), 11u); // held data: applied at once
        EXPECT_FALSE (d.HasThread());
    }
}

// Asks for the enabled state of each command under different selections. One window serves all the
// cases, so each must leave the cells as it found them.
TEST (RackholdDialog, SlotMenuItemsFollowTheSelection)
{
    Rig rig;
    rig.device.cabs.set (2, "<EMPTY>");
    // enabled lists the commands that must be on; the others must be off. Three adjacent cells
    // lose 2101, 2106 and 2107, which a single cell has, and gain 2541, alphabetize. A cell that
    // can't be queried loses, among others, Copy (2103) and Cut (2105).
    struct CASE { int tab; juce::Array<int> cells; bool unqueryable; juce::Array<int> enabled; };
    const CASE cases[] = {
        { 0, {}, false, { 2100 } },
        { 0, { 4 }, false, { 2100, 2101, 2102, 2103, 2105, 2106, 2107, 2108, 2109, 2539, 2540 } },
        { 0, { 4, 5, 6 }, false, { 2100, 2102, 2103, 2105, 2108, 2109, 2539, 2540, 2541 } },
        { 0, { 4, 6 }, false, { 2100, 2102, 2103, 2105, 2108, 2109, 2539, 2540 } }, // a gap: no alphabetize
        { 0, { 4 }, true, { 2100, 2101, 2102, 2106, 2107, 2109, 2539 } },
        { 1, { 3 }, false, { 2100, 2101, 2102, 2103, 2105, 2106, 2107, 2108, 2109, 2538 } },
        { 1, { 2 }, false, { 2100, 2103, 2105, 2106, 2107, 2108, 2109 } }, // an empty cab
    };
    const int all[] = { 2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109, 2538, 2539, 2540, 2541 };
    for (const auto& c : cases)
    {
        auto& d = rig.Open (c.tab);
        juce::Array<ScrollableListCell*> opened; // opening selects the current slot
        rig.List().GetSelectedCells (opened);
        // Removes the selection made by opening; without this the first case would not be an empty
        // selection.
        for (auto* cell : opened)
            rig.List().SetCellSelected (rig.List().GetCellIndex (cell), false, false, false);
        bool first = true;
        for (const int cell : c.cells)
        {
            rig.List().SetCellSelected (cell, true, first, false);
            if (c.unqueryable)
                rig.List().GetCell (cell)->SetQueryable (false);
            first = false;
        }
        // Goes through all ids, not just the expected ones, so that a command wrongly enabled
        // fails too.
        for (const int id : all)
            EXPECT_EQ (d.IsSlotMenuItemEnabled (id), c.enabled.contains (id)) << "tab " << c.tab << " id " << id;
        // The cells outlive the case, so the flag is put back before the next one.
        for (const int cell : c.cells)
            rig.List().GetCell (cell)->SetQueryable (true);
        ASSERT_TRUE (d.CloseManager());
    }
}

// Compares the order of the menu on each tab, where 0 stands for a separator. Both cab tabs share
// one table, and 2538 appears only there.
TEST (RackholdDialog, SlotMenuTablesPerTab)
{
    Rig rig;
    const juce::Array<int> presets { 2105, 2103, 2104, 0, 2102, 2101, 2541, 0, 2107, 2108, 0, 2106, 0, 2540, 0, 2100, 0, 2109, 0, 2539 };
    const juce::Array<int> cabs { 2105, 2103, 2104, 0, 2102, 2101, 2541, 0, 2107, 2108, 2538, 0, 2100, 0, 2109 };
    const juce::Array<int> nam { 2105, 2103, 2104, 0, 2102, 2101, 2541, 0, 2107, 2108, 0, 2100, 0, 2109 };
    EXPECT_EQ (rig.Open (0).SlotMenuItems(), presets);
    EXPECT_EQ (rig.Open (1).SlotMenuItems(), cabs);
    EXPECT_EQ (rig.Open (2).SlotMenuItems(), cabs);
    EXPECT_EQ (rig.Open (3).SlotMenuItems(), nam);

    // Chosen through the menu: Copy fills the clipboard from held data.
    auto& d = rig.Open (0);
    GiveEverySlotData (d);
    rig.Select ({ 7 });
    juce::StringArray shown;
    // Takes the place of the menu on screen: it notes each item as text and shortcut, then returns
    // 2103 as if Copy had been clicked.
    PopupMenuSeam::ScopedPresenter presenter ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            if (! it.getItem().isSeparator)
                shown.add (it.getItem().text + "|" + it.getItem().shortcutKeyDescription);
        return 2103;
    });
    EXPECT_TRUE (d.ShowSlotMenu());
    EXPECT_EQ (shown[0], "Cut|" + juce::KeyPress ('X', juce::ModifierKeys::ctrlModifier, 0).getTextDescription());
    // Separators are left out of shown, so index 5 is the sixth command, 2541. Nothing follows the
    // bar because it has no shortcut.
    EXPECT_EQ (shown[5], "Alphabetize selected|");
    EXPECT_EQ (d.GetCurrentPage().clipboard.size(), 1u);
}

// Issue 114: the skin's column divider (2 pixels of ff333333) was read by nobody.
TEST (RackholdDialog, TheSlotListDrawsTheSkinsColumnDivider)
{
    Rig rig;
    rig.Open (0);
    auto& list = rig.List();
    // Cells run down the columns, so the cell with the index rows is the top one of the second
    // column, level with cell 0.
    const int rows = list.GetRowCount();
    ASSERT_GT (rows, 0);
    auto* first = list.GetCell (0);
    auto* next = list.GetCell (rows);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (next, nullptr);
    // Both cells are converted to the list's coordinates, the ones used by the snapshot below.
    const auto a = list.getLocalArea (first, first->getLocalBounds());
    const auto b = list.getLocalArea (next, next->getLocalBounds());
    ASSERT_LE (a.getRight(), b.getX());
    const auto image = list.createComponentSnapshot (list.getLocalBounds(), true, 1.0f);
    int divider = 0;
    // Scans one line at mid height, from 4 pixels inside the first cell to 4 inside the next, so a
    // divider that touches a cell edge is counted in full. At scale 1.0 a divider 2 pixels wide
    // gives exactly two matches.
    for (int x = a.getRight() - 4; x < b.getX() + 4; ++x)
        if (image.getPixelAt (x, a.getCentreY()).getARGB() == 0xff333333u)
            ++divider;
    EXPECT_EQ (divider, 2) << "between x " << a.getRight() << " and " << b.getX();
}
