/*
 * Creates the picker's controls from its skin section, paints what lies behind them and takes its
 * listener off them again. Build reads the skin values, makes the list, then passes each Widget
 * element to ReadWidget, which picks the member to fill by the element's name. A widget the skin
 * lacks leaves its pointer null, so later code has to test it. Paint draws from the values and
 * shapes gathered during Build, and Detach undoes the change listener registrations.
 */
#include "librarian/picker/PickerWidgets.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "widgets/OverlayPanels.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

namespace
{
juce::String MultiSelectTooltip()
{
    // The escaped bytes have to go through fromUTF8, because juce::String's plain char constructor
    // expects ASCII.
    return juce::String ("MULTI-SELECT MODE") + "\n" + "Toggle to enable multiple selections for the purpose of assigning colors."
           + "\n\n" + juce::String::fromUTF8 ("\xe2\x80\xa2") + " Click to select, shift-click to select a range."
           + "\n\n" + juce::String::fromUTF8 ("\xe2\x80\xa2") + " Ctrl-click to select non-adjacent entries."
           + "\n\n" + juce::String::fromUTF8 ("\xe2\x80\xa2") + " Right-click any selected item to assign a color to all.";
}
} // namespace

// Defined here, where the included headers make the widget types complete, as a unique_ptr needs
// to delete its object.
PICKER_WIDGETS::PICKER_WIDGETS() = default;
PICKER_WIDGETS::~PICKER_WIDGETS() = default;

// Covers the controls that report through the ChangeListener; those with a Button::Listener are
// not touched. A new painted button has to be added to the list below, or the listener stays
// registered with it.
void PICKER_WIDGETS::Detach (juce::ChangeListener& changes)
{
    if (list != nullptr)
        list->removeChangeListener (&changes);
    if (editSearch != nullptr)
        editSearch->removeChangeListener (&changes);
    for (auto* button : { btnManage.get(), btnSave.get(), btnCancel.get(), btnSortAlpha.get(), btnPedlBank.get() })
        if (button != nullptr)
            button->removeChangeListener (&changes);
    for (auto& button : jumpButtons)
        if (button != nullptr)
            button->removeChangeListener (&changes);
}

// Without a store, a skin or the named section nothing is created and the pointers stay as they
// were. ReadPickerSkin must run first: the list takes its sizes and fonts from skin, and the
// widgets take their offset from its dialog.
void PICKER_WIDGETS::Build (SkinManager* store, const juce::String& sectionName, juce::Component& parent,
                            juce::ChangeListener& changes, juce::Button::Listener& clicks)
{
    const auto* root = store != nullptr ? store->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName (sectionName) : nullptr;
    if (section == nullptr)
        return;
    skin = ReadPickerSkin (*section);
    // The list joins the parent first, so children added later lie in front of it.
    CreateList (store, parent, changes);
    const auto offset = skin.dialog.getPosition();
    // Widgets are read in the order of the XML. This matters for slotJumpButton, which has to come
    // before btnJump because the jump buttons are spaced by its deltaX.
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (store, *e, offset, parent, changes, clicks);
}

