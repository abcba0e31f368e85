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
constexpr int kPlenixBank = 6;

SLC_ITEM MakeSlotItem (int id, const juce::String& number, const juce::String& name, juce::Colour emptyColour,
                       int32_t colourMark)
{
    static const juce::String printable = RackholdPrintableCharacters();
    SLC_ITEM item;
    item.id = id;
    item.number = number;
    item.name = name.trim();
    item.hasRenameLimits = true;
    item.renameMaxLength = 31;
    item.renameAllowedCharacters = printable;
    item.numberMarker = colourMark != 0;
    item.numberMarkerColour = juce::Colour ((juce::uint32) colourMark);
    if (item.name == RackholdDialog::kEmptyName)
    {
        item.hasNameColour = true;
        item.nameColour = emptyColour;
    }
    return item;
}

bool IsEmptyName (const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed == RackholdDialog::kEmptyName || trimmed == "EMPTY";
}
} // namespace

int RackholdDialog::BuildPresetItems()
{
    auto& page = m_pages[TAB_PRESETS];
    const int offset = m_services.settings != nullptr ? m_services.settings->m_presetNumberOffset : 0;
    PRESET_STATUS status;
    const bool statusValid = m_services.device->GetPresetStatus (status);
    juce::StringArray names;
    m_services.device->GetPresetNames (names);
    if (GetNumPresets (m_deviceInfo, &m_deviceLimits) != names.size())
        RequestRefresh (true, false, false);
    juce::StringArray numbers;
    AppendNumberedStrings (offset, names.size(), {}, " ", true, numbers);
    page.items.clear();
    page.items.reserve ((size_t) names.size());
    page.itemTags.assign ((size_t) names.size(), -1);
    auto* colours = m_services.settings != nullptr ? &m_services.settings->GetColorAssignments() : nullptr;
    for (int i = 0; i < names.size(); ++i)
        page.items.push_back (MakeSlotItem (i, numbers[i], names[i], m_emptyNameColour,
                                            colours != nullptr ? colours->GetColor (0, names[i].trim()) : 0));
    page.banks.clear();
    return statusValid ? (int) status.preset : 0;
}

int RackholdDialog::BuildCabItems()
{
    auto& page = *m_currentPage;
    page.items.clear();
    page.itemTags.clear();
    const bool plenix = m_currentTab == TAB_PLENIX_CABS;
    juce::Array<int32_t> banks;
    m_services.device->GetUserCabBanks (plenix, banks);
    auto* colours = m_services.settings != nullptr ? &m_services.settings->GetColorAssignments() : nullptr;
    int ordinal = 1;
    for (const auto bank : banks)
    {
        juce::StringArray names;
        juce::Array<int32_t> kinds;
        juce::Array<int16_t> ids;
        m_services.device->GetCabBankNames (bank, names, kinds, ids);
        const auto prefix = plenix ? (banks.size() == 1 ? juce::String ("UPX.") : "UPX" + juce::String (ordinal) + ".")
                                   : "U" + juce::String (ordinal) + ".";
        juce::StringArray numbers;
        AppendNumberedStrings (1, names.size(), prefix, "  ", true, numbers);
        for (int i = 0; i < names.size(); ++i)
        {
            auto item = MakeSlotItem (bank * 1024 + i, numbers[i], names[i], m_emptyNameColour,
                                      colours != nullptr ? colours->GetColor (11, names[i].trim()) : 0);
            int tag = -1;
            if (! plenix && item.name != kEmptyName)
            {
                tag = i < kinds.size() ? kinds[i] : -1;
                juce::String letter, word;
                juce::Colour colour;
                if (tag >= 0 && m_services.cabBadge && m_services.cabBadge (tag, letter, colour, word))
                {
                    item.hasBadge = true;
                    item.badgeLetter = letter;
                    item.badgeColour = colour;
                    item.badgeWord = word;
                }
            }
            page.items.push_back (std::move (item));
            page.itemTags.push_back (tag);
        }
        ++ordinal;
    }
    page.banks.clear();
    if (! plenix)
        page.banks = MakeUserCabJumpMarks (banks.size());
    return -1;
}

