/*
 * Drives the list of slots on the device: fills it from the session's current page, styles its
 * cells and answers questions about the selection. A slot number is used directly as the cell
 * index throughout. Create() makes the list, and until then the methods return neutral answers or
 * do nothing. OpenTab() loads a page, and ShowSlot() updates one cell by setting its texts and
 * then running the badge, state, name colour and NAM type steps. The page holds the items, slots
 * and cell states these steps read or write.
 */
#include "librarian/panels/RackholdSlotPane.h"

#include "content/NamModelRecord.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/ManagePopupLookAndFeel.h"
#include "librarian/picker/PickerView.h"
#include "librarian/RackholdSkin.h"
#include "librarian/rackhold/RackholdListing.h"
#include "librarian/rackhold/RackholdSearch.h"
#include "librarian/rackhold/RackholdSlotLook.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VexlScrollableListCtrl.h"

RackholdSlotPane::RackholdSlotPane (const RACKHOLD_FLOW_CONTEXT& context, const RACKHOLD_SKIN& skin, const RackholdSearch& search,
                                    const RackholdListing& listing, RACKHOLD_CAB_BADGE cabBadge)
    : m_context (context), m_skin (skin), m_search (search), m_listing (listing), m_cabBadge (std::move (cabBadge))
{
}

RackholdSlotPane::~RackholdSlotPane() = default;

