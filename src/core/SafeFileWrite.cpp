#include "core/SafeFileWrite.h"

#include "core/native/PrivateFiles.h"

#include <cstdio>

juce::Result ReplaceFileSafely (const juce::File& target, const void* data, size_t size)
{
    // The new file takes the old one's permissions: a private file stays private.
    return ReplaceFileSafely (target, data, size, privatefiles::PermissionsOf (target));
}

juce::Result ReplaceFileSafely (const juce::File& target, const void* data, size_t size, int permissions)
{
    const auto folder = target.getParentDirectory();
    if (! folder.isDirectory())
    {
        const auto created = folder.createDirectory();
        if (created.failed())
            return created;
    }

    // A folder of that name is never replaced (rename() would take an empty one).
    if (target.isDirectory())
        return juce::Result::fail (target.getFullPathName() + " is a folder");

    juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);
    const auto written = privatefiles::WriteNewFile (temp.getFile(), data, size, permissions);
    if (written.failed())
        return written;

    // rename() swaps the new file in at once: there is no moment without a file. The
    // bytes were flushed before it and the folder is after it, so that after a crash the
    // name holds the old file or the whole new one, never an empty one.
    if (std::rename (temp.getFile().getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return juce::Result::fail ("Unable to replace " + target.getFullPathName());
    return privatefiles::SyncFolder (folder);
}

juce::Result CopyFileSafely (const juce::File& source, const juce::File& target)
{
    const int permissions = privatefiles::PermissionsOf (source);
    juce::MemoryBlock bytes;
    if (permissions < 0 || ! source.loadFileAsData (bytes) || (juce::int64) bytes.getSize() != source.getSize())
        return juce::Result::fail ("Unable to read " + source.getFullPathName());
    return ReplaceFileSafely (target, bytes.getData(), bytes.getSize(), permissions);
}

juce::Result CopyToNewFile (const juce::File& source, const juce::File& target)
{
    const int permissions = privatefiles::PermissionsOf (source);
    juce::MemoryBlock bytes;
    if (permissions < 0 || ! source.loadFileAsData (bytes) || (juce::int64) bytes.getSize() != source.getSize())
        return juce::Result::fail ("Unable to read " + source.getFullPathName());
    return privatefiles::WriteNewFile (target, bytes.getData(), bytes.getSize(), permissions);
}

juce::Result CopySymbolicLink (const juce::File& link, const juce::File& to)
{
    return privatefiles::CopyLink (link, to);
}

bool IsRegularFile (const juce::File& file)
{
    return privatefiles::IsRegularFile (file);
}

juce::Result FlushFolder (const juce::File& folder)
{
    return privatefiles::SyncFolder (folder);
}
