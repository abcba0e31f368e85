/*
 * Holds the process-wide theme colours and the text, icon and pill drawing that reads them.
 * Drawing code fetches the table through palette() at paint time, so setDarkTheme has only to
 * replace that table, refresh the look-and-feel and rewrite the colours that components store
 * themselves. Text with icons goes through one splitter for both measuring and drawing, which
 * keeps widths and painted positions in agreement. The remaining helpers set up common controls
 * and search the component tree for a host.
 */
#include "ui/Kit.h"

#include "t3b/KitText.h"
#include "ui/LookAndFeel.h"
#include "ui/ModelInstaller.h"

#include <cmath>

namespace ui
{
const Palette lightPalette { juce::Colour (0xfff4f5f7), juce::Colour (0xffffffff), juce::Colour (0xffeef0f3),
                             juce::Colour (0xffdde1e7), juce::Colour (0xffb0b8c4), juce::Colour (0xff0d0f12),
                             juce::Colour (0xff4a5360), juce::Colour (0xff8f9baa), juce::Colour (0xff2563eb),
                             juce::Colour (0xff1d4ed8), juce::Colour (0xffdc2626), juce::Colour (0xff16a34a) };
const Palette darkPalette { juce::Colour (0xff000000), juce::Colour (0xff111214), juce::Colour (0xff1c1e22),
                            juce::Colour (0xff2c3038), juce::Colour (0xff4a5160), juce::Colour (0xfff2f4f7),
                            juce::Colour (0xffb4bcc8), juce::Colour (0xff848e9c), juce::Colour (0xff3b82f6),
                            juce::Colour (0xff1e66f5), juce::Colour (0xfff87171), juce::Colour (0xff4ade80) };

const juce::String iconBack = juce::String::charToString (Icon::back) + " ";
const juce::String iconDownload = juce::String::charToString (Icon::download) + " ";
const juce::String iconStar = juce::String::charToString (Icon::star) + " ";
const juce::String iconStarOutline = juce::String::charToString (Icon::starOutline) + " ";
const juce::String separator = juce::String::fromUTF8 ("  \xc2\xb7  ");

namespace
{
// Defined after lightPalette because namespace-scope objects in one source file are initialised in
// order of definition. Changes together with g_dark, in setDarkTheme.
Palette g_current = lightPalette;
bool g_dark = false;

// Icon side as a share of the font height, then the pen step as a multiple of that side: a 20-high
// font gives a 13.6 square and a step of 14.96.
constexpr float kIconScale = 0.68f;
constexpr float kIconAdvance = 1.1f;

/** The text cut into runs of plain text and single icons, in order. */
template <typename Visit>
void ForEachRun (const juce::String& text, Visit visit)
{
    // The visitor gets either a non-empty run with icon 0 or an empty string with an icon. "Ab", a
    // star and "c" arrive as ("Ab", 0), ("", star), ("c", 0); empty text makes no call.
    juce::String run;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (isIcon (c))
        {
            if (run.isNotEmpty())
                visit (run, (juce::juce_wchar) 0);
            run.clear();
            visit (juce::String(), c);
        }
        else
        {
            run += juce::String::charToString (c);
        }
    }
    if (run.isNotEmpty())
        visit (run, (juce::juce_wchar) 0);
}

float IconTextWidthFloat (const juce::Font& font, const juce::String& text)
{
    float total = 0.0f;
    ForEachRun (text, [&] (const juce::String& run, juce::juce_wchar icon) {
        total += icon != 0 ? font.getHeight() * kIconScale * kIconAdvance : font.getStringWidthFloat (run);
    });
    return total;
}
} // namespace

juce::Colour Palette::at (int index) const
{
    // Repeats the declaration order of the fields. A new role needs a field, an entry here and a
    // larger kRoles. An index outside 0 to 11 gives the default transparent colour.
    const juce::Colour* roles[kRoles] = { &window, &surface, &raised, &border, &borderStrong, &text,
                                          &textMuted, &textFaint, &accent, &accentStrong, &danger, &success };
    return index >= 0 && index < kRoles ? *roles[index] : juce::Colour();
}

