#include "app/commands/ContentForCommands.h"

#include "app/MainContentComponent.h"
#include "device/family/BlockIds.h"
#include "editor/UndoManagerClient.h"

namespace
{
// The block editor's rows of performance controls.
constexpr int kPerPresetRow = 0;
constexpr int kGlobalRow = 1;
} // namespace

bool ContentForCommands::IsDialogVisible() const { return m_content.IsDialogVisible(); }
bool ContentForCommands::IsLibrarianVisible() const { return m_content.GetPanels().librarian->IsVisible(); }
bool ContentForCommands::IsSequencerVisible() const { return m_content.GetPanels().sequencer->IsVisible(); }
bool ContentForCommands::IsPerformPanelVisible() const { return m_content.GetPanels().performControls->IsVisible(); }
int ContentForCommands::GetEditorBlockId() const { return m_content.GetPanels().blockEditor->GetBlockId(); }

bool ContentForCommands::GetSelectedCell (int& row, int& column) const
{
    return m_content.GetPanels().grid->GetSelectedCell (row, column);
}

int ContentForCommands::GetSelectedBlockId() const { return m_content.GetPanels().grid->GetSelectedBlockId(); }

bool ContentForCommands::CellHasCables (int cell) const
{
    int row = 0, column = 0;
    return GridCellPosition (cell, row, column) && m_content.GetPanels().grid->CellHasCables (row, column);
}

juce::String ContentForCommands::GetChannelName (int blockId, int channel) const
{
    juce::String name;
    m_content.GetPanels().blockEditor->GetPageName (blockId, channel, name);
    return name;
}

bool ContentForCommands::HasLibrarySelection() const { return m_content.GetPanels().blockEditor->HasLibrarySelection(); }

bool ContentForCommands::CanUndo() const
{
    auto* client = m_content.FindUndoClient();
    return client != nullptr && client->GetUndoManager().canUndo();
}

bool ContentForCommands::CanRedo() const
{
    auto* client = m_content.FindUndoClient();
    return client != nullptr && client->GetUndoManager().canRedo();
}

bool ContentForCommands::IsPresetNameBeingEdited() const
{
    return m_content.GetPanels().controlStrip->IsPresetNameBeingEdited();
}

LIBRARIAN_STATE ContentForCommands::GetLibrarianState() const
{
    auto& librarian = *m_content.GetPanels().librarian;
    LIBRARIAN_STATE state;
    state.hasEntries = librarian.GetBrowserItemCount (false) > 0;
    state.selectedCount = librarian.GetBrowserItemCount (true);
    state.favouritesOnly = librarian.IsShowOnlyFavorites();
    state.tabCanAudition = librarian.CanAudition();
    state.autoAudition = librarian.IsAutoAudition();
    state.sortMode = librarian.GetSortMode();
    state.scratchpad = librarian.GetAuditionScratchpad();
    return state;
}

void ContentForCommands::PostCommandMessage (int commandId) { m_content.postCommandMessage (commandId); }
void ContentForCommands::InsertBlockAtSelection (int blockId) { m_content.GetPanels().grid->InsertBlockAtSelection (blockId); }

void ContentForCommands::EditPresetName() { m_content.GetPanels().controlStrip->EditPresetName(); }
void ContentForCommands::EditPresetNumber() { m_content.GetPanels().controlStrip->EditPresetNumber(); }
void ContentForCommands::EditSceneName() { m_content.GetPanels().controlStrip->EditSceneName(); }
void ContentForCommands::EditSceneNumber() { m_content.GetPanels().controlStrip->EditSceneNumber(); }
void ContentForCommands::CancelEditing() { m_content.GetPanels().controlStrip->CancelEditing(); }

void ContentForCommands::DeleteSelectedBlock() { m_content.GetPanels().grid->DeleteSelectedBlock(); }
void ContentForCommands::ResetSelectedBlock() { m_content.GetPanels().grid->ResetSelectedBlock(); }
void ContentForCommands::DisconnectSelectedBlock() { m_content.GetPanels().grid->DisconnectSelectedBlock(); }
void ContentForCommands::SetGridFocus (bool on) { m_content.GetPanels().grid->SetGridFocus (on); }
bool ContentForCommands::GetShowBlockInfo() const { return m_content.GetPanels().grid->GetShowBlockInfo(); }
void ContentForCommands::SetShowBlockInfo (bool on) { m_content.GetPanels().grid->SetShowBlockInfo (on); }

void ContentForCommands::ChangePage (int direction) { m_content.GetPanels().blockEditor->ChangePage (direction); }
void ContentForCommands::SaveToLibrary (bool saveAs) { m_content.GetPanels().blockEditor->SaveToLibrary (saveAs, -1); }
void ContentForCommands::RenameLibraryEntry() { m_content.GetPanels().blockEditor->RenameLibraryEntry(); }
void ContentForCommands::DeleteLibraryEntry() { m_content.GetPanels().blockEditor->DeleteLibraryEntry(); }
void ContentForCommands::ShowLibraryFolder() { m_content.GetPanels().blockEditor->ShowLibraryFolder(); }

void ContentForCommands::AddPerformControl (int slot, bool globalRow)
{
    m_content.GetPanels().blockEditor->AddPerformControl (slot, globalRow ? kGlobalRow : kPerPresetRow, 1, -1, -1);
}

void ContentForCommands::Undo()
{
    if (auto* client = m_content.FindUndoClient())
        client->GetUndoManager().undo();
}

void ContentForCommands::Redo()
{
    if (auto* client = m_content.FindUndoClient())
        client->GetUndoManager().redo();
}

void ContentForCommands::ShowPreferences()
{
    if (m_content.IsDialogVisible())
        m_content.CloseDialogs (true, true);
    m_content.GetPanels().preferences->ShowDialog();
}
