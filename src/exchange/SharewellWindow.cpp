/*
 * Hosts the exchange dialog in a top-level window of one fixed size and ties it to the device
 * connection. Showing passes the device's data to the dialog before the window takes its saved
 * place; closing stores that place, closes the dialog and hides the window, so the same object can
 * be shown again. The dialog's close request, the title bar button and a lost connection all end
 * in closeButtonPressed.
 */
#include "exchange/SharewellWindow.h"

#include "device/family/DeviceRecords.h"
#include "model/settings/GlobalConfiguration.h"

SharewellWindow::SharewellWindow (SkinManager* skin, GlobalConfiguration* settings, SharewellDevice* device,
                                  Era3ControlManager* controls, std::unique_ptr<EditorPicker> picker)
    : EditorToolWindow ("Sharewell"), m_settings (settings), m_dialog (skin, settings, device, controls, std::move (picker))
{
    // The window's title bar has the close button.
    m_dialog.ShowCloseButton (false);
    m_dialog.onCloseRequested = [this] { closeButtonPressed(); };
    // Without its skin section the dialog has no size; the window still needs one.
    if (m_dialog.getWidth() <= 0 || m_dialog.getHeight() <= 0)
        m_dialog.setSize (kDefaultWidth, kDefaultHeight);
    setContentComponentSize (m_dialog.getWidth(), m_dialog.getHeight());
    // Minimum and maximum are the same, so the window can't be resized. The size is read after the
    // content size was set, because it includes the window's frame.
    m_constrainer.setSizeLimits (getWidth(), getHeight(), getWidth(), getHeight());
    setConstrainer (&m_constrainer);
    Adopt (m_dialog, m_settings != nullptr ? &m_settings->m_sharewellWindowState : nullptr);
}

SharewellWindow::~SharewellWindow()
{
    // The constrainer is a member and is destroyed before the base window, which must not keep a
    // pointer to it.
    setConstrainer (nullptr);
}

void SharewellWindow::ShowWindow (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetNumberBase,
                                  const juce::Array<int>* modelBytes)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (modelBytes != nullptr)
        m_dialog.SetProducts (*modelBytes);
    m_dialog.SetPresetNumberBase (presetNumberBase);
    m_dialog.ShowDialog (info, caps);
    ShowAtSavedPlace (m_settings != nullptr ? &m_settings->m_sharewellWindowState : nullptr);
    toFront (true);
}

void SharewellWindow::closeButtonPressed()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // A window that was never shown has no place of its own to keep.
    if (m_settings != nullptr && isOnDesktop())
        m_settings->m_sharewellWindowState = getWindowStateAsString();
    m_dialog.CloseDialog();
    setVisible (false);
}

void SharewellWindow::OnConnectionChanged (bool connected)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_wasConnected && ! connected)
    {
        m_dialog.ClearSendMarks();
        m_dialog.ResetSearch (true);
        closeButtonPressed();
    }
    // Remembering the last state makes the change from connected to disconnected act once; a
    // repeated false does nothing.
    m_wasConnected = connected;
}
