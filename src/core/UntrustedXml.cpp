#include "core/UntrustedXml.h"

#include "core/Utf8Text.h"

#include <cstring>

namespace
{
using Chars = juce::String::CharPointerType;

bool StartsWith (Chars p, const char* prefix)
{
    for (; *prefix != 0; ++prefix, ++p)
        if (*p != (juce::juce_wchar) (unsigned char) *prefix)
            return false;
    return true;
}

/** Moves p past the first occurrence of the terminator; false when there is none. */
bool SkipPast (Chars& p, const char* terminator)
{
    while (! p.isEmpty())
    {
        if (StartsWith (p, terminator))
        {
            p += (int) strlen (terminator);
            return true;
        }
        ++p;
    }
    return false;
}

/** The characters the framework's tokeniser takes into a name: its own table below
    160, letters and digits above. */
bool IsTokenChar (juce::juce_wchar c)
{
    if (c < 160)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
               || c == ':' || c == '.';
    return juce::CharacterFunctions::isLetterOrDigit (c);
}

/** Walks a text step by step as juce::XmlDocument reads it, building nothing. Each
    method follows the parser method named in its comment; any path on which the parser
    would report an error, or go on reading a damaged text in a way of its own, is
    refused, so an accepted text takes the parser down the same path. */
class ParserWalk
{
public:
    explicit ParserWalk (Chars text) : m_p (text) {}

    /** parseDocumentElement: header, DTD, the root element. What follows the root is
        not read. */
    bool Document()
    {
        // An "<?xml" header is skipped as an instruction.
        if (m_p.isEmpty() || ! SkipSpace())
            return false;
        if (StartsWith (m_p, "<!DOCTYPE") && ! SkipDoctype())
            return false;
        return SkipSpace() && Element (1);
    }

private:
    /** skipNextWhiteSpace: white space, comments and instructions; false at the end. */
    bool SkipSpace()
    {
        for (;;)
        {
            m_p.incrementToEndOfWhitespace();
            if (m_p.isEmpty())
                return false;
            if (StartsWith (m_p, "<!--"))
            {
                m_p += 4;
                if (! SkipPast (m_p, "-->"))
                    return false;
                continue;
            }
            if (*m_p == '<' && m_p[1] == '?')
            {
                m_p += 2;
                if (! SkipPast (m_p, "?>"))
                    return false;
                continue;
            }
            return true;
        }
    }

    /** parseDTD: up to the '>' that balances the opening '<'. */
    bool SkipDoctype()
    {
        m_p += 9;
        for (int open = 1; open > 0;)
        {
            const auto c = m_p.getAndAdvance();
            if (c == 0)
                return false;
            if (c == '<')
                ++open;
            else if (c == '>')
                --open;
        }
        return true;
    }

    /** XmlIdentifierChars::findEndOfToken, then the check XmlElement and its
        attributes make of the name. */
    bool Name()
    {
        const auto start = m_p;
        while (IsTokenChar (*m_p))
            ++m_p;
        return m_p != start && juce::XmlElement::isValidXmlName (juce::String (start, m_p));
    }

    /** readNextElement, at a '<'. */
    bool Element (int depth)
    {
        if (depth > kMaxXmlDepth || *m_p != '<')
            return false;
        ++m_p;
        if (! IsTokenChar (*m_p))
            SkipSpace(); // the parser allows a gap before the tag name
        if (! Name())
            return false;
        for (;;)
        {
            if (! SkipSpace())
                return false;
            if (*m_p == '/' && m_p[1] == '>')
            {
                m_p += 2;
                return true;
            }
            if (*m_p == '>')
            {
                ++m_p;
                return Children (depth);
            }
            if (! Name())
                return false;
            SkipSpace();
            if (*m_p != '=')
                return false;
            ++m_p;
            SkipSpace();
            if (*m_p != '"' && *m_p != '\'')
                return false;
            if (! QuotedValue())
                return false;
        }
    }

    /** readChildElements, up to and past the closing tag, whatever its name. */
    bool Children (int depth)
    {
        for (;;)
        {
            const auto before = m_p;
            if (! SkipSpace())
                return false;
            if (*m_p == '<')
            {
                if (m_p[1] == '/')
                    return SkipPast (m_p, ">");
                if (StartsWith (m_p, "<![CDATA["))
                {
                    m_p += 9;
                    if (! SkipPast (m_p, "]]>"))
                        return false;
                }
                else if (! Element (depth + 1))
                    return false;
                continue;
            }
            // Text: the parser goes back to where the white space began, and reads
            // on through comments up to the next '<'.
            m_p = before;
            for (;;)
            {
                const auto c = *m_p;
                if (c == 0)
                    return false;
                if (c == '<')
                {
                    if (! StartsWith (m_p, "<!--"))
                        break;
                    m_p += 4;
                    if (! SkipPast (m_p, "-->"))
                        return false;
                }
                else if (c == '&')
                {
                    if (! Entity())
                        return false;
                }
                else
                    ++m_p;
            }
            // An instruction and then text: the parser would come back here for ever.
            if (m_p == before)
                return false;
        }
    }

    /** readQuotedString, at the opening quote. */
    bool QuotedValue()
    {
        const auto quote = m_p.getAndAdvance();
        for (;;)
        {
            const auto c = *m_p;
            if (c == 0)
                return false;
            if (c == quote)
            {
                ++m_p;
                return true;
            }
            if (c == '&')
            {
                if (! Entity())
                    return false;
            }
            else
                ++m_p;
        }
    }

    /** readEntity, at the '&': a built-in entity or a character reference. */
    bool Entity()
    {
        ++m_p;
        for (const char* name : { "amp;", "quot;", "apos;", "lt;", "gt;" })
        {
            const auto length = (int) strlen (name);
            if (m_p.compareIgnoreCaseUpTo (juce::CharPointer_ASCII (name), length) == 0)
            {
                m_p += length;
                return true;
            }
        }
        if (*m_p != '#')
            return false;
        ++m_p;
        const bool hex = *m_p == 'x' || *m_p == 'X';
        if (hex)
            ++m_p;
        // The parser reads at most 8 hex or 12 decimal digits.
        int64_t code = 0;
        for (int digits = 1; *m_p != ';'; ++m_p, ++digits)
        {
            const int value = hex ? juce::CharacterFunctions::getHexDigitValue (*m_p)
                                  : (*m_p >= '0' && *m_p <= '9' ? (int) (*m_p - '0') : -1);
            if (value < 0 || digits > (hex ? 8 : 12))
                return false;
            code = code * (hex ? 16 : 10) + value;
        }
        ++m_p;
        return code > 0 && code <= 0x10FFFF && ! (code >= 0xD800 && code <= 0xDFFF);
    }

    Chars m_p;
};
} // namespace

std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::String& text)
{
    if (! ParserWalk (text.getCharPointer()).Document())
        return nullptr;
    juce::XmlDocument document (text);
    return document.getDocumentElement();
}

std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::MemoryBlock& bytes)
{
    juce::String text;
    if (! DecodeUtf8 (bytes, text))
        return nullptr;
    return ParseUntrustedXml (text);
}
