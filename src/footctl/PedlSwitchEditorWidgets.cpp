/*
 * Builds the switch editor's widgets from the skin's XML and later shows the editor's state in
 * them. Build stores the skin, parent and listeners that the builders share, then matches each
 * element by its name attribute and fills the slot for it; unknown names are ignored. A widget
 * that the skin leaves out stays null, which is why the display methods test their pointers. The
 * frames are plain data drawn by Paint, and the switches frame must be read before the tiles,
 * which are placed from it. The display methods set toggle states without a notification, so
 * showing a state is not taken for a user's click.
 */
#include "footctl/PedlSwitchEditorWidgets.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinManager.h"
#include "widgets/NameInputFilter.h"
#include "widgets/SkinWidgetFactory.h"

namespace
{
    using PedlWidgetMaking::BoundsOrigin;
    using PedlWidgetMaking::Replace;

    // The same 31 characters that SendLayoutName keeps when it sends the name. A larger limit here
    // would let the user type characters that are then cut off.
    constexpr int kLayoutNameLength = 31;
    // Pixels between neighbouring layout buttons, both across and down.
    constexpr int kLayoutButtonStep = 29;

    // The listeners are optional: a null one is skipped rather than registered.
    void WireChange (VEXLEffectParam& control, juce::ChangeListener* listener)
    {
        if (listener != nullptr)
            control.addChangeListener (listener);
    }
}

// The pickers are closed in the destructor body, while the drop-downs still exist; the members
// themselves are destroyed only after it.
PedlSwitchEditorWidgets::~PedlSwitchEditorWidgets()
{
    for (auto* d : { tap.category.get(), tap.function.get(), hold.category.get(), hold.function.get() })
        if (d != nullptr)
            d->ClosePicker();
}

// Kinds of widget ---------------------------------------------------------------------------

bool PedlSwitchEditorWidgets::Label (std::unique_ptr<VEXLLabelComponent>& slot, const juce::XmlElement& e, bool fitted,
                                     bool hidden, juce::Point<int> offset)
{
    return PedlWidgetMaking::Label (m_skin, *m_parent, slot, e, fitted, hidden, offset);
}

// A painted button reports to the change listener, while Image() below uses the button listener.
// Changing the kind of a widget therefore also moves its click from one dispatch method of the
// editor to the other.
bool PedlSwitchEditorWidgets::Painted (std::unique_ptr<VEXLPaintedButton>& slot, const juce::XmlElement& e, bool toggles,
                                       bool hidden, juce::Point<int> offset)
{
    return PedlWidgetMaking::Painted (m_skin, *m_parent, slot, e, toggles, hidden, m_listeners.change, offset);
}

bool PedlSwitchEditorWidgets::Image (std::unique_ptr<VEXLDrawableButton>& slot, const juce::XmlElement& e)
{
    VEXLDrawableButton::PROPERTIES p;
    VEXLDrawableButton::ReadSkinProperties (m_skin, &e, p);
    // On failure the slot keeps what it held, and the caller learns of it only through the result.
    auto button = VEXLDrawableButton::CreateFromProperties (p);
    if (button == nullptr)
        return false;
    button->setName (e.getStringAttribute ("name"));
    button->setWantsKeyboardFocus (false);
    // Everything is set up before the move into the slot, because the local pointer is empty after
    // it.
    if (m_listeners.button != nullptr)
        button->addListener (m_listeners.button);
    Replace (slot, std::move (button), *m_parent);
    m_parent->addAndMakeVisible (*slot);
    return true;
}

// The skin build ----------------------------------------------------------------------------

