#pragma once

#include "t3b/ResultsPage.h"

#include <array>

namespace t3b
{
/** Two tone feeds under their titles, "Trending" (with the gear in scope) and "Latest".
    The view fills the feeds directly. Owned by the view; message thread. */
class DiscoverPage final : public juce::Component
{
public:
    enum FEED
    {
        TRENDING = 0,
        LATEST = 1
    };

    DiscoverPage();
    ~DiscoverPage() override;

    std::function<void (const t3k::Tone&)> onOpen;
    std::function<void (ResultRow*, bool)> onHover;
    std::function<void (FEED)> onRetry;

    ResultsPage& GetFeed (FEED feed) { return *m_feeds[(size_t) feed]; }
    void SetScopeText (const juce::String& text);
    const juce::String& GetScopeText() const { return m_scopeText; }
    int UpdateLayout();
    void SetScrollTop (int y);
    void Clear();

    void paint (juce::Graphics& g) override;
    void childBoundsChanged (juce::Component* child) override;

private:
    void PlaceHeaders();

    std::array<std::unique_ptr<ResultsPage>, 2> m_feeds;
    juce::String m_scopeText;
    bool m_layingOut = false;
    int m_scrollTop = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DiscoverPage)
};
} // namespace t3b