void PICKER_WIDGETS::CreateList (SkinManager* store, juce::Component& parent, juce::ChangeListener& changes)
{
    const auto& s = skin;
    // The height is set again on the result, so the section's size holds whatever size the skin
    // font comes with.
    const auto font = [store] (const juce::String& name, float height) {
        return ReadSkinFont (store, name, juce::Font (height)).withHeight (height);
    };
    // The list keeps pointers to the fonts it is given only for the call.
    const auto number = font (s.fontNumber, s.numbersFontSize), name = font (s.fontName, s.namesFontSize),
               bold = font (s.fontBold, s.namesFontSize), italic = font (s.fontItalic, s.namesFontSize),
               italicBold = font (s.fontItalicBold, s.namesFontSize), badge = font (s.fontBadge, s.badgeFontSize);
    // The viewport is used as it stands, in the parent's coordinates, while widgets are placed
    // from the dialog's corner and need the offset.
    list = std::make_unique<VexlScrollableListCtrl> (s.viewport.getX(), s.viewport.getY(), s.viewport.getWidth(),
                                                       s.viewport.getHeight());
    list->setName ("PickerList");
    list->SetCellSize (s.cellWidth, s.cellHeight);
    list->SetColumnSpacer (s.columnWidthSpacer);
    list->SetWholeColumnsInView (s.wholeColumns);
    list->SetScrollBarThickness (18);
    list->SetLayoutMode (0, 0);
    const juce::Colour numbers (s.numbers), names (s.names);
    list->SetNumberFont (&number, numbers, numbers, s.numbersFontSize);
    list->SetDetailFont (&number, numbers, numbers, s.numbersFontSize);
    list->SetCellFonts (&name, &bold, &italic, &italicBold, names, s.namesFontSize, names, names);
    list->SetSelectedNamesColour (juce::Colour (s.namesSelected));
    list->SetCellBackgroundColours (juce::Colour (s.mouseOver), juce::Colour (s.selection), juce::Colour (s.overlapping));
    list->SetHoverOverlay (s.hoverOverlay);
    list->SetSelectionAccent (juce::Colour (s.accentColour), s.accentWidth);
    list->SetCellFill (s.cellFillInset, s.cellRightPadding, s.cellFillRadius);
    // Without a badge size in the skin the list is given no badge font, rather than one of height
    // 0.
    if (s.badgeFontSize > 0.0f)
        list->SetBadgeFont (&badge, s.badgeAreaWidth, s.badgeFontSize);
    list->SetBoldCurrentItem (s.boldCurrent);
    list->SetUnderlineCurrentItem (s.underlineCurrent);
    // Zero stands for an absent attribute, so the list is told to dim its selection only when the
    // skin names a colour for it.
    if (s.selectionUnfocused != 0)
    {
        list->SetDimSelectionWhenUnfocused (true);
        list->SetUnfocusedSelectionColour (juce::Colour (s.selectionUnfocused));
    }
    if (s.cellIcon.isNotEmpty() && store != nullptr)
        list->SetCellIconImage (store->GetImage (SkinManager::HashName (s.cellIcon)));
    list->SetDragAndDrop (false, "Picker", true);
    list->SetMultiSelect (false);
    list->addChangeListener (&changes);
    parent.addAndMakeVisible (*list);
}

