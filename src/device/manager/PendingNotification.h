#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <mutex>

/** The device manager's last change code with its two status bytes, and whether the
    tick has still to broadcast it. The device manager owns it; any thread may post
    (job threads report through it), each call under its own lock. */
class PendingNotification
{
public:
    PendingNotification() = default;

    /** Replaces the code; a code not yet taken is overwritten, the newest wins. */
    void Post (int32_t code, uint8_t status1, uint8_t status2);
    /** Clears the pending flag; whether it was set. */
    bool TakePending();
    bool IsPending() const;
    /** The last code posted (0 before any), with its status bytes where asked. */
    int32_t Get (uint8_t* status1, uint8_t* status2) const;

private:
    mutable std::mutex m_lock;
    bool m_pending = false;
    int32_t m_code = 0;
    uint8_t m_status[2] = {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PendingNotification)
};
