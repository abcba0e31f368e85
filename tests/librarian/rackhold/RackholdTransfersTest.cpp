#include "librarian/flows/RackholdJobFlow.h"
#include "librarian/rackhold/FakeRackholdSlotView.h"
#include "librarian/rackhold/RackholdAudition.h"
#include "librarian/rackhold/RackholdExportFlow.h"
#include "librarian/rackhold/RackholdImportFlow.h"
#include "librarian/rackhold/RackholdSlotEdits.h"
#include "librarian/rackhold/RackholdSlotMenuFlow.h"
#include "librarian/rackhold/RackholdTransfers.h"
#include "support/FakeRackholdDialogDevice.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

// The transfers and the slot menu over a slot view of plain items: no window, no list.
namespace
{
using FakeSlotView = FakeRackholdSlotView;

struct Rig
{
    explicit Rig (int tab, int count)
    {
        session.tab = tab;
        session.page = &session.pages[tab];
        for (int i = 0; i < count; ++i)
        {
            SLC_ITEM item;
            item.id = i;
            item.name = "Slot " + juce::String (i);
            view.items.push_back (item);
        }
        auto& page = *session.page;
        page.items = view.items;
        page.slots.Initialize (tab, count);
        for (int i = 0; i < count; ++i)
        {
            page.slots.SetSlotName (i, view.items[(size_t) i].name, false);
            juce::MemoryBlock data (8);
            data.fillWith ((uint8_t) i);
            page.slots.SetSlotData (i, data, false);
        }
    }

    juce::String Name (int slot) { return session.page->slots.GetSlot (slot)->name; }

    ScriptedDialogs dialogs;
    FakeRackholdDialogDevice device;
    RACKHOLD_SESSION session;
    FakeSlotView view;
    RACKHOLD_FLOW_CONTEXT context { session, view, device, nullptr, nullptr };
    RackholdJobFlow jobs { device };
    int jobsStarted = 0;
    RackholdSlotEdits edits { context, [] {} };
    RackholdTransfers transfers { context, jobs, edits,
                                  { [this] (int, const std::function<void (RackholdThread&)>&) { return ++jobsStarted, false; },
                                    [] {}, [] {}, [] (bool, bool, bool) {}, [] (const juce::String&) {} } };
    RackholdImportFlow import { context, jobs, edits, {} };
    RackholdExportFlow exports { context, transfers, {} };
    RackholdAudition audition { context, transfers, import, {} };
};
} // namespace

// A drop is vetted before anything moves: past the end, a swap onto itself and an
// unreadable target each refuse with their own text and leave every slot as it was; a
// move and a swap that fit carry the names and read nothing (every slot has its data).
TEST (RackholdTransfers, ADropIsRefusedOrAppliedAsItsTargetAllows)
{
    struct CASE
    {
        const char* what;
        int listChange;
        juce::Array<int> dragged;
        int target;
        int unqueryable;
        const char* refusal; // empty: applied
        juce::StringArray namesAfter; // slots 0-5
    };
    const CASE cases[] = {
        { "past the end", SLC_DROP_OPERATION_1, { 0, 1 }, 5, -1, "The number of dragged items is greater",
          { "Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5" } },
        { "swap overlapping", SLC_DROP_OPERATION_3, { 1, 2 }, 2, -1, "The target overlaps",
          { "Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5" } },
        { "unreadable target", SLC_DROP_OPERATION_1, { 0 }, 4, 4, "can not be queried",
          { "Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5" } },
        { "move", SLC_DROP_OPERATION_1, { 0, 1 }, 3, -1, "", { "", "", "Slot 2", "Slot 0", "Slot 1", "Slot 5" } },
        { "copy", SLC_DROP_OPERATION_2, { 0 }, 5, -1, "", { "Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 0" } },
        { "swap", SLC_DROP_OPERATION_3, { 0, 1 }, 3, -1, "", { "Slot 3", "Slot 4", "Slot 2", "Slot 0", "Slot 1", "Slot 5" } },
    };
    for (const auto& c : cases)
    {
        Rig rig (RACKHOLD_TAB_PRESETS, 6);
        if (c.unqueryable >= 0)
            rig.view.unqueryable.add (c.unqueryable);
        rig.transfers.PrepareDrop (c.listChange, c.dragged, c.target);
        if (juce::String (c.refusal).isNotEmpty())
            EXPECT_TRUE (rig.dialogs.LastText().contains (c.refusal)) << c.what << ": " << rig.dialogs.LastText();
        else
            EXPECT_TRUE (rig.dialogs.GetShown().empty()) << c.what << ": " << rig.dialogs.LastText();
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_EQ (rig.Name (slot), c.namesAfter[slot]) << c.what << ", slot " << slot;
        EXPECT_EQ (rig.jobsStarted, 0) << c.what;
    }
}

