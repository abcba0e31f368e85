#pragma once

#include "app/panels/PanelSlot.h"
#include "app/panels/VisibleSlots.h"
#include "device/manager/CommRequestWatch.h"

#include <cstdint>
#include <vector>

/** The panels the tick visits for their periodic update and replies: a shown one on
    every tick, a hidden one only while it has a request out. One hidden since the last
    ask is asked on each until it has none left. Every hidden one is asked on the first
    ask, and again once a comm queues a first request where no tick looks: in a hidden
    panel, outside the window of `home` (the main content), or in no component at all.
    Nothing else makes a hidden panel asked. Owned by the main content, over its set of
    visible slots; message thread. */
class TickedPanels final : private CommRequestWatch
{
public:
    TickedPanels (VisibleSlots& visible, const juce::Component& home);
    ~TickedPanels() override;

    /** Takes the slot into the set before any other slot is added to it; returns its
        bit, or 0 for a null slot. One that does not take replies only updates. */
    uint64_t Add (TickedSlot* slot, bool takesReplies);
    /** The hidden slots among `bits` (any of the set's) that have a request out. */
    uint64_t HiddenWithRequestsOut (uint64_t bits);
    /** Runs the periodic update of the ticked slots that show or have a request out;
        returns the hidden ones among `alsoAsked` that have one. */
    uint64_t RunUpdates (uint64_t alsoAsked);
    /** Hands the replies to the ticked slots that take them and show or wait for one. */
    void ProcessReplies();

private:
    void OnFirstRequest (Vort3ComponentComm& comm) override;

    VisibleSlots& m_visible;
    const juce::Component& m_home;
    std::vector<TickedSlot*> m_slots; // at the index of their bit
    uint64_t m_updateBits = 0, m_replyBits = 0;
    bool m_askAll = true; // the first ask asks every one
    uint64_t m_mayHaveRequestsOut = 0;

    JUCE_DECLARE_NON_COPYABLE (TickedPanels)
};
