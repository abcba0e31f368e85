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
} // namespace

bool ParseUntrustedJson (const juce::String& text, juce::var& out)
{
    out = juce::var();
    if (! IsSafeToParse (text.getCharPointer()))
        return false;
    juce::var parsed;
    // An empty text parses to nothing without an error.
    if (juce::JSON::parse (text, parsed).failed() || ! (parsed.isObject() || parsed.isArray()))
        return false;
    out = std::move (parsed);
    return true;
}
