/*
 * Turns menu choices and key presses on the slot list into calls on the flows held in the targets.
 * Items gives the rows of the current tab's table, IsItemEnabled judges an id against the present
 * selection, mirror flags and clipboard, and Run carries it out. HandleKey is a second way in: it
 * calls the same targets directly, mostly with short tests of its own instead of IsItemEnabled. No
 * state is kept here between calls, so each answer follows the selection of that moment.
 */
#include "librarian/rackhold/RackholdSlotMenuFlow.h"

#include "librarian/RackholdSlotMenu.h"
#include "librarian/rackhold/RackholdAudition.h"
#include "librarian/rackhold/RackholdExportFlow.h"
#include "librarian/rackhold/RackholdImportFlow.h"
#include "librarian/rackhold/RackholdSlotEdits.h"
#include "librarian/rackhold/RackholdTransfers.h"

namespace
{
enum SLOT_MENU_ID
{
    ID_SELECT_ALL = 2100,
    ID_RENAME = 2101,
    ID_CLEAR = 2102,
    ID_COPY = 2103,
    ID_PASTE = 2104,
    ID_CUT = 2105,
    ID_LOAD = 2106,
    ID_IMPORT = 2107,
    ID_EXPORT = 2108,
    ID_REVERT = 2109,
    ID_AUDITION = 2538,
    ID_RESET_AMPS = 2539,
    ID_SAVE_BLOCKS = 2540,
    ID_ALPHABETIZE = 2541
};
} // namespace

juce::Array<int> RackholdSlotMenuFlow::Items() const
{
    juce::Array<int> ids;
    // A tab without a table gives an empty list. Rows are read up to the one with MENU_TABLE_END,
    // so a table has to end with it.
    if (const auto* table = GetRackholdSlotMenu (m_context.session.tab))
        for (auto* row = table; row->id != MENU_TABLE_END; ++row)
            ids.add (row->id == MENU_SEPARATOR ? 0 : row->id);
    return ids;
}

// One cell that can't be queried makes this false. An empty selection gives true, so callers test
// the count as well.
bool RackholdSlotMenuFlow::IsSelectionQueryable() const
{
    for (const int slot : m_context.view.SelectedSlots())
        if (! m_context.view.IsCellQueryable (slot))
            return false;
    return true;
}

bool RackholdSlotMenuFlow::IsSelectionOneRun() const
{
    auto slots = m_context.view.SelectedSlots();
    slots.sort();
    // Sorted slots without gaps span exactly their count: 4, 5, 6 gives 6 - 4 + 1 = 3 for three
    // slots, while 4, 6 gives 3 for two and fails. A single slot is no run.
    return slots.size() > 1 && slots.getLast() - slots.getFirst() + 1 == slots.size();
}

int RackholdSlotMenuFlow::CountSelectedEmpty() const
{
    int count = 0;
    for (const int slot : m_context.view.SelectedSlots())
        if (RackholdCabSlotReadsEmpty (m_context, slot) || RackholdNamSlotReadsEmpty (m_context, slot))
            ++count;
    return count;
}

bool RackholdSlotMenuFlow::IsItemEnabled (int id) const
{
    const auto& view = m_context.view;
    const int tab = m_context.session.tab;
    const bool cabTab = IsRackholdCabTab (tab);
    const int d = view.SelectedCount();
    const bool queryable = IsSelectionQueryable();
    switch (id)
    {
        case ID_SELECT_ALL: return true;
        case ID_RENAME: return d == 1 && CountSelectedEmpty() == 0 && view.IsCellRenameEnabled (view.SelectedSlots().getFirst());
        // On a cab tab at least one selected slot must still hold something; with 3 selected and 3
        // empty, 3 < 3 is false. Other tabs only need a selection.
        case ID_CLEAR: return cabTab ? CountSelectedEmpty() < d : d > 0;
        case ID_COPY:
        case ID_CUT:
        case ID_EXPORT: return d > 0 && queryable;
        case ID_PASTE: return ! m_context.session.page->clipboard.empty();
        case ID_LOAD:
        {
            if (tab == RACKHOLD_TAB_NAM || d != 1)
                return false;
            if (cabTab)
                return queryable;
            // What remains here is a single slot outside the cab and NAM tabs. It can't be loaded
            // while its mirror data differs, since the flag DATA_CHANGED is set.
            int flags = 0;
            m_context.session.page->slots.GetSlotFlags (view.SelectedSlots().getFirst(), flags);
            return (flags & DEVICE_SLOT::DATA_CHANGED) == 0;
        }
        case ID_IMPORT: return d == 1;
        case ID_REVERT: return d > 0;
        case ID_RESET_AMPS: return tab == RACKHOLD_TAB_PRESETS && d > 0;
        case ID_AUDITION: return cabTab && d == 1 && queryable && CountSelectedEmpty() == 0;
        case ID_SAVE_BLOCKS: return tab == RACKHOLD_TAB_PRESETS && d > 0 && queryable;
        case ID_ALPHABETIZE: return d > 1 && IsSelectionOneRun();
        default: return false;
    }
}

