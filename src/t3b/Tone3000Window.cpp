/*
 * Puts the browser view in a window that scales it from its design size, and keeps the window
 * state and the guidance setting in the configuration. The constructor sets up the scaling first,
 * then the grip, and restores the saved state last; resized() places the parts laid over the
 * content and skips those not yet made. Closing stores the state and asks the view to close, and
 * the view's onClose hides the window. Without a configuration, nothing is read or stored.
 */
#include "t3b/Tone3000Window.h"

#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"

Tone3000Window::Tone3000Window (const juce::String& title, SkinManager* skin, Era3GlobalConfiguration* config)
    : juce::DocumentWindow ("TONE3000", juce::Colours::black, juce::DocumentWindow::allButtons, true),
      m_view (title, skin),
      m_config (config)
{
    setResizable (false, false);
    setUsingNativeTitleBar (false);
    m_view.onClose = [this] { setVisible (false); };
    if (m_config != nullptr)
    {
        m_view.onAuditionGuidanceChanged = [this] (Tone3000View::AUDITION_GUIDANCE guidance) {
            if (m_config != nullptr)
                m_config->m_tone3000AuditionGuidance = Tone3000View::GuidanceToText (guidance);
        };
    }
    ReadAuditionGuidance();
    CreateNetbookButton (skin);

    InstallDesignScaling (*this, m_view, kDesignWidth, kDesignHeight, m_scaledContent, m_constrainer, m_border);
    m_grip = std::make_unique<GripResizer> (this, m_constrainer.get());
    addAndMakeVisible (*m_grip);
    // Called by hand because the grip did not exist during any earlier layout.
    resized();

    // m_placed stays true only after a successful restore; Show passes it on to PlaceOnFirstShow.
    if (m_config != nullptr && m_config->m_tone3000WindowState.isNotEmpty())
        m_placed = restoreWindowStateFromString (m_config->m_tone3000WindowState);
}

// The base class outlives the members, so it must drop its pointers to the constrainer and the
// content here. The grip, which also uses the constrainer, goes before them.
Tone3000Window::~Tone3000Window()
{
    m_scaledContent->SetOverlay (nullptr, 0, 0);
    m_netbookButton.reset();
    m_grip.reset();
    m_border.reset();
    setConstrainer (nullptr);
    clearContentComponent();
}

void Tone3000Window::ReadAuditionGuidance()
{
    if (m_config != nullptr)
        m_view.auditionGuidance = Tone3000View::GuidanceFromText (m_config->m_tone3000AuditionGuidance);
}

void Tone3000Window::CreateNetbookButton (SkinManager* skin)
{
    auto button = ::CreateNetbookButton (skin);
    if (button == nullptr)
        return;
    button->onClick = [this] {
        // The border is added so that the content itself gets the design size: 4 pixels on each
        // side make the window kDesignWidth + 8 wide.
        const auto border = getContentComponentBorder();
        setBoundsConstrained ({ getX(), getY(), kDesignWidth + border.getLeftAndRight(), kDesignHeight + border.getTopAndBottom() });
    };
    m_netbookX = button->getX();
    m_netbookButton = std::move (button);
    Component::addAndMakeVisible (*m_netbookButton);
}

void Tone3000Window::resized()
{
    juce::DocumentWindow::resized();
    // m_netbookX is the button's original x, used as an offset from the title bar's width: -120 in
    // a bar 1280 wide gives 1160. Starting from the stored value keeps repeated resizes from
    // adding up.
    if (m_netbookButton != nullptr)
        m_netbookButton->setTopLeftPosition (m_netbookX + getTitleBarArea().getWidth(), m_netbookButton->getY());
    if (m_border != nullptr)
    {
        m_border->setBounds (getLocalBounds());
        m_border->toFront (false);
    }
    if (m_grip != nullptr && m_scaledContent != nullptr)
    {
        // Converts the grip from view to window coordinates. At half scale, 1248, 900, 32, 32
        // becomes 624, 450, 16, 16, then moves by the content's position. It is raised after the
        // border, so it ends up on top.
        const auto area = m_scaledContent->getLocalArea (&m_view, Tone3000View::GripBounds())
                              .translated (m_scaledContent->getX(), m_scaledContent->getY());
        m_grip->setBounds (area);
        m_grip->toFront (false);
    }
}

void Tone3000Window::SetContent (std::unique_ptr<juce::Component> content, int designWidth, int designHeight)
{
    m_scaledContent->SetOverlay (std::move (content), designWidth, designHeight);
}

void Tone3000Window::Show (juce::Component* anchor)
{
    // Placed before it becomes visible, so the window does not appear in one spot and jump to
    // another.
    PlaceOnFirstShow (*this, m_placed, anchor);
    setVisible (true);
    m_view.ViewShown();
    toFront (true);
}

void Tone3000Window::PlaceNear (juce::Component& anchor)
{
    PlaceWindowNear (*this, anchor);
}

void Tone3000Window::closeButtonPressed()
{
    if (m_config != nullptr)
        m_config->m_tone3000WindowState = getWindowStateAsString();
    m_view.Close();
}

void Tone3000Window::maximiseButtonPressed()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds());
    // Uses the display's area free of taskbars and docks, and goes through the constrainer, so the
    // window may not fill it.
    if (display != nullptr)
        setBoundsConstrained (display->userArea);
}
