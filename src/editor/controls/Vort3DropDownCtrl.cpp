/*
 * Shows a drop-down's items either in the inherited popup or in a lent picker, and turns the
 * picker's answer back into a selection. ShowPopup lets the listener refill the items and then
 * chooses; ShowPicker gives the picker its cells, and changeListenerCallback handles the result.
 * The open flag and the shared owner map belong together: the map names the drop-down whose list
 * is up, and ClosePicker clears both. SetItems and SetItemArray close the picker before they
 * replace the list, so the positions in an open picker match the items behind it.
 */
#include "editor/controls/Vort3DropDownCtrl.h"

#include <map>

namespace
{
constexpr int kCaptionJustification = 36; // centred
constexpr int kTextJustification = 33;    // centred left

/** Which drop-down shows its list in each lent picker now. A pinned picker stays up while
    the user opens another drop-down's list in it, and the picker keeps every listener it
    was given until it closes: without this the first drop-down would also take the
    second one's choice as its own value. Message thread only. */
std::map<EditorPicker*, Vort3DropDownCtrl*>& PickerOwners()
{
    static std::map<EditorPicker*, Vort3DropDownCtrl*> owners;
    return owners;
}
} // namespace

Vort3DropDownCtrl::Vort3DropDownCtrl() = default;

// If the picker is still up, this also takes the pointer to the dying drop-down out of the owner
// map.
Vort3DropDownCtrl::~Vort3DropDownCtrl() { ClosePicker(); }

std::unique_ptr<Vort3DropDownCtrl> Vort3DropDownCtrl::CreateFromProperties (const PROPERTIES& properties)
{
    auto control = std::make_unique<Vort3DropDownCtrl>();
    control->ApplyStyle (properties);
    return control;
}

bool Vort3DropDownCtrl::SetItems (EditorPicker* picker, const juce::StringArray& captions,
                                  const juce::StringArray& texts, const juce::Array<int>& ids,
                                  const juce::Array<int>& extras, int selectIndex)
{
    ClosePicker();
    m_picker = picker;
    // Only these two counts are compared. Captions or extras that run short give an empty caption
    // or a zero flag, since juce arrays return a default value for an index out of range.
    if (texts.size() != ids.size())
    {
        ClearItems();
        return false;
    }
    // The vector gets its full size up front because pointers into it are collected below, and
    // growth would move the items.
    std::vector<DROPDOWN_ITEM> items ((size_t) texts.size());
    juce::Array<const DROPDOWN_ITEM*> pointers;
    for (int i = 0; i < texts.size(); ++i)
    {
        auto& item = items[(size_t) i];
        item.caption = captions[i];
        item.text = texts[i];
        item.id = ids[i];
        item.flag = (juce::uint8) (extras[i] & 0xFF);
        pointers.add (&item);
    }
    SetItemsFromList (pointers, selectIndex);
    return true;
}

void Vort3DropDownCtrl::SetItemArray (EditorPicker* picker, const juce::Array<const DROPDOWN_ITEM*>& items,
                                      int selectIndex)
{
    ClosePicker();
    m_picker = picker;
    SetItemsFromList (items, selectIndex);
}

bool Vort3DropDownCtrl::ClosePicker()
{
    if (! m_pickerOpen)
        return false;
    // Cleared first, so a call that comes back here while the picker closes returns false at once.
    m_pickerOpen = false;
    if (m_picker != nullptr)
    {
        PickerOwners().erase (m_picker);
        m_picker->ClosePicker();
    }
    if (isShowing())
        grabKeyboardFocus();
    return true;
}

void Vort3DropDownCtrl::SetPickerMode (int colourAssignment, int colourTableKind)
{
    m_colourAssignment = colourAssignment;
    m_colourTableKind = colourTableKind;
}

juce::String Vort3DropDownCtrl::GetPickerTitle() const
{
    auto title = GetAccessibleName().isNotEmpty() ? GetAccessibleName() : GetName();
    return title.replaceCharacter ('\r', ' ').replaceCharacter ('\n', ' ').trim();
}

