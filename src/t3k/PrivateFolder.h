#pragma once

#include <juce_core/juce_core.h>

namespace t3k
{
/** Makes `folder` and every missing folder between it and `root` (which must exist), each
    0700. Fails when any of them is a symbolic link, not a folder, or not the user's own:
    another user could otherwise plant files there or point it elsewhere. Any thread. */
juce::Result makePrivateFolder (const juce::File& root, const juce::File& folder);
/** Whether `folder` and those up to `root` exist, are the user's own folders (no links) and
    closed to others; creates nothing. */
bool isPrivateFolder (const juce::File& root, const juce::File& folder);
} // namespace t3k
