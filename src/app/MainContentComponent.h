#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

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
    bool IsDialogVisible() const { return false; }

    void paint (juce::Graphics& g) override;

private:
    bool m_connected = false;
    juce::StringArray m_details;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
