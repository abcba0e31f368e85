#pragma once

#include "app/panels/PanelSlot.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <vector>

/** Which of a set of slots show their panel, kept from the components' own visibility
    messages. The idle tick asks this one object instead of reading every hidden panel,
    each of which has gone cold in the 33 ms since the last tick. A slot without a
    component (a placeholder) or whose component went away is asked itself until
    Refresh finds one. At most 64 slots; message thread. */
class VisibleSlots final : private juce::ComponentListener
{
public:
    static constexpr int kMaxSlots = 64;

    VisibleSlots() = default;
    ~VisibleSlots() override;

    /** Watches the slot's component from now on; null slots are skipped. Returns the
        slot's bit (the one it has when added before), or 0 when none was taken. */
    uint64_t Add (PanelSlot* slot);
    /** The slot's bit, or 0 when it is not in the set. */
    uint64_t Find (const PanelSlot* slot) const;
    /** The bits of the slots whose component has its own visible flag set. */
    uint64_t Visible() const;
    bool IsVisible (uint64_t bit) const { return (Visible() & bit) != 0; }
    /** Whether the slot shows its panel: from its bit when it is in the set, else asked. */
    bool Shows (PanelSlot* slot) const;
    /** Calls `visit` with the index of each slot among `bits` that shows when its turn
        comes or is among `hiddenToo`, in the order they were added. Visibility is read
        again before each, so a panel that an earlier one opened or closed counts as it
        is then. */
    template <typename Visit>
    void ForEach (uint64_t bits, uint64_t hiddenToo, Visit&& visit)
    {
        for (uint64_t left = bits; left != 0;)
        {
            const uint64_t due = (Visible() | hiddenToo) & left;
            if (due == 0)
                return;
            const int index = __builtin_ctzll (due);
            left &= ~((uint64_t { 2 } << index) - 1); // this one and every earlier one
            visit (index);
        }
    }
    /** Whether the component sits where a tick looks: inside a slot's component that
        shows, or in `home`'s window and in no slot's component that is hidden. Anywhere
        else (a hidden slot, another window, no window) it is not. */
    bool IsWhereTheTickLooks (const juce::Component& component, const juce::Component& home) const;
    /** Takes up components that came or changed since the slots were added. */
    void Refresh();
    /** The bits of the slots whose component was hidden since the last call. */
    uint64_t TakeHidden();
    /** The slot of a bit's index, as Add placed it. */
    PanelSlot* SlotAt (int index) const { return m_entries[(size_t) index].slot; }

private:
    struct Entry
    {
        PanelSlot* slot = nullptr;
        juce::Component* watched = nullptr;
    };

    void Watch (int index);
    void componentVisibilityChanged (juce::Component& component) override;
    void componentBeingDeleted (juce::Component& component) override;

    std::vector<Entry> m_entries;
    uint64_t m_visible = 0;
    uint64_t m_unwatched = 0; // asked directly
    uint64_t m_hidden = 0;    // hidden since TakeHidden

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VisibleSlots)
};
