/*
 * Stacks tone rows in a panel and draws one footer state below them. The setters store a state and
 * call UpdateLayout, which places the rows, sizes the panel and the page, and shows or hides the
 * retry button; PaintFooter then draws the matching footer. Both test error, then loading, then
 * end, and must keep the same order. While loading, a vertical-blank callback repaints the footer
 * area to drive the pulse.
 */
#include "t3b/ResultsPage.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/ListParts.h"
#include "t3b/ResultColumns.h"

#include <cmath>

namespace t3b
{
namespace
{
// Five skeleton rows of kRowHeight: 5 * 56 = 280. PaintFooter draws that many.
constexpr int kSkeletonHeight = 280;
// Holds the message at 8 to 36 and the retry button at 40 to 76 below the last row.
constexpr int kErrorHeight = 96;
constexpr int kEndHeight = 48;
constexpr double kPulseMs = 1600.0;

} // namespace

class ResultsPage::Header final : public StickyListHeader
{
public:
    // Set by ResultsPage::SetOwnMode together with the rows, so that labels and cells use the same
    // table.
    bool own = false;

    void paint (juce::Graphics& g) override
    {
        PaintBackground (g);
        const auto font = MakeFont (14.0f, FONT_BOLD);
        const auto& columns = ToneColumns (own);
        // Starts at 1 because the art column has no label.
        for (size_t i = 1; i < columns.size(); ++i)
        {
            const auto& column = columns[i];
            // Name and creator align with the inset text of the rows; the other labels are centred
            // over the full column width, like the values below them.
            const bool left = i == COL_NAME || i == COL_CREATOR;
            const auto span = left ? TextSpan (column) : juce::Range<int> (column.x, column.x + column.width);
            DrawText (g, column.label, font, juce::Colour (colours::bodyText),
                      { span.getStart(), 0, span.getLength(), getHeight() },
                      left ? juce::Justification::centredLeft : juce::Justification::centred);
        }
    }
};

ResultsPage::ResultsPage() : m_panel (std::make_unique<ListPanel>()), m_header (std::make_unique<Header>())
{
    m_panel->paintFooter = [this] (juce::Graphics& g) { PaintFooter (g); };
    addChildComponent (*m_panel);
    m_panel->addAndMakeVisible (*m_header);
    m_panel->addChildComponent (m_retryButton);
    m_retryButton.onClick = [this] {
        if (onRetry)
            onRetry();
    };
}

ResultsPage::~ResultsPage()
{
    // The animation callback uses m_panel, so it stops first; the rows then leave the panel while
    // it still exists.
    m_animation.reset();
    m_rows.clear();
}

ResultRow* ResultsPage::GetRow (int index) const
{
    return juce::isPositiveAndBelow (index, (int) m_rows.size()) ? m_rows[(size_t) index].get() : nullptr;
}

juce::Component& ResultsPage::GetPanel()
{
    return *m_panel;
}

juce::Component& ResultsPage::GetHeader()
{
    return *m_header;
}

bool ResultsPage::IsHeaderStuck() const
{
    return m_header->IsStuck();
}

// Appends without looking for duplicates, and lays out once after the whole batch.
void ResultsPage::AddTones (const juce::Array<t3k::Tone>& tones)
{
    for (const auto& tone : tones)
    {
        auto row = std::make_unique<ResultRow> (tone);
        row->SetOwnMode (m_ownMode);
        // onOpen is looked up at click time, so the owner may set or replace it after the rows
        // exist.
        row->onClick = [this] (ResultRow* clicked) {
            if (onOpen)
                onOpen (clicked->GetTone());
        };
        row->onHover = [this] (ResultRow* hovered, bool state) {
            if (onHover)
                onHover (hovered, state);
        };
        m_panel->addAndMakeVisible (*row);
        m_rows.push_back (std::move (row));
    }
    UpdateLayout();
}

void ResultsPage::SetLoading (bool loading)
{
    m_loading = loading;
    if (loading)
    {
        // A new attempt replaces the old error, so SetError has to come after SetLoading (true) to
        // be seen.
        m_error.clear();
        // A repeated call while loading keeps the start time, so the pulse does not jump.
        if (m_animation == nullptr)
        {
            m_loadStart = juce::Time::getMillisecondCounterHiRes();
            // Only the skeleton pulses: the rows above it are not repainted.
            m_animation = std::make_unique<juce::VBlankAttachment> (this, [this] { m_panel->repaint (GetFooterArea()); });
        }
    }
    else
    {
        m_animation.reset();
    }
    UpdateLayout();
}

void ResultsPage::SetEnd (bool end)
{
    m_end = end;
    UpdateLayout();
}

void ResultsPage::SetError (const juce::String& text)
{
    // The loading flag and animation are left as they are; an empty text removes the error.
    m_error = text;
    UpdateLayout();
}

void ResultsPage::SetNotice (const juce::String& text)
{
    m_notice = text;
    UpdateLayout();
}

// Own mode, the scroll position and the callbacks are kept.
void ResultsPage::Clear()
{
    m_animation.reset();
    m_rows.clear();
    m_loading = false;
    m_end = false;
    m_error.clear();
    m_notice.clear();
    UpdateLayout();
}

void ResultsPage::SetOwnMode (bool ownMode)
{
    m_ownMode = ownMode;
    if (m_header->own != ownMode)
    {
        m_header->own = ownMode;
        m_header->repaint();
    }
    for (auto& row : m_rows)
        row->SetOwnMode (ownMode);
    // The skeleton in the footer uses the same columns and has to follow the switch.
    m_panel->repaint();
}

void ResultsPage::SetScrollTop (int y)
{
    m_scrollTop = y;
    PlaceHeader();
}

int ResultsPage::GetContentHeight() const
{
    // Row heights plus one more, without the footer: 20 rows give 21 * 56 = 1176. The component's
    // real height is what UpdateLayout returns.
    return ((int) m_rows.size() + 1) * kRowHeight;
}

juce::Rectangle<int> ResultsPage::GetFooterArea() const
{
    return { 0, kHeaderHeight + kRowHeight * (int) m_rows.size(), kListWidth, kSkeletonHeight };
}

int ResultsPage::UpdateLayout()
{
    // With a footer below it, the last row is not the bottom of the panel and so is not marked
    // last.
    const bool footer = m_loading || m_end || m_error.isNotEmpty();
    int y = kHeaderHeight;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        auto& row = *m_rows[i];
        row.setBounds (0, y, kListWidth, kRowHeight);
        // Only the last row's corners and separator can change, so the others keep their pixels.
        row.SetLast (! footer && i + 1 == m_rows.size());
        y += kRowHeight;
    }
    // From here b grows to the panel's bottom while y stays at the footer's top. With 20 rows and
    // loading on, y is 1160, b is 1440 and the page is 1480 high.
    int b = y;
    if (m_error.isNotEmpty())
    {
        const int w = m_retryButton.GetIdealWidth();
        m_retryButton.setBounds ((kListWidth - w) / 2, b + 40, w, 36);
        b += kErrorHeight;
    }
    else if (m_loading)
    {
        b += kSkeletonHeight;
    }
    else if (m_end)
    {
        b += kEndHeight;
    }
    m_retryButton.setVisible (m_error.isNotEmpty());
    // m_end alone does not show the panel, so an empty finished list leaves room for the notice.
    const bool panelShown = ! m_rows.empty() || m_loading || m_error.isNotEmpty();
    m_panel->setVisible (panelShown);
    m_panel->setBounds (21, 16, kListWidth, b);
    const int height = panelShown ? b + 40 : 200;
    // Before the page has a width it takes 1280, the list plus 21 pixels on both sides.
    setSize (getWidth() > 0 ? getWidth() : 1280, height);
    // setSize calls resized() only when the size changes, so the header is placed explicitly.
    PlaceHeader();
    m_panel->repaint (0, y, kListWidth, b - y);
    repaint();
    return height;
}

