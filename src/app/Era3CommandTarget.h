#pragma once

#include "app/commands/BlockCommands.h"
#include "app/commands/CommandContext.h"
#include "app/commands/CommandRules.h"
#include "app/commands/CommandTargetRoles.h"
#include "app/commands/ListExports.h"
#include "app/commands/PresetFileOpener.h"
#include "app/commands/PresetPicker.h"
#include "app/commands/PresetStepCount.h"
#include "app/commands/ReleaseNotesDialog.h"
#include "app/commands/ToolsCommands.h"
#include "app/commands/UpdateAllPresetsRun.h"
#include "editor/CommandInvoker.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ImageDepot;

/** The editor's one command target: answers the framework's catalogue questions from
    a fresh snapshot of the situation, and turns every menu item, key and panel button
    into its action on the device manager, the main window, the panels or the settings.
    Made by the service container, wired to the window and the content when the main
    window is built. Message thread only. */
class Era3CommandTarget : public juce::ApplicationCommandTarget,
                          public juce::ChangeListener,
                          public DeviceEvents::Listener,
                          public CommandInvoker
{
public:
    /** None owned; any may be null, and what needs it then does nothing. */
    struct Services
    {
        CommandDevice* device = nullptr;
        CommandTransport* transport = nullptr;
        GlobalConfiguration* settings = nullptr;
        SnapshotList* snapshots = nullptr;
        BlockLibraryManager* library = nullptr;
        ImageDepot* images = nullptr;
        juce::ApplicationCommandManager* commands = nullptr;
        LanguageManager* language = nullptr;
    };

    explicit Era3CommandTarget (const Services& services);
    ~Era3CommandTarget() override;

    /** The target hears the device's events while it has a window: the window goes
        before the device manager, and the target outlives both. */
    void SetMainWindow (CommandWindow* window);
    /** The application's command manager (key mappings, menus); not owned. */
    void SetCommandManager (juce::ApplicationCommandManager* commands) { m_services.commands = commands; }
    /** The panels of the main content; null (the default) answers as placeholders do. */
    void SetPanels (CommandPanels* panels) { m_panels = m_context.panels = panels != nullptr ? panels : &m_placeholders; }
    void SetCaptureRecording (bool recording) { m_captureRecording = recording; }
    /** Cleared while a named device operation runs. */
    void SetDeviceIdle (bool idle) { m_deviceIdle = idle; }

    // juce::ApplicationCommandTarget
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandId, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

    virtual bool IsCommandOffered (int commandId);
    /** The situation the rules read now. */
    COMMAND_SNAPSHOT TakeSnapshot() const;

    /** The picker's result and the device list's. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Each of the device manager's events, in order: its code. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    /** One device-manager notification code. */
    void OnDeviceNotification (int code);
    bool IsDeviceIdle() const { return m_deviceIdle; }

    /** The librarian closed: no reopening is pending any more. */
    void OnRackholdClosed() { m_pendingLibrarianTab = 0; }
    /** The librarian changed names on the device (kind 0 presets, 1 and 2 cabs, 3 the
        library, 4 NAM models): they are read again, and the librarian reopens on its
        tab when the refresh ends. */
    void OnRackholdContentChanged (int kind);
    int GetPendingLibrarianTab() const { return m_pendingLibrarianTab; }

    /** One preset dump to the edit buffer (asking over an edited preset). */
    void ImportPreset (const juce::MemoryBlock& dump) { m_opener.ImportPreset (dump); }
    int GetPickerMode() const { return m_pickerMode; }

    /** 2558's popup while "Update all presets" runs; null when none. */
    UpdateAllPresetsPopup* GetUpdateAllPresetsPopup() const { return m_updateAll.GetPopup(); }
    void CloseUpdateAllPresetsPopup() { m_updateAll.ClosePopup(); }
    void HandleUpdateAllPresetsCancel() { m_updateAll.HandleCancel(); }

    /** Where the release notes come from (the built-in skin archive by default); tests
        give their own. */
    void SetReleaseNotesSource (std::function<juce::String()> source) { m_releaseNotes.SetSource (std::move (source)); }
    ReleaseNotesView* GetReleaseNotesView() const { return m_releaseNotes.GetView(); }
    /** How dialog windows are launched (asynchronously by default); tests record them. */
    void SetDialogLauncher (std::function<void (juce::DialogWindow::LaunchOptions&)> launch)
    {
        m_releaseNotes.SetLauncher (std::move (launch));
    }

    // CommandInvoker
    bool InvokeCommand (int commandId) override;
    void InvokeInsertBlock (uint16_t blockId) override { InsertBlock (blockId); }
    void InvokeLibraryInsert (uint16_t entryId) override;
    bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file) override;
    bool InvokeMoveBlock (int startCell, int kind, int distance) override;
    void InvokeSelectEffect (int blockId) override { SelectEffect (blockId); }
    void InvokeLoadSnapshot (int index) override;
    bool OpenFile (const juce::File& file, bool rememberFolder) override;
    juce::String GetCommandTooltip (int commandId) override;
    std::unique_ptr<juce::PopupMenu> CreateInsertBlockMenu() override;
    std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() override;
    juce::ApplicationCommandManager* GetCommandManager() override { return m_services.commands; }
    std::function<bool (int)> GetMenuFilter() override;

    /** Command 2000 for a block id 37-209, or for a shunt id the first shunt the grid
        does not use; false (nothing performed) for other ids, a grid full of shunts or
        no main window. */
    bool InsertBlock (int blockId);
    /** Command 2004; ids 1 and 2 always, others only when the grid holds them. */
    bool SelectEffect (int blockId);

