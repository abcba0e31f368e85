/*
 * Shows a list to pick from, with search, bank, sort, filter and colour controls laid out by a
 * skin section, and reports the outcome to a listener. A caller opens it with ShowPicker(), may
 * adjust it with the setters, waits for the change message and then reads the code and ids with
 * GetResult() or GetResultItems(); ClosePicker() ends the session. m_items holds the full list,
 * and Rebuild() derives the shown view from it and the state of the controls. Widgets exist only
 * if the skin names them, so a null widget pointer means an absent control.
 */
#include "librarian/PickerWindow.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"
#include "core/SkinValueParsers.h"
#include "librarian/PickerView.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/ImageDepot.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "widgets/OverlayPanels.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

namespace
{
constexpr int kTitleBarHeight = 57;
// Ten ids, one per palette entry: index 0 comes back from the menu as 1317 and index 9 as 1326.
// ShowItemMenu() ignores ids outside this range.
constexpr int kAssignColourFirstId = 1317, kAssignColourLastId = 1326;
const char* const kAppName = "Rigwright III";
const char* const kTextSelectItem = "You must select an item from the list.";
const char* const kTextNoDrag = "Drag and drop is not supported in the Picker.\nTo use drag and drop, first click Manage below.";
const char* const kTextNotInView = "The selected value is not in the current view.\nPlease change the bank and/or search criteria.";

// An item counts as filled when it has a number or a name. The block selection and the jumps use
// this to tell real items from blank cells.
bool HasText (const SLC_ITEM* item)
{
    return item != nullptr && (item->number.isNotEmpty() || item->name.isNotEmpty());
}

void Show (juce::Component* c, bool show)
{
    if (c != nullptr)
        c->setVisible (show);
}

// Reads the component's own flag, not whether it is on screen, so the answer is the same while the
// whole window is hidden.
bool Visible (const juce::Component* c)
{
    return c != nullptr && c->isVisible();
}

juce::String MultiSelectTooltip()
{
    return juce::String ("MULTI-SELECT MODE") + "\n" + "Toggle to enable multiple selections for the purpose of assigning colors."
           + "\n\n" + juce::String::fromUTF8 ("\xe2\x80\xa2") + " Click to select, shift-click to select a range."
           + "\n\n" + juce::String::fromUTF8 ("\xe2\x80\xa2") + " Ctrl-click to select non-adjacent entries."
           + "\n\n" + juce::String::fromUTF8 ("\xe2\x80\xa2") + " Right-click any selected item to assign a color to all.";
}
} // namespace

/** Delivers the result's change message later, and can take it back: a result set just
    before a close must not reach the next caller as its own choice (issue 59). */
class PickerWindow::ResultPoster final : public juce::AsyncUpdater
{
public:
    explicit ResultPoster (PickerWindow& owner) : m_owner (owner) {}
    ~ResultPoster() override { cancelPendingUpdate(); }
    // The listeners are called directly, since this already runs later on the message thread.
    // sendChangeMessage() would queue a second message, which cancelling this updater could not
    // take back.
    void handleAsyncUpdate() override { m_owner.sendSynchronousChangeMessage(); }

private:
    PickerWindow& m_owner;
};

PickerWindow::PickerWindow (int width, int height, const juce::String& section, SkinManager* skin,
                            GlobalConfiguration* settings, ImageDepot* images)
    : m_settings (settings), m_images (images), m_skinStore (skin), m_poster (std::make_unique<ResultPoster> (*this))
{
    setName ("PickerWindow");
    setBounds (0, 0, width, height);
    SetOriginalBounds (0, 0, width, height);
    // The widgets have to exist before SetDefaultButtons() can give them their first state. That
    // call also puts back m_titleColour, which is read from the title label here.
    InitializeSkinComponents (skin, section);
    SetDefaultButtons();
    setVisible (false);
}

PickerWindow::~PickerWindow()
{
    // Both queued callbacks lead back into this object, so they are cancelled before anything is
    // taken apart.
    cancelPendingUpdate();
    m_poster = nullptr;
    if (m_list != nullptr)
        m_list->removeChangeListener (this);
    if (m_editSearch != nullptr)
        m_editSearch->removeChangeListener (this);
    for (auto* button : { m_btnManage.get(), m_btnSave.get(), m_btnCancel.get(), m_btnSortAlpha.get(), m_btnPedlBank.get() })
        if (button != nullptr)
            button->removeChangeListener (this);
    for (auto& button : m_jumpButtons)
        if (button != nullptr)
            button->removeChangeListener (this);
}

// Skin -------------------------------------------------------------------------------------

void PickerWindow::InitializeSkinComponents (SkinManager* skin, const juce::String& sectionName)
{
    // Without a skin or the named section nothing is created, not even the list, and the window
    // stays an empty shell whose methods find null pointers.
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName (sectionName) : nullptr;
    if (section == nullptr)
        return;
    // Read first, because CreateList() takes its fonts, colours and sizes from m_skin and the
    // widget offset comes from its dialog rectangle.
    m_skin = ReadPickerSkin (*section);
    CreateList (skin);
    // Widget positions in the skin count from the corner of the dialog box. The offset turns them
    // into window coordinates: a widget at (10, 5) in a box at (200, 100) ends up at (210, 105).
    const auto offset = m_skin.dialog.getPosition();
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (skin, *e, offset);
}

void PickerWindow::CreateList (SkinManager* skin)
{
    const auto& s = m_skin;
    // The height is applied to whatever font comes back, so the size from the picker's section
    // wins over one the named font carries.
    const auto font = [skin] (const juce::String& name, float height) {
        return ReadSkinFont (skin, name, juce::Font (height)).withHeight (height);
    };
    // The list keeps pointers to the fonts it is given only for the call.
    const auto number = font (s.fontNumber, s.numbersFontSize), name = font (s.fontName, s.namesFontSize),
               bold = font (s.fontBold, s.namesFontSize), italic = font (s.fontItalic, s.namesFontSize),
               italicBold = font (s.fontItalicBold, s.namesFontSize), badge = font (s.fontBadge, s.badgeFontSize);
    m_list = std::make_unique<VexlScrollableListCtrl> (s.viewport.getX(), s.viewport.getY(), s.viewport.getWidth(),
                                                       s.viewport.getHeight());
    m_list->setName ("PickerList");
    m_list->SetCellSize (s.cellWidth, s.cellHeight);
    m_list->SetColumnSpacer (s.columnWidthSpacer);
    m_list->SetScrollBarThickness (18);
    m_list->SetLayoutMode (0, 0);
    const juce::Colour numbers (s.numbers), names (s.names);
    m_list->SetNumberFont (&number, numbers, numbers, s.numbersFontSize);
    m_list->SetDetailFont (&number, numbers, numbers, s.numbersFontSize);
    m_list->SetCellFonts (&name, &bold, &italic, &italicBold, names, s.namesFontSize, names, names);
    m_list->SetSelectedNamesColour (juce::Colour (s.namesSelected));
    m_list->SetCellBackgroundColours (juce::Colour (s.mouseOver), juce::Colour (s.selection), juce::Colour (s.overlapping));
    m_list->SetHoverOverlay (s.hoverOverlay);
    m_list->SetSelectionAccent (juce::Colour (s.accentColour), s.accentWidth);
    m_list->SetCellFill (s.cellFillInset, s.cellRightPadding, s.cellFillRadius);
    if (s.badgeFontSize > 0.0f)
        m_list->SetBadgeFont (&badge, s.badgeAreaWidth, s.badgeFontSize);
    m_list->SetBoldCurrentItem (s.boldCurrent);
    m_list->SetUnderlineCurrentItem (s.underlineCurrent);
    // A zero colour leaves the list's own behaviour for an unfocused selection in place.
    if (s.selectionUnfocused != 0)
    {
        m_list->SetDimSelectionWhenUnfocused (true);
        m_list->SetUnfocusedSelectionColour (juce::Colour (s.selectionUnfocused));
    }
    if (s.cellIcon.isNotEmpty() && skin != nullptr)
        m_list->SetCellIconImage (skin->GetImage (SkinManager::HashName (s.cellIcon)));
    // Dragging starts switched off; SetPinned() is what turns it on and off later.
    m_list->SetDragAndDrop (false, "Picker", true);
    m_list->SetMultiSelect (false);
    m_list->addChangeListener (this);
    addAndMakeVisible (*m_list);
}

