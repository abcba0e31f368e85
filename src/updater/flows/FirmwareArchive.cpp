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

juce::String MismatchText (const juce::String& dumpName, const juce::String& digestName)
{
    return "SHA-256 checksum error.\n\n" + dumpName + " does not match " + digestName
           + ".\nThe file may be corrupt. Please download it again.";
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

    bool valid = false;
    if (candidates.size() == 1)
        refusal = CheckDigest (*archive, candidates[0], checks, dump, dumpName, valid);
    else
    {
        // Several digests, none named for the dump: it must match one of them.
        for (const int index : candidates)
            if (CheckDigest (*archive, index, checks, dump, dumpName, valid).isEmpty())
                return true;
        refusal = MismatchText (dumpName, FileNameOf (fullNames[candidates[0]]));
    }
    if (refusal.isEmpty())
        return true;
    dump.reset();
    return false;
}

juce::String FirmwareArchive::CheckDigest (juce::ZipFile& archive, int digestIndex, const std::vector<UNTRUSTED_ENTRY>& checks,
                                           const juce::MemoryBlock& dump, const juce::String& dumpName, bool& valid)
{
    const auto digestName = FileNameOf (archive.getEntry (digestIndex)->filename.replaceCharacter ('\\', '/'));
    juce::MemoryBlock text;
    ReadCheckedArchiveEntry (archive, digestIndex, checks, kMaxDigestBytes, text);
    const auto expected = FindDigest (text.toString());
    valid = expected.isNotEmpty();
    if (! valid)
        return "The SHA-256 file in the zip does not contain a valid checksum:\n" + digestName;
    if (expected.equalsIgnoreCase (juce::SHA256 (dump.getData(), dump.getSize()).toHexString()))
        return {};
    return MismatchText (dumpName, digestName);
}

bool FirmwareArchive::ReadSetEntry (const juce::MemoryBlock& bytes, const juce::String& path, juce::MemoryBlock& out,
                                    juce::String& refusal)
{
    out.reset();
    refusal = {};
    std::vector<UNTRUSTED_ENTRY> checks;
    auto archive = OpenUntrustedArchive (std::make_unique<juce::MemoryInputStream> (bytes, false), checks);
    if (archive == nullptr || archive->getNumEntries() == 0)
    {
        refusal = "Download error.";
        return false;
    }
    const int index = archive->getIndexOfFileName (path);
    if (index < 0)
        return false;
    const auto name = FileNameOf (path);
    if (! ReadCheckedArchiveEntry (*archive, index, checks, kMaxDumpBytes, out))
    {
        refusal = "The .syx file could not be extracted from the zip file:\n" + name;
        return false;
    }
    const int digest = archive->getIndexOfFileName (path + ".sha256");
    if (digest < 0)
        return true;
    bool valid = false;
    refusal = CheckDigest (*archive, digest, checks, out, name, valid);
    if (refusal.isEmpty())
        return true;
    out.reset();
    return false;
}
