// The librarian's slot lists: building them, drawing cells, search and status, and the
// edits of the mirrors.
#include "librarian/RackholdDialog.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "core/Utf8Text.h"
#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "device/link/DeviceModelTables.h"
#include "device/presets/PresetTranslator.h"
#include "editor/controls/NamMetadataInfo.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/PickerView.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/Vort3BrowserList.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/ImageDepot.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VortaneReadout.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <cstring>
#include <memory>

namespace
{
bool IsEmptyName (const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed == RackholdDialog::kEmptyName || trimmed == "EMPTY";
}
} // namespace

// Cells -----------------------------------------------------------------------------------

void RackholdDialog::SetNameColourFor (int index)
{
    if (m_slotList == nullptr)
        return;
    if (m_searchMatches.contains (index))
        m_slotList->SetNameColourAt (index, true, m_skin.searchMatchColour);
    else
        m_slotList->SetNameColourAt (index, CellName (index).trim() == kEmptyName, m_skin.emptyNameColour);
}

void RackholdDialog::ApplyCellStyle (int index, int state)
{
    auto* cell = m_slotList != nullptr ? m_slotList->GetCell (index) : nullptr;
    if (cell == nullptr)
        return;
    auto& states = m_session.page->cellStates;
    if (index >= 0 && index < (int) states.size())
        states[(size_t) index] = (uint8_t) state;
    const juce::Colour number = state == 0 ? m_skin.numbersColour : state == 1 ? m_skin.pendingColour : state == 2 ? m_skin.savedColour
                                                                                                          : juce::Colour();
    cell->SetNumberColourOverride (state != 0, number);
    const bool showMark = state == 1 || (state == 2 && m_skin.hasPendingColour);
    if (m_skin.hasPendingColour)
    {
        const auto* mark = state == 2 ? m_skin.savedMark.get() : m_skin.pendingMark.get();
        if (mark != nullptr)
            cell->SetIcon (mark, m_skin.columnWidthSpacer, juce::roundToInt (mark->getWidth()));
    }
    cell->SetShowIcon (showMark);
    SetNameColourFor (index);
    UpdateNamCellSubItems (index);
}

void RackholdDialog::UpdateCabBadge (int index)
{
    auto* cell = m_slotList != nullptr ? m_slotList->GetCell (index) : nullptr;
    if (cell == nullptr)
        return;
    cell->SetEmphasis (false);
    if (m_session.tab != TAB_CABS)
        return;
    juce::String number, name;
    cell->GetTexts (number, name);
    int tag = -1;
    if (! IsEmptyName (name))
    {
        tag = m_session.page->slots.GetSlotTag (index);
        if (tag < 0 && m_session.page->slots.SlotHasData (index))
        {
            tag = m_session.page->slots.CheckSlotCabFormat (index) ? 1 : 0;
            m_session.page->slots.SetSlotTag (index, tag);
        }
    }
    juce::String letter, word;
    juce::Colour colour;
    if (tag >= 0 && m_services.cabBadge && m_services.cabBadge (tag, letter, colour, word))
        cell->SetBadges (true, letter, colour, word);
    else
        cell->SetBadges (false, {}, {}, {});
}

void RackholdDialog::UpdateNamCellSubItems (int index)
{
    if (m_session.tab != TAB_NAM || m_slotList == nullptr)
        return;
    auto* cell = m_slotList->GetCell (index);
    if (cell == nullptr)
        return;
    const auto read = ReadRackholdNamSlot (m_session.page->slots, index, CellName (index), RackholdDeviceNamSlot (*m_services.device));
    const auto gearType = read.valid ? ReadNamSlotTexts (read.record).gearType.trim() : juce::String();
    SLC_SUBITEM text, icons;
    MakeNamTypeSubItems (gearType, read.valid, m_listing.NamIcons(), text, icons);
    cell->SetSubItem (0, text);
    cell->SetSubItem (1, icons);
}

void RackholdDialog::ShowSlot (int index, const juce::String& name, bool colourFlag, int colour, int state)
{
    auto* cell = m_slotList != nullptr ? m_slotList->GetCell (index) : nullptr;
    if (cell == nullptr)
        return;
    juce::String number, old;
    cell->GetTexts (number, old);
    cell->SetTexts (number, name);
    cell->SetMarker (colourFlag, juce::Colour ((juce::uint32) colour));
    UpdateCabBadge (index);
    ApplyCellStyle (index, state);
}