void PedlSwitchEditorWidgets::Build (const SkinManager* skin, juce::Component& parent, const LISTENERS& listeners)
{
    // Stored before anything is built, since Label, Painted and Image read these members. The
    // parent is kept as a plain pointer and is not owned.
    JUCE_ASSERT_MESSAGE_THREAD
    m_skin = skin;
    m_parent = &parent;
    m_listeners = listeners;
    // Without a skin or its XML no widget is made, and the display methods then find only null
    // slots.
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    if (root == nullptr)
        return;
    if (const auto* section = root->getChildByName ("PedlSwitchEditor"))
    {
        // The elements are grouped by tag, not taken in document order: layout widgets first, then
        // switches, then functions. Within a tag the skin's order holds.
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-Layout"))
            BuildLayoutWidget (*e);
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-Switches"))
            BuildSwitchesWidget (*e);
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-Functions"))
            BuildFunctionsWidget (*e, *section);
        // The images are stored in the order in which the skin lists them.
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-ring"))
            ringImages.add (e->getStringAttribute ("image"));
    }
    // Comes after the section above because BuildSwitchTiles places the tiles relative to
    // switchesFrame. Built earlier, they would sit at the position of a frame that had not been
    // read.
    if (const auto* tileSection = root->getChildByName ("PedlFootSwitch"))
    {
        FootswitchCtrl::ReadSkinProperties (skin, tileSection, tileProperties);
        BuildSwitchTiles();
    }
}

void PedlSwitchEditorWidgets::BuildLayoutWidget (const juce::XmlElement& e)
{
    const auto name = e.getStringAttribute ("name");
    if (name == "fieldBackground")
        VEXLControlField::ReadSkinProperties (&e, &layoutsFrame);
    else if (name == "fieldLayoutName")
        VEXLControlField::ReadSkinProperties (&e, &layoutNameFrame);
    else if (name == "labelTitle")
        Label (layoutsTitle, e, true, false);
    else if (name == "labelShowEdits")
        Label (labelShowEdits, e, false, false);
    else if (name == "labelEzMode")
        Label (labelEzMode, e, false, true);
    else if (name == "labelEzModeHelp")
        Label (labelEzModeHelp, e, false, true);
    else if (name == "btnFSConfig")
        Painted (btnFSConfig, e, false, false);
    else if (name == "btnCsMidi")
        Painted (btnCsMidi, e, false, false);
    else if (name == "btnDevices")
        Painted (btnDevices, e, false, false);
    else if (name == "btnEZMode")
        Painted (btnEZMode, e, true, false);
    else if (name.startsWith ("btnShowEdits") && name != "btnShowEditsHelp")
    {
        // The number picks the unit, and rebuilding the name from it rejects near misses.
        // "btnShowEdits3" gives 3 and fills index 2; "btnShowEdits03" also gives 3 but differs
        // from the rebuilt name. A name with no number gives 0 and is out of range. The help
        // button shares the prefix, so the condition above excludes it, or it would end here and
        // never be built.
        const int unit = name.getTrailingIntValue();
        if (unit >= 1 && unit <= 4 && name == "btnShowEdits" + juce::String (unit))
            Painted (btnShowEdits[(size_t) unit - 1], e, true, false);
    }
    else if (name == "btnShowEditsHelp")
        Image (btnShowEditsHelp, e);
    else if (name == "btnLayout")
        BuildLayoutButtons (e);
    else if (name == "btnLayoutMaster")
        Painted (layoutButtons[8], e, true, false);
    else if (name == "btnLayoutUp")
        Image (btnLayoutUp, e);
    else if (name == "btnLayoutDown")
        Image (btnLayoutDown, e);
    else if (name == "btnEditMenu")
        Image (layoutEditMenu, e);
    else if (name == "btnLayoutMenu")
        Image (btnLayoutMenu, e);
    else if (name == "editLayoutNumber" || name == "editLayoutName")
    {
        // Both text fields are made the same way and differ only in the characters they accept and
        // in their slot.
        auto readout = CreateReadoutFromSkin (m_skin, &e, name, m_listeners.change);
        if (readout == nullptr)
            return;
        const bool number = name == "editLayoutNumber";
        if (number)
            readout->SetInputRestrictions (3, "123456789");
        else
            readout->SetInputRestrictions (kLayoutNameLength, PrintableLatinCharacters()); // the unit keeps Latin-1
        auto& slot = number ? editLayoutNumber : editLayoutName;
        Replace (slot, std::move (readout), *m_parent);
        m_parent->addAndMakeVisible (*slot);
    }
}

