#include "editor/block/MetersWindow.h"

#include "device/family/DeviceRecords.h"
#include "model/settings/Era3GlobalConfiguration.h"

MetersWindow::PanelComponent::PanelComponent (const MetersPanel::SERVICES& services) : panel (services)
{
    addAndMakeVisible (panel);
    FitToPanel();
}

MetersWindow::MetersWindow (const MetersPanel::SERVICES& services)
    // Not on the desktop until it opens, so it can be made without a display.
    : juce::DocumentWindow ("I/O Meters - Rigwright III", juce::Colour (0xff000000),
                            juce::DocumentWindow::closeButton, false),
      m_settings (dynamic_cast<Era3GlobalConfiguration*> (services.editor.settings)),
      m_content (services)
{
    setUsingNativeTitleBar (false);
    setResizable (false, false);
    setContentNonOwned (&m_content, true);
    if (m_settings != nullptr && m_settings->m_metersWindowState.isNotEmpty())
        restoreWindowStateFromString (m_settings->m_metersWindowState);
}

MetersWindow::~MetersWindow()
{
    clearContentComponent();
}

void MetersWindow::Open (const DEVICE_INFO& info)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& panel = m_content.panel;
    panel.ResetRequestTime();
    panel.GetCodec().SetModel (info.model);
    const int bits = m_settings != nullptr ? m_settings->m_metersEnabledSections : 1;
    for (int i = 0; i < MetersPanel::kNumSections; ++i)
        panel.SetSectionEnabled (i, (bits & (1 << i)) != 0);
    panel.setWantsKeyboardFocus (true);
    panel.setVisible (true);
    m_content.FitToPanel();
    setContentComponentSize (m_content.getWidth(), m_content.getHeight());
    if (! isOnDesktop())
        addToDesktop();
    if (m_settings == nullptr || m_settings->m_metersWindowState.isEmpty())
        centreWithSize (getWidth(), getHeight());
    else
        restoreWindowStateFromString (m_settings->m_metersWindowState);
    setVisible (true);
}

void MetersWindow::closeButtonPressed()
{
    if (m_settings != nullptr)
        m_settings->m_metersWindowState = getWindowStateAsString();
    m_content.panel.setWantsKeyboardFocus (false);
    m_content.panel.setVisible (false);
    setVisible (false);
}

void MetersWindow::SetConnected (bool connected)
{
    if (m_connected && ! connected && isVisible())
        closeButtonPressed();
    m_connected = connected;
}

bool MetersWindow::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    closeButtonPressed();
    return true;
}
