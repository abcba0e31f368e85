/*
 * Maps a layout variant's pages onto a fixed row of tab slots and converts between two numberings:
 * the slot, which may have gaps, and the position, which counts shown tabs only. Fill has to run
 * first, because the selecting calls read the slots it leaves behind. It also drops the selection,
 * so a selecting call must follow it. What is remembered per effect type is the position, which
 * therefore outlives a refill.
 */
#include "editor/block/PageTabSet.h"

namespace
{
constexpr int kAmplifierType = 10;
} // namespace

PageTabSet::PageTabSet (bool ampStartsOnSecondPage)
{
    if (ampStartsOnSecondPage)
        m_remembered[kAmplifierType] = 1;
}

int PageTabSet::Fill (const EffectVariant* variant, uint32_t major, uint32_t minor,
                      const EffectVariant::ParameterValueFunction& currentValue, const TitleFunction& titleOf)
{
    m_selected = -1;
    int shown = 0;
    for (int slot = 0; slot < kTabs; ++slot)
    {
        auto& tab = m_tabs[(size_t) slot];
        tab = {};
        if (variant == nullptr)
            continue;
        tab.page = variant->FindPageForTab (slot, major, minor, currentValue);
        if (tab.page == nullptr)
            continue;
        tab.title = titleOf ? titleOf (*tab.page) : tab.page->name;
        // The tab is not counted yet, hence the + 1: a first shown tab in slot 3 is "Page 1".
        if (tab.title.isEmpty())
            tab.title = "Page " + juce::String (shown + 1);
        ++shown;
    }
    return shown;
}

int PageTabSet::GetShownCount() const
{
    int n = 0;
    for (const auto& tab : m_tabs)
        n += tab.page != nullptr ? 1 : 0;
    return n;
}

int PageTabSet::SlotOfPosition (int position) const
{
    // The && keeps empty slots from using up the position: with pages in slots 0, 2 and 5,
    // position 1 gives slot 2. A negative position never reaches 0 and ends at -1.
    for (int slot = 0; slot < kTabs; ++slot)
        if (m_tabs[(size_t) slot].page != nullptr && position-- == 0)
            return slot;
    return -1;
}

int PageTabSet::PositionOfSlot (int slot) const
{
    int position = 0;
    for (int s = 0; s < slot; ++s)
        position += m_tabs[(size_t) s].page != nullptr ? 1 : 0;
    return position;
}

int PageTabSet::GetRemembered (int effectType) const
{
    return effectType >= 0 && effectType < kEffectTypes ? m_remembered[(size_t) effectType] : 0;
}

void PageTabSet::Remember (int effectType, int position)
{
    if (effectType >= 0 && effectType < kEffectTypes)
        m_remembered[(size_t) effectType] = position;
}

int PageTabSet::SelectRemembered (int effectType)
{
    const int count = GetShownCount();
    if (GetRemembered (effectType) >= count || GetRemembered (effectType) < 0)
        Remember (effectType, 0);
    m_selected = SlotOfPosition (GetRemembered (effectType));
    return m_selected;
}

int PageTabSet::SelectSlot (int effectType, int slot)
{
    if (slot < 0 || slot >= kTabs || m_tabs[(size_t) slot].page == nullptr)
        return m_selected;
    Remember (effectType, PositionOfSlot (slot));
    m_selected = slot;
    return m_selected;
}

int PageTabSet::Step (int effectType, bool next)
{
    const int count = GetShownCount();
    if (count == 0)
        return -1;
    // With three tabs, next from position 2 gives 3 and wraps to 0; previous from 0 gives -1 and
    // wraps to 2.
    int position = GetRemembered (effectType) + (next ? 1 : -1);
    if (position >= count)
        position = 0;
    else if (position < 0)
        position = count - 1;
    Remember (effectType, position);
    m_selected = SlotOfPosition (position);
    return m_selected;
}
