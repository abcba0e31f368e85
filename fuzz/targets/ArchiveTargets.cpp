// A firmware archive dropped on the updater or downloaded with a set, and its digest
// files. Registered in Targets.inc as
//   RW_FUZZ_TARGET (firmware_archive, FuzzFirmwareArchive)
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "updater/flows/FirmwareArchive.h"

void FuzzFirmwareArchive (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    const auto choice = in.Take();
    const auto bytes = in.RestBlock();
    if (choice % 3 == 0)
    {
        // A digest file's bytes alone.
        const auto digest = FirmwareArchive::FindDigest (bytes);
        FUZZ_CHECK (digest.isEmpty() || (digest.length() == 64 && digest.containsOnly ("0123456789abcdefABCDEF")));
        return;
    }
    juce::MemoryBlock out;
    juce::String refusal;
    if (choice % 3 == 1)
    {
        for (const char* path : { "fw.syx", "set/fw.syx" })
            if (FirmwareArchive::ReadSetEntry (bytes, path, out, refusal))
                FUZZ_CHECK (refusal.isEmpty());
            else
                FUZZ_CHECK (out.isEmpty());
        return;
    }
    // The dropped file, read from disk as the updater reads it.
    juce::TemporaryFile file (".zip");
    if (! file.getFile().replaceWithData (bytes.getData(), bytes.getSize()))
        return;
    juce::String name;
    if (FirmwareArchive::ReadDump (file.getFile(), out, name, refusal))
        FUZZ_CHECK (! out.isEmpty() && name.endsWithIgnoreCase (".syx"));
    else
        FUZZ_CHECK (out.isEmpty() && refusal.isNotEmpty());
}
