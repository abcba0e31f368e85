#pragma once

#include "app/MainContentSkin.h"
#include "app/panels/MainContentPanels.h"
#include "app/panels/TickedPanels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

class EffectManager;
class Era3CommandTarget;
class Era3DeviceManager;
class Era3GlobalConfiguration;
class ImageDepot;
class LanguageManager;
class MainAppWindow;
class MidiProcessing;
class ProgressBarForDevice;
class SingletonContainer;
class SkinManager;
class SnapshotList;
class AboutBoxOverlay;
class Era3DeviceEnumerator;
class PausedCommContent;
class VEXLProgressBar;
struct SIDE_TOOL_HOST;

/** The main window's content: owns every panel, dialog and side window of the editor,
    creates them all once, shows the control strip, block editor and routing grid and
    keeps the rest hidden until a command or a panel asks. It answers the window and the
    command handlers: which dialog is up, close them, show a bubble, open a tool.
    Owned by the main window; message thread. */
class MainContentComponent final : public juce::Component,
                                   public juce::DragAndDropContainer,
                                   private juce::AsyncUpdater
{
public:
    /** The hosts of the TONE3000 browser's view and of the capture tool's view. */
    class Tone3000Listener;
    class NamCaptureListener;

    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;

    /** Lets tests put fakes in the slots after the panels are made and before they are
        placed. */
    using PanelReplacer = std::function<void (MainContentPanels&)>;

    /** owner may be null (then the scale is the content's own width over the design
        width); any service of the container may be null. */
    MainContentComponent (MainAppWindow* owner, SingletonContainer& services, PanelReplacer replacePanels = {});
    ~MainContentComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;

    MainContentPanels& GetPanels() { return m_panels; }
    VEXLProgressBar* GetProgressBar() const { return m_progressBar.get(); }
    AboutBoxOverlay* GetAboutBox() const { return m_aboutBox.get(); }

    // Dialogs ----------------------------------------------------------------------
    /** The first visible dialog, in the order the window and the commands care about. */
    juce::Component* GetVisibleDialog();
    bool IsDialogVisible() { return GetVisibleDialog() != nullptr; }
    /** Closes every visible dialog; the preferences and the device list only when asked.
        False when the librarian refused (it keeps a running transfer). */
    bool CloseDialogs (bool includePreferences, bool includeDeviceList);
    /** Closes the visible side panels; true when any was visible. */
    bool ClosePanels (bool includePerformView);
    /** Presses the close button of each visible side window; true when any was. */
    bool CloseWindows();
    /** The showing panel that holds the keyboard focus, when it has an undo history; when
        no panel holds it (a rebuilt page took the focused control, or the grid has it),
        the block editor's history; null for a focused panel without one. */
    UndoManagerClient* FindUndoClient();

    // The main window's tick ---------------------------------------------------------
    void SetDeviceConnected (bool connected);
    bool IsDeviceConnected() const { return m_deviceConnected; }
    /** On a change of the port state: each panel takes the new one. */
    void TellPanelsConnected (bool connected);
    /** Every tick: nothing that needs a device stays open without one, and the shown
        preferences follow the ports. */
    void KeepPanelsToConnection (bool connected);
    void RunPanelHandlers();
    void ProcessPanelReplies();
    void ShowPausedOverlay (bool show);
    /** The device list and the pause overlay, while their slots hold them. */
    Era3DeviceEnumerator* GetDeviceList() const;
    PausedCommContent* GetPauseOverlay() const;

    // Messages -----------------------------------------------------------------------
    /** A negative duration means the skin's pop time. */
    void ShowBubbleMessage (const juce::String& text, int durationMs);
    /** The notice goes before its time: a dialog is about to cover what it points at. */
    void HideBubbleMessage();
    bool IsBubbleMessageShowing() const;
    /** Where a notice points: over the free side of the block editor's overview while it
        shows, else at the middle of the top edge. */
    juce::Rectangle<int> BubbleTarget();
    /** Text 104: pausing is only possible from the home screen. */
    void ShowPauseRefused();
    void ToggleMetersWindow();

    // The embedded updater -------------------------------------------------------------
    /** Opens the updater on a later turn of the message loop, with the file (may be
        empty) ready to send; ignored while it is open. */
    void OpenUpdater (const juce::String& filePath);
    bool IsUpdaterOpen() const { return m_updaterDialog != nullptr; }
    bool IsUpdaterInstallingFirmware() const;
    /** Ends the updater's modal window, which lets the launch finish. */
    void CloseUpdater();
    /** The name lists the updater may have changed on the device are read again. */
    void RefreshAfterUpdater();

    // The capture tool ----------------------------------------------------------------
    /** The capture engine started or stopped recording: while it records, device polling
        is paused, every command but full screen and normal size is disabled and the
        recording overlay covers the editor with the keyboard focus. */
    void OnCaptureRecordingChanged (bool recording);
    bool IsCaptureRecording() const { return m_captureRecording; }
    /** The first quit request: when the device still holds the capture settings, starts
        their restore and answers true; `continuation` asks to quit again later. */
    bool NamCaptureRestoreBeforeQuit (std::function<void()> continuation);
    /** Before quitting for an update: the open capture tool's exit question, then the
        edited preset's; `answered` learns whether the user lets the editor quit. */
    void AskBeforeUpdateQuit (std::function<void (bool quit)> answered);

    static constexpr int kCommandTone3000 = 2551;
    static constexpr int kCommandMeters = 2552;
    static constexpr int kCommandGuidanceEveryTime = 2553;
    static constexpr int kCommandGuidanceNever = 2555;
    static constexpr int kCommandNamCapture = 2556;

    const BUBBLE_STYLE& GetBubbleStyle() const { return m_bubbleStyle; }

private:
    void CreatePanels (const PanelReplacer& replacePanels);
    void AddPanel (PanelSlot* slot, bool show);
    void RegisterListeners (bool add);
    /** The content's services and callbacks as the side tools take them. */
    SIDE_TOOL_HOST MakeSideToolHost();
    double GetScale() const;
    /** The language text, or empty without one. */
    juce::String LookUp (int textId) const;
    void WatchTickedPanels();
    /** The dialogs, in the order the first one shown is looked for. */
    std::array<PanelSlot*, 17> DialogSlots();
    /** The updater's launch: returns after its window has closed. */
    void handleAsyncUpdate() override;

    MainAppWindow* m_owner;
    SkinManager* m_skin;
    Era3DeviceManager* m_deviceManager;
    EffectManager* m_effects;
    Era3CommandTarget* m_commandTarget;
    Era3GlobalConfiguration* m_settings;
    ImageDepot* m_images;
    LanguageManager* m_language;
    MidiProcessing* m_midi;
    SnapshotList* m_snapshots;

    BUBBLE_STYLE m_bubbleStyle;
    juce::Rectangle<int> m_progressRectangle { kWidth / 8, kHeight - 24, kWidth * 3 / 4, 20 };

    // The bar outlives the panels: the device manager lets go of it first.
    std::unique_ptr<VEXLProgressBar> m_progressBar;
    std::unique_ptr<ProgressBarForDevice> m_progressForDevice;
    MainContentPanels m_panels;
    std::unique_ptr<AboutBoxOverlay> m_aboutBox;
    bool m_deviceConnected = false;
    int m_overlayState = -1;
    // What the tick visits, by the slots' bits in the panels' visible set: the tick reads
    // which show from there and leaves the hidden panels untouched.
    TickedPanels m_ticked { m_panels.visible, *this };
    uint64_t m_dialogBits = 0;
    uint64_t m_levelingBit = 0, m_metersBit = 0, m_librarianBit = 0, m_pickerBit = 0, m_ampInfoBit = 0,
             m_preferencesBit = 0;
    bool m_captureRecording = false;
    juce::String m_updaterFile;
    std::unique_ptr<UpdaterDialog> m_updaterDialog; // exactly while the updater runs

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
