/*
 * Answers the commands' questions and carries out their requests by passing them to the main
 * content or to a panel slot it holds. The slots are looked up afresh on each call and nothing is
 * kept between calls, so an answer tells how the panels stand at that moment. Beyond plain
 * forwarding, the code turns grid cell numbers into rows and columns, gathers the librarian's
 * answers into one record and finds whichever undo history applies. TogglePanel is where order
 * matters: it settles the selection and the block editor first, then closes what is open, and
 * shows the wanted panel last.
 */
#include "app/commands/ContentForCommands.h"

#include "app/MainContentComponent.h"
#include "device/family/BlockIds.h"
#include "editor/UndoManagerClient.h"
#include "widgets/Era3DeviceEnumerator.h"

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
// An id of 0 means that no block is being edited; TogglePanel relies on the same convention when
// it empties the editor.
int ContentForCommands::GetEditorBlockId() const { return m_content.GetPanels().blockEditor->GetBlockId(); }

bool ContentForCommands::GetSelectedCell (int& row, int& column) const
{
    // Row and column are filled by the grid and mean something only when the answer is true.
    return m_content.GetPanels().grid->GetSelectedCell (row, column);
}

int ContentForCommands::GetSelectedBlockId() const { return m_content.GetPanels().grid->GetSelectedBlockId(); }

bool ContentForCommands::CellHasCables (int cell) const
{
    int row = 0, column = 0;
    // The cell number has to convert to a row and column first. When it does not, the && stops
    // there, the grid is not asked and the answer is "no cables".
    return GridCellPosition (cell, row, column) && m_content.GetPanels().grid->CellHasCables (row, column);
}

juce::String ContentForCommands::GetChannelName (int blockId, int channel) const
{
    juce::String name;
    // The editor writes into the string, which starts empty, so a channel it puts no name to comes
    // back as an empty string.
    m_content.GetPanels().blockEditor->GetPageName (blockId, channel, name);
    return name;
}

bool ContentForCommands::HasLibrarySelection() const { return m_content.GetPanels().blockEditor->HasLibrarySelection(); }

bool ContentForCommands::CanUndo() const
{
    // The client is searched for on each call, since the panel whose history applies can change
    // between two commands. Without a client there is nothing to undo, and the command reads as
    // unavailable.
    auto* client = m_content.FindUndoClient();
    return client != nullptr && client->GetUndoManager().canUndo();
}

bool ContentForCommands::CanRedo() const
{
    // Found the same way as in CanUndo, so both answers speak of the same history as long as the
    // panels do not change between them.
    auto* client = m_content.FindUndoClient();
    return client != nullptr && client->GetUndoManager().canRedo();
}

bool ContentForCommands::IsPresetNameBeingEdited() const
{
    return m_content.GetPanels().controlStrip->IsPresetNameBeingEdited();
}

OpCompletion ContentForCommands::PresetFileWriter (int kind)
{
    // What comes back is a completion to hand to a preset read, so the file is written when that
    // read ends and not during this call.
    return m_content.GetPanels().controlStrip->PresetFileWriter (kind);
}

LIBRARIAN_STATE ContentForCommands::GetLibrarianState() const
{
    auto& librarian = *m_content.GetPanels().librarian;
    // A snapshot taken by value: later changes in the librarian do not reach it, so the commands
    // ask again whenever they need the present state.
    LIBRARIAN_STATE state;
    // The flag picks what is counted: false counts the entries of the browser, true the selected
    // ones. With 12 entries and 3 of them selected, hasEntries is true and selectedCount is 3.
    state.hasEntries = librarian.GetBrowserItemCount (false) > 0;
    state.selectedCount = librarian.GetBrowserItemCount (true);
    state.favouritesOnly = librarian.IsShowOnlyFavorites();
    state.tabCanAudition = librarian.CanAudition();
    state.autoAudition = librarian.IsAutoAudition();
    state.sortMode = librarian.GetSortMode();
    state.scratchpad = librarian.GetAuditionScratchpad();
    return state;
}