void PickerWindow::ReadWidget (SkinManager* skin, const juce::XmlElement& e, juce::Point<int> offset)
{
    const auto name = e.getStringAttribute ("name");
    // The two button helpers report by different routes: painted buttons send change messages to
    // changeListenerCallback(), layered ones call buttonClicked(). A new button must be handled in
    // the method that matches its helper.
    const auto painted = [&] (std::unique_ptr<VEXLPaintedButton>& slot, const char* label, bool toggle) {
        PlaceSkinWidget (slot, CreatePaintedButtonFromSkin (skin, &e, true), offset, *this);
        if (slot == nullptr)
            return;
        // The picker flips its toggles itself, so the state never runs ahead of the view.
        slot->setClickingTogglesState (false);
        if (toggle)
            slot->setToggleable (true);
        ApplyAccessibilityLabel (slot.get(), &e, label);
        slot->addChangeListener (this);
    };
    const auto layered = [&] (std::unique_ptr<VEXLDrawableButton>& slot, const char* label) {
        VEXLDrawableButton::PROPERTIES properties;
        VEXLDrawableButton::ReadSkinProperties (skin, &e, properties);
        // Without a skin no layered button is made and the slot stays as it was.
        if (skin == nullptr)
            return;
        PlaceSkinWidget (slot, VEXLDrawableButton::CreateFromProperties (properties), offset, *this);
        slot->setName (name);
        ApplyAccessibilityLabel (slot.get(), &e, label);
        slot->addListener (this);
    };
    const auto label = [&] (std::unique_ptr<VEXLLabelComponent>& slot) {
        PlaceSkinWidget (slot, CreateLabelFromSkin (skin, &e, name), offset, *this);
    };
    const auto dropDown = [&] (std::unique_ptr<juce::ComboBox>& slot, const char* text) {
        PlaceSkinWidget (slot, CreateComboBoxFromSkin (skin, &e, name), offset, *this);
        if (slot == nullptr)
            return;
        ApplyAccessibilityLabel (slot.get(), &e, text);
        auto* box = slot.get();
        // One handler serves the three drop-downs, and `box` tells which one fired. A bank change
        // needs no stored state, since Rebuild() asks SelectedBank(). Sort and filter store a
        // zero-based index: combo ids start at 1, so id 3 becomes index 2, and id 0 for nothing
        // selected is clamped to index 0. Nothing happens while the window is hidden.
        box->onChange = [this, box] {
            if (! isVisible())
                return;
            if (box == m_dropdownBank.get())
                RebuildView();
            else
            {
                (box == m_dropdownSort.get() ? m_sortFilter.sortIndex : m_sortFilter.filterIndex) =
                    juce::jmax (0, box->getSelectedId() - 1);
                if (m_sortFilter.onChoiceChanged)
                    m_sortFilter.onChoiceChanged (m_sortFilter.sortIndex, m_sortFilter.filterIndex);
                RebuildView();
            }
        };
    };

    if (name == "fieldSearch")
    {
        // The search frame is no component. Its bounds are kept in window coordinates and paint()
        // draws it beneath the search field.
        VEXLControlField::ReadSkinProperties (&e, &m_searchFrame);
        m_searchFrame.bounds = ReadSkinPosition (e).toFloat() + offset.toFloat();
        m_hasSearchFrame = true;
    }
    else if (name == "editSearch")
    {
        // If the section holds a second such element, the readout it replaces is unhooked before
        // it goes.
        if (m_editSearch != nullptr)
            m_editSearch->removeChangeListener (this);
        PlaceSkinWidget (m_editSearch, CreateReadoutFromSkin (skin, &e, name, this), offset, *this);
        if (m_editSearch == nullptr)
            return;
        juce::String printable;
        // Collects the 95 characters from space (32) to '~' (126) as the set the search field
        // accepts.
        for (juce::juce_wchar c = ' '; c <= '~'; ++c)
            printable += juce::String::charToString (c);
        m_editSearch->SetInputRestrictions (31, printable);
        m_editSearch->SetEditorBounds (m_editSearch->GetTextRect());
        VortaneReadout::ApplySkinEditorColours (m_editSearch.get(), &e);
        // Kept so that SetSearchHint() can return to the skin's own text when a caller's hint is
        // cleared.
        m_skinPlaceholder = e.getStringAttribute ("placeholderText");
        if (e.hasAttribute ("placeholderColor"))
            m_placeholderColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("placeholderColor")));
        m_editSearch->SetPlaceholder (m_skinPlaceholder, m_placeholderColour);
        ApplyAccessibilityLabel (m_editSearch.get(), &e, "Search");
    }
    else if (name == "btnSearchClear")
    {
        layered (m_btnSearchClear, "Clear search");
        m_hideClearWhenEmpty = e.getBoolAttribute ("hideWhenEmpty", false);
    }
    else if (name == "labelSearchIcon" || name == "labelColorFilter")
    {
        auto& slot = name == "labelSearchIcon" ? m_labelSearchIcon : m_labelColorFilter;
        label (slot);
        if (slot != nullptr)
        {
            // Clicks pass through to what lies beneath. The icon is decoration as well, so screen
            // readers are told to skip it.
            slot->setInterceptsMouseClicks (false, false);
            if (name == "labelSearchIcon")
                slot->setAccessible (false);
        }
    }
    else if (name == "statusLine")
    {
        m_statusLine = std::make_unique<SLCStatusLine>();
        // The skin's rectangle is kept apart from the component's bounds, because
        // LayoutStatusLine() narrows the component and needs the original to widen it again.
        m_statusBounds = ReadSkinPosition (e) + offset;
        m_statusLine->setBounds (m_statusBounds);
        m_emptyText = e.getStringAttribute ("emptyText", "Nothing selected");
        const auto colour = [&e] (const char* n, const char* absent) {
            return juce::Colour (ParseSkinColour (e.getStringAttribute (n, absent)));
        };
        const float size = (float) e.getDoubleAttribute ("fontSize", 16.0);
        m_statusLine->SetStyle (ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font (size)).withHeight (size),
                                colour ("numberColor", "ff8c8c8c"), colour ("nameColor", "ffe4e4e4"),
                                colour ("descriptionColor", "ff6f6f6f"), colour ("emptyColor", "ff8c8c8c"), size,
                                (float) e.getDoubleAttribute ("descriptionFontSize", 13.0), e.getIntAttribute ("gap", 10));
        m_statusLine->SetText (m_emptyText);
        addAndMakeVisible (*m_statusLine);
    }
    else if (name == "btnRefresh")
        layered (m_btnRefresh, "Refresh");
    else if (name == "btnPushpin")
        layered (m_btnPushpin, "Pin window open");
    else if (name == "btnClose")
        layered (m_btnClose, "Close");
    else if (name == "labelFilterColor")
    {
        layered (m_btnColorFilter, "Filter by color");
        // Whether this text is given decides how the filter button shows its state: with it the
        // button carries a colour name, without it the button's background takes the colour.
        // UpdateColorFilterButton() makes the same test.
        m_colorFilterTextAny = e.getStringAttribute ("colorFilterTextAny");
        if (m_btnColorFilter != nullptr && m_colorFilterTextAny.isNotEmpty())
        {
            const float size = (float) e.getDoubleAttribute ("labelFontSize", 14.0);
            const auto font = ReadSkinFont (skin, e.getStringAttribute ("labelFont"), juce::Font (size)).withHeight (size);
            m_btnColorFilter->SetLabel ({}, juce::Justification::centred, &font,
                                        ParseSkinColour (e.getStringAttribute ("labelFontColor", "ffe4e4e4")), size);
        }
    }
    else if (name == "btnMultiSelection")
    {
        layered (m_btnMultiSelection, "Multi-select for colors");
        if (m_btnMultiSelection != nullptr)
        {
            // A click must not flip the state by itself: ToggleMultiSelect() does that, and it may
            // refuse.
            m_btnMultiSelection->setClickingTogglesState (false);
            m_btnMultiSelection->setTooltip (MultiSelectTooltip());
        }
    }
    else if (name == "labelTitle")
    {
        label (m_labelTitle);
        if (m_labelTitle != nullptr)
        {
            // A title without a height of its own in the skin takes that of the title bar. The
            // width is set later, by SetTitle(), to fit the text.
            if (m_labelTitle->getHeight() == 0)
                m_labelTitle->setSize (m_labelTitle->getWidth(), kTitleBarHeight);
            // Remembered because SetTitle() may paint the label in a caller's colour.
            m_titleColour = m_labelTitle->findColour (juce::Label::textColourId);
        }
    }
    else if (name == "labelJump")
        label (m_labelJump);
    else if (name == "slotJumpButton")
        m_slotJump = ReadPickerSlotShape (e, offset);
    else if (name == "slotManageButton" || name == "slotSaveButton" || name == "slotCancelButton")
        (name == "slotManageButton" ? m_slotManage : name == "slotSaveButton" ? m_slotSave : m_slotCancel) =
            ReadPickerSlotShape (e, offset);
    else if (name == "btnJump")
        CreateJumpButtons (skin, e, offset);
    else if (name == "btnManage")
        painted (m_btnManage, "Manage", false);
    else if (name == "btnSave")
        painted (m_btnSave, "Save", false);
    else if (name == "btnCancel")
        painted (m_btnCancel, "Cancel", false);
    else if (name == "btnSortAlpha")
        painted (m_btnSortAlpha, "Sort A to Z", true);
    else if (name == "btnPedlBank")
        painted (m_btnPedlBank, "Pedl Banks", true);
    else if (name == "dropdownBank")
        dropDown (m_dropdownBank, "Bank");
    else if (name == "dropdownSort")
        dropDown (m_dropdownSort, "Sort by");
    else if (name == "dropdownFilter")
        dropDown (m_dropdownFilter, "Filter");
}

