// Names from outside that become files: an update feed's installer address, the exchange's
// file names, the capture names the user types or the device gives. Registered in
// Targets.inc as
//   RW_FUZZ_TARGET (installer_feed, FuzzInstallerFeed)
//   RW_FUZZ_TARGET (exchange_save, FuzzExchangeSave)
//   RW_FUZZ_TARGET (capture_names, FuzzCaptureNames)
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "capture/tabs/CaptureFiles.h"
#include "content/CabData.h"
#include "content/IrFile.h"
#include "contentui/IrCaptureFiles.h"
#include "core/OutsideFileName.h"
#include "core/UntrustedXml.h"
#include "core/Utf8Text.h"
#include "exchange/flows/SharewellPaging.h"
#include "exchange/flows/SharewellWire.h"
#include "updater/checks/InstallerDownload.h"
#include "updater/checks/UpdateFeed.h"

namespace
{
// Never made: the names are only checked against it.
const juce::File kFolder ("/tmp/rigwright-fuzz-folder");

/** What every file name made from outside keeps to. */
void CheckFileName (const juce::String& name)
{
    FUZZ_CHECK (! name.containsAnyOf ("/\\"));
    FUZZ_CHECK (! name.startsWithChar ('~') && ! name.startsWithChar ('.'));
    FUZZ_CHECK ((int) name.getNumBytesAsUTF8() <= kOutsideFileNameMaxBytes);
    FUZZ_CHECK (IsWellFormedUtf8 (name.toRawUTF8(), name.getNumBytesAsUTF8()));
    for (const auto c : name)
    {
        FUZZ_CHECK (c >= 0x20 && c != 0x7f);
        // None of the invisible format characters: the soft hyphen, zero-width and direction marks.
        FUZZ_CHECK (c != 0xad && c != 0x61c && c != 0xfeff && ! (c >= 0x200b && c <= 0x200f)
                    && ! (c >= 0x202a && c <= 0x202e) && ! (c >= 0x2060 && c <= 0x206f));
    }
}

void CheckFileInFolder (const juce::File& file)
{
    FUZZ_CHECK (file.getParentDirectory() == kFolder);
    CheckFileName (file.getFileName());
}

juce::String TextOf (const uint8_t* data, size_t size)
{
    juce::String text;
    DecodeUtf8 (data, size, text);
    return text;
}
} // namespace

void FuzzInstallerFeed (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    const auto choice = in.Take();
    if ((choice & 1) == 0)
    {
        // The installer's address alone, as the feed's "url" holds it.
        const auto text = TextOf (in.Rest(), in.RestSize());
        CheckFileInFolder (InstallerTarget (kFolder, juce::URL ("https://h.example/dl/" + text), ".run"));
        CheckFileInFolder (InstallerTarget (kFolder, juce::URL (text), text));
        return;
    }
    auto root = ParseUntrustedXml (in.Rest(), in.RestSize());
    if (root == nullptr)
        return;
    UPDATE_PROPERTIES properties;
    UpdateFeed::ApplyFeed (*root, (choice & 2) != 0 ? "mac" : "linux",
                          [] (const juce::String&, const juce::String& fallback) { return fallback; }, properties);
    CheckFileInFolder (InstallerTarget (kFolder, juce::URL (properties.url), properties.extension));
}

namespace
{
void CheckSaveName (const juce::String& serverFileName)
{
    const auto name = SharewellSaveName (serverFileName);
    CheckFileName (name);
    if (name.isNotEmpty())
        CheckFileInFolder (OutsideNameFile (kFolder, name, {}, "Sharewell"));
}
} // namespace

void FuzzExchangeSave (const uint8_t* data, size_t size)
{
    const auto text = TextOf (data, size);
    CheckSaveName (text);
    // The names come in a search reply, JSON escapes and all.
    for (const auto& record : ParseSharewellReply (text, kSharewellAllItems, false).records)
        CheckSaveName (record.filename);
}

void FuzzCaptureNames (const uint8_t* data, size_t size)
{
    const auto name = TextOf (data, size);
    CheckFileInFolder (SuggestCaptureFile (kFolder, name));
    CheckFileName (ncu::CaptureWavFileName (name, 0));
    CheckFileInFolder (OutsideNameFile (kFolder, name, ".nam", "Capture"));

    // What the device's Latin-1 cannot hold is never stored by its low byte.
    const double samples[8] = { 0.5, -0.5, 0.25, 0.0, 0.0, 0.0, 0.0, 0.0 };
    juce::MemoryBlock ir, back;
    if (WriteIrFile (name, samples, 8, false, ir))
    {
        int32_t count = 0;
        bool processed = false;
        juce::String read;
        FUZZ_CHECK (ReadIrFile (ir, back, count, processed, read));
        auto written = name.getCharPointer();
        for (const auto c : read)
        {
            const auto original = written.isEmpty() ? (juce::juce_wchar) ' ' : written.getAndAdvance();
            FUZZ_CHECK (c == (original <= 0xff ? original : (juce::juce_wchar) '?'));
        }
    }
}
