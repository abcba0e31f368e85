#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** The program's sources (src/), each path relative to src/ -> the file's text, for the
    tests that read the code itself. */
inline std::map<juce::String, juce::String> ReadSourceTree()
{
    const juce::File root (RW_SOURCE_DIR);
    std::map<juce::String, juce::String> tree;
    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*.h;*.cpp;*.inc", juce::File::findFiles))
        tree[entry.getFile().getRelativePathFrom (root).replaceCharacter ('\\', '/')] = entry.getFile().loadFileAsString();
    return tree;
}
