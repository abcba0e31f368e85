/*
 * Builds the librarian's foot widgets from skin elements, then places and fills them. ReadWidget
 * makes one widget per element it recognises; Layout then fits them to a tab, and the Show methods
 * fill them as the selection, the model or a job changes. A skin may leave out the status line,
 * the label, the progress bar or the metadata pane, so the methods test for null before they use
 * one. The status place read from the skin is kept, because Layout moves the status and must be
 * able to put it back.
 */
#include "librarian/panels/RackholdStatusArea.h"

#include "editor/controls/NamMetadataInfo.h"
#include "librarian/RackholdSkin.h"
#include "librarian/flows/RackholdSlotPlans.h"
#include "skin/SkinAttributeReaders.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
// A skin "panelHeight" of 58 or less means no metadata pane; 59 is the first height that gets one.
constexpr int kNamPanelMinimum = 58;
// The list height Layout counts on when the metadata pane isn't shown.
constexpr int kDefaultListHeight = 694;
} // namespace

RackholdStatusArea::RackholdStatusArea() = default;
RackholdStatusArea::~RackholdStatusArea() = default;

bool RackholdStatusArea::ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place)
{
    const auto name = e.getStringAttribute ("name");
    if (name.equalsIgnoreCase ("labelStatusBar"))
    {
        place.Label (m_statusLabel, e);
        // The status line's place wins in either order: a label read after it leaves the bounds
        // alone, and a line read after a label overwrites them.
        if (m_statusLabel != nullptr && m_statusLine == nullptr)
            m_statusBounds = m_statusLabel->getBounds();
    }
    else if (name.equalsIgnoreCase ("statusLine"))
    {
        m_statusBounds = ReadSkinPosition (e) + place.offset;
        m_statusLine = SLCStatusLine::CreateFromSkin (place.store, e, "Nothing selected");
        m_statusLine->setBounds (m_statusBounds);
        place.parent.addAndMakeVisible (*m_statusLine);
    }
    else if (name.equalsIgnoreCase ("progressBar"))
    {
        m_progressBar = std::make_unique<VEXLProgressBar>();
        m_progressBar->setBounds (RackholdSkinBounds (e) + place.offset);
        m_progressBar->setColour (juce::ProgressBar::foregroundColourId, RackholdSkinColour (e, "foregroundColor", juce::Colour (0xffffbc00)));
        m_progressBar->setColour (juce::ProgressBar::backgroundColourId, RackholdSkinColour (e, "backgroundColor", juce::Colour (0xff262626)));
        // Added without being made visible, so the bar stays hidden until ShowProgress turns it
        // on.
        place.parent.addChildComponent (*m_progressBar);
    }
    else if (name.equalsIgnoreCase ("namMetadataPanel"))
    {
        m_namPanelHeight = e.getIntAttribute ("panelHeight");
        m_statusBarOffsetY = e.getIntAttribute ("statusBarOffsetY");
        // The element is still the area's own without a pane to build, so the answer is true and
        // the caller need not look for another owner.
        if (m_namPanelHeight <= kNamPanelMinimum)
            return true;
        NamMetadataInfo::PROPERTIES properties;
        NamMetadataInfo::ReadSkinProperties (place.store, &e, properties);
        m_namMetadata = NamMetadataInfo::CreateFromProperties (properties);
        if (m_namMetadata == nullptr)
            return true;
        m_namMetadata->setTopLeftPosition (m_namMetadata->getPosition() + place.offset);
        place.parent.addChildComponent (*m_namMetadata);
    }
    else
        return false;
    return true;
}

int RackholdStatusArea::Layout (bool namTab, const juce::Rectangle<int>& panel, const juce::Rectangle<int>& list)
{
    const bool namPanel = m_namMetadata != nullptr && m_namPanelHeight > kNamPanelMinimum && namTab;
    const int panelTop = panel.getBottom() - m_namPanelHeight;
    if (m_namMetadata != nullptr)
    {
        // The pane is emptied at each layout and its key forgotten with it; otherwise ShowNamModel
        // would take the same model for already shown and leave the pane blank.
        m_namMetadata->setTopLeftPosition (m_namMetadata->getX(), panelTop);
        m_namMetadata->setVisible (namPanel);
        m_namMetadata->Clear();
        m_shownNamModel.clear();
    }
    juce::Component* status = m_statusLine != nullptr ? static_cast<juce::Component*> (m_statusLine.get()) : m_statusLabel.get();
    if (status != nullptr)
    {
        // Works on a copy, so a later layout without the pane puts the status back at its skin
        // place.
        auto bounds = m_statusBounds;
        if (namPanel)
        {
            bounds.setY (panelTop + m_statusBarOffsetY);
            // The status ends 10 pixels left of the pane: with the pane at x 400 and the status at
            // x 20 it is 370 wide. A pane too far left gives width 0, not a negative one.
            bounds.setWidth (juce::jmax (0, m_namMetadata->getX() - 10 - bounds.getX()));
        }
        status->setBounds (bounds);
    }
    // Without the pane the bottom comes from the list's top alone, not its present height: a top
    // of 100 gives 794.
    return namPanel ? panelTop : list.getY() + kDefaultListHeight;
}

void RackholdStatusArea::ShowSelection (const VexlScrollableListCtrl& list)
{
    if (! HasStatus())
        return;
    const int n = list.GetSelectedCount();
    // The number, name and badge need the status line and a single selected cell with text; a
    // plain label, an empty cell or several cells get the text made from the count.
    if (auto* first = list.GetFirstSelectedCell(); n == 1 && m_statusLine != nullptr && first != nullptr && first->HasText())
    {
        juce::String number, name;
        first->GetTexts (number, name);
        m_statusLine->SetTexts (number.trim(), name, first->Item().hasBadge ? first->Item().badgeWord : juce::String());
        return;
    }
    const auto text = RackholdSelectionText (n);
    if (m_statusLine != nullptr)
        m_statusLine->SetText (text);
    else
        m_statusLabel->setText (text, juce::dontSendNotification);
}

void RackholdStatusArea::ShowNamModel (const juce::String& key, const juce::String& name, const NAM_SLOT_INFO* record)
{
    // The key alone decides; the name and record are not compared.
    if (m_namMetadata == nullptr || key == m_shownNamModel)
        return;
    m_shownNamModel = key;
    if (record != nullptr)
        m_namMetadata->SetMetadata (name, *record);
    else
        m_namMetadata->Clear();
}

void RackholdStatusArea::ShowProgress (bool on, double progress, const juce::String& text)
{
    if (m_progressBar == nullptr)
        return;
    // Value and text are set before the bar is shown, so it doesn't appear with those of the
    // previous job.
    m_progressBar->SetProgressFromAnyThread (progress);
    m_progressBar->SetText (text);
    m_progressBar->setVisible (on);
    // Raises the bar over its siblings without taking the keyboard focus.
    if (on)
        m_progressBar->toFront (false);
}

void RackholdStatusArea::FollowProgress (double progress, const juce::String& text)
{
    if (m_progressBar == nullptr)
        return;
    m_progressBar->SetProgressFromAnyThread (progress);
    m_progressBar->SetText (text);
}

void RackholdStatusArea::HideProgress()
{
    if (m_progressBar != nullptr)
        m_progressBar->setVisible (false);
}