// One skin element serves as the template for the first eight buttons. The ninth, the master
// layout, has its own element, "btnLayoutMaster".
void PedlSwitchEditorWidgets::BuildLayoutButtons (const juce::XmlElement& e)
{
    for (int n = 0; n < 8; ++n)
    {
        // Four buttons to a row, two rows, as an offset from the template's position. For n = 5
        // the step is (29, 29): second column, second row.
        const juce::Point<int> step ((n % 4) * kLayoutButtonStep, (n / 4) * kLayoutButtonStep);
        // All eight use the same element, so there is no point in going on after a failure, and
        // the lines below need a filled slot.
        if (! Painted (layoutButtons[(size_t) n], e, true, false, step))
            return;
        // Two different calls that differ only in case. SetName gets the plain number, "1" to "8";
        // setName is JUCE's component name, "btnLayout1" to "btnLayout8".
        layoutButtons[(size_t) n]->SetName (juce::String::formatted ("%d", n + 1));
        layoutButtons[(size_t) n]->setName ("btnLayout" + juce::String (n + 1));
    }
}

void PedlSwitchEditorWidgets::BuildSwitchesWidget (const juce::XmlElement& e)
{
    // Names are unique only within one tag. "fieldBackground", "labelTitle" and "btnEditMenu" also
    // occur among the layout widgets, where they fill other slots.
    const auto name = e.getStringAttribute ("name");
    if (name == "fieldBackground")
        VEXLControlField::ReadSkinProperties (&e, &switchesFrame);
    else if (name == "labelTitle")
        Label (switchesTitle, e, true, false);
    else if (name == "labelShowCount")
        Label (labelShowCount, e, true, false);
    else if (name == "labelShowFunction")
        Label (labelShowFunction, e, true, false);
    else if (name == "labelShowView")
        Label (labelShowView, e, true, false);
    else if (name == "btnEditMenu")
        Image (switchEditMenu, e);
    else if (name == "btnShowAsHelp")
        Image (btnShowAsHelp, e);
    else if (name == "btnShow3")
        Painted (btnShow3, e, false, false);
    else if (name == "btnShow6")
        Painted (btnShow6, e, false, false);
    else if (name == "btnShow12")
        Painted (btnShow12, e, false, false);
    else if (name == "btnFunctionLcd")
        Painted (btnFunctionLcd, e, true, false);
    else if (name == "btnFunctionFuncs")
        Painted (btnFunctionFuncs, e, true, false);
    else if (name.startsWith ("btnView"))
    {
        // The same exact-name test as for the follow buttons: "btnView2" fills index 1, while
        // "btnView" alone gives 0 and is ignored.
        const int view = name.getTrailingIntValue();
        if (view >= 1 && view <= 4 && name == "btnView" + juce::String (view))
            Painted (btnView[(size_t) view - 1], e, true, false);
    }
    else if (name == "ddShowAs")
    {
        DropDownCtrl::PROPERTIES p;
        DropDownCtrl::ReadSkinProperties (m_skin, &e, &p);
        auto dropDown = Vort3DropDownCtrl::CreateFromProperties (p);
        dropDown->setName (name);
        // The ids 1 and 3 are the types that SetShowAs takes, the same values that btnShow6 and
        // btnShow12 pass. Type 0, from btnShow3, has no entry, and ShowShowAs clears the selection
        // for it.
        dropDown->AddItem ("1", "Pedl-6", 1, 0);
        dropDown->AddItem ("2", "Pedl-12", 3, 0);
        dropDown->setWantsKeyboardFocus (true);
        WireChange (*dropDown, m_listeners.change);
        Replace (ddShowAs, std::move (dropDown), *m_parent);
        m_parent->addAndMakeVisible (*ddShowAs);
    }
}

