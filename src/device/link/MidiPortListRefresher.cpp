/*
 * Keeps a port pair's lists fresh from a background thread and on demand. The due lock guards only
 * the time of the last read and the request flag, so RequestRefresh never waits for a listing; the
 * read lock is held through the listing itself.
 */
#include "device/link/MidiPortListRefresher.h"

#include "core/Clock.h"
#include "device/link/MidiPortPair.h"

namespace
{
constexpr int kStopWaitMs = 5000;
}

MidiPortListRefresher::MidiPortListRefresher (MidiPortPair& ports)
    : WakeableThread ("MidiPortLists"), m_ports (ports)
{
    RefreshNow();
    startThread();
}

MidiPortListRefresher::~MidiPortListRefresher()
{
    stopThread (kStopWaitMs);
}

void MidiPortListRefresher::RefreshNow()
{
    const std::lock_guard<std::mutex> read (m_readLock);
    {
        const std::lock_guard<std::mutex> due (m_dueLock);
        // Stamped before the listing, so a request made while it runs sets the flag again and gets
        // a read of its own.
        m_lastRead = Clock::Get().Now();
        m_requested = false;
    }
    m_ports.RefreshPortLists();
}

void MidiPortListRefresher::RequestRefresh()
{
    {
        const std::lock_guard<std::mutex> due (m_dueLock);
        m_requested = true;
    }
    Wake();
}

bool MidiPortListRefresher::ClaimDue (int& waitMs)
{
    const std::lock_guard<std::mutex> due (m_dueLock);
    const auto now = Clock::Get().Now();
    const auto elapsed = now - m_lastRead;
    if (m_requested || elapsed > kIntervalMs)
    {
        m_lastRead = now;
        m_requested = false;
        return true;
    }
    // The test above is strict, hence the extra 1: after 500 ms the wait is 1501, after exactly
    // 2000 it is 1.
    waitMs = (int) (kIntervalMs + 1 - elapsed);
    return false;
}

void MidiPortListRefresher::run()
{
    while (! threadShouldExit())
    {
        int waitMs = 0;
        if (ClaimDue (waitMs))
        {
            const std::lock_guard<std::mutex> read (m_readLock);
            m_ports.RefreshPortLists();
            continue;
        }
        SleepUntilWoken (Clock::Get().RealWaitMs (waitMs));
    }
}
