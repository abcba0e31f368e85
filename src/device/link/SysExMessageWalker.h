#pragma once

#include <cstdint>

/** Finds the device messages in bytes it does not own, one at a time, without copying
    them: a dump in memory is split in place. The bytes must outlive it. A value object
    with no locks: one thread at a time. */
class SysExMessageWalker
{
public:
    SysExMessageWalker() = default;
    /** Selector 0xFF: any sysex message; 0xFE: any message of the maker; else that model. */
    SysExMessageWalker (const void* bytes, int length, uint8_t modelSelector);

    /** The next message, from its start to the F7 that a new message or the end of the
        bytes follows; false at the end. */
    bool Next (const uint8_t*& start, int& size);
    /** Messages in the whole of the bytes. */
    int CountMessages() const;

    int GetPosition() const { return m_position; }
    int GetLength() const { return m_length; }
    void Rewind() { m_position = 0; }

private:
    bool PatternAt (int offset) const;

    const uint8_t* m_data = nullptr;
    int m_length = 0;
    uint8_t m_pattern[5] = {};
    int m_patternLength = 0;
    int m_position = 0;
};
