#pragma once

#include "t3b/CreatorRow.h"
#include "t3b/ListParts.h"
#include "t3b/PillButton.h"
#include "t3b/flows/CreatorListFlow.h"

#include <functional>
#include <memory>
#include <vector>

namespace t3b
{
/** The list of creators with their counts under a sticky column header, and one footer:
    an error with "Retry", a still skeleton while loading, or "No creators found.". Owned
    by the view; message thread. */
class CreatorsPage final : public juce::Component, public CreatorListSink
{
public:
    CreatorsPage();
    ~CreatorsPage() override;

    std::function<void()> onRetry;
    std::function<void (const t3k::PublicUser&)> onOpen;

    void SetUsers (const juce::Array<t3k::PublicUser>& users) override;
    void SetLoading (bool loading) override;
    void SetError (const juce::String& text) override;
    void Clear();
    void SetScrollTop (int y);
    int UpdateLayout();

    int GetNumRows() const { return (int) m_rows.size(); }
    CreatorRow* GetRow (int index) const;
    juce::Component& GetPanel();
    juce::Component& GetHeader();
    bool IsHeaderStuck() const;
    PillButton& GetRetryButton() { return m_retryButton; }

    void resized() override;

private:
    class Header;

    void PlaceHeader();
    void PaintFooter (juce::Graphics& g);

    std::unique_ptr<ListPanel> m_panel;
    std::unique_ptr<Header> m_header;
    std::vector<std::unique_ptr<CreatorRow>> m_rows;
    PillButton m_retryButton { "Retry", PillButton::NEUTRAL };
    bool m_loading = false;
    bool m_empty = false;
    juce::String m_error;
    int m_scrollTop = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CreatorsPage)
};
} // namespace t3b
