#pragma once

#include "app/MainContentComponent.h"
#include "app/MainWindowConstrainer.h"
#include "app/EditorUpdateChecks.h"
#include "app/MainWindowTick.h"
#include "app/commands/CommandTargetRoles.h"
#include "app/QuitProtocol.h"
#include "widgets/FirstClickFocus.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <mutex>
#include <optional>

class SingletonContainer;
class Era3GlobalConfiguration;
class VexlTitleBar;
class TransportForTick;
class DeviceLockForTick;
class SettingsForTick;
class DeviceManagerForTick;
class ContentForCommands;
class DeviceEnumerator;
class TickWakeSources;
class ShortcutKeys;
class TickPacer;

/** The editor's one top-level window: holds the main content at a fixed aspect ratio,
    restores and saves its placement, and runs the 33 ms tick that keeps the device
    connection alive. Owned by the application; message thread. */
class MainAppWindow final : public juce::DocumentWindow,
                            public juce::ChangeBroadcaster,
                            public QuitProtocol::Window,
                            private DeviceEvents::Listener,
                            private juce::Button::Listener,
                            private MainWindowTick::Host,
                            private CommandWindow
{
public:
    /** The command manager defaults to the running application's (none without one). */
    explicit MainAppWindow (SingletonContainer& services, juce::ApplicationCommandManager* commands = nullptr);
    ~MainAppWindow() override;

    void closeButtonPressed() override;
    void maximiseButtonPressed() override;
    void resized() override;

    static constexpr int kCommandPreferences = 1400;
    static constexpr int kCommandFullScreen = 1401;
    static constexpr int kCommandNormalSize = 1402;
    static constexpr int kCommandPause = 1404;
    static constexpr int kCommandShowDevices = 1312;
    /** A command of the title bar's buttons, through the command target. */
    void RunTitleBarCommand (int command);

    /** The whole user area of the window's display. */
    void ShowFullScreen() override;
    /** The default size where the window is. */
    void ShowNormalSize() override;

    /** Reason 1: communication was paused or resumed. */
    int GetWindowNotification() const;
    void SendNotification (int reason) override;

    void RequestPauseToggle() override { m_tick->RequestPauseToggle(); }
    void SetEnumeratorOpen (bool open) override { m_tick->SetEnumeratorOpen (open); }
    void QueueAction (int action) override { m_tick->QueueAction (action); }
    bool ReopenMidiInput() override { return m_tick->ReopenMidiInput(); }
    bool ReopenMidiOutput() override { return m_tick->ReopenMidiOutput(); }
    /** Fills the content's about box and shows it. */
    void ShowAboutBox() override;
    void ApplyTooltipSetting (bool on) override;

    /** Content width over the design width; 1.0 without content. */
    double GetScale() const;
    juce::Point<int> GetDefaultSize() const { return { m_defaultWidth, m_defaultHeight }; }
    MainContentComponent* GetContent() const { return m_content; }
    MainWindowTick& GetTick() { return *m_tick; }
    /** False while the tick sleeps without a device: no frame callback comes. */
    bool IsFrameTicking() const;
    EditorUpdateChecks& GetUpdateChecks() { return *m_updates; }

    bool BeginQuit (std::function<void()> done) override;
    bool PrepareQuit() override;

private:
    void OnTick();
    void OnDeviceEvent (const DeviceEvent& event) override;
    void buttonClicked (juce::Button* button) override;
    /** The skin's title-bar height and its pause, settings and normal-size buttons, when
        the look-and-feel has a skinned title bar. */
    void AdoptTitleBar();
    juce::Array<juce::Button*> TitleBarButtons() const;

    // MainWindowTick::Host
    bool IsUpdaterOpen() const override;
    bool IsUpdaterInstallingFirmware() const override;
    void CloseUpdater() override;
    bool IsUpdateDialogShowing() const override;
    void SetDeviceConnected (bool connected) override;
    void CloseDialogsAndPanels() override;
    void TellPanelsConnected (bool connected) override;
    void KeepPanelsToConnection (bool connected) override;
    void RunPanelHandlers() override;
    void ProcessPanelReplies() override;
    bool IsOverlayVisible() const override;
    void ShowOverlay (bool show) override;
    void SetPauseButtonToggle (bool on) override;
    bool IsDialogVisible() const override;
    void ShowPauseRefused() override;
    void OpenPreferences() override { RunTitleBarCommand (kCommandPreferences); }

    void LimitToDisplay();
    EditorUpdateChecks::SERVICES MakeUpdateServices (Era3GlobalConfiguration* settings);
    /** The content at the design proportions, as large as the window's content area
        allows and centred in it: whatever size the window was given (full screen, the
        platform's maximise, a drag), every panel keeps one zoom and stays inside. */
    void FitContent();

    /** Steps 6, 8 and 9 of the window's making: the command target takes the
        application's commands and keys. */
    void AdoptCommandTarget();
    /** Step 11: with two devices on the ports, the device list lets the user choose. */
    void CheckDeviceCount();

    SingletonContainer& m_services;
    juce::ApplicationCommandManager* m_commandManager = nullptr; // the application's
    std::unique_ptr<ShortcutKeys> m_shortcutKeys;
    std::unique_ptr<ContentForCommands> m_commandPanels;        // the target's view of the content
    std::unique_ptr<TransportForTick> m_transport;
    std::unique_ptr<DeviceLockForTick> m_deviceLock;
    std::unique_ptr<SettingsForTick> m_settings;
    std::unique_ptr<DeviceManagerForTick> m_deviceManager;
    std::unique_ptr<EditorUpdateChecks> m_updates;
    std::unique_ptr<MainWindowTick> m_tick;
    std::unique_ptr<TickPacer> m_pacer; // calls the tick
    std::unique_ptr<TickWakeSources> m_wakes; // what ends the tick's quiet pass

    const VexlTitleBar* m_titleBar = nullptr; // the look-and-feel's, which outlives the window
    MainContentComponent* m_content = nullptr;
    int m_defaultWidth = 0, m_defaultHeight = 0;
    // Where the window was before Full Screen took the display: Normal Size returns there.
    std::optional<juce::Point<int>> m_placeBeforeFullScreen;
    FirstClickFocus m_firstClickFocus; // a field clicked in a window opened over this one gets the keys
    MainWindowConstrainer m_constrainer { MainContentComponent::kWidth, MainContentComponent::kHeight };
    bool m_overlayVisible = false; // without a content overlay

    mutable std::mutex m_notificationLock;
    int m_notification = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainAppWindow)
};
