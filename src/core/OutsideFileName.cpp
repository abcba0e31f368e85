#include "core/OutsideFileName.h"

#include <vector>

namespace
{
constexpr int kMaxExtensionBytes = 16;

bool IsDroppedCharacter (juce::juce_wchar c)
{
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return true;
    // Line separators and the direction marks that can make "evil\u202Etxt.syx" show as another name.
    if (c == 0x2028 || c == 0x2029 || c == 0x200e || c == 0x200f || c == 0xfeff || (c >= 0x202a && c <= 0x202e)
        || (c >= 0x2066 && c <= 0x2069))
        return true;
    // The framework's own list of what file systems or shells refuse.
    for (const char refused : "\"#@,;:<>*^|?\\/")
        if (refused != 0 && c == (juce::juce_wchar) refused)
            return true;
    return false;
}

int Utf8Bytes (juce::juce_wchar c)
{
    return (int) juce::CharPointer_UTF8::getBytesRequiredFor (c);
}

juce::String CleanExtension (const juce::String& extension)
{
    const auto kept = extension.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.")
                          .trimCharactersAtStart (".");
    return kept.isEmpty() ? juce::String() : "." + kept.substring (0, kMaxExtensionBytes - 1);
}
} // namespace

juce::String OutsideFileName (const juce::String& name, const juce::String& extension, int reserved)
{
    const auto ext = CleanExtension (extension);
    reserved = juce::jlimit (0, kOutsideFileNameMaxChars, reserved);
    const int byteBudget = kOutsideFileNameMaxBytes - (int) ext.getNumBytesAsUTF8() - reserved;
    const int charBudget = kOutsideFileNameMaxChars - ext.length() - reserved;

    // Characters, not a growing string: a name of a megabyte stays one pass.
    std::vector<juce::juce_wchar> stem;
    int bytes = 0;
    for (const auto c : name)
    {
        if (IsDroppedCharacter (c))
            continue;
        // "~" and "~user" are home folders to the framework, "." and ".." this folder and its parent.
        if (stem.empty() && (c == '~' || c == '.' || juce::CharacterFunctions::isWhitespace (c)))
            continue;
        bytes += Utf8Bytes (c);
        if (bytes > byteBudget || (int) stem.size() >= charBudget)
            break;
        stem.push_back (c);
    }
    while (! stem.empty() && juce::CharacterFunctions::isWhitespace (stem.back()))
        stem.pop_back();
    if (stem.empty())
        return {};
    stem.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (stem.data())) + ext;
}

juce::File OutsideNameFile (const juce::File& folder, const juce::String& name, const juce::String& extension,
                            const juce::String& fallback)
{
    const auto inFolder = [&folder] (const juce::String& fileName) {
        if (fileName.isEmpty() || ! juce::File::isAbsolutePath (folder.getFullPathName()))
            return juce::File();
        const auto file = folder.getChildFile (fileName);
        return file.getParentDirectory() == folder && file.getFileName() == fileName ? file : juce::File();
    };
    if (const auto file = inFolder (OutsideFileName (name, extension)); file != juce::File())
        return file;
    const auto spare = OutsideFileName (fallback, extension);
    return inFolder (spare.isNotEmpty() ? spare : OutsideFileName ("file", extension));
}