void PedlSwitchEditorWidgets::BuildFunctionsWidget (const juce::XmlElement& e, const juce::XmlElement& section)
{
    const auto name = e.getStringAttribute ("name");
    // Added to the position of the widgets in this group, so they move together. The overlay's
    // dismiss button is the exception.
    const auto origin = FunctionsOrigin();
    // Each row pairs a skin name with the address of the member to fill, so one loop can build
    // widgets that differ only in name and slot.
    struct FITTED { const char* name; std::unique_ptr<VEXLLabelComponent>* slot; };
    const FITTED fitted[] = { { "labelTitle", &functionsTitle }, { "labelColor", &labelColor },
                              { "labelTap", &tap.label },        { "labelHold", &hold.label },
                              { "labelLayoutLinks", &labelLayoutLinks }, { "labelOverride", &labelOverride } };
    for (const auto& f : fitted)
        if (name == f.name)
        {
            Label (*f.slot, e, true, false, origin);
            return;
        }
    struct BUTTON { const char* name; std::unique_ptr<VEXLPaintedButton>* slot; bool toggles, hidden; };
    // The last two columns are whether the button toggles and whether it starts hidden. Only the
    // two colour buttons toggle, and only the two per-preset edit buttons start hidden.
    const BUTTON buttons[] = {
        { "btnLayoutLinks", &btnLayoutLinks, false, false }, { "btnOverrideEdit", &btnOverrideEdit, false, false },
        { "btnOverrideClear", &btnOverrideClear, false, false }, { "btnTapClear", &tap.clear, false, false },
        { "btnTapCopy", &tap.copy, false, false },           { "btnTapPaste", &tap.paste, false, false },
        { "btnHoldClear", &hold.clear, false, false },       { "btnHoldCopy", &hold.copy, false, false },
        { "btnHoldPaste", &hold.paste, false, false },       { "btnColorOff", &btnColorOff, true, false },
        { "btnColorDefault", &btnColorDefault, true, false }, { "btnTapPPEdit", &tap.ppEdit, false, true },
        { "btnHoldPPEdit", &hold.ppEdit, false, true },
    };
    for (const auto& b : buttons)
        if (name == b.name)
        {
            // Painted must have succeeded before the ids are set, as the slot may otherwise be
            // null. The id plays the same part as in the colour buttons, where it is the ring
            // colour; 0 is also what a click on btnColorDefault sends.
            if (Painted (*b.slot, e, b.toggles, b.hidden, origin))
            {
                if (b.slot == &btnColorOff)
                    btnColorOff->SetSecondaryParamId (12);
                else if (b.slot == &btnColorDefault)
                    btnColorDefault->SetSecondaryParamId (0);
            }
            return;
        }
    // Order in the skin matters for the overlay: "labelPPOverlay" has to come before
    // "btnPPOverlayDismiss", because the button is attached to the label only if the label already
    // exists.
    if (name == "fieldBackground")
        VEXLControlField::ReadSkinProperties (&e, &functionsFrame);
    else if (name == "labelLayoutLinksHelp")
        Label (labelLayoutLinksHelp, e, false, false, origin);
    else if (name == "labelOverrideHelp")
        Label (labelOverrideHelp, e, false, false, origin);
    else if (name == "labelPPOverlay")
        Label (labelPPOverlay, e, false, true, origin);
    else if (name == "btnPPOverlayDismiss")
    {
        // A child of the overlay, placed relative to it.
        if (Painted (btnPPOverlayDismiss, e, false, false) && labelPPOverlay != nullptr)
            labelPPOverlay->addAndMakeVisible (*btnPPOverlayDismiss);
    }
    else if (name == "color-selection")
    {
        colourSelectionImage = e.getStringAttribute ("image");
        colourSelectionPlacement = PedlWidgetMaking::Placement (e.getStringAttribute ("placement"));
    }
    else if (name == "dropdown_props")
        PedlWidgetMaking::FunctionDropDowns (m_skin, *m_parent, section, e, origin, m_listeners.change, tap, hold);
    else if (name == "color_btn_props")
        PedlWidgetMaking::ColourButtons (m_skin, *m_parent, section, e, origin, m_listeners.change, colourButtons);
    else if (name == "ddOverride")
    {
        DropDownCtrl::PROPERTIES p;
        DropDownCtrl::ReadSkinProperties (m_skin, &e, &p);
        auto dropDown = Vort3DropDownCtrl::CreateFromProperties (p);
        dropDown->setName (name);
        // The position in the skin is relative to the group, so the group's origin is added to the
        // top left corner of the bounds; the size is not touched here.
        dropDown->setTopLeftPosition (origin + BoundsOrigin (e.getStringAttribute ("bounds")));
        dropDown->SetName (e.getStringAttribute ("label"));
        dropDown->setWantsKeyboardFocus (true);
        WireChange (*dropDown, m_listeners.change);
        // The lists run in parallel and start with "None" under id -1, the value that SetOverride
        // gets to clear an override and that ShowOverride treats as inactive.
        juce::StringArray captions, texts { "None" };
        juce::Array<int> ids { -1 }, extras { 0 };
        for (int p = 0; p < 24; ++p)
        {
            // The text counts from 1 and the id from 0: "PP# 5" has id 4. ShowSwitchTexts adds the
            // one back when it shows an override.
            texts.add ("PP# " + juce::String (p + 1));
            ids.add (p);
            extras.add (0);
        }
        // One blank caption per text, 25 in all, so that every list has the same length.
        for (int i = 0; i < texts.size(); ++i)
            captions.add ({});
        dropDown->SetItems (nullptr, captions, texts, ids, extras, -1);
        dropDown->setTooltip ("Click to show menu.");
        // Starts on "None" until ShowOverride selects the real value.
        dropDown->SelectItemById (-1, false);
        Replace (ddOverride, std::move (dropDown), *m_parent);
        m_parent->addAndMakeVisible (*ddOverride);
    }
}

