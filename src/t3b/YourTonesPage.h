#pragma once

#include "t3b/ChipGroup.h"
#include "t3b/ResultsPage.h"

namespace t3b
{
/** The signed-in user's tones: a chip switch between "Favorites", "Created" and
    "Downloaded" above one tone list. The view reads the section and fills the list.
    Owned by the view; message thread. */
class YourTonesPage final : public juce::Component
{
public:
    YourTonesPage();
    ~YourTonesPage() override;

    std::function<void()> onSectionChanged;

    static juce::String GetSectionLabel (int section);
    ChipGroup& GetSections() { return m_sections; }
    ResultsPage& GetResults() { return *m_results; }
    void SetSummary (const juce::String& text);
    int UpdateLayout();
    int GetContentHeight() const;
    void SetScrollTop (int y);

    void paint (juce::Graphics& g) override;
    void childBoundsChanged (juce::Component* child) override;

private:
    ChipGroup m_sections { "Your tones" };
    std::unique_ptr<ResultsPage> m_results;
    juce::String m_summary;
    int m_scrollTop = 0;
    bool m_layingOut = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (YourTonesPage)
};
} // namespace t3b
