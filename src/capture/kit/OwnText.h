#pragma once

#include <juce_core/juce_core.h>

// The capture tool's own UTF-8 literals as text. Any thread.
namespace ncu
{
/** A UTF-8 literal of this program's source as a string. Never for bytes from outside:
    those go through the checked decoder (core/Utf8Text.h). */
juce::String Utf8Literal (const char* literal);
} // namespace ncu