void PedlSwitchEditorWidgets::BuildSwitchTiles()
{
    // Tile positions are counted from the corner of the switches frame.
    const auto origin = switchesFrame.bounds.getPosition().roundToInt();
    for (int i = 0; i < kTileCount; ++i)
    {
        auto tile = std::make_unique<FootswitchCtrl> ("footswitch");
        tile->SetProperties (tileProperties);
        tile->setClickingTogglesState (true);
        // The radio group lets only one tile be on at a time, which ToggledTile relies on. With
        // the trigger on mouse down, the switch is selected at the press and not at the release.
        tile->setRadioGroupId (kTileRadioGroup);
        tile->setTriggeredOnMouseDown (true);
        tile->SetSwitchIndex ((juce::uint16) i);
        // This sets the size; the position it also sets is replaced below.
        tile->setBounds (tileProperties.bounds);
        const int column = i % 6;
        // Six columns, 150 pixels apart. The first six switches form the lower row at y 119 and
        // the rest the upper row at y 7. Tile 8 has column 2 and lands at (500, 7) from the
        // frame's corner.
        tile->setTopLeftPosition (origin + juce::Point<int> (200 + 150 * column, i < 6 ? 119 : 7));
        if (m_listeners.button != nullptr)
            tile->addListener (m_listeners.button);
        tile->SetDragListener (m_listeners.drag);
        // The true also delivers mouse events from components inside the tile, so a right click on
        // a tile's label still opens the switch menu.
        if (m_listeners.mouse != nullptr)
            tile->addMouseListener (m_listeners.mouse, true);
        Replace (tiles[(size_t) i], std::move (tile), *m_parent);
        m_parent->addAndMakeVisible (*tiles[(size_t) i]);
    }
}

// Searches by the index stored in the tile, not by its place in the array. The two agree after the
// build, but callers should not depend on that. Gives null when no tile has the index.
FootswitchCtrl* PedlSwitchEditorWidgets::TileOfSwitch (int switchIndex) const
{
    for (const auto& t : tiles)
        if (t != nullptr && (int) t->GetSwitchIndex() == switchIndex)
            return t.get();
    return nullptr;
}

// Gives null when no tile is on, which is the state before the first selection.
FootswitchCtrl* PedlSwitchEditorWidgets::ToggledTile() const
{
    for (const auto& t : tiles)
        if (t != nullptr && t->getToggleState())
            return t.get();
    return nullptr;
}

// What the editor shows ---------------------------------------------------------------------

void PedlSwitchEditorWidgets::ShowSwitchTexts (int switchIndex, const PEDL_SWITCH_STATE& st) const
{
    // In this category the tile shows the per-preset number in place of the function's text. That
    // number is printed as stored, while an override counts from 0: a stored override of 4 reads
    // "Override: PP# 5". A negative override clears the text. The last argument of the category
    // and function setters is true for tap and false for hold.
    constexpr int kPresetCategory = 9;
    auto* tile = TileOfSwitch (switchIndex);
    if (tile == nullptr)
        return;
    tile->SetLcdText (st.lcdTexts.text, true);
    tile->SetLcdText (st.lcdTexts.secondText, false);
    tile->SetOverrideText (st.override.value < 0 ? juce::String()
                                                 : juce::String::formatted ("Override: PP# %d", st.override.value + 1));
    tile->SetCategoryLabel (st.tapCategory.text, true);
    tile->SetFunctionLabel (st.tapCategory.value == kPresetCategory
                                ? juce::String::formatted ("PP#%d", st.tapPresetNumber.value)
                                : st.tapFunction.text,
                            true);
    tile->SetCategoryLabel (st.holdCategory.text, false);
    tile->SetFunctionLabel (st.holdCategory.value == kPresetCategory
                                ? juce::String::formatted ("PP#%d", st.holdPresetNumber.value)
                                : st.holdFunction.text,
                            false);
}

