/*
 * Keeps, for one scene's row, the last known channel, bypass and modifier value of each column's
 * block and decides when to ask again. Poll sends what is due through m_sender, and Take stores
 * the replies and names the columns they concern. The setters send changes without touching the
 * stored values, which follow with a later reply.
 */
#include "tools/panels/SceneRowPolling.h"

void SceneRowPolling::SetColumnBlock (int column, int blockId, int bypassParamId)
{
    if (column < 0 || column >= kColumns)
        return;
    auto& c = m_columns[(size_t) column];
    c.blockId = blockId;
    c.bypassParamId = blockId != 0 ? bypassParamId : kNoBypassParam;
    c.channelCount = 0;
    // Lets the next poll ask about the new block without waiting for a time-out; a late reply for
    // the old block no longer matches this column in Take.
    for (auto& p : c.polled)
        p.waiting = false;
}

void SceneRowPolling::SetChannelCount (int column, int count)
{
    if (column < 0 || column >= kColumns || m_columns[(size_t) column].blockId == 0)
        return;
    auto& c = m_columns[(size_t) column];
    c.channelCount = count;
    c.polled[kChannel].waiting = false;
}

void SceneRowPolling::Poll (uint32_t now, uint32_t intervalMs)
{
    // The unsigned difference survives a wrap of the clock: last poll 0xFFFFFFFB and now 5 give
    // 10. An interval of 0 turns polling off.
    if (intervalMs == 0 || (m_polledOnce && now - m_lastPoll <= intervalMs))
        return;
    m_lastPoll = now;
    m_polledOnce = true;
    // A refused name is offered once per poll until it is taken.
    if (m_refusedName)
        m_refusedName = ! m_sender.SubmitSceneName (m_scene, m_name);

    const auto due = [now] (const POLLED_VALUE& p) { return ! p.waiting || now - p.sentAt > (uint32_t) p.timeoutMs; };
    const auto stamp = [now] (POLLED_VALUE& p) {
        p.waiting = true;
        p.sentAt = now;
    };
    for (auto& c : m_columns)
    {
        if (c.blockId == 0)
            continue;
        if (due (c.polled[kChannel]))
        {
            stamp (c.polled[kChannel]);
            m_sender.QueryChannel (c.blockId, m_scene);
        }
        if (due (c.polled[kBypass]))
        {
            stamp (c.polled[kBypass]);
            m_sender.QueryBypass (c.blockId, m_scene);
        }
        auto& modifier = c.polled[kModifier];
        // Cleared apart from the query below, so a column without a bypass parameter does not stay
        // waiting.
        if (modifier.waiting && now - modifier.sentAt > (uint32_t) modifier.timeoutMs)
            modifier.waiting = false;
        if (! modifier.waiting && c.bypassParamId != kNoBypassParam)
        {
            stamp (modifier);
            m_sender.QueryModifier (c.blockId, c.bypassParamId);
        }
    }
}

std::vector<int> SceneRowPolling::Take (KIND kind, int blockId, int value)
{
    std::vector<int> updated;
    if (blockId == 0)
        return updated;
    for (int i = 0; i < kColumns; ++i)
    {
        auto& c = m_columns[(size_t) i];
        if (c.blockId != blockId)
            continue;
        // The same block may stand in several columns; one reply serves them all.
        c.polled[kind].value = value;
        c.polled[kind].waiting = false;
        updated.push_back (i);
    }
    return updated;
}

bool SceneRowPolling::ToggleBypass (int column, bool canBypass)
{
    if (column < 0 || column >= kColumns)
        return false;
    const auto& c = m_columns[(size_t) column];
    if (c.blockId == 0 || c.polled[kModifier].value != 0)
        return false;
    SetBypassInScene (m_scene, c.blockId, c.polled[kBypass].value == 0 ? 1 : 0, canBypass);
    return true;
}

void SceneRowPolling::SetBypassInScene (int scene, int blockId, int state, bool canBypass)
{
    if (! canBypass || blockId == 0)
        return;
    // The message for the current scene carries no scene number, so it fits just the row whose
    // scene is current; for another scene the number has to be sent along.
    if (scene == m_scene && m_isCurrent)
        m_sender.SetCurrentBypass (blockId, state);
    else
        m_sender.SetSceneBypass (blockId, scene, state);
}

void SceneRowPolling::SetChannelInScene (int scene, int blockId, int channel)
{
    if (blockId == 0)
        return;
    if (scene == m_scene && m_isCurrent)
        m_sender.SetCurrentChannel (blockId, channel);
    else
        m_sender.SetSceneChannel (blockId, scene, channel);
}

void SceneRowPolling::Rename (const std::vector<char>& trimmedName)
{
    m_name = trimmedName;
    m_refusedName = ! m_sender.SubmitSceneName (m_scene, m_name);
}

int SceneRowPolling::CopyToEndMask (int scene)
{
    if (scene < 0 || scene >= 7)
        return 0;
    // Sets the bits of the scenes after this one: scene 2 gives 0xFF & ~7 = 0xF8, scenes 3 to 7.
    // Scene 7 has none after it and gives 0 above.
    return 0xFF & ~((1 << (scene + 1)) - 1);
}

namespace
{
template <typename Action>
void ForEachEffectBlock (const uint32_t (&cells)[84], const SceneRowPolling::BlockFacts& facts, Action&& action)
{
    for (const auto cell : cells)
    {
        // The block id is the low 16 bits of a cell; ids outside 37 to 209, and blocks without
        // facts, are passed over.
        const int blockId = (int) (cell & 0xFFFF);
        int count = 0;
        uint32_t lastWord = 0;
        if (blockId < 37 || blockId > 209 || ! facts || ! facts (blockId, count, lastWord))
            continue;
        action (blockId, count, lastWord);
    }
}
} // namespace

void SceneRowPolling::SetAllBlocksBypass (const uint32_t (&cells)[84], const BlockFacts& facts, int state,
                                          const std::function<bool (int)>& canBypass)
{
    ForEachEffectBlock (cells, facts, [&] (int blockId, int, uint32_t lastWord) {
        if (lastWord == 0)
            SetBypassInScene (m_scene, blockId, state, ! canBypass || canBypass (blockId));
    });
}

void SceneRowPolling::SetAllBlocksChannel (const uint32_t (&cells)[84], const BlockFacts& facts, int channel)
{
    ForEachEffectBlock (cells, facts, [&] (int blockId, int count, uint32_t) {
        // A block with two channels takes 0 and 1; channel 2 leaves it unchanged.
        if (channel < count)
            SetChannelInScene (m_scene, blockId, channel);
    });
}
