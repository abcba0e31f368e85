#include "model/SafeFileWrite.h"

juce::Result ReplaceFileSafely (const juce::File& target, const void* data, size_t size)
{
    const auto folder = target.getParentDirectory();
    if (! folder.isDirectory())
    {
        const auto created = folder.createDirectory();
        if (created.failed())
            return created;
    }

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

    if (! temp.getFile().replaceFileIn (target))
        return juce::Result::fail ("Unable to replace " + target.getFullPathName());
    return juce::Result::ok();
}
