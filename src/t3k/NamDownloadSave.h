#pragma once

#include <juce_core/juce_core.h>

namespace t3k
{
/** How the save of a downloaded model ended. */
enum class NamSave
{
    written,
    notNam,     ///< NamDownloadRefusal has something against the bytes: nothing was written
    notWritten, ///< the safe write failed
};

/** Saves a downloaded model at the target through the safe write, once NamDownloadRefusal
    has nothing against it. The file at the target is left as it was unless it was written.
    The safe write's result goes to writeResult when given (why a write failed). Any thread. */
NamSave SaveNamDownload (const juce::File& target, const juce::MemoryBlock& bytes, juce::Result* writeResult = nullptr);
} // namespace t3k
