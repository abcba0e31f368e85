/*
 * Turns a click, an activation or Save into the ids stored in the answer, and reshapes the
 * selection into a block when asked. Start must run each time the picker is shown, as Commit
 * measures the opening click from it.
 */
#include "librarian/picker/PickerChoice.h"

#include "core/Clock.h"
#include "librarian/picker/PickerAnswer.h"
#include "librarian/picker/PickerView.h"

void PickerChoice::Start (int currentValue)
{
    m_currentValue = currentValue & 0xFFFF;
    m_shownAt = Clock::Get().Now();
}

bool PickerChoice::Commit (PickerCells& cells, int kind, bool saveShown)
{
    if (Clock::ElapsedSince (m_shownAt) <= kOpeningClickMs)
        return true;
    if (kind == CLICKED || kind == ACTIVATED)
    {
        // A click counts only without Save, an activation only with it; the other is ignored and
        // returns true, as there is nothing to tell the user.
        if ((kind == CLICKED) == saveShown)
            return true;
        int first = -1;
        for (int i = 0; i < cells.Count() && first < 0; ++i)
            if (cells.IsSelected (i))
                first = i;
        if (first < 0 || ! cells.CellHasText (first))
            return true;
        const int id = cells.IdAt (first);
        m_currentValue = id & 0xFFFF;
        m_answer.Set (PICKER_CHOSEN, { id });
        cells.ShowChosen (id);
        return true;
    }
    juce::Array<int32_t> ids;
    for (int i = 0; i < cells.Count(); ++i)
        if (cells.IsSelected (i) && cells.CellHasText (i))
            ids.add (cells.IdAt (i));
    // A choice without an id would read as location 0 to the caller.
    if (ids.isEmpty())
        return false;
    m_answer.Set (PICKER_CHOSEN, ids);
    return true;
}

void PickerChoice::ForceBlock (PickerCells& cells) const
{
    int last = -1, first = -1;
    for (int i = 0; i < cells.Count(); ++i)
    {
        if (cells.ItemHasText (i))
            last = i;
        if (first < 0 && cells.IsSelected (i))
            first = i;
    }
    // A negative start leaves the selection untouched.
    const int start = BlockSelectionStart (first, last, m_maxSelection);
    if (start < 0)
        return;
    for (int i = 0; i < cells.Count(); ++i)
    {
        // With start 4 and a maximum of 3, cells 4, 5 and 6 end up selected and others are
        // cleared.
        const bool inBlock = i >= start && i < start + m_maxSelection;
        if (inBlock || cells.IsSelected (i))
            cells.SetSelected (i, inBlock);
    }
}
