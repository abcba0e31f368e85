/*
 * Shows one footswitch in either of two views, LCD or function, and lets it be dragged onto
 * another. SetProperties builds the labels from a skin record, and SetLcdView then switches which
 * of them are visible and where the index sits. A timer drives the blink pattern, which
 * paintButton turns into a changing border. A drop changes nothing in the tiles themselves: the
 * target passes source, target and drop mode to its drag listener.
 */
#include "editor/grid/FootswitchCtrl.h"

#include "editor/EditorServices.h"
#include "skin/ImageDepot.h"
#include "skin/SkinRectangle.h"

namespace
{
constexpr int kBlinkMs = 100;
// Ticks count from 0 to 4 and groups from 0 to 3, so the whole pattern takes 20 ticks of 100 ms,
// or two seconds.
constexpr int kTicksPerGroup = 4, kGroupsPerCycle = 3, kLitTicks = 2;
} // namespace

void FootswitchCtrl::DragListener::SwitchDropped (FootswitchCtrl*, FootswitchCtrl*, int) {}

FootswitchCtrl::FootswitchCtrl (const juce::String& name) : SwitchTile (name), m_imageDepot (EditorServices::Current().images) {}

FootswitchCtrl::~FootswitchCtrl()
{
    // Stopped first, so that no blink callback comes while the tile is being taken apart.
    stopTimer();
    for (auto& label : m_labels)
        if (label != nullptr)
            removeChildComponent (label.get());
}

void FootswitchCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    // Starting from a fresh record means a null element gives the defaults and a second read keeps
    // nothing from the first.
    out = PROPERTIES();
    if (element == nullptr)
        return;
    ReadStyle (*element, out);
    out.boundsLedRingLcd = ParseSkinRectangle (element->getStringAttribute ("boundsLedRingLcd"));
    out.boundsLedRingFunc = ParseSkinRectangle (element->getStringAttribute ("boundsLedRingFunc"));
    // Matches children of one tag by their name attribute and reads each into the record paired
    // with it. Unknown names are skipped, and labels missing from the skin keep their default
    // record.
    const auto labelsOf = [&] (const char* tag, std::initializer_list<std::pair<const char*, VEXLLabelComponent::PROPERTIES*>> names) {
        for (const auto* child : element->getChildWithTagNameIterator (tag))
            for (const auto& [name, record] : names)
                if (child->getStringAttribute ("name") == name)
                    VEXLLabelComponent::ReadSkinProperties (skin, child, record);
    };
    labelsOf ("Widget", { { "labelOverride", &out.labelOverride }, { "labelIndex", &out.labelIndex } });
    labelsOf ("Widget-LCD", { { "labelTap", &out.labelTap }, { "labelHold", &out.labelHold } });
    labelsOf ("Widget-Function", { { "tagTap", &out.tagTap }, { "tagHold", &out.tagHold },
                                   { "labelTapCategory", &out.labelTapCategory }, { "labelTapFunction", &out.labelTapFunction },
                                   { "labelHoldCategory", &out.labelHoldCategory }, { "labelHoldFunction", &out.labelHoldFunction } });
    // The fields share this tag with the two LCD labels but need a different reader, hence a
    // second pass.
    for (const auto* child : element->getChildWithTagNameIterator ("Widget-LCD"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "fieldTap")
            VEXLControlField::ReadSkinProperties (child, &out.fieldTap);
        else if (name == "fieldHold")
            VEXLControlField::ReadSkinProperties (child, &out.fieldHold);
    }
}

void FootswitchCtrl::SetProperties (const PROPERTIES& p)
{
    m_properties = p;
    // In the order the tile stacks them, shown as the LCD view shows them.
    const std::tuple<LABEL, const VEXLLabelComponent::PROPERTIES*, bool> order[] = {
        { OVERRIDE, &p.labelOverride, true },         { INDEX, &p.labelIndex, true },
        { TAG_TAP, &p.tagTap, false },                { TAG_HOLD, &p.tagHold, false },
        { TAP_CATEGORY, &p.labelTapCategory, false }, { TAP_FUNCTION, &p.labelTapFunction, false },
        { HOLD_CATEGORY, &p.labelHoldCategory, false }, { HOLD_FUNCTION, &p.labelHoldFunction, false },
        { LCD_TAP, &p.labelTap, true },               { LCD_HOLD, &p.labelHold, true },
    };
    // The array order matters, because children added later lie on top of earlier ones.
    for (const auto& [which, record, shown] : order)
        ReplaceLabel (m_labels[which], *record, shown);
    repaint();
}

void FootswitchCtrl::SetLcdText (const juce::String& text, bool tap) { SetLabelText (GetLabel (tap ? LCD_TAP : LCD_HOLD), text); }
void FootswitchCtrl::SetCategoryLabel (const juce::String& text, bool tap) { SetLabelText (GetLabel (tap ? TAP_CATEGORY : HOLD_CATEGORY), text); }
void FootswitchCtrl::SetFunctionLabel (const juce::String& text, bool tap) { SetLabelText (GetLabel (tap ? TAP_FUNCTION : HOLD_FUNCTION), text); }
void FootswitchCtrl::SetOverrideText (const juce::String& text) { SetLabelText (GetLabel (OVERRIDE), text); }

void FootswitchCtrl::SetSwitchIndex (juce::uint16 index)
{
    m_switchIndex = index;
    // The index counts from zero and the label from one, so 0 shows "1". The sum is an int and
    // cannot wrap at 65535.
    SetLabelText (GetLabel (INDEX), juce::String (index + 1));
}

