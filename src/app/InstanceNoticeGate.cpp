/*
 * Keeps the opening time of each connection and the state of one retry pause, and answers
 * questions from these two. Opened, Closed and the two accept results change the state; the other
 * calls only read it.
 */
#include "app/InstanceNoticeGate.h"

#include <algorithm>

namespace
{
// Differences of the wrapping millisecond counter.
uint32_t Since (uint32_t from, uint32_t now)
{
    // Unsigned subtraction survives the wrap: from 0xFFFFFFF0 to 0x10 gives 32.
    return now - from;
}
} // namespace

bool InstanceNoticeGate::MayAccept (uint32_t now) const
{
    const bool pausing = m_failures > 0 && Since (m_pauseFrom, now) < m_pauseMs;
    return ! pausing && GetOpenCount() < kMostOpen;
}

void InstanceNoticeGate::Opened (int connection, uint32_t now)
{
    m_opened[connection] = now;
}

void InstanceNoticeGate::Closed (int connection)
{
    m_opened.erase (connection);
}

std::vector<int> InstanceNoticeGate::Overdue (uint32_t now) const
{
    std::vector<int> overdue;
    for (const auto& [connection, opened] : m_opened)
        if (Since (opened, now) >= kSilentLimitMs)
            overdue.push_back (connection);
    return overdue;
}

void InstanceNoticeGate::AcceptFailed (uint32_t now)
{
    // Repeated failures pause for 100, 200, 400, 800, 1600, then 2000 ms; a success makes the next
    // failure start at 100 again.
    m_pauseMs = m_failures == 0 ? kFirstPauseMs : std::min (m_pauseMs * 2, kLongestPauseMs);
    m_pauseFrom = now;
    ++m_failures;
}

int InstanceNoticeGate::NextDueInMs (uint32_t now) const
{
    int64_t next = -1;
    const auto consider = [&] (uint32_t from, uint32_t length) {
        const auto passed = Since (from, now);
        // A connection opened 300 ms ago has 700 left; a 100 ms pause begun 40 ms ago has 60, so
        // 60 wins.
        const int64_t left = passed >= length ? 0 : (int64_t) (length - passed);
        next = next < 0 ? left : std::min (next, left);
    };
    for (const auto& entry : m_opened)
        consider (entry.second, kSilentLimitMs);
    if (m_failures > 0 && Since (m_pauseFrom, now) < m_pauseMs)
        consider (m_pauseFrom, m_pauseMs);
    return (int) next;
}