void PICKER_WIDGETS::ReadWidget (SkinManager* store, const juce::XmlElement& e, juce::Point<int> offset,
                                 juce::Component& parent, juce::ChangeListener& changes, juce::Button::Listener& clicks)
{
    const auto name = e.getStringAttribute ("name");
    // Makes a button that reports through the ChangeListener. The slot is tested after placing,
    // since the skin may yield no button.
    const auto painted = [&] (std::unique_ptr<VEXLPaintedButton>& slot, const char* label, bool toggle) {
        PlaceSkinWidget (slot, CreatePaintedButtonFromSkin (store, &e, true), offset, parent);
        if (slot == nullptr)
            return;
        // The picker flips its toggles itself, so the state never runs ahead of the view.
        slot->setClickingTogglesState (false);
        if (toggle)
            slot->setToggleable (true);
        ApplyAccessibilityLabel (slot.get(), &e, label);
        slot->addChangeListener (&changes);
    };
    // Makes a button that reports through the Button::Listener, unlike the painted ones. With no
    // store the slot is left as it was, so callers that go on to use it test it first.
    const auto layered = [&] (std::unique_ptr<VEXLDrawableButton>& slot, const char* label) {
        VEXLDrawableButton::PROPERTIES properties;
        VEXLDrawableButton::ReadSkinProperties (store, &e, properties);
        if (store == nullptr)
            return;
        PlaceSkinWidget (slot, VEXLDrawableButton::CreateFromProperties (properties), offset, parent);
        slot->setName (name);
        ApplyAccessibilityLabel (slot.get(), &e, label);
        slot->addListener (&clicks);
    };
    const auto label = [&] (std::unique_ptr<VEXLLabelComponent>& slot) {
        PlaceSkinWidget (slot, CreateLabelFromSkin (store, &e, name), offset, parent);
    };
    const auto dropDown = [&] (std::unique_ptr<juce::ComboBox>& slot, const char* text) {
        PlaceSkinWidget (slot, CreateComboBoxFromSkin (store, &e, name), offset, parent);
        if (slot == nullptr)
            return;
        ApplyAccessibilityLabel (slot.get(), &e, text);
    };

    // The search frame is not a component. Its properties are kept here, and hasSearchFrame tells
    // Paint to draw it behind the search field.
    if (name == "fieldSearch")
    {
        VEXLControlField::ReadSkinProperties (&e, &searchFrame);
        searchFrame.bounds = ReadSkinPosition (e).toFloat() + offset.toFloat();
        hasSearchFrame = true;
    }
    else if (name == "editSearch")
    {
        // If the section has a second editSearch, the listener comes off the earlier readout
        // before its slot is filled anew.
        if (editSearch != nullptr)
            editSearch->removeChangeListener (&changes);
        PlaceSkinWidget (editSearch, CreateReadoutFromSkin (store, &e, name, &changes), offset, parent);
        if (editSearch == nullptr)
            return;
        // A search takes any text: it matches the names as shown, accents and all.
        editSearch->SetEditorBounds (editSearch->GetTextRect());
        VortaneReadout::ApplySkinEditorColours (editSearch.get(), &e);
        // The skin's own placeholder is kept in a member as well as given to the field. The colour
        // keeps its earlier value when the skin names none.
        skinPlaceholder = e.getStringAttribute ("placeholderText");
        if (e.hasAttribute ("placeholderColor"))
            placeholderColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("placeholderColor")));
        editSearch->SetPlaceholder (skinPlaceholder, placeholderColour);
        ApplyAccessibilityLabel (editSearch.get(), &e, "Search");
    }
    else if (name == "btnSearchClear")
    {
        layered (btnSearchClear, "Clear search");
        hideClearWhenEmpty = e.getBoolAttribute ("hideWhenEmpty", false);
    }
    else if (name == "labelSearchIcon" || name == "labelColorFilter")
    {
        // Both labels let clicks through to what lies under them. The search icon is also hidden
        // from screen readers.
        auto& slot = name == "labelSearchIcon" ? labelSearchIcon : labelColorFilter;
        label (slot);
        if (slot != nullptr)
        {
            slot->setInterceptsMouseClicks (false, false);
            if (name == "labelSearchIcon")
                slot->setAccessible (false);
        }
    }
    else if (name == "statusLine")
    {
        // The status line is placed by hand from the widget's position and the dialog's corner,
        // and those bounds are kept. The empty text is kept too, falling back to "Nothing
        // selected".
        statusBounds = ReadSkinPosition (e) + offset;
        emptyText = e.getStringAttribute ("emptyText", "Nothing selected");
        statusLine = SLCStatusLine::CreateFromSkin (store, e, emptyText);
        statusLine->setBounds (statusBounds);
        parent.addAndMakeVisible (*statusLine);
    }
    else if (name == "btnRefresh")
        layered (btnRefresh, "Refresh");
    else if (name == "btnPushpin")
        layered (btnPushpin, "Pin window open");
    else if (name == "btnClose")
        layered (btnClose, "Close");
    else if (name == "labelFilterColor")
    {
        // Although the skin calls this widget a label, it becomes the colour filter button. A
        // colorFilterTextAny in the skin makes it a text button, which needs the label font set up
        // below; without one it shows the filter as its background colour, as ShowColourFilter
        // does.
        layered (btnColorFilter, "Filter by color");
        colorFilterTextAny = e.getStringAttribute ("colorFilterTextAny");
        if (btnColorFilter != nullptr && colorFilterTextAny.isNotEmpty())
        {
            const float size = (float) e.getDoubleAttribute ("labelFontSize", 14.0);
            const auto font = ReadSkinFont (store, e.getStringAttribute ("labelFont"), juce::Font (size)).withHeight (size);
            btnColorFilter->SetLabel ({}, juce::Justification::centred, &font,
                                        ParseSkinColour (e.getStringAttribute ("labelFontColor", "ffe4e4e4")), size);
        }
    }
    else if (name == "btnMultiSelection")
    {
        layered (btnMultiSelection, "Multi-select for colors");
        if (btnMultiSelection != nullptr)
        {
            // Like the painted toggles, it does not flip itself on a click; its state has to be
            // set from outside.
            btnMultiSelection->setClickingTogglesState (false);
            btnMultiSelection->setTooltip (MultiSelectTooltip());
        }
    }
    else if (name == "labelTitle")
    {
        label (labelTitle);
        if (labelTitle != nullptr)
        {
            // A title with no height in the skin would be invisible, so it gets the full height of
            // the title bar.
            if (labelTitle->getHeight() == 0)
                labelTitle->setSize (labelTitle->getWidth(), kPickerTitleBarHeight);
            titleColour = labelTitle->findColour (juce::Label::textColourId);
        }
    }
    else if (name == "labelJump")
        label (labelJump);
    else if (name == "slotJumpButton")
        slotJump = ReadPickerSlotShape (e, offset);
    else if (name == "slotManageButton" || name == "slotSaveButton" || name == "slotCancelButton")
        (name == "slotManageButton" ? slotManage : name == "slotSaveButton" ? slotSave : slotCancel) =
            ReadPickerSlotShape (e, offset);
    else if (name == "btnJump")
        CreateJumpButtons (store, e, offset, parent, changes);
    else if (name == "btnManage")
        painted (btnManage, "Manage", false);
    else if (name == "btnSave")
        painted (btnSave, "Save", false);
    else if (name == "btnCancel")
        painted (btnCancel, "Cancel", false);
    else if (name == "btnSortAlpha")
        painted (btnSortAlpha, "Sort A to Z", true);
    else if (name == "btnPedlBank")
        painted (btnPedlBank, "Pedl Banks", true);
    else if (name == "dropdownBank")
        dropDown (dropdownBank, "Bank");
    else if (name == "dropdownSort")
        dropDown (dropdownSort, "Sort by");
    else if (name == "dropdownFilter")
        dropDown (dropdownFilter, "Filter");
}

