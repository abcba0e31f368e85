#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Opens a zip archive that comes from outside (a file the user chose, bytes of any
    origin). Null when it cannot be opened, or when its directory, walked the way
    juce::ZipFile walks it, names an entry in anything but UTF-8: the framework would
    make a name of whatever characters the broken sequences happen to give. The
    archive reads its entries through the one stream. Any thread. */
std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream);
std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (const juce::File& file);
