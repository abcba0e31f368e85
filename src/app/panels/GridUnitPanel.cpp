/*
 * Sits between the main content and the routing grid and carries calls both ways. Calls from the
 * slot go down to the owned grid; the grid's questions come back through the host interface and
 * are answered from the main content. The panel keeps no state beyond those two links.
 */
#include "app/panels/GridUnitPanel.h"

#include "app/MainContentComponent.h"
#include "app/panels/EffectEditorSlot.h"
#include "editor/grid/GridUnitContent.h"

// The grid receives this panel as its host while the panel is still being built. m_content is
// bound by then but m_grid is not, so the host methods must not rely on m_grid; both use m_content
// alone.
GridUnitPanel::GridUnitPanel (MainContentComponent& content)
    : m_content (content), m_grid (std::make_unique<GridUnitContent> (this))
{
}

// Defaulted here because the header only forward-declares GridUnitContent, and the unique_ptr
// needs the full type to delete it.
GridUnitPanel::~GridUnitPanel() = default;

juce::Component* GridUnitPanel::GetComponent() { return m_grid.get(); }
juce::ChangeListener* GridUnitPanel::GetChangeListener() { return m_grid.get(); }
void GridUnitPanel::SetConnected (bool connected) { m_grid->SetConnected (connected); }
void GridUnitPanel::UpdateFromDevice() { m_grid->UpdateFromDevice(); }
int GridUnitPanel::GetSelectedBlockId() { return m_grid->GetSelectedBlockId(); }
bool GridUnitPanel::GetSelectedCell (int& row, int& column) { return m_grid->GetSelectedCell (row, column); }
// The slot takes block ids as int but the grid as int16, so an id must not exceed 32767.
bool GridUnitPanel::SelectBlock (int blockId) { return m_grid->SelectBlock ((juce::int16) blockId); }
void GridUnitPanel::SetCellSelected (int row, int column, bool on) { m_grid->SetCellSelected (row, column, on); }
void GridUnitPanel::ClearSelection() { m_grid->ClearSelection(); }
bool GridUnitPanel::CellHasCables (int row, int column) { return m_grid->CellHasCables (row, column); }
void GridUnitPanel::DeleteSelectedBlock() { m_grid->DeleteSelectedBlock(); }
void GridUnitPanel::InsertBlockAtSelection (int blockId) { m_grid->InsertBlockAtSelection ((juce::int16) blockId); }
void GridUnitPanel::ResetSelectedBlock() { m_grid->ResetSelectedBlock(); }
void GridUnitPanel::DisconnectSelectedBlock() { m_grid->DisconnectSelectedBlock(); }
void GridUnitPanel::SetShowBlockInfo (bool on) { m_grid->SetShowBlockInfo (on); }
bool GridUnitPanel::GetShowBlockInfo() { return m_grid->GetShowBlockInfo(); }
void GridUnitPanel::SetGridFocus (bool on) { m_grid->SetGridFocus (on); }
void GridUnitPanel::SelectCellWhenReady (int row, int column) { m_grid->SelectCellWhenReady (row, column); }
void GridUnitPanel::SelectBlockWhenReady (int blockId) { m_grid->SelectBlockWhenReady ((juce::int16) blockId); }

bool GridUnitPanel::IsDialogOpen() { return m_content.IsDialogVisible(); }
// The meaning flips here: paused true calls SetGridEnabled with false.
void GridUnitPanel::SetCommunicationPaused (bool paused) { m_grid->SetGridEnabled (! paused); }

void GridUnitPanel::SetEditedBlock (juce::uint16 blockId, bool always)
{
    // The editor is looked up on each call, so a replaced slot is picked up; with an empty slot
    // the request is dropped.
    if (auto& editor = m_content.GetPanels().blockEditor)
        editor->ShowBlock (blockId, always);
}
