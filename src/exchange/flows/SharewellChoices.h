#pragma once

#include <juce_core/juce_core.h>

/*  The choices of the exchange's search form as the service numbers them: the fields and
    setups a search can be held to (menu ids from 1), the device models it knows by name,
    and the help text of the setups. Plain values; any thread. */

juce::StringArray SharewellFieldNames();
juce::StringArray SharewellSetupNames();
/** The model's name as the product menu shows it; empty for a model byte the service does not know. */
juce::String SharewellModelName (int modelByte);
/** Nine paragraphs on choosing the "Setup" filter. */
juce::String SharewellSetupHelpText();
