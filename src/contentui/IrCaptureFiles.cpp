/*
 * Turns one finished capture into two files that share a base name. WriteCaptureFiles makes the
 * folder and writes the raw bytes, then WriteCaptureIrFile derives its path from the first file's
 * and writes the samples.
 */
#include "contentui/IrCaptureFiles.h"

#include "content/IrFile.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"

namespace
{
const juce::String kIrError ("Unable to write encrypted ir file: ");
const juce::String kSyxError ("Unable to write exported sysex file: ");
} // namespace

juce::File SuggestCaptureFile (const juce::File& folder, const juce::String& name)
{
    return OutsideNameFile (folder, name, ".syx", "IR Capture");
}

juce::Result WriteCaptureIrFile (const juce::File& syxFile, const juce::String& name, const std::vector<double>& samples)
{
    // The name without ".syx"; an unnamed capture's ".syx" (a dot file to JUCE) gives ".ir".
    auto base = syxFile.getFileName();
    // "Cab.SYX" loses four characters and gives "Cab.ir"; "Cab.txt" goes the other way, loses its
    // last extension and gives "Cab.ir" too.
    base = base.endsWithIgnoreCase (".syx") ? base.dropLastCharacters (4) : syxFile.getFileNameWithoutExtension();
    const auto target = syxFile.getParentDirectory().getChildFile (base + ".ir");
    juce::MemoryBlock contents;
    // The contents are built in memory first, so a capture that cannot be encoded leaves an
    // earlier ".ir" file untouched.
    if (! WriteIrFile (name, samples.data(), (int) samples.size(), false, contents))
        return juce::Result::fail (kIrError + "no samples to write");
    const auto written = ReplaceFileSafely (target, contents);
    return written.wasOk() ? written : juce::Result::fail (kIrError + written.getErrorMessage());
}

juce::Result WriteCaptureFiles (const juce::File& syxFile, const juce::String& name, const juce::MemoryBlock& raw,
                                const std::vector<double>& samples)
{
    // JUCE also reports success when the folder already exists.
    if (! syxFile.getParentDirectory().createDirectory())
        return juce::Result::fail (kSyxError + "cannot create " + syxFile.getParentDirectory().getFullPathName());
    const auto syx = ReplaceFileSafely (syxFile, raw);
    if (syx.failed())
        return juce::Result::fail (kSyxError + syx.getErrorMessage());
    // If this fails, the ".syx" file written above stays on disk although the caller gets an
    // error.
    return WriteCaptureIrFile (syxFile, name, samples);
}
