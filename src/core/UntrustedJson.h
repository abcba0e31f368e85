#pragma once

#include <juce_core/juce_core.h>

/** Parses JSON that comes from outside (model files, web answers). The text is first
    walked for what the framework's parser does not survive quietly: nesting deeper
    than kMaxJsonDepth (it recurses once per level, and so does freeing the tree), a
    minus sign without a digit after it and an empty property name (each trips one of
    its assertions), a number whose whole part or exponent is longer than it can hold. Such a text, and one that is not a JSON object or array (an empty
    one included), gives false and leaves `out` void. Its strings are UTF-8: an escaped
    surrogate pair is the character it stands for, a lone surrogate escape is left out.
    Any thread. */
bool ParseUntrustedJson (const juce::String& text, juce::var& out);

constexpr int kMaxJsonDepth = 256;
constexpr int kMaxJsonWholeDigits = 18;
constexpr int kMaxJsonExponentDigits = 4;
