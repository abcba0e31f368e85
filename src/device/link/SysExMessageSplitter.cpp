/*
 * Keeps a private copy of the stream and lets a SysExMessageWalker step through it, handing out
 * messages copied or in place.
 */
#include "device/link/SysExMessageSplitter.h"

bool SysExMessageSplitter::SetData (const void* bytes, int length, uint8_t modelSelector)
{
    if (bytes == nullptr)
        return false;
    m_data.replaceAll (bytes, (size_t) juce::jmax (0, length));
    // The walker points into m_data, so it is built anew after each replacement, which may move
    // the bytes.
    m_walker = SysExMessageWalker (m_data.getData(), (int) m_data.getSize(), modelSelector);
    m_count = m_walker.CountMessages();
    return true;
}

bool SysExMessageSplitter::GetNextMessage (juce::MemoryBlock& out)
{
    const uint8_t* start = nullptr;
    int size = 0;
    if (! GetNextMessage (start, size))
        return false;
    out.replaceAll (start, (size_t) size);
    return true;
}

bool SysExMessageSplitter::GetNextMessage (const uint8_t*& start, int& size)
{
    return m_walker.Next (start, size);
}
