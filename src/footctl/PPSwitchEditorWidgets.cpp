/*
 * Builds the editor's child widgets from the skin's XML, on two containers, one for the overrides
 * page and one for the definitions page, and paints the frames behind them. Build makes the page
 * widgets first, because they place the containers that later positions are measured from, and the
 * switch tiles last. Within a section the order of the XML elements counts too: a background frame
 * sets the origin for what follows it, and the layout headers set the base for their rows. A
 * widget the skin does not describe stays a null pointer, so code that uses the widgets tests for
 * null. Clicks and changes go to the listeners handed to Build.
 */
#include "footctl/PPSwitchEditorWidgets.h"

#include "device/family/PedlParamIds.h"
#include "footctl/PedlFunctionColumn.h"
#include "skin/SkinManager.h"

namespace
{
using PedlWidgetMaking::Replace;

const char* const kEditTooltip = "Click here to jump to the Per-Preset defintion.";

// A null listener is allowed and leaves the control unconnected.
void WireChange (VEXLEffectParam& control, juce::ChangeListener* listener)
{
    if (listener != nullptr)
        control.addChangeListener (listener);
}

// Gives 25 names: "None" at index 0, then "PP# 1" to "PP# 24", so the index of a name equals the
// number shown in it.
juce::StringArray OverrideNames()
{
    juce::StringArray names { "None" };
    for (int p = 1; p <= PPSwitchEditorWidgets::kTiles; ++p)
        names.add ("PP# " + juce::String (p));
    return names;
}
} // namespace

// Closes any open picker while its drop-down still exists; the members are destroyed only after
// this body has run.
PPSwitchEditorWidgets::~PPSwitchEditorWidgets()
{
    for (auto* side : { &tap, &hold })
    {
        for (auto* d : { side->category.get(), side->function.get(), side->display.get() })
            if (d != nullptr)
                d->ClosePicker();
        for (auto& v : side->values)
            if (v != nullptr)
                v->ClosePicker();
    }
}

// Turns a frame's position in the window into one inside the container by taking off the
// container's y. A frame at (10, 100) with the container at y 40 gives (10, 60). The container
// must have been placed before this is called.
juce::Point<int> PPSwitchEditorWidgets::OriginOf (const CONTROL_FIELD_FRAME& frame, const juce::Component& container) const
{
    const auto at = frame.bounds.getPosition().roundToInt();
    return { at.x, at.y - container.getY() };
}

void PPSwitchEditorWidgets::Build (const SkinManager* skin, juce::Component& window, const LISTENERS& listeners)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_skin = skin;
    m_window = &window;
    m_listeners = listeners;
    // Both containers are added hidden, and before the skin is looked at, so they are children of
    // the window even when there is no skin.
    window.addChildComponent (overrides);
    window.addChildComponent (definitions);
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    if (root == nullptr)
        return;
    if (const auto* section = root->getChildByName ("PPSwitchEditor"))
    {
        // Has to come before the other passes: it sets the containers' bounds, and OriginOf reads
        // their y for each frame below.
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-Page"))
            BuildPageWidget (*e);
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-Overrides"))
            BuildOverridesWidget (*e, *section);
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-Switches"))
        {
            const auto name = e->getStringAttribute ("name");
            if (name == "background_field_stroke")
            {
                VEXLControlField::ReadSkinProperties (e, &switchesStroke);
                // Kept for BuildSwitchTiles, which places the tiles relative to it.
                switchesOrigin = OriginOf (switchesStroke, definitions);
            }
            else if (name == "background_field_fill")
                VEXLControlField::ReadSkinProperties (e, &switchesFill);
        }
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-Functions"))
            BuildFunctionsWidget (*e, *section);
        // The images are kept in the order in which the skin lists them.
        for (const auto* e : section->getChildWithTagNameIterator ("Widget-ring"))
            ringImages.add (e->getStringAttribute ("image"));
    }
    // Runs after the section above because the tiles need switchesOrigin. Without this element no
    // tile is made.
    if (const auto* tileSection = root->getChildByName ("PerPresetFootSwitch"))
    {
        PPFootSwitchCtrl::ReadSkinProperties (skin, tileSection, tileProperties);
        BuildSwitchTiles();
    }
}

