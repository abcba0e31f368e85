/*
 * Hosts the capture view in a window of its own, scaled from a fixed design size, and keeps its
 * position in the configuration. The title bar's close button does not close it directly: it asks
 * the view, whose m_onClose stores the state and hides the window, so it can be shown again. The
 * destructor takes the parts down in a set order because the window's children have different
 * owners.
 */
#include "capture/view/NamCaptureWindow.h"

#include "model/settings/Era3GlobalConfiguration.h"

NamCaptureWindow::NamCaptureWindow (SkinManager* skin, Era3GlobalConfiguration* config)
    : juce::DocumentWindow ("NAM Capture", juce::Colours::black, juce::DocumentWindow::allButtons, true),
      m_config (config)
{
    setResizable (false, false);
    setUsingNativeTitleBar (false);
    m_netbookButton = CreateNetbookButton (skin);
    if (m_netbookButton != nullptr)
    {
        m_netbookButton->onClick = [this] { ResetSize(); };
        // The button's x as created serves as an offset from the title bar's right end; resized
        // adds the bar's current width to it.
        m_netbookX = m_netbookButton->getX();
        Component::addAndMakeVisible (*m_netbookButton);
    }
    m_view.m_onClose = [this] {
        StoreState();
        setVisible (false);
    };

    constexpr int w = NamCaptureView::kDesignWidth, h = NamCaptureView::kDesignHeight;
    InstallDesignScaling (*this, m_view, w, h, m_scaledContent, m_constrainer, m_border);
    resized();

    if (m_config != nullptr && m_config->m_namCaptureWindowState.isNotEmpty())
        m_shownOnce = restoreWindowStateFromString (m_config->m_namCaptureWindowState);
}

NamCaptureWindow::~NamCaptureWindow()
{
    // A quit with the window open deletes it without the view closing itself.
    if (isVisible())
        StoreState();
    m_scaledContent->SetOverlay (nullptr, 0, 0);
    m_netbookButton.reset();
    m_border.reset();
    setConstrainer (nullptr);
    clearContentComponent();
    // What is left are the kit's flashes, which the top-level component owns until they end.
    for (int i = getNumChildComponents(); --i >= 0;)
    {
        auto* child = getChildComponent (i);
        if (child != getCloseButton() && child != getMinimiseButton() && child != getMaximiseButton())
            delete child;
    }
}

void NamCaptureWindow::StoreState()
{
    if (m_config != nullptr)
        m_config->m_namCaptureWindowState = getWindowStateAsString();
}

void NamCaptureWindow::SetContent (std::unique_ptr<juce::Component> content, int designWidth, int designHeight)
{
    m_scaledContent->SetOverlay (std::move (content), designWidth, designHeight);
}

void NamCaptureWindow::Show (juce::Component* anchor)
{
    // Placed before it becomes visible, so it does not appear in one spot and jump to another.
    PlaceOnFirstShow (*this, m_shownOnce, anchor);
    setVisible (true);
    m_view.Shown();
    toFront (true);
}

void NamCaptureWindow::ResetSize()
{
    // The design size is that of the content, so the border is added to get the window's outer
    // size.
    const auto border = getContentComponentBorder();
    setBoundsConstrained ({ getX(), getY(), NamCaptureView::kDesignWidth + border.getLeftAndRight(),
                            NamCaptureView::kDesignHeight + border.getTopAndBottom() });
}

void NamCaptureWindow::resized()
{
    juce::DocumentWindow::resized();
    // The null checks here matter because resizing can happen before these parts exist and after
    // they are reset.
    if (m_netbookButton != nullptr)
        m_netbookButton->setTopLeftPosition (m_netbookX + getTitleBarArea().getWidth(), m_netbookButton->getY());
    if (m_border != nullptr)
    {
        m_border->setBounds (getLocalBounds());
        m_border->toFront (false);
    }
}

void NamCaptureWindow::closeButtonPressed()
{
    toFront (true);
    m_view.RequestClose();
}

void NamCaptureWindow::maximiseButtonPressed()
{
    // Fills the work area of the display the window is on, through the constrainer, instead of
    // switching to full screen. With no display found the size stays.
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds());
    if (display != nullptr)
        setBoundsConstrained (display->userArea);
}
