#pragma once

#include <optional>

/** The block editor's page that another window shows (the Controllers block's sequencer):
    which page tab the editor showed before, so that once that window has been seen open
    and then closes, the editor goes back to a page of its own instead of staying empty.
    Pure state; message thread. */
class HandedOffPage
{
public:
    /** The editor built a page of its own, on that tab. */
    void Built (int slot)
    {
        m_handedOff = m_seenOpen = false;
        m_lastOwnSlot = slot;
    }

    /** The editor gave its selected page to the other window. */
    void HandedOff() { m_handedOff = true, m_seenOpen = false; }

    /** Once per tick, with whether the other window shows: the tab to go back to once it
        has closed (the first one when the editor built none of its own before). */
    std::optional<int> Tick (bool otherWindowShows)
    {
        if (! m_handedOff)
            return std::nullopt;
        if (otherWindowShows)
        {
            m_seenOpen = true;
            return std::nullopt;
        }
        if (! m_seenOpen)
            return std::nullopt;
        m_handedOff = m_seenOpen = false;
        return m_lastOwnSlot;
    }

    /** Another block is shown: nothing of the last one's pages is kept. */
    void Forget() { m_handedOff = m_seenOpen = false, m_lastOwnSlot = 0; }

private:
    bool m_handedOff = false, m_seenOpen = false;
    int m_lastOwnSlot = 0;
};
