#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

/** The presets the emulated device holds, as part of its state. Slots never written
    hold the seeded bank, made on demand from the slot number, so only written presets
    take memory. Stored presets are never changed in place: a copy of the state shares
    them, which keeps the emulator's state copies cheap. */
struct VORT3_EMULATOR_PRESETS
{
    using WORDS = std::shared_ptr<const juce::MemoryBlock>;

    /** Data words (16-bit, little-endian) of the written presets, by preset number. */
    std::map<int, WORDS> written;
    /** The edit buffer; empty while it holds the current preset as stored. */
    WORDS editBuffer;
    int current = 0;

    /** The dump being written to the device: its messages so far, header first. */
    struct INCOMING
    {
        bool open = false;
        int wordCount = 0;
        int wordsSoFar = 0;
        juce::MemoryBlock messages;
    };
    INCOMING incoming;
};
