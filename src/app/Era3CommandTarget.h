#pragma once

#include "app/commands/CommandRules.h"
#include "app/commands/CommandTargetRoles.h"
#include "editor/CommandInvoker.h"

#include <juce_gui_basics/juce_gui_basics.h>

class BlockLibraryManager;
class GlobalConfiguration;
class ImageDepot;
class SnapshotList;

/** The editor's one command target: answers the framework's catalogue questions from
    a fresh snapshot of the situation, and turns every menu item, key and panel button
    into its action on the device manager, the main window, the panels or the settings.
    Made by the service container, wired to the window and the content when the main
    window is built. Message thread only. */
class Era3CommandTarget : public juce::ApplicationCommandTarget,
                          public juce::ChangeListener,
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
    };

    explicit Era3CommandTarget (const Services& services);
    ~Era3CommandTarget() override;

    void SetMainWindow (CommandWindow* window) { m_window = window; }
    /** The application's command manager (key mappings, menus); not owned. */
    void SetCommandManager (juce::ApplicationCommandManager* commands) { m_services.commands = commands; }
    /** The panels of the main content; null (the default) answers as placeholders do. */
    void SetPanels (CommandPanels* panels) { m_panels = panels != nullptr ? panels : &m_placeholders; }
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

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // CommandInvoker
    bool InvokeCommand (int commandId) override;
    void InvokeInsertBlock (uint16_t blockId) override { InsertBlock (blockId); }
    void InvokeLibraryInsert (uint16_t entryId) override;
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
    bool DispatchTools (int id);
    bool DispatchSettings (int id);
    bool DispatchLibrarian (int id);

    /** The block editor's block, or when none the grid's selected block. */
    int EditedOrSelectedBlock() const;
    bool GetPresetStatus (PRESET_STATUS& out) const;
    /** The next or previous preset, wrapping at the ends of the device's presets. */
    void StepPreset (int direction);
    void ComingSoon (int id);
    void AskThen (const juce::String& question, std::function<void()> onOk);

    // Handlers told elsewhere; each waits for its own work.
    void ImportPreset() {}
    void NewFromTemplate() {}
    void ShowPresetPicker (int /*mode*/) {}
    void SwapScene (int /*scene*/) {}
    void CopyScene (int /*targets*/) {}
    void PasteBlock() {}
    void BypassOrEngage (int /*value*/, bool /*allScenes*/) {}
    void NextChannel() {}
    void MoveEntire (int /*kind*/) {}
    void SetChannel (int /*channel*/, bool /*allScenes*/) {}
    void PasteChannel() {}
    void InsertLibraryEntry (int /*entryId*/) {}
    void LoadSnapshot (int /*index*/) {}
    void SelectEffectNow (int /*blockId*/) {}
    void ExportList (int /*commandId*/) {}
    void OpenSharewell() {}
    void ShowSysexFileInfo() {}
    /** Command 2556: warns when the USB firmware is too old, then opens the capture tool. */
    void HandleToolsNamCapture();
    void UpdateAllPresets() {}
    void ShowReleaseNotes() {}

    Services m_services;
    CommandWindow* m_window = nullptr;
    CommandPanels m_placeholders;
    CommandPanels* m_panels = &m_placeholders;
    bool m_deviceIdle = true;
    bool m_captureRecording = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3CommandTarget)
};
