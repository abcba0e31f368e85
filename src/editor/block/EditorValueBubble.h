#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the block editor needs of the value bubble that shows a knob's value while the
    pointer rests on it: the skinned bubble implements it (or an adapter to it). The
    editor places it and shows or hides it; message thread. */
class EditorValueBubble
{
public:
    virtual ~EditorValueBubble() = default;

    virtual juce::Component& GetBubbleComponent() = 0;
    virtual void SetParamName (const juce::String& text) = 0;
    virtual void SetValueText (const juce::String& text) = 0;
    /** Becomes `visible` once `delayMs` have passed (fading as the skin asks). */
    virtual void SetVisibleAfter (bool visible, int delayMs) = 0;
    virtual void Show (bool visible) = 0;

    /** The parameter the bubble shows; -1 when none. */
    int shownParamId = -1;
};
