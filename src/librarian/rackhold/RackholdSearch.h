#pragma once

// The slot list's search: which cells match the search text and which is the next one to
// go to. Owned by the librarian window, which draws the cells it names; message thread.

#include "librarian/rackhold/RackholdSession.h"

class RackholdSearch
{
public:
    explicit RackholdSearch (const RACKHOLD_FLOW_CONTEXT& context) : m_context (context) {}

    /** Finds the first `cellCount` cells that match `text` (empty: none), by name, by
        number where the settings say so and by model type on the NAM tab. Gives the cells
        whose look changes: those that stopped matching, then every match. */
    juce::Array<int> Apply (const juce::String& text, int cellCount);
    /** Forgets the matches without redrawing (the cells are made anew). */
    void Forget() { m_matches.clearQuick(); }
    bool IsMatch (int slot) const { return m_matches.contains (slot); }
    const juce::Array<int>& Matches() const { return m_matches; }
    /** The match after (or before) `current`; -1 when none. */
    int Next (int current, bool forward) const { return RackholdNextSearchMatch (m_matches, current, forward); }

private:
    const RACKHOLD_FLOW_CONTEXT& m_context;
    juce::Array<int> m_matches;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdSearch)
};
