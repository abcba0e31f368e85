#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

/** The user cabs written to the emulated device, as part of its state: the raw cab
    blocks by (bank, slot). Slots never written hold the blocks the name tables describe,
    made on demand. Stored blocks are never changed in place, so state copies share them. */
struct VORT3_EMULATOR_CABS
{
    using WORDS = std::shared_ptr<const juce::MemoryBlock>;

    std::map<std::pair<int, int>, WORDS> stored;

    /** The dump on its way in: its header's function, the slot it addresses (-1: none
        of this device) and its messages so far. */
    struct INCOMING
    {
        uint8_t header = 0;
        int bank = -1, slot = -1;
        juce::MemoryBlock messages;
    };
    INCOMING incoming;
};