void PPSwitchEditorWidgets::BuildPageWidget (const juce::XmlElement& e)
{
    const auto name = e.getStringAttribute ("name");
    if (name == "button")
    {
        // Buttons take the tab slots in skin order, and those beyond the last slot are ignored.
        const auto free = std::find (tabs.begin(), tabs.end(), nullptr);
        if (free == tabs.end() || ! PedlWidgetMaking::Label (m_skin, *m_window, *free, e, false, false))
            return;
        auto& tab = **free;
        tab.EnableChangeNotification (true, false);
        WireChange (tab, m_listeners.change);
        // The slot index doubles as the page number given to ShowPage, so the skin must list the
        // overrides tab (0) before the definitions tab (1).
        tab.SetMessageId ((int) std::distance (tabs.begin(), free));
    }
    else if (name == "background_page_stroke")
        VEXLControlField::ReadSkinProperties (&e, &pageStroke);
    else if (name == "background_page_fill")
        VEXLControlField::ReadSkinProperties (&e, &pageFill);
    else if (name == "parentOverrides" || name == "parentDefinitions")
    {
        const auto at = PedlWidgetMaking::BoundsOrigin (e.getStringAttribute ("bounds"));
        auto& container = name == "parentOverrides" ? overrides : definitions;
        // Only the position comes from the skin; the size follows the window, which must have its
        // size by now. A window 700 high with the container at y 40 gives a height of 660, ending
        // at the window's bottom edge.
        container.setBounds (at.x, at.y, m_window->getWidth(), m_window->getHeight() - at.y);
    }
}

void PPSwitchEditorWidgets::BuildOverridesWidget (const juce::XmlElement& e, const juce::XmlElement& section)
{
    const auto name = e.getStringAttribute ("name");
    if (name == "background_field_stroke")
    {
        VEXLControlField::ReadSkinProperties (&e, &overridesStroke);
        overridesOrigin = OriginOf (overridesStroke, overrides);
    }
    else if (name == "background_field_fill")
        VEXLControlField::ReadSkinProperties (&e, &overridesFill);
    else if (name == "labelLayoutHeader")
    {
        // This element supplies only the style. Each Widget-Overrides-Header element supplies a
        // place, and the first one becomes LAYOUT 1. Places beyond the ninth are ignored, and with
        // fewer the remaining slots stay null, which BuildRows allows for.
        int made = 0;
        for (const auto* h : section.getChildWithTagNameIterator ("Widget-Overrides-Header"))
        {
            if (made >= kLayouts)
                break;
            const juce::Point<int> at (h->getIntAttribute ("x"), h->getIntAttribute ("y"));
            auto& slot = headers[(size_t) made];
            if (! PedlWidgetMaking::Label (m_skin, overrides, slot, e, false, false))
                return;
            // The skin's x and y count from the overrides frame, so that frame's element must come
            // before this one.
            slot->setTopLeftPosition (overridesOrigin + at);
            slot->setText (juce::String::formatted ("LAYOUT %d", made + 1), juce::dontSendNotification);
            ++made;
        }
    }
    else if (name == "labelLayoutNumber" || name == "labelLayoutType" || name == "labelLayoutPpEdit")
    {
        // The three label grids differ only in tag, text and wiring, so one branch builds them all
        // and the address of the chosen grid tells them apart.
        auto& grid = name == "labelLayoutNumber" ? numbers : name == "labelLayoutType" ? types : editLabels;
        const char* tag = name == "labelLayoutNumber" ? "Widget-Overrides-Number"
                        : name == "labelLayoutType"   ? "Widget-Overrides-Type"
                                                      : "Widget-Overrides-PP-Edit";
        const bool edit = &grid == &editLabels;
        BuildRows (section, tag, [&] (int L, int s) -> juce::Component* {
            auto& slot = grid[(size_t) L][(size_t) s];
            if (! PedlWidgetMaking::Label (m_skin, overrides, slot, e, false, edit))
                return nullptr;
            if (&grid == &numbers)
                slot->setText (juce::String::formatted ("%d", s + 1), juce::dontSendNotification);
            else if (&grid == &types)
                slot->setText ({}, juce::dontSendNotification);
            else
            {
                slot->setText ("...", juce::dontSendNotification);
                slot->setTooltip (kEditTooltip);
                slot->EnableChangeNotification (true, false);
                WireChange (*slot, m_listeners.change);
                // Means no switch yet: a click is still reported, but EditOverrideRow rejects -1.
                slot->SetMessageId (-1);
            }
            return slot.get();
        });
    }
    else if (name == "ddLayoutPp")
    {
        // The style and the names are read once and shared by all the rows' drop-downs.
        DropDownCtrl::PROPERTIES style;
        DropDownCtrl::ReadSkinProperties (m_skin, &e, &style);
        const auto names = OverrideNames();
        BuildRows (section, "Widget-Overrides-PP", [&] (int L, int s) -> juce::Component* {
            auto dropDown = Vort3DropDownCtrl::CreateFromProperties (style);
            if (dropDown == nullptr)
                return nullptr;
            dropDown->setName ("ddLayoutPp");
            WireChange (*dropDown, m_listeners.change);
            uint16_t block = 0, param = 0;
            // Ties the drop-down to the device parameter of its layout and row. If the position
            // has none, the ids are left as created.
            if (PresetPedlSwitchParam (L, s, block, param))
            {
                dropDown->SetEffectId (block);
                dropDown->SetParamId (param);
            }
            PedlFunctionColumn::FillValueList (dropDown.get(), &names, names.size(), -1, -1);
            auto& slot = overrideDropDowns[(size_t) L][(size_t) s];
            // The local pointer is empty after this move, so the lines below go through the slot.
            Replace (slot, std::move (dropDown), overrides);
            overrides.addAndMakeVisible (*slot);
            return slot.get();
        });
    }
    else if (name == "btnCopyAll" || name == "btnPasteAll" || name == "btnClearAll")
    {
        auto& slot = name == "btnCopyAll" ? btnCopyAll : name == "btnPasteAll" ? btnPasteAll : btnClearAll;
        // These three are given no change listener, unlike the buttons of the functions column,
        // because the editor handles them in buttonClicked. Adding one would report each click by
        // two routes.
        if (PedlWidgetMaking::Painted (m_skin, overrides, slot, e, false, false, nullptr) && m_listeners.button != nullptr)
            slot->addListener (m_listeners.button);
    }
}

