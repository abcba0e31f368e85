#pragma once

#include "app/panels/SharewellSlot.h"
#include "editor/EditorServices.h"
#include "exchange/flows/SharewellDevice.h"
#include "exchange/SharewellWindow.h"

#include <memory>

/** The preset-exchange window in its slot, with the device manager as the exchange sees
    it. The window is made when it is first shown: its text fields keep the framework's
    pointer watch (ten wake-ups a second) running for as long as they exist, so an editor
    that never opened it pays nothing. Owned by the main content; message thread. */
class SharewellInSlot final : public SharewellSlot
{
public:
    explicit SharewellInSlot (const EditorServices& services)
        : m_skin (services.skin),
          m_settings (services.settings),
          m_controls (services.controls),
          m_hasDevice (services.deviceManager != nullptr),
          m_device (services.deviceManager)
    {
    }

    /** Makes the window when there is none yet. */
    SharewellWindow& GetWindow()
    {
        JUCE_ASSERT_MESSAGE_THREAD
        if (m_window == nullptr)
        {
            m_window = std::make_unique<SharewellWindow> (m_skin, m_settings, m_hasDevice ? &m_device : nullptr, m_controls);
            m_window->OnConnectionChanged (m_connected);
        }
        return *m_window;
    }
    bool HasWindow() const { return m_window != nullptr; }
    juce::Component* GetComponent() override { return m_window.get(); }
    void PressCloseButton() override
    {
        if (m_window != nullptr)
            m_window->closeButtonPressed();
    }
    void OnConnectionChanged (bool connected) override
    {
        m_connected = connected;
        if (m_window != nullptr)
            m_window->OnConnectionChanged (connected);
    }
    void ShowWindow (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetNumberBase,
                     const juce::Array<int>& models) override
    {
        GetWindow().ShowWindow (info, caps, presetNumberBase, &models);
    }

private:
    SkinManager* m_skin;
    GlobalConfiguration* m_settings;
    Era3ControlManager* m_controls;
    const bool m_hasDevice;
    SharewellManagerDevice m_device;
    bool m_connected = false;
    std::unique_ptr<SharewellWindow> m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellInSlot)
};
