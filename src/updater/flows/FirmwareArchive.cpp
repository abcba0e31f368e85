#include "updater/flows/FirmwareArchive.h"

#include "core/UntrustedArchive.h"

#include <juce_cryptography/juce_cryptography.h>

namespace
{
// A digest file is a few lines; anything larger is not one.
constexpr size_t kMaxDigestBytes = 64 * 1024;

bool IsMacMetadata (const juce::String& fullName)
{
    return fullName.startsWithIgnoreCase ("__MACOSX/");
}

juce::String FileNameOf (const juce::String& fullName)
{
    return fullName.fromLastOccurrenceOf ("/", false, false);
}
} // namespace

juce::String FirmwareArchive::FindDigest (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text, " \t\r\n=*()", {});
    for (const auto& token : tokens)
        if (token.length() == 64 && token.containsOnly ("0123456789abcdefABCDEF"))
            return token;
    return {};
}

bool FirmwareArchive::ReadDump (const juce::File& archiveFile, juce::MemoryBlock& dump, juce::String& dumpName,
                                juce::String& refusal)
{
    dump.reset();
    dumpName = {};
    std::vector<UNTRUSTED_ENTRY> checks;
    auto archive = OpenUntrustedArchive (archiveFile, checks);
    const int count = archive != nullptr ? archive->getNumEntries() : 0;

    juce::StringArray fullNames;
    int dumpIndex = -1, dumps = 0;
    juce::Array<int> digests;
    for (int i = 0; i < count; ++i)
    {
        const auto full = archive->getEntry (i)->filename.replaceCharacter ('\\', '/');
        fullNames.add (full);
        const auto name = FileNameOf (full);
        if (name.isEmpty() || IsMacMetadata (full) || name.startsWith ("._"))
            continue;
        if (name.endsWithIgnoreCase (".syx"))
        {
            if (dumps++ == 0)
            {
                dumpIndex = i;
                dumpName = name;
            }
        }
        else if (name.endsWithIgnoreCase (".sha256"))
            digests.add (i);
    }
    if (dumps == 0)
    {
        refusal = "The zip file does not contain a .syx file.";
        return false;
    }
    if (dumps > 1)
    {
        refusal = "The zip file contains more than one .syx file.\n\nPlease expand the zip file, then drag in or browse "
                  "to the .syx file you want to send.";
        dumpName = {};
        return false;
    }
    if (! ReadCheckedArchiveEntry (*archive, dumpIndex, checks, kMaxDumpBytes, dump) || dump.isEmpty())
    {
        refusal = "The .syx file could not be extracted from the zip file:\n" + dumpName;
        dump.reset();
        return false;
    }
    if (digests.isEmpty())
        return true;

    // The digest named for the dump; without one, the only digest there is.
    int named = -1;
    const auto wanted1 = dumpName + ".sha256";
    const auto wanted2 = dumpName.upToLastOccurrenceOf (".", false, false) + ".sha256";
    for (int i = 0; i < count && named < 0; ++i)
    {
        if (IsMacMetadata (fullNames[i]))
            continue;
        const auto name = FileNameOf (fullNames[i]);
        if (name.equalsIgnoreCase (wanted1) || name.equalsIgnoreCase (wanted2))
            named = i;
    }
    juce::Array<int> candidates;
    if (named >= 0)
        candidates.add (named);
    else
        candidates = digests; // several unnamed ones: the dump must match one of them

    const auto actual = juce::SHA256 (dump.getData(), dump.getSize()).toHexString();
    juce::String firstName;
    for (const int index : candidates)
    {
        const auto digestName = FileNameOf (fullNames[index]);
        if (firstName.isEmpty())
            firstName = digestName;
        juce::MemoryBlock text;
        ReadCheckedArchiveEntry (*archive, index, checks, kMaxDigestBytes, text);
        const auto expected = FindDigest (text.toString());
        if (expected.isEmpty())
        {
            if (candidates.size() == 1)
            {
                refusal = "The SHA-256 file in the zip does not contain a valid checksum:\n" + digestName;
                dump.reset();
                return false;
            }
            continue;
        }
        if (expected.equalsIgnoreCase (actual))
            return true;
    }
    refusal = "SHA-256 checksum error.\n\n" + dumpName + " does not match " + firstName
              + ".\nThe file may be corrupt. Please download it again.";
    dump.reset();
    return false;
}
