#pragma once

#include "editor/block/EditorValueBubble.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class VEXLEffectParam;
class VEXLLabelComponent;

/** The value bubble the block editor shows over a knob whose value readout hides while
    closed: it comes after a delay when the pointer enters such a knob (not right after
    a click on a knob), placed centred above it in the editor, and goes when the pointer
    leaves. Holds the bubble the main content lends (null: none). Message thread. */
class EditorKnobBubble
{
public:
    explicit EditorKnobBubble (juce::Component& editor) : m_editor (editor) {}

    void Set (EditorValueBubble* bubble) { m_bubble = bubble; }
    EditorValueBubble* Get() const { return m_bubble; }
    /** Shows the bubble over `component` when it is such a knob, or hides it; with a
        delay it changes once the delay has passed. */
    void Show (bool entering, int delayMs, juce::Component* component);
    void MouseEnter (const juce::MouseEvent& event);
    void MouseExit (const juce::MouseEvent& event);
    void MouseUp (const juce::MouseEvent& event);
    /** The page's controls went: hidden, showing no parameter. */
    void Hide();

private:
    juce::Component& m_editor;
    EditorValueBubble* m_bubble = nullptr;
    /** Clock time of the last mouse-up over a knob; 0 when the last was elsewhere. */
    uint32_t m_knobMouseUpMs = 0;
};

/** The block editor in perform view: while the performance panel shows, a click on a
    control does not edit it unless Shift is held, so a drag takes the control to the
    panel; the block-menu arrow takes its perform text colour and the warning label
    shows with a block. Message thread. */
class EditorPerformView
{
public:
    /** The header's block-menu arrow (with its normal and perform text colours) and the
        perform-view warning label; either may be null. */
    void SetViews (VEXLLabelComponent* blockArrow, juce::Colour normalText, juce::Colour performText, juce::Component* warning);
    /** Whether the Shift key counts as held (the current modifier keys by default). */
    void SetShiftSource (std::function<bool()> isShiftDown) { m_isShiftDown = std::move (isShiftDown); }
    void Update (bool panelShown, const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, bool blockShown);
    /** A drag of one of `editor`'s controls starts dragging it to the panel, once a
        click no longer edits it. */
    static void Drag (juce::Component& editor, const juce::MouseEvent& event, bool panelShown);

private:
    VEXLLabelComponent* m_blockArrow = nullptr;
    juce::Colour m_arrowNormalText, m_arrowPerformText;
    juce::Component* m_performWarning = nullptr;
    std::function<bool()> m_isShiftDown;
};

/*  The preferences for knobs and the mouse wheel, applied to the page's controls as
    they are now. Message thread. */

/** KNOB_TRACKING: 2 drags the knobs linearly. */
void ApplyKnobTracking (const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, int tracking);
void ApplyKnobContrast (const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, int contrast);
/** MOUSE_SCROLLING: 1 on, 2 reversed, 3 off; others leave the controls as they are. */
void ApplyMouseWheel (const std::vector<std::unique_ptr<VEXLEffectParam>>& controls, int scrolling);
