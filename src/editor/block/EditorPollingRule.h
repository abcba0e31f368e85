#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/** The three intervals the block editor polls at: control values, modifiers, and meters
    with graphs. 0 stops that pass (polling suspended, communication paused). */
struct EDITOR_POLL_INTERVALS
{
    uint32_t controls = 0, modifiers = 0, meters = 0;

    /** From the settings' eight intervals of the polling clock (r x 100, r x 600 and
        r x 33 ms at indices 2, 5 and 3); all 0 when the array was cleared. */
    static EDITOR_POLL_INTERVALS FromSettings (const std::array<int32_t, 8>& intervals);
};

/** The passes due on one tick. */
struct EDITOR_POLL_PASSES
{
    bool controls = false, modifiers = false, meters = false;
};

/** When the block editor sends its polling passes: each pass once more than its interval
    has passed since it last ran; the control and modifier passes only while fewer than
    kPendingLimit transactions wait on the transport, so a page of many controls never
    floods it, while meters and graphs, which must move smoothly, never wait. Owned by
    the editor; message thread. */
class EditorPollingRule
{
public:
    static constexpr int kPendingLimit = 50;

    /** The passes due at `now` (ms of the Clock) with `pending` transactions waiting;
        a pass that is due is taken as run. */
    EDITOR_POLL_PASSES Take (uint32_t now, int pending, const EDITOR_POLL_INTERVALS& intervals);
    /** Every pass is due again as soon as its interval allows. */
    void Reset() { m_last = {}; }

private:
    static bool Due (uint32_t now, uint32_t& last, uint32_t interval, bool allowed);

    std::array<uint32_t, 3> m_last {};
};