void Vort3DropDownCtrl::CustomisePickerItem (const DROPDOWN_ITEM&, SLC_ITEM&) {}

bool Vort3DropDownCtrl::GetPickerSortFilter (PICKER_SORT_FILTER&) { return false; }

void Vort3DropDownCtrl::ShowPopup()
{
    if (m_listener != nullptr)
    {
        // The owner may rebuild the page from here, deleting us.
        juce::Component::SafePointer<Vort3DropDownCtrl> alive (this);
        m_listener->ListAboutToShow (*this);
        if (alive == nullptr)
            return;
    }
    const bool shift = juce::ModifierKeys::currentModifiers.isShiftDown();
    // With the default threshold of 40, a list of 39 items opens the menu and one of 40 the
    // picker; Shift opens the picker even for one item.
    if (m_picker == nullptr || (GetItemCount() < m_pickerThreshold && ! shift))
    {
        DropDownCtrl::ShowPopup();
        return;
    }
    ShowPicker();
}

void Vort3DropDownCtrl::ShowPicker()
{
    // Issue 32: a drop-down whose list the picker still shows hands it over first.
    auto& owner = PickerOwners()[m_picker];
    if (owner != nullptr && owner != this)
    {
        // The flag is cleared directly, not through the other drop-down's ClosePicker, which would
        // also make it take the keyboard focus.
        owner->m_pickerOpen = false;
        m_picker->ClosePicker();
    }
    owner = this;

    const auto title = GetPickerTitle();
    std::vector<SLC_ITEM> cells;
    for (int i = 0; i < GetItemCount(); ++i)
    {
        const auto* item = GetItem (i);
        if (item == nullptr)
            continue;
        SLC_ITEM cell;
        // The id is the list position, not the item's own id. Null items are skipped without
        // renumbering: if item 1 is null the cells carry 0 and 2, in step with GetSelectedIndex.
        cell.id = i;
        cell.number = item->caption;
        cell.numberJustification = kCaptionJustification;
        cell.name = item->text.trim();
        cell.nameJustification = kTextJustification;
        if (item->image != nullptr)
        {
            cell.showIcon = true;
            cell.icon.Reset (item->image);
        }
        CustomisePickerItem (*item, cell);
        cells.push_back (std::move (cell));
    }

    m_picker->SetAutoColumnLayout (m_autoColumnLayout);
    m_picker->ShowPicker (this, cells, {}, GetSelectedIndex(), false, {});
    if (title.isNotEmpty())
        m_picker->SetListTitle (title);
    m_picker->ShowManageButton (m_showManageButton);
    m_picker->ShowColumnDividers (m_showColumnDividers);
    m_picker->ShowRefreshButton (false);
    m_picker->ShowJumpButtons (m_showJumpButtons);
    PICKER_SORT_FILTER sortFilter;
    if (GetPickerSortFilter (sortFilter))
        m_picker->SetSortFilter (sortFilter);
    m_picker->SetColorAssignMode (m_colourAssignment != 0, m_colourTableKind);
    m_pickerOpen = true;
}

void Vort3DropDownCtrl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_picker == nullptr || source != &m_picker->GetBroadcaster())
        return;
    int first = -1;
    switch (m_picker->GetResult (first))
    {
        case EditorPicker::RESULT_CHOSEN:
        {
            juce::Component::SafePointer<Vort3DropDownCtrl> alive (this);
            NotifySelection (first);
            // Handling the selection may delete this object, so the pointer is tested before any
            // member is read. A pinned picker stays up for further choices.
            if (alive != nullptr && ! m_picker->IsPinned())
                ClosePicker();
            break;
        }
        case EditorPicker::RESULT_MANAGE:
            ClosePicker();
            SendParamChange (PCC_MANAGER, true, 0);
            break;
        case EditorPicker::RESULT_CLOSED:
            ClosePicker();
            SendParamChange (PCC_CLICK, false, 0);
            break;
        default:
            break;
    }
}

void Vort3DropDownCtrl::visibilityChanged()
{
    // Runs on showing as well as hiding, and does nothing unless the picker is open.
    ClosePicker();
    DropDownCtrl::visibilityChanged();
}
