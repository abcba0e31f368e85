/*
 * Turns bracketed markup into a juce::AttributedString, then measures and draws it.
 * BuildAttributedString walks the text once, gathering characters into a run; each valid tag
 * closes the run in the old style before the new one takes over. SetText stores that result in
 * m_attributed, which GetTextSize and paint both read, so text must be set before the label is
 * measured. A bracket that does not read as a tag stays in the text as typed.
 */
#include "editor/controls/AttributedLabel.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

namespace
{
// The style in force and the text gathered under it. Font and colour belong to each run, but
// spacing is used once for the whole string, so the last line_spacing tag wins.
struct MARKUP_STATE
{
    juce::Font font;
    juce::uint32 colour = 0;
    float spacing = 1.0f;
    juce::String run;
    // Tallest font that has set some text; a size chosen by a tag but followed by no text does not
    // count.
    float largestHeight = 0.0f;
};

/** The pieces of a tag's text, split at commas outside quotes, trimmed, empty ones dropped. */
juce::StringArray SplitTag (const juce::String& text)
{
    juce::StringArray pieces;
    juce::String piece;
    juce::juce_wchar quote = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == ',')
        {
            pieces.add (piece.trim());
            piece.clear();
            continue;
        }
        // Quote marks stay in the piece and are taken off later by Unquoted. So font="A, B",
        // font_size=12 gives two pieces, not three; a quote that is never closed takes in the rest
        // of the tag.
        piece += c;
    }
    pieces.add (piece.trim());
    pieces.removeEmptyStrings();
    return pieces;
}

juce::String Unquoted (const juce::String& value)
{
    const auto v = value.trim();
    // The length test stops a lone quote mark from counting as both the opening and the closing
    // one.
    if (v.length() >= 2 && (v[0] == '"' || v[0] == '\'') && v.getLastCharacter() == v[0])
        return v.substring (1, v.length() - 1);
    return v;
}

bool IsTagKey (const juce::String& key)
{
    for (auto* known : { "font", "font_size", "font_color", "line_spacing" })
        if (key.equalsIgnoreCase (known))
            return true;
    return false;
}

/** The (key, value) pairs of a valid tag; false when any piece is not one. */
bool ReadTag (const juce::String& text, juce::StringPairArray& out, juce::StringArray& keys)
{
    const auto pieces = SplitTag (text);
    if (pieces.isEmpty())
        return false;
    for (const auto& piece : pieces)
    {
        const int equals = piece.indexOfChar ('=');
        // Rejects both a piece without an equals sign (-1) and one with an empty key (0).
        if (equals <= 0)
            return false;
        // Lower case is needed because ApplyTag compares keys exactly.
        const auto key = piece.substring (0, equals).trim().toLowerCase();
        if (! IsTagKey (key))
            return false;
        keys.add (key);
        // Values are filed under their 1-based position, not their key, so a repeated key keeps
        // each value: font_size=12, font_size=20 is stored as "1" and "2", and ApplyTag applies
        // them in turn.
        out.set (juce::String (keys.size()), Unquoted (piece.substring (equals + 1)));
    }
    return true;
}

// Must run before the state changes, since the run takes whatever font and colour the state holds
// at this moment.
void EndRun (MARKUP_STATE& state, juce::AttributedString& out)
{
    if (state.run.isEmpty())
        return;
    out.append (state.run, state.font, juce::Colour (state.colour));
    state.largestHeight = juce::jmax (state.largestHeight, state.font.getHeight());
    state.run.clear();
}

void ApplyTag (const SkinManager* skin, const juce::StringArray& keys, const juce::StringPairArray& values,
               MARKUP_STATE& state)
{
    for (int i = 0; i < keys.size(); ++i)
    {
        const auto& key = keys[i];
        const auto value = values[juce::String (i + 1)];
        if (key == "font")
        {
            if (skin != nullptr)
            {
                const float height = state.font.getHeight();
                state.font = ReadSkinFont (skin, value, state.font);
                // A font tag changes the typeface only. Putting the height back makes font and
                // font_size work in either order within a tag.
                state.font.setHeight (height);
            }
        }
        else if (key == "font_size")
        {
            const auto size = (float) ParseRealNumber (value);
            // A size of 0 or less leaves the current height as it was.
            if (size > 0.0f)
                state.font.setHeight (size);
        }
        else if (key == "font_color")
            state.colour = ParseSkinColour (value);
        else if (key == "line_spacing")
            state.spacing = juce::jmax (0.0f, (float) ParseRealNumber (value));
    }
}

juce::TextLayout LayOut (const juce::AttributedString& text, int width)
{
    juce::TextLayout layout;
    layout.createLayout (text, width > 0 ? (float) width : AttributedLabel::kUnboundedWidth);
    return layout;
}
} // namespace

AttributedLabel::AttributedLabel (const SkinManager* skin, const PROPERTIES& style) : m_skin (skin), m_style (style)
{
    setInterceptsMouseClicks (false, false);
}

