#pragma once

#include "device/link/SysExMessageWalker.h"

#include <juce_core/juce_core.h>

#include <cstdint>

/** Walks its own copy of a byte stream (a .syx image, a dump in memory) one device
    message at a time. A value object with no locks: one thread at a time. */
class SysExMessageSplitter
{
public:
    SysExMessageSplitter() = default;

    /** Model selectors beside a model byte. */
    static constexpr uint8_t kAnySysEx = 0xFF, kAnyMakerMessage = 0xFE;

    /** Selector kAnySysEx: any sysex message; kAnyMakerMessage: any message of the maker;
        else that model. False, changing nothing, when bytes is null. */
    bool SetData (const void* bytes, int length, uint8_t modelSelector);
    bool GetNextMessage (juce::MemoryBlock& out);
    /** The same without a copy: where the message lies in the splitter's own bytes,
        which stay until the next SetData. */
    bool GetNextMessage (const uint8_t*& start, int& size);

    int GetCount() const { return m_count; }
    int GetPosition() const { return m_walker.GetPosition(); }
    int GetLength() const { return (int) m_data.getSize(); }
    void Rewind() { m_walker.Rewind(); }

private:
    juce::MemoryBlock m_data;
    SysExMessageWalker m_walker;
    int32_t m_count = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SysExMessageSplitter)
};
