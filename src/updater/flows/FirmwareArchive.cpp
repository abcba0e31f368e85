#include "updater/flows/FirmwareArchive.h"

#include "core/UntrustedArchive.h"
#include "core/Utf8Text.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>
#include <cctype>
#include <cstring>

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

juce::String FirmwareArchive::FindDigest (const juce::MemoryBlock& bytes)
{
    const auto* p = static_cast<const char*> (bytes.getData());
    const auto size = bytes.getSize();
    // Digests, blanks and file names: UTF-8 text without control characters but line ends.
    if (! IsWellFormedUtf8 (p, size))
        return {};
    for (size_t i = 0; i < size; ++i)
        if (((unsigned char) p[i] < 0x20 || p[i] == 0x7f) && p[i] != '\t' && p[i] != '\r' && p[i] != '\n')
            return {};
    const auto isSeparator = [] (char c) { return std::strchr (" \t\r\n=*()", c) != nullptr; };
    for (size_t start = 0; start < size;)
    {
        size_t end = start;
        while (end < size && ! isSeparator (p[end]))
            ++end;
        if (end - start == 64 && std::all_of (p + start, p + end, [] (char c) { return std::isxdigit ((unsigned char) c) != 0; }))
            return juce::String (p + start, 64);
        start = end + 1;
    }
    return {};
}

bool FirmwareArchive::ReadDump (const juce::File& archiveFile, juce::MemoryBlock& dump, juce::String& dumpName,
                                juce::String& refusal)
{
    dump.reset();
    dumpName = {};
    std::vector<UNTRUSTED_ENTRY> checks;
    auto archive = OpenUntrustedArchive (archiveFile, checks);
    if (archive == nullptr)
    {
        refusal = "The file is not a zip file that can be read; it may be damaged.";
        return false;
    }
    const int count = archive->getNumEntries();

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
    const auto expected = FindDigest (text);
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
