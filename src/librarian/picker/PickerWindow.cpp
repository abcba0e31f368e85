/*
 * Runs a searchable picker: ShowPicker takes the items, the banks and the current value, setters
 * adjust what is shown, and ClosePicker empties it again and hides it. m_items holds the full set,
 * and Rebuild makes a view of it from the bank, search text, colour filter and sort choice, gives
 * that view to the list and reselects the current value. Events from the list, search field,
 * buttons and keys end in a rebuild, a new selection or a result code. Between ShowPicker and the
 * next asynchronous update, rebuild requests are gathered into one. Widgets come from the skin and
 * may be null, so code that touches one has to allow for its absence.
 */
#include "librarian/picker/PickerWindow.h"

#include "core/Dialogs.h"
#include "librarian/picker/PickerView.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/ImageDepot.h"
#include "skin/SkinManager.h"
#include "widgets/DialogKeyboardFocus.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

namespace
{
// Menu ids of the colours in the item menu. The palette index is the id less the first one, so
// 1320 stands for index 3; ShowItemMenu ignores ids outside this range.
constexpr int kAssignColourFirstId = 1317, kAssignColourLastId = 1326;
const char* const kAppName = "Rigwright III";
const char* const kTextSelectItem = "You must select an item from the list.";
const char* const kTextNoDrag = "Drag and drop is not supported in the Picker.\nTo use drag and drop, first click Manage below.";
const char* const kTextNotInView = "The selected value is not in the current view.\nPlease change the bank and/or search criteria.";

// An item counts as filled when either its number or its name has text; null counts as empty, so
// lookups that find nothing can be passed straight in.
bool HasText (const SLC_ITEM* item)
{
    return item != nullptr && (item->number.isNotEmpty() || item->name.isNotEmpty());
}

// Takes null because a skin section may leave any widget out.
void Show (juce::Component* c, bool show)
{
    if (c != nullptr)
        c->setVisible (show);
}

// A widget the skin leaves out reads as hidden.
bool Visible (const juce::Component* c)
{
    return c != nullptr && c->isVisible();
}

/** The palette's colours with their swatches, from firstId on; empty without the images. */
juce::PopupMenu MakePaletteMenu (ImageDepot* images, int firstId)
{
    juce::PopupMenu menu;
    if (images == nullptr)
        return menu;
    const auto& palette = images->GetColorMenu();
    // The swatch is 8 pixels smaller than the menu row but at least 8: a height of 24 gives 16, a
    // height of 10 gives 8, and an unset height falls back to 16.
    const int side = juce::jmax (8, palette.itemHeight > 0 ? palette.itemHeight - 8 : 16);
    for (int i = 0; i < palette.items.size(); ++i)
    {
        const auto* entry = palette.items[i];
        juce::Image swatch (juce::Image::ARGB, side, side, true);
        {
            // The inner block ends the Graphics before the image is handed to the menu, so drawing
            // has finished by then.
            juce::Graphics g (swatch);
            g.setColour (juce::Colour (entry->GetColour()));
            g.fillRoundedRectangle (swatch.getBounds().toFloat(), 3.0f);
        }
        // firstId must be above 0, because a popup menu answers 0 when it is dismissed without a
        // choice.
        menu.addItem (firstId + i, entry->GetText(), true, false, swatch);
    }
    return menu;
}

/** The choices named, the one at index selected; hidden without choices. */
void FillChoiceDropDown (juce::ComboBox* box, const juce::StringArray& names, int index)
{
    if (box == nullptr)
        return;
    // Filled without notification, as onChange would otherwise take the refill for a choice by the
    // user and rebuild the view.
    box->clear (juce::dontSendNotification);
    // Ids are the index plus 1, since a ComboBox keeps id 0 for "nothing selected"; WireDropDowns
    // takes the 1 off again.
    for (int i = 0; i < names.size(); ++i)
        box->addItem (names[i], i + 1);
    if (! names.isEmpty())
        box->setSelectedId (index + 1, juce::dontSendNotification);
    box->setVisible (! names.isEmpty());
}

/** The picker's list as its choice reads it. */
class PickerCellsOfList final : public PickerCells
{
public:
    explicit PickerCellsOfList (VexlScrollableListCtrl& list) : m_list (list) {}

    int Count() const override { return m_list.GetCellCount(); }
    // A missing cell reads as not selected, so the choice can walk the indices without checking
    // each one.
    bool IsSelected (int index) const override
    {
        auto* cell = m_list.GetCell (index);
        return cell != nullptr && cell->IsSelected();
    }
    bool CellHasText (int index) const override
    {
        auto* cell = m_list.GetCell (index);
        return cell != nullptr && cell->HasText();
    }
    // Asks the item behind the cell, where CellHasText asks the cell itself.
    bool ItemHasText (int index) const override { return HasText (m_list.GetItemAt (index)); }
    // Uses the cell without a null check, so index must be one the list has a cell for.
    int IdAt (int index) const override { return m_list.GetCell (index)->GetItemId(); }
    void SetSelected (int index, bool selected) override { m_list.SetCellSelected (index, selected, false, false); }
    void ShowChosen (int id) override { m_list.SelectCellById (id, false, true); }

private:
    VexlScrollableListCtrl& m_list;
};
} // namespace

// The widgets have to be built before the drop-downs are wired and the defaults set, as both steps
// work on what Build created. The picker starts hidden and empty until ShowPicker. Without
// settings the colour tags get no assignments to work on.
PickerWindow::PickerWindow (int width, int height, const juce::String& section, SkinManager* skin,
                            GlobalConfiguration* settings, ImageDepot* images)
    : m_settings (settings),
      m_images (images),
      m_skinStore (skin),
      m_tags (settings != nullptr ? &settings->GetColorAssignments() : nullptr)
{
    setName ("PickerWindow");
    setBounds (0, 0, width, height);
    SetOriginalBounds (0, 0, width, height);
    m_ui.Build (skin, section, *this, *this, *this);
    WireDropDowns();
    SetDefaultButtons();
    setVisible (false);
}

PickerWindow::~PickerWindow()
{
    // A queued rebuild must not reach a picker that is being destroyed; JUCE also asserts when an
    // AsyncUpdater is destroyed with an update pending.
    cancelPendingUpdate();
    m_ui.Detach (*this);
}

