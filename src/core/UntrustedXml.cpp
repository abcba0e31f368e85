#include "core/UntrustedXml.h"

namespace
{
bool StartsWith (juce::String::CharPointerType p, const char* prefix)
{
    for (; *prefix != 0; ++prefix, ++p)
        if (*p != (juce::juce_wchar) (unsigned char) *prefix)
            return false;
    return true;
}

/** Moves p past the first occurrence of the terminator; false when there is none. */
bool SkipPast (juce::String::CharPointerType& p, const char* terminator)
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

/** Whether an instruction ("<?") follows the start of the first element. The
    framework's parser loops for ever on one followed by text inside an element, and
    it splits a damaged tag differently from any estimate: none may follow. */
bool HasInstructionAfterRoot (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (! p.isEmpty())
    {
        if (StartsWith (p, "<!--"))
        {
            if (! SkipPast (p, "-->"))
                return false;
            continue;
        }
        if (*p == '<' && p[1] != '?' && p[1] != '!')
            return juce::String (p).contains ("<?");
        ++p;
    }
    return false;
}
} // namespace

bool IsXmlNestingBounded (const juce::String& text)
{
    // The framework expands DTD entities recursively and without limit.
    if (text.containsIgnoreCase ("<!ENTITY") || HasInstructionAfterRoot (text))
        return false;

    int depth = 0;
    auto p = text.getCharPointer();
    while (! p.isEmpty())
    {
        if (*p != '<')
        {
            ++p;
            continue;
        }
        if (StartsWith (p, "<!--"))
        {
            if (! SkipPast (p, "-->"))
                return true;
            continue;
        }
        if (StartsWith (p, "<![CDATA["))
        {
            if (! SkipPast (p, "]]>"))
                return true;
            continue;
        }
        ++p;
        if (*p == '/')
            --depth;
        else if (*p != '?' && *p != '!')
        {
            if (++depth > kMaxXmlDepth)
                return false;
            // An element that closes itself does not nest.
            juce::juce_wchar quote = 0, previous = 0;
            while (! p.isEmpty())
            {
                const auto c = *p;
                if (quote != 0)
                {
                    if (c == quote)
                        quote = 0;
                }
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '>')
                {
                    if (previous == '/')
                        --depth;
                    break;
                }
                previous = c;
                ++p;
            }
        }
    }
    return true;
}

std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::String& text)
{
    if (! IsXmlNestingBounded (text))
        return nullptr;
    juce::XmlDocument document (text);
    return document.getDocumentElement();
}