void PickerWindow::CreateJumpButtons (SkinManager* skin, const juce::XmlElement& e, juce::Point<int> offset)
{
    // First labels for the five numbered buttons; UpdateQuickJumpButtons() replaces them on each
    // rebuild to fit the items shown. The sixth button jumps to the current item and keeps its
    // blank face.
    static const char* const labels[] = { "000", "127", "255", "383", "511" };
    for (int i = 0; i < 6; ++i)
    {
        auto button = CreatePaintedButtonFromSkin (skin, &e, true);
        if (button == nullptr)
            return;
        // The step between buttons comes from the slotJumpButton element, so the skin must list
        // that one before btnJump. With a deltaX of 40, the button at index 3 sits 120 pixels
        // right of the first.
        button->setTopLeftPosition (button->getPosition() + offset + juce::Point<int> (i * m_slotJump.deltaX, 0));
        if (i < 5)
        {
            button->SetName (labels[i]);
            button->setTooltip ({});
        }
        else
        {
            button->SetName ({});
            button->setTooltip ("Jump to current selection");
            button->setTitle ("Jump to current selection");
            if (const int width = e.getIntAttribute ("selectionWidth"); width > 0)
                button->setSize (width, button->getHeight());
        }
        // The component id carries the target that JumpTo() receives on a click. For the numbered
        // buttons this is a first value, overwritten by UpdateQuickJumpButtons(); -1 stands for
        // the current item and stays.
        button->setComponentID (i < 5 ? juce::String (i) : "-1");
        button->addChangeListener (this);
        m_jumpButtons[i] = std::move (button);
        addAndMakeVisible (*m_jumpButtons[i]);
    }
}

void PickerWindow::SetDefaultButtons()
{
    // This state is set both at construction and on closing, so the title, hint, sort choices and
    // buttons one caller asked for do not carry over to the next. Callers change it with the
    // setters after ShowPicker().
    Show (m_btnManage.get(), true);
    Show (m_btnSave.get(), false);
    Show (m_btnCancel.get(), false);
    if (m_list != nullptr)
    {
        m_list->SetReturnKeyCode (SLC_CLICK);
        m_list->SetColumnDivider (juce::Colours::transparentBlack, 0);
        m_list->SetAutoColumnLayout (false);
    }
    Show (m_btnRefresh.get(), true);
    ShowPinButton (true);
    ShowJumpButtons (true);
    ShowSortAlphaButton (false, false);
    ShowPedlBankButton (false, false);
    if (m_labelTitle != nullptr)
    {
        m_labelTitle->setText ({}, juce::dontSendNotification);
        m_labelTitle->setColour (juce::Label::textColourId, m_titleColour);
        m_labelTitle->setVisible (false);
    }
    SetSearchHint ({});
    m_sortFilter = {};
    FillChoiceDropDown (m_dropdownSort.get(), {}, 0);
    FillChoiceDropDown (m_dropdownFilter.get(), {}, 0);
    Show (m_btnColorFilter.get(), false);
    Show (m_btnMultiSelection.get(), false);
    Show (m_labelColorFilter.get(), false);
}

// Showing and closing -----------------------------------------------------------------------

void PickerWindow::ShowPicker (juce::ChangeListener* listener, const std::vector<SLC_ITEM>& items,
                               const std::vector<PICKER_BANK>& banks, int currentValue, bool presetsMode,
                               const juce::String& searchText)
{
    // Starts a session. m_rebuildPending is raised first, so the setters called from here and by
    // the caller straight afterwards only ask for a rebuild; the list is then built once, with all
    // the options in place, when handleAsyncUpdate() runs.
    JUCE_ASSERT_MESSAGE_THREAD
    m_rebuildPending = true;
    const bool ctrlHeld = juce::ModifierKeys::currentModifiers.isCtrlDown();
    SetResultCode (PICKER_NONE);
    // A message still queued from the last session would otherwise go to the listener added below.
    m_poster->cancelPendingUpdate();
    removeAllChangeListeners();
    if (listener != nullptr)
        addChangeListener (listener);
    // Values are compared by their low 16 bits, and FindItem() masks item ids the same way:
    // 0x10005 and 5 are the same item. A value of -1 is stored as 65535.
    m_currentValue = currentValue & 0xFFFF;
    m_banks = banks;
    m_presetsMode = presetsMode;
    SetListTitle (presetsMode ? "Presets" : "Items");
    m_sortFilter = {};
    FillChoiceDropDown (m_dropdownSort.get(), {}, 0);
    FillChoiceDropDown (m_dropdownFilter.get(), {}, 0);
    m_items = items;
    ShowPedlBankButton (false, false);
    // Opening with Ctrl held pins the window from the start.
    if (ctrlHeld)
        SetPinned (true);
    setWantsKeyboardFocus (true);
    // Has to come before the calls that ask for a rebuild, since RequestRebuild() does nothing
    // while the window is hidden.
    setVisible (true);
    toFront (false);
    // Needs m_items to be filled already, as it rewrites the marker flags in that list.
    SetColorAssignMode (false, 0);
    const auto* era3 = dynamic_cast<Era3GlobalConfiguration*> (m_settings);
    // Opens on all banks, unless the settings say otherwise, in which case it opens on the bank
    // that holds the current value. The items, banks and value must therefore be stored by now.
    FillBankDropDown (era3 == nullptr || era3->m_defaultAllBanks ? kPickerAllBanks
                                                                 : FindBankOfValue (m_items, m_banks, m_currentValue));
    ShowJumpButtons (presetsMode);
    if (m_editSearch != nullptr)
        m_editSearch->SetText (searchText);
    UpdateClearButton();
    RequestRebuild();
    FocusList();
    if (m_list != nullptr)
        m_list->SetMultiSelect (false);
    // Save stays disabled until OnListChange() sees a selection.
    if (m_btnSave != nullptr)
        m_btnSave->setEnabled (false);
    m_shownAt = Clock::Get().Now();
}

