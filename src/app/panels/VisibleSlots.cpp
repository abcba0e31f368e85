/*
 * Keeps one bit per slot, at the slot's index in m_entries, in masks for visible, unwatched and
 * lately hidden. Watch sets a slot's bits from its component, and the listener callbacks then keep
 * them current. Slots in m_unwatched are asked directly instead. Entries are neither removed nor
 * reordered, so a bit from Add stays good.
 */
#include "app/panels/VisibleSlots.h"

#include <utility>

VisibleSlots::~VisibleSlots()
{
    for (auto& entry : m_entries)
        if (entry.watched != nullptr)
            entry.watched->removeComponentListener (this);
}

uint64_t VisibleSlots::Add (PanelSlot* slot)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (const auto bit = Find (slot); bit != 0)
        return bit;
    // A slot added before has already returned its bit, even when the set is full.
    if (slot == nullptr || m_entries.size() >= (size_t) kMaxSlots)
    {
        jassert (slot == nullptr);
        return 0;
    }
    m_entries.push_back ({ slot, nullptr });
    const int index = (int) m_entries.size() - 1;
    Watch (index);
    return uint64_t { 1 } << index;
}

uint64_t VisibleSlots::Visible() const
{
    uint64_t visible = m_visible;
    // Clears the lowest set bit each round: 0b1010 asks slot 1, then slot 3. The loop test also
    // keeps zero from __builtin_ctzll, which is undefined for it.
    for (uint64_t rest = m_unwatched; rest != 0; rest &= rest - 1)
    {
        const int index = __builtin_ctzll (rest);
        if (m_entries[(size_t) index].slot->IsVisible())
            visible |= uint64_t { 1 } << index;
    }
    return visible;
}

uint64_t VisibleSlots::Find (const PanelSlot* slot) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (slot != nullptr && m_entries[i].slot == slot)
            return uint64_t { 1 } << i;
    return 0;
}

bool VisibleSlots::Shows (PanelSlot* slot) const
{
    if (const auto bit = Find (slot); bit != 0)
        return (m_unwatched & bit) != 0 ? slot->IsVisible() : (m_visible & bit) != 0;
    return slot != nullptr && slot->IsVisible();
}

bool VisibleSlots::IsWhereTheTickLooks (const juce::Component& component, const juce::Component& home) const
{
    const juce::Component* top = &component;
    for (const auto* c = &component; c != nullptr; c = c->getParentComponent())
    {
        top = c;
        for (size_t i = 0; i < m_entries.size(); ++i)
        {
            const auto& entry = m_entries[i];
            const auto* own = entry.watched != nullptr ? entry.watched : entry.slot->GetComponent();
            // The innermost slot component around the component decides, so a hidden slot inside
            // home's window gives false.
            if (own == c)
                return IsVisible (uint64_t { 1 } << i);
        }
    }
    return top == home.getTopLevelComponent();
}

void VisibleSlots::Refresh()
{
    JUCE_ASSERT_MESSAGE_THREAD
    for (int i = 0; i < (int) m_entries.size(); ++i)
        if (m_entries[(size_t) i].slot->GetComponent() != m_entries[(size_t) i].watched)
            Watch (i);
}

void VisibleSlots::Watch (int index)
{
    auto& entry = m_entries[(size_t) index];
    const uint64_t bit = uint64_t { 1 } << index;
    // Must come before the pointer is overwritten, or the old component would keep this listener.
    if (entry.watched != nullptr)
        entry.watched->removeComponentListener (this);
    entry.watched = entry.slot->GetComponent();
    m_visible &= ~bit;
    m_unwatched &= ~bit;
    if (entry.watched == nullptr)
    {
        m_unwatched |= bit;
        return;
    }
    entry.watched->addComponentListener (this);
    // Read once here, as the listener reports only later changes.
    if (entry.watched->isVisible())
        m_visible |= bit;
}

void VisibleSlots::componentVisibilityChanged (juce::Component& component)
{
    // No early exit: slots that share a component are all updated.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].watched == &component)
        {
            const uint64_t bit = uint64_t { 1 } << i;
            m_visible = component.isVisible() ? (m_visible | bit) : (m_visible & ~bit);
            // Stays set until TakeHidden, even if the panel is shown again first.
            if (! component.isVisible())
                m_hidden |= bit;
        }
}

uint64_t VisibleSlots::TakeHidden()
{
    return std::exchange (m_hidden, 0);
}

void VisibleSlots::componentBeingDeleted (juce::Component& component)
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].watched == &component)
        {
            const uint64_t bit = uint64_t { 1 } << i;
            // Cleared so that neither Watch nor the destructor touches the deleted component.
            m_entries[i].watched = nullptr;
            m_visible &= ~bit;
            m_unwatched |= bit;
        }
}
