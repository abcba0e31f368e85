/*
 * Draws the dimmed backdrop and centred panel of a dialog, and runs its opening, polling and
 * closing. The constructor takes the geometry, title and close button from the skin; OpenFrame
 * shows the dialog, and PeriodicUpdate then calls the derived class's RequestValues at the
 * configured interval. Each way of closing asks IsEditing first and ends in CloseDialog, which
 * lets the derived class clear its controls.
 */
#include "footctl/PedlDialogFrame.h"

#include "core/Clock.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

namespace
{
constexpr int kEscape = 27;
constexpr int kRefreshInterval = 6; // the seventh polling interval: r x 100 ms, 0 while suspended
}

PedlDialogFrame::PedlDialogFrame (const SkinManager* skin, const juce::String& sectionTag, const VORT3_COMM_SERVICES& comm,
                                  juce::Point<int> defaultSize)
    : Vort3ComponentComm (comm)
{
    setBounds (0, 0, kWidth, kHeight);
    SetOriginalBounds (0, 0, kWidth, kHeight);
    LoadSkin (skin, sectionTag, defaultSize);
}

PedlDialogFrame::~PedlDialogFrame()
{
    if (m_closeButton != nullptr)
        m_closeButton->removeListener (this);
    m_closeButton.reset();
    m_title.reset();
    CancelPendingRequests();
}

void PedlDialogFrame::LoadSkin (const SkinManager* skin, const juce::String& sectionTag, juce::Point<int> defaultSize)
{
    auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = root != nullptr ? root->getChildByName (sectionTag) : nullptr;
    // The panel then stays empty, so a press anywhere counts as outside it.
    if (section == nullptr)
        return;
    int w = section->getIntAttribute ("width", 0), h = section->getIntAttribute ("height", 0);
    if (w == 0)
        w = defaultSize.x;
    if (h == 0)
        h = defaultSize.y;
    // A 573 x 240 panel lands at (354, 346).
    m_panel = { kWidth / 2 - w / 2, kHeight / 2 - h / 2, w, h };
    // Leaves a one-pixel border at the left, right and bottom and overlaps the title strip by one
    // row: that same panel gives a content area at (355, 373) of 571 x 212.
    m_content = { m_panel.getX() + 1, m_panel.getY() + kTitleHeight - 1, w - 2, h - kTitleHeight };

    for (auto* widget : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        if (name == "btnClose")
        {
            VEXLDrawableButton::PROPERTIES properties;
            VEXLDrawableButton::ReadSkinProperties (skin, widget, properties);
            // The skin places the button relative to the panel's corner.
            properties.bounds.translate (m_panel.getX(), m_panel.getY());
            if (m_closeButton != nullptr)
                m_closeButton->removeListener (this);
            m_closeButton = VEXLDrawableButton::CreateFromProperties (properties);
            if (m_closeButton == nullptr)
                continue;
            m_closeButton->addListener (this);
            m_closeButton->setWantsKeyboardFocus (false);
            m_closeButton->setAlwaysOnTop (true);
            addAndMakeVisible (*m_closeButton);
        }
        else if (name == "labelTitle")
        {
            VEXLLabelComponent::PROPERTIES properties;
            VEXLLabelComponent::ReadSkinProperties (skin, widget, &properties);
            // The title always fills the strip, whatever bounds the skin gives.
            properties.bounds = { m_panel.getX(), m_panel.getY(), m_panel.getWidth(), kTitleHeight };
            m_title = VEXLLabelComponent::CreateFromProperties (properties);
            if (m_title == nullptr)
                continue;
            m_title->setWantsKeyboardFocus (false);
            addAndMakeVisible (*m_title);
        }
    }
}

void PedlDialogFrame::OpenFrame()
{
    m_lastRefresh = 0;
    setVisible (true);
    setWantsKeyboardFocus (true);
    // JUCE expects a component to be showing when it grabs the focus, and a visible dialog may
    // still have a hidden parent.
    if (isShowing())
        grabKeyboardFocus();
}

void PedlDialogFrame::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    setVisible (false);
    setWantsKeyboardFocus (false);
    ClearControls();
}

void PedlDialogFrame::PeriodicUpdate()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (isVisible())
    {
        const uint32_t now = Clock::Get().Now();
        // A negative setting is raised to 0 before the cast, which would otherwise turn -1 into an
        // interval of 4294967295. Zero, or no configuration, means no polling.
        const uint32_t interval = m_config != nullptr ? (uint32_t) juce::jmax (0, m_config->m_pollIntervals[kRefreshInterval]) : 0u;
        // uint32 difference: the counter's wrap does not stop the polling.
        if (interval != 0 && now - m_lastRefresh > interval)
        {
            // With an interval of 300, a last pass at 4294967290 and a clock now at 300, the
            // difference is 306 and the pass runs.
            RequestValues();
            m_lastRefresh = now;
        }
    }
    // Outside the visibility test, so replies that arrive after closing are still processed.
    ProcessReplies();
}

void PedlDialogFrame::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x7f000000));
    g.setColour (juce::Colour (0xff444444));
    g.fillRoundedRectangle (m_panel.toFloat(), 6.0f);
    g.setColour (juce::Colour (0xff191919));
    g.fillRoundedRectangle (m_content.toFloat(), 6.0f);
    // Square top corners under the title strip.
    g.fillRect (m_content.withHeight (juce::jmin (100, m_content.getHeight())));
}

void PedlDialogFrame::mouseDown (const juce::MouseEvent& e)
{
    if (! m_panel.contains (e.getPosition()) && ! IsEditing())
        CloseDialog();
}

bool PedlDialogFrame::keyPressed (const juce::KeyPress& key)
{
    // Comparing with escapeKey also compares the modifiers; the key code test accepts Escape with
    // any of them held.
    if (key.getKeyCode() != kEscape && key != juce::KeyPress::escapeKey)
        return false;
    if (! IsEditing())
        CloseDialog();
    // Escape counts as handled even when an open editor keeps the dialog up, so it is not passed
    // on to the parent.
    return true;
}

void PedlDialogFrame::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform, m_closeButton.get());
}

void PedlDialogFrame::buttonClicked (juce::Button* button)
{
    if (button != nullptr && button == m_closeButton.get() && ! IsEditing())
        CloseDialog();
}
