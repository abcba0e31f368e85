#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <vector>

/** Helpers the targets share to turn fuzz bytes into what a reader takes. */
namespace FuzzInput
{
/** Consumes the bytes from the front: choices first, the rest as data. */
class Bytes
{
public:
    Bytes (const uint8_t* data, size_t size) : m_data (data), m_size (data != nullptr ? size : 0) {}

    uint8_t Take() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    const uint8_t* Rest() const { return m_data + m_pos; }
    size_t RestSize() const { return m_size - m_pos; }
    juce::MemoryBlock RestBlock() const { return { Rest(), RestSize() }; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

/** A SysEx message as the MIDI input hands it over: F0 and then the bytes. */
juce::MidiMessage SysExMessage (const uint8_t* data, size_t size);

/** The bytes cut after every F7, each part a message (at most `limit` of them). */
std::vector<juce::MidiMessage> SysExMessages (const uint8_t* data, size_t size, size_t limit);

/** An archive in memory over the bytes, opened as one from outside is: `zip` is null
    when the archive is refused. */
struct Archive
{
    explicit Archive (juce::MemoryBlock bytes);
    juce::MemoryBlock data;
    std::unique_ptr<juce::ZipFile> zip;
};

/** An archive of one stored (uncompressed) entry, so the fuzzer's edits reach the
    entry's reader. */
juce::MemoryBlock StoredArchive (const juce::String& entryName, const void* data, size_t size);

/** A folder of this process's own for readers that take files; removed at exit. */
const juce::File& ScratchFolder();
} // namespace FuzzInput
