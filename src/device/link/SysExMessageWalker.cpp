/*
 * Splits a byte range by searching for the message pattern, whose length of 1, 4 or 5 bytes sets
 * how strict the match is. Next moves m_position past each message it gives, while CountMessages
 * scans from the start and leaves the position alone.
 */
#include "device/link/SysExMessageWalker.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint8_t kStart = 0xF0; // every pattern begins with it
constexpr uint8_t kEnd = 0xF7;
} // namespace

SysExMessageWalker::SysExMessageWalker (const void* bytes, int length, uint8_t modelSelector)
    : m_data (static_cast<const uint8_t*> (bytes)),
      m_length (bytes != nullptr ? std::max (0, length) : 0),
      m_pattern { kStart, 0x00, 0x01, 0x74, modelSelector },
      m_patternLength (modelSelector == 0xFF ? 1 : (modelSelector == 0xFE ? 4 : 5))
{
}

bool SysExMessageWalker::PatternAt (int offset) const
{
    if (offset < 0 || offset + m_patternLength > m_length)
        return false;
    const auto* at = m_data + offset;
    return at[0] == kStart && std::memcmp (at, m_pattern, (size_t) m_patternLength) == 0;
}

int SysExMessageWalker::CountMessages() const
{
    const int p = m_patternLength;
    int count = 0;
    for (int i = 0; i + p < m_length;)
    {
        // Only a start byte can begin a message: the payload between them is skipped fast.
        const auto* start = static_cast<const uint8_t*> (std::memchr (m_data + i, kStart, (size_t) (m_length - p - i)));
        if (start == nullptr)
            break;
        i = (int) (start - m_data);
        if (PatternAt (i))
        {
            ++count;
            i += p;
        }
        else
            ++i;
    }
    return count;
}

bool SysExMessageWalker::Next (const uint8_t*& start, int& size)
{
    const int p = m_patternLength;
    const int l = m_length;

    int first = m_position;
    while (first + p < l && ! PatternAt (first))
        ++first;
    // A default-built walker has p 0 and no bytes, and ends here. A bare pattern with no byte
    // after it is no message either.
    if (p == 0 || first + p >= l)
        return false;

    // Kept when no F7 is followed by a new start: the last message takes the rest of the bytes.
    int end = l - 1;
    // Searched for the end byte first: most bytes are payload, and memchr skips them fast.
    for (int j = first + p; j <= l - 2;)
    {
        const auto* f7 = static_cast<const uint8_t*> (std::memchr (m_data + j, kEnd, (size_t) (l - 1 - j)));
        if (f7 == nullptr)
            break;
        j = (int) (f7 - m_data);
        // With selector 0xFF, F0 01 F7 F0 02 F7 splits at index 2, since F0 follows: size 3,
        // position 3.
        if (PatternAt (j + 1))
        {
            end = j;
            break;
        }
        ++j;
    }

    start = m_data + first;
    size = end - first + 1;
    m_position = end + 1;
    return true;
}