// The content is lent, not handed over; a caller that keeps the pointer for later has to check
// that the component still exists.
juce::Component* ContentForCommands::GetContentComponent() { return &m_content; }
// JUCE delivers the message on a later turn of the message loop, so the caller finishes its own
// work before the content reacts.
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

bool ContentForCommands::DropNamModelOnBlock (uint16_t blockId, const juce::File& file)
{
    auto* editor = m_content.GetPanels().blockEditor.get();
    // False covers two cases alike, no editor and an editor that did not take the file, so the
    // caller cannot tell them apart.
    return editor != nullptr && editor->DropNamModelOnBlock (blockId, file);
}

void ContentForCommands::AddPerformControl (int slot, bool globalRow)
{
    // The flag becomes a row index: slot 3 with globalRow true is passed on as slot 3 of row 1,
    // with false as slot 3 of row 0. The last three arguments are the same for every command.
    m_content.GetPanels().blockEditor->AddPerformControl (slot, globalRow ? kGlobalRow : kPerPresetRow, 1, -1, -1);
}

void ContentForCommands::Undo()
{
    // With no client the command does nothing. The client is looked up again here instead of being
    // remembered from CanUndo, as panels may have opened or closed since.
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
    // Shown after the closing above, because CloseDialogs takes the preferences down as well; in
    // the reverse order they would vanish at once.
    m_content.GetPanels().preferences->ShowDialog();
}

// The answer is passed through: false means that something stayed open, so a caller that needs the
// screen free has to check it.
bool ContentForCommands::CloseDialogs() { return m_content.CloseDialogs (true, true); }

void ContentForCommands::ShowTuner (int model)
{
    // The tuner's own two arguments, passed as they are.
    m_content.GetPanels().tuner->ShowDialog (model, 30, 8);
}

void ContentForCommands::ShowManager (int tab) { m_content.GetPanels().librarian->ShowManager (tab); }
void ContentForCommands::ShowLibrarianAuditionHelp() { m_content.GetPanels().librarian->ShowAuditionHelp(); }
void ContentForCommands::RunLibrarianCommand (int commandId) { m_content.GetPanels().librarian->RunBrowserCommand (commandId); }

void ContentForCommands::OpenDeviceList (const juce::String& input, const juce::String& output)
{
    m_content.GetPanels().deviceList->Open (input, output);
}

void ContentForCommands::ShowSongs (int model) { m_content.GetPanels().songs->ShowDialog (model); }

void ContentForCommands::ShowIrCapture (int model)
{
    auto& p = m_content.GetPanels();
    // The capture dialog works with the content's own picker, handed over by reference, so the
    // picker slot has to exist before this call.
    p.irCapture->ShowDialog (model, *p.picker);
}

