#pragma once

#include "model/layout/EffectVariant.h"

#include <array>
#include <functional>

/** One of the block editor's ten page-tab slots. */
struct PAGE_TAB
{
    EffectPage* page = nullptr; // not owned; null while the slot shows no tab
    juce::String title;
};

/** Which of a layout variant's pages fill the ten tab slots, which tab is selected, and
    the selected position remembered per effect type for the editor's lifetime. Slots
    may be shown with gaps; the remembered position counts the shown tabs, so a hidden
    slot is never selected. Owned by the block editor; message thread. */
class PageTabSet
{
public:
    static constexpr int kTabs = EffectVariant::tabCount;
    static constexpr int kEffectTypes = 61;

    using TitleFunction = std::function<juce::String (const EffectPage&)>;

    /** The Amplifier (type 10) starts on its second page when asked (DEFAULT_AMP_IDEAL). */
    explicit PageTabSet (bool ampStartsOnSecondPage = false);

    /** Fills the slots for the variant (none: every slot empty). An empty title becomes
        "Page %d", numbered by the tabs shown so far. Gives the count of shown tabs. */
    int Fill (const EffectVariant* variant, uint32_t major, uint32_t minor,
              const EffectVariant::ParameterValueFunction& currentValue, const TitleFunction& titleOf);

    const PAGE_TAB& GetTab (int slot) const { return m_tabs[(size_t) juce::jlimit (0, kTabs - 1, slot)]; }
    int GetShownCount() const;

    /** Selects the remembered tab of the type, after setting a position beyond the shown
        tabs back to 0. The selected slot, -1 when no tab is shown. */
    int SelectRemembered (int effectType);
    /** A click on the tab in `slot`: selects it and remembers its position. */
    int SelectSlot (int effectType, int slot);
    /** The next (or previous) shown tab, wrapping round. The new slot, -1 with no tabs. */
    int Step (int effectType, bool next);

    int GetSelectedSlot() const { return m_selected; }
    EffectPage* GetSelectedPage() const { return m_selected >= 0 ? m_tabs[(size_t) m_selected].page : nullptr; }
    int GetRemembered (int effectType) const;

private:
    int SlotOfPosition (int position) const;
    int PositionOfSlot (int slot) const;
    void Remember (int effectType, int position);

    std::array<PAGE_TAB, kTabs> m_tabs {};
    std::array<int, kEffectTypes> m_remembered {};
    int m_selected = -1;
};
