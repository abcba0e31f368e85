/*
 * Turns the text of skin values into colours, flags, numbers, booleans and lists. Colours and
 * justifications are looked up by name first and fall back on the number readers. Text that does
 * not fit yields a default or a partial value; ReadRealNumber alone reports a refusal.
 */
#include "core/SkinValueParsers.h"

#include <limits>

namespace
{
struct NamedColour
{
    const char* name;
    juce::uint32 argb;
};

constexpr NamedColour kNamedColours[] = {
    { "vexlYellow", 0xffffbc00 },        { "vexlYellowDim", 0xffa47c16 },
    { "vexlYellowPlugin", 0xffecb300 },  { "vexlUniversalBlue", 0xff00ccff },
    { "vexlUniversalValue", 0xffffffff }, { "vexlAqua", 0xff00ffff },
    { "black", 0xff000000 },             { "white", 0xffffffff },
};

struct NamedJustification
{
    const char* name;
    int flags;
};

// The combined names are sums of the single flags: centredLeft is 1 + 32 = 33, bottomRight 2 + 16
// = 18.
constexpr NamedJustification kJustifications[] = {
    { "left", 1 },          { "right", 2 },          { "horizontallyCentred", 4 },
    { "top", 8 },           { "bottom", 16 },        { "verticallyCentred", 32 },
    { "horizontallyJustified", 64 },
    { "centred", 36 },      { "centredLeft", 33 },   { "centredRight", 34 },
    { "centredTop", 12 },   { "centredBottom", 20 }, { "topLeft", 9 },
    { "topRight", 10 },     { "bottomLeft", 17 },    { "bottomRight", 18 },
};

bool IsBlank (juce::juce_wchar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

juce::uint32 ParseSkinColour (const juce::String& text)
{
    // Names go first because their letters can be hex digits too: "black" read as digits would
    // give 0xbac.
    for (const auto& named : kNamedColours)
        if (text == named.name)
            return named.argb;

    return ParseSkinHexDigits (text);
}

juce::uint32 ParseSkinHexDigits (const juce::String& text)
{
    juce::uint32 value = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue (*p);
        // Each digit moves the earlier ones up four bits, so past eight digits the first ones drop
        // out. "#ff8000" gives 0x00ff8000, with alpha 0.
        if (digit >= 0)
            value = (value << 4) | (juce::uint32) digit;
    }
    return value;
}

int ParseSkinJustification (const juce::String& text)
{
    for (const auto& named : kJustifications)
        if (text == named.name)
            return named.flags;
    return ParseSkinInteger (text);
}

bool ReadRealNumber (const juce::String& text, double& value)
{
    // Any double is written with three exponent digits.
    constexpr int kMaxExponentDigits = 4;
    // Set before the scan so that a refusal leaves 0. The scan just finds the exponent;
    // getDoubleValue does the conversion.
    value = 0.0;
    auto p = text.getCharPointer().findEndOfWhitespace();
    if (*p == '-' || *p == '+')
        ++p;
    while (p.isDigit() || *p == '.')
        ++p;
    if (*p == 'e' || *p == 'E')
    {
        ++p;
        if (*p == '-' || *p == '+')
            ++p;
        // Leading zeros do not count towards the limit: "1e00005" is accepted, "1e12345" is
        // refused at its fifth digit.
        while (*p == '0')
            ++p;
        for (int digits = 1; p.isDigit(); ++p, ++digits)
            if (digits > kMaxExponentDigits)
                return false;
    }
    value = text.getDoubleValue();
    return true;
}

double ParseRealNumber (const juce::String& text)
{
    double value = 0.0;
    ReadRealNumber (text, value);
    return value;
}

int ParseSkinInteger (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (IsBlank (*p))
        ++p;

    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = (*p == '-');
        ++p;
    }

    juce::int64 value = 0;
    while (*p >= '0' && *p <= '9')
    {
        // Stops growing once past 2147483648, so the 64-bit value cannot overflow however many
        // digits follow. "99999999999" stops at 9999999999 and is then limited to 2147483647, or
        // to -2147483648 with a minus.
        if (value <= (juce::int64) std::numeric_limits<int>::max() + 1)
            value = value * 10 + (*p - '0');
        ++p;
    }
    if (negative)
        value = -value;
    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                               (juce::int64) std::numeric_limits<int>::max(), value);
}

bool ParseSkinBoolean (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (IsBlank (*p))
        ++p;
    // One character decides: "yes" and "true" are true, "on" is false, and empty text is false.
    const auto c = *p;
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

juce::StringArray SplitAtEach (const juce::String& text, const char* separators)
{
    juce::StringArray items;
    const juce::String seps (separators);
    auto start = text.getCharPointer();
    auto p = start;
    for (;;)
    {
        // The end of the text closes an item as a separator does, so "a,,b" gives "a", "", "b", a
        // trailing separator adds an empty item, and empty text gives one empty item.
        if (p.isEmpty() || seps.containsChar (*p))
        {
            items.add (juce::String (start, p));
            if (p.isEmpty())
                break;
            ++p;
            start = p;
        }
        else
        {
            ++p;
        }
    }
    return items;
}

juce::StringArray SplitSkinValueItems (const juce::String& text)
{
    // Trailing blanks stay and count as separators: " 1, 2 " gives "1", "", "2", "".
    return SplitAtEach (text.trimStart(), ",; \t\r\n");
}
