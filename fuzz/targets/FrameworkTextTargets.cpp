// The framework's own making of text from bytes: its UTF-8 string constructors, appending,
// writing to a stream, and the names of a folder's entries as it lists them; the same bytes as
// UTF-16 and UTF-32 units of any value, and the functions that size such text and copy it (pad,
// repeat, join, replace, stream, escape). Registered in Targets.inc as
//   RW_FUZZ_TARGET (framework_text, FuzzFrameworkText)
#include "fuzz/targets/FuzzTargets.h"

#include "core/Utf8Text.h"

#include <juce_core/juce_core.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{
/** Whatever the bytes, the framework's text reads back as it was written and its size is its
    bytes. (It is well-formed UTF-8 but for surrogates, which the framework keeps.) */
void CheckText (const juce::String& text)
{
    const auto* raw = text.toRawUTF8();
    const auto bytes = text.getNumBytesAsUTF8();
    FUZZ_CHECK (bytes == std::strlen (raw));
    FUZZ_CHECK ((size_t) text.length() <= bytes);
    FUZZ_CHECK (juce::CharPointer_UTF8::isValidString (raw, (int) bytes));
    FUZZ_CHECK (juce::String (juce::CharPointer_UTF8 (raw)) == text);
}

std::u32string CharsOf (const juce::String& text)
{
    std::u32string chars;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        chars += (char32_t) p.getAndAdvance();
    return chars;
}

/** What a character written to the framework's text reads back as. */
char32_t Held (uint32_t value) { return value <= 0x10ffff ? (char32_t) value : U'\uFFFD'; }

/** Each function that sizes the text and then copies it gives back what the text reads as. */
void CheckUses (const juce::String& text, juce::StringRef raw, uint32_t pad)
{
    const auto chars = CharsOf (text);
    const int length = text.length();

    const std::u32string padding (2, Held (pad));
    const auto left = text.paddedLeft ((juce::juce_wchar) pad, length + 2);
    CheckText (left);
    FUZZ_CHECK (CharsOf (left) == padding + chars);
    const auto right = text.paddedRight ((juce::juce_wchar) pad, length + 2);
    CheckText (right);
    FUZZ_CHECK (CharsOf (right) == chars + padding);

    const auto thrice = text + text + text;
    CheckText (thrice);
    FUZZ_CHECK (juce::String::repeatedString (text, 3) == thrice);
    FUZZ_CHECK (juce::StringArray (text, text).joinIntoString (text) == thrice);
    FUZZ_CHECK (juce::String ("<x>").replace ("x", text) == "<" + text + ">");
    FUZZ_CHECK (juce::String ("ab").replaceSection (1, 0, text) == "a" + text + "b");

    // The raw bytes, as a StringRef points at them: copied as they read.
    const juce::String rawRead (raw);
    CheckText (rawRead);
    const auto rawRepeated = juce::String::repeatedString (raw, 2);
    CheckText (rawRepeated);
    FUZZ_CHECK (rawRepeated == rawRead + rawRead);
    const auto rawJoined = juce::StringArray ("a", "b").joinIntoString (raw);
    CheckText (rawJoined);
    FUZZ_CHECK (rawJoined == "a" + rawRead + "b");
    const auto rawInserted = juce::String ("ab").replaceSection (1, 0, raw);
    CheckText (rawInserted);
    FUZZ_CHECK (rawInserted == "a" + rawRead + "b");
    const auto rawReplaced = juce::String ("axb").replace ("x", raw);
    CheckText (rawReplaced);
    FUZZ_CHECK (rawReplaced == "a" + rawRead + "b");

    const auto bytes = text.getNumBytesAsUTF8();
    juce::MemoryOutputStream asString;
    asString.writeString (text);
    FUZZ_CHECK (asString.getDataSize() == bytes + 1 && std::memcmp (asString.getData(), text.toRawUTF8(), bytes + 1) == 0);
    juce::MemoryOutputStream asText;
    asText.writeText (text, false, false, nullptr);
    FUZZ_CHECK (asText.getDataSize() == bytes && std::memcmp (asText.getData(), text.toRawUTF8(), bytes) == 0);

    const auto escaped = juce::URL::addEscapeChars (text, true);
    CheckText (escaped);
    FUZZ_CHECK (juce::URL::removeEscapeChars (escaped) == text);
    CheckText (juce::URL::removeEscapeChars (text));
    const auto posted = juce::URL ("http://127.0.0.1/").withPOSTData (text).getPostDataAsMemoryBlock();
    FUZZ_CHECK (posted.getSize() == bytes && std::memcmp (posted.getData(), text.toRawUTF8(), bytes) == 0);
}

/** The bytes as UTF-32 units of any value, up to the first 0: each reads as itself, or as
    U+FFFD when no character. */
void CheckUtf32 (const std::vector<char>& exact, juce::StringRef raw)
{
    std::vector<juce::juce_wchar> units;
    std::u32string expected;
    for (size_t i = 0; i + 4 <= exact.size(); i += 4)
    {
        uint32_t unit = 0;
        std::memcpy (&unit, exact.data() + i, 4);
        if (unit == 0)
            break;
        units.push_back ((juce::juce_wchar) unit);
        expected += Held (unit);
    }
    units.push_back (0);

    const juce::String text (juce::CharPointer_UTF32 (units.data()));
    CheckText (text);
    FUZZ_CHECK (CharsOf (text) == expected);
    const juce::String bounded (juce::CharPointer_UTF32 (units.data()), juce::CharPointer_UTF32 (units.data() + units.size() - 1));
    FUZZ_CHECK (bounded == text);
    FUZZ_CHECK (juce::String (text.toUTF32()) == text);

    for (size_t i = 0; i < units.size() - 1 && i < 4; ++i)
    {
        const auto one = juce::String::charToString (units[i]);
        CheckText (one);
        FUZZ_CHECK (CharsOf (one) == std::u32string (1, Held ((uint32_t) units[i])));
        juce::String appended ("x");
        appended += units[i];
        FUZZ_CHECK (appended == "x" + one);
    }
    CheckUses (text, raw, units.size() > 1 ? (uint32_t) units[0] : U'-');
}