// The item's state isn't tested here, so the caller asks IsItemEnabled first. An unknown id does
// nothing except refresh the selection status.
bool RackholdSlotMenuFlow::Run (int id)
{
    auto& t = m_targets;
    switch (id)
    {
        case ID_SELECT_ALL: t.selectAll(); break;
        // Returns at once, inverting the result: an opened editor gives false, and the status
        // update below is skipped.
        case ID_RENAME: return ! t.startRename();
        case ID_CLEAR: t.edits.ClearSelectedSlots(); break;
        case ID_COPY: t.transfers.PrepareCopyOrCut (true); break;
        case ID_CUT: t.transfers.PrepareCopyOrCut (false); break;
        case ID_PASTE: t.edits.PasteClipboard(); break;
        case ID_LOAD: t.loadSelectedPreset(); break;
        case ID_REVERT: t.edits.RevertSlots (false); break;
        case ID_RESET_AMPS: t.transfers.ResetAmpBlocks(); break;
        case ID_SAVE_BLOCKS: t.transfers.SaveAllBlocksToLibrary(); break;
        case ID_ALPHABETIZE: t.transfers.PrepareAlphabetize(); break;
        case ID_IMPORT: t.import.ImportFileToSelectedSlot(); break;
        case ID_EXPORT: t.exports.PrepareExport(); break;
        case ID_AUDITION: t.audition.PrepareCabAudition(); break;
        default: break;
    }
    m_context.view.UpdateSelectionStatus();
    return true;
}

// The order matters: Escape is tested before the busy check, so it still closes during a job. A
// key whose condition fails, such as Delete with nothing selected, falls through to false.
bool RackholdSlotMenuFlow::HandleKey (const juce::KeyPress& key)
{
    auto& t = m_targets;
    if (key.isKeyCode (juce::KeyPress::escapeKey))
    {
        t.close();
        return true;
    }
    // True reports the key as handled, so it is swallowed while work is running.
    if (t.busy())
        return true;
    const auto mods = key.getModifiers();
    const bool ctrl = mods.isCommandDown();
    const int selected = m_context.view.SelectedCount();
    // With Ctrl held the text character may be a control code: Ctrl+C can arrive as 3, which is
    // below the space, so the key code is used instead.
    const auto letter = juce::CharacterFunctions::toUpperCase (key.getTextCharacter() >= ' ' ? key.getTextCharacter()
                                                                                            : (juce::juce_wchar) key.getKeyCode());
    // The key code is compared in both cases, 67 or 99 for C, because the text character alone may
    // not tell the letter.
    const auto isLetter = [&] (char c) { return ctrl && (letter == (juce::juce_wchar) c || key.getKeyCode() == c || key.getKeyCode() == c + 32); };
    if ((key.isKeyCode (juce::KeyPress::backspaceKey) || key.isKeyCode (juce::KeyPress::deleteKey)) && selected > 0)
        return t.edits.ClearSelectedSlots(), true;
    if (key.isKeyCode (juce::KeyPress::F2Key) && selected == 1)
        return t.startRename(), true;
    if (key.isKeyCode (juce::KeyPress::F3Key) && ! ctrl)
        return t.focusSearch (mods.isShiftDown()), true;
    if (isLetter ('C') && selected > 0)
        return t.transfers.PrepareCopyOrCut (true), true;
    if (isLetter ('X') && selected > 0)
        return t.transfers.PrepareCopyOrCut (false), true;
    if (isLetter ('V') && ! m_context.session.page->clipboard.empty())
        return t.edits.PasteClipboard(), true;
    // Shift chooses between reverting the selected slots and all marked ones.
    if (isLetter ('Z'))
        return t.edits.RevertSlots (mods.isShiftDown()), true;
    if (isLetter ('S'))
        return t.edits.ConfirmSave(), true;
    // The keys of Import... and Export... act when their menu items could be chosen.
    if (isLetter ('I') && IsItemEnabled (ID_IMPORT))
        return t.import.ImportFileToSelectedSlot(), true;
    if (isLetter ('E') && IsItemEnabled (ID_EXPORT))
        return t.exports.PrepareExport(), true;
    return false;
}