const Palette& palette()
{
    return g_current;
}

bool isDarkTheme()
{
    return g_dark;
}

void recolourTree (juce::Component& root, const Palette& from, const Palette& to)
{
    for (const int id : { (int) juce::Label::textColourId, (int) juce::HyperlinkButton::textColourId })
    {
        if (! root.isColourSpecified (id))
            continue;
        const auto colour = root.findColour (id);
        // A colour outside the old table is kept. On a match the component takes the same role
        // from the new table: light textMuted 0xff4a5360 is index 6, so it becomes dark
        // 0xffb4bcc8.
        for (int i = 0; i < Palette::kRoles; ++i)
            if (from.at (i) == colour)
            {
                root.setColour (id, to.at (i));
                break;
            }
    }
    if (auto* editor = dynamic_cast<juce::TextEditor*> (&root))
    {
        // An editor stores its placeholder colour by value, and text keeps the colour it was
        // entered with, so both are rewritten. findColour must already see the new palette, which
        // is why setDarkTheme refreshes the look-and-feel first.
        editor->setTextToShowWhenEmpty (editor->getTextToShowWhenEmpty(), to.textFaint);
        editor->applyColourToAllText (editor->findColour (juce::TextEditor::textColourId), true);
    }
    for (auto* child : root.getChildren())
        recolourTree (*child, from, to);
}

void setDarkTheme (bool dark, juce::Component& root)
{
    if (dark == g_dark)
        return;
    g_dark = dark;
    // Copied, not referenced, because the next line overwrites g_current and recolourTree needs
    // the old table to recognise colours.
    const Palette from = g_current;
    g_current = dark ? darkPalette : lightPalette;
    if (auto* lookAndFeel = dynamic_cast<LookAndFeel*> (&root.getLookAndFeel()))
        lookAndFeel->applyPalette();
    root.sendLookAndFeelChange();
    recolourTree (root, from, g_current);
    root.repaint();
}

int styleOf (const juce::Component& component)
{
    // A void value would convert to 0, which is primary, so a missing property has to be told
    // apart first.
    const auto& value = component.getProperties()["style"];
    return value.isVoid() ? (int) secondary : (int) value;
}

void setStyle (juce::Component& component, int style)
{
    component.getProperties().set ("style", style);
    component.repaint();
}

juce::Font makeFont (float height, int styleFlags)
{
    return t3b::MakeFont (height, (styleFlags & bold) != 0 ? t3b::FONT_BOLD : t3b::FONT_PLAIN).withHeight (height);
}

bool isIcon (juce::juce_wchar c)
{
    // Relies on the Icon values being contiguous, with back first and pause last; an icon added
    // outside that range would be treated as ordinary text.
    return c >= Icon::back && c <= Icon::pause;
}

int iconTextWidth (const juce::Font& font, const juce::String& text)
{
    // Rounds up so the text fits, with a small allowance for float error: 40.00005 gives 40, while
    // 40.2 gives 41.
    return (int) std::ceil (IconTextWidthFloat (font, text) - 1.0e-4f);
}

