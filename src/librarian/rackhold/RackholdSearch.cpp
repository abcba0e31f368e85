/*
 * Keeps the matching slot numbers in ascending order and reports which cells need redrawing.
 */
#include "librarian/rackhold/RackholdSearch.h"

#include "core/SearchText.h"
#include "model/settings/GlobalConfiguration.h"

// The old matches are copied before the list is cleared, as they are needed for the comparison.
// With old matches 2 and 5 and new ones 5 and 9, the result is 2, 5, 9. Empty text skips the scan,
// so just the old matches come back.
juce::Array<int> RackholdSearch::Apply (const juce::String& text, int cellCount)
{
    const auto previous = m_matches;
    m_matches.clearQuick();
    const bool numbersToo = m_context.settings == nullptr || m_context.settings->m_searchNumberAndName;
    const bool nam = m_context.session.tab == RACKHOLD_TAB_NAM;
    const auto search = FoldForSearch (text);
    if (text.isNotEmpty())
        for (int i = 0; i < cellCount; ++i)
        {
            const auto* item = m_context.view.ItemAt (i);
            if (item == nullptr)
                continue;
            const bool match = (numbersToo && FoldedContains (item->number, search)) || FoldedContains (item->name, search)
                               || (nam && ! item->subItems.empty() && FoldedContains (item->subItems[0].text, search));
            if (match)
                m_matches.add (i);
        }
    // Only the cells whose look changes are touched: an empty search over 2048 cabs makes no cell.
    juce::Array<int> changed;
    for (const int i : previous)
        if (! m_matches.contains (i))
            changed.add (i);
    changed.addArray (m_matches);
    return changed;
}
