/*
 * Checks XML text from outside before the framework's parser sees it, and builds the element tree
 * only from text that passes. One scanner moves a single cursor forward over UTF-8 bytes, through
 * the prolog, the element tree and the trailer in that order; its first failed result ends the
 * walk and carries a line number. Callers either ask for the verdict alone or hand over bytes or a
 * string and get the root element, with the reason on refusal. Two helpers then pick direct
 * children by tag name from the parsed tree.
 */
#include "core/UntrustedXml.h"

#include "core/Utf8Text.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace
{
// The framework appends to an attribute's value once per reference in it and copies
// the whole value each time, so the product of the two is what a value costs.
constexpr size_t kMaxAttributeReferenceWork = size_t (1) << 26;

bool IsSpace (char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit (char c) { return c >= '0' && c <= '9'; }
bool IsNameStart (char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
// ASCII only: past it the framework's idea of a name character follows the locale.
bool IsNameChar (char c) { return IsNameStart (c) || IsDigit (c) || c == '-' || c == '.'; }

// The value of one hex digit in either case, so 'b' and 'B' both give 11. The -1 for any other
// character is what ends the digit loop in ReadReference.
int HexValue (char c)
{
    if (IsDigit (c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/** Walks UTF-8 text once, without recursion, and stops at the first thing the
    framework's parser could misread. */
class XmlScanner
{
public:
    // The scanner copies nothing: the text must outlive it, and so must every Name, which points
    // into that text. Working byte by byte is sound on UTF-8 because no byte of a multi-byte
    // character can equal an ASCII markup character.
    XmlScanner (const char* text, size_t size) : m_begin (text), m_p (text), m_end (text + size) {}

    juce::Result Check()
    {
        if (auto r = SkipProlog(); r.failed())
            return r;
        if (auto r = ReadElementTree(); r.failed())
            return r;
        return SkipTrailer();
    }

private:
    struct Name
    {
        const char* start = nullptr;
        size_t length = 0;
        // Lengths are compared first, so memcmp never reads past the shorter name. The comparison
        // is exact, case included.
        bool operator== (const Name& other) const
        {
            return length == other.length && std::memcmp (start, other.start, length) == 0;
        }
        juce::String ToString() const { return juce::String (start, length); }
    };

    bool AtEnd() const { return m_p >= m_end; }
    size_t Left() const { return (size_t) (m_end - m_p); }

    // Only peeks. The length test keeps memcmp inside the text, and a match guarantees that the
    // caller can step over that many bytes without passing the end.
    bool LookingAt (const char* s) const
    {
        const auto n = std::strlen (s);
        return Left() >= n && std::memcmp (m_p, s, n) == 0;
    }

    // When the terminator is not found the cursor stays put, so the error that follows names the
    // line where the unclosed construct began, not the last line of the text.
    bool SkipPast (const char* terminator)
    {
        const std::string_view rest (m_p, Left());
        const auto at = rest.find (terminator);
        if (at == std::string_view::npos)
            return false;
        m_p += at + std::strlen (terminator);
        return true;
    }

    bool SkipSpace()
    {
        const auto* start = m_p;
        while (! AtEnd() && IsSpace (*m_p))
            ++m_p;
        return m_p != start;
    }

    bool ReadName (Name& name)
    {
        if (AtEnd() || ! IsNameStart (*m_p))
            return false;
        name.start = m_p;
        while (! AtEnd() && IsNameChar (*m_p))
            ++m_p;
        name.length = (size_t) (m_p - name.start);
        return true;
    }

    juce::Result Fail (const juce::String& why) const
    {
        int line = 1;
        for (const auto* c = m_begin; c < m_p && c < m_end; ++c)
            line += *c == '\n' ? 1 : 0;
        return juce::Result::fail (why + " (line " + juce::String (line) + ")");
    }

    juce::Result SkipComment()
    {
        // The four opening characters go first, so that their dashes cannot serve as part of the
        // end: "<!-->" is still an open comment.
        m_p += 4;
        return SkipPast ("-->") ? juce::Result::ok() : Fail ("unterminated comment");
    }

    // On success the cursor rests on the '<' of the document element, where ReadStartTag expects
    // it. Comments must be tested before the general "<!" case, which would otherwise refuse them
    // as declarations.
    juce::Result SkipProlog()
    {
        for (;;)
        {
            SkipSpace();
            if (AtEnd())
                return Fail ("no document element");
            if (LookingAt ("<!--"))
            {
                if (auto r = SkipComment(); r.failed())
                    return r;
                continue;
            }
            if (LookingAt ("<?"))
            {
                m_p += 2;
                if (! SkipPast ("?>"))
                    return Fail ("unterminated processing instruction");
                continue;
            }
            // The framework expands DTD entities recursively and without limit.
            if (LookingAt ("<!"))
                return Fail ("document type declarations are not read");
            if (LookingAt ("</"))
                return Fail ("end tag before the document element");
            if (*m_p == '<')
                return juce::Result::ok();
            return Fail ("text before the document element");
        }
    }

    /** At '&': one of the five predefined entities or a character reference to a
        character a string can hold, terminated by ';'. */
    juce::Result ReadReference()
    {
        ++m_p;
        // Each entity is matched with its semicolon, so "&amp" followed by anything else falls
        // through and fails as unknown.
        for (const char* entity : { "amp;", "lt;", "gt;", "quot;", "apos;" })
        {
            if (LookingAt (entity))
            {
                m_p += std::strlen (entity);
                return juce::Result::ok();
            }
        }
        if (AtEnd() || *m_p != '#')
            return Fail ("unknown entity");
        ++m_p;
        const bool hex = ! AtEnd() && *m_p == 'x';
        if (hex)
            ++m_p;
        // The framework's own limits on the digits of a reference.
        const int maxDigits = hex ? 8 : 10;
        juce::int64 value = 0;
        int digits = 0;
        // Takes at most one digit more than allowed, which is enough to tell that there are too
        // many. That also bounds the value: nine hex digits need 36 bits, well within the 64-bit
        // integer. For "&#x41;" the steps give 4, then 4 * 16 + 1 = 65.
        for (; ! AtEnd() && digits <= maxDigits; ++m_p, ++digits)
        {
            const int digit = hex ? HexValue (*m_p) : (IsDigit (*m_p) ? *m_p - '0' : -1);
            if (digit < 0)
                break;
            value = value * (hex ? 16 : 10) + digit;
        }
        if (digits == 0 || digits > maxDigits || AtEnd() || *m_p != ';')
            return Fail ("incomplete character reference");
        ++m_p;
        // Refuses the null character, which would end a string early, the surrogate range, and all
        // beyond the last Unicode code point.
        if (value == 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
            return Fail ("character reference to no character");
        return juce::Result::ok();
    }

    juce::Result ReadAttributeValue()
    {
        // The value ends only at the same kind of quote that opened it, so the other kind may
        // stand inside.
        const char quote = *m_p++;
        const auto* start = m_p;
        size_t references = 0;
        while (! AtEnd() && *m_p != quote)
        {
            if (*m_p == '&')
            {
                if (auto r = ReadReference(); r.failed())
                    return r;
                ++references;
            }
            else
                ++m_p;
        }
        if (AtEnd())
            return Fail ("unterminated attribute value");
        // The length is that of the raw text between the quotes. A value made of "&amp;" alone
        // passes with 3,663 references (3,663 * 18,315 = 67,087,845) and fails with 3,664, which
        // exceeds the limit of 67,108,864.
        if (references * (size_t) (m_p - start) > kMaxAttributeReferenceWork)
            return Fail ("attribute value too costly to read");
        ++m_p;
        return juce::Result::ok();
    }

    /** At '<' of a start tag: its name, its attributes and its end. */
    juce::Result ReadStartTag (Name& name, bool& opens)
    {
        ++m_p;
        if (! ReadName (name))
            return Fail ("tag name missing");
        for (;;)
        {
            // Space is optional before the tag's end but required before each attribute: <a
            // b="1"/> passes, <a b="1"c="2"> is malformed.
            const bool spaced = SkipSpace();
            if (AtEnd())
                return Fail ("unterminated tag <" + name.ToString() + ">");
            if (LookingAt ("/>"))
            {
                m_p += 2;
                opens = false;
                return juce::Result::ok();
            }
            if (*m_p == '>')
            {
                ++m_p;
                opens = true;
                return juce::Result::ok();
            }
            Name attribute;
            if (! spaced || ! ReadName (attribute))
                return Fail ("malformed tag <" + name.ToString() + ">");
            SkipSpace();
            if (AtEnd() || *m_p != '=')
                return Fail ("attribute " + attribute.ToString() + " without a value");
            ++m_p;
            SkipSpace();
            if (AtEnd() || (*m_p != '"' && *m_p != '\''))
                return Fail ("unquoted value of attribute " + attribute.ToString());
            if (auto r = ReadAttributeValue(); r.failed())
                return r;
        }
    }

    juce::Result OpenElement (std::vector<Name>& open)
    {
        Name name;
        bool opens = false;
        if (auto r = ReadStartTag (name, opens); r.failed())
            return r;
        // A self-closed element has no end tag to wait for, so it never joins the stack. With a
        // document element such as <a/> the stack stays empty and the loop in ReadElementTree does
        // not run.
        if (opens)
        {
            open.push_back (name);
            if ((int) open.size() > kMaxXmlDepth)
                return Fail ("elements nested deeper than " + juce::String (kMaxXmlDepth));
        }
        return juce::Result::ok();
    }

    // Needs a non-empty stack, since it reads open.back(); the loop condition in ReadElementTree
    // guarantees one.
    juce::Result CloseElement (std::vector<Name>& open)
    {
        m_p += 2;
        Name name;
        if (! ReadName (name))
            return Fail ("tag name missing");
        SkipSpace();
        if (AtEnd() || *m_p != '>')
            return Fail ("malformed end tag </" + name.ToString() + ">");
        ++m_p;
        if (! (name == open.back()))
            return Fail ("</" + name.ToString() + "> closes <" + open.back().ToString() + ">");
        open.pop_back();
        return juce::Result::ok();
    }

    // Keeps the open elements in a vector instead of recursing, so nesting costs heap, not call
    // stack. The loop ends when the document element closes; whatever follows is left to
    // SkipTrailer.
    juce::Result ReadElementTree()
    {
        std::vector<Name> open;
        if (auto r = OpenElement (open); r.failed())
            return r;
        while (! open.empty())
        {
            if (AtEnd())
                return Fail ("<" + open.back().ToString() + "> is not closed");
            // The order of the tests matters: end tags, comments and CDATA come before the general
            // "<!" refusal and the start tag, which would otherwise claim them. Each branch either
            // moves the cursor or fails, so the loop always ends.
            juce::Result r = juce::Result::ok();
            if (*m_p == '&')
                r = ReadReference();
            else if (*m_p != '<')
                ++m_p;
            else if (LookingAt ("</"))
                r = CloseElement (open);
            else if (LookingAt ("<!--"))
                r = SkipComment();
            else if (LookingAt ("<![CDATA["))
            {
                // Markup inside the section is skipped unread, so a '<' or '&' there is plain
                // text.
                m_p += 9;
                if (! SkipPast ("]]>"))
                    r = Fail ("unterminated CDATA section");
            }
            // The framework's parser loops for ever on an instruction followed by
            // text inside an element.
            else if (LookingAt ("<?"))
                r = Fail ("processing instruction inside the document");
            else if (LookingAt ("<!"))
                r = Fail ("declaration inside the document");
            else
                r = OpenElement (open);
            if (r.failed())
                return r;
        }
        return juce::Result::ok();
    }

    // Only white space and comments may follow the document element; a processing instruction,
    // accepted in the prolog, is refused here.
    juce::Result SkipTrailer()
    {
        for (;;)
        {
            SkipSpace();
            if (AtEnd())
                return juce::Result::ok();
            if (! LookingAt ("<!--"))
                return Fail ("content after the document element");
            if (auto r = SkipComment(); r.failed())
                return r;
        }
    }

    const char* m_begin;
    // Moves only forward, and never beyond m_end.
    const char* m_p;
    const char* m_end;
};
} // namespace

// Gives the verdict without building a tree. The encoding is checked first because the scanner
// itself looks only at markup and passes over other bytes unexamined.
juce::Result CheckUntrustedXml (const juce::String& text)
{
    const auto* bytes = text.toRawUTF8();
    const auto size = std::strlen (bytes);
    if (! IsWellFormedUtf8 (bytes, size))
        return juce::Result::fail ("not UTF-8 text");
    return XmlScanner (bytes, size).Check();
}

// Runs decoding, scanning and parsing in turn, each only if the one before succeeded. The result
// is null exactly when one of them failed.
std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const void* data, size_t size, juce::String* whyRefused)
{
    juce::String text;
    auto result = DecodeUtf8 (data, size, text);
    // Decoded text is well-formed already; only its markup is left to check.
    if (result.wasOk())
        result = XmlScanner (text.toRawUTF8(), text.getNumBytesAsUTF8()).Check();
    std::unique_ptr<juce::XmlElement> root;
    if (result.wasOk())
    {
        juce::XmlDocument document (text);
        root = document.getDocumentElement();
        // The framework may still refuse what the scanner let through; its own message then
        // becomes the reason.
        if (root == nullptr)
            result = juce::Result::fail (document.getLastParseError());
    }
    // Written on success too, when it becomes empty, so a reused string keeps no old reason.
    if (whyRefused != nullptr)
        *whyRefused = result.getErrorMessage();
    return root;
}

// Passes the string's bytes through the same decoding and checks as raw data.
std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::String& text, juce::String* whyRefused)
{
    const auto* bytes = text.toRawUTF8();
    return ParseUntrustedXml (bytes, std::strlen (bytes), whyRefused);
}

// Looks at direct children only and gives null when none matches. The element still belongs to the
// parent, so the caller must not delete it.
juce::XmlElement* FirstChildTagged (const juce::XmlElement& parent, const juce::String& tag)
{
    for (auto* child : parent.getChildIterator())
        if (child->getTagName() == tag)
            return child;
    return nullptr;
}

// Matches in document order, an empty vector if there are none. The pointers do not own the
// elements and last only as long as the parent keeps them.
std::vector<juce::XmlElement*> ChildrenTagged (const juce::XmlElement& parent, const juce::String& tag)
{
    std::vector<juce::XmlElement*> children;
    for (auto* child : parent.getChildIterator())
        if (child->getTagName() == tag)
            children.push_back (child);
    return children;
}
