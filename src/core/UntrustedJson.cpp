#include "core/UntrustedJson.h"

namespace
{
using Chars = juce::String::CharPointerType;

Chars SkipSpace (Chars p)
{
    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;
    return p;
}

/** Reads past a number that starts at the digit just taken. The framework's parser
    gathers the whole part in a 64-bit integer and the exponent in an int, without a
    check: both overflow (undefined behaviour) on long runs of digits. */
bool SkipNumber (Chars& p)
{
    int whole = 1;
    for (; juce::CharacterFunctions::isDigit (*p); ++p)
        if (++whole > kMaxJsonWholeDigits)
            return false;
    if (*p == '.')
        for (++p; juce::CharacterFunctions::isDigit (*p); ++p) {}
    if (*p == 'e' || *p == 'E')
    {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        int exponent = 0;
        for (; juce::CharacterFunctions::isDigit (*p); ++p)
            if (++exponent > kMaxJsonExponentDigits)
                return false;
    }
    return true;
}

/** Walks the text as the framework's parser tokenises it, building nothing. The
    parser stops at its first error, so reading damaged text past that point in a way
    of its own does no harm here: at worst a text it would refuse anyway is refused. */
bool IsSafeToParse (Chars p)
{
    int depth = 0;
    while (! p.isEmpty())
    {
        const auto c = p.getAndAdvance();
        if (c == '"' || c == '\'')
        {
            bool empty = true;
            for (;;)
            {
                const auto s = p.getAndAdvance();
                if (s == 0)
                    return true; // the parser reports the open string
                if (s == c)
                    break;
                empty = false;
                if (s == '\\' && p.getAndAdvance() == 0)
                    return true;
            }
            if (empty && *SkipSpace (p) == ':')
                return false;
        }
        else if (c == '{' || c == '[')
        {
            if (++depth > kMaxJsonDepth)
                return false;
        }
        else if (c == '}' || c == ']')
            --depth;
        else if (c == '-' && ! juce::CharacterFunctions::isDigit (*SkipSpace (p)))
            return false;
        else if (juce::CharacterFunctions::isDigit (c) && ! SkipNumber (p))
            return false;
    }
    return true;
}

/** The UTF-16 unit of the "\\uXXXX" escape whose 'u' `p` points at, or -1. */
int EscapedUnit (Chars p)
{
    if (*p != 'u')
        return -1;
    int unit = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue (*++p);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool IsHighSurrogate (int unit) { return unit >= 0xd800 && unit <= 0xdbff; }
bool IsLowSurrogate (int unit) { return unit >= 0xdc00 && unit <= 0xdfff; }

/** The text with each escaped surrogate pair inside a string written as the character it
    stands for, and each lone surrogate escape left out. The framework's parser writes each
    escape as a character of its own, surrogates too: its strings were not UTF-8, and names
    made of them became file names that are not. */
juce::String WithSurrogateEscapesJoined (const juce::String& text)
{
    if (! text.contains ("\\u"))
        return text;
    juce::MemoryOutputStream out (text.getNumBytesAsUTF8());
    juce::juce_wchar quote = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (quote == 0 || c != '\\')
        {
            if (quote == 0 && (c == '"' || c == '\''))
                quote = c;
            else if (c == quote)
                quote = 0;
            out.appendUTF8Char (c);
            continue;
        }
        const int unit = EscapedUnit (p);
        if (unit < 0xd800 || unit > 0xdfff)
        {
            // Any other escape, the backslash's own among them, goes on as it was.
            out.appendUTF8Char (c);
            if (! p.isEmpty())
                out.appendUTF8Char (p.getAndAdvance());
            continue;
        }
        p += 5;
        const int low = *p == '\\' ? EscapedUnit (p + 1) : -1;
        if (IsHighSurrogate (unit) && IsLowSurrogate (low))
        {
            out.appendUTF8Char ((juce::juce_wchar) (0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00)));
            p += 6;
        }
    }
    return out.toUTF8();
}
} // namespace

bool ParseUntrustedJson (const juce::String& text, juce::var& out)
{
    out = juce::var();
    if (! IsSafeToParse (text.getCharPointer()))
        return false;
    juce::var parsed;
    // An empty text parses to nothing without an error.
    if (juce::JSON::parse (WithSurrogateEscapesJoined (text), parsed).failed() || ! (parsed.isObject() || parsed.isArray()))
        return false;
    out = std::move (parsed);
    return true;
}
