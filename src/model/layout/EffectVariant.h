#pragma once

#include "model/layout/EffectPage.h"

#include <functional>

/** One alternative page set of an effect type, chosen by the value of the block's
    model-selecting parameter (an empty value list marks the default) and by the
    firmware gates. Owned by its EffectLayout. Message thread. */
class EffectVariant : public VersionControl
{
public:
    /** The block editor shows tabs 0..9. */
    static constexpr int tabCount = 10;

    /** Gives the current value of a parameter of the page's block (effect id 0 = the
        block being edited). */
    using ParameterValueFunction = std::function<int (uint16_t effectId, uint16_t parameterId)>;

    EffectVariant() = default;

    void SetName (const juce::String& name) { m_name = name; }
    const juce::String& GetName() const { return m_name; }

    /** Adds a selector value; one that is listed already is ignored. */
    void AddValue (int value);
    bool HasValue (int value) const;
    const std::vector<int>& GetValues() const { return m_values; }

    /** Appends a page (null is ignored). */
    void AddPage (std::unique_ptr<EffectPage> page);
    EffectPage* GetPage (int index) const;
    int GetPageCount() const { return (int) m_pages.size(); }

    /** Appends, in list order, every page for that tab number. */
    void GetPagesWithNumber (int pageNum, std::vector<EffectPage*>& pages) const;

    /** The page that fills tab n: the first page for that number whose condition (if it
        has one) passes for the parameter's current value and whose gates admit the
        firmware. Null when none qualifies or the tab is outside 0..9: the tab stays
        hidden and later tabs keep their numbers. */
    EffectPage* FindPageForTab (int tab, uint32_t major, uint32_t minor,
                                const ParameterValueFunction& currentValue) const;

    /** Controls placed directly under the variant. */
    void AddControl (std::unique_ptr<EditorControl> control);
    const std::vector<std::unique_ptr<EditorControl>>& GetControls() const { return m_controls; }

private:
    std::vector<std::unique_ptr<EditorControl>> m_controls;
    juce::String m_name;
    std::vector<int> m_values;
    std::vector<std::unique_ptr<EffectPage>> m_pages;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectVariant)
};
