/*
 * Holds the selector values, pages and loose controls of one variant and picks the page that fills
 * a tab. Pages and controls are owned here through unique_ptr, and callers get plain pointers that
 * stay good while the variant lives, since nothing here removes an entry and a growing vector
 * moves the owners, not the objects. The tab search builds on the page list, so the order in which
 * pages were added decides which one wins.
 */
#include "model/layout/EffectVariant.h"

#include <algorithm>

void EffectVariant::AddValue (int value)
{
    if (! HasValue (value))
        m_values.push_back (value);
}

bool EffectVariant::HasValue (int value) const
{
    return std::find (m_values.begin(), m_values.end(), value) != m_values.end();
}

void EffectVariant::AddPage (std::unique_ptr<EffectPage> page)
{
    // Keeping null out here lets GetPagesWithNumber dereference each entry without a test.
    if (page != nullptr)
        m_pages.push_back (std::move (page));
}

EffectPage* EffectVariant::GetPage (int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[(size_t) index].get();
}

void EffectVariant::GetPagesWithNumber (int pageNum, std::vector<EffectPage*>& pages) const
{
    // The caller's vector is not cleared first, so earlier entries in it stay in front of the new
    // ones.
    for (const auto& page : m_pages)
        if (page->pageNum == pageNum)
            pages.push_back (page.get());
}

// Narrows the pages to those with the tab's number, then walks them in the order they were added.
// If tab 2 has a page that needs the value 5 and after it one without a condition, the value 5
// gives the first and the value 3 the second. Were the unconditional page added first, it would
// hide the other whenever its gates pass.
EffectPage* EffectVariant::FindPageForTab (int tab, uint32_t major, uint32_t minor,
                                           const ParameterValueFunction& currentValue) const
{
    if (tab < 0 || tab >= tabCount)
        return nullptr;

    std::vector<EffectPage*> candidates;
    GetPagesWithNumber (tab, candidates);

    for (auto* page : candidates)
    {
        // A page without a condition parameter must skip this test, because MatchesConditionValue
        // answers false for it and the page could never be shown.
        if (page->HasConditionParameter())
        {
            // Without a callback the value counts as 0, so a page whose list holds 0 still passes.
            const int value = currentValue != nullptr ? currentValue (page->effectId, page->conditionParameterId) : 0;
            if (! page->MatchesConditionValue ((int16_t) value))
                continue;
        }
        // The gates are tested last, and a page they refuse does not end the search: a later page
        // with the same number can still fill the tab.
        if (page->AppliesTo (major, minor))
            return page;
    }
    return nullptr;
}

void EffectVariant::AddControl (std::unique_ptr<EditorControl> control)
{
    if (control != nullptr)
        m_controls.push_back (std::move (control));
}