int RackholdDialog::BuildNamItems()
{
    auto& page = m_pages[TAB_NAM];
    juce::Array<NAM_SLOT_INFO> slots;
    m_services.device->GetNamSlots (slots);
    if (m_services.device->GetNamSlotCount() != slots.size())
        RequestRefresh (false, false, true);
    juce::StringArray numbers;
    AppendNumberedStrings (1, slots.size(), {}, " ", true, numbers);
    page.items.clear();
    page.itemTags.assign ((size_t) slots.size(), -1);
    auto* colours = m_services.settings != nullptr ? &m_services.settings->GetColorAssignments() : nullptr;
    for (int i = 0; i < slots.size(); ++i)
    {
        // Names and texts of the record are Latin-1, as the picker reads them.
        const auto texts = ReadNamSlotTexts (slots.getReference (i));
        const auto name = texts.name.trim();
        auto item = MakeSlotItem (i, numbers[i], name, m_emptyNameColour, colours != nullptr ? colours->GetColor (60, name) : 0);
        const auto gearType = texts.gearType.trim();
        item.subItems.resize (2);
        MakeNamTypeSubItems (gearType, name.isNotEmpty() && name != kEmptyName, NamIcons(), item.subItems[0], item.subItems[1]);
        page.items.push_back (std::move (item));
    }
    page.banks.clear();
    return -1;
}

std::function<bool (int, NAM_SLOT_INFO&)> RackholdDialog::DeviceNamSlot() const
{
    return [device = m_services.device] (int slot, NAM_SLOT_INFO& out) { return device->GetNamSlot (slot, out); };
}

const NAM_PICKER_SKIN& RackholdDialog::NamIcons() const
{
    static const NAM_PICKER_SKIN none;
    return m_services.images != nullptr ? m_services.images->GetNamPicker() : none;
}

// Cells -----------------------------------------------------------------------------------

juce::String RackholdDialog::CellName (int index) const
{
    const auto* item = m_slotList != nullptr ? m_slotList->GetItemAt (index) : nullptr;
    return item != nullptr ? item->name : juce::String();
}

juce::Colour RackholdDialog::NameColourFor (const juce::String& name) const
{
    return name.trim() == kEmptyName ? m_emptyNameColour : m_namesColour;
}

void RackholdDialog::SetNameColourFor (int index)
{
    if (m_slotList == nullptr)
        return;
    if (m_searchMatches.contains (index))
        m_slotList->SetNameColourAt (index, true, m_searchMatchColour);
    else
        m_slotList->SetNameColourAt (index, CellName (index).trim() == kEmptyName, m_emptyNameColour);
}

