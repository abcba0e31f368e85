/*
 * Checks an SVG drawing against allowed elements, refused attributes and a number limit before
 * JUCE builds a Drawable from it. ReadSvgDrawing parses the XML, CheckSvgDrawing walks the tree,
 * and PathScanner tests the grammar of each path's data. The first problem found ends the check,
 * and its reason travels back as the message of the Result. createFromSVG must run only after the
 * whole tree has passed.
 */
#include "skin/SkinSvgReader.h"

#include "core/SkinValueParsers.h"
#include "core/UntrustedXml.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
bool IsSeparator (char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }
bool IsDigit (char c) { return c >= '0' && c <= '9'; }
bool StartsNumber (char c) { return IsDigit (c) || c == '-' || c == '+' || c == '.'; }

/** The arguments each path command takes, once or repeated: n a number, f an arc flag. */
const char* ArgumentsOf (char command)
{
    // The string gives both the number and the kind of the arguments. An empty one means the
    // command takes none, while null means there is no such command.
    switch (command)
    {
        case 'M': case 'm': case 'L': case 'l': case 'T': case 't': return "nn";
        case 'H': case 'h': case 'V': case 'v': return "n";
        case 'C': case 'c': return "nnnnnn";
        case 'S': case 's': case 'Q': case 'q': return "nnnn";
        case 'A': case 'a': return "nnnffnn";
        case 'Z': case 'z': return "";
        default: return nullptr;
    }
}

// Makes one forward pass over the bytes from p up to end. It does not own them, so the text must
// outlive the scanner.
class PathScanner
{
public:
    PathScanner (const char* p, const char* end) : m_p (p), m_end (end) {}

    // Blank data passes. In `M10 20 30 40Z` the M reads 10 and 20, the digit that follows starts a
    // second round for 30 and 40, and Z ends the path; `M10` alone fails for want of a second
    // number.
    juce::Result Check()
    {
        SkipSeparators();
        while (m_p < m_end)
        {
            const char command = *m_p++;
            const char* arguments = ArgumentsOf (command);
            if (arguments == nullptr)
                return Fail ("unknown path command");
            SkipSeparators();
            // Z takes nothing, so a number straight after it is read as a command and refused.
            if (*arguments == 0)
                continue;
            // The body runs before the test because a command needs at least one full set of
            // arguments.
            do
            {
                for (const char* a = arguments; *a != 0; ++a)
                {
                    if (! (*a == 'n' ? ReadNumber() : ReadFlag()))
                        return Fail (juce::String ("path command ") + command + " lacks a value");
                    SkipSeparators();
                }
            } while (m_p < m_end && StartsNumber (*m_p));
        }
        return juce::Result::ok();
    }

private:
    juce::Result Fail (const juce::String& why) const { return juce::Result::fail (why); }

    void SkipSeparators()
    {
        while (m_p < m_end && IsSeparator (*m_p))
            ++m_p;
    }

    int SkipDigits()
    {
        int n = 0;
        for (; m_p < m_end && IsDigit (*m_p); ++m_p)
            ++n;
        return n;
    }

    // As the framework reads a number: sign, digits, a fraction, an exponent only when
    // a sign or digit follows the 'e'.
    bool ReadNumber()
    {
        if (m_p < m_end && (*m_p == '-' || *m_p == '+'))
            ++m_p;
        int digits = SkipDigits();
        if (m_p < m_end && *m_p == '.')
        {
            ++m_p;
            digits += SkipDigits();
        }
        // `.5` and `5.` are numbers, a lone `.` or `-` is not.
        if (digits == 0)
            return false;
        if (m_end - m_p >= 2 && (*m_p == 'e' || *m_p == 'E') && (IsDigit (m_p[1]) || m_p[1] == '-' || m_p[1] == '+'))
        {
            const bool signedExponent = ! IsDigit (m_p[1]);
            m_p += 2;
            // The step above has already passed the sign or the first digit. So `1e5` needs no
            // further digits, while `1e-` has none at all and fails.
            if (SkipDigits() == 0 && signedExponent)
                return false;
        }
        return true;
    }

    bool ReadFlag()
    {
        // A flag is exactly one character, since arcs may be written without gaps: in `a1 1 0 01 5
        // 5` the `01` is two flags, 0 and 1.
        if (m_p >= m_end || (*m_p != '0' && *m_p != '1'))
            return false;
        ++m_p;
        return true;
    }

    const char* m_p;
    const char* m_end;
};

// Coordinates, sizes and transforms beyond this overflow the framework's integer
// rectangles once a drawing is scaled to its place.
constexpr double kMaxSvgNumber = 1.0e6;

