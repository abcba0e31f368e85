/*
 * Stacks creator rows under a sticky header in one panel, with at most one footer state below
 * them. SetUsers, SetLoading, SetError and Clear change the rows and state flags, then call
 * UpdateLayout, which sizes the panel and the page. PaintFooter reads the same flags later, so
 * both must test them in the same order: error, loading, empty. Scrolling only moves the header.
 */
#include "t3b/CreatorsPage.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/ListParts.h"
#include "t3b/ResultColumns.h"

namespace t3b
{
class CreatorsPage::Header final : public StickyListHeader
{
public:
    void paint (juce::Graphics& g) override
    {
        PaintBackground (g);
        const auto font = MakeFont (14.0f, FONT_BOLD);
        const auto colour = juce::Colour (colours::bodyText);
        const auto& columns = CreatorColumns();
        // Column 1 starts at x 84, the same left edge as the placeholder name bars in PaintFooter.
        // Column 0 gets no label, and the loop below starts at 2 because this one is already
        // drawn.
        DrawText (g, columns[1].label, font, colour, { 84, 0, 682, getHeight() }, juce::Justification::centredLeft);
        for (size_t i = 2; i < columns.size(); ++i)
        {
            const auto span = TextSpan (columns[i]);
            DrawText (g, columns[i].label, font, colour, { span.getStart(), 0, span.getLength(), getHeight() },
                      juce::Justification::centred);
        }
    }
};

CreatorsPage::CreatorsPage() : m_panel (std::make_unique<ListPanel>()), m_header (std::make_unique<Header>())
{
    m_panel->paintFooter = [this] (juce::Graphics& g) { PaintFooter (g); };
    addAndMakeVisible (*m_panel);
    m_panel->addAndMakeVisible (*m_header);
    // Added without being shown; UpdateLayout makes it visible while there is an error text.
    m_panel->addChildComponent (m_retryButton);
    m_retryButton.onClick = [this] {
        if (onRetry)
            onRetry();
    };
}

CreatorsPage::~CreatorsPage()
{
    // Removes the rows while the panel, their parent component, still exists.
    m_rows.clear();
}

CreatorRow* CreatorsPage::GetRow (int index) const
{
    // With three rows, indexes 0 to 2 give a row, while -1 and 3 give null.
    return juce::isPositiveAndBelow (index, (int) m_rows.size()) ? m_rows[(size_t) index].get() : nullptr;
}

juce::Component& CreatorsPage::GetPanel()
{
    return *m_panel;
}

juce::Component& CreatorsPage::GetHeader()
{
    return *m_header;
}

bool CreatorsPage::IsHeaderStuck() const
{
    return m_header->IsStuck();
}

void CreatorsPage::SetUsers (const juce::Array<t3k::PublicUser>& users)
{
    // Deletes the old rows, so pointers obtained from GetRow earlier are no longer valid.
    m_rows.clear();
    for (const auto& user : users)
    {
        auto row = std::make_unique<CreatorRow> (user);
        row->onClick = [this] (CreatorRow* clicked) {
            if (onOpen)
                onOpen (clicked->GetUser());
        };
        m_panel->addAndMakeVisible (*row);
        m_rows.push_back (std::move (row));
    }
    m_loading = false;
    m_empty = users.isEmpty();
    m_error.clear();
    UpdateLayout();
}

void CreatorsPage::SetLoading (bool loading)
{
    m_loading = loading;
    // Only the start of loading drops rows and error; SetLoading (false) leaves both as they are.
    if (loading)
    {
        m_rows.clear();
        m_empty = false;
        m_error.clear();
    }
    UpdateLayout();
}

void CreatorsPage::SetError (const juce::String& text)
{
    m_error = text;
    // An empty text just removes the error and keeps the rows and the loading state.
    if (text.isNotEmpty())
    {
        m_rows.clear();
        m_loading = false;
    }
    UpdateLayout();
}

void CreatorsPage::Clear()
{
    m_rows.clear();
    m_loading = false;
    m_error.clear();
    UpdateLayout();
}

void CreatorsPage::SetScrollTop (int y)
{
    m_scrollTop = y;
    PlaceHeader();
}

int CreatorsPage::UpdateLayout()
{
    int y = kHeaderHeight;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        m_rows[i]->setBounds (0, y, kListWidth, kCreatorRowHeight);
        m_rows[i]->SetLast (i + 1 == m_rows.size());
        y += kCreatorRowHeight;
    }
    int b = y;
    if (m_error.isNotEmpty())
    {
        const int w = m_retryButton.GetIdealWidth();
        // The message ends at b + 36 and the button spans b + 40 to b + 76, inside the 96 pixels
        // added below.
        m_retryButton.setBounds ((kListWidth - w) / 2, b + 40, w, 36);
        b += 96;
    }
    else if (m_loading)
    {
        // A fixed height, while PaintFooter spaces its five placeholder rows by kCreatorRowHeight;
        // a change to either needs a look at the other.
        b += 320;
    }
    else if (m_empty)
    {
        b += 96;
    }
    m_retryButton.setVisible (m_error.isNotEmpty());
    m_panel->setBounds (21, 16, kListWidth, b);
    // The panel starts at y 16, so adding 40 leaves 24 pixels free below it.
    const int height = b + 40;
    setSize (getWidth() > 0 ? getWidth() : 1280, height);
    // setSize calls resized only when the size really changes, so the header is placed here in any
    // case.
    PlaceHeader();
    m_panel->repaint();
    repaint();
    return height;
}

void CreatorsPage::resized()
{
    PlaceHeader();
}

void CreatorsPage::PlaceHeader()
{
    m_header->Place (*m_panel, m_scrollTop);
}

void CreatorsPage::PaintFooter (juce::Graphics& g)
{
    // Must match the y where the row loop in UpdateLayout ends, or the footer would overlap the
    // rows or leave a gap.
    const int b = kHeaderHeight + kCreatorRowHeight * (int) m_rows.size();
    const auto colour = juce::Colour (colours::bodyText);
    if (m_error.isNotEmpty())
    {
        DrawText (g, m_error, MakeFont (15.0f), colour, { 0, b + 8, kListWidth, 28 }, juce::Justification::centred);
        return;
    }
    if (m_loading)
    {
        g.setColour (juce::Colour (colours::separator));
        const auto& columns = CreatorColumns();
        for (int i = 0; i < 5; ++i)
        {
            const float c = (float) (b + i * kCreatorRowHeight + kCreatorRowHeight / 2);
            g.fillEllipse (12.0f, c - 20.0f, 40.0f, 40.0f);
            g.fillRoundedRectangle (84.0f, c - 7.0f, 0.4f * 682.0f, 14.0f, 4.0f);
            for (size_t k = 2; k < columns.size(); ++k)
            {
                const auto span = TextSpan (columns[k]);
                // Centres a 48 pixel bar in the column: a span starting at 800 with length 100
                // puts it at 826.
                g.fillRoundedRectangle ((float) span.getStart() + (float) (span.getLength() - 48) / 2.0f, c - 7.0f,
                                        48.0f, 14.0f, 4.0f);
            }
        }
        return;
    }
    if (m_empty)
        DrawText (g, "No creators found.", MakeFont (16.0f), colour, { 0, b, kListWidth, 96 },
                  juce::Justification::centred);
}
} // namespace t3b