void PickerWindow::WireDropDowns()
{
    // The callbacks keep raw pointers to the picker and the box. That holds because the boxes
    // belong to m_ui and so go together with the picker.
    for (auto* box : { m_ui.dropdownBank.get(), m_ui.dropdownSort.get(), m_ui.dropdownFilter.get() })
        if (box != nullptr)
            box->onChange = [this, box] {
                // A choice made while the picker is hidden is dropped.
                if (! isVisible())
                    return;
                // The bank needs no storing, as SelectedBank reads it from the box at each
                // rebuild. Sort and filter are kept as indices: id 3 becomes 2, and id 0, nothing
                // selected, is raised from -1 to 0.
                if (box != m_ui.dropdownBank.get())
                {
                    (box == m_ui.dropdownSort.get() ? m_sortFilter.sortIndex : m_sortFilter.filterIndex) =
                        juce::jmax (0, box->getSelectedId() - 1);
                    // Called before the rebuild, so the view is made after the caller has reacted
                    // to the new choice.
                    if (m_sortFilter.onChoiceChanged)
                        m_sortFilter.onChoiceChanged (m_sortFilter.sortIndex, m_sortFilter.filterIndex);
                }
                RebuildView();
            };
}

// The state between two uses, set by the constructor and again by ClosePicker. Manage shows in
// place of Save and Cancel, and the title, sort and colour controls are hidden until a setter asks
// for them.
void PickerWindow::SetDefaultButtons()
{
    Show (m_ui.btnManage.get(), true);
    Show (m_ui.btnSave.get(), false);
    Show (m_ui.btnCancel.get(), false);
    if (m_ui.list != nullptr)
    {
        // Without Save, Return acts as a click on the cell; ShowSaveCancelButtons switches this to
        // SLC_ACTIVATE.
        m_ui.list->SetReturnKeyCode (SLC_CLICK);
        m_ui.list->SetColumnDivider (juce::Colours::transparentBlack, 0);
        m_ui.list->SetAutoColumnLayout (false);
    }
    Show (m_ui.btnRefresh.get(), true);
    ShowPinButton (true);
    ShowJumpButtons (true);
    // Sort comes before the bank button, whose toggle and enabled state depend on whether
    // alphabetic sorting is on.
    ShowSortAlphaButton (false, false);
    ShowPedlBankButton (false, false);
    if (m_ui.labelTitle != nullptr)
    {
        m_ui.labelTitle->setText ({}, juce::dontSendNotification);
        m_ui.labelTitle->setColour (juce::Label::textColourId, m_ui.titleColour);
        m_ui.labelTitle->setVisible (false);
    }
    SetSearchHint ({});
    // Replacing the whole struct also drops the caller's onChoiceChanged, so a former caller is no
    // longer told of choices.
    m_sortFilter = {};
    FillChoiceDropDown (m_ui.dropdownSort.get(), {}, 0);
    FillChoiceDropDown (m_ui.dropdownFilter.get(), {}, 0);
    Show (m_ui.btnColorFilter.get(), false);
    Show (m_ui.btnMultiSelection.get(), false);
    Show (m_ui.labelColorFilter.get(), false);
}

// Showing and closing -----------------------------------------------------------------------

void PickerWindow::ShowPicker (juce::ChangeListener* listener, const std::vector<SLC_ITEM>& items,
                               const std::vector<PICKER_BANK>& banks, int currentValue, bool presetsMode,
                               const juce::String& searchText)
{
    // From here until handleAsyncUpdate, rebuild requests are noted instead of run, so the setters
    // a caller uses right after ShowPicker cost one rebuild together.
    JUCE_ASSERT_MESSAGE_THREAD
    m_rebuildPending = true;
    // Ctrl held while opening pins the picker. The key state is read before the work below, as
    // close as possible to the action that opened it.
    const bool ctrlHeld = juce::ModifierKeys::currentModifiers.isCtrlDown();
    m_answer.Clear();
    // One listener at a time: whoever opened the picker before stops hearing about it, even when
    // it was not closed in between.
    removeAllChangeListeners();
    if (listener != nullptr)
        addChangeListener (listener);
    // Has to come before the bank is chosen below, which looks for the bank of the current value.
    m_choice.Start (currentValue);
    m_banks = banks;
    m_presetsMode = presetsMode;
    SetListTitle (presetsMode ? "Presets" : "Items");
    m_sortFilter = {};
    FillChoiceDropDown (m_ui.dropdownSort.get(), {}, 0);
    FillChoiceDropDown (m_ui.dropdownFilter.get(), {}, 0);
    m_items = items;
    ShowPedlBankButton (false, false);
    if (ctrlHeld)
        SetPinned (true);
    setWantsKeyboardFocus (true);
    // Shown before the steps below because RequestRebuild does nothing while the picker is hidden.
    setVisible (true);
    toFront (false);
    SetColorAssignMode (false, 0);
    // With other settings than Era3GlobalConfiguration, or with its m_defaultAllBanks on, the
    // picker opens on all banks; otherwise it opens on the bank that holds the current value.
    // Items and banks must be stored by now.
    const auto* era3 = dynamic_cast<Era3GlobalConfiguration*> (m_settings);
    FillBankDropDown (era3 == nullptr || era3->m_defaultAllBanks ? kPickerAllBanks
                                                                 : FindBankOfValue (m_items, m_banks, GetCurrentValue()));
    // The jump buttons belong to the presets mode; a plain item list opens without them.
    ShowJumpButtons (presetsMode);
    if (m_ui.editSearch != nullptr)
        m_ui.editSearch->SetText (searchText);
    UpdateClearButton();
    RequestRebuild();
    // The picker has the keys from the first one (typed text searches, Escape closes),
    // also when it opens from a menu or a shortcut whose window had them.
    if (m_ui.list != nullptr && m_ui.list->isShowing())
        GiveDialogKeyboardFocus (*m_ui.list);
    else if (isShowing())
        GiveDialogKeyboardFocus (*this);
    FocusList();
    if (m_ui.list != nullptr)
        m_ui.list->SetMultiSelect (false);
    // Save stays disabled until OnListChange sees a selection.
    if (m_ui.btnSave != nullptr)
        m_ui.btnSave->setEnabled (false);
}

