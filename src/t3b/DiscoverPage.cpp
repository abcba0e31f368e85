/*
 * Stacks two ResultsPage feeds, each below a painted title, and passes their callbacks on to its
 * own. Data goes straight into the feeds through GetFeed; when a feed then changes its size,
 * childBoundsChanged runs UpdateLayout, which restacks both and resizes the page.
 */
#include "t3b/DiscoverPage.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

namespace t3b
{
namespace
{
constexpr int kTitleGap = 52;
const char* const kTitles[] { "Trending", "Latest" };
} // namespace

DiscoverPage::DiscoverPage()
{
    for (size_t i = 0; i < m_feeds.size(); ++i)
    {
        auto& feed = m_feeds[i];
        feed = std::make_unique<ResultsPage>();
        feed->onOpen = [this] (const t3k::Tone& tone) {
            if (onOpen)
                onOpen (tone);
        };
        feed->onHover = [this] (ResultRow* row, bool state) {
            if (onHover)
                onHover (row, state);
        };
        // Captures the feed's index by value, so each Retry reports its own feed.
        feed->onRetry = [this, which = (FEED) i] {
            if (onRetry)
                onRetry (which);
        };
        addAndMakeVisible (*feed);
    }
}

DiscoverPage::~DiscoverPage()
{
    // Makes UpdateLayout return early during teardown; it would otherwise dereference a feed that
    // is already reset.
    m_layingOut = true;
    for (auto& feed : m_feeds)
        feed.reset();
}

void DiscoverPage::SetScopeText (const juce::String& text)
{
    m_scopeText = text;
    repaint();
}

int DiscoverPage::UpdateLayout()
{
    // Laying out the feeds changes their bounds, which comes back here through childBoundsChanged;
    // the flag stops that recursion.
    if (m_layingOut)
        return getHeight();
    const juce::ScopedValueSetter<bool> guard (m_layingOut, true);
    const int w = getWidth() > 0 ? getWidth() : 1280;
    auto& trending = *m_feeds[TRENDING];
    auto& latest = *m_feeds[LATEST];
    trending.setBounds (0, kTitleGap, w, juce::jmax (1, trending.getHeight()));
    const int h1 = trending.UpdateLayout();
    latest.setBounds (0, h1 + 2 * kTitleGap, w, juce::jmax (1, latest.getHeight()));
    // With feeds 600 and 400 high, Latest starts at 704 and the page is 1104 high.
    const int height = h1 + latest.UpdateLayout() + 2 * kTitleGap;
    setSize (w, height);
    PlaceHeaders();
    repaint();
    return height;
}

void DiscoverPage::SetScrollTop (int y)
{
    m_scrollTop = y;
    PlaceHeaders();
}

void DiscoverPage::PlaceHeaders()
{
    // Converts the page's scroll position to each feed's own coordinates: at scroll 800, a feed at
    // y 704 gets 96.
    for (auto& feed : m_feeds)
        feed->SetScrollTop (m_scrollTop - feed->getY());
}

void DiscoverPage::Clear()
{
    for (auto& feed : m_feeds)
        feed->Clear();
    UpdateLayout();
}

void DiscoverPage::childBoundsChanged (juce::Component*)
{
    UpdateLayout();
}

void DiscoverPage::paint (juce::Graphics& g)
{
    const auto titleFont = MakeFont (22.0f, FONT_BOLD);
    for (size_t i = 0; i < m_feeds.size(); ++i)
    {
        const int top = m_feeds[i]->getY() - 28;
        DrawText (g, kTitles[i], titleFont, juce::Colour (colours::strongText), { 21, top, 1238, 28 },
                  juce::Justification::centredLeft);
        if (i == TRENDING && m_scopeText.isNotEmpty())
        {
            const int t = TextWidth (titleFont, kTitles[i]);
            // The width shrinks as the title grows, so the right edge stays at 1259, the same as
            // the title's.
            DrawText (g, "in " + m_scopeText, MakeFont (16.0f), juce::Colour (colours::bodyText),
                      { 21 + t + 10, top, juce::jmax (0, 1228 - t), 28 }, juce::Justification::centredLeft);
        }
    }
}
} // namespace t3b