void ResultsPage::resized()
{
    PlaceHeader();
}

void ResultsPage::PlaceHeader()
{
    m_header->Place (*m_panel, m_scrollTop);
}

void ResultsPage::paint (juce::Graphics& g)
{
    // The panel is a child and paints over this text; without the panel, the text at y 56 to 80
    // fits the 200-pixel page.
    if (m_notice.isNotEmpty())
        DrawText (g, m_notice, MakeFont (16.0f), juce::Colour (colours::bodyText), { 21, 56, kListWidth, 24 },
                  juce::Justification::centred);
}

void ResultsPage::PaintFooter (juce::Graphics& g)
{
    // In panel coordinates, the same value as y at the end of the row loop in UpdateLayout.
    const int b = kHeaderHeight + kRowHeight * (int) m_rows.size();
    if (m_error.isNotEmpty())
    {
        DrawText (g, m_error, MakeFont (15.0f), juce::Colour (colours::bodyText), { 0, b + 8, kListWidth, 28 },
                  juce::Justification::centred);
        return;
    }
    if (m_loading)
    {
        const double t = std::fmod (juce::Time::getMillisecondCounterHiRes() - m_loadStart, kPulseMs);
        // Runs between 0 and 1, which makes the alpha below swing from 0.55 to 1. At t = 0 it is
        // 0.5 (alpha 0.775), and at 400 ms it peaks.
        const double pulse = 0.5 + 0.5 * std::sin (juce::MathConstants<double>::twoPi * t / kPulseMs);
        g.setColour (juce::Colour (colours::separator).withMultipliedAlpha ((float) (0.55 + 0.45 * pulse)));
        const auto& columns = ToneColumns (m_ownMode);
        const auto name = TextSpan (columns[COL_NAME]);
        const auto creator = TextSpan (columns[COL_CREATOR]);
        for (int i = 0; i < 5; ++i)
        {
            const float c = (float) (b + i * kRowHeight + kRowHeight / 2);
            g.fillRoundedRectangle (12.0f, c - 24.0f, 53.0f, 48.0f, 6.0f);
            g.fillRoundedRectangle (90.0f, c - 7.0f, 0.7f * (float) name.getLength(), 14.0f, 4.0f);
            g.fillRoundedRectangle ((float) creator.getStart(), c - 7.0f, 0.6f * (float) creator.getLength(), 14.0f, 4.0f);
            // Runs to the table's end, so own mode also gets a bar in the link column. Bars are 48
            // wide and centred: the normal Type bar starts at 720 + 41 = 761.
            for (size_t k = COL_TYPE; k < columns.size(); ++k)
                g.fillRoundedRectangle ((float) columns[k].x + (float) (columns[k].width - 48) / 2.0f, c - 7.0f, 48.0f,
                                        14.0f, 4.0f);
        }
        return;
    }
    if (m_end)
        DrawText (g, "End of results", MakeFont (13.0f), juce::Colour (0xff6f6f6f), { 0, b, kListWidth, kEndHeight },
                  juce::Justification::centred);
}
} // namespace t3b