void PickerWindow::ClosePicker()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isVisible())
        return;
    // Drops a rebuild still queued from ShowPicker, which would otherwise run after the items are
    // gone.
    cancelPendingUpdate();
    m_rebuildPending = m_rebuildRequested = false;
    m_answer.Clear();
    m_items.clear();
    m_banks.clear();
    if (m_ui.editSearch != nullptr)
        m_ui.editSearch->SetText ({});
    // The filter goes before the rebuild, so that the tags and the emptied list agree.
    m_tags.SetFilter (0);
    // With m_items cleared this empties the list, so the next opening does not begin with the
    // former cells.
    Rebuild ({}, 0);
    removeAllChangeListeners();
    SetPinned (false);
    // Runs while the picker is still visible, so turning off the bank toggle here can cause one
    // more rebuild, by now over an empty set.
    SetDefaultButtons();
    m_choice.SetMaxSelection (0);
    setWantsKeyboardFocus (false);
    setVisible (false);
    // Takes back a bank layout that the rebuilds above may have left on the list; a layout without
    // banks is not touched.
    if (m_pedlBankSize > 0 && m_ui.list != nullptr)
    {
        m_ui.list->SetLayoutMode (0, 0);
        m_ui.list->SetBankOutline (0, {}, 0.0f);
    }
    m_pedlBankSize = 0;
}

// Results --------------------------------------------------------------------------------------




void PickerWindow::CommitSelection (int kind)
{
    // kind tells the choice how the selection was made, and the visible Save button whether the
    // user confirms separately. When Commit refuses, the user is asked to select an item.
    if (m_ui.list == nullptr)
        return;
    PickerCellsOfList cells (*m_ui.list);
    if (! m_choice.Commit (cells, kind, Visible (m_ui.btnSave.get())))
        ShowAlert (kTextSelectItem, false);
}


// Setters ---------------------------------------------------------------------------------------

void PickerWindow::RequestRebuild()
{
    // A hidden picker needs no view. While the first view is still due, the request is only noted,
    // and repeated triggers merge into one callback; after that each request rebuilds at once.
    if (! isVisible())
        return;
    if (m_rebuildPending)
    {
        m_rebuildRequested = true;
        triggerAsyncUpdate();
    }
    else
        RebuildView();
}

void PickerWindow::handleAsyncUpdate()
{
    // Both flags are cleared before the rebuild, so a request made during it runs directly.
    // ClearSelection and SelectItem call this early; the callback still queued then finds no
    // request and does nothing.
    const bool requested = m_rebuildRequested;
    m_rebuildPending = m_rebuildRequested = false;
    if (requested && isVisible())
    {
        RebuildView();
        FocusList();
    }
}

void PickerWindow::SetSortFilter (const PICKER_SORT_FILTER& sortFilter)
{
    m_sortFilter = sortFilter;
    // An index outside the names falls back to the first: with three names, both -1 and 3 become
    // 0. Without names the index is 0 as well and the box is hidden.
    if (m_sortFilter.sortIndex < 0 || m_sortFilter.sortIndex >= m_sortFilter.sortNames.size())
        m_sortFilter.sortIndex = 0;
    if (m_sortFilter.filterIndex < 0 || m_sortFilter.filterIndex >= m_sortFilter.filterNames.size())
        m_sortFilter.filterIndex = 0;
    FillChoiceDropDown (m_ui.dropdownSort.get(), m_sortFilter.sortNames, m_sortFilter.sortIndex);
    FillChoiceDropDown (m_ui.dropdownFilter.get(), m_sortFilter.filterNames, m_sortFilter.filterIndex);
    RequestRebuild();
}

// Bank i gets id i + 1, so bank 2 has id 3 and SelectedBank turns it back into 2. The entry for
// all banks follows the same rule, which requires that kPickerAllBanks differs from every bank
// index in use.
void PickerWindow::FillBankDropDown (int selected)
{
    if (m_ui.dropdownBank == nullptr)
        return;
    m_ui.dropdownBank->clear (juce::dontSendNotification);
    for (size_t i = 0; i < m_banks.size(); ++i)
        m_ui.dropdownBank->addItem (m_banks[i].name, (int) i + 1);
    m_ui.dropdownBank->addItem ("<All Banks>", kPickerAllBanks + 1);
    // An index that names no bank, such as a negative one, selects all banks.
    const bool known = selected >= 0 && selected < (int) m_banks.size();
    m_ui.dropdownBank->setSelectedId (known ? selected + 1 : kPickerAllBanks + 1, juce::dontSendNotification);
    m_ui.dropdownBank->setVisible (! m_banks.empty());
}

// Id 0 means that the box has no selection, for instance before its first fill; that reads as all
// banks, as does a skin without the box.
int PickerWindow::SelectedBank() const
{
    if (m_ui.dropdownBank == nullptr || m_ui.dropdownBank->getSelectedId() == 0)
        return kPickerAllBanks;
    return m_ui.dropdownBank->getSelectedId() - 1;
}

// Turns the colour controls on or off together and resets the filter and multi-selection buttons.
// It works on m_items, so the items must be in place first, as they are in ShowPicker.
void PickerWindow::SetColorAssignMode (bool enable, int kind)
{
    const bool changed = m_tags.SetMode (enable, kind);
    for (auto* c : { (juce::Component*) m_ui.btnColorFilter.get(), (juce::Component*) m_ui.btnMultiSelection.get(),
                     (juce::Component*) m_ui.labelColorFilter.get() })
        if (c != nullptr)
        {
            c->setVisible (enable);
            c->setEnabled (enable);
        }
    m_ui.ShowColourFilter (0, {});
    if (m_ui.btnMultiSelection != nullptr)
        m_ui.btnMultiSelection->setToggleState (false, juce::dontSendNotification);
    m_tags.ShowSaved (m_items, m_ui.skin.assignedNumber);
    if (changed)
    {
        // During opening the change joins the gathered rebuild. Later the view is rebuilt at once
        // without a colour filter, to match the button reset above.
        if (m_rebuildPending)
            RequestRebuild();
        else if (isVisible())
            Rebuild (GetSearchText(), 0);
    }
}

