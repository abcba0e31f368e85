#include "core/SearchText.h"

namespace
{
// U+00C0 to U+017F, each letter's base in lower case; letters of their own (ae, thorn,
// eth, eng) keep their own lower case, and the two signs stay as they are.
constexpr const char16_t kLatinBases[] =
    u"aaaaaa\u00e6ceeeeiiii\u00f0nooooo\u00d7ouuuuy\u00fes" // C0-DF
    u"aaaaaa\u00e6ceeeeiiii\u00f0nooooo\u00f7ouuuuy\u00fey" // E0-FF
    u"aaaaaaccccccccddddeeeeeeeeeegggg" // 100-11F
    u"gggghhhhiiiiiiiiii\u0133\u0133jjkk\u0138lllllll" // 120-13F
    u"lllnnnnnnn\u014b\u014boooooo\u0153\u0153rrrrrrssssss" // 140-15F
    u"ssttttttuuuuuuuuuuuuwwyyyzzzzzzs"; // 160-17F

juce::juce_wchar LowerOf (juce::juce_wchar c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c + 32; // Greek capitals
    if (c >= 0x410 && c <= 0x42F)
        return c + 32; // Cyrillic capitals
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

bool IsCombiningMark (juce::juce_wchar c)
{
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
           || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}
} // namespace

static_assert (sizeof (kLatinBases) / sizeof (kLatinBases[0]) == 0x180 - 0xC0 + 1, "one base per letter");

juce::String FoldForSearch (const juce::String& text)
{
    juce::String out;
    out.preallocateBytes (text.getNumBytesAsUTF8());
    for (auto c : text)
    {
        if (IsCombiningMark (c))
            continue;
        if (c == 0xDF || c == 0x1E9E)
        {
            out << "ss";
            continue;
        }
        if (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7)
            c = (juce::juce_wchar) kLatinBases[c - 0xC0];
        out << juce::String::charToString (LowerOf (c));
    }
    return out;
}

bool FoldedContains (const juce::String& text, const juce::String& foldedSearch)
{
    return foldedSearch.isEmpty() || FoldForSearch (text).contains (foldedSearch);
}
