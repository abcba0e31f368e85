#include "t3k/NamDownloadSave.h"

#include "content/NamFileReader.h"
#include "core/SafeFileWrite.h"

namespace t3k
{
NamSave SaveNamDownload (const juce::File& target, const juce::MemoryBlock& bytes)
{
    if (NamDownloadRefusal (bytes).isNotEmpty())
        return NamSave::notNam;
    return ReplaceFileSafely (target, bytes).wasOk() ? NamSave::written : NamSave::notWritten;
}
} // namespace t3k