// Both values are stored without a rebuild and read by the next one, so set them before the view
// is requested.
void PickerWindow::SetSearchMode (int mode, juce::uint32 markArgb)
{
    m_searchMode = mode;
    m_markColor = markArgb;
}

void PickerWindow::SetMultiSelectEnabled (bool on)
{
    if (m_ui.list != nullptr)
        m_ui.list->SetMultiSelect (on);
}

void PickerWindow::SetListLayout (int mode, int count)
{
    if (m_ui.list != nullptr)
        m_ui.list->SetLayoutMode (mode, count);
}

void PickerWindow::SetAutoColumnLayout (bool on)
{
    if (m_ui.list != nullptr)
        m_ui.list->SetAutoColumnLayout (on);
}

void PickerWindow::ShowColumnDividers (bool show)
{
    // Hiding sets the width to 0 as well as the colour to transparent, so the divider takes no
    // room.
    if (m_ui.list != nullptr)
        m_ui.list->SetColumnDivider (show ? juce::Colour (m_ui.skin.columnDivider) : juce::Colours::transparentBlack, show ? 1 : 0);
}

void PickerWindow::SetListTitle (const juce::String& title)
{
    if (m_ui.list != nullptr)
        m_ui.list->setTitle (title);
}

// An argb of 0 picks the skin's title colour. The title and the jump buttons take turns: showing
// one hides the other, and hiding the title brings the jump buttons back. Without a title label
// the jump buttons stay as they are.
void PickerWindow::SetTitle (bool show, const juce::String& text, juce::uint32 argb)
{
    if (m_ui.labelTitle == nullptr)
        return;
    m_ui.labelTitle->setText (text, juce::dontSendNotification);
    m_ui.labelTitle->setColour (juce::Label::textColourId, argb != 0 ? juce::Colour (argb) : m_ui.titleColour);
    // The label is fitted to its text: 80.3 pixels of text with a border of 5 on each side give 81
    // + 10 + 4 = 95. The height stays as the skin set it.
    const int width = juce::roundToInt (std::ceil (m_ui.labelTitle->getFont().getStringWidthFloat (text)))
                      + m_ui.labelTitle->getBorderSize().getLeftAndRight() + 4;
    m_ui.labelTitle->setSize (width, m_ui.labelTitle->getHeight());
    m_ui.labelTitle->setVisible (show);
    ShowJumpButtons (! show);
}

void PickerWindow::ShowManageButton (bool show)
{
    Show (m_ui.btnManage.get(), show);
    repaint();
}

// Hiding Save and Cancel does not bring Manage back; call ShowManageButton for that.
void PickerWindow::ShowSaveCancelButtons (bool show)
{
    Show (m_ui.btnSave.get(), show);
    Show (m_ui.btnCancel.get(), show);
    if (show)
        Show (m_ui.btnManage.get(), false); // they share one place
    // With Save shown, Return activates the selection; without it, Return counts as a click.
    if (m_ui.list != nullptr)
        m_ui.list->SetReturnKeyCode (show ? SLC_ACTIVATE : SLC_CLICK);
    repaint();
}

void PickerWindow::ShowRefreshButton (bool show) { Show (m_ui.btnRefresh.get(), show); }

void PickerWindow::ShowPinButton (bool show)
{
    if (m_ui.btnPushpin == nullptr)
        return;
    m_ui.btnPushpin->setEnabled (show);
    m_ui.btnPushpin->setVisible (show);
}

void PickerWindow::ShowJumpButtons (bool show)
{
    Show (m_ui.labelJump.get(), show);
    for (auto& button : m_ui.jumpButtons)
        Show (button.get(), show);
    repaint();
}

// Alphabetic order and the bank view exclude each other, so switching sorting on releases and
// disables the bank button. A hidden sort button is forced off. The list is not rebuilt here, so
// the order changes with the next rebuild.
void PickerWindow::ShowSortAlphaButton (bool show, bool on)
{
    if (m_ui.btnSortAlpha != nullptr)
    {
        m_ui.btnSortAlpha->setVisible (show);
        m_ui.btnSortAlpha->setToggleState (show && on, juce::dontSendNotification);
    }
    if (m_ui.btnPedlBank != nullptr)
    {
        const bool alpha = IsSortAlphaOn();
        m_ui.btnPedlBank->setEnabled (! alpha);
        if (alpha)
            m_ui.btnPedlBank->setToggleState (false, juce::dontSendNotification);
    }
    // The status line begins to the right of the visible buttons and has to move when one appears
    // or goes.
    LayoutStatusLine();
}

void PickerWindow::ShowPedlBankButton (bool show, bool on)
{
    if (m_ui.btnPedlBank == nullptr)
        return;
    const bool before = m_ui.btnPedlBank->getToggleState();
    m_ui.btnPedlBank->setVisible (show);
    // Asking for the bank view while alphabetic sorting is on has no effect: sorting wins.
    m_ui.btnPedlBank->setToggleState (show && on && ! IsSortAlphaOn(), juce::dontSendNotification);
    m_ui.btnPedlBank->setEnabled (! IsSortAlphaOn());
    LayoutStatusLine();
    // Rebuilds when the toggle really changed, so showing the button again in the same state costs
    // nothing.
    if (before != m_ui.btnPedlBank->getToggleState())
        RequestRebuild();
}

// A button the skin leaves out reads as off, here and for the bank button.
bool PickerWindow::IsSortAlphaOn() const { return m_ui.btnSortAlpha != nullptr && m_ui.btnSortAlpha->getToggleState(); }
bool PickerWindow::IsPedlBankOn() const { return m_ui.btnPedlBank != nullptr && m_ui.btnPedlBank->getToggleState(); }

void PickerWindow::SetPinned (bool pinned)
{
    m_pinned = pinned;
    if (m_ui.btnPushpin != nullptr)
        m_ui.btnPushpin->setToggleState (pinned, juce::dontSendNotification);
    // Pinned open, items may be dragged out onto the window beneath.
    if (m_ui.list != nullptr)
        m_ui.list->SetDragAndDrop (pinned, "Picker Cell", false);
}