// Ends the session; calling it while hidden does nothing. The queued rebuild and the queued result
// message are dropped first, so neither runs against the emptied state, and the listeners are
// removed so that nothing reaches a caller whose session is over.
void PickerWindow::ClosePicker()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isVisible())
        return;
    cancelPendingUpdate();
    m_rebuildPending = m_rebuildRequested = false;
    m_poster->cancelPendingUpdate();
    SetResultCode (PICKER_NONE);
    m_poster->cancelPendingUpdate();
    m_items.clear();
    m_banks.clear();
    if (m_editSearch != nullptr)
        m_editSearch->SetText ({});
    m_colorFilter = 0;
    // With m_items empty this clears the cells, so no item of this session shows when the window
    // opens again.
    Rebuild ({}, 0);
    removeAllChangeListeners();
    SetPinned (false);
    SetDefaultButtons();
    m_maxSelection = 0;
    setWantsKeyboardFocus (false);
    setVisible (false);
    // Puts the plain layout back if a bank layout is still in force, so the next session does not
    // begin with its rows and outline.
    if (m_pedlBankSize > 0 && m_list != nullptr)
    {
        m_list->SetLayoutMode (0, 0);
        m_list->SetBankOutline (0, {}, 0.0f);
    }
    m_pedlBankSize = 0;
}

// Results --------------------------------------------------------------------------------------

void PickerWindow::SetResult (int code, const juce::Array<int32_t>& ids)
{
    {
        // The code and the ids change under one lock, so a reader cannot get the code of one
        // choice with the ids of another.
        const std::lock_guard<std::mutex> lock (m_resultLock);
        m_result = code;
        m_resultItems = ids;
    }
    // PICKER_NONE is the empty state and not an outcome, so nobody is told. Results set in quick
    // succession share one message, and the listener then reads the last of them.
    if (code != PICKER_NONE)
        m_poster->triggerAsyncUpdate();
}

int PickerWindow::GetResult (int& firstItem)
{
    const std::lock_guard<std::mutex> lock (m_resultLock);
    // With no ids this gives 0, which is also a possible item id, so the caller has to look at the
    // returned code first.
    firstItem = m_resultItems.isEmpty() ? 0 : m_resultItems[0];
    return m_result;
}

int PickerWindow::GetResultItems (juce::Array<int32_t>& items)
{
    const std::lock_guard<std::mutex> lock (m_resultLock);
    items = m_resultItems;
    return m_result;
}

// Turns the list's selection into a result. Kind 1 is a click and 2 an activation, each reporting
// the first selected cell; any other kind reports all selected cells.
void PickerWindow::CommitSelection (int kind)
{
    // A commit within kOpeningClickMs of opening is ignored, so that the click which opened the
    // window cannot also choose an item in it.
    if (m_list == nullptr || Clock::ElapsedSince (m_shownAt) <= kOpeningClickMs)
        return;
    if (kind == 1 || kind == 2)
    {
        // A click chooses only while Save is hidden, an activation only while Save is visible.
        // With Save showing, kind 1 gives true == true and returns, while kind 2 gives false ==
        // true and goes on.
        if ((kind == 1) == Visible (m_btnSave.get()))
            return;
        auto* cell = m_list->GetFirstSelectedCell();
        if (cell == nullptr || ! cell->HasText())
            return;
        const int id = cell->GetItemId();
        // The stored value is cut to 16 bits for later comparison, but the caller is given the
        // full id.
        m_currentValue = id & 0xFFFF;
        SetResult (PICKER_CHOSEN, { id });
        m_list->SelectCellById (id, false, true);
        return;
    }
    // The ids go out in cell order, whatever order the user clicked in; blank cells within the
    // selection are left out.
    juce::Array<int32_t> ids;
    for (int i = 0; i < m_list->GetCellCount(); ++i)
        if (auto* cell = m_list->GetCell (i); cell != nullptr && cell->IsSelected() && cell->HasText())
            ids.add (cell->GetItemId());
    // A choice without an id would read as location 0 to the caller.
    if (ids.isEmpty())
        ShowAlert (kTextSelectItem, false);
    else
        SetResult (PICKER_CHOSEN, ids);
}

// Replaces the selection by one run of m_maxSelection neighbouring cells. It needs a list and a
// positive m_maxSelection; OnListChange() checks both before calling.
void PickerWindow::ForceBlockSelection()
{
    int last = -1, first = -1;
    for (int i = 0; i < m_list->GetCellCount(); ++i)
    {
        if (HasText (m_list->GetItemAt (i)))
            last = i;
        if (first < 0)
            if (auto* cell = m_list->GetCell (i); cell != nullptr && cell->IsSelected())
                first = i;
    }
    // `first` is the topmost selected index and `last` the highest filled one, each -1 if there is
    // none. A negative start means no block can be placed, and the selection stays as it is.
    const int start = BlockSelectionStart (first, last, m_maxSelection);
    if (start < 0)
        return;
    for (int i = 0; i < m_list->GetCellCount(); ++i)
    {
        // With a start of 4 and a maximum of 3, cells 4, 5 and 6 are selected and a cell 9
        // selected earlier is cleared. Cells that are neither in the block nor selected are not
        // touched.
        const bool inBlock = i >= start && i < start + m_maxSelection;
        auto* cell = m_list->GetCell (i);
        if (inBlock || (cell != nullptr && cell->IsSelected()))
            m_list->SetCellSelected (i, inBlock, false, false);
    }
}

// Setters ---------------------------------------------------------------------------------------

void PickerWindow::RequestRebuild()
{
    if (! isVisible())
        return;
    // During opening the request is only noted: three setters in a row trigger the same update and
    // cost one rebuild. Once that update has run, a request rebuilds at once.
    if (m_rebuildPending)
    {
        m_rebuildRequested = true;
        triggerAsyncUpdate();
    }
    else
        RebuildView();
}

// Also called directly, by ClearSelection() and SelectItem(), to bring the opening rebuild
// forward. The message still in the queue then finds m_rebuildRequested false and does nothing.
void PickerWindow::handleAsyncUpdate()
{
    const bool requested = m_rebuildRequested;
    m_rebuildPending = m_rebuildRequested = false;
    if (requested && isVisible())
    {
        RebuildView();
        // The focus set in ShowPicker() was given before the new items were in the list, so it is
        // set again.
        FocusList();
    }
}

void PickerWindow::SetSortFilter (const PICKER_SORT_FILTER& sortFilter)
{
    m_sortFilter = sortFilter;
    // An index outside the names falls back to the first choice: with three names, 3 becomes 0. An
    // empty list of names gives 0 too.
    if (m_sortFilter.sortIndex < 0 || m_sortFilter.sortIndex >= m_sortFilter.sortNames.size())
        m_sortFilter.sortIndex = 0;
    if (m_sortFilter.filterIndex < 0 || m_sortFilter.filterIndex >= m_sortFilter.filterNames.size())
        m_sortFilter.filterIndex = 0;
    FillChoiceDropDown (m_dropdownSort.get(), m_sortFilter.sortNames, m_sortFilter.sortIndex);
    FillChoiceDropDown (m_dropdownFilter.get(), m_sortFilter.filterNames, m_sortFilter.filterIndex);
    RequestRebuild();
}

void PickerWindow::FillChoiceDropDown (juce::ComboBox* box, const juce::StringArray& names, int index)
{
    if (box == nullptr)
        return;
    box->clear (juce::dontSendNotification);
    // In a combo box id 0 means nothing selected, so ids are the index plus one. Nothing is
    // notified, or the onChange handler would take this for a user's choice. A drop-down without
    // names is hidden.
    for (int i = 0; i < names.size(); ++i)
        box->addItem (names[i], i + 1);
    if (! names.isEmpty())
        box->setSelectedId (index + 1, juce::dontSendNotification);
    box->setVisible (! names.isEmpty());
}

void PickerWindow::FillBankDropDown (int selected)
{
    if (m_dropdownBank == nullptr)
        return;
    m_dropdownBank->clear (juce::dontSendNotification);
    for (size_t i = 0; i < m_banks.size(); ++i)
        m_dropdownBank->addItem (m_banks[i].name, (int) i + 1);
    // The entry for all banks has a fixed id, so that SelectedBank() gets kPickerAllBanks back by
    // subtracting one, however many banks there are. Ids must differ within a combo box, so
    // kPickerAllBanks must not be the index of a real bank.
    m_dropdownBank->addItem ("<All Banks>", kPickerAllBanks + 1);
    // An index that matches no bank selects all banks.
    const bool known = selected >= 0 && selected < (int) m_banks.size();
    m_dropdownBank->setSelectedId (known ? selected + 1 : kPickerAllBanks + 1, juce::dontSendNotification);
    m_dropdownBank->setVisible (! m_banks.empty());
}