void RackholdSlotPane::Create (const juce::Rectangle<int>& bounds, SkinManager* store, const RACKHOLD_POPUP_COLOURS& popupColours,
                               juce::ChangeListener& listener, juce::Component& parent)
{
    m_list = std::make_unique<VexlScrollableListCtrl> (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    auto& list = *m_list;
    list.setName ("DeviceMemoryListCtrl");
    m_skin.ApplyToSlotList (list, store, popupColours);
    // The drag name is a contract between the two lists: the browser pane accepts "Rackhold Cell"
    // too, so changing it here alone would stop slots from being dropped there.
    list.SetDragAndDrop (true, "Rackhold Cell", false);
    list.AddAcceptedDragSource (true, "Rackhold Browser");
    list.AddAcceptedDragSource (true, "Rackhold Cell");
    list.SetMultiSelect (true);
    list.SetRenameEnabled (true);
    list.SetRenameRestrictions (31, RackholdPrintableCharacters());
    list.addChangeListener (&listener);
    parent.addAndMakeVisible (list);
}

void RackholdSlotPane::OpenTab (int tab, const char* title)
{
    if (m_list == nullptr)
        return;
    // Outline and layout mode are reset before the new items go in, so a Pedl bank view from an
    // earlier tab does not carry over.
    m_list->SetBankOutline (0, {}, 0.0f);
    m_list->SetLayoutMode (0, 0);
    m_list->RemoveAllCells();
    m_list->SetAutoColumnLayout (tab == RACKHOLD_TAB_NAM);
    m_list->setTitle (title);
    // Reserved names are cleared on each opening because the last tab may have been a cab tab; cab
    // tabs then reserve the empty name again.
    m_list->ClearReservedNames();
    if (IsRackholdCabTab (tab))
        m_list->AddReservedName (RackholdEmptyName());
    // The session must already point at the new tab's page when this runs, or the old page's items
    // would be listed.
    m_list->SetItems (m_context.session.page->items);
}

// Cells -----------------------------------------------------------------------------------

void RackholdSlotPane::ShowNameColour (int slot)
{
    if (m_list == nullptr)
        return;
    // A search match outranks the empty-name colour, so an empty slot that matches is shown as a
    // match. When neither applies, the flag passed is false and the override is switched off.
    if (m_search.IsMatch (slot))
        m_list->SetNameColourAt (slot, true, m_skin.searchMatchColour);
    else
        m_list->SetNameColourAt (slot, RackholdCellName (m_context, slot).trim() == RackholdEmptyName(), m_skin.emptyNameColour);
}

void RackholdSlotPane::ApplyCellStyle (int slot, int state)
{
    auto* cell = m_list != nullptr ? m_list->GetCell (slot) : nullptr;
    if (cell == nullptr)
        return;
    auto& states = m_context.session.page->cellStates;
    // The state is also kept in the page, apart from the cell itself; a slot beyond the stored
    // states is styled but not recorded.
    if (slot >= 0 && slot < (int) states.size())
        states[(size_t) slot] = (uint8_t) state;
    // State 1 is pending and 2 is saved, while 0 turns the override off so the number shows its
    // normal colour.
    const juce::Colour number = state == 0 ? m_skin.numbersColour : state == 1 ? m_skin.pendingColour : state == 2 ? m_skin.savedColour
                                                                                                         : juce::Colour();
    cell->SetNumberColourOverride (state != 0, number);
    // A pending cell shows its mark in any skin, a saved one only where the skin has a pending
    // colour. In a skin without one, state 2 changes the number's colour and shows no mark.
    const bool showMark = state == 1 || (state == 2 && m_skin.hasPendingColour);
    if (m_skin.hasPendingColour)
    {
        const auto* mark = state == 2 ? m_skin.savedMark.get() : m_skin.pendingMark.get();
        if (mark != nullptr)
            cell->SetIcon (mark, m_skin.columnWidthSpacer, juce::roundToInt (mark->getWidth()));
    }
    cell->SetShowIcon (showMark);
    ShowNameColour (slot);
    UpdateNamType (slot);
}

void RackholdSlotPane::UpdateCabBadge (int slot)
{
    auto* cell = m_list != nullptr ? m_list->GetCell (slot) : nullptr;
    if (cell == nullptr)
        return;
    // Emphasis is removed on every tab, which is why this comes before the tab test.
    cell->SetEmphasis (false);
    if (m_context.session.tab != RACKHOLD_TAB_CABS)
        return;
    juce::String number, name;
    cell->GetTexts (number, name);
    const int kind = RackholdCabBadgeKind (m_context.session.page->slots, slot, name);
    juce::String letter, word;
    juce::Colour colour;
    // The badge callback may be unset or may decline by returning false. Either way, as with a
    // negative kind, the badge is switched off so that one from the slot's former content does not
    // linger.
    if (kind >= 0 && m_cabBadge && m_cabBadge (kind, letter, colour, word))
        cell->SetBadges (true, letter, colour, word);
    else
        cell->SetBadges (false, {}, {}, {});
}

void RackholdSlotPane::UpdateNamType (int slot)
{
    if (m_context.session.tab != RACKHOLD_TAB_NAM || m_list == nullptr)
        return;
    auto* cell = m_list->GetCell (slot);
    if (cell == nullptr)
        return;
    const auto read = ReadRackholdNamSlot (m_context.session.page->slots, slot, RackholdCellName (m_context, slot),
                                           RackholdDeviceNamSlot (m_context.device));
    // An unreadable slot still gets both sub-items, made from an empty gear type, so the text and
    // icons of earlier content are replaced.
    const auto gearType = read.valid ? ReadNamSlotTexts (read.record).gearType.trim() : juce::String();
    SLC_SUBITEM text, icons;
    MakeNamTypeSubItems (gearType, read.valid, m_listing.NamIcons(), text, icons);
    cell->SetSubItem (0, text);
    cell->SetSubItem (1, icons);
}

void RackholdSlotPane::ShowSlot (int slot, const juce::String& name, bool colourFlag, int colour, int state)
{
    auto* cell = m_list != nullptr ? m_list->GetCell (slot) : nullptr;
    if (cell == nullptr)
        return;
    juce::String number, old;
    // The number is read back so that only the name changes. The texts must be set before
    // UpdateCabBadge(), which takes the name from the cell.
    cell->GetTexts (number, old);
    cell->SetTexts (number, name);
    cell->SetMarker (colourFlag, juce::Colour ((juce::uint32) colour));
    UpdateCabBadge (slot);
    ApplyCellStyle (slot, state);
}

// Selection ---------------------------------------------------------------------------------

const SLC_ITEM* RackholdSlotPane::ItemAt (int slot) const
{
    return m_list != nullptr ? m_list->GetItemAt (slot) : nullptr;
}

bool RackholdSlotPane::HasCell (int slot) const
{
    return m_list != nullptr && m_list->GetCell (slot) != nullptr;
}

bool RackholdSlotPane::IsCellQueryable (int slot) const
{
    auto* cell = m_list != nullptr ? m_list->GetCell (slot) : nullptr;
    // A slot without a cell counts as queryable, whereas IsCellRenameEnabled() answers false for
    // one.
    return cell == nullptr || cell->IsQueryable();
}

bool RackholdSlotPane::IsCellRenameEnabled (int slot) const
{
    auto* cell = m_list != nullptr ? m_list->GetCell (slot) : nullptr;
    return cell != nullptr && cell->IsRenameEnabled();
}

juce::Array<int> RackholdSlotPane::SelectedSlots() const
{
    juce::Array<int> slots;
    if (m_list == nullptr)
        return slots;
    juce::Array<ScrollableListCell*> cells;
    m_list->GetSelectedCells (cells);
    for (auto* cell : cells)
        slots.add (m_list->GetCellIndex (cell));
    return slots;
}

int RackholdSlotPane::SelectedCount() const
{
    return m_list != nullptr ? m_list->GetSelectedCount() : 0;
}

void RackholdSlotPane::SelectSlot (int slot, bool notify)
{
    if (m_list != nullptr)
        m_list->SetCellSelected (slot, true, false, notify);
}

void RackholdSlotPane::DeselectAll()
{
    // SelectedSlots() returns its own array, so deselecting cells does not disturb the loop. No
    // notification is sent.
    if (m_list != nullptr)
        for (const int slot : SelectedSlots())
            m_list->SetCellSelected (slot, false, false, false);
}

void RackholdSlotPane::SelectOnly (int slot, bool notify)
{
    // The third argument is the sole difference from SelectSlot(), which passes false there.
    if (m_list != nullptr)
        m_list->SetCellSelected (slot, true, true, notify);
}

bool RackholdSlotPane::HasTextAt (int slot) const
{
    auto* cell = m_list != nullptr ? m_list->GetCell (slot) : nullptr;
    return cell != nullptr && cell->HasText();
}

int RackholdSlotPane::FirstSelected() const
{
    const auto* selected = m_list != nullptr ? m_list->GetFirstSelectedCell() : nullptr;
    // -1 stands for no selection, since 0 is a valid slot.
    return selected != nullptr ? m_list->GetCellIndex (selected) : -1;
}

void RackholdSlotPane::ScrollTo (int slot)
{
    if (auto* cell = m_list != nullptr ? m_list->GetCell (slot) : nullptr)
        m_list->ScrollToCell (cell);
}

int RackholdSlotPane::ShowPedlBanks (bool on, int bankSize)
{
    if (m_list == nullptr)
        return 0;
    // This is a copy, so stripes never reach the page, and switching the banks off simply lists
    // the page's own items again.
    auto items = m_context.session.page->items;
    int shown = 0;
    if (on && bankSize > 0)
    {
        shown = bankSize;
        // Banks are told apart in one of two ways: stripes when the skin's outline colour is fully
        // zero, otherwise an outline around every bankSize cells.
        if (m_skin.bankOutlineColour.getARGB() == 0)
            StripePedlBanks (items, bankSize, m_skin.stripeColour);
        m_list->SetLayoutMode (2, PedlBankRows (m_skin.cellHeight > 0 ? m_list->GetRowCount() : 0, bankSize));
        m_list->SetBankOutline (m_skin.bankOutlineColour.getARGB() != 0 ? bankSize : 0, m_skin.bankOutlineColour,
                                m_skin.bankOutlineRadius);
    }
    else
    {
        m_list->SetLayoutMode (0, 0);
        m_list->SetBankOutline (0, {}, 0.0f);
    }
    m_list->SetItems (items);
    // The result is the bank size in effect: 4 when switched on with 4, and 0 when off or when the
    // size is not positive.
    return shown;
}

void RackholdSlotPane::Focus()
{
    // JUCE expects a component to be on screen when it grabs the focus, so a hidden list is left
    // alone.
    if (m_list != nullptr && m_list->isShowing())
        m_list->grabKeyboardFocus();
}
