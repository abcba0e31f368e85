/*
 * Hosts the meters panel in a tool window that is hidden and shown again instead of rebuilt. Open
 * applies the stored section bits and the device model before showing it, and closeButtonPressed
 * stores the window state. Escape and a lost connection both go through closeButtonPressed, so
 * they save the place too.
 */
#include "editor/block/MetersWindow.h"

#include "device/family/DeviceRecords.h"
#include "model/settings/Era3GlobalConfiguration.h"

MetersWindow::PanelComponent::PanelComponent (const MetersPanel::SERVICES& services) : panel (services)
{
    addAndMakeVisible (panel);
    FitToPanel();
}

MetersWindow::MetersWindow (const MetersPanel::SERVICES& services)
    : EditorToolWindow ("I/O Meters - Rigwright III"),
      m_settings (dynamic_cast<Era3GlobalConfiguration*> (services.editor.settings)),
      m_content (services)
{
    Adopt (m_content, m_settings != nullptr ? &m_settings->m_metersWindowState : nullptr);
}

void MetersWindow::Open (const DEVICE_INFO& info)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& panel = m_content.panel;
    panel.ResetRequestTime();
    panel.GetCodec().SetModel (info.model);
    // Without settings the value 1 switches on section 0 alone.
    const int bits = m_settings != nullptr ? m_settings->m_metersEnabledSections : 1;
    for (int i = 0; i < MetersPanel::kNumSections; ++i)
        panel.SetSectionEnabled (i, (bits & (1 << i)) != 0);
    panel.setWantsKeyboardFocus (true);
    panel.setVisible (true);
    // The panel's size depends on the meters added since construction, so content and window are
    // fitted again before showing.
    m_content.FitToPanel();
    setContentComponentSize (m_content.getWidth(), m_content.getHeight());
    ShowAtSavedPlace (m_settings != nullptr ? &m_settings->m_metersWindowState : nullptr);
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
    // Acts just on the change from connected to disconnected; reconnecting does not reopen the
    // window.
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