int PickerWindow::SelectedBank() const
{
    // Without a bank drop-down, or with nothing selected in it, the view covers all banks.
    if (m_dropdownBank == nullptr || m_dropdownBank->getSelectedId() == 0)
        return kPickerAllBanks;
    return m_dropdownBank->getSelectedId() - 1;
}

void PickerWindow::SetColorAssignMode (bool enable, int kind)
{
    // Noted before the fields are overwritten; the list is rebuilt at the end only if the mode or
    // the kind really changed. The filter and the multi-select button are reset in either case.
    const bool changed = enable != m_colorAssignMode || kind != m_colorKind;
    m_colorAssignMode = enable;
    m_colorKind = kind;
    m_colorFilter = 0;
    for (auto* c : { (juce::Component*) m_btnColorFilter.get(), (juce::Component*) m_btnMultiSelection.get(),
                     (juce::Component*) m_labelColorFilter.get() })
        if (c != nullptr)
        {
            c->setVisible (enable);
            c->setEnabled (enable);
        }
    UpdateColorFilterButton (0, {});
    if (m_btnMultiSelection != nullptr)
        m_btnMultiSelection->setToggleState (false, juce::dontSendNotification);
    auto* assignments = m_settings != nullptr ? &m_settings->GetColorAssignments() : nullptr;
    for (auto& item : m_items)
    {
        item.numberMarker = enable;
        if (! enable)
            continue;
        // Colours are stored by kind and item name, not by id, so items with the same name share
        // one. A stored colour of 0 means none, and the number then gets no colour of its own.
        const auto colour = assignments != nullptr ? (juce::uint32) assignments->GetColor (kind, item.name) : 0u;
        item.numberMarkerColour = juce::Colour (colour);
        item.hasNumberColour = colour != 0;
        if (colour != 0)
            item.numberColour = juce::Colour (m_skin.assignedNumber);
    }
    if (changed)
    {
        if (m_rebuildPending)
            RequestRebuild();
        else if (isVisible())
            Rebuild (GetSearchText(), 0);
    }
}

void PickerWindow::SetSearchMode (int mode, juce::uint32 markArgb)
{
    // Only stored: the list shows the new mode and mark colour from the next rebuild on.
    m_searchMode = mode;
    m_markColor = markArgb;
}

void PickerWindow::SetMultiSelectEnabled (bool on)
{
    if (m_list != nullptr)
        m_list->SetMultiSelect (on);
}

void PickerWindow::SetListLayout (int mode, int count)
{
    if (m_list != nullptr)
        m_list->SetLayoutMode (mode, count);
}

void PickerWindow::SetAutoColumnLayout (bool on)
{
    if (m_list != nullptr)
        m_list->SetAutoColumnLayout (on);
}

void PickerWindow::ShowColumnDividers (bool show)
{
    if (m_list != nullptr)
        m_list->SetColumnDivider (show ? juce::Colour (m_skin.columnDivider) : juce::Colours::transparentBlack, show ? 1 : 0);
}

void PickerWindow::SetListTitle (const juce::String& title)
{
    if (m_list != nullptr)
        m_list->setTitle (title);
}

void PickerWindow::SetTitle (bool show, const juce::String& text, juce::uint32 argb)
{
    if (m_labelTitle == nullptr)
        return;
    m_labelTitle->setText (text, juce::dontSendNotification);
    // A colour of 0 asks for the skin's own title colour.
    m_labelTitle->setColour (juce::Label::textColourId, argb != 0 ? juce::Colour (argb) : m_titleColour);
    // The text width is rounded up, and the label's borders and 4 spare pixels are added so the
    // text is not cut short: 87.3 pixels of text with borders of 10 in all give 102.
    const int width = juce::roundToInt (std::ceil (m_labelTitle->getFont().getStringWidthFloat (text)))
                      + m_labelTitle->getBorderSize().getLeftAndRight() + 4;
    m_labelTitle->setSize (width, m_labelTitle->getHeight());
    m_labelTitle->setVisible (show);
    // The title and the jump buttons take turns. Hiding the title shows the buttons again, so a
    // caller that wants neither must hide the buttons after this call.
    ShowJumpButtons (! show);
}

void PickerWindow::ShowManageButton (bool show)
{
    Show (m_btnManage.get(), show);
    // paint() draws the slot behind this button, and does so only while the button is visible, so
    // the window itself has to be redrawn as well.
    repaint();
}

void PickerWindow::ShowSaveCancelButtons (bool show)
{
    // Hiding these two does not bring Manage back; that takes a call of ShowManageButton().
    Show (m_btnSave.get(), show);
    Show (m_btnCancel.get(), show);
    if (show)
        Show (m_btnManage.get(), false); // they share one place
    // Return must send the code that CommitSelection() accepts in this state: an activation while
    // Save shows, a click while it does not.
    if (m_list != nullptr)
        m_list->SetReturnKeyCode (show ? SLC_ACTIVATE : SLC_CLICK);
    repaint();
}

void PickerWindow::ShowRefreshButton (bool show) { Show (m_btnRefresh.get(), show); }

void PickerWindow::ShowPinButton (bool show)
{
    if (m_btnPushpin == nullptr)
        return;
    m_btnPushpin->setEnabled (show);
    m_btnPushpin->setVisible (show);
}

void PickerWindow::ShowJumpButtons (bool show)
{
    Show (m_labelJump.get(), show);
    for (auto& button : m_jumpButtons)
        Show (button.get(), show);
    repaint();
}

void PickerWindow::ShowSortAlphaButton (bool show, bool on)
{
    if (m_btnSortAlpha != nullptr)
    {
        m_btnSortAlpha->setVisible (show);
        m_btnSortAlpha->setToggleState (show && on, juce::dontSendNotification);
    }
    if (m_btnPedlBank != nullptr)
    {
        // Bank rows need the items in their own order, and Rebuild() refuses them for a sorted
        // view. So turning the sort on switches the bank toggle off and locks it.
        const bool alpha = IsSortAlphaOn();
        m_btnPedlBank->setEnabled (! alpha);
        if (alpha)
            m_btnPedlBank->setToggleState (false, juce::dontSendNotification);
    }
    // The buttons share a row with the status line, which gives up or regains room as they come
    // and go.
    LayoutStatusLine();
}

void PickerWindow::ShowPedlBankButton (bool show, bool on)
{
    if (m_btnPedlBank == nullptr)
        return;
    // Compared at the end, so the list is rebuilt only if the toggle really changed. Asking for it
    // to be on while the alphabetical sort is active leaves it off and costs nothing.
    const bool before = m_btnPedlBank->getToggleState();
    m_btnPedlBank->setVisible (show);
    m_btnPedlBank->setToggleState (show && on && ! IsSortAlphaOn(), juce::dontSendNotification);
    m_btnPedlBank->setEnabled (! IsSortAlphaOn());
    LayoutStatusLine();
    if (before != m_btnPedlBank->getToggleState())
        RequestRebuild();
}

bool PickerWindow::IsSortAlphaOn() const { return m_btnSortAlpha != nullptr && m_btnSortAlpha->getToggleState(); }
bool PickerWindow::IsPedlBankOn() const { return m_btnPedlBank != nullptr && m_btnPedlBank->getToggleState(); }

void PickerWindow::SetPinned (bool pinned)
{
    m_pinned = pinned;
    if (m_btnPushpin != nullptr)
        m_btnPushpin->setToggleState (pinned, juce::dontSendNotification);
    // Pinned open, items may be dragged out onto the window beneath.
    if (m_list != nullptr)
        m_list->SetDragAndDrop (pinned, "Picker Cell", false);
}

void PickerWindow::SetSearchHint (const juce::String& text)
{
    // An empty hint brings back the skin's placeholder.
    if (m_editSearch != nullptr)
        m_editSearch->SetPlaceholder (text.isNotEmpty() ? text : m_skinPlaceholder, m_placeholderColour);
}

juce::String PickerWindow::GetSearchText() { return m_editSearch != nullptr ? m_editSearch->GetText() : juce::String(); }

