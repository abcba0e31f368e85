#pragma once

#include "widgets/Era3DeviceEnumerator.h"
#include "widgets/PausedCommContent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The main window's content. For now it shows the editor's connection to the device:
    the state, the ports and what the device says it is. Owned by the main window;
    message thread. */
class MainContentComponent final : public juce::Component
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;

    MainContentComponent();

    void SetDeviceConnected (bool connected);
    bool IsDeviceConnected() const { return m_connected; }
    /** Lines under the state: ports, model, firmware, name. */
    void SetDetails (const juce::StringArray& lines);

    bool IsUpdaterOpen() const { return false; }
    bool IsUpdaterInstallingFirmware() const { return false; }
    bool IsDialogVisible() const { return m_deviceList != nullptr && m_deviceList->isVisible(); }

    /** The device list and the pause overlay (command `pauseCommand`), made hidden over
        the whole content. */
    void CreateDeviceDialogs (const SkinManager* skin, const juce::String& pausedText, const juce::String& pausedDetails,
                              int pauseCommand, juce::ApplicationCommandManager* commands);
    Era3DeviceEnumerator* GetDeviceList() const { return m_deviceList.get(); }
    PausedCommContent* GetPauseOverlay() const { return m_pauseOverlay.get(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    bool m_connected = false;
    juce::StringArray m_details;
    std::unique_ptr<Era3DeviceEnumerator> m_deviceList;
    std::unique_ptr<PausedCommContent> m_pauseOverlay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