// Makes six buttons from one skin element: five numbered ones in a row and a last one that jumps
// to the current selection. If the element yields no button the loop ends, and the remaining
// entries of jumpButtons stay null.
void PICKER_WIDGETS::CreateJumpButtons (SkinManager* store, const juce::XmlElement& e, juce::Point<int> offset,
                                        juce::Component& parent, juce::ChangeListener& changes)
{
    static const char* const labels[] = { "000", "127", "255", "383", "511" };
    for (int i = 0; i < 6; ++i)
    {
        auto button = CreatePaintedButtonFromSkin (store, &e, true);
        if (button == nullptr)
            return;
        // Uses the same step as the shapes painted behind the buttons, so the two stay lined up.
        // With a deltaX of 40 the fourth button sits 120 to the right of the first, and the
        // selection button 200.
        button->setTopLeftPosition (button->getPosition() + offset + juce::Point<int> (i * slotJump.deltaX, 0));
        if (i < 5)
        {
            button->SetName (labels[i]);
            button->setTooltip ({});
            // The skin's round icon is the selection button's; over a number it hid it.
            button->SetImages (nullptr, nullptr, nullptr, {});
        }
        else
        {
            button->SetName ({});
            button->setTooltip ("Jump to current selection");
            button->setTitle ("Jump to current selection");
            // The selection button alone may have its own width; an absent or zero selectionWidth
            // keeps the width it was made with.
            if (const int width = e.getIntAttribute ("selectionWidth"); width > 0)
                button->setSize (width, button->getHeight());
        }
        // The buttons share one listener, which can tell them apart by this id: "0" to "4" for the
        // numbered ones, "-1" for the current selection.
        button->setComponentID (i < 5 ? juce::String (i) : "-1");
        button->addChangeListener (&changes);
        // The local pointer is null after the move, so the button is reached through the array
        // from here on.
        jumpButtons[i] = std::move (button);
        parent.addAndMakeVisible (*jumpButtons[i]);
    }
}