// Places a column of widgets under each layout header: make creates the widget for a layout and
// row, and this sets its position. With a header at (20, 10), an offset of (0, 30) and a step of
// 25, row 0 lands at (20, 40) and row 2 at (20, 90). The headers must exist first.
void PPSwitchEditorWidgets::BuildRows (const juce::XmlElement& section, const char* tag,
                                       const std::function<juce::Component* (int, int)>& make)
{
    const auto* place = section.getChildByName (tag);
    if (place == nullptr)
        return;
    const auto offset = PedlWidgetMaking::BoundsOrigin (place->getStringAttribute ("offset"));
    const int step = place->getIntAttribute ("y", 0);
    juce::Point<int> base;
    for (int L = 0; L < kLayouts; ++L)
    {
        // A layout without a header keeps the previous layout's base.
        if (auto* header = headers[(size_t) L].get())
            base = header->getPosition() + offset;
        // Counts the widgets made, not the rows tried, so a row for which make returns null leaves
        // no gap and the next one moves up.
        int made = 0;
        for (int s = 0; s < kRows; ++s)
            if (auto* c = make (L, s))
                c->setTopLeftPosition (base + juce::Point<int> (0, step * made++));
    }
}

void PPSwitchEditorWidgets::BuildFunctionsWidget (const juce::XmlElement& e, const juce::XmlElement& section)
{
    const auto name = e.getStringAttribute ("name");
    if (name == "fieldBackground")
    {
        VEXLControlField::ReadSkinProperties (&e, &functionsFrame);
        functionsOrigin = OriginOf (functionsFrame, definitions);
        return;
    }
    // Set by the fieldBackground element, which therefore has to come first in the skin; widgets
    // read before it would be placed from the old origin.
    const auto origin = functionsOrigin;
    struct LABEL { const char* name; std::unique_ptr<VEXLLabelComponent>* slot; bool fitted; };
    const LABEL labels[] = { { "labelTitle", &labelTitle, true },       { "labelColor", &labelColor, true },
                             { "labelTap", &tap.label, true },          { "labelHold", &hold.label, true },
                             { "labelLayoutLinks", &labelLayoutLinks, true }, { "labelHelp", &labelHelp, false },
                             { "labelLayoutLinksHelp", &labelLayoutLinksHelp, false } };
    for (const auto& l : labels)
        if (name == l.name)
        {
            PedlWidgetMaking::Label (m_skin, definitions, *l.slot, e, l.fitted, false, origin);
            return;
        }
    // A colour of -1 marks a button that sets no ring colour. The values 12 and 0 are the ones the
    // editor sends for off and default.
    struct BUTTON { const char* name; std::unique_ptr<VEXLPaintedButton>* slot; int colour; };
    const BUTTON buttons[] = { { "btnTapClear", &tap.clear, -1 },   { "btnTapCopy", &tap.copy, -1 },
                               { "btnTapPaste", &tap.paste, -1 },   { "btnHoldClear", &hold.clear, -1 },
                               { "btnHoldCopy", &hold.copy, -1 },   { "btnHoldPaste", &hold.paste, -1 },
                               { "btnLayoutLinks", &btnLayoutLinks, -1 }, { "btnColorOff", &btnColorOff, 12 },
                               { "btnColorDefault", &btnColorDefault, 0 } };
    for (const auto& b : buttons)
        if (name == b.name)
        {
            // The colour is set only if the button was made and its colour is not negative; cast
            // to uint16_t, -1 would turn into 65535.
            if (PedlWidgetMaking::Painted (m_skin, definitions, *b.slot, e, false, false, m_listeners.change, origin)
                && b.colour >= 0)
                (*b.slot)->SetSecondaryParamId ((uint16_t) b.colour);
            return;
        }
    if (name == "dropdown_props")
        PedlWidgetMaking::FunctionDropDowns (m_skin, definitions, section, e, origin, m_listeners.change, tap, hold);
    else if (name == "color_btn_props")
        PedlWidgetMaking::ColourButtons (m_skin, definitions, section, e, origin, m_listeners.change, colourButtons);
    else if (name == "color-selection")
    {
        colourSelectionImage = e.getStringAttribute ("image");
        colourSelectionPlacement = PedlWidgetMaking::Placement (e.getStringAttribute ("placement"));
    }
}

