#pragma once

#include "capture/kit/Session.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace ncu
{
/** The new-pack details kept aside while an existing Tone Pack is loaded: what the user typed
    for a new pack comes back when the existing one is left. A plain value. */
struct NEW_PACK_DRAFT
{
    juce::String title;
    bool titleSet = false;
    juce::StringArray makes;
    bool makesEdited = false;
    juce::StringArray tags;
    juce::String description;
    juce::StringArray links;
    std::vector<SESSION::TONE_LINK> tonesToLink;
    juce::File photoFile;
    bool isPublic = false;
    bool valid = false;
};
} // namespace ncu
