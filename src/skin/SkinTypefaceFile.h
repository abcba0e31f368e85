#pragma once

#include <juce_graphics/juce_graphics.h>

/** The ".stf" font entries of the skin archive: the framework's serialised custom
    typeface, zlib-compressed. The writers are what the build's skin packer runs; the
    reader is what the skin store runs on archive data. Any thread. */

/** Serialises the typeface of a font file (".ttf"/".otf"), characters U+0000..U+2124. */
bool WriteTypefaceFile (const juce::File& fontFile, const juce::File& outputFile, bool bold, bool italic);

/** Serialises an installed font at height 12, plain, characters U+0000..U+00FF. */
bool WriteInstalledTypefaceFile (const juce::String& fontName, const juce::File& outputFile);

/** Serialises a typeface's glyphs of [firstChar, firstChar + count) to `out`. */
bool WriteTypefaceStream (juce::Typeface& source, const juce::String& name, float ascent, bool bold,
                          bool italic, juce::juce_wchar firstChar, int count, juce::OutputStream& out);

/** Builds the typeface held in ".stf" data, or null when the data is not a complete,
    well-formed stream. The structure is checked first so that damaged counts can
    never make the framework's reader loop on an exhausted stream. */
juce::Typeface::Ptr ReadTypefaceData (const void* data, size_t size);

/** The largest decompressed ".stf" stream accepted. */
constexpr size_t kMaxTypefaceStreamBytes = 32 * 1024 * 1024;
