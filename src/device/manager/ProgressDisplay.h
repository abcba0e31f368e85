#pragma once

#include <juce_core/juce_core.h>

/** Where the device manager shows the progress of its long operations: the main
    content's bar, which lives above this layer. Message thread. */
class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;
    /** value 0..1, with the operation's status text. */
    virtual void ShowProgress (double value, const juce::String& text) = 0;
    virtual void HideProgress() = 0;
};
