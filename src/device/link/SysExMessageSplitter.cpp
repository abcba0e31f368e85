#include "device/link/SysExMessageSplitter.h"

#include "device/link/SysExUtils.h"

#include <cstring>

bool SysExMessageSplitter::SetData (const void* bytes, int length, uint8_t modelSelector)
{
    if (bytes == nullptr)
        return false;

    uint8_t header[5] = {};
    std::memcpy (header, kSysExMakerHeader, sizeof (kSysExMakerHeader));
    header[4] = modelSelector;
    const size_t patternLength = modelSelector == kAnySysEx ? 1 : (modelSelector == kAnyMakerMessage ? 4 : 5);
    m_pattern.replaceAll (header, patternLength);
    m_data.replaceAll (bytes, (size_t) juce::jmax (0, length));

    const int p = (int) patternLength;
    const int l = (int) m_data.getSize();
    m_count = 0;
    for (int i = 0; i + p < l;)
    {
        if (PatternAt (i))
        {
            ++m_count;
            i += p;
        }
        else
            ++i;
    }
    m_position = 0;
    return true;
}

bool SysExMessageSplitter::PatternAt (int offset) const
{
    const int p = (int) m_pattern.getSize();
    if (offset < 0 || offset + p > (int) m_data.getSize())
        return false;
    const auto* at = static_cast<const uint8_t*> (m_data.getData()) + offset;
    return at[0] == kSysExStart && std::memcmp (at, m_pattern.getData(), (size_t) p) == 0;
}

bool SysExMessageSplitter::GetNextMessage (juce::MemoryBlock& out)
{
    const int p = (int) m_pattern.getSize();
    const int l = (int) m_data.getSize();
    const auto* data = static_cast<const uint8_t*> (m_data.getData());

    int start = m_position;
    while (start + p < l && ! PatternAt (start))
        ++start;
    if (p == 0 || start + p >= l)
        return false;

    int end = l - 1;
    for (int j = start + p; j <= l - 2; ++j)
    {
        if (data[j] == kSysExEnd && PatternAt (j + 1))
        {
            end = j;
            break;
        }
    }

    out.replaceAll (data + start, (size_t) (end - start + 1));
    m_position = end + 1;
    return true;
}
