#pragma once

#include <juce_core/juce_core.h>

/** The page of the maker's site a help link of the updater window opens (btnManual,
    btnVideo, btnForum, btnSupport); none for any other name. Pure; any thread. */
inline juce::URL FirmletHelpPage (const juce::String& host, const juce::String& linkName)
{
    const char* path = linkName == "btnManual"    ? "/firmlet/Firmlet-User-Manual.pdf"
                       : linkName == "btnVideo"   ? "/firmlet/video"
                       : linkName == "btnForum"   ? "/forum/firmlet"
                       : linkName == "btnSupport" ? "/support"
                                                  : nullptr;
    if (path == nullptr)
        return {};
    return juce::URL (host.trimCharactersAtEnd ("/") + path);
}