// Draws from back to front, each step covering part of the one before: the overlay, the dialog
// box, the list surface, the search frame and the button shapes. Changing the order would hide the
// later parts.
void PICKER_WIDGETS::Paint (juce::Graphics& g) const
{
    const auto Visible = [] (const juce::Component* c) { return c != nullptr && c->isVisible(); };
    const auto& s = skin;
    g.fillAll (juce::Colour (s.overlay));
    const auto box = s.dialog.toFloat();
    // The title bar colour fills the whole box, not just a strip at the top; the list surface is
    // then painted over it.
    g.setColour (juce::Colour (s.titleBar));
    g.fillRoundedRectangle (box, 6.0f);
    g.setColour (juce::Colour (s.dialogOutline));
    g.drawRoundedRectangle (box, 6.0f, 0.5f);
    const auto surface = s.ListSurface();
    g.setColour (juce::Colour (s.viewportFill));
    g.fillRect (surface);
    // Draws one-pixel lines inside the surface: for a top of 92 and a height of 316 they lie at 92
    // and 407. An empty surface is left out, as a line given a height of 1 would still show.
    if (juce::Colour (s.barEdge).getAlpha() != 0 && ! surface.isEmpty())
    {
        g.setColour (juce::Colour (s.barEdge));
        g.fillRect (surface.withHeight (1));
        g.fillRect (surface.withTop (surface.getBottom() - 1));
    }
    if (hasSearchFrame)
        DrawControlField (g, searchFrame);
    // A shape shows only along with its button, so hiding a button leaves no empty shape behind.
    const std::pair<const PICKER_SLOT_SHAPE*, const juce::Component*> slots[] = {
        { &slotManage, btnManage.get() }, { &slotSave, btnSave.get() }, { &slotCancel, btnCancel.get() }
    };
    for (const auto& [shape, button] : slots)
        if (shape->valid && Visible (button))
            PaintPickerSlotShape (g, *shape, shape->bounds, false);
    // The jump shapes follow the visibility of the "labelJump" label, not that of the buttons.
    // There are five of them, for the numbered buttons; the selection button gets none.
    if (slotJump.valid && Visible (labelJump.get()))
        for (int i = 0; i < 5; ++i)
            PaintPickerSlotShape (g, slotJump, slotJump.bounds.translated ((float) (i * slotJump.deltaX), 0.0f), true);
}

// Shows the filter as text or as a background colour, depending on whether the skin gave a text
// for "any colour". It does nothing when the skin has no filter button.
void PICKER_WIDGETS::ShowColourFilter (juce::uint32 argb, const juce::String& name) const
{
    if (btnColorFilter == nullptr)
        return;
    if (colorFilterTextAny.isNotEmpty())
    {
        // A colour without a name falls back to the same text as no filter, so the button is never
        // left blank.
        const auto text = argb != 0 && name.isNotEmpty() ? name : colorFilterTextAny;
        btnColorFilter->setButtonText (text);
        // The button's own text and its label, if it has one, are set to the same words. The label
        // is changed without telling its listeners.
        if (auto* label = btnColorFilter->GetLabel())
            label->setText (text, juce::dontSendNotification);
    }
    else
        btnColorFilter->setColour (juce::DrawableButton::backgroundColourId,
                                    argb != 0 ? juce::Colour (argb) : juce::Colours::transparentBlack);
}