void ContentForCommands::TogglePanel (int commandId)
{
    auto& p = m_content.GetPanels();
    // The casts give the branches of the conditional one common type, as the slots are of
    // different classes. An id outside these five yields null.
    PanelSlot* slot = commandId == 2405 ? static_cast<PanelSlot*> (p.quickBuild.get())
                    : commandId == 2406 ? static_cast<PanelSlot*> (p.switchEditor.get())
                    : commandId == 2407 ? static_cast<PanelSlot*> (p.sceneManager.get())
                    : commandId == 2513 ? static_cast<PanelSlot*> (p.presetSwitchEditor.get())
                    : commandId == 2514 ? static_cast<PanelSlot*> (p.performControls.get())
                                        : nullptr;
    // A dynamic_cast of null is null again, so the one test below catches both an unknown id and a
    // slot that is not a dialog; in either case nothing is closed or shown.
    auto* dialog = dynamic_cast<DialogSlot*> (slot);
    if (dialog == nullptr)
        return;
    auto& grid = *p.grid;
    if (slot->IsVisible())
    {
        // Closing goes through DialogSlot, while visibility was asked through PanelSlot; both
        // pointers refer to the same panel.
        dialog->Close();
        // The tile that was selected is selected again, so the editor shows it.
        int row = 0, column = 0;
        // Row and column are read before the selection is cleared, since afterwards the grid could
        // no longer tell which tile it was. Without a selected tile the grid is just left cleared.
        const bool selected = grid.GetSelectedCell (row, column);
        grid.ClearSelection();
        if (selected)
            grid.SetCellSelected (row, column, true);
        return;
    }
    // Only the two foot-controller editors drop the grid selection on opening; the other three
    // panels leave it as it is here.
    if (commandId == 2406 || commandId == 2513)
        grid.ClearSelection();
    // The scene manager opens with the block editor emptied if it shows block 1, 2 or 201; block 0
    // stands for none. With block 2 in the editor it is emptied, with block 58 it stays.
    if (commandId == 2407)
        if (const int edited = p.blockEditor->GetBlockId(); edited == 1 || edited == 2 || edited == 201)
            p.blockEditor->ShowBlock (0, false);
    // Both closings come before the panel is shown, as they would otherwise take it down again:
    // performance controls count among the panels that ClosePanels closes when its argument is
    // true.
    m_content.CloseDialogs (true, true);
    m_content.ClosePanels (true);
    // The last else can only mean 2514, because other ids have left at the null test. A new panel
    // needs an entry in the conditional above and a branch here; with the entry alone it would
    // bring up the performance controls.
    if (commandId == 2405)
        p.quickBuild->ShowDialog();
    else if (commandId == 2406)
        p.switchEditor->ShowDialog();
    else if (commandId == 2407)
        p.sceneManager->ShowDialog();
    else if (commandId == 2513)
        p.presetSwitchEditor->ShowDialog();
    else
        p.performControls->Show();
}

void ContentForCommands::ToggleLeveling (const DEVICE_INFO& info)
{
    auto& leveling = *m_content.GetPanels().presetLeveling;
    // An open window is closed through its own close button, so it goes through the same steps as
    // when the user presses it; the device record is used only for opening.
    if (leveling.IsVisible())
        leveling.PressCloseButton();
    else
        leveling.Open (info);
}

// The empty path is what tells the updater to start without a file; OpenUpdaterWithFile takes the
// same route with a path.
void ContentForCommands::OpenUpdater() { m_content.OpenUpdater ({}); }

PickerSlot* ContentForCommands::GetPicker() { return m_content.GetPanels().picker.get(); }
DeviceEnumerator* ContentForCommands::GetDeviceList() { return m_content.GetDeviceList(); }
// The slot itself is there even when it holds a placeholder, so the test is whether it has a
// component.
bool ContentForCommands::HasBlockEditor() const { return m_content.GetPanels().blockEditor->GetComponent() != nullptr; }

bool ContentForCommands::ImportParamScript (const juce::File& file)
{
    return m_content.GetPanels().blockEditor->ImportParamScript (file);
}

void ContentForCommands::OpenBundle (const BUNDLE_MAP& map) { m_content.GetPanels().bundleImport->OpenBundle (map); }
void ContentForCommands::OpenUpdaterWithFile (const juce::String& path) { m_content.OpenUpdater (path); }

void ContentForCommands::ShowSharewell (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetBase)
{
    // The exchange serves the flagship and the two floor models.
    m_content.GetPanels().presetExchange->ShowWindow (info, caps, presetBase, { 16, 17, 18 });
}

void ContentForCommands::ShowBlock (int blockId) { m_content.GetPanels().blockEditor->ShowBlock (blockId, true); }
void ContentForCommands::ClosePanels (bool withPerformView) { m_content.ClosePanels (withPerformView); }
void ContentForCommands::ClearGridSelection() { m_content.GetPanels().grid->ClearSelection(); }
void ContentForCommands::SelectBlock (int blockId) { m_content.GetPanels().grid->SelectBlock (blockId); }
void ContentForCommands::SelectBlockWhenReady (int blockId) { m_content.GetPanels().grid->SelectBlockWhenReady (blockId); }

void ContentForCommands::SelectCellWhenReady (int cell)
{
    int row = 0, column = 0;
    // A cell number that does not convert to a grid position is dropped without a word, and the
    // selection stays as it is.
    if (GridCellPosition (cell, row, column))
        m_content.GetPanels().grid->SelectCellWhenReady (row, column);
}
