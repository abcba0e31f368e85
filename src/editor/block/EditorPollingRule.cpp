/*
 * Decides which polling passes run on a tick, from the time since each last ran and, for two of
 * them, the transport's backlog.
 */
#include "editor/block/EditorPollingRule.h"

EDITOR_POLL_INTERVALS EDITOR_POLL_INTERVALS::FromSettings (const std::array<int32_t, 8>& intervals)
{
    auto at = [&intervals] (int i) { return intervals[(std::size_t) i] > 0 ? (uint32_t) intervals[(std::size_t) i] : 0u; };
    return { at (2), at (5), at (3) };
}

bool EditorPollingRule::Due (uint32_t now, uint32_t& last, uint32_t interval, bool allowed)
{
    // The unsigned difference stays right when the clock wraps. With an interval of 100, a pass
    // runs at 101 ms, not at 100. A refused pass keeps its old time, so it stays due.
    if (interval == 0 || ! allowed || now - last <= interval)
        return false;
    last = now;
    return true;
}

EDITOR_POLL_PASSES EditorPollingRule::Take (uint32_t now, int pending, const EDITOR_POLL_INTERVALS& intervals)
{
    const bool roomy = pending < kPendingLimit;
    EDITOR_POLL_PASSES passes;
    passes.controls = Due (now, m_last[0], intervals.controls, roomy);
    passes.modifiers = Due (now, m_last[1], intervals.modifiers, roomy);
    passes.meters = Due (now, m_last[2], intervals.meters, true);
    return passes;
}