void RackholdDialog::ApplyCellStyle (int index, int state)
{
    auto* cell = m_slotList != nullptr ? m_slotList->GetCell (index) : nullptr;
    if (cell == nullptr)
        return;
    auto& states = m_currentPage->cellStates;
    if (index >= 0 && index < (int) states.size())
        states[(size_t) index] = (uint8_t) state;
    const juce::Colour number = state == 0 ? m_numbersColour : state == 1 ? m_pendingColour : state == 2 ? m_savedColour
                                                                                                          : juce::Colour();
    cell->SetNumberColourOverride (state != 0, number);
    const bool showMark = state == 1 || (state == 2 && m_hasPendingColour);
    if (m_hasPendingColour)
    {
        const auto* mark = state == 2 ? m_savedMark.get() : m_pendingMark.get();
        if (mark != nullptr)
            cell->SetIcon (mark, m_columnWidthSpacer, juce::roundToInt (mark->getWidth()));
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
    if (m_currentTab != TAB_CABS)
        return;
    juce::String number, name;
    cell->GetTexts (number, name);
    int tag = -1;
    if (! IsEmptyName (name))
    {
        tag = m_currentPage->slots.GetSlotTag (index);
        if (tag < 0 && m_currentPage->slots.SlotHasData (index))
        {
            tag = m_currentPage->slots.CheckSlotCabFormat (index) ? 1 : 0;
            m_currentPage->slots.SetSlotTag (index, tag);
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
    if (m_currentTab != TAB_NAM || m_slotList == nullptr)
        return;
    auto* cell = m_slotList->GetCell (index);
    if (cell == nullptr)
        return;
    const auto read = ReadRackholdNamSlot (m_currentPage->slots, index, CellName (index), DeviceNamSlot());
    const auto gearType = read.valid ? ReadNamSlotTexts (read.record).gearType.trim() : juce::String();
    SLC_SUBITEM text, icons;
    MakeNamTypeSubItems (gearType, read.valid, NamIcons(), text, icons);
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
    if (m_namMetadata == nullptr || m_currentTab != TAB_NAM || ! isVisible() || m_slotList == nullptr)
        return;
    // The slot list's single selection; the browser's entries describe themselves in their pane.
    juce::String shown;
    RACKHOLD_NAM_SLOT read;
    if (m_slotList->GetSelectedCount() == 1)
    {
        const int slot = SelectedSlots().getFirst();
        int flags = 0;
        m_currentPage->slots.GetSlotFlags (slot, flags);
        shown << slot << "|" << CellName (slot).trim() << "|" << flags;
        read = ReadRackholdNamSlot (m_currentPage->slots, slot, CellName (slot), DeviceNamSlot());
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

bool RackholdDialog::IsCabSlotEmpty (int slot)
{
    return IsCabTab() && IsRackholdCabSlotEmpty (m_currentPage->slots, slot, CellName (slot));
}

bool RackholdDialog::IsNamSlotEmpty (int slot)
{
    return m_currentTab == TAB_NAM && IsRackholdNamSlotEmpty (m_currentPage->slots, slot, CellName (slot));
}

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
                               || (m_currentTab == TAB_NAM && ! item->subItems.empty()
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
    const int count = (int) m_currentPage->items.size();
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
    if (m_currentTab != TAB_PRESETS || m_slotList == nullptr || m_slotList->GetSelectedCount() != 1)
        return;
    const int slot = SelectedSlots().getFirst();
    int flags = 0;
    m_currentPage->slots.GetSlotFlags (slot, flags);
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
    if ((IsCabTab() && IsCabSlotEmpty (slot)) || (m_currentTab == TAB_NAM && IsNamSlotEmpty (slot)))
    {
        ShowWarning (66, "Unable to rename User Cab.\nThe cabinet data is either EMPTY or has been marked for deletion.");
        return false;
    }
    auto* cell = m_slotList->GetCell (slot);
    return cell != nullptr && cell->StartRename();
}

void RackholdDialog::ShowMirroredSlot (int slot)
{
    if (auto* s = m_currentPage->slots.GetSlot (slot))
        ShowSlot (slot, s->name.isNotEmpty() ? s->name : kEmptyName, s->attributeFlag, s->attributeValue, 1);
}

void RackholdDialog::DeselectAll()
{
    if (m_slotList != nullptr)
        for (const int slot : SelectedSlots())
            m_slotList->SetCellSelected (slot, false, false, false);
}

void RackholdDialog::ClearSlotCell (int slot)
{
    m_currentPage->slots.ClearSlot (slot);
    ShowSlot (slot, kEmptyName, false, 0, 1);
}

void RackholdDialog::ClearSelectedSlots()
{
    for (const int slot : SelectedSlots())
    {
        if ((IsCabTab() && IsCabSlotEmpty (slot)) || (m_currentTab == TAB_NAM && IsNamSlotEmpty (slot)))
            continue;
        ClearSlotCell (slot);
    }
}

void RackholdDialog::CopyIntoSlot (int target, const DEVICE_SLOT& copy)
{
    m_currentPage->slots.CopySlot (target, &copy);
    ShowSlot (target, copy.name.isNotEmpty() ? copy.name : kEmptyName, copy.attributeFlag, copy.attributeValue, 1);
}

void RackholdDialog::ApplyCopy (bool keepSources)
{
    auto& page = *m_currentPage;
    page.clipboard.clear();
    for (const int slot : page.opSlots)
        if (auto* source = page.slots.GetSlot (slot))
        {
            DEVICE_SLOT copy;
            copy.flags = source->flags;
            copy.name = source->name;
            copy.attributeFlag = source->attributeFlag;
            copy.attributeValue = source->attributeValue;
            copy.data = source->data;
            copy.tag = -1;
            page.clipboard.push_back (std::move (copy));
        }
    if (! keepSources)
        for (const int slot : page.opSlots)
            ClearSlotCell (slot);
    page.opPending = false;
}

void RackholdDialog::PasteClipboard()
{
    auto& page = *m_currentPage;
    const auto selected = SelectedSlots();
    const int k = (int) page.clipboard.size(), n = selected.size();
    if (k == 1 && n > 1)
    {
        m_questionOpen = true;
        juce::WeakReference<RackholdDialog> self (this);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_titleText,
                                 Text (65, "Are you sure you want to paste the single clipboard item to each of the selected items?"),
                                 "OK", "Cancel", [self, selected, tab = m_currentTab] (bool ok) {
                                     if (self == nullptr)
                                         return;
                                     self->m_questionOpen = false;
                                     if (! ok || tab != self->m_currentTab || self->m_currentPage->clipboard.size() != 1)
                                         return;
                                     const auto copy = self->m_currentPage->clipboard.front();
                                     for (const int slot : selected)
                                         self->CopyIntoSlot (slot, copy);
                                 });
        return;
    }
    if (k > 0 && n == 1)
    {
        const int start = selected.getFirst();
        if (start + k - 1 >= page.slots.GetNumSlots())
        {
            ShowWarning (63, "Unable to complete the paste operation.\nThe number of items in the clipboard is greater than "
                             "the available target items.");
            return;
        }
        for (int i = 0; i < k; ++i)
            CopyIntoSlot (start + i, page.clipboard[(size_t) i]);
        return;
    }
    ShowWarning (64, "Please select only one item as the start of the Paste operation and try again.");
}

void RackholdDialog::ApplyDragCopy (bool keepSources)
{
    auto& page = *m_currentPage;
    page.opPending = false;
    page.dragCopies.clear();
    for (const int slot : page.opSlots)
        if (auto* source = page.slots.GetSlot (slot))
            page.dragCopies.push_back (*source);
    if (page.opTarget < 0 || page.opTarget + (int) page.dragCopies.size() - 1 >= page.slots.GetNumSlots())
    {
        ShowWarning (57, "Unable to complete the drop operation.\nThe number of dragged items is greater than the available "
                         "target items.");
        page.dragCopies.clear();
        return;
    }
    if (! keepSources)
        for (const int slot : page.opSlots)
            ClearSlotCell (slot);
    for (int i = 0; i < (int) page.dragCopies.size(); ++i)
        CopyIntoSlot (page.opTarget + i, page.dragCopies[(size_t) i]);
    page.dragCopies.clear();
    DeselectAll();
}

void RackholdDialog::ApplySwap()
{
    auto& page = *m_currentPage;
    page.opPending = false;
    for (int i = 0; i < page.opSlots.size(); ++i)
    {
        const int a = page.opSlots[i], b = page.opTarget + i;
        if (! page.slots.SwapSlots (a, b))
            continue;
        ShowMirroredSlot (a);
        ShowMirroredSlot (b);
    }
    DeselectAll();
}

void RackholdDialog::ApplyAlphabetize()
{
    auto& page = *m_currentPage;
    page.opPending = false;
    if (page.opSlots.isEmpty())
        return;
    const int first = page.opSlots.getFirst();
    const int count = juce::jmin (page.opSlots.size(), page.slots.GetNumSlots() - first);
    page.slots.SortByName (first, count);
    for (const int slot : page.opSlots)
    {
        int flags = 0;
        page.slots.GetSlotFlags (slot, flags);
        if ((flags & (DEVICE_SLOT::DATA_CHANGED | DEVICE_SLOT::RENAMED_OR_MOVED)) != 0)
            ShowMirroredSlot (slot);
    }
}

void RackholdDialog::RevertSlot (int slot)
{
    auto& page = *m_currentPage;
    auto* s = page.slots.GetSlot (slot);
    if (s == nullptr || slot >= (int) page.items.size())
        return;
    const auto& item = page.items[(size_t) slot];
    page.slots.ResetSlot (s);
    page.slots.SetSlotName (slot, item.name, false);
    page.slots.SetSlotAttributes (slot, item.numberMarker, (int) item.numberMarkerColour.getARGB());
    page.slots.SetSlotTag (slot, slot < (int) page.itemTags.size() ? page.itemTags[(size_t) slot] : -1);
    ShowSlot (slot, item.name, item.numberMarker, (int) item.numberMarkerColour.getARGB(), 0);
}

void RackholdDialog::RevertSlots (bool all)
{
    if (! all)
    {
        for (const int slot : SelectedSlots())
            RevertSlot (slot);
        return;
    }
    if (m_currentPage->slots.FindMarkedSlot (0) < 0)
        return;
    m_questionOpen = true;
    juce::WeakReference<RackholdDialog> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_titleText, Text (69, "Are you sure you want to undo all unsaved changes?"),
                             "OK", "Cancel", [self] (bool ok) {
                                 if (self == nullptr)
                                     return;
                                 self->m_questionOpen = false;
                                 if (! ok)
                                     return;
                                 juce::Array<int> marked;
                                 self->m_currentPage->slots.GetMarkedSlots (marked);
                                 for (const int slot : marked)
                                     self->RevertSlot (slot);
                             });
}

bool RackholdDialog::StoreSlotData (const juce::MemoryBlock& data, int slot)
{
    if (data.getSize() == 0 || m_slotList == nullptr || m_slotList->GetCell (slot) == nullptr)
        return false;
    juce::String name;
    if (m_currentTab == TAB_PRESETS)
    {
        PresetTranslator translator;
        if (translator.ParsePresetDump (data, m_deviceInfo.model))
            translator.GetPresetName (name);
    }
    else if (IsCabTab())
        GetCabNameFromData (data, name);
    else if (m_currentTab == TAB_NAM)
        GetNamDumpName (data, name);
    name = name.trim();
    auto& slots = m_currentPage->slots;
    slots.ClearSlot (slot);
    slots.SetSlotName (slot, name, false);
    slots.SetSlotData (slot, data, true);
    slots.SetSlotTag (slot, -1);
    if (auto* s = slots.GetSlot (slot))
        s->flags = DEVICE_SLOT::DATA_CHANGED;
    ShowSlot (slot, name.isNotEmpty() ? name : kEmptyName, false, 0, 1);
    return true;
}

void RackholdDialog::MarkSlotSaved (int slot)
{
    auto& page = *m_currentPage;
    auto* s = page.slots.GetSlot (slot);
    if (s == nullptr)
        return;
    int flags = 0;
    page.slots.GetSlotFlags (slot, flags);
    if ((flags & DEVICE_SLOT::RENAMED_OR_MOVED) != 0 && s->attributeFlag && m_services.settings != nullptr)
        m_services.settings->GetColorAssignments().SetColor (ListKind(), s->name, s->attributeValue);
    // The item takes the name now the device holds it, so a later Revert shows what was
    // written and never a name a failed save left behind (issue 62).
    if (slot < (int) page.items.size())
    {
        auto& item = page.items[(size_t) slot];
        item.name = s->name.isNotEmpty() ? s->name : kEmptyName;
        item.numberMarker = s->attributeFlag;
        item.numberMarkerColour = juce::Colour ((juce::uint32) s->attributeValue);
        if (slot < (int) page.itemTags.size())
            page.itemTags[(size_t) slot] = s->tag;
    }
    page.slots.ClearSlotFlags (slot);
    ApplyCellStyle (slot, 2);
    page.saved = true;
}

void RackholdDialog::ConfirmSave()
{
    if (m_currentPage->slots.FindMarkedSlot (0) < 0)
    {
        Dialogs::Get().ShowMessageWithButton (Dialogs::Icon::Warning, m_titleText, Text (62, "Nothing to save."), "OK", {});
        return;
    }
    auto* s = Era3Settings();
    if (s != nullptr && ! s->m_promptManagerSave)
    {
        WriteMarkedSlots();
        return;
    }
    m_questionOpen = true;
    juce::WeakReference<RackholdDialog> self (this);
    Dialogs::Get().AskWithToggle (
        Dialogs::Icon::Warning, m_titleText,
        Text (60, "Are you sure you want to save the changes?\n\nWARNING!\nTo avoid data loss, do not operate the Vortane III "
                  "front panel or a connected foot controller/MIDI device during Manage save operations."),
        Text (61, "Don't show this message again"), "OK", "Cancel", [self] (bool ok, bool ticked) {
            if (self == nullptr)
                return;
            self->m_questionOpen = false;
            if (! ok)
                return;
            if (auto* settings = self->Era3Settings(); settings != nullptr && ticked)
                settings->m_promptManagerSave = false;
            self->WriteMarkedSlots();
        });
}