void RackholdDialog::UpdateNamMetadataPane()
{
    if (m_namMetadata == nullptr || m_session.tab != TAB_NAM || ! isVisible() || m_slotList == nullptr)
        return;
    // The slot list's single selection; the browser's entries describe themselves in their pane.
    juce::String shown;
    RACKHOLD_NAM_SLOT read;
    if (m_slotList->GetSelectedCount() == 1)
    {
        const int slot = SelectedSlots().getFirst();
        int flags = 0;
        m_session.page->slots.GetSlotFlags (slot, flags);
        shown << slot << "|" << CellName (slot).trim() << "|" << flags;
        read = ReadRackholdNamSlot (m_session.page->slots, slot, CellName (slot), RackholdDeviceNamSlot (*m_services.device));
        if (read.dataSize > 0)
            shown << "|" << read.dataSize;
        if (read.valid)
            shown << "|" << juce::String::toHexString (&read.record, (int) sizeof (read.record), 0).hashCode64();
    }
    if (shown == m_shownNamMetadata)
        return;
    m_shownNamMetadata = shown;
    if (read.valid)
        m_namMetadata->SetMetadata (CellName (SelectedSlots().getFirst()).trim(), read.record);
    else
        m_namMetadata->Clear();
}

// Slot-empty tests --------------------------------------------------------------------------

// Status and search -------------------------------------------------------------------------

void RackholdDialog::UpdateSelectionStatus()
{
    VexlScrollableListCtrl* list = m_slotList.get();
    auto* browserList = m_browser != nullptr ? m_browser->GetListCtrl() : nullptr;
    if (browserList != nullptr && m_browser->isVisible() && m_browser->getWidth() > 0)
    {
        if (m_slotList != nullptr && m_slotList->hasKeyboardFocus (true))
            m_statusSource = 0;
        else if (browserList->hasKeyboardFocus (true))
            m_statusSource = 1;
        if (m_statusSource == 1)
            list = browserList;
    }
    if (list == nullptr || (m_statusLine == nullptr && m_labelStatusBar == nullptr))
        return;
    const int n = list->GetSelectedCount();
    if (auto* first = list->GetFirstSelectedCell(); n == 1 && m_statusLine != nullptr && first != nullptr && first->HasText())
    {
        juce::String number, name;
        first->GetTexts (number, name);
        m_statusLine->SetTexts (number.trim(), name, first->Item().hasBadge ? first->Item().badgeWord : juce::String());
        return;
    }
    const auto text = RackholdSelectionText (n);
    if (m_statusLine != nullptr)
        m_statusLine->SetText (text);
    else
        m_labelStatusBar->setText (text, juce::dontSendNotification);
}

void RackholdDialog::ShowSearchMatchCount (bool active, int count)
{
    if (m_labelSearchStatus != nullptr)
        m_labelSearchStatus->setText (RackholdMatchCountText (active, count), juce::dontSendNotification);
    for (auto* b : { m_btnSearchNext.get(), m_btnSearchPrevious.get() })
        if (b != nullptr)
            b->setVisible (active);
}

void RackholdDialog::ApplySearch (const juce::String& text)
{
    if (m_slotList == nullptr)
        return;
    const auto previous = m_searchMatches;
    m_searchMatches.clearQuick();
    const bool numbersToo = m_services.settings == nullptr || m_services.settings->m_searchNumberAndName;
    if (text.isNotEmpty())
        for (int i = 0; i < m_slotList->GetCellCount(); ++i)
        {
            const auto* item = m_slotList->GetItemAt (i);
            if (item == nullptr)
                continue;
            const bool match = (numbersToo && item->number.containsIgnoreCase (text)) || item->name.containsIgnoreCase (text)
                               || (m_session.tab == TAB_NAM && ! item->subItems.empty()
                                   && item->subItems[0].text.containsIgnoreCase (text));
            if (match)
                m_searchMatches.add (i);
        }
    // Only the cells whose look changes are touched: an empty search over 2048 cabs makes no cell.
    for (const int i : previous)
        if (! m_searchMatches.contains (i))
            SetNameColourFor (i);
    for (const int i : m_searchMatches)
        SetNameColourFor (i);
    ShowSearchMatchCount (text.isNotEmpty(), m_searchMatches.size());
    if (! m_searchMatches.isEmpty())
        if (auto* cell = m_slotList->GetCell (m_searchMatches.getFirst()))
            m_slotList->ScrollToCell (cell);
}