void drawIconText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Justification justification)
{
    const auto font = g.getCurrentFont();
    const float total = IconTextWidthFloat (font, text);
    float pen = (float) area.getX();
    // Text wider than the area starts at its left edge, so clipping cuts the end. Centred in a
    // width of 100, a total of 60 starts 20 in, while 120 would start at -10 and is held at 0.
    if (justification.testFlags (juce::Justification::horizontallyCentred))
        pen = juce::jmax ((float) area.getX() + ((float) area.getWidth() - total) / 2.0f, (float) area.getX());
    else if (justification.testFlags (juce::Justification::right))
        pen = juce::jmax ((float) (area.getRight()) - total, (float) area.getX());
    const float s = font.getHeight() * kIconScale;
    const float lineTop = (float) area.getY() + (float) area.getHeight() / 2.0f - font.getHeight() / 2.0f;
    const float iconTop = lineTop + 0.64f * font.getAscent() - s / 2.0f;

    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (area);
    ForEachRun (text, [&] (const juce::String& run, juce::juce_wchar icon) {
        if (icon != 0)
        {
            // The icon square sits in the middle of its step, with 0.05 of its side free at left
            // and right.
            drawIcon (g, icon, { pen + (kIconAdvance * s - s) / 2.0f, iconTop, s, s });
            pen += kIconAdvance * s;
            return;
        }
        const float w = font.getStringWidthFloat (run);
        g.drawText (run, juce::Rectangle<float> (pen, (float) area.getY(), w + 1.0f, (float) area.getHeight()),
                    juce::Justification::centredLeft, false);
        pen += w;
    });
}

