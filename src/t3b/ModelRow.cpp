/*
 * Draws one model's line in the models panel and, while it is expanded, a second line with
 * training details. The tick box, name box and buttons report through the row's callbacks, and the
 * panel decides what follows. The row does not set its own height, so its owner has to lay it out
 * again when onExpandedChanged fires. The log link is painted, not a component: paint records its
 * rectangle and the mouse handlers test against it, so the link reacts only once the expanded row
 * has been painted.
 */
#include "t3b/ModelRow.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/RawLookups.h"

#include <cmath>

namespace t3b
{
namespace
{
// Top of the 28 pixel high text area in the details line. The parts of that line centre on y = 59:
// text from 45 to 73, chips from 48 to 70, icons from 52 to 66, dividers from 51 to 67. Changing
// this value alone would pull the text away from the others, whose positions are plain numbers in
// PaintTrainingDetails.
constexpr int kLabelY = 45;

juce::Font LabelFont()
{
    return MakeFont (14.0f);
}

// The value font is the kit font's recipe on the monospaced face.
juce::Font ValueFont()
{
    return juce::Font (juce::Font::getDefaultMonospacedFontName(), 14.0f, juce::Font::plain).withPointHeight (14.0f);
}

// Used both for drawing and by GetNeededWidth, so a row asks for the width of the same bold font
// it draws with.
void SetNameText (TextBlock& block, const juce::String& name, float width)
{
    block.SetText (name, MakeFont (15.0f, FONT_BOLD), juce::Colour (colours::strongText), 1, false, width, 36.0f);
}
} // namespace

class AssetPage::ModelRow::NameBox final : public juce::Button
{
public:
    NameBox() : juce::Button ("Model") {}

    // Set by the row's constructor. While it is null the box paints as unticked and collapsed.
    ModelRow* row = nullptr;
    TextBlock nameText;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override
    {
        const bool ticked = row != nullptr && row->IsTicked();
        const float iconY = (float) (getHeight() - 16) / 2.0f;
        if (highlighted || down)
        {
            g.setColour (juce::Colour (ticked ? 0xff132640 : 0xff262626));
            g.fillRoundedRectangle (getLocalBounds().toFloat(), 7.0f);
        }
        if (hasKeyboardFocus (false))
        {
            g.setColour (juce::Colour (colours::focusRing));
            g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1), (float) juce::jmax (0, getHeight() - 1),
                                    7.0f, 1.0f);
        }
        const auto chevron = juce::Colour (ticked ? 0xff8fb6e6 : 0xff8a8a8a);
        {
            const juce::Graphics::ScopedSaveState state (g);
            // A quarter turn makes the chevron point down. The pivot (12, iconY + 8) is the centre
            // of the 16 pixel icon placed at x = 4, so it turns in place, and the saved state
            // keeps the turn away from the name text.
            if (row != nullptr && row->IsExpanded())
                g.addTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, 12.0f, iconY + 8.0f));
            DrawIcon (g, CHEVRON_RIGHT, chevron, { 4.0f, iconY, 16.0f, 16.0f }, false);
        }
        nameText.Draw (g, -1, 28.0f, 0.0f);
    }
};

// Repaints the row on enter and exit, because the row's fill depends on whether the pointer is
// over it.
class AssetPage::ModelRow::HoverWatcher final : public juce::MouseListener
{
public:
    explicit HoverWatcher (ModelRow& owner) : row (owner) {}

    void mouseEnter (const juce::MouseEvent&) override { row.repaint(); }
    void mouseExit (const juce::MouseEvent&) override { row.repaint(); }

    ModelRow& row;
};

AssetPage::ModelRow::ModelRow (const t3k::Model& model)
    : m_model (model),
      m_select ("Select " + model.name),
      m_nameBox (std::make_unique<NameBox>()),
      m_auditionButton ("Audition", PillButton::NEUTRAL, GUITAR),
      m_installButton ("Install", PillButton::PRIMARY, CHIP),
      m_hoverWatcher (std::make_unique<HoverWatcher> (*this))
{
    m_select.onClick = [this] {
        repaint();
        if (onSelectionChanged)
            onSelectionChanged();
    };
    m_nameBox->row = this;
    m_nameBox->setTitle (model.name);
    m_nameBox->setWantsKeyboardFocus (true);
    m_nameBox->setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // The new state is stored before onExpandedChanged runs, since the panel reads IsExpanded
    // during that call to choose the row's height.
    m_nameBox->onClick = [this] {
        m_expanded = ! m_expanded;
        m_nameBox->repaint();
        repaint();
        if (onExpandedChanged)
            onExpandedChanged();
    };
    m_auditionButton.setTitle ("Audition " + model.name);
    m_auditionButton.onClick = [this] {
        if (onAudition)
            onAudition();
    };
    m_installButton.setTitle ("Install " + model.name);
    m_installButton.onClick = [this] {
        if (onInstall)
            onInstall();
    };
    addAndMakeVisible (m_select);
    addAndMakeVisible (*m_nameBox);
    addAndMakeVisible (m_auditionButton);
    addAndMakeVisible (m_installButton);
    // Passing true also delivers the events of the child controls, so the fill stays right when
    // the pointer moves between the row and its buttons.
    addMouseListener (m_hoverWatcher.get(), true);
}

