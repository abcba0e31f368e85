#pragma once

#include "t3k/Records.h"
#include "t3k/Result.h"

// What the service's errors, ids and counts read as for the user. No state but two constant
// tables; any thread.
namespace t3k
{
/** One line for the user; `context` names the failed action ("Search", "Download") and
    stands before a status the line does not explain. The error's code is never shown. */
juce::String describeError (const Error& error, const juce::String& context);
/** The gear's label, or the id unchanged when it has none (exact match). */
juce::String gearLabel (const juce::String& id);
juce::String formatLabel (const juce::String& id);
/** "t3k" is TONE3000, "cco" CC0; other ids upper-cased. */
juce::String licenseLabel (const juce::String& id);
/** "1 tone", "0 tones", "2 <plural>": only 1 is singular. */
juce::String pluralize (int count, const juce::String& singular, const juce::String& plural);
/** "3 IRs" for an IR tone, "5 models" for every other format. */
juce::String modelCountText (const Tone& tone);
/** ".nam" for a model_url whose path (without the query) ends in ".nam"; empty without a
    dot in its last segment. */
juce::String modelFileExtension (const Model& model);
} // namespace t3k