void drawIcon (juce::Graphics& g, juce::juce_wchar icon, juce::Rectangle<float> box)
{
    const float s = box.getWidth();
    const float x = box.getX();
    const float y = box.getY();
    // The stroke grows with the icon but has a floor of 1.2, which applies to sides under about
    // 9.2. Arrow tips are inset by half of it so that the round caps stay within the box.
    const float t = juce::jmax (0.13f * s, 1.2f);
    const juce::PathStrokeType stroke (t, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    juce::Path path;
    switch (icon)
    {
        case Icon::back:
            path.startNewSubPath (x + s - t / 2, y + s / 2);
            path.lineTo (x + t / 2, y + s / 2);
            path.startNewSubPath (x + 0.42f * s, y + 0.18f * s);
            path.lineTo (x + t / 2, y + s / 2);
            path.lineTo (x + 0.42f * s, y + s - 0.18f * s);
            g.strokePath (path, stroke);
            break;
        case Icon::download:
            path.startNewSubPath (x + s / 2, y + t / 2);
            path.lineTo (x + s / 2, y + s - t / 2);
            path.startNewSubPath (x + 0.18f * s, y + s - 0.42f * s);
            path.lineTo (x + s / 2, y + s - t / 2);
            path.lineTo (x + s - 0.18f * s, y + s - 0.42f * s);
            g.strokePath (path, stroke);
            break;
        case Icon::star:
        case Icon::starOutline:
            // The centre is lowered by 0.04 s because a five-pointed star reaches further up than
            // down. The side points pass the box by about 0.05 s, roughly the space drawIconText
            // leaves there.
            path.addStar ({ x + s / 2, y + s / 2 + 0.04f * s }, 5, 0.25f * s, 0.58f * s, 0.0f);
            if (icon == Icon::star)
                g.fillPath (path);
            else
                g.strokePath (path, juce::PathStrokeType (juce::jmax (0.09f * s, 1.0f), juce::PathStrokeType::curved,
                                                          juce::PathStrokeType::rounded));
            break;
        case Icon::play:
            path.addTriangle (x + 0.12f * s, y, x + 0.12f * s, y + s, x + s, y + s / 2);
            g.fillPath (path);
            break;
        case Icon::pause:
            g.fillRect (juce::Rectangle<float> (x + 0.1f * s, y, 0.28f * s, s));
            g.fillRect (juce::Rectangle<float> (x + 0.62f * s, y, 0.28f * s, s));
            break;
        default:
            break;
    }
}

int textHeight (const juce::String& text, const juce::Font& font, int width)
{
    if (text.isEmpty() || width <= 0)
        return 0;
    juce::AttributedString attributed;
    attributed.append (text, font);
    attributed.setWordWrap (juce::AttributedString::byWord);
    juce::TextLayout layout;
    layout.createLayout (attributed, (float) width);
    return (int) std::ceil (layout.getHeight()) + 2;
}

void drawCaption (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text)
{
    g.setColour (palette().textFaint);
    g.setFont (makeFont (11.0f, bold));
    g.drawText (text.toUpperCase(), area, juce::Justification::centredLeft, true);
}

juce::Font pillFont()
{
    return makeFont (11.0f, bold).withExtraKerningFactor (0.04f);
}

int pillWidth (const juce::String& text)
{
    // Measures the same upper-case text and font that drawPill uses, plus 8 on each side: a text
    // width of 41.3 gives 42 + 16 = 58.
    return iconTextWidth (pillFont(), text.toUpperCase()) + 16;
}

int drawPill (juce::Graphics& g, int x, int y, const juce::String& text, PillStyle style)
{
    const int w = pillWidth (text);
    const auto& p = palette();
    juce::Colour ink = p.textMuted, fill = p.raised, outline = p.border;
    if (style == violetPill)
    {
        const juce::Colour violet (0xff6d28d9), pale (0xffc4b5fd);
        ink = g_dark ? pale : violet;
        // The low alpha lets whatever lies under the pill show through. Dark mode swaps the deep
        // and pale shades between ink and outline.
        fill = violet.withAlpha (g_dark ? 0.20f : 0.07f);
        outline = g_dark ? violet : pale;
    }
    else if (style == accentPill)
    {
        const juce::Colour deep (0xff1d4ed8), pale (0xff93c5fd);
        ink = g_dark ? pale : deep;
        fill = p.accent.withAlpha (g_dark ? 0.20f : 0.07f);
        outline = g_dark ? deep : pale;
    }
    g.setColour (fill);
    g.fillRoundedRectangle (juce::Rectangle<float> ((float) x, (float) y, (float) w, 20.0f), 4.0f);
    g.setColour (outline);
    g.drawRoundedRectangle (juce::Rectangle<float> ((float) x + 0.5f, (float) y + 0.5f, (float) juce::jmax (0, w - 1), 19.0f), 4.0f, 1.0f);
    g.setColour (ink);
    g.setFont (pillFont());
    g.drawText (text.toUpperCase(), juce::Rectangle<int> (x, y, w, 20), juce::Justification::centred, false);
    return w;
}

void styleLabel (juce::Label& label, juce::Colour colour, bool isBold, juce::Justification justification, float height)
{
    label.setFont (makeFont (height, isBold ? bold : plain));
    // Stored on the label itself, so a theme switch maps it only if it equals a palette role.
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
    label.setMinimumHorizontalScale (1.0f);
    label.setBorderSize (juce::BorderSize<int> (0));
}

void styleEditor (juce::TextEditor& editor, const juce::String& placeholder)
{
    editor.setFont (makeFont (14.0f));
    editor.setTextToShowWhenEmpty (placeholder, palette().textFaint);
    editor.setIndents (10, 8);
    editor.setSelectAllWhenFocused (false);
}

void fillCombo (juce::ComboBox& box, const std::vector<std::pair<juce::String, juce::String>>& options)
{
    box.clear (juce::dontSendNotification);
    // Ids are the option's position plus one, since ComboBox keeps 0 for no selection. Only the
    // first string of each pair enters the box, so the second has to be looked up by position.
    // With no options nothing is selected.
    int id = 1;
    for (const auto& option : options)
        box.addItem (option.first, id++);
    box.setSelectedId (1, juce::dontSendNotification);
}

void openUrl (const juce::String& url)
{
    t3b::OpenLink (url);
}

ModelInstaller* findModelInstaller (juce::Component& component)
{
    // Starts at the parent, so the component must already be in the tree and is not itself
    // considered.
    for (auto* c = component.getParentComponent(); c != nullptr; c = c->getParentComponent())
        if (auto* installer = dynamic_cast<ModelInstaller*> (c))
            return installer;
    return nullptr;
}
} // namespace ui
