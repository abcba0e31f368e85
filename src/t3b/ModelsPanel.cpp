/*
 * Shows a list of models as rows in a rounded box under a toolbar, or a message where the box
 * would be. SetModels and ShowMessage swap the content but do not position it: LayoutRows must run
 * afterwards, as it places the rows and works out the panel height. Ticks and expansion live in
 * the rows; UpdateToolbar counts them and derives the toolbar's whole state from the counts.
 * Audition and install requests go out through the page's callbacks, which are looked up at the
 * moment of the click.
 */
#include "t3b/ModelsPanel.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/ModelRow.h"
#include "t3k/DisplayTexts.h"

namespace t3b
{
namespace
{
constexpr int kToolbarHeight = 57;
constexpr int kBoxTop = 48;
// The 36 pixel controls with 5 above and below, plus one pixel for the dividing line.
constexpr int kRowHeight = 47;
constexpr int kExpandedRowHeight = 83;
// The message line is 40 pixels high and starts at kBoxTop, so 48 + 40 gives 88.
constexpr int kMessageHeight = 88;
constexpr int kMinWidth = 760;
constexpr int kMaxWidth = 960;
const juce::Colour kFill (0xff191919);
const juce::Colour kRule (0xff2e2e2e);
} // namespace

class AssetPage::ModelsPanel::Box final : public juce::Component
{
public:
    void paint (juce::Graphics& g) override
    {
        g.setColour (kFill);
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 12.0f);
    }

    // Drawn after the children so that the toolbar and rows cannot paint over the outline.
    void paintOverChildren (juce::Graphics& g) override
    {
        g.setColour (kRule);
        g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1), (float) juce::jmax (0, getHeight() - 1),
                                12.0f, 1.0f);
    }
};

class AssetPage::ModelsPanel::Toolbar final : public juce::Component
{
public:
    bool stuck = false;

    void paint (juce::Graphics& g) override
    {
        juce::Path fill;
        // At rest the toolbar forms the top of the box and takes its rounded corners; once stuck
        // it lies across the rows and is square.
        const float corner = stuck ? 0.0f : 12.0f;
        fill.addRoundedRectangle (0.0f, 0.0f, (float) getWidth(), (float) getHeight(), corner, corner, ! stuck, ! stuck,
                                  false, false);
        g.setColour (kFill);
        g.fillPath (fill);
        g.setColour (kRule);
        g.fillRect (0, getHeight() - 1, getWidth(), 1);
        if (stuck)
        {
            // The stuck toolbar covers the box's outline.
            g.fillRect (0, 0, 1, getHeight());
            g.fillRect (getWidth() - 1, 0, 1, getHeight());
        }
    }
};

AssetPage::ModelsPanel::ModelsPanel (AssetPage& page)
    : m_page (page),
      m_box (std::make_unique<Box>()),
      m_toolbar (std::make_unique<Toolbar>()),
      m_selectAllLabel ("Select all", juce::Colour (colours::bodyText), juce::Colour (colours::strongText), 15.0f),
      m_expandAllButton ("Expand all", PillButton::NEUTRAL, NONE),
      m_installSelectedButton ("Install selected", PillButton::DISABLED, CHIP),
      m_message ("Loading models...")
{
    addAndMakeVisible (*m_box);
    m_box->addAndMakeVisible (*m_toolbar);
    m_selectAll.onClick = [this] { SelectAllClicked(); };
    // The label does the same as the tick box beside it, so the keyboard stops only at the box.
    m_selectAllLabel.setWantsKeyboardFocus (false);
    m_selectAllLabel.onClick = [this] {
        // Changed without notification because the box's own onClick would otherwise run
        // SelectAllClicked a second time.
        m_selectAll.setToggleState (! m_selectAll.getToggleState(), juce::dontSendNotification);
        SelectAllClicked();
    };
    m_expandAllButton.onClick = [this] { ExpandAllClicked(); };
    m_installSelectedButton.onClick = [this] { InstallSelectedClicked(); };
    for (juce::Component* control :
         { (juce::Component*) &m_selectAll, (juce::Component*) &m_selectAllLabel, (juce::Component*) &m_expandAllButton,
           (juce::Component*) &m_installSelectedButton })
        m_toolbar->addAndMakeVisible (control);
    m_box->setVisible (false);
    repaint();
}