AttributedLabel::~AttributedLabel() = default;

int AttributedLabel::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return 0;
    if (HasSkinValue (*e, "font"))
        out->font = ReadSkinFont (skin, e->getStringAttribute ("font"), out->font);
    // Set after the font is read, so fontSize, or 15 without it, replaces any height that came
    // with the font.
    out->font.setHeight (e->hasAttribute ("fontSize") ? (float) ParseRealNumber (e->getStringAttribute ("fontSize")) : 15.0f);
    if (HasSkinValue (*e, "fontColor"))
        out->fontColour = ParseSkinColour (e->getStringAttribute ("fontColor"));
    if (HasSkinValue (*e, "backgroundColor"))
        out->backgroundColour = ParseSkinColour (e->getStringAttribute ("backgroundColor"));
    if (HasSkinValue (*e, "textJustify"))
        out->justification = ParseSkinJustification (e->getStringAttribute ("textJustify"));
    out->wordWrap = ! e->hasAttribute ("wordWrap") || ParseSkinBoolean (e->getStringAttribute ("wordWrap"));
    const auto spacing = e->hasAttribute ("lineSpacing") ? ParseRealNumber (e->getStringAttribute ("lineSpacing")) : 1.0;
    out->lineSpacing = juce::jmax (0.0f, (float) spacing);
    return 0;
}

std::unique_ptr<AttributedLabel> AttributedLabel::CreateFromProperties (const SkinManager* skin, const PROPERTIES& style,
                                                                        const juce::String& markup, int width, int height)
{
    auto label = std::make_unique<AttributedLabel> (skin, style);
    // The text has to be in place first, because GetTextSize lays out m_attributed.
    label->SetText (markup);
    if (width <= 0 || height <= 0)
    {
        // A given width is also the wrapping width: 200 by 0 wraps at 200 and takes only the
        // height from the layout.
        const auto size = label->GetTextSize (width);
        if (width <= 0)
            width = size.x;
        if (height <= 0)
            height = size.y;
    }
    label->setSize (width, height);
    return label;
}

void AttributedLabel::BuildAttributedString (const SkinManager* skin, const PROPERTIES& style, const juce::String& markup,
                                             juce::AttributedString& out)
{
    out = juce::AttributedString();
    out.setJustification (juce::Justification (style.justification));
    out.setWordWrap (style.wordWrap ? juce::AttributedString::byWord : juce::AttributedString::none);

    MARKUP_STATE state;
    state.font = style.font;
    state.colour = style.fontColour;
    state.spacing = style.lineSpacing;

    const int length = markup.length();
    for (int i = 0; i < length; ++i)
    {
        const auto c = markup[i];
        if (c == '\\')
        {
            // Only a backslash followed by n is special. Any other backslash is kept, and the next
            // character is handled as usual, so a backslash does not stop a bracket from opening a
            // tag.
            if (i + 1 < length && markup[i + 1] == 'n')
            {
                state.run << "\n";
                ++i;
            }
            else
                state.run += c;
            continue;
        }
        if (c == '[')
        {
            const int close = markup.indexOfChar (i + 1, ']');
            juce::StringPairArray values;
            juce::StringArray keys;
            // The tag ends at the first closing bracket, even one inside quotes. With no closing
            // bracket, or a piece ReadTag refuses, control falls through and the opening bracket
            // becomes plain text: "[note] hi" shows unchanged.
            if (close > i && ReadTag (markup.substring (i + 1, close), values, keys))
            {
                EndRun (state, out);
                ApplyTag (skin, keys, values, state);
                // The loop's own increment then steps past the closing bracket.
                i = close;
                continue;
            }
        }
        state.run += c;
    }
    EndRun (state, out);
    // Turns the factor into extra space between lines, after the last EndRun so that the final
    // run's height counts. A factor of 1.5 with a tallest font of 20 adds 10; a factor of 1 adds
    // nothing.
    out.setLineSpacing ((state.spacing - 1.0f) * state.largestHeight);
}

void AttributedLabel::SetText (const juce::String& markup)
{
    m_text = markup;
    BuildAttributedString (m_skin, m_style, m_text, m_attributed);
    repaint();
}

juce::Point<int> AttributedLabel::GetTextSize (int maxWidth) const
{
    const auto layout = LayOut (m_attributed, maxWidth);
    // Rounding up keeps a fractional width from being cut below what the text needs.
    const int width = maxWidth > 0 ? maxWidth : (int) std::ceil (layout.getWidth());
    return { width, (int) std::ceil (layout.getHeight()) };
}

void AttributedLabel::paint (juce::Graphics& g)
{
    if (juce::Colour (m_style.backgroundColour).getAlpha() != 0)
        g.fillAll (juce::Colour (m_style.backgroundColour));
    m_attributed.draw (g, getLocalBounds().toFloat());
}
