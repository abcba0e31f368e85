#pragma once

#include "core/Utf8Text.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <cstring>

/** Reads little-endian fields from a byte range that it never leaves. Every read
    says whether the whole field was there; a short read moves nothing. Used for the
    program's own binary files, which are outside input. Any thread. */
class ByteReader
{
public:
    ByteReader (const void* data, size_t size) noexcept
        : m_data (static_cast<const uint8_t*> (data)), m_size (data != nullptr ? size : 0) {}

    size_t GetPosition() const noexcept { return m_pos; }
    size_t GetRemaining() const noexcept { return m_size - m_pos; }
    bool IsAtEnd() const noexcept { return m_pos == m_size; }

    bool ReadBytes (void* out, size_t count) noexcept
    {
        if (count > GetRemaining())
            return false;
        if (count > 0)
            std::memcpy (out, m_data + m_pos, count);
        m_pos += count;
        return true;
    }

    bool Skip (size_t count) noexcept
    {
        if (count > GetRemaining())
            return false;
        m_pos += count;
        return true;
    }

    bool ReadU16 (uint16_t& out) noexcept
    {
        uint8_t b[2];
        if (! ReadBytes (b, 2))
            return false;
        out = (uint16_t) (b[0] | (b[1] << 8));
        return true;
    }

    bool ReadU32 (uint32_t& out) noexcept
    {
        uint8_t b[4];
        if (! ReadBytes (b, 4))
            return false;
        out = (uint32_t) b[0] | ((uint32_t) b[1] << 8) | ((uint32_t) b[2] << 16) | ((uint32_t) b[3] << 24);
        return true;
    }

    bool ReadI32 (int32_t& out) noexcept
    {
        uint32_t u;
        if (! ReadU32 (u))
            return false;
        out = (int32_t) u;
        return true;
    }

    bool ReadFloat (float& out) noexcept
    {
        uint32_t u;
        if (! ReadU32 (u))
            return false;
        std::memcpy (&out, &u, 4);
        return true;
    }

    /** An int32 byte count, then that many bytes of UTF-8. A negative count, one
        larger than what is left, or bytes that are not UTF-8 fail. */
    bool ReadSizedUtf8 (juce::String& out)
    {
        int32_t length = 0;
        const auto start = m_pos;
        if (! ReadI32 (length) || length < 0 || (size_t) length > GetRemaining()
            || ! IsWellFormedUtf8 (m_data + m_pos, (size_t) length))
        {
            m_pos = start;
            return false;
        }
        out = juce::String::fromUTF8 (reinterpret_cast<const char*> (m_data + m_pos), length);
        m_pos += (size_t) length;
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

/** Appends little-endian fields to a memory block. */
namespace ByteWriter
{
    inline void WriteU16 (juce::MemoryOutputStream& out, uint16_t v) { out.writeShort ((short) v); }
    inline void WriteU32 (juce::MemoryOutputStream& out, uint32_t v) { out.writeInt ((int) v); }
    inline void WriteI32 (juce::MemoryOutputStream& out, int32_t v) { out.writeInt (v); }
    inline void WriteFloat (juce::MemoryOutputStream& out, float v) { out.writeFloat (v); }
    inline void WriteSizedUtf8 (juce::MemoryOutputStream& out, const juce::String& s)
    {
        const auto bytes = s.getNumBytesAsUTF8();
        out.writeInt ((int) bytes);
        out.write (s.toRawUTF8(), bytes);
    }
}
