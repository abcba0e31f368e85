/*
 * Stacks a row of section chips above one shared tone list and keeps both laid out as the list
 * grows. Choosing a chip sets the list's column mode and then calls onSectionChanged. UpdateLayout
 * places the children and sizes the page to fit, and a child that changes its bounds by itself
 * runs it again.
 */
#include "t3b/YourTonesPage.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/ResultColumns.h"

namespace t3b
{
namespace
{
constexpr int kCreated = 1;
constexpr int kListTop = 56;
} // namespace

YourTonesPage::YourTonesPage() : m_results (std::make_unique<ResultsPage>())
{
    for (int i = 0; i < 3; ++i)
        m_sections.AddChip (std::make_unique<Chip> (GetSectionLabel (i), nullptr, juce::Colour(), false, true));
    m_sections.onChange = [this] {
        // The list takes its columns first, so that the view reloads it in the right set.
        m_results->SetOwnMode (m_sections.GetSelected() == kCreated);
        if (onSectionChanged)
            onSectionChanged();
    };
    addAndMakeVisible (m_sections);
    addAndMakeVisible (*m_results);
}

YourTonesPage::~YourTonesPage()
{
    // Makes UpdateLayout return early, so a bounds change during teardown cannot reach m_results
    // once it is reset.
    m_layingOut = true;
    m_results.reset();
}

juce::String YourTonesPage::GetSectionLabel (int section)
{
    static const char* const labels[] { "Favorites", "Created", "Downloaded" };
    return juce::isPositiveAndBelow (section, 3) ? juce::String (labels[section]) : juce::String();
}

void YourTonesPage::SetSummary (const juce::String& text)
{
    m_summary = text;
    repaint (0, 16, getWidth(), 40);
}

int YourTonesPage::UpdateLayout()
{
    // The setSize and setBounds calls below come back here through childBoundsChanged; the flag
    // stops that recursion.
    if (m_layingOut)
        return getHeight();
    const juce::ScopedValueSetter<bool> guard (m_layingOut, true);
    const int w = getWidth() > 0 ? getWidth() : 1280;
    m_sections.setSize (kListWidth, 40);
    const int chipsWidth = m_sections.LayoutChips (8);
    m_sections.setBounds (21, 16, chipsWidth, 40);
    m_results->setBounds (0, kListTop, w, juce::jmax (1, m_results->getHeight()));
    const int height = m_results->UpdateLayout() + kListTop;
    setSize (w, height);
    // The list counts scroll from its own top: a page scroll of 200 is 144 for a list at y 56.
    m_results->SetScrollTop (m_scrollTop - m_results->getY());
    repaint();
    return height;
}

int YourTonesPage::GetContentHeight() const
{
    return m_results->GetContentHeight() + m_results->getY();
}

void YourTonesPage::SetScrollTop (int y)
{
    m_scrollTop = y;
    m_results->SetScrollTop (y - m_results->getY());
}

void YourTonesPage::childBoundsChanged (juce::Component*)
{
    UpdateLayout();
}

void YourTonesPage::paint (juce::Graphics& g)
{
    if (m_summary.isEmpty())
        return;
    const int r = m_sections.getRight();
    // The width shrinks as the chips grow, so the text ends at x = r + 24 + 1235 - r = 1259 for
    // every r.
    DrawText (g, m_summary, MakeFont (16.0f), juce::Colour (colours::bodyText), { r + 24, 16, 1235 - r, 40 },
              juce::Justification::centredRight);
}
} // namespace t3b