// An empty text brings the skin's own placeholder back.
void PickerWindow::SetSearchHint (const juce::String& text)
{
    if (m_ui.editSearch != nullptr)
        m_ui.editSearch->SetPlaceholder (text.isNotEmpty() ? text : m_ui.skinPlaceholder, m_ui.placeholderColour);
}

juce::String PickerWindow::GetSearchText() { return m_ui.editSearch != nullptr ? m_ui.editSearch->GetText() : juce::String(); }

// Takes the same path as an entry in the field itself: the view is rebuilt, the clear button
// updated and the focus returned to the list.
void PickerWindow::EnterSearchText (const juce::String& text)
{
    if (m_ui.editSearch != nullptr)
        m_ui.editSearch->SetText (text);
    OnSearchChange (PCC_TEXT_ENTRY);
}

void PickerWindow::ClearSelection()
{
    // A postponed rebuild has to run first. Run later, it would reselect the current value and
    // undo the clearing.
    if (m_rebuildPending)
        handleAsyncUpdate();
    if (m_ui.list != nullptr)
    {
        m_ui.list->ClearCurrentItem();
        for (int i = 0; i < m_ui.list->GetCellCount(); ++i)
            if (auto* cell = m_ui.list->GetCell (i); cell != nullptr && cell->IsSelected())
                m_ui.list->SetCellSelected (i, false, false, false);
    }
    if (m_ui.btnSave != nullptr)
        m_ui.btnSave->setEnabled (false);
    UpdateStatusLine();
}

void PickerWindow::SelectItem (int id)
{
    // The list may still hold the former items while a rebuild is due, so that rebuild runs before
    // the id is looked up.
    if (m_rebuildPending)
        handleAsyncUpdate();
    // The current value moves when the list reports the id as selected; an id outside the view
    // leaves it as it was.
    if (m_ui.list != nullptr && m_ui.list->SelectCellById (id, true, true))
        m_choice.SetCurrentValue (id);
    UpdateStatusLine();
}

void PickerWindow::SetEnabledAll (bool on)
{
    // The type is spelled out because the pointers are of different classes, from which a braced
    // list cannot deduce one.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             m_ui.list.get(), m_ui.btnManage.get(), m_ui.btnSave.get(), m_ui.btnCancel.get(), m_ui.dropdownBank.get(),
             m_ui.dropdownSort.get(), m_ui.dropdownFilter.get(), m_ui.editSearch.get(), m_ui.btnSearchClear.get(),
             m_ui.btnRefresh.get(), m_ui.btnPushpin.get(), m_ui.btnClose.get(), m_ui.btnMultiSelection.get(),
             m_ui.btnColorFilter.get(), m_ui.btnPedlBank.get() })
        if (c != nullptr)
            c->setEnabled (on);
    for (auto& button : m_ui.jumpButtons)
        if (button != nullptr)
            button->setEnabled (on);
    // The loop above enabled the bank button too, so its own rule is applied again: enabled when
    // visible and not sorted alphabetically.
    if (on && m_ui.btnPedlBank != nullptr)
    {
        m_ui.btnPedlBank->setEnabled (m_ui.btnPedlBank->isVisible() && ! IsSortAlphaOn());
        if (IsSortAlphaOn())
            m_ui.btnPedlBank->setToggleState (false, juce::dontSendNotification);
    }
}

// The view ------------------------------------------------------------------------------------

void PickerWindow::RebuildView()
{
    // The usual rebuild, with the search text and colour filter now in force. Callers that need a
    // certain filter, or none, use Rebuild directly.
    Rebuild (GetSearchText(), m_tags.ViewFilter());
}

// m_items stays the full set; the list gets a separate view of it, so dropping a filter needs no
// new items from the caller.
void PickerWindow::Rebuild (const juce::String& search, juce::uint32 colourFilter)
{
    if (m_ui.list == nullptr)
        return;
    ++m_rebuilds;
    PICKER_VIEW_OPTIONS options;
    options.bank = SelectedBank();
    options.search = search;
    options.colourFilter = colourFilter;
    options.searchMode = m_searchMode;
    options.markColour = juce::Colour (m_markColor);
    options.searchNumberAndName = m_settings != nullptr && m_settings->m_searchNumberAndName;
    options.sortAlpha = IsSortAlphaOn();
    // Points at the member instead of copying it, which is enough because the options last no
    // longer than this call.
    options.sortFilter = &m_sortFilter;
    auto view = BuildPickerView (m_items, m_banks, options);
    // Goes before SetItems because striping works on the view's items. Banks are counted by
    // position, so they need the original order with nothing filtered out: with banks of 5,
    // removing one early item would pull the sixth into the first bank.
    ApplyPedlBankLayout (view.items, ! view.sorted && view.holdsEveryItem);
    m_ui.list->SetItems (view.items);
    // The list has new items, so the current value is selected again; the jump buttons and status
    // line below read the refilled list and must follow it.
    m_ui.list->SelectCellById (GetCurrentValue(), true, false);
    UpdateQuickJumpButtons();
    UpdateStatusLine();
}

// Other kinds of settings give 0, which keeps the bank layout off.
int PickerWindow::PedlBankSizeSetting() const
{
    const auto* era3 = dynamic_cast<const Era3GlobalConfiguration*> (m_settings);
    return era3 != nullptr ? (int) era3->m_deviceValue2 : 0;
}

// Rebuild calls this after checking that there is a list. m_pedlBankSize remembers that a bank
// layout is on, so that leaving it resets the list once, and a layout set through SetListLayout is
// left alone when no banks were shown.
void PickerWindow::ApplyPedlBankLayout (std::vector<SLC_ITEM>& view, bool allowed)
{
    const int n = PedlBankSizeSetting();
    if (IsPedlBankOn() && n > 0 && allowed)
    {
        // The skin decides how banks are told apart: stripes on the items when it has no outline
        // colour, otherwise an outline drawn by the list.
        if (m_ui.skin.bankOutline == 0)
            StripePedlBanks (view, n, juce::Colour (m_ui.skin.stripe));
        // Without a cell height from the skin, the rows that fit count as 0 and PedlBankRows
        // decides from the bank size alone.
        const int fit = m_ui.skin.cellHeight > 0 ? m_ui.list->GetRowCount() : 0;
        m_ui.list->SetLayoutMode (2, PedlBankRows (fit, n));
        if (m_ui.skin.bankOutline != 0)
            m_ui.list->SetBankOutline (n, juce::Colour (m_ui.skin.bankOutline), m_ui.skin.bankOutlineRadius);
        m_pedlBankSize = n;
    }
    else if (m_pedlBankSize > 0)
    {
        m_ui.list->SetLayoutMode (0, 0);
        m_ui.list->SetBankOutline (0, {}, 0.0f);
        m_pedlBankSize = 0;
    }
}