/** The bytes as UTF-16 units, up to the first 0: only a lead surrogate and a trail read as one
    character; any other unit reads as itself. */
void CheckUtf16 (const std::vector<char>& exact)
{
    std::vector<juce::CharPointer_UTF16::CharType> units;
    for (size_t i = 0; i + 2 <= exact.size(); i += 2)
    {
        uint16_t unit = 0;
        std::memcpy (&unit, exact.data() + i, 2);
        if (unit == 0)
            break;
        units.push_back ((juce::CharPointer_UTF16::CharType) unit);
    }
    std::u32string expected;
    for (size_t i = 0; i < units.size(); ++i)
    {
        const auto unit = (uint32_t) (uint16_t) units[i];
        const auto next = i + 1 < units.size() ? (uint32_t) (uint16_t) units[i + 1] : 0u;
        if (unit >= 0xd800 && unit <= 0xdbff && next >= 0xdc00 && next <= 0xdfff)
        {
            expected += (char32_t) (0x10000 + ((unit - 0xd800) << 10) + (next - 0xdc00));
            ++i;
        }
        else
            expected += (char32_t) unit;
    }
    units.push_back (0);

    const juce::String text (juce::CharPointer_UTF16 (units.data()));
    CheckText (text);
    FUZZ_CHECK (CharsOf (text) == expected);
    FUZZ_CHECK (juce::String (juce::CharPointer_UTF16 (units.data()), juce::CharPointer_UTF16 (units.data() + units.size() - 1)) == text);
    FUZZ_CHECK ((size_t) juce::CharPointer_UTF16 (units.data()).length() == expected.size());

    // Written back, a surrogate on its own is U+FFFD: it could read as half of a pair.
    std::u32string written;
    for (const auto c : expected)
        written += (c >= 0xd800 && c <= 0xdfff) ? U'\uFFFD' : c;
    const auto again = text.toUTF16();
    FUZZ_CHECK (CharsOf (juce::String (again)) == written);
    CheckUses (text, juce::StringRef ("-"), U'-');
}

/** A folder of this process's own, made at the first listing and removed at exit by raw bytes:
    the framework cannot name what it holds. */
class ListingFolder
{
public:
    ListingFolder()
        : m_path (std::filesystem::temp_directory_path()
                  / ("rigwright_fuzz_names_" + std::to_string (::getpid()) + "_"
                     + juce::Uuid().toDashedString().toStdString()))
    {
        std::filesystem::create_directories (m_path);
    }
    ~ListingFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all (m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

void CheckListing (const std::string& rawName)
{
    if (rawName.empty() || rawName == "." || rawName == ".." || rawName.size() > 255
        || rawName.find ('/') != std::string::npos)
        return;
    static ListingFolder folder;
    const auto path = (folder.Path() / rawName).string();
    const int fd = ::open (path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::close (fd);

    juce::String expected;
    const bool readable = DecodeUtf8 (rawName.data(), rawName.size(), expected).wasOk();
    int listed = 0;
    for (const auto& entry : juce::RangedDirectoryIterator (juce::File (folder.Path().string()), false, "*",
                                                            juce::File::findFilesAndDirectories))
    {
        const auto name = entry.getFile().getFileName();
        CheckText (name);
        FUZZ_CHECK (! readable || name == expected);
        ++listed;
    }
    FUZZ_CHECK (listed == 1);
    ::unlink (path.c_str());
}
} // namespace

void FuzzFrameworkText (const uint8_t* data, size_t size)
{
    // An exact copy: reading one byte past what was given is a finding under the sanitizer.
    const std::vector<char> exact (data, data + size);
    const std::string zeroEnded (exact.begin(), exact.end());
    const char* const text = zeroEnded.c_str();

    CheckText (juce::String (juce::CharPointer_UTF8 (text)));
    CheckText (juce::String (juce::CharPointer_UTF8 (text), (size_t) size));
    CheckText (juce::String (zeroEnded));
    if (size > 0)
    {
        CheckText (juce::String::fromUTF8 (exact.data(), (int) size));
        CheckText (juce::String (juce::CharPointer_UTF8 (exact.data()), juce::CharPointer_UTF8 (exact.data() + size)));

        juce::String appended ("x");
        appended.appendCharPointer (juce::CharPointer_UTF8 (exact.data()), juce::CharPointer_UTF8 (exact.data() + size));
        CheckText (appended);
    }

    juce::String joined ("x");
    joined += text;
    joined << text;
    CheckText (joined);

    juce::MemoryOutputStream out;
    out << juce::StringRef (text);
    FUZZ_CHECK (out.getDataSize() == std::strlen (text));

    const juce::StringRef raw { juce::CharPointer_UTF8 (text) };
    CheckUses (juce::String (juce::CharPointer_UTF8 (text)), raw, U'-');
    CheckUtf32 (exact, raw);
    CheckUtf16 (exact);

    CheckListing (zeroEnded.substr (0, std::strlen (text)));
}
