#pragma once

#include "t3b/ListParts.h"
#include "t3b/PillButton.h"
#include "t3b/ResultRow.h"
#include "t3b/flows/ToneListFlow.h"

#include <functional>
#include <memory>
#include <vector>

namespace t3b
{
/** A list of tones in a rounded panel: a column header that sticks to the top of the
    visible area, one row per tone, and a footer with a pulsing skeleton while loading,
    "End of results", or an error with "Retry". Makes no requests: its owner appends pages
    and sets the footer state. Owned by its page or view; message thread. */
class ResultsPage final : public juce::Component, public ToneListSink
{
public:
    ResultsPage();
    ~ResultsPage() override;

    std::function<void (const t3k::Tone&)> onOpen;
    std::function<void (ResultRow*, bool)> onHover;
    std::function<void()> onRetry;

    void AddTones (const juce::Array<t3k::Tone>& tones) override;
    void SetLoading (bool loading) override;
    void SetEnd (bool end) override;
    void SetError (const juce::String& text) override;
    void SetNotice (const juce::String& text) override;
    void Clear() override;
    void SetOwnMode (bool ownMode);
    void SetScrollTop (int y);
    int GetContentHeight() const;
    /** Lays the rows and footer out; returns the page's new height. */
    int UpdateLayout();

    bool IsLoading() const override { return m_loading; }
    bool IsAnimating() const { return m_animation != nullptr; }
    bool IsOwnMode() const { return m_ownMode; }
    bool IsEnd() const { return m_end; }
    const juce::String& GetNotice() const { return m_notice; }
    const juce::String& GetError() const { return m_error; }
    int GetNumRows() const { return (int) m_rows.size(); }
    ResultRow* GetRow (int index) const;
    juce::Component& GetPanel();
    juce::Component& GetHeader();
    bool IsHeaderStuck() const;
    PillButton& GetRetryButton() { return m_retryButton; }
    /** The panel area the loading animation repaints. */
    juce::Rectangle<int> GetFooterArea() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    class Header;

    void PlaceHeader();
    void PaintFooter (juce::Graphics& g);

    std::unique_ptr<ListPanel> m_panel;
    std::unique_ptr<Header> m_header;
    std::vector<std::unique_ptr<ResultRow>> m_rows;
    PillButton m_retryButton { "Retry", PillButton::NEUTRAL };
    bool m_loading = false;
    bool m_end = false;
    bool m_ownMode = false;
    juce::String m_error;
    juce::String m_notice;
    double m_loadStart = 0.0;
    int m_scrollTop = 0;
    std::unique_ptr<juce::VBlankAttachment> m_animation;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResultsPage)
};
} // namespace t3b
