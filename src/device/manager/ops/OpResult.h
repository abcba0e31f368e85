#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** How an operation its caller started ended: its OPERATION_RESULT, the text it made
    (the preset and scene name list) and the dump it read (a preset's, a cab's), both
    empty unless it completed. */
struct OpResult
{
    int outcome = 0;
    juce::String text;
    juce::MemoryBlock dump;
};

/** A starter's optional completion: called once on the message thread when the
    operation ends in any way, after the listeners were told its end code. */
using OpCompletion = std::function<void (const OpResult&)>;
