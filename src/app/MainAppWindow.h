#pragma once

#include "app/MainContentComponent.h"
#include "app/MainWindowTick.h"
#include "app/QuitProtocol.h"
#include "app/native/FrameTicker.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <mutex>

class SingletonContainer;
class VexlTitleBar;
class TransportForTick;
class DeviceLockForTick;
class SettingsForTick;
class DeviceManagerForTick;
class DeviceEnumerator;

/** The editor's one top-level window: holds the main content at a fixed aspect ratio,
    restores and saves its placement, and runs the 33 ms tick that keeps the device
    connection alive. Owned by the application; message thread. */
class MainAppWindow final : public juce::DocumentWindow,
                            public juce::ChangeBroadcaster,
                            public juce::ApplicationCommandTarget,
                            public QuitProtocol::Window,
                            private juce::ChangeListener,
                            private juce::Button::Listener,
                            private MainWindowTick::Host
{
public:
    explicit MainAppWindow (SingletonContainer& services);
    ~MainAppWindow() override;

    void closeButtonPressed() override;
    void maximiseButtonPressed() override;
    void resized() override;

    /** Title-bar commands this window runs itself until a command target takes them. */
    static constexpr int kCommandNormalSize = 1402;
    static constexpr int kCommandPause = 1404;
    void RunTitleBarCommand (int command);

    /** The whole user area of the window's display. */
    void ShowFullScreen();
    /** The default size where the window is. */
    void ShowNormalSize();

    /** Reason 1: communication was paused or resumed. */
    int GetNotification() const;
    void SendNotification (int reason) override;

    void RequestPauseToggle() { m_tick->RequestPauseToggle(); }
    void SetEnumeratorOpen (bool open) { m_tick->SetEnumeratorOpen (open); }
    void QueueAction (int action) { m_tick->QueueAction (action); }
    bool ReopenMidiInput() { return m_tick->ReopenMidiInput(); }
    bool ReopenMidiOutput() { return m_tick->ReopenMidiOutput(); }

    /** Fills the content's about box and shows it. */
    void ShowAboutBox();

    /** Content width over the default width; 1.0 without content. */
    double GetScale() const;
    juce::Point<int> GetDefaultSize() const { return { m_defaultWidth, m_defaultHeight }; }
    MainContentComponent* GetContent() const { return m_content; }
    MainWindowTick& GetTick() { return *m_tick; }

    bool BeginQuit (std::function<void()> done) override;
    bool PrepareQuit() override;

    // Until a command target takes it, the window answers the pause toggle itself.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID command, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& info) override;

private:
    void OnTick();
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** The device list's states: 1 leaves the ports alone, 2 takes the chosen pair by
        index, 2 and 3 let the tick open the ports again. */
    void OnDeviceListResult (const DeviceEnumerator& list);
    void buttonClicked (juce::Button* button) override;
    /** The skin's title-bar height and its pause, settings and normal-size buttons, when
        the look-and-feel has a skinned title bar. */
    void AdoptTitleBar();
    juce::Array<juce::Button*> TitleBarButtons() const;

    // MainWindowTick::Host
    bool IsUpdaterOpen() const override;
    bool IsUpdaterInstallingFirmware() const override;
    void CloseUpdater() override;
    bool IsUpdateDialogShowing() const override { return false; }
    void SetDeviceConnected (bool connected) override;
    void CloseDialogsAndPanels() override;
    void TellPanelsConnected (bool connected) override;
    void RunPanelHandlers() override;
    void ProcessPanelReplies() override;
    bool IsOverlayVisible() const override;
    void ShowOverlay (bool show) override;
    void SetPauseButtonToggle (bool on) override;
    bool IsDialogVisible() const override;
    void ShowPauseRefused() override;
    void OpenPreferences() override;

    /** What the detail lines are made of. */
    struct DETAILS_SOURCE
    {
        juce::String input, output;
        bool device = false;
        DEVICE_INFO info;
        bool capsValid = false;
        DEVICE_CAPS caps;
        juce::String name;

        bool operator== (const DETAILS_SOURCE& other) const;
    };

    void UpdateDetails();
    void LimitToDisplay();

    SingletonContainer& m_services;
    std::unique_ptr<TransportForTick> m_transport;
    std::unique_ptr<DeviceLockForTick> m_deviceLock;
    std::unique_ptr<SettingsForTick> m_settings;
    std::unique_ptr<DeviceManagerForTick> m_deviceManager;
    std::unique_ptr<MainWindowTick> m_tick;
    FrameTicker m_ticker { *this, MainWindowTick::kTickIntervalMs, [this] { OnTick(); } };

    const VexlTitleBar* m_titleBar = nullptr; // the look-and-feel's, which outlives the window
    MainContentComponent* m_content = nullptr;
    int m_defaultWidth = 0, m_defaultHeight = 0;
    juce::ComponentBoundsConstrainer m_constrainer;
    bool m_overlayVisible = false; // without a content overlay
    juce::ApplicationCommandManager* m_commands = nullptr;
    bool m_detailsShown = false;
    DETAILS_SOURCE m_detailsSource;

    mutable std::mutex m_notificationLock;
    int m_notification = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainAppWindow)
};
