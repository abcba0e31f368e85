#pragma once

#include <cstdint>
#include <map>
#include <vector>

/** What the notice socket lets in: peers of this user only, at most kMostOpen
    connections at once, each closed kSilentLimitMs after it opened, and after a failed
    accept (out of descriptors, say) a pause that doubles up to kLongestPauseMs instead of
    trying again at once. Pure: times are Clock milliseconds given by the owner, the
    notice socket, on the message thread. */
class InstanceNoticeGate final
{
public:
    static constexpr int kMostOpen = 4;
    static constexpr uint32_t kSilentLimitMs = 1000;
    static constexpr uint32_t kFirstPauseMs = 100;
    static constexpr uint32_t kLongestPauseMs = 2000;

    /** A peer counts only when its credentials are known and name this user. */
    static bool AcceptsPeer (bool credentialsKnown, uint32_t peerUid, uint32_t ownUid)
    {
        return credentialsKnown && peerUid == ownUid;
    }

    /** True when another connection may be taken now. */
    bool MayAccept (uint32_t now) const;
    void Opened (int connection, uint32_t now);
    void Closed (int connection);
    /** The connections open for kSilentLimitMs or longer. */
    std::vector<int> Overdue (uint32_t now) const;

    void AcceptFailed (uint32_t now);
    void AcceptSucceeded() { m_failures = 0; }

    /** Milliseconds until an open connection falls due or the pause ends; -1 when
        nothing will. */
    int NextDueInMs (uint32_t now) const;

    int GetOpenCount() const { return (int) m_opened.size(); }

private:
    std::map<int, uint32_t> m_opened; // connection -> when it opened
    int m_failures = 0;
    uint32_t m_pauseFrom = 0;
    uint32_t m_pauseMs = 0;
};
