/*
 * Drives the value bubble over knobs, the perform-view state of the page's controls, and the knob
 * and mouse wheel preferences. The mouse handlers of EditorKnobBubble feed Show, which decides
 * whether the bubble appears and places it. EditorPerformView::Update sets whether a click edits a
 * control, and Drag reads that flag back from the control, so Update has to run before a drag can
 * start. The Apply functions keep no state: controls made later need another call.
 */
#include "editor/block/EditorKnobViews.h"

#include "core/Clock.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

void EditorKnobBubble::Show (bool entering, int delayMs, juce::Component* component)
{
    if (m_bubble == nullptr)
        return;
    bool visible = false;
    // A null component or one that is not a knob leaves `knob` null, and the call then hides the
    // bubble.
    auto* knob = dynamic_cast<VEXLRotaryKnob*> (component);
    auto* readout = knob != nullptr ? knob->GetReadout() : nullptr;
    if (entering && readout != nullptr && readout->GetHideWhenEditorClosed() && ! readout->IsBeingEdited())
    {
        auto& bubble = m_bubble->GetBubbleComponent();
        // The knob's position is relative to its own parent, so it is converted to the editor's
        // coordinates. A knob at (200, 150), 60 wide, with a bubble of 100 by 30 puts the bubble
        // at x = 200 + 30 - 50 = 180, y = 150 - 30 = 120.
        const auto at = m_editor.getLocalPoint (knob->getParentComponent(), knob->getPosition());
        bubble.setTopLeftPosition (at.x + knob->getWidth() / 2 - bubble.getWidth() / 2, at.y - bubble.getHeight());
        bubble.toFront (false);
        m_bubble->SetParamName ({});
        m_bubble->SetValueText (readout->GetText());
        m_bubble->shownParamId = knob->GetParamId();
        visible = true;
    }
    // Only the visibility waits for the delay. Position and text were set above at once, so the
    // text is the value at the time of the call.
    if (delayMs > 0)
        m_bubble->SetVisibleAfter (visible, delayMs);
    else
        m_bubble->Show (visible);
}

void EditorKnobBubble::MouseEnter (const juce::MouseEvent& event)
{
    // An enter event within 10 ms of a mouse-up on a knob is taken as part of that click and does
    // not bring the bubble back.
    if (dynamic_cast<VEXLRotaryKnob*> (event.eventComponent) != nullptr && Clock::ElapsedSince (m_knobMouseUpMs) > 10)
        Show (true, 250, event.eventComponent);
}

void EditorKnobBubble::MouseExit (const juce::MouseEvent& event)
{
    if (dynamic_cast<VEXLRotaryKnob*> (event.eventComponent) != nullptr)
        Show (false, 250, event.eventComponent);
}

void EditorKnobBubble::MouseUp (const juce::MouseEvent& event)
{
    m_knobMouseUpMs = dynamic_cast<VEXLRotaryKnob*> (event.eventComponent) != nullptr ? Clock::Get().Now() : 0;
}

void EditorKnobBubble::Hide()
{
    if (m_bubble == nullptr)
        return;
    m_bubble->Show (false);
    m_bubble->shownParamId = -1;
}

void EditorPerformView::SetViews (VEXLLabelComponent* blockArrow, juce::Colour normalText, juce::Colour performText,
                                  juce::Component* warning)
{
    m_blockArrow = blockArrow;
    m_arrowNormalText = normalText;
    m_arrowPerformText = performText;
    m_performWarning = warning;
}

void EditorPerformView::Update (bool panelShown, const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, bool blockShown)
{
    const bool shift = m_isShiftDown ? m_isShiftDown() : juce::ModifierKeys::getCurrentModifiers().isShiftDown();
    // Clicks edit when the panel is hidden, or when it is shown with Shift held; only the panel
    // without Shift turns editing off.
    const bool clickToEdit = ! panelShown || shift;
    if (m_blockArrow != nullptr)
    {
        juce::Colour c[6];
        // The six colours are read first so that five can be written back unchanged. An arrow for
        // which GetStateColours returns false is left alone.
        if (m_blockArrow->GetStateColours (c[0], c[1], c[2], c[3], c[4], c[5]))
            m_blockArrow->SetStateColours (panelShown ? m_arrowPerformText : m_arrowNormalText, c[1], c[2], c[3], c[4], c[5]);
    }
    for (auto& control : controls)
        if (control->IsClickToEdit() != clickToEdit)
            control->SetClickToEdit (clickToEdit);
    if (m_performWarning != nullptr)
        m_performWarning->setVisible (panelShown && blockShown);
}

void EditorPerformView::Drag (juce::Component& editor, const juce::MouseEvent& event, bool panelShown)
{
    // A drag that starts on the editor's own background has no control to move.
    if (! editor.isShowing() || ! panelShown || ! event.mouseWasDraggedSinceMouseDown() || event.eventComponent == &editor)
        return;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (&editor);
    auto* child = event.eventComponent;
    // The event may come from a component nested inside a control, so this climbs to the editor's
    // direct child. A component outside the editor ends at null, and the cast below then fails.
    while (child != nullptr && child->getParentComponent() != &editor)
        child = child->getParentComponent();
    auto* control = dynamic_cast<VEXLEffectParam*> (child);
    // Only in perform view without Shift: then a click does not edit and the control moves.
    if (container == nullptr || control == nullptr || control->IsClickToEdit() || container->isDragAndDropActive())
        return;
    // With an empty image JUCE draws the dragged component itself as the drag image; the final
    // false keeps the drag inside the container's window.
    container->startDragging ("EFFECT_TO_PERFORM", child, juce::ScaledImage(), false);
}

void ApplyKnobTracking (const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, int tracking)
{
    const int mode = tracking == 2 ? 1 : 0;
    for (auto& control : controls)
        if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (control.get())))
            knob->SetDragMode (mode);
}

void ApplyKnobContrast (const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, int contrast)
{
    const float factor = KnobContrastFactor (contrast);
    // Contrast reaches only Vort3RotaryKnob, a narrower choice than the VEXLRotaryKnob cast used
    // for tracking.
    for (auto& control : controls)
        if (auto* knob = dynamic_cast<Vort3RotaryKnob*> (GetControlComponent (control.get())))
            knob->SetContrast (factor);
}

void ApplyMouseWheel (const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, int scrolling)
{
    for (auto& control : controls)
        switch (scrolling)
        {
            case 1:
                // The direction is set before the wheel is enabled, and is reset here in case 2
                // was applied earlier. Case 3 only disables the wheel and leaves the direction as
                // it was.
                control->SetMouseWheelReversed (false);
                control->SetMouseWheelEnabled (true);
                break;
            case 2:
                control->SetMouseWheelReversed (true);
                control->SetMouseWheelEnabled (true);
                break;
            case 3: control->SetMouseWheelEnabled (false); break;
            default: break;
        }
}
