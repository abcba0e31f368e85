#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** A WAV file's stream in which a broadcast-extension chunk ("bext") reads as padding
    ("JUNK"). The framework's WAV reader takes that chunk's texts (description,
    originator) as UTF-8 and asserts on the Latin-1 many recorders and IR tools write
    there; nothing here uses them. Everything else reads as the source. Owns the source;
    null for a null source. Any thread, one at a time. */
std::unique_ptr<juce::InputStream> WavWithoutBroadcastText (std::unique_ptr<juce::InputStream> source);
