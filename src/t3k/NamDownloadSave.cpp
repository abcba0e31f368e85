/*
 * Refuses bytes that are not acceptable as a model before the target is touched, then writes them
 * and reduces the outcome to three cases.
 */
#include "t3k/NamDownloadSave.h"

#include "content/NamFileReader.h"
#include "core/SafeFileWrite.h"

namespace t3k
{
NamSave SaveNamDownload (const juce::File& target, const juce::MemoryBlock& bytes, juce::Result* writeResult)
{
    if (NamDownloadRefusal (bytes).isNotEmpty())
        return NamSave::notNam;
    const auto written = ReplaceFileSafely (target, bytes);
    // Set only once a write was attempted; after notNam the caller's result keeps its earlier
    // value.
    if (writeResult != nullptr)
        *writeResult = written;
    return written.wasOk() ? NamSave::written : NamSave::notWritten;
}
} // namespace t3k
