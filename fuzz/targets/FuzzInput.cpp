/*
 * Turns raw fuzz bytes into the inputs other targets need: SysEx messages, opened or freshly built
 * zip archives, and a scratch folder that lasts for the process.
 */
#include "fuzz/targets/FuzzInput.h"

#include "core/UntrustedArchive.h"
#include "device/link/SysExUtils.h"

namespace FuzzInput
{
juce::MidiMessage SysExMessage (const uint8_t* data, size_t size)
{
    // The start byte is supplied here, so the input need not spend a byte on it.
    std::vector<uint8_t> bytes (1, 0xF0);
    if (data != nullptr)
        bytes.insert (bytes.end(), data, data + size);
    return MakeSysExMessage (bytes.data(), bytes.size());
}

std::vector<juce::MidiMessage> SysExMessages (const uint8_t* data, size_t size, size_t limit)
{
    std::vector<juce::MidiMessage> messages;
    size_t start = 0;
    for (size_t i = 0; i < size && messages.size() < limit; ++i)
    {
        // A message ends at F7 or at the last byte: 01 F7 02 03 gives F0 01 F7 and F0 02 03.
        if (data[i] == 0xF7 || i + 1 == size)
        {
            messages.push_back (SysExMessage (data + start, i + 1 - start));
            start = i + 1;
        }
    }
    return messages;
}

// The stream points into data without a copy, so data must be initialised before zip and outlive
// it.
Archive::Archive (juce::MemoryBlock bytes)
    : data (std::move (bytes)), zip (OpenUntrustedArchive (std::make_unique<juce::MemoryInputStream> (data, false)))
{
}

juce::MemoryBlock StoredArchive (const juce::String& entryName, const void* data, size_t size)
{
    juce::ZipFile::Builder builder;
    // The builder owns the stream. Level 0 stores the bytes uncompressed.
    builder.addEntry (new juce::MemoryInputStream (data, size, true), 0, entryName, juce::Time());
    juce::MemoryOutputStream out;
    builder.writeToStream (out, nullptr);
    return out.getMemoryBlock();
}

namespace
{
struct Scratch
{
    // Time and a random number keep concurrent runs in separate folders.
    Scratch()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("rigwright-fuzz-" + juce::String (juce::Time::currentTimeMillis()) + "-"
                                     + juce::String (juce::Random::getSystemRandom().nextInt())))
    {
        folder.createDirectory();
    }
    ~Scratch() { folder.deleteRecursively(); }
    juce::File folder;
};
} // namespace

const juce::File& ScratchFolder()
{
    static Scratch scratch;
    return scratch.folder;
}
} // namespace FuzzInput
