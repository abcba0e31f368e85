#include "core/OutsideFileName.h"

#include <vector>

namespace
{
constexpr int kMaxExtensionBytes = 16;

/** Unicode's format characters (category Cf): invisible, they make two names look alike, and
    the direction marks can make "evil\u202Etxt.syx" show as another name. */
constexpr juce::juce_wchar kFormatCharacters[][2] = {
    { 0x00ad, 0x00ad },   { 0x0600, 0x0605 },   { 0x061c, 0x061c },   { 0x06dd, 0x06dd },   { 0x070f, 0x070f },
    { 0x0890, 0x0891 },   { 0x08e2, 0x08e2 },   { 0x180e, 0x180e },   { 0x200b, 0x200f },   { 0x202a, 0x202e },
    { 0x2060, 0x2064 },   { 0x2066, 0x206f },   { 0xfeff, 0xfeff },   { 0xfff9, 0xfffb },   { 0x110bd, 0x110bd },
    { 0x110cd, 0x110cd }, { 0x13430, 0x1343f }, { 0x1bca0, 0x1bca3 }, { 0x1d173, 0x1d17a }, { 0xe0001, 0xe0001 },
    { 0xe0020, 0xe007f },
};

bool IsDroppedCharacter (juce::juce_wchar c)
{
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return true;
    // Line and paragraph separators.
    if (c == 0x2028 || c == 0x2029)
        return true;
    // No UTF-8 holds a surrogate, nor anything past U+10FFFF, but a framework string can:
    // its JSON parser makes one of a lone "\ud800" escape.
    if ((c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
        return true;
    for (const auto& range : kFormatCharacters)
        if (c >= range[0] && c <= range[1])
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