void PickerWindow::EnterSearchText (const juce::String& text)
{
    // Follows the route of typed text: the code passed on makes OnSearchChange() rebuild the list
    // at once, without waiting for a pending opening rebuild.
    if (m_editSearch != nullptr)
        m_editSearch->SetText (text);
    OnSearchChange (PCC_TEXT_ENTRY);
}

void PickerWindow::ClearSelection()
{
    // A rebuild selects m_currentValue again, so one still pending has to run first or it would
    // undo the clearing. m_currentValue itself is kept, and a later rebuild selects it again if it
    // is in the view.
    if (m_rebuildPending)
        handleAsyncUpdate();
    if (m_list != nullptr)
    {
        m_list->ClearCurrentItem();
        for (int i = 0; i < m_list->GetCellCount(); ++i)
            if (auto* cell = m_list->GetCell (i); cell != nullptr && cell->IsSelected())
                m_list->SetCellSelected (i, false, false, false);
    }
    if (m_btnSave != nullptr)
        m_btnSave->setEnabled (false);
    UpdateStatusLine();
}

void PickerWindow::SelectItem (int id)
{
    // The list gets its items in the pending rebuild, so that has to happen before a cell can be
    // found.
    if (m_rebuildPending)
        handleAsyncUpdate();
    // The current value moves only if the item was found in the view; otherwise the earlier one
    // stays.
    if (m_list != nullptr && m_list->SelectCellById (id, true, true))
        m_currentValue = id & 0xFFFF;
    UpdateStatusLine();
}

void PickerWindow::SetEnabledAll (bool on)
{
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             m_list.get(), m_btnManage.get(), m_btnSave.get(), m_btnCancel.get(), m_dropdownBank.get(),
             m_dropdownSort.get(), m_dropdownFilter.get(), m_editSearch.get(), m_btnSearchClear.get(),
             m_btnRefresh.get(), m_btnPushpin.get(), m_btnClose.get(), m_btnMultiSelection.get(),
             m_btnColorFilter.get(), m_btnPedlBank.get() })
        if (c != nullptr)
            c->setEnabled (on);
    for (auto& button : m_jumpButtons)
        if (button != nullptr)
            button->setEnabled (on);
    // Switching everything on must not override the rule that the bank toggle is off and locked
    // during an alphabetical sort, so its state is worked out again.
    if (on && m_btnPedlBank != nullptr)
    {
        m_btnPedlBank->setEnabled (m_btnPedlBank->isVisible() && ! IsSortAlphaOn());
        if (IsSortAlphaOn())
            m_btnPedlBank->setToggleState (false, juce::dontSendNotification);
    }
}

// The view ------------------------------------------------------------------------------------

void PickerWindow::RebuildView()
{
    // Outside colour mode the colour filter is left out.
    Rebuild (GetSearchText(), m_colorAssignMode ? m_colorFilter : 0);
}

void PickerWindow::Rebuild (const juce::String& search, juce::uint32 colourFilter)
{
    if (m_list == nullptr)
        return;
    ++m_rebuilds;
    PICKER_VIEW_OPTIONS options;
    options.bank = SelectedBank();
    options.search = search;
    options.colourFilter = colourFilter;
    options.searchMode = m_searchMode;
    options.markColour = juce::Colour (m_markColor);
    // Without settings the search option is off.
    options.searchNumberAndName = m_settings != nullptr && m_settings->m_searchNumberAndName;
    options.sortAlpha = IsSortAlphaOn();
    // The options only point at m_sortFilter, which outlives the call.
    options.sortFilter = &m_sortFilter;
    auto view = BuildPickerView (m_items, m_banks, options);
    // Comes before SetItems(), because the stripes are written into the items. Banks are allowed
    // only for an unsorted view that holds all items: with one item missing, a bank of 5 would no
    // longer start at items 0, 5 and 10.
    ApplyPedlBankLayout (view.items, ! view.sorted && view.holdsEveryItem);
    m_list->SetItems (view.items);
    // The list has new items now, so the current value is selected again; if a filter hides it,
    // m_currentValue still keeps it for a later view.
    m_list->SelectCellById (m_currentValue, true, false);
    // Has to follow SetItems(), since the jump targets depend on how many filled cells there are.
    UpdateQuickJumpButtons();
    UpdateStatusLine();
}

int PickerWindow::PedlBankSizeSetting() const
{
    // Settings of another type, or none, give 0, which keeps the bank layout off.
    const auto* era3 = dynamic_cast<const Era3GlobalConfiguration*> (m_settings);
    return era3 != nullptr ? (int) era3->m_deviceValue2 : 0;
}

void PickerWindow::ApplyPedlBankLayout (std::vector<SLC_ITEM>& view, bool allowed)
{
    const int n = PedlBankSizeSetting();
    if (IsPedlBankOn() && n > 0 && allowed)
    {
        // Banks are told apart in one of two ways: by stripes if the skin has no outline colour,
        // otherwise by an outline around each bank.
        if (m_skin.bankOutline == 0)
            StripePedlBanks (view, n, juce::Colour (m_skin.stripe));
        const int fit = m_skin.cellHeight > 0 ? m_list->GetRowCount() : 0;
        m_list->SetLayoutMode (2, PedlBankRows (fit, n));
        if (m_skin.bankOutline != 0)
            m_list->SetBankOutline (n, juce::Colour (m_skin.bankOutline), m_skin.bankOutlineRadius);
        // Remembers that a bank layout is in force. The branch below relies on it to undo only
        // what was set here: while it is 0, a layout chosen through SetListLayout() is left alone.
        m_pedlBankSize = n;
    }
    else if (m_pedlBankSize > 0)
    {
        m_list->SetLayoutMode (0, 0);
        m_list->SetBankOutline (0, {}, 0.0f);
        m_pedlBankSize = 0;
    }
}

int PickerWindow::CellsWithText() const
{
    return m_list != nullptr ? m_list->GetNonEmptyCount() : 0;
}

void PickerWindow::UpdateQuickJumpButtons()
{
    // Numbering starts at zero only for presets, and only if the settings add no offset or there
    // are no settings.
    const bool zeroBased = m_presetsMode && (m_settings == nullptr || m_settings->m_presetNumberOffset == 0);
    const auto jumps = MakeQuickJumps (CellsWithText(), zeroBased);
    // Stops at five: the sixth button keeps its target of -1.
    for (int i = 0; i < 5; ++i)
        if (auto* button = m_jumpButtons[i].get())
        {
            button->SetName (jumps.labels[(size_t) i]);
            button->setTitle ("Quick jump to " + jumps.labels[(size_t) i]);
            button->setComponentID (juce::String (jumps.targets[(size_t) i]));
        }
}

const SLC_ITEM* PickerWindow::FindItem (int id) const
{
    // Only the low 16 bits are compared; where several items share them, the first in the list
    // wins. The search covers the full list, not just the view.
    for (const auto& item : m_items)
        if ((item.id & 0xFFFF) == (id & 0xFFFF))
            return &item;
    return nullptr;
}

void PickerWindow::UpdateStatusLine()
{
    if (m_statusLine == nullptr || m_list == nullptr)
        return;
    const auto* cell = m_list->GetFirstSelectedCellWithText();
    // Stays null when no filled cell is selected. The current value is passed along as well,
    // looked up in m_items, so it is known even when a filter hides its cell.
    const SLC_ITEM* first = cell != nullptr ? m_list->GetItemAt (m_list->GetCellIndex (cell)) : nullptr;
    const auto status = MakePickerStatus (first, m_list->GetSelectedCount(), m_list->IsMultiSelect(),
                                          FindItem (m_currentValue), m_emptyText);
    if (status.isMessage)
        m_statusLine->SetText (status.message);
    else
        m_statusLine->SetTexts (status.number, status.name, status.description);
}

void PickerWindow::LayoutStatusLine()
{
    if (m_statusLine == nullptr)
        return;
    // Starts from the skin's rectangle each time, so repeated calls do not shrink the line
    // further. With a line from 20 to 420 and a visible button ending at 150, the line starts at
    // 166 and is 254 wide; once the button is hidden it starts at 20 again.
    int left = m_statusBounds.getX();
    for (auto* button : { m_btnSortAlpha.get(), m_btnPedlBank.get() })
        if (Visible (button))
            left = juce::jmax (left, button->getRight() + 16);
    m_statusLine->setBounds (left, m_statusBounds.getY(), juce::jmax (0, m_statusBounds.getRight() - left),
                             m_statusBounds.getHeight());
}

