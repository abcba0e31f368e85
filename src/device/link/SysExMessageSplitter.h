#pragma once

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

    int GetCount() const { return m_count; }
    int GetPosition() const { return m_position; }
    int GetLength() const { return (int) m_data.getSize(); }
    void Rewind() { m_position = 0; }

private:
    bool PatternAt (int offset) const;

    juce::MemoryBlock m_pattern;
    juce::MemoryBlock m_data;
    int32_t m_count = 0;
    int32_t m_position = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SysExMessageSplitter)
};