private:
    /** One command; false when no handler knows the id. */
    bool Dispatch (int id, int argument);
    bool DispatchPreset (int id);
    bool DispatchScene (int id);
    bool DispatchBlock (int id, int argument);
    bool DispatchSettings (int id);
    bool DispatchLibrarian (int id);

    /** The block editor's block, or when none the grid's selected block. */
    int EditedOrSelectedBlock() const;
    bool GetPresetStatus (PRESET_STATUS& out) const;
    /** The next or previous preset, wrapping at the ends of the device's presets; the
        clicks made while a preset loads are counted into one load after it. */
    void StepPreset (int direction);
    void LoadSteppedPreset (int preset);
    void ComingSoon (int id);
    void AskThen (const juce::String& question, std::function<void()> onOk);

    // Handlers told elsewhere; each waits for its own work.
    void ImportPreset() { m_opener.ChooseAndOpen (false); }
    void NewFromTemplate() { m_opener.ChooseAndOpen (true); }
    void ShowPresetPicker (int mode) { m_picker.Open (mode); }
    void SwapScene (int scene) { m_blocks.SwapScene (scene); }
    void CopyScene (int offset) { m_blocks.CopyScene (offset); }
    void PasteBlock() { m_blocks.PasteBlock(); }
    void BypassOrEngage (int value, bool allScenes) { m_blocks.SetBlockBypass (value, allScenes); }
    void NextChannel() { m_blocks.NextChannel(); }
    void MoveEntire (int kind) { m_blocks.MoveRowOrColumn (kind); }
    void SetChannel (int channel, bool allScenes) { m_blocks.SetBlockChannel (channel, allScenes); }
    void PasteChannel() { m_blocks.PasteChannel(); }
    void InsertLibraryEntry (int entryId) { m_blocks.InsertLibraryEntry (entryId); }
    void LoadSnapshot (int index) { m_opener.LoadSnapshot (index); }
    void SelectEffectNow (int blockId) { m_blocks.SelectEffect (blockId); }
    void OpenSharewell();
    void ShowReleaseNotes() { m_releaseNotes.Show(); }
    void OnDeviceListResult (const DeviceEnumerator& list);
    void ReopenLibrarian (int tab);

    Services m_services;
    CommandWindow* m_window = nullptr;
    DeviceEvents* m_listeningTo = nullptr;
    CommandPanels m_placeholders;
    CommandPanels* m_panels = &m_placeholders;
    bool m_deviceIdle = true;
    bool m_captureRecording = false;
    COMMAND_CONTEXT m_context;
    BlockCommands m_blocks { m_context };
    int m_pickerMode = 0;
    PresetFileOpener m_opener { m_context, *this, m_pickerMode };
    PresetPicker m_picker { m_context, *this, m_opener, m_pickerMode, [this] (int id) { InvokeCommand (id); } };
    ListExports m_exports { m_context };
    PresetStepCount m_presetSteps;
    /** Lets a load's completion tell whether the target still lives. */
    std::shared_ptr<int> m_lifeToken = std::make_shared<int> (0);
    int m_pendingLibrarianTab = 0;
    bool m_sharewellPending = false;
    DEVICE_INFO m_info;
    DEVICE_CAPS m_caps;
    bool m_infoValid = false, m_capsValid = false;
    UpdateAllPresetsRun m_updateAll { m_context };
    ReleaseNotesDialog m_releaseNotes;
    ToolsCommands m_tools { m_context, m_blocks, m_exports, m_opener, m_updateAll, [this] { OpenSharewell(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3CommandTarget)
};