AssetPage::ModelsPanel::~ModelsPanel()
{
    // The rows are children of the box, so they go while it still exists.
    m_rows.clear();
}

AssetPage::ModelRow* AssetPage::ModelsPanel::GetRow (int index) const
{
    // An index outside the rows, -1 included, gives null.
    return juce::isPositiveAndBelow (index, (int) m_rows.size()) ? m_rows[(size_t) index].get() : nullptr;
}

juce::Component& AssetPage::ModelsPanel::GetBox()
{
    return *m_box;
}

juce::Component& AssetPage::ModelsPanel::GetToolbar()
{
    return *m_toolbar;
}

bool AssetPage::ModelsPanel::IsToolbarStuck() const
{
    return m_toolbar->stuck;
}

void AssetPage::ModelsPanel::SetModels (const juce::Array<t3k::Model>& models)
{
    // Pointers obtained from GetRow end here.
    m_rows.clear();
    m_message.clear();
    int need = 0;
    for (const auto& model : models)
    {
        auto row = std::make_unique<ModelRow> (model);
        auto* raw = row.get();
        row->onSelectionChanged = [this] { UpdateToolbar(); };
        row->onExpandedChanged = [this] { AfterExpandChange(); };
        // The raw pointer stays valid because the row owns this callback and so outlives it.
        row->onAudition = [this, raw] {
            if (m_page.onAudition)
                m_page.onAudition (raw->GetModel());
        };
        row->onInstall = [this, raw] {
            if (m_page.onInstall)
                m_page.onInstall (juce::Array<t3k::Model> { raw->GetModel() });
        };
        need = juce::jmax (need, row->GetNeededWidth());
        m_box->addAndMakeVisible (*row);
        m_rows.push_back (std::move (row));
    }
    // The 2 covers the one pixel inset on each side of a row. A need of 700 gives 760, 820 gives
    // 822 and 1200 gives 960.
    m_panelWidth = models.isEmpty() ? kMinWidth : juce::jlimit (kMinWidth, kMaxWidth, need + 2);
    m_box->setVisible (! m_rows.empty());
    if (m_rows.empty())
        m_message = "This asset has no NAM A2 models.";
    UpdateToolbar();
    repaint();
}

// Leaves the toolbar's counts as they were, which does not show while the box is hidden; the next
// SetModels refreshes them.
void AssetPage::ModelsPanel::ShowMessage (const juce::String& text)
{
    m_rows.clear();
    m_message = text;
    m_panelWidth = kMinWidth;
    m_box->setVisible (false);
    repaint();
}

void AssetPage::ModelsPanel::UpdateToolbar()
{
    const int n = (int) m_rows.size();
    int ticked = 0, expanded = 0;
    for (const auto& row : m_rows)
    {
        ticked += row->IsTicked() ? 1 : 0;
        expanded += row->IsExpanded() ? 1 : 0;
    }
    const auto label = ticked > 0 ? juce::String (ticked) + " selected" : juce::String ("Select all");
    // With 2 of 5 rows ticked the box is off but mixed, so the next click switches it on and ticks
    // all five. With no rows it is neither on nor mixed.
    m_selectAll.setToggleState (ticked > 0 && ticked == n, juce::dontSendNotification);
    m_selectAll.mixed = ticked > 0 && ticked < n;
    m_selectAll.repaint();
    m_selectAllLabel.setButtonText (label);
    m_selectAllLabel.setTitle (label);
    m_selectAllLabel.repaint();
    m_expandAllButton.setButtonText (n > 0 && expanded == n ? "Collapse all" : "Expand all");
    if (ticked > 0)
    {
        m_installSelectedButton.setButtonText ("Install selected (" + juce::String (ticked) + ")");
        m_installSelectedButton.SetVariant (PillButton::PRIMARY);
    }
    else
    {
        m_installSelectedButton.setButtonText ("Install selected");
        m_installSelectedButton.SetVariant (PillButton::DISABLED);
    }
    // The new texts can change the widths of the label and buttons, so they are placed again.
    LayoutToolbar (m_box->getWidth());
}