void PickerWindow::UpdateClearButton()
{
    // The button is hidden only if the skin asked for that and the search is empty.
    if (m_btnSearchClear != nullptr)
        m_btnSearchClear->setVisible (! (m_hideClearWhenEmpty && GetSearchText().isEmpty()));
}

void PickerWindow::JumpTo (int target)
{
    if (m_list == nullptr)
        return;
    int index = -1;
    juce::String message;
    // Only the jump to the current item has a message for failure. A numbered jump that resolves
    // to no cell ends silently.
    if (target == -1)
    {
        index = m_list->GetCurrentItemIndex();
        message = kTextNotInView;
    }
    else
        index = ResolveQuickJump (target, CellsWithText());
    if (index >= 0 && index < m_list->GetCellCount())
    {
        if (! HasText (m_list->GetItemAt (index)))
            return;
        m_list->SetCellSelected (index, true, true, false);
        int row = 0, column = 0;
        // The list scrolls sideways by whole columns: an item in column 3 with columns 200 wide
        // moves the view to x 600, with that column at the left edge.
        if (m_list->GetGridPositionOfIndex (index, row, column))
            m_list->SetViewPosition ({ column * m_list->GetColumnWidth(), 0 });
        UpdateStatusLine();
    }
    else if (message.isNotEmpty())
        ShowAlert (message, false);
}

// Colours -------------------------------------------------------------------------------------

juce::PopupMenu PickerWindow::MakePaletteMenu (int firstId) const
{
    juce::PopupMenu menu;
    if (m_images == nullptr)
        return menu;
    const auto& palette = m_images->GetColorMenu();
    // The swatch is 8 pixels smaller than the menu row but at least 8: a row of 24 gives 16, a row
    // of 12 gives 8. Without a row height it is 16.
    const int side = juce::jmax (8, palette.itemHeight > 0 ? palette.itemHeight - 8 : 16);
    for (int i = 0; i < palette.items.size(); ++i)
    {
        const auto* entry = palette.items[i];
        // The image starts out transparent, so the corners outside the rounded swatch let the menu
        // show through.
        juce::Image swatch (juce::Image::ARGB, side, side, true);
        {
            juce::Graphics g (swatch);
            g.setColour (juce::Colour (entry->GetColour()));
            g.fillRoundedRectangle (swatch.getBounds().toFloat(), 3.0f);
        }
        // The caller subtracts its firstId from the chosen id to get back to the palette index.
        menu.addItem (firstId + i, entry->GetText(), true, false, swatch);
    }
    return menu;
}

void PickerWindow::ShowColorFilterMenu()
{
    // The window may be deleted while the menu is open, so the pointer is checked before any
    // member is used.
    const juce::Component::SafePointer<PickerWindow> self (this);
    const int chosen = PopupMenuSeam::Show (MakePaletteMenu (1),
                                            juce::PopupMenu::Options().withTargetComponent (m_btnColorFilter.get()));
    // Ids start at 1 here because 0 means the menu was dismissed; choice 3 is palette index 2.
    if (self != nullptr && chosen > 0)
        ApplyColourFilter (chosen - 1);
}

void PickerWindow::ApplyColourFilter (int paletteIndex)
{
    if (m_images == nullptr || paletteIndex < 0 || paletteIndex >= m_images->GetColorMenu().items.size())
        return;
    const auto* entry = m_images->GetColorMenu().items[paletteIndex];
    // A palette colour of 0 means no filter, and the button then goes back to its neutral look.
    m_colorFilter = entry->GetColour();
    UpdateColorFilterButton (m_colorFilter, entry->GetText());
    Rebuild (GetSearchText(), m_colorFilter);
}

void PickerWindow::UpdateColorFilterButton (juce::uint32 argb, const juce::String& name)
{
    if (m_btnColorFilter == nullptr)
        return;
    if (m_colorFilterTextAny.isNotEmpty())
    {
        const auto text = argb != 0 && name.isNotEmpty() ? name : m_colorFilterTextAny;
        m_btnColorFilter->setButtonText (text);
        if (auto* label = m_btnColorFilter->GetLabel())
            label->setText (text, juce::dontSendNotification);
    }
    else
        m_btnColorFilter->setColour (juce::DrawableButton::backgroundColourId,
                                     argb != 0 ? juce::Colour (argb) : juce::Colours::transparentBlack);
}

void PickerWindow::ShowItemMenu()
{
    if (! m_colorAssignMode)
        return;
    juce::PopupMenu menu;
    menu.addSubMenu ("Assign Color", MakePaletteMenu (kAssignColourFirstId));
    const juce::Component::SafePointer<PickerWindow> self (this);
    const int chosen = PopupMenuSeam::Show (menu);
    if (self == nullptr || chosen < kAssignColourFirstId || chosen > kAssignColourLastId || m_images == nullptr)
        return;
    // Id 1319 gives index 2. The index is checked against the palette again before use.
    const int index = chosen - kAssignColourFirstId;
    if (index < m_images->GetColorMenu().items.size())
        AssignColour (m_images->GetColorMenu().items[index]->GetColour());
}

void PickerWindow::AssignColour (juce::uint32 argb)
{
    if (m_list == nullptr)
        return;
    const juce::Colour assigned (m_skin.assignedNumber);
    auto* assignments = m_settings != nullptr ? &m_settings->GetColorAssignments() : nullptr;
    juce::Array<ScrollableListCell*> cells;
    m_list->GetSelectedCells (cells);
    for (auto* cell : cells)
    {
        // The visible cells are changed directly, which shows the colour without a rebuild. The
        // loop below writes the same to m_items, or the next rebuild would lose it. A colour of 0
        // removes the marker.
        cell->SetMarker (argb != 0, juce::Colour (argb));
        cell->SetNumberColourOverride (argb != 0, assigned);
        cell->SetSelected (false);
        const int id = cell->GetItemId();
        for (auto& item : m_items)
            if ((item.id & 0xFFFF) == (id & 0xFFFF))
            {
                item.numberMarkerColour = juce::Colour (argb);
                item.numberMarker = item.hasNumberColour = argb != 0;
                item.numberColour = assigned;
                // Stored under the item's name and the current kind, the same key
                // SetColorAssignMode() reads.
                if (assignments != nullptr)
                    assignments->SetColor (m_colorKind, item.name, (int32_t) argb);
            }
    }
    // Under a colour filter, items given another colour no longer belong in the view, so it is
    // built again. Giving them the filter's own colour changes nothing there.
    if (m_colorFilter != 0 && argb != m_colorFilter)
        Rebuild (GetSearchText(), m_colorFilter);
    UpdateStatusLine();
}

// Export --------------------------------------------------------------------------------------

juce::Result PickerWindow::ExportListItems (const juce::File& file) const
{
    // Exports the full list, including items that the search, bank or filter hides at the moment.
    const auto text = MakePickerExportText (m_items);
    // The byte count leaves out the terminating zero, so none ends up in the file.
    const auto result = ReplaceFileSafely (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
    if (result.failed())
        return juce::Result::fail ("The list could not be written to " + file.getFullPathName() + ": "
                                   + result.getErrorMessage());
    return result;
}

void PickerWindow::ShowExportChooser()
{
    juce::String folder;
    if (m_settings != nullptr)
        m_settings->GetMruDirectory (folder);
    // Starts in the remembered folder, or in the user's documents if there is none.
    const juce::File start = folder.isNotEmpty() ? juce::File (folder)
                                                 : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    const juce::Component::SafePointer<PickerWindow> self (this);
    // The window may be gone by the time a file is chosen, hence the guarded pointer. An empty
    // file means the chooser was cancelled.
    Dialogs::Get().ChooseFile (true, "Export List Items", start, "*.txt", [self] (juce::File file) {
        if (self == nullptr || file == juce::File())
            return;
        if (const auto result = self->ExportListItems (file); result.failed())
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName, result.getErrorMessage());
    });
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
    // JUCE can give keyboard focus only to a component that is on screen.
    if (m_list != nullptr && m_list->isShowing())
        m_list->FocusSelectedCell (nullptr);
}