int PickerWindow::CellsWithText() const
{
    return m_ui.list != nullptr ? m_ui.list->GetNonEmptyCount() : 0;
}

void PickerWindow::UpdateQuickJumpButtons()
{
    // Presets count from 0 when the number offset is 0 or there are no settings; other items count
    // from 1.
    const bool zeroBased = m_presetsMode && (m_settings == nullptr || m_settings->m_presetNumberOffset == 0);
    const auto jumps = MakeQuickJumps (CellsWithText(), zeroBased);
    // Five of the six buttons are renamed with the view; the last keeps the name and target it was
    // built with.
    for (int i = 0; i < 5; ++i)
        if (auto* button = m_ui.jumpButtons[i].get())
        {
            // A button reads as the number the list shows on the cell it lands on.
            auto label = jumps.labels[(size_t) i];
            // The number replaces the computed label when it has one to four characters after
            // trimming: "128" is used, while "12345" or an empty number keeps the label.
            if (const auto* item = m_ui.list != nullptr ? m_ui.list->GetItemAt (ResolveQuickJump (jumps.targets[(size_t) i], CellsWithText())) : nullptr)
                if (const auto number = item->number.trim(); number.isNotEmpty() && number.length() <= 4)
                    label = number;
            button->SetName (label);
            button->setTitle ("Quick jump to " + label);
            // The component id carries the jump target as text; changeListenerCallback turns it
            // back into a number for JumpTo.
            button->setComponentID (juce::String (jumps.targets[(size_t) i]));
        }
}

// Compares the low 16 bits of the ids, so 0x10005 and 0x0005 match, and the first match wins. The
// pointer leads into m_items and holds until the items are replaced or cleared.
const SLC_ITEM* PickerWindow::FindItem (int id) const
{
    for (const auto& item : m_items)
        if ((item.id & 0xFFFF) == (id & 0xFFFF))
            return &item;
    return nullptr;
}

void PickerWindow::UpdateStatusLine()
{
    if (m_ui.statusLine == nullptr || m_ui.list == nullptr)
        return;
    // The status is made from the first selected cell with text, the number selected and the item
    // of the current value, which is found in m_items even when the view leaves it out.
    const auto* cell = m_ui.list->GetFirstSelectedCellWithText();
    const SLC_ITEM* first = cell != nullptr ? m_ui.list->GetItemAt (m_ui.list->GetCellIndex (cell)) : nullptr;
    const auto status = MakePickerStatus (first, m_ui.list->GetSelectedCount(), m_ui.list->IsMultiSelect(),
                                          FindItem (GetCurrentValue()), m_ui.emptyText);
    if (status.isMessage)
        m_ui.statusLine->SetText (status.message);
    else
        m_ui.statusLine->SetTexts (status.number, status.name, status.description);
}

// Keeps the right edge from the skin and moves the left edge to 16 pixels past the last visible
// button. With bounds from 20 to 420 and a button ending at 100, the line starts at 116 and is 304
// wide; the width does not drop below 0.
void PickerWindow::LayoutStatusLine()
{
    if (m_ui.statusLine == nullptr)
        return;
    int left = m_ui.statusBounds.getX();
    for (auto* button : { m_ui.btnSortAlpha.get(), m_ui.btnPedlBank.get() })
        if (Visible (button))
            left = juce::jmax (left, button->getRight() + 16);
    m_ui.statusLine->setBounds (left, m_ui.statusBounds.getY(), juce::jmax (0, m_ui.statusBounds.getRight() - left),
                             m_ui.statusBounds.getHeight());
}

void PickerWindow::UpdateClearButton()
{
    // The button is hidden when the skin asks for that and the search is empty; otherwise it
    // shows.
    if (m_ui.btnSearchClear != nullptr)
        m_ui.btnSearchClear->setVisible (! (m_ui.hideClearWhenEmpty && GetSearchText().isEmpty()));
}

// Target -1 goes to the current item; other targets are resolved against the number of cells with
// text. Only the first has a message for an index outside the list, so the others then do nothing.
void PickerWindow::JumpTo (int target)
{
    if (m_ui.list == nullptr)
        return;
    int index = -1;
    juce::String message;
    if (target == -1)
    {
        index = m_ui.list->GetCurrentItemIndex();
        message = kTextNotInView;
    }
    else
        index = ResolveQuickJump (target, CellsWithText());
    if (index >= 0 && index < m_ui.list->GetCellCount())
    {
        // Empty cells cannot be jumped to.
        if (! HasText (m_ui.list->GetItemAt (index)))
            return;
        m_ui.list->SetCellSelected (index, true, true, false);
        int row = 0, column = 0;
        // Scrolls the item's column to the left edge: column 3 with a width of 150 gives x = 450.
        // The vertical position is 0, as the view moves by columns.
        if (m_ui.list->GetGridPositionOfIndex (index, row, column))
            m_ui.list->SetViewPosition ({ column * m_ui.list->GetColumnWidth(), 0 });
        UpdateStatusLine();
    }
    else if (message.isNotEmpty())
        ShowAlert (message, false);
}

// Colours -------------------------------------------------------------------------------------

void PickerWindow::ShowColorFilterMenu()
{
    // The picker can be destroyed while the menu is open, so members may be used afterwards only
    // if the pointer still holds.
    const juce::Component::SafePointer<PickerWindow> self (this);
    const int chosen = PopupMenuSeam::Show (MakePaletteMenu (m_images, 1),
                                            juce::PopupMenu::Options().withTargetComponent (m_ui.btnColorFilter.get()));
    // Ids start at 1 here, so id 3 is palette index 2, and 0 means the menu was dismissed.
    if (self != nullptr && chosen > 0)
        ApplyColourFilter (chosen - 1);
}