// Sizes the toolbar but leaves its position alone, so a stuck toolbar stays where PlaceToolbar put
// it. The margins are those of a row plus its one pixel inset: 12 + 1 on the left and 16 + 1 on
// the right, which lines up the tick boxes and the install buttons.
void AssetPage::ModelsPanel::LayoutToolbar (int width)
{
    m_toolbar->setSize (width, kToolbarHeight);
    m_selectAll.setBounds (13, 16, 24, 24);
    const int l = m_selectAllLabel.GetPreferredWidth();
    m_selectAllLabel.setBounds (47, 10, l, 36);
    const int e = m_expandAllButton.GetIdealWidth();
    m_expandAllButton.setBounds (l + 61, 10, e, 36);
    const int i = m_installSelectedButton.GetIdealWidth();
    m_installSelectedButton.setBounds (width - i - 17, 10, i, 36);
}

void AssetPage::ModelsPanel::LayoutRows (int width)
{
    // Three rows with the middle one expanded end at 57 + 47 + 83 + 47 = 234. The box is one pixel
    // taller for its outline, 235, and the panel height becomes 48 + 235 = 283.
    int y = kToolbarHeight;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        auto& row = *m_rows[i];
        const int h = row.IsExpanded() ? kExpandedRowHeight : kRowHeight;
        row.setBounds (1, y, width - 2, h);
        row.SetLast (i + 1 == m_rows.size());
        // SetLast does not repaint, and unchanged bounds would not either, so a row that stops
        // being the last one needs this.
        row.repaint();
        y += h;
    }
    m_box->setBounds (0, kBoxTop, width, m_rows.empty() ? 58 : y + 1);
    LayoutToolbar (width);
    m_panelHeight = m_box->isVisible() ? m_box->getBottom() : kMessageHeight;
}

void AssetPage::ModelsPanel::PlaceToolbar (int offset)
{
    // Keeps the toolbar inside the box: with a height of 235 an offset of -20 gives 0 and 300
    // gives 178.
    const int limit = juce::jmax (0, m_box->getHeight() - kToolbarHeight);
    const int t = juce::jlimit (0, limit, offset);
    m_toolbar->setTopLeftPosition (0, t);
    // Rows are added after the toolbar and would otherwise lie above it. Passing false leaves the
    // keyboard focus alone.
    m_toolbar->toFront (false);
    if (m_toolbar->stuck != (t > 0))
    {
        m_toolbar->stuck = t > 0;
        m_toolbar->repaint();
    }
}

void AssetPage::ModelsPanel::SelectAllClicked()
{
    const bool ticked = m_selectAll.getToggleState();
    for (auto& row : m_rows)
        row->SetTicked (ticked);
    UpdateToolbar();
}

void AssetPage::ModelsPanel::ExpandAllClicked()
{
    // One collapsed row is enough to expand them all; only when every row is open do they
    // collapse. This matches the button text chosen in UpdateToolbar.
    bool anyCollapsed = false;
    for (const auto& row : m_rows)
        anyCollapsed = anyCollapsed || ! row->IsExpanded();
    for (auto& row : m_rows)
        row->SetExpanded (anyCollapsed);
    AfterExpandChange();
}

void AssetPage::ModelsPanel::AfterExpandChange()
{
    UpdateToolbar();
    // Comes before the page's own layout so that GetPanelHeight already returns the new height
    // there.
    LayoutRows (getWidth());
    m_page.UpdateLayout();
    if (m_page.onLayoutChanged)
        m_page.onLayoutChanged();
}

void AssetPage::ModelsPanel::InstallSelectedClicked()
{
    juce::Array<t3k::Model> models;
    for (const auto& row : m_rows)
        if (row->IsTicked())
            models.add (row->GetModel());
    // All ticked models go out in one call, in row order. Without a tick nothing is sent.
    if (! models.isEmpty() && m_page.onInstall)
        m_page.onInstall (models);
}

juce::String AssetPage::ModelsPanel::GetHeading() const
{
    return m_message.isNotEmpty() ? juce::String ("Models") : t3k::pluralize ((int) m_rows.size(), "model", {});
}

void AssetPage::ModelsPanel::paint (juce::Graphics& g)
{
    if (m_message.isNotEmpty())
        DrawText (g, m_message, MakeFont (15.0f), juce::Colour (colours::bodyText), { 0, kBoxTop, getWidth(), 40 },
                  juce::Justification::centredLeft);
    DrawText (g, GetHeading(), MakeFont (18.0f, FONT_BOLD), juce::Colour (colours::strongText), { 0, 0, getWidth(), 36 },
              juce::Justification::centredLeft);
}
} // namespace t3b