// A layout outside the range leaves every button off, yet its number is still written to the
// field. The field counts from 1, so layout 0 reads "1".
void PedlSwitchEditorWidgets::ShowLayout (int layout) const
{
    for (int i = 0; i < kLayoutCount; ++i)
        if (auto* b = layoutButtons[(size_t) i].get())
            b->setToggleState (i == layout, juce::dontSendNotification);
    if (auto* number = editLayoutNumber.get())
        number->SetText (juce::String::formatted ("%d", layout + 1));
}

// View 0 is the LCD text and 1 the functions. Another value lights neither button and takes the
// tiles out of the LCD view.
void PedlSwitchEditorWidgets::ShowTileView (int view) const
{
    if (btnFunctionLcd != nullptr)
        btnFunctionLcd->setToggleState (view == 0, juce::dontSendNotification);
    if (btnFunctionFuncs != nullptr)
        btnFunctionFuncs->setToggleState (view == 1, juce::dontSendNotification);
    for (auto& t : tiles)
        if (t != nullptr)
            t->SetLcdView (view == 0);
}

void PedlSwitchEditorWidgets::ShowShowAs (int type, int viewCount) const
{
    // Types outside 0 to 2 count as 3, so 7 or -1 lights btnShow12. Type 2 has no button of its
    // own and lights btnShow3, as type 0 does.
    const int index = type >= 0 && type <= 2 ? type : 3;
    auto* on = index == 1 ? btnShow6.get() : index == 3 ? btnShow12.get() : btnShow3.get();
    for (auto* b : { btnShow3.get(), btnShow6.get(), btnShow12.get() })
        if (b != nullptr)
            b->setToggleState (b == on, juce::dontSendNotification);
    // A type with no entry, such as 0, must clear the selection, or the list would go on showing
    // the previous type.
    if (auto* dd = ddShowAs.get())
        if (! dd->SelectItemById (type, false))
            dd->SetSelectedIndex (-1, false);
    // Only the views that exist can be clicked: a count of 2 enables the first two buttons, and 0
    // disables all four.
    for (int v = 0; v < 4; ++v)
        if (auto* b = btnView[(size_t) v].get())
            b->setEnabled (v < viewCount);
}

void PedlSwitchEditorWidgets::ShowView (int view) const
{
    // An unknown view is shown as the first one, so the row is not left without a lit button.
    const int shown = view >= 0 && view <= 3 ? view : 0;
    for (int v = 0; v < 4; ++v)
        if (auto* b = btnView[(size_t) v].get())
            b->setToggleState (v == shown, juce::dontSendNotification);
}

void PedlSwitchEditorWidgets::ShowOverride (int override, bool overlay) const
{
    // Id 0 is a real override, the first per-preset switch, so the test is for negative values and
    // not for zero.
    const bool active = override >= 0;
    if (auto* dd = ddOverride.get())
    {
        dd->SelectItemById (override, false);
        if (auto* caption = dd->GetCaptionLabel())
            caption->SetSelected (active);
    }
    if (auto* label = labelOverride.get())
        label->SetSelected (active);
    if (auto* help = labelOverrideHelp.get())
        help->setText (active ? "Don't forget to save the preset after making any changes!"
                              : "Select a Per-Preset Switch # above to enable the current preset to override this "
                                "footswitch with custom settings.",
                       juce::dontSendNotification);
    for (auto* b : { btnOverrideEdit.get(), btnOverrideClear.get() })
        if (b != nullptr)
            b->setEnabled (active);
    // The overlay needs both an active override and the caller's consent; clearing the override
    // hides it whatever the caller passes.
    if (auto* shade = labelPPOverlay.get())
        shade->setVisible (active && overlay);
}

