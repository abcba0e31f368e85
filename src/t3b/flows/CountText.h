#pragma once

#include <juce_core/juce_core.h>

// Counts as the browser writes them. No state; any thread.
namespace t3b
{
/** 1234567 -> "1,234,567"; works in 64 bits so that INT_MIN keeps its digits. */
juce::String FormatCount (int n);
} // namespace t3b
