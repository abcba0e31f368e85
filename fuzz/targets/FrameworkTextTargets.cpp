// The framework's own making of text from bytes: its UTF-8 string constructors, appending,
// writing to a stream, and the names of a folder's entries as it lists them. Registered in
// Targets.inc as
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

    CheckListing (zeroEnded.substr (0, std::strlen (text)));
}