/** Whether every number written in the text is within kMaxSvgNumber. */
bool NumbersWithinRange (const juce::String& text)
{
    // The text is scanned without knowing which attribute it came from. In `translate(-5,2e7)` the
    // 5 passes and 2e7 is refused. Signs are stepped over, so the limit applies to the size of a
    // number in both directions.
    const auto* p = text.toRawUTF8();
    const auto* end = p + std::strlen (p);
    while (p < end)
    {
        if (*p == '#') // a colour such as #e6e6e6 or a fragment name: not numbers
        {
            for (++p; p < end && juce::CharacterFunctions::isLetterOrDigit (*p); ++p)
                ;
            continue;
        }
        // Digits inside a name count as well: `layer2` is read as the number 2.
        if (! IsDigit (*p) && ! (*p == '.' && p + 1 < end && IsDigit (p[1])))
        {
            ++p;
            continue;
        }
        const auto* start = p;
        while (p < end && (IsDigit (*p) || *p == '.'))
            ++p;
        // The exponent has to be part of the number, or 1e9 would be judged as 1 and 9 and pass.
        if (p + 1 < end && (*p == 'e' || *p == 'E') && (IsDigit (p[1]) || p[1] == '-' || p[1] == '+'))
        {
            p += 2;
            while (p < end && IsDigit (*p))
                ++p;
        }
        double value = 0.0;
        if (! ReadRealNumber (juce::String (start, (size_t) (p - start)), value))
            return false;
        if (! std::isfinite (value) || std::abs (value) > kMaxSvgNumber)
            return false;
    }
    return true;
}

bool IsAllowedElement (const juce::String& tag)
{
    // Whatever is not listed is refused, `use`, `image`, `style` and `text` among them. The
    // comparison is case-sensitive, and adding a tag here lets it through to createFromSVG.
    static const juce::StringArray allowed { "svg", "g", "defs", "title", "desc", "metadata", "path", "rect",
                                             "circle", "ellipse", "line", "polyline", "polygon", "linearGradient",
                                             "radialGradient", "stop" };
    return allowed.contains (tag);
}

bool IsRefusedAttribute (const juce::String& name)
{
    // Matching the end of the name catches `xlink:href` as well as plain `href`.
    return name.endsWithIgnoreCase ("href") || name == "clip-path" || name == "mask" || name == "filter";
}
} // namespace

juce::Result CheckSvgPathData (const juce::String& pathData)
{
    const auto* bytes = pathData.toRawUTF8();
    return PathScanner (bytes, bytes + std::strlen (bytes)).Check();
}

juce::Result CheckSvgDrawing (const juce::XmlElement& svg)
{
    if (! svg.hasTagNameIgnoringNamespace ("svg"))
        return juce::Result::fail ("not a drawing");
    // An explicit stack in place of recursion, so deep nesting uses heap memory and not the call
    // stack. The pointers belong to the tree under svg, which must stay alive and unchanged during
    // the walk.
    std::vector<const juce::XmlElement*> pending { &svg };
    while (! pending.empty())
    {
        const auto* e = pending.back();
        pending.pop_back();
        if (e->isTextElement())
            continue;
        const auto tag = e->getTagNameWithoutNamespace();
        if (! IsAllowedElement (tag))
            return juce::Result::fail ("the drawing holds a <" + tag + "> element");
        for (int i = 0; i < e->getNumAttributes(); ++i)
        {
            if (IsRefusedAttribute (e->getAttributeName (i)))
                return juce::Result::fail ("the drawing refers to other content (" + e->getAttributeName (i) + ")");
            if (! NumbersWithinRange (e->getAttributeValue (i)))
                return juce::Result::fail ("a number of " + e->getAttributeName (i) + " is out of range");
        }
        // A path without `d` gives an empty string here, which passes.
        if (tag == "path")
            if (auto checked = CheckSvgPathData (e->getStringAttribute ("d")); checked.failed())
                return checked;
        // Children are taken from the back, so with several problems the one reported need not be
        // the first in the document.
        for (auto* child : e->getChildIterator())
            pending.push_back (child);
    }
    return juce::Result::ok();
}

std::unique_ptr<juce::Drawable> ReadSvgDrawing (const void* data, size_t size, juce::String* whyRefused)
{
    juce::String why;
    auto svg = ParseUntrustedXml (data, size, &why);
    std::unique_ptr<juce::Drawable> drawable;
    if (svg != nullptr)
    {
        const auto checked = CheckSvgDrawing (*svg);
        // Replaces whatever the parser left. It is empty when the check passes, and stays so even
        // if createFromSVG then gives null, so callers must test the drawable and not the reason.
        why = checked.getErrorMessage();
        if (checked.wasOk())
            drawable = juce::Drawable::createFromSVG (*svg);
    }
    if (whyRefused != nullptr)
        *whyRefused = why;
    return drawable;
}
