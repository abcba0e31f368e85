#include "core/SafeFileWrite.h"

#include <cstdio>

juce::Result ReplaceFileSafely (const juce::File& target, const void* data, size_t size)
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
    {
        juce::FileOutputStream out (temp.getFile());
        if (! out.openedOk())
            return juce::Result::fail ("Unable to create " + temp.getFile().getFullPathName() + ": "
                                       + out.getStatus().getErrorMessage());
        if (size > 0 && ! out.write (data, size))
            return juce::Result::fail ("Unable to write " + target.getFullPathName());
        out.flush();
        if (out.getStatus().failed())
            return juce::Result::fail ("Unable to write " + target.getFullPathName() + ": "
                                       + out.getStatus().getErrorMessage());
    }

    // rename() swaps the new file in at once: there is no moment without a file.
    if (std::rename (temp.getFile().getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return juce::Result::fail ("Unable to replace " + target.getFullPathName());
    return juce::Result::ok();
}