AssetPage::ModelRow::~ModelRow()
{
    // The watcher is a member and is destroyed before the Component base, so it has to leave the
    // listener list first.
    removeMouseListener (m_hoverWatcher.get());
}

juce::Button& AssetPage::ModelRow::GetNameBox()
{
    return *m_nameBox;
}

// Stays silent so that the panel can tick many rows and then refresh its toolbar once.
void AssetPage::ModelRow::SetTicked (bool ticked)
{
    m_select.setToggleState (ticked, juce::dontSendNotification);
    repaint();
}

void AssetPage::ModelRow::SetExpanded (bool expanded)
{
    m_expanded = expanded;
    m_nameBox->repaint();
    repaint();
}

// Does not repaint, unlike the other setters; LayoutRows repaints the row after calling it.
void AssetPage::ModelRow::SetLast (bool isLast)
{
    m_isLast = isLast;
}

int AssetPage::ModelRow::GetNeededWidth() const
{
    TextBlock measure;
    SetNameText (measure, m_model.name, 0.0f);
    // The 120 is the fixed space in resized: 44 left of the name box, 36 inside it beside the
    // text, 12 before Audition, 12 between the buttons and 16 at the right edge. Change both
    // places together, or names get less room than they asked for.
    return (int) std::ceil (measure.GetNaturalWidth()) + m_auditionButton.GetIdealWidth() + m_installButton.GetIdealWidth()
         + 120;
}

void AssetPage::ModelRow::resized()
{
    const int install = m_installButton.GetIdealWidth();
    const int audition = m_auditionButton.GetIdealWidth();
    m_select.setBounds (12, 11, 24, 24);
    m_installButton.setBounds (getWidth() - install - 16, 5, install, 36);
    m_auditionButton.setBounds (m_installButton.getX() - audition - 12, 5, audition, 36);
    m_nameBox->setBounds (44, 5, m_auditionButton.getX() - 56, 36);
    // A row narrower than its buttons would give a negative text width, so the width is held at 1
    // or more.
    SetNameText (m_nameBox->nameText, m_model.name, (float) juce::jmax (1, m_nameBox->getWidth() - 36));
}

void AssetPage::ModelRow::paint (juce::Graphics& g)
{
    const bool hovered = isMouseOverOrDragging (true);
    // A tick outranks expansion and hover. Passing true counts the children as part of the row, so
    // the fill does not drop back over a button.
    const auto fill = juce::Colour (IsTicked() ? 0xff0d1b2e : (m_expanded || hovered) ? 0xff1c1c1c : 0xff191919);
    g.setColour (fill);
    if (m_isLast)
    {
        // The last row sits one pixel inside the box, whose corners have radius 12, so its bottom
        // corners use 11. It also draws no dividing line.
        juce::Path path;
        path.addRoundedRectangle (0.0f, 0.0f, (float) getWidth(), (float) getHeight(), 11.0f, 11.0f, false, false, true, true);
        g.fillPath (path);
    }
    else
    {
        g.fillAll();
        g.setColour (juce::Colour (0xff242424));
        g.fillRect (0, getHeight() - 1, getWidth(), 1);
    }
    // Cleared on each paint, so the area exists only if the details just drawn contain the link.
    m_logsLinkBounds = {};
    if (m_expanded)
        PaintTrainingDetails (g);
}

