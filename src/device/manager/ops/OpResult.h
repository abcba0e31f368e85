#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>

/** How a device operation ended (or that it runs). */
enum OPERATION_RESULT : int32_t
{
    OPERATION_IDLE = 0,
    OPERATION_RUNNING = 1,
    OPERATION_COMPLETED = 2,
    OPERATION_NO_LINK = 3,
    OPERATION_FAILED = 4,
    OPERATION_CANCELLED = 5
};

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