// An index outside the palette changes nothing. The tags, the button and the view are set together
// so that they show the same filter.
void PickerWindow::ApplyColourFilter (int paletteIndex)
{
    if (m_images == nullptr || paletteIndex < 0 || paletteIndex >= m_images->GetColorMenu().items.size())
        return;
    const auto* entry = m_images->GetColorMenu().items[paletteIndex];
    m_tags.SetFilter (entry->GetColour());
    m_ui.ShowColourFilter (m_tags.GetFilter(), entry->GetText());
    Rebuild (GetSearchText(), m_tags.GetFilter());
}

void PickerWindow::ShowItemMenu()
{
    // Assigning colours is the menu's one purpose, so it stays closed unless that mode is on.
    if (! m_tags.IsOn())
        return;
    juce::PopupMenu menu;
    menu.addSubMenu ("Assign Color", MakePaletteMenu (m_images, kAssignColourFirstId));
    const juce::Component::SafePointer<PickerWindow> self (this);
    const int chosen = PopupMenuSeam::Show (menu);
    // self is tested first because the check of m_images already reads a member of the picker.
    if (self == nullptr || chosen < kAssignColourFirstId || chosen > kAssignColourLastId || m_images == nullptr)
        return;
    const int index = chosen - kAssignColourFirstId;
    if (index < m_images->GetColorMenu().items.size())
        AssignColour (m_images->GetColorMenu().items[index]->GetColour());
}

// Gives the selected cells a colour, or takes it away when argb is 0. The cells are updated in
// place and the tags record each assignment, so normally no rebuild is needed.
void PickerWindow::AssignColour (juce::uint32 argb)
{
    if (m_ui.list == nullptr)
        return;
    const juce::Colour assigned (m_ui.skin.assignedNumber);
    // The selected cells are collected before the loop, since the loop deselects them one by one.
    juce::Array<ScrollableListCell*> cells;
    m_ui.list->GetSelectedCells (cells);
    for (auto* cell : cells)
    {
        cell->SetMarker (argb != 0, juce::Colour (argb));
        cell->SetNumberColourOverride (argb != 0, assigned);
        cell->SetSelected (false);
        m_tags.Assign (m_items, cell->GetItemId(), argb, m_ui.skin.assignedNumber);
    }
    // An assignment can take items out of the filtered view, which needs a rebuild. It waits until
    // the loop is done because it gives the list new items while the array still points at its
    // cells.
    if (m_tags.AssignmentLeavesFilter (argb))
        Rebuild (GetSearchText(), m_tags.GetFilter());
    UpdateStatusLine();
}

// Events --------------------------------------------------------------------------------------

void PickerWindow::ShowAlert (const juce::String& text, bool infoIcon) const
{
    // The dialogs seam has no icon-less message; both kinds show as information.
    juce::ignoreUnused (infoIcon);
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kAppName, text);
}

void PickerWindow::FocusList()
{
    // Focus goes to the list only while it is on screen; a hidden list cannot take the keys.
    if (m_ui.list != nullptr && m_ui.list->isShowing())
        m_ui.list->FocusSelectedCell (nullptr);
}

void PickerWindow::OnListChange (int code)
{
    if (m_ui.list == nullptr || ! isVisible())
        return;
    if (m_ui.btnSave != nullptr && m_ui.list->GetSelectedCount() > 0)
        m_ui.btnSave->setEnabled (true);
    // When the number of selected items is limited, the selection is first made into the block the
    // choice demands, so the commit below works on that block.
    if ((code == SLC_CLICK || code == SLC_ACTIVATE) && m_choice.GetMaxSelection() > 0)
    {
        PickerCellsOfList cells (*m_ui.list);
        m_choice.ForceBlock (cells);
    }
    // The alert, the menu or the handling of a commit may end with the picker destroyed; nothing
    // of it may be touched below unless this pointer still holds.
    const juce::Component::SafePointer<PickerWindow> self (this);
    if (code == SLC_CLICK)
        CommitSelection (PickerChoice::CLICKED);
    else if (code == SLC_ACTIVATE)
        CommitSelection (m_choice.GetMaxSelection() == 0 ? PickerChoice::ACTIVATED : PickerChoice::SELECTED);
    else if (code == SLC_FILES_ON_CELL)
        ShowAlert (kTextNoDrag, true);
    else if (code == SLC_CONTEXT_MENU)
        ShowItemMenu();
    if (self == nullptr)
        return;
    UpdateStatusLine();
    FocusList();
}

void PickerWindow::OnSearchChange (int code)
{
    // A click opens the field for typing, so this returns before FocusList, which would take the
    // keys away from it.
    if (code == PCC_CLICK)
    {
        Show (m_ui.btnSearchClear.get(), false);
        return;
    }
    if (code == PCC_TEXT_ENTRY)
        RebuildView();
    UpdateClearButton();
    FocusList();
}

// Called when the sort button is the source of the change, so the button exists. Switching sorting
// on releases the bank button, and the rebuild then applies both the order and the layout.
void PickerWindow::ToggleSortAlpha()
{
    m_ui.btnSortAlpha->setToggleState (! m_ui.btnSortAlpha->getToggleState(), juce::dontSendNotification);
    if (m_ui.btnPedlBank != nullptr)
    {
        if (IsSortAlphaOn())
            m_ui.btnPedlBank->setToggleState (false, juce::dontSendNotification);
        m_ui.btnPedlBank->setEnabled (! IsSortAlphaOn() && m_ui.btnPedlBank->isVisible());
    }
    RebuildView();
    FocusList();
}

// Needs no check of the sort state, as the bank button is disabled while sorting is on. The layout
// itself changes inside the rebuild.
void PickerWindow::TogglePedlBank()
{
    m_ui.btnPedlBank->setToggleState (! m_ui.btnPedlBank->getToggleState(), juce::dontSendNotification);
    RebuildView();
    FocusList();
}

