#pragma once

#include "app/panels/EditorShellAdapter.h"
#include "app/panels/EditorWindowsOfContent.h"
#include "app/panels/EffectEditorSlot.h"
#include "editor/block/Vort3EffectEditorContent.h"

/** The block editor in its slot, with its place in the main window (shell views and the
    windows that cover it). Owned by the main content; message thread. */
class EffectEditorInSlot final : public EffectEditorPlaceholder
{
public:
    EffectEditorInSlot() = default;

    Vort3EffectEditorContent& GetEditor() { return m_editor; }
    /** The editor's place in the main window; made once the main content's slots are. */
    void AttachShell (EditorShellAdapter::HOST host)
    {
        m_shell = std::make_unique<EditorShellAdapter> (m_editor, EditorServices::Current(), std::move (host));
    }
    EditorShellAdapter* GetShell() const { return m_shell.get(); }
    /** The main content's windows: which cover the editor, and who shows the pages the
        editor does not build. Kept for the slot's life. */
    void SetWindows (std::unique_ptr<EditorWindowsOfContent> windows)
    {
        m_windows = std::move (windows);
        m_editor.SetCoverage (m_windows.get());
        m_editor.SetPageHosts (m_windows.get());
    }
    /** After a NAM capture was auditioned or installed: false when the preset has no
        first NAM Player. */
    bool SelectNamScratchSlot() override { return m_editor.SelectNamScratchSlot(); }
    bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file) override { return m_editor.DropNamModelOnBlock (blockId, file); }

    juce::Component* GetComponent() override { return &m_editor; }
    void ScalePanel (double scale) override { m_editor.SetZoom (scale); }
    UndoManagerClient* GetUndoClient() override { return &m_editor; }
    juce::ChangeListener* GetChangeListener() override { return &m_editor; }
    void SetConnected (bool connected) override
    {
        m_editor.SetConnected (connected);
        m_connected = connected;
        if (m_shell != nullptr)
            m_shell->Update (connected);
    }
    void UpdateFromDevice() override
    {
        m_editor.UpdateFromDevice();
        if (m_shell != nullptr)
            m_shell->Update (m_connected);
    }
    void ProcessReplies() override
    {
        m_editor.ProcessReplies();
        // The tick without a device: the header follows the editor here as it does on
        // UpdateFromDevice while connected.
        if (m_shell != nullptr)
            m_shell->Update (m_connected);
    }
    void ClosePickers() override { m_editor.ClosePickers(); }
    void UpdateNamModelName() override { m_editor.UpdateNamModelName(); }
    int GetBlockId() override { return m_editor.GetEditedBlock(); }
    void ShowBlock (int blockId, bool refresh) override { m_editor.SelectBlock ((uint16_t) blockId, refresh); }
    void ChangePage (int direction) override { m_editor.ChangePage (direction == 1); }
    void GetPageName (int blockId, int index, juce::String& name) override
    {
        name = blockId == m_editor.GetEditedBlock() ? m_editor.GetChannelTypeName (index) : juce::String();
    }

    bool HasLibrarySelection() override { return m_editor.GetCommands().Library().HasLibrarySelection(); }
    void SaveToLibrary (bool saveAs, int blockId) override { m_editor.GetCommands().Library().SaveToLibrary (saveAs, blockId); }
    void RenameLibraryEntry() override { m_editor.GetCommands().Library().RenameLibraryEntry(); }
    void DeleteLibraryEntry() override { m_editor.GetCommands().Library().DeleteLibraryEntry(); }
    void ShowLibraryFolder() override { m_editor.GetCommands().Library().ShowLibraryFolder(); }
    bool ImportParamScript (const juce::File& file) override { return m_editor.ImportParamScript (file); }
    void AddPerformControl (int slot, int globalRow, int, int blockId, int paramId) override
    {
        m_editor.AddPerformControl (slot, globalRow != 0, blockId, paramId);
    }
    void SetNameCharMask (bool on) override { m_editor.SetNameCharMask (on); }
    void SetCommunicationPaused (bool paused) override { m_editor.SetCommunicationPaused (paused); }

private:
    // The editor goes first: it holds the windows' pointers.
    std::unique_ptr<EditorWindowsOfContent> m_windows;
    Vort3EffectEditorContent m_editor;
    bool m_connected = false;
    std::unique_ptr<EditorShellAdapter> m_shell; // goes before the editor

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectEditorInSlot)
};
