/*
 * Reads streams, files and archive entries whole into memory under a size limit; the file and
 * entry readers both go through ReadStreamBounded.
 */
#include "core/SkinArchive.h"

bool ReadStreamBounded (juce::InputStream& in, juce::int64 limit, juce::MemoryBlock& data)
{
    data.reset();
    // A stream that knows its length (a file's) is refused before a byte of it is read.
    if (const auto length = in.getTotalLength(); length > limit)
        return false;
    char buffer[32768];
    for (;;)
    {
        const int n = in.read (buffer, (int) sizeof (buffer));
        if (n <= 0)
            return true;
        // Tested before the append, so `data` does not grow past the limit; exactly `limit` bytes
        // still pass. With a limit of 40000, a first block of 32768 is kept and a second of 10000
        // makes 42768 and is refused. A stream of unknown length reports -1 and relies on this
        // test alone.
        if ((juce::int64) data.getSize() + n > limit)
        {
            data.reset();
            return false;
        }
        data.append (buffer, (size_t) n);
    }
}

juce::Result ReadFileBounded (const juce::File& file, juce::int64 limit, juce::MemoryBlock& data)
{
    data.reset();
    juce::FileInputStream in (file);
    if (! in.openedOk())
        return juce::Result::fail ("unreadable");
    if (! ReadStreamBounded (in, limit, data))
        return juce::Result::fail ("larger than " + juce::String (limit) + " bytes");
    return juce::Result::ok();
}

bool ReadArchiveEntry (juce::ZipFile& archive, const juce::String& entryName, juce::MemoryBlock& data)
{
    data.reset();
    const int index = archive.getIndexOfFileName (entryName, false);
    if (index < 0)
        return false;
    std::unique_ptr<juce::InputStream> in (archive.createStreamForEntry (index));
    return in != nullptr && ReadStreamBounded (*in, kMaxSkinEntryBytes, data);
}