void PedlSwitchEditorWidgets::ShowEzMode (bool shown, const juce::String& text) const
{
    if (auto* label = labelEzMode.get())
    {
        label->setVisible (shown);
        label->setText (text, juce::dontSendNotification);
    }
    if (auto* help = labelEzModeHelp.get())
        help->setVisible (shown);
    if (auto* button = btnEZMode.get())
        button->setToggleState (shown, juce::dontSendNotification);
    // The follow buttons are only disabled and keep their toggles. FollowedUnits reads the toggle
    // alone, so a unit chosen earlier still counts while EZ mode is shown.
    for (auto& b : btnShowEdits)
        if (b != nullptr)
            b->setEnabled (! shown);
}

// Locks what EZ mode takes out of the user's hands here: the three size buttons and the tiles,
// which blink meanwhile. Passing false undoes both. The view and layout buttons are not touched.
void PedlSwitchEditorWidgets::EnableForEz (bool ez) const
{
    for (auto* b : { btnShow3.get(), btnShow6.get(), btnShow12.get() })
        if (b != nullptr)
            b->setEnabled (! ez);
    for (auto& t : tiles)
        if (t != nullptr)
        {
            t->setEnabled (! ez);
            t->SetBlinking (ez);
        }
}

std::array<bool, 4> PedlSwitchEditorWidgets::FollowedUnits() const
{
    // A unit whose button is missing from the skin counts as not followed. Index 0 is unit 1.
    std::array<bool, 4> followed {};
    for (size_t n = 0; n < followed.size(); ++n)
        followed[n] = btnShowEdits[n] != nullptr && btnShowEdits[n]->getToggleState();
    return followed;
}

// Focus and paint ---------------------------------------------------------------------------

int PedlSwitchEditorWidgets::SetFocusOrder()
{
    // Null slots are collected too, so the count checked below depends on the code and not on
    // which widgets a skin supplies.
    std::vector<juce::Component*> order;
    const auto add = [&order] (juce::Component* c) { order.push_back (c); };
    for (auto& b : layoutButtons)
        add (b.get());
    for (auto& b : btnShowEdits)
        add (b.get());
    for (juce::Component* c : std::initializer_list<juce::Component*> { btnShowEditsHelp.get(), btnEZMode.get(), btnDevices.get(),
                                                                        btnCsMidi.get(), btnFSConfig.get(), btnShow3.get(),
                                                                        btnShow6.get(), btnShow12.get(), ddShowAs.get(),
                                                                        btnShowAsHelp.get(), btnFunctionLcd.get(),
                                                                        btnFunctionFuncs.get() })
        add (c);
    // Tiles 6 to 11 come first because they form the upper row, so the focus moves from top to
    // bottom.
    for (int i = 6; i < 12; ++i)
        add (tiles[(size_t) i].get());
    for (int i = 0; i < 6; ++i)
        add (tiles[(size_t) i].get());
    for (auto& b : colourButtons)
        add (b.get());
    add (btnColorOff.get());
    add (btnColorDefault.get());
    for (auto* side : { &tap, &hold })
    {
        add (side->copy.get());
        add (side->paste.get());
        add (side->clear.get());
        add (side->category.get());
        add (side->function.get());
        for (auto& v : side->values)
            add (v.get());
        add (side->ppEdit.get());
        add (side->display.get());
        add (side->custom.get());
    }
    for (juce::Component* c : std::initializer_list<juce::Component*> { btnLayoutLinks.get(), ddOverride.get(),
                                                                        btnOverrideEdit.get(), btnOverrideClear.get() })
        add (c);
    // Adding or removing a widget above means changing this number as well.
    jassert (order.size() == 82);
    // Numbers run from 1, as JUCE reads 0 as no explicit order, and skip missing widgets without
    // leaving a gap. The result is the number of widgets that got a place.
    int next = 0;
    for (auto* c : order)
        if (c != nullptr)
            c->setExplicitFocusOrder (++next);
    return next;
}

void PedlSwitchEditorWidgets::Paint (juce::Graphics& g) const
{
    // The fill covers the whole area, so it comes first. The frames are drawn in list order, which
    // puts the layout name's frame on top of the layouts frame.
    g.fillAll (juce::Colour (0xff2a2a2a));
    for (const auto* frame : { &layoutsFrame, &layoutNameFrame, &switchesFrame, &functionsFrame })
        DrawControlField (g, *frame);
}