// Works in the colour mode alone. Multi-selection pins the picker as well, and switching it off
// unpins it, even if it was pinned by hand before.
void PickerWindow::ToggleMultiSelect()
{
    if (m_ui.list == nullptr || m_ui.btnPushpin == nullptr || m_ui.btnMultiSelection == nullptr || ! m_tags.IsOn())
        return;
    const bool on = ! m_ui.btnMultiSelection->getToggleState();
    m_ui.btnMultiSelection->setToggleState (on, juce::dontSendNotification);
    m_ui.list->SetMultiSelect (on);
    SetPinned (on);
    UpdateStatusLine();
}

void PickerWindow::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (! isVisible())
        return;
    if (m_ui.list != nullptr && source == m_ui.list.get())
    {
        OnListChange (m_ui.list->GetChangeCode());
        return;
    }
    if (m_ui.editSearch != nullptr && source == m_ui.editSearch.get())
    {
        OnSearchChange (m_ui.editSearch->GetChangeCode());
        return;
    }
    // What remains are the painted buttons. The cast leaves a non-null pointer, so the comparisons
    // below cannot match a button the skin left out.
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    if (button == nullptr || button->GetChangeCode() != PCC_TOGGLE)
        return;
    if (button == m_ui.btnCancel.get())
        SetResultCode (PICKER_CLOSED);
    else if (button == m_ui.btnManage.get())
        SetResultCode (PICKER_MANAGE);
    else if (button == m_ui.btnSave.get())
    {
        // Save with nothing selected tells the user so instead of committing.
        if (m_ui.list != nullptr && m_ui.list->GetSelectedCount() > 0)
            CommitSelection (PickerChoice::SELECTED);
        else
            ShowAlert (kTextSelectItem, false);
    }
    else if (button == m_ui.btnSortAlpha.get())
        ToggleSortAlpha();
    else if (button == m_ui.btnPedlBank.get())
        TogglePedlBank();
    else
        for (auto& jump : m_ui.jumpButtons)
            if (button == jump.get())
                JumpTo (button->getComponentID().getIntValue());
}

// The buttons that report clicks to a listener arrive here; the painted ones come through
// changeListenerCallback.
void PickerWindow::buttonClicked (juce::Button* button)
{
    if (! isVisible())
        return;
    if (button == m_ui.btnClose.get())
        SetResultCode (PICKER_CLOSED);
    else if (button == m_ui.btnRefresh.get())
        SetResultCode (PICKER_REFRESH);
    else if (button == m_ui.btnSearchClear.get())
    {
        if (m_ui.editSearch != nullptr)
            m_ui.editSearch->SetText ({});
        // Rebuilt here explicitly, so the full list returns whether or not the field reports the
        // cleared text.
        RebuildView();
        UpdateClearButton();
    }
    else if (button == m_ui.btnPushpin.get())
    {
        SetPinned (! m_pinned);
        FocusList();
    }
    else if (button == m_ui.btnMultiSelection.get())
        ToggleMultiSelect();
    else if (button == m_ui.btnColorFilter.get())
        ShowColorFilterMenu();
}

// Returning true uses the key up; false lets JUCE offer it to the parent components.
bool PickerWindow::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        SetResultCode (PICKER_CLOSED);
        return true;
    }
    // F3 opens the search editor and hides the clear button, as a click into the field does. It is
    // used up even when the field is not on screen.
    if (key == juce::KeyPress (juce::KeyPress::F3Key) && m_ui.editSearch != nullptr)
    {
        if (m_ui.editSearch->isShowing())
            m_ui.editSearch->ShowEditor();
        Show (m_ui.btnSearchClear.get(), false);
        return true;
    }
    // Text typed over the list goes into the search field, and Backspace takes its last
    // character back: the list keeps the keys, so the arrows, Return and Escape still act.
    if (m_ui.editSearch == nullptr || ! m_ui.editSearch->isShowing() || ! m_ui.editSearch->isEnabled())
        return false;
    const auto typed = key.getTextCharacter();
    const auto mods = key.getModifiers();
    // Combinations with Ctrl, Alt or Command are left for shortcuts.
    if (mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown())
        return false;
    const auto search = GetSearchText();
    // With an empty search, Backspace is not used up and goes on to others.
    if (key == juce::KeyPress::backspaceKey && search.isNotEmpty())
    {
        EnterSearchText (search.dropLastCharacters (1));
        return true;
    }
    // Control characters and 127, the delete code, are not text. A space counts once there is
    // something before it: after "ab" it gives "ab ", while on an empty search it is passed on.
    if (typed >= ' ' && typed != 127 && (typed != ' ' || search.isNotEmpty()))
    {
        EnterSearchText (search + juce::String::charToString (typed));
        return true;
    }
    return false;
}

// The picker also covers the area around its box, so a press outside the box reaches it and closes
// it when m_closeOnOutsideClick is set. A press on the title strip with Shift, Ctrl and Alt held
// opens the export question instead.
void PickerWindow::mouseDown (const juce::MouseEvent& event)
{
    const auto mods = event.mods;
    // The strip is the box cut to the title bar's height, with the same top, left and width.
    const auto titleBar = m_ui.skin.dialog.withHeight (kPickerTitleBarHeight);
    if (titleBar.contains (event.getPosition()) && mods.isShiftDown() && mods.isCtrlDown() && mods.isAltDown())
        m_export.Ask();
    else if (m_closeOnOutsideClick && ! m_ui.skin.dialog.contains (event.getPosition()))
        SetResultCode (PICKER_CLOSED);
    juce::Component::mouseDown (event);
}

void PickerWindow::Rescale (bool setBounds)
{
    // The transform zooms the box and its children with the window.
    ApplyStandardRescale (*this, setBounds);
}

// Painting --------------------------------------------------------------------------------------

void PickerWindow::paint (juce::Graphics& g)
{
    m_ui.Paint (g);
}

// Indices 0 to 5 are valid; others give null, as does a button the skin did not create. The picker
// keeps ownership.
VEXLPaintedButton* PickerWindow::GetJumpButton (int index) const
{
    return index >= 0 && index < 6 ? m_ui.jumpButtons[index].get() : nullptr;
}
