/*
 * Declares the adapter that joins the commands' narrow view of the panels to the real main
 * content. The command code talks to CommandPanels, and each call made through it lands in an
 * override here, which passes it on to the content or a panel slot. The object's one piece of
 * state is a reference to the content, so it has to be destroyed before the content is.
 */
#pragma once

#include "app/commands/CommandTargetRoles.h"

/* A forward declaration is enough for a reference member and keeps the main content's header out
   of every file that includes this one. */
class MainContentComponent;

/** The command target's view of the main content's panels, through their slots (a
    placeholder slot answers as no panel would). Owned by the main window, which makes
    it once the content exists; message thread. */
class ContentForCommands final : public CommandPanels
{
public:
    /* The content is borrowed, not owned. The constructor just binds the reference and asks
       nothing of the panels. */
    explicit ContentForCommands (MainContentComponent& content) : m_content (content) {}

    /* CommandPanels gives its methods default bodies, so leaving one out here still compiles and
       the command quietly gets the "nothing there" answer. A method added to the role therefore
       needs its override here as well; the override keyword catches a changed signature, not a
       missing method. */
    bool IsDialogVisible() const override;
    bool IsLibrarianVisible() const override;
    bool IsSequencerVisible() const override;
    bool IsPerformPanelVisible() const override;
    int GetEditorBlockId() const override;
    bool GetSelectedCell (int& row, int& column) const override;
    int GetSelectedBlockId() const override;
    bool CellHasCables (int cell) const override;
    juce::String GetChannelName (int blockId, int channel) const override;
    bool HasLibrarySelection() const override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    bool IsPresetNameBeingEdited() const override;
    OpCompletion PresetFileWriter (int kind) override;
    LIBRARIAN_STATE GetLibrarianState() const override;

    juce::Component* GetContentComponent() override;
    void PostCommandMessage (int commandId) override;
    void InsertBlockAtSelection (int blockId) override;

    void EditPresetName() override;
    void EditPresetNumber() override;
    void EditSceneName() override;
    void EditSceneNumber() override;
    void CancelEditing() override;

    void DeleteSelectedBlock() override;
    void ResetSelectedBlock() override;
    void DisconnectSelectedBlock() override;
    void SetGridFocus (bool on) override;
    bool GetShowBlockInfo() const override;
    void SetShowBlockInfo (bool on) override;

    void ChangePage (int direction) override;
    void SaveToLibrary (bool saveAs) override;
    void RenameLibraryEntry() override;
    void DeleteLibraryEntry() override;
    void ShowLibraryFolder() override;
    void AddPerformControl (int slot, bool globalRow) override;
    bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file) override;

    void Undo() override;
    void Redo() override;
    void ShowPreferences() override;

    bool CloseDialogs() override;
    void ShowTuner (int model) override;
    void ShowManager (int tab) override;
    void ShowLibrarianAuditionHelp() override;
    void RunLibrarianCommand (int commandId) override;
    void OpenDeviceList (const juce::String& input, const juce::String& output) override;
    void ShowSongs (int model) override;
    void ShowIrCapture (int model) override;
    /* Takes the command's own number, so the ids here and in the command table have to stay the
       same. */
    void TogglePanel (int commandId) override;
    void ToggleLeveling (const DEVICE_INFO& info) override;
    void OpenUpdater() override;

    /* The slot belongs to the content; callers use the pointer and do not delete it. */
    PickerSlot* GetPicker() override;
    DeviceEnumerator* GetDeviceList() override;
    bool HasBlockEditor() const override;
    bool ImportParamScript (const juce::File& file) override;
    void OpenBundle (const BUNDLE_MAP& map) override;
    void OpenUpdaterWithFile (const juce::String& path) override;
    void ShowSharewell (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetBase) override;
    void ShowBlock (int blockId) override;
    void ClosePanels (bool withPerformView) override;
    void ClearGridSelection() override;
    void SelectBlock (int blockId) override;
    void SelectBlockWhenReady (int blockId) override;
    void SelectCellWhenReady (int cell) override;

private:
    /* A reference cannot be bound anew, so an adapter serves one content for its whole life. */
    MainContentComponent& m_content;
};