void PickerWindow::OnListChange (int code)
{
    if (m_list == nullptr || ! isVisible())
        return;
    if (m_btnSave != nullptr && m_list->GetSelectedCount() > 0)
        m_btnSave->setEnabled (true);
    // The block has to be completed before the commit below, so that the reported ids cover all of
    // it.
    if ((code == SLC_CLICK || code == SLC_ACTIVATE) && m_maxSelection > 0)
        ForceBlockSelection();
    // The calls below may show an alert or a menu, and the window may be deleted meanwhile; the
    // check further down keeps the last two calls from using it then.
    const juce::Component::SafePointer<PickerWindow> self (this);
    if (code == SLC_CLICK)
        CommitSelection (1);
    else if (code == SLC_ACTIVATE)
        CommitSelection (m_maxSelection == 0 ? 2 : 0);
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
    // Returns before FocusList(), which would take the keyboard away from the search field. The
    // clear button is hidden here and comes back through UpdateClearButton() with a later code.
    if (code == PCC_CLICK)
    {
        Show (m_btnSearchClear.get(), false);
        return;
    }
    if (code == PCC_TEXT_ENTRY)
        RebuildView();
    UpdateClearButton();
    FocusList();
}

void PickerWindow::ToggleSortAlpha()
{
    // The button does not toggle itself, so the state is flipped here, just before the rebuild
    // that reads it. The caller has matched the button against the source of a message, so it is
    // not null.
    m_btnSortAlpha->setToggleState (! m_btnSortAlpha->getToggleState(), juce::dontSendNotification);
    if (m_btnPedlBank != nullptr)
    {
        if (IsSortAlphaOn())
            m_btnPedlBank->setToggleState (false, juce::dontSendNotification);
        m_btnPedlBank->setEnabled (! IsSortAlphaOn() && m_btnPedlBank->isVisible());
    }
    RebuildView();
    FocusList();
}

void PickerWindow::TogglePedlBank()
{
    // The alphabetical sort needs no check here: the button is disabled while that sort is on.
    m_btnPedlBank->setToggleState (! m_btnPedlBank->getToggleState(), juce::dontSendNotification);
    RebuildView();
    FocusList();
}

void PickerWindow::ToggleMultiSelect()
{
    if (m_list == nullptr || m_btnPushpin == nullptr || m_btnMultiSelection == nullptr || ! m_colorAssignMode)
        return;
    // Works out the wanted state first, then applies it to the button, the list and the pin
    // together, so the three agree afterwards. Turning it off unpins the window too.
    const bool on = ! m_btnMultiSelection->getToggleState();
    m_btnMultiSelection->setToggleState (on, juce::dontSendNotification);
    m_list->SetMultiSelect (on);
    SetPinned (on);
    UpdateStatusLine();
}

void PickerWindow::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Messages that arrive after closing are dropped.
    if (! isVisible())
        return;
    if (m_list != nullptr && source == m_list.get())
    {
        OnListChange (m_list->GetChangeCode());
        return;
    }
    if (m_editSearch != nullptr && source == m_editSearch.get())
    {
        OnSearchChange (m_editSearch->GetChangeCode());
        return;
    }
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    // Painted buttons also send other codes; only this one counts as a press.
    if (button == nullptr || button->GetChangeCode() != PCC_TOGGLE)
        return;
    if (button == m_btnCancel.get())
        SetResultCode (PICKER_CLOSED);
    else if (button == m_btnManage.get())
        SetResultCode (PICKER_MANAGE);
    else if (button == m_btnSave.get())
    {
        if (m_list != nullptr && m_list->GetSelectedCount() > 0)
            CommitSelection (0);
        else
            ShowAlert (kTextSelectItem, false);
    }
    else if (button == m_btnSortAlpha.get())
        ToggleSortAlpha();
    else if (button == m_btnPedlBank.get())
        TogglePedlBank();
    else
        for (auto& jump : m_jumpButtons)
            if (button == jump.get())
                JumpTo (button->getComponentID().getIntValue());
}

void PickerWindow::buttonClicked (juce::Button* button)
{
    if (! isVisible())
        return;
    // Closing and refreshing are only reported here. The window stays open until ClosePicker() is
    // called.
    if (button == m_btnClose.get())
        SetResultCode (PICKER_CLOSED);
    else if (button == m_btnRefresh.get())
        SetResultCode (PICKER_REFRESH);
    else if (button == m_btnSearchClear.get())
    {
        if (m_editSearch != nullptr)
            m_editSearch->SetText ({});
        RebuildView();
        UpdateClearButton();
    }
    else if (button == m_btnPushpin.get())
    {
        SetPinned (! m_pinned);
        FocusList();
    }
    else if (button == m_btnMultiSelection.get())
        ToggleMultiSelect();
    else if (button == m_btnColorFilter.get())
        ShowColorFilterMenu();
}

bool PickerWindow::keyPressed (const juce::KeyPress& key)
{
    // Both keys count only without modifiers: Shift+F3, for one, is passed on.
    if (key == juce::KeyPress::escapeKey)
    {
        SetResultCode (PICKER_CLOSED);
        return true;
    }
    if (key == juce::KeyPress (juce::KeyPress::F3Key) && m_editSearch != nullptr)
    {
        // The editor is opened only if the field is on screen, but the key counts as handled
        // either way.
        if (m_editSearch->isShowing())
            m_editSearch->ShowEditor();
        Show (m_btnSearchClear.get(), false);
        return true;
    }
    return false;
}

void PickerWindow::mouseDown (const juce::MouseEvent& event)
{
    const auto mods = event.mods;
    // Only the top strip of the dialog box answers to the three modifier keys held together.
    const auto titleBar = m_skin.dialog.withHeight (kTitleBarHeight);
    if (titleBar.contains (event.getPosition()) && mods.isShiftDown() && mods.isCtrlDown() && mods.isAltDown())
        ShowExportChooser();
    else if (m_closeOnOutsideClick && ! m_skin.dialog.contains (event.getPosition()))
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
    const auto& s = m_skin;
    // Painted from back to front: the overlay over the whole window, the box in the title bar's
    // colour, then the list surface on top. What remains visible of the box serves as the title
    // bar and borders.
    g.fillAll (juce::Colour (s.overlay));
    const auto box = s.dialog.toFloat();
    g.setColour (juce::Colour (s.titleBar));
    g.fillRoundedRectangle (box, 6.0f);
    g.setColour (juce::Colour (s.dialogOutline));
    g.drawRoundedRectangle (box, 6.0f, 0.5f);
    const auto surface = s.ListSurface();
    g.setColour (juce::Colour (s.viewportFill));
    g.fillRect (surface);
    if (juce::Colour (s.barEdge).getAlpha() != 0 && ! surface.isEmpty())
    {
        g.setColour (juce::Colour (s.barEdge));
        // One-pixel lines along the top and bottom edge of the list surface.
        g.fillRect (surface.withHeight (1));
        g.fillRect (surface.withTop (surface.getBottom() - 1));
    }
    if (m_hasSearchFrame)
        DrawControlField (g, m_searchFrame);
    const std::pair<const PICKER_SLOT_SHAPE*, const juce::Component*> slots[] = {
        { &m_slotManage, m_btnManage.get() }, { &m_slotSave, m_btnSave.get() }, { &m_slotCancel, m_btnCancel.get() }
    };
    for (const auto& [shape, button] : slots)
        if (shape->valid && Visible (button))
            PaintPickerSlotShape (g, *shape, shape->bounds, false);
    // The slots follow the jump label, not the separate buttons. Five are drawn, one for each
    // numbered button; the one for the current item has none.
    if (m_slotJump.valid && Visible (m_labelJump.get()))
        for (int i = 0; i < 5; ++i)
            PaintPickerSlotShape (g, m_slotJump, m_slotJump.bounds.translated ((float) (i * m_slotJump.deltaX), 0.0f), true);
}

VEXLPaintedButton* PickerWindow::GetJumpButton (int index) const
{
    // Indices 0 to 4 are the numbered jumps and 5 is the jump to the current item. Anything else
    // gives null, as does a button the skin did not define.
    return index >= 0 && index < 6 ? m_jumpButtons[index].get() : nullptr;
}
