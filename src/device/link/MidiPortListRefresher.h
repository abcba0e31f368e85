#pragma once

#include "core/WakeableThread.h"
#include <juce_core/juce_core.h>

#include <cstdint>
#include <mutex>

class MidiPortPair;

/** Re-reads the port lists of a port pair on its own thread every two seconds, so the
    system's slow listing never holds up the message thread, which only reads the last
    lists from the pair. Owned by MidiProcessing; any thread may call it. */
class MidiPortListRefresher final : private WakeableThread
{
public:
    static constexpr uint32_t kIntervalMs = 2000;

    /** Reads the lists once here, then starts the thread. The pair must outlive it. */
    explicit MidiPortListRefresher (MidiPortPair& ports);
    ~MidiPortListRefresher() override;

    /** Re-reads the lists now, on the caller's thread; the next timed read counts from here. */
    void RefreshNow();
    /** Has the thread re-read the lists at once, without waiting for them. */
    void RequestRefresh();

private:
    void run() override;
    /** Whether a read is due, claiming it when it is; else how long until one is. */
    bool ClaimDue (int& waitMs);

    MidiPortPair& m_ports;

    // Serialises the reads: an older listing must never overwrite a newer one.
    std::mutex m_readLock;

    std::mutex m_dueLock;
    uint32_t m_lastRead = 0;
    bool m_requested = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiPortListRefresher)
};
