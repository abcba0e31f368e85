/*
 * Keeps foot controller units on the editor's layout and view, and reads back what a unit shows.
 * Rebuild fills eight shared slots, the layout of unit n at n and its view at n + 4, and must run
 * before the others do anything. Send writes to the filled slots and arms their skip counts, Poll
 * asks for the values, and TakeReply uses the counts to tell an echo from a move made on the unit.
 */
#include "footctl/flows/PedlFollowers.h"

#include "device/family/PedlParamMap.h"
#include "footctl/flows/PedlSwitchLink.h"

namespace
{
constexpr int kFoot = PedlParamMap::kFootController;
constexpr int kFollowLayouts = 2237;
} // namespace

void PedlFollowers::Rebuild (const std::array<bool, 4>& following, bool views, uint16_t viewBase)
{
    // Fresh items also drop the skip counts and requests of the previous set. A blockId of -1
    // marks a slot as unused.
    for (auto& item : m_items)
        item = ITEM();
    m_following = false;
    for (int n = 0; n < 4; ++n)
    {
        if (! following[(size_t) n])
            continue;
        m_following = true;
        m_items[(size_t) n].blockId = kFoot;
        m_items[(size_t) n].paramId = kFollowLayouts + n;
        if (views)
        {
            m_items[(size_t) n + 4].blockId = kFoot;
            m_items[(size_t) n + 4].paramId = viewBase + n;
        }
    }
}

void PedlFollowers::Send (int layout, int view, bool ez)
{
    if (! m_following || ez)
        return;
    for (int n = 0; n < 4; ++n)
        for (const int i : { n, n + 4 })
        {
            auto& item = m_items[(size_t) i];
            if (item.blockId < 0 || item.paramId < 0)
                continue;
            // The device counts from 1: layout 2 goes out as 3, and TakeReply takes the 1 off
            // again.
            m_link.Write (item.blockId, item.paramId, (i < 4 ? layout : view) + 1);
            // Absorbs the answer to this set and the next poll's answer.
            item.skip = 2;
        }
}

void PedlFollowers::Poll()
{
    if (! m_following)
        return;
    for (int n = 0; n < 4; ++n)
    {
        auto& layout = m_items[(size_t) n];
        if (layout.blockId < 0)
            continue;
        m_link.AskValue (layout.blockId, layout.paramId);
        layout.request.MarkSent();
        auto& view = m_items[(size_t) n + 4];
        if (view.blockId >= 0)
        {
            m_link.AskValue (view.blockId, view.paramId);
            view.request.MarkSent();
        }
        return;   // only the lowest followed unit is asked
    }
}

PedlFollowers::REPLY PedlFollowers::TakeReply (int blockId, int paramId, int value, bool ez)
{
    if (! m_following || ez)
        return {};
    for (int n = 0; n < 8; ++n)
    {
        auto& item = m_items[(size_t) n];
        if (item.blockId != blockId || item.paramId != paramId)
            continue;
        // The request takes the value even when the reply is then absorbed, so it does not stay
        // open.
        item.request.Take (value);
        if (item.skip > 0)
        {
            --item.skip;
            return { REPLY::ABSORBED, -1 };
        }
        return { n < 4 ? REPLY::LAYOUT : REPLY::VIEW, value - 1 };
    }
    return {};
}