// Collects only what the lookups found: a negative epoch count or ratio, or an empty text, leaves
// its item out. The two ratios are added one after the other, which lets the painter set them as a
// pair.
std::vector<AssetPage::ModelRow::DETAIL> AssetPage::ModelRow::TrainingDetails (const t3k::Model& model)
{
    std::vector<DETAIL> details;
    if (IsCalibrated (model) == 1)
        details.push_back ({ GAUGE, "cal.", {} });
    if (const int epochs = TrainingEpochs (model); epochs >= 0)
        details.push_back ({ REFRESH, juce::String (epochs) + " Epochs", {} });
    if (const auto type = CaptureType (model); type.isNotEmpty())
        details.push_back ({ WAVE, type, {} });
    // Four decimals exactly, no rounding beyond them and no judgement of the value.
    if (const double full = FullEsr (model); full >= 0.0)
        details.push_back ({ NONE, "A2-Full ESR: ", juce::String (full, 4) });
    if (const double lite = LiteEsr (model); lite >= 0.0)
        details.push_back ({ NONE, "A2-Lite ESR: ", juce::String (lite, 4) });
    if (TrainingLogUrl (model).isNotEmpty())
        details.push_back ({ -1, "Logs", {} });
    return details;
}

void AssetPage::ModelRow::PaintTrainingDetails (juce::Graphics& g)
{
    const auto labelFont = LabelFont();
    const auto valueFont = ValueFont();
    const auto body = juce::Colour (colours::bodyText);
    const int x0 = m_nameBox->getX() + 12;
    int x = x0;
    const auto details = TrainingDetails (m_model);
    for (size_t i = 0; i < details.size(); ++i)
    {
        const auto& item = details[i];
        // Two neighbouring ratio chips are 6 pixels apart with no divider. Other neighbours get a
        // one pixel line with 10 pixels on either side, which makes the 21 added below.
        const bool secondChip = i > 0 && item.icon == NONE && details[i - 1].icon == NONE;
        if (secondChip)
        {
            x += 6;
        }
        else if (i > 0)
        {
            g.setColour (juce::Colour (0xff3a3a3a));
            g.fillRect (x + 10, 51, 1, 16);
            x += 21;
        }
        const int w1 = TextWidth (labelFont, item.text);
        if (item.icon == NONE)
        {
            const int w2 = TextWidth (valueFont, item.value);
            // Label and value share one chip with 7 pixels of padding at each end: widths of 80
            // and 40 give a chip of 134.
            const int w = w1 + w2 + 14;
            g.setColour (juce::Colour (0xff262626));
            g.fillRoundedRectangle ((float) x, 48.0f, (float) w, 22.0f, 4.0f);
            DrawText (g, item.text, labelFont, body, { x + 7, kLabelY, w1 + 1, 28 }, juce::Justification::centredLeft);
            DrawText (g, item.value, valueFont, juce::Colour (colours::strongText), { x + 7 + w1, kLabelY, w2 + 1, 28 },
                      juce::Justification::centredLeft);
            x += w;
        }
        else if (item.icon < 0)
        {
            const auto link = juce::Colour (colours::focusRing);
            DrawText (g, item.text, labelFont, link, { x, kLabelY, w1 + 1, 28 }, juce::Justification::centredLeft);
            g.setColour (link);
            g.fillRect (x, 67, w1, 1);
            m_logsLinkBounds = { x, kLabelY, w1, 28 };
            x += w1;
        }
        else
        {
            DrawIcon (g, item.icon, body, { (float) x, 52.0f, 14.0f, 14.0f }, false);
            DrawText (g, item.text, labelFont, body, { x + 19, kLabelY, w1 + 1, 28 }, juce::Justification::centredLeft);
            // The 19 is the 14 pixel icon and a gap of 5.
            x += 19 + w1;
        }
    }
    if (details.empty())
        DrawText (g, "No training details from TONE3000.", labelFont, juce::Colour (colours::mutedText),
                  { x0, kLabelY, getWidth() - x0 - 28, 28 }, juce::Justification::centredLeft);
}

bool AssetPage::ModelRow::IsOverLink (juce::Point<int> p) const
{
    // The recorded area outlives a collapse until the next paint, so the expanded flag is checked
    // as well.
    return m_expanded && m_logsLinkBounds.contains (p);
}

void AssetPage::ModelRow::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (IsOverLink (e.getPosition()) ? juce::MouseCursor::PointingHandCursor
                                                 : juce::MouseCursor::NormalCursor);
}

void AssetPage::ModelRow::mouseUp (const juce::MouseEvent& e)
{
    // A drag that ends on the link does not open it.
    if (! e.mouseWasDraggedSinceMouseDown() && IsOverLink (e.getPosition()))
        OpenLink (TrainingLogUrl (m_model));
}
} // namespace t3b