// A slot without its content is read before a cut empties anything: the job is asked
// for and nothing is cleared until its data came.
TEST (RackholdTransfers, ACutOfASlotWithoutDataReadsItFirstAndClearsNothingYet)
{
    Rig rig (RACKHOLD_TAB_PRESETS, 4);
    rig.session.page->slots.ClearSlotData (2);
    rig.view.selected = { 1, 2 };
    rig.transfers.PrepareCopyOrCut (false);
    EXPECT_EQ (rig.jobsStarted, 1);
    EXPECT_TRUE (rig.session.page->opPending);
    EXPECT_EQ (rig.session.page->fetchSlots, juce::Array<int> ({ 2 }));
    EXPECT_EQ (rig.Name (1), "Slot 1");
    EXPECT_EQ (rig.Name (2), "Slot 2");
}

// The slot menu's items by the selection as it stands, per tab.
TEST (RackholdSlotMenuFlow, ItemsAreOfferedByTheSelectionAndTheTab)
{
    struct CASE
    {
        const char* what;
        int tab;
        juce::Array<int> selected;
        int id;
        bool enabled;
    };
    const CASE cases[] = {
        { "sort a run", RACKHOLD_TAB_PRESETS, { 2, 3, 4 }, 2541, true },
        { "sort a gap", RACKHOLD_TAB_PRESETS, { 2, 4 }, 2541, false },
        { "sort one", RACKHOLD_TAB_PRESETS, { 2 }, 2541, false },
        { "rename one", RACKHOLD_TAB_PRESETS, { 1 }, 2101, true },
        { "rename two", RACKHOLD_TAB_PRESETS, { 1, 2 }, 2101, false },
        { "rename an empty cab", RACKHOLD_TAB_CABS, { 5 }, 2101, false },
        { "clear only empty cabs", RACKHOLD_TAB_CABS, { 5 }, 2102, false },
        { "clear a cab", RACKHOLD_TAB_CABS, { 4, 5 }, 2102, true },
        { "audition an empty cab", RACKHOLD_TAB_CABS, { 5 }, 2538, false },
        { "audition a cab", RACKHOLD_TAB_CABS, { 4 }, 2538, true },
        { "audition a preset", RACKHOLD_TAB_PRESETS, { 4 }, 2538, false },
        { "reset amps of presets", RACKHOLD_TAB_PRESETS, { 4 }, 2539, true },
        { "reset amps of cabs", RACKHOLD_TAB_CABS, { 4 }, 2539, false },
        { "paste without clipboard", RACKHOLD_TAB_PRESETS, { 4 }, 2104, false },
        { "load a NAM model", RACKHOLD_TAB_NAM, { 4 }, 2106, false },
    };
    for (const auto& c : cases)
    {
        Rig rig (c.tab, 6);
        // Slot 5 is an empty cab: named so, with no data.
        rig.view.items[5].name = RackholdEmptyName();
        rig.session.page->slots.SetSlotName (5, RackholdEmptyName(), false);
        rig.session.page->slots.ClearSlotData (5);
        rig.view.selected = c.selected;
        RackholdSlotMenuFlow menu (rig.context, { rig.edits, rig.transfers, rig.import, rig.exports, rig.audition, {}, {}, {}, {}, {}, {} });
        EXPECT_EQ (menu.IsItemEnabled (c.id), c.enabled) << c.what;
    }
}

// What an activation loads and where a rename may start: one selected slot, a preset
// without changed data, a cab slot that is not emptied (refused with a warning).
TEST (RackholdSlotEdits, ALoadOrARenameStartsOnlyOnOneSlotThatTakesIt)
{
    Rig presets (RACKHOLD_TAB_PRESETS, 4);
    EXPECT_EQ (presets.edits.PresetToLoad(), -1);
    presets.view.selected = { 2 };
    EXPECT_EQ (presets.edits.PresetToLoad(), 2);
    EXPECT_EQ (presets.edits.SlotToRename(), 2);
    presets.view.selected = { 1, 2 };
    EXPECT_EQ (presets.edits.PresetToLoad(), -1);
    EXPECT_EQ (presets.edits.SlotToRename(), -1);
    presets.view.selected = { 2 };
    presets.session.page->slots.SetSlotData (2, juce::MemoryBlock (8, true), true);
    EXPECT_EQ (presets.edits.PresetToLoad(), -1) << "a changed preset is not loaded over";

    Rig cabs (RACKHOLD_TAB_CABS, 4);
    cabs.view.selected = { 1 };
    EXPECT_EQ (cabs.edits.PresetToLoad(), -1);
    EXPECT_EQ (cabs.edits.SlotToRename(), 1);
    EXPECT_TRUE (cabs.dialogs.GetShown().empty());
    cabs.view.items[1].name = RackholdEmptyName();
    EXPECT_EQ (cabs.edits.SlotToRename(), -1);
    EXPECT_TRUE (cabs.dialogs.LastText().contains ("Unable to rename")) << cabs.dialogs.LastText();
}
