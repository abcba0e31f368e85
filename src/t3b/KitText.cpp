/*
 * Makes the kit's fonts, measures and draws text, shortens publishing dates and opens web links.
 * The functions keep nothing between calls; the date helpers work on published_at as text, and
 * RelativeDate also depends on the current time.
 */
#include "t3b/KitText.h"

#include "core/WebPages.h"
#include "skin/TextWidth.h"
#include "t3k/WallClock.h"

#include <cmath>
#include <cstdlib>

namespace t3b
{
juce::Font MakeFont (float size, int styleFlags)
{
    int style = juce::Font::plain;
    if ((styleFlags & FONT_BOLD) != 0)
        style |= juce::Font::bold;
    if ((styleFlags & FONT_ITALIC) != 0)
        style |= juce::Font::italic;
    if ((styleFlags & FONT_UNDERLINED) != 0)
        style |= juce::Font::underlined;
    // Liberation Sans is metric-compatible with Arial and installed everywhere we run,
    // so widths agree between machines.
    juce::Font font ("Liberation Sans", size, style);
    // Sets the height in points; the constructor above takes `size` as a height in JUCE's own
    // units.
    return font.withPointHeight (size);
}

int TextWidth (const juce::Font& font, const juce::String& text)
{
    return GetTextWidthCeil (font, text);
}

void DrawText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
               juce::Rectangle<int> area, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, area, justification, true);
}

juce::String Ellipsis()
{
    return juce::String::charToString ((juce::juce_wchar) 0x2026);
}

juce::String RelativeDate (const t3k::Tone& tone)
{
    auto s = tone.published_at;
    if (s.length() < 10)
        return {};
    // A bare date counts as midnight UTC.
    if (s.length() == 10)
        s += "T00:00:00Z";
    const auto at = juce::Time::fromISO8601 (s).toMilliseconds();
    // Text that cannot be parsed comes back as time 0.
    if (at <= 0)
        return {};
    const double days = (double) (t3k::WallClock::get().nowMs() - at) / 86400000.0;
    // Also catches a date in the future, whose difference is negative.
    if (days < 1.0)
        return "today";
    // Units are cut, not rounded: 13.9 days give "13d", 14 give "2w", 59 give "8w" and 60 give
    // "1mo".
    if (days < 14.0)
        return juce::String ((int) days) + "d";
    if (days < 60.0)
        return juce::String ((int) (days / 7.0)) + "w";
    if (days < 365.0)
        return juce::String ((int) (days / 30.44)) + "mo";
    return juce::String ((int) (days / 365.25)) + "y";
}

juce::String DateOnly (const t3k::Tone& tone)
{
    return tone.published_at.length() >= 10 ? tone.published_at.substring (0, 10) : juce::String();
}

void OpenLink (const juce::String& text)
{
    const auto trimmed = text.trim();
    // Lower case serves the comparison only; the address is opened as written, since paths can be
    // case-sensitive.
    const auto lower = trimmed.toLowerCase();
    if (lower.startsWith ("https://") || lower.startsWith ("http://"))
        WebPages::Get().Open (juce::URL (trimmed));
}
} // namespace t3b
