/*
 * Picks the slots each tick visits by combining bit masks. A first request reported by the watch
 * at most sets a flag; the next ask turns that into a full round over the hidden slots it covers,
 * and a slot that answers no drops out of the candidates. Updates and replies each run their own
 * ask with their own mask.
 */
#include "app/panels/TickedPanels.h"

#include "device/manager/Vort3ComponentComm.h"

TickedPanels::TickedPanels (VisibleSlots& visible, const juce::Component& home) : m_visible (visible), m_home (home)
{
    CommRequestWatch::Add (*this);
}

TickedPanels::~TickedPanels() { CommRequestWatch::Remove (*this); }

void TickedPanels::OnFirstRequest (Vort3ComponentComm& comm)
{
    // On the path of every poll the strip sends: once an ask of all is due, nothing more
    // to learn.
    if (m_askAll)
        return;
    // A cross-cast: it gives null when the comm's object is not also a component.
    const auto* component = dynamic_cast<const juce::Component*> (&comm);
    if (component == nullptr || ! m_visible.IsWhereTheTickLooks (*component, m_home))
        m_askAll = true;
}

uint64_t TickedPanels::Add (TickedSlot* slot, bool takesReplies)
{
    const auto bit = m_visible.Add (slot);
    if (bit == 0)
        return 0;
    // Added first, so a slot's index is its bit's.
    jassert (bit == uint64_t { 1 } << m_slots.size());
    // With two slots held, the third has bit 1 << 2 = 4 and lands at index 2.
    m_slots.push_back (slot);
    m_updateBits |= bit;
    if (takesReplies)
        m_replyBits |= bit;
    return bit;
}

uint64_t TickedPanels::HiddenWithRequestsOut (uint64_t bits)
{
    if (m_askAll)
    {
        // Cleared before the slots are asked, so a request reported during the asking can set it
        // again for the next ask.
        m_askAll = false;
        m_mayHaveRequestsOut = ~uint64_t { 0 };
        // A component made since is taken up here.
        m_visible.Refresh();
    }
    m_mayHaveRequestsOut |= m_visible.TakeHidden();

    uint64_t out = 0;
    // Walks the set bits from the lowest; rest &= rest - 1 clears the one just handled. With bits
    // 1011, candidates 1010 and visible 0010, only 1000 is left, so slot 3 alone is asked.
    for (uint64_t rest = bits & m_mayHaveRequestsOut & ~m_visible.Visible(); rest != 0; rest &= rest - 1)
    {
        const int index = __builtin_ctzll (rest);
        const uint64_t bit = uint64_t { 1 } << index;
        // A no removes the candidate until the slot is newly hidden or all are asked again.
        if (m_visible.SlotAt (index)->HasRequestOut())
            out |= bit;
        else
            m_mayHaveRequestsOut &= ~bit;
    }
    return out;
}

uint64_t TickedPanels::RunUpdates (uint64_t alsoAsked)
{
    const uint64_t out = HiddenWithRequestsOut (m_updateBits | alsoAsked);
    m_visible.ForEach (m_updateBits, out, [this] (int i) { m_slots[(size_t) i]->PeriodicUpdate(); });
    // Tells who had a request out before the updates ran, not after.
    return out & alsoAsked;
}

void TickedPanels::ProcessReplies()
{
    const uint64_t out = HiddenWithRequestsOut (m_replyBits);
    m_visible.ForEach (m_replyBits, out, [this] (int i) { m_slots[(size_t) i]->ProcessReplies(); });
}
