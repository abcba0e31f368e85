#pragma once

#include "app/panels/SharewellSlot.h"
#include "editor/EditorServices.h"
#include "exchange/SharewellDevice.h"
#include "exchange/SharewellWindow.h"

/** The preset-exchange window in its slot, with the device manager as the exchange sees
    it. Owned by the main content; message thread. */
class SharewellInSlot final : public SharewellSlot
{
public:
    explicit SharewellInSlot (const EditorServices& services)
        : m_device (services.deviceManager),
          m_window (services.skin, services.settings, services.deviceManager != nullptr ? &m_device : nullptr,
                    services.controls)
    {
    }

    SharewellWindow& GetWindow() { return m_window; }
    juce::Component* GetComponent() override { return &m_window; }
    void PressCloseButton() override { m_window.closeButtonPressed(); }
    void OnConnectionChanged (bool connected) override { m_window.OnConnectionChanged (connected); }
    void ShowWindow (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetNumberBase,
                     const juce::Array<int>& models) override
    {
        m_window.ShowWindow (info, caps, presetNumberBase, &models);
    }

private:
    SharewellManagerDevice m_device;
    SharewellWindow m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellInSlot)
};
