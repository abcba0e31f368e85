#pragma once

#include "t3k/Trainings.h"

#include <juce_core/juce_core.h>

// The text of a capture's training log dialog, as values. Any thread.
namespace ncu
{
/** The last 20 text lines of a training's log: progress-bar lines (only blanks and box or
    block characters) left out, empty lines at the top dropped, a line over 400 characters
    cut with an ellipsis; not escaped. */
juce::String TrainingLogExcerpt (const juce::String& logs);

/** The dialog's markup: name, status, epochs, the ESR when `esr` is 0 or more, then the
    excerpt; every outside text escaped. */
juce::String TrainingLogMarkup (const juce::String& captureName, const t3k::Training& training, double esr);
} // namespace ncu
