#pragma once

#include <juce_core/juce_core.h>

/** The user's XDG base folders. A variable that is not an absolute path is ignored, as
    the XDG rules say, and its default under the home taken. Any thread. */
namespace userfolders
{
/** $XDG_CONFIG_HOME, else ~/.config. */
juce::File ConfigHome();
/** $XDG_CACHE_HOME, else ~/.cache. */
juce::File CacheHome();
} // namespace userfolders