void RackholdDialog::ClearSearch()
{
    if (m_editSearch != nullptr)
        m_editSearch->SetText ({});
    if (m_btnSearchClear != nullptr)
        m_btnSearchClear->setVisible (! m_hideClearWhenEmpty);
    ApplySearch ({});
}

void RackholdDialog::GoToSearchMatch (bool forward)
{
    if (m_slotList == nullptr || m_searchMatches.isEmpty())
        return;
    const auto* selected = m_slotList->GetFirstSelectedCell();
    const int current = selected != nullptr ? m_slotList->GetCellIndex (selected) : -1;
    const int target = RackholdNextSearchMatch (m_searchMatches, current, forward);
    if (target < 0)
        return;
    m_slotList->SetCellSelected (target, true, true, false);
    if (auto* cell = m_slotList->GetCell (target))
        m_slotList->ScrollToCell (cell);
}

void RackholdDialog::JumpToSlot (int index)
{
    const int count = (int) m_session.page->items.size();
    if (m_slotList == nullptr || count == 0)
        return;
    const int target = juce::jmin (index, count - 1);
    auto* cell = m_slotList->GetCell (target);
    if (cell == nullptr || ! cell->HasText())
        return;
    m_slotList->SetCellSelected (target, true, true, false);
    m_slotList->ScrollToCell (cell);
}

// Editing the mirrors -----------------------------------------------------------------------

juce::Array<int> RackholdDialog::SelectedSlots() const
{
    juce::Array<int> slots;
    if (m_slotList == nullptr)
        return slots;
    juce::Array<ScrollableListCell*> cells;
    m_slotList->GetSelectedCells (cells);
    for (auto* cell : cells)
        slots.add (m_slotList->GetCellIndex (cell));
    return slots;
}

void RackholdDialog::LoadSelectedPreset()
{
    if (m_session.tab != TAB_PRESETS || m_slotList == nullptr || m_slotList->GetSelectedCount() != 1)
        return;
    const int slot = SelectedSlots().getFirst();
    int flags = 0;
    m_session.page->slots.GetSlotFlags (slot, flags);
    if ((flags & DEVICE_SLOT::DATA_CHANGED) != 0)
        return;
    m_services.device->ChangePreset (slot);
    m_slotList->SelectCellById (slot, true, true);
    if (m_browser != nullptr)
        m_browser->ClearAuditionMarks();
}

bool RackholdDialog::StartRename()
{
    if (m_slotList == nullptr || m_slotList->GetSelectedCount() != 1)
        return false;
    const int slot = SelectedSlots().getFirst();
    if ((IsCabTab() && IsCabSlotEmpty (slot)) || (m_session.tab == TAB_NAM && IsNamSlotEmpty (slot)))
    {
        ShowWarning (66, "Unable to rename User Cab.\nThe cabinet data is either EMPTY or has been marked for deletion.");
        return false;
    }
    auto* cell = m_slotList->GetCell (slot);
    return cell != nullptr && cell->StartRename();
}

void RackholdDialog::DeselectAll()
{
    if (m_slotList != nullptr)
        for (const int slot : SelectedSlots())
            m_slotList->SetCellSelected (slot, false, false, false);
}

// The slot view the flows draw through ------------------------------------------------------

bool RackholdDialog::HasCell (int slot) const
{
    return m_slotList != nullptr && m_slotList->GetCell (slot) != nullptr;
}

bool RackholdDialog::IsCellQueryable (int slot) const
{
    auto* cell = m_slotList != nullptr ? m_slotList->GetCell (slot) : nullptr;
    return cell == nullptr || cell->IsQueryable();
}

void RackholdDialog::SelectSlot (int slot, bool notify)
{
    if (m_slotList != nullptr)
        m_slotList->SetCellSelected (slot, true, false, notify);
}

bool RackholdDialog::IsCellRenameEnabled (int slot) const
{
    auto* cell = m_slotList != nullptr ? m_slotList->GetCell (slot) : nullptr;
    return cell != nullptr && cell->IsRenameEnabled();
}