void PPSwitchEditorWidgets::BuildSwitchTiles()
{
    for (int n = 0; n < kTiles; ++n)
    {
        // Lays the 24 tiles out in four rows of six. Tile 13 gets r = 2 and c = 1, which puts it
        // at (217, 166) from switchesOrigin.
        const int r = n / 6, c = n % 6;
        auto tile = std::make_unique<PPFootSwitchCtrl> ("footswitch");
        tile->SetProperties (tileProperties);
        tile->SetSwitchNumber ((juce::uint16) n);
        tile->setClickingTogglesState (true);
        // One radio group keeps a single tile lit. JUCE applies a group among siblings, so the
        // tiles must all share the same parent.
        tile->setRadioGroupId (kTileRadioGroup);
        // The click fires on the press, not the release. The switch menu also opens on a press and
        // works on the selected switch, so the selection must not wait for the release.
        tile->setTriggeredOnMouseDown (true);
        tile->setWantsKeyboardFocus (true);
        tile->setBounds (tileProperties.bounds);
        // Overrides the position that setBounds has just applied; only the size from the tile
        // properties remains.
        tile->setTopLeftPosition (switchesOrigin + juce::Point<int> (8 + 209 * c, 8 + 79 * r));
        if (m_listeners.button != nullptr)
            tile->addListener (m_listeners.button);
        // The second argument passes on events from the tile's child components too, so the
        // component in an event may be a child and not the tile.
        if (m_listeners.mouse != nullptr)
            tile->addMouseListener (m_listeners.mouse, true);
        Replace (tiles[(size_t) n], std::move (tile), definitions);
        definitions.addAndMakeVisible (*tiles[(size_t) n]);
    }
}

// Null both for a number outside 0 to 23 and for a tile that was not built.
PPFootSwitchCtrl* PPSwitchEditorWidgets::Tile (int presetSwitch) const
{
    return presetSwitch >= 0 && presetSwitch < kTiles ? tiles[(size_t) presetSwitch].get() : nullptr;
}

// Sets the keyboard order: tiles, ring colours, the tap column, the hold column, then the layout
// links button. Returns how many widgets got a place.
int PPSwitchEditorWidgets::SetFocusOrder()
{
    std::vector<juce::Component*> order;
    for (auto& t : tiles)
        order.push_back (t.get());
    for (auto& b : colourButtons)
        order.push_back (b.get());
    order.push_back (btnColorOff.get());
    order.push_back (btnColorDefault.get());
    for (auto* side : { &tap, &hold })
    {
        for (juce::Component* c : std::initializer_list<juce::Component*> { side->copy.get(), side->paste.get(),
                                                                            side->clear.get(), side->category.get(),
                                                                            side->function.get() })
            order.push_back (c);
        for (auto& v : side->values)
            order.push_back (v.get());
        order.push_back (side->display.get());
        order.push_back (side->custom.get());
    }
    order.push_back (btnLayoutLinks.get());
    // Null entries are counted here, so this checks that the list above is complete, not that the
    // skin supplied each widget. Adding a widget to the order means changing kFocusPlaces as well.
    jassert ((int) order.size() == kFocusPlaces);
    int next = 0;
    // Numbers start at 1 because JUCE takes 0 as no explicit order. Missing widgets use up no
    // number.
    for (auto* c : order)
        if (c != nullptr)
            c->setExplicitFocusOrder (++next);
    return next;
}

void PPSwitchEditorWidgets::Paint (juce::Graphics& g, int page) const
{
    g.fillAll (juce::Colour (0xff2a2a2a));
    // Page 0 shows the overrides frames and page 1 the definitions frames; another page gets the
    // plain background only. Frames are drawn in the order listed, later ones over earlier ones,
    // so the strokes must stay ahead of the fills.
    if (page == 0)
        for (const auto* frame : { &overridesStroke, &pageStroke, &overridesFill, &pageFill })
            DrawControlField (g, *frame);
    else if (page == 1)
        for (const auto* frame : { &switchesStroke, &pageStroke, &switchesFill, &pageFill, &functionsFrame })
            DrawControlField (g, *frame);
}