void FootswitchCtrl::SetLcdView (bool lcd)
{
    if (lcd == m_lcdView)
        return;
    m_lcdView = lcd;
    // The index label sits in the same rectangle that paintButton gives to the ring, so both must
    // change with the view. The override label is not touched and stays in both views.
    if (auto* index = GetLabel (INDEX))
        index->setBounds (lcd ? m_properties.boundsLedRingLcd : m_properties.boundsLedRingFunc);
    for (auto which : { LCD_TAP, LCD_HOLD })
        if (auto* label = GetLabel (which))
            label->setVisible (lcd);
    for (auto which : { TAG_TAP, TAG_HOLD, TAP_CATEGORY, TAP_FUNCTION, HOLD_CATEGORY, HOLD_FUNCTION })
        if (auto* label = GetLabel (which))
            label->setVisible (! lcd);
    repaint();
}

void FootswitchCtrl::SetBlinking (bool on)
{
    // Asking again while already blinking does not restart the pattern.
    if (on == m_blinking)
        return;
    m_blinking = on;
    if (on)
    {
        m_blinkTicks = 0;
        m_blinkCycles = 0;
        startTimer (kBlinkMs);
    }
    else
    {
        stopTimer();
    }
    repaint();
}

void FootswitchCtrl::timerCallback()
{
    // Groups of five ticks lit for three, and every fourth group lit throughout: the
    // device's pattern for "this is the switch you pressed".
    if (++m_blinkTicks > kTicksPerGroup)
    {
        m_blinkTicks = 0;
        ++m_blinkCycles;
    }
    bool lit = m_blinkTicks <= kLitTicks;
    if (m_blinkCycles > kGroupsPerCycle)
        m_blinkCycles = 0;
    else if (m_blinkCycles == kGroupsPerCycle)
        lit = true;
    if (lit != m_blinkLit)
    {
        m_blinkLit = lit;
        repaint();
    }
}

void FootswitchCtrl::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    auto border = BorderFor (getToggleState(), highlighted, down);
    // Blinking shows only while the switch is toggled on, and then it overrides the hover and
    // pressed borders.
    if (m_blinking && getToggleState())
        border = m_blinkLit ? BORDER_DOWN : BORDER_NORMAL;
    PaintFrame (g, m_properties, border);
    if (m_lcdView)
    {
        DrawControlField (g, m_properties.fieldTap);
        DrawControlField (g, m_properties.fieldHold);
    }
    PaintRing (g, m_lcdView ? m_properties.boundsLedRingLcd : m_properties.boundsLedRingFunc);
}

int FootswitchCtrl::GetDropMode()
{
    // Ctrl alone moves, Shift alone copies, and neither or both together swap. The keys are read
    // at the moment of the call, so a drop follows what is held on release, not at the start of
    // the drag.
    const auto mods = juce::ModifierKeys::currentModifiers;
    if (mods.isCtrlDown() && ! mods.isShiftDown())
        return DROP_MOVE;
    if (mods.isShiftDown() && ! mods.isCtrlDown())
        return DROP_COPY;
    return DROP_SWAP;
}

void FootswitchCtrl::UpdateDragCursor()
{
    const int mode = GetDropMode();
    // The last mode is remembered so that a stream of drag moves does not set the same cursor
    // again. It is stored after the cursor was found, which means a missing cursor is tried again
    // on the next move.
    if (mode == m_dragCursorMode || m_imageDepot == nullptr)
        return;
    const auto kind = mode == DROP_MOVE ? ImageDepot::CURSOR_MOVE : mode == DROP_COPY ? ImageDepot::CURSOR_COPY : ImageDepot::CURSOR_SWAP;
    const auto* cursor = m_imageDepot->GetCursor (kind);
    if (cursor == nullptr)
        return;
    setMouseCursor (*cursor);
    m_dragCursorMode = mode;
}

void FootswitchCtrl::mouseDrag (const juce::MouseEvent& e)
{
    juce::Button::mouseDrag (e);
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    if (! isEnabled() || ! e.mouseWasDraggedSinceMouseDown() || container == nullptr)
        return;
    // This runs on each drag movement; the container ignores repeated starts while the drag is
    // under way, and the cursor update still follows the modifier keys.
    container->startDragging (juce::String (kDragDescription), this, juce::ScaledImage(), false, nullptr, nullptr);
    UpdateDragCursor();
}

void FootswitchCtrl::mouseUp (const juce::MouseEvent& e)
{
    juce::Button::mouseUp (e);
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    if (container != nullptr && container->isDragAndDropActive())
    {
        setMouseCursor (juce::MouseCursor::NormalCursor);
        // GetDropMode does not return DROP_NONE, so the next drag is certain to see a changed mode
        // and set its cursor.
        m_dragCursorMode = DROP_NONE;
    }
}

bool FootswitchCtrl::isInterestedInDragSource (const SourceDetails& details)
{
    // Refuses the tile itself and drags with another description, such as those of grid blocks.
    return details.sourceComponent.get() != this && details.description.toString() == kDragDescription;
}

// The ordinary mouse-over look doubles as the drop highlight.
void FootswitchCtrl::itemDragEnter (const SourceDetails&) { setState (juce::Button::buttonOver); }
void FootswitchCtrl::itemDragMove (const SourceDetails& details) { itemDragEnter (details); }
void FootswitchCtrl::itemDragExit (const SourceDetails&) { setState (juce::Button::buttonNormal); }

void FootswitchCtrl::itemDropped (const SourceDetails& details)
{
    auto* source = dynamic_cast<FootswitchCtrl*> (details.sourceComponent.get());
    if (source == this || m_dragListener == nullptr)
        return;
    // The mode is worked out afresh here and not taken from the cursor last shown.
    m_dragListener->SwitchDropped (source, this, GetDropMode());
}
