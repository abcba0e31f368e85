/*
 * Checks FormattedText from markup to pixels: parsing into coloured runs and links, mouse
 * handling, cached layout heights and the final drawing. RunsOf and LinksOf flatten the parsed
 * paragraphs into plain lists that can be compared with a table of expected values. LinkPoint goes
 * the other way and turns a link into a point, which MouseAt wraps in an event for the mouse
 * handlers. Points can only be found once the text has been laid out, so those tests set a size
 * before they ask for one.
 */
#include "capture/kit/FormattedText.h"
#include "capture/kit/Placeholders.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

using ncu::FormattedText;

namespace
{
constexpr juce::uint32 P = 0xffa0a0a0; // plain
constexpr juce::uint32 B = 0xffe6e6e6; // bold
constexpr juce::uint32 M = 0xff8a8a8a; // muted
constexpr juce::uint32 L = FormattedText::kLinkColour;
constexpr juce::uint32 I = FormattedText::kImportantColour;

// One stretch of text with a single font and colour, as RunsOf reads it back. Equality covers all
// four fields, so a case fails if markup moves a run boundary even when the visible text is right.
struct RUN
{
    int paragraph;
    juce::String text;
    bool bold;
    juce::uint32 colour;

    bool operator== (const RUN& o) const
    {
        return paragraph == o.paragraph && text == o.text && bold == o.bold && colour == o.colour;
    }
};

std::ostream& operator<< (std::ostream& os, const RUN& r)
{
    // The control character 0x02 would be invisible in a failure message, so it is printed as a
    // readable mark.
    return os << "{" << r.paragraph << " \"" << r.text.replace ("\x02", "<esc>").toStdString() << "\" "
              << (r.bold ? "bold" : "regular") << " " << std::hex << r.colour << std::dec << "}";
}

// A link with its label given as a half-open range of the paragraph's displayed text, counted
// after the markup has been taken out.
struct LINK
{
    int paragraph;
    juce::String target;
    int start, end;

    bool operator== (const LINK& o) const
    {
        return paragraph == o.paragraph && target == o.target && start == o.start && end == o.end;
    }
};

std::ostream& operator<< (std::ostream& os, const LINK& l)
{
    return os << "{" << l.paragraph << " " << l.target.toStdString() << " " << l.start << ".." << l.end << "}";
}

std::vector<RUN> RunsOf (const FormattedText& text)
{
    std::vector<RUN> runs;
    for (int p = 0; p < text.GetParagraphCount(); ++p)
    {
        const auto& attributed = text.GetParagraphText (p);
        for (int a = 0; a < attributed.getNumAttributes(); ++a)
        {
            const auto& attribute = attributed.getAttribute (a);
            // The attribute holds only a character range, so the run's text is cut from the
            // paragraph with it. The end is exclusive, which is also what substring expects.
            runs.push_back ({ p, attributed.getText().substring (attribute.range.getStart(), attribute.range.getEnd()),
                              attribute.font.isBold(), attribute.colour.getARGB() });
        }
    }
    return runs;
}

std::vector<LINK> LinksOf (const FormattedText& text)
{
    std::vector<LINK> links;
    for (int p = 0; p < text.GetParagraphCount(); ++p)
        for (const auto& link : text.GetLinks (p))
            links.push_back ({ p, link.target, link.label.getStart(), link.label.getEnd() });
    return links;
}

// Lets the test strings write a backtick where the markup escape character belongs, which keeps
// the table readable. A real backtick therefore can't be used in a string passed through here.
juce::String Esc (const char* text) { return juce::String (text).replace ("`", juce::String::charToString (ncu::kMarkupEscape)); }

/** The middle of the first glyph run that shows the link, in the component's coordinates. */
juce::Point<float> LinkPoint (const FormattedText& text, int paragraph, int link, float x0 = 0.0f)
{
    // The layout's x starts at 0 whatever the style, so for bulleted text the caller passes the
    // indent as x0. Line origins lie on the baseline; going up by half the ascent puts the point
    // inside the letters instead of on their lower edge.
    const auto label = text.GetLinks (paragraph)[(size_t) link].label;
    for (const auto& line : text.GetLayout (paragraph))
        for (const auto* run : line.runs)
            if (run->stringRange.intersects (label))
                return { x0 + line.lineOrigin.x + (run->getRunBoundsX().getStart() + run->getRunBoundsX().getEnd()) / 2,
                         (float) text.GetParagraphTop (paragraph) + line.lineOrigin.y - line.ascent / 2 };
    // This marks the test as failed but doesn't stop it; the caller carries on with the point (0,
    // 0).
    ADD_FAILURE() << "link not laid out";
    return {};
}

juce::MouseEvent MouseAt (juce::Component& c, juce::Point<float> p, bool dragged = false)
{
    const auto now = juce::Time::getCurrentTime();
    // The press position equals the current position, so nothing but the dragged flag, passed as
    // the last argument, tells a drag from a click.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &c, &c, now, p, now, 1, dragged);
}

juce::uint32 LinkColour (const FormattedText& text, int paragraph)
{
    // Gives the colour of the paragraph's first run that has the normal or the hover link colour,
    // or 0 if there is none. With several links in a paragraph it tells nothing about the later
    // ones.
    for (const auto& run : RunsOf (text))
        if (run.paragraph == paragraph && (run.colour == L || run.colour == FormattedText::kHoverColour))
            return run.colour;
    return 0;
}
} // namespace

TEST (FormattedText, MarkupGivesRunsAndLinks)
{
    struct CASE
    {
        const char* what;
        juce::String markup;
        std::vector<RUN> runs;
        std::vector<LINK> links;
    };
    // Ranges follow the displayed text: in "see the guide now" the label starts after 4 characters
    // and is 9 long, hence 4 to 13. In "{#00ff00:a{!b}c}" the inner "{!" is dropped without
    // starting a run, the first brace closes the colour, and the last one stays as text, giving
    // "ab" and "c}". Four line breaks in a row leave an empty paragraph between two others, so the
    // second link of the last case is in paragraph 2.
    const CASE cases[] = {
        { "bold pair", "a **b** c", { { 0, "a ", false, P }, { 0, "b", true, B }, { 0, " c", false, P } }, {} },
        { "unclosed pair", "a **b c", { { 0, "a ", false, P }, { 0, "b c", true, B } }, {} },
        { "single stars", "*a* b", { { 0, "*a* b", false, P } }, {} },
        { "each escape", Esc ("`**x`[y`{z`}`!"), { { 0, "**x[y{z}!", false, P } }, {} },
        { "escape at the end", Esc ("a`"), { { 0, Esc ("a`"), false, P } }, {} },
        { "link",
          "see [the guide](https://x/y) now",
          { { 0, "see ", false, P }, { 0, "the guide", false, L }, { 0, " now", false, P } },
          { { 0, "https://x/y", 4, 13 } } },
        { "link keeps bold around it",
          "**a [b](t) c**",
          { { 0, "a ", true, B }, { 0, "b", false, L }, { 0, " c", true, B } },
          { { 0, "t", 2, 3 } } },
        { "markup inside a link is not read", "[**x**](a*b)", { { 0, "**x**", false, L } }, { { 0, "a*b", 0, 5 } } },
        { "blank before the parenthesis", "[a] (b)", { { 0, "[a] (b)", false, P } }, {} },
        { "no closing parenthesis", "[a](b", { { 0, "[a](b", false, P } }, {} },
        { "colour run", "{#ff0000:red} x", { { 0, "red", false, 0xffff0000 }, { 0, " x", false, P } }, {} },
        { "colour run without colon", "{#ff0000 red}", { { 0, "{#ff0000 red}", false, P } }, {} },
        { "bold colour run", "**{#0000ff:x}**", { { 0, "x", true, 0xff0000ff } }, {} },
        { "important run", "{!stop} ok", { { 0, "stop", true, I }, { 0, " ok", false, P } }, {} },
        { "muted run", "{~queued}", { { 0, "queued", false, M } }, {} },
        { "important inside colour",
          "{#00ff00:a{!b}c}",
          { { 0, "ab", false, 0xff00ff00 }, { 0, "c}", false, P } },
          {} },
        { "stray brace", "a}b", { { 0, "a}b", false, P } }, {} },
        { "CR LF CR LF", "one\r\n\r\ntwo", { { 0, "one", false, P }, { 1, "two", false, P } }, {} },
        { "single line break", "one\ntwo", { { 0, "one\ntwo", false, P } }, {} },
        { "states end with the paragraph",
          "**a {!b\n\nc",
          { { 0, "a ", true, B }, { 0, "b", true, I }, { 1, "c", false, P } },
          {} },
        { "links numbered per paragraph",
          "[a](1)\n\n\n\n[b](2)",
          { { 0, "a", false, L }, { 2, "b", false, L } },
          { { 0, "1", 0, 1 }, { 2, "2", 0, 1 } } },
    };
    for (const auto& c : cases)
    {
        // Adds the case's name to failures in this pass of the loop, since the expectations are
        // the same lines for each case.
        SCOPED_TRACE (c.what);
        FormattedText text;
        text.SetText (c.markup);
        EXPECT_EQ (RunsOf (text), c.runs);
        EXPECT_EQ (LinksOf (text), c.links);
    }

    FormattedText empty;
    empty.SetText ("");
    EXPECT_EQ (empty.GetParagraphCount(), 0);
    // Each pair of line breaks ends a paragraph, so the two pairs give "a", an empty paragraph and
    // "b".
    empty.SetText ("a\n\n\n\nb");
    EXPECT_EQ (empty.GetParagraphCount(), 3);
}

TEST (FormattedText, EscapedOutsideTextStaysLiteralInsideMarkup)
{
    // Issue 91: a name ending in the escape kept the colour run open, 0x01 split the paragraph.
    const juce::String name = juce::String ("Tone {!x} **y** [a](b) ") + juce::String::charToString (0x01) + "z"
                            + juce::String::charToString (ncu::kMarkupEscape);
    FormattedText text;
    text.SetText ("{#00ff00:" + ncu::EscapeMarkup (name) + "} after");
    // The name's own braces, stars and brackets come out as plain characters, while 0x01 and the
    // trailing escape are gone. The closing brace after the name still ends the colour, so "
    // after" is back in the plain one.
    EXPECT_EQ (RunsOf (text),
               (std::vector<RUN> { { 0, "Tone {!x} **y** [a](b) z", false, 0xff00ff00 }, { 0, " after", false, P } }));
    EXPECT_TRUE (LinksOf (text).empty());
}

TEST (FormattedText, HoverColoursTheLinkAndClickCallsBackWithoutDrag)
{
    FormattedText text;
    text.setSize (400, 60);
    text.SetText ("Read [the guide](guide) first.");
    juce::StringArray clicked;
    text.onLinkClicked = [&] (const juce::String& target) { clicked.add (target); };

    const auto onLink = LinkPoint (text, 0, 0);
    // Two pixels from the left is within the word "Read", on the same line as the link, so only x
    // decides between hit and miss.
    const juce::Point<float> offLink (2.0f, onLink.y);
    EXPECT_EQ (text.LinkAt (offLink), std::make_pair (-1, -1));
    EXPECT_EQ (text.LinkAt (onLink), std::make_pair (0, 0));

    text.mouseMove (MouseAt (text, onLink));
    EXPECT_EQ (text.GetHoveredLink(), std::make_pair (0, 0));
    // The hover colour is written into the paragraph's attributes, not just used while painting,
    // which is why RunsOf can see it. Leaving the component has to put the link colour back.
    EXPECT_EQ (LinkColour (text, 0), FormattedText::kHoverColour);
    EXPECT_EQ (text.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    text.mouseExit (MouseAt (text, { -5.0f, -5.0f }));
    EXPECT_EQ (text.GetHoveredLink(), std::make_pair (-1, -1));
    EXPECT_EQ (LinkColour (text, 0), L);
    EXPECT_EQ (text.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));

    // A release counts as a click only if it is on a link and no drag came before it. These two
    // each break one of the conditions, and the third release meets both.
    text.mouseUp (MouseAt (text, onLink, true));
    text.mouseUp (MouseAt (text, offLink));
    EXPECT_TRUE (clicked.isEmpty());
    text.mouseUp (MouseAt (text, onLink));
    EXPECT_EQ (clicked, juce::StringArray ("guide"));
}

TEST (FormattedText, LinksBesideABulletAreHitWhereTheyAreDrawn)
{
    FormattedText::STYLE style;
    style.bullets = true;
    FormattedText text (style);
    text.setSize (300, 80);
    text.SetText ("one\n\ntwo [link](t)");
    // The text is drawn to the right of the bullet, so the indent is added to the layout's x.
    // LinkAt has to take the same shift into account or hits would be off by one indent.
    const auto onLink = LinkPoint (text, 1, 0, (float) style.indent);
    EXPECT_EQ (text.LinkAt (onLink), std::make_pair (1, 0));
    EXPECT_EQ (text.LinkAt (onLink.translated (-(float) style.indent * 3, 0)), std::make_pair (-1, -1));
}

TEST (FormattedText, HeightIsKeptUntilTheWidthChanges)
{
    FormattedText text;
    text.SetText ("A paragraph long enough to wrap over several lines when it is laid out narrow.\n\nAnother.");
    // No width has been laid out yet, so there is no earlier height to fall back on and the answer
    // is 0.
    EXPECT_EQ (text.HeightForWidth (0), 0);
    const int wide = text.HeightForWidth (600);
    const int layouts = text.GetLayoutCount();
    EXPECT_GT (wide, 0);
    EXPECT_EQ (text.HeightForWidth (600), wide);
    // A width of zero or less returns the height of the last real layout and doesn't lay out
    // again, as the unchanged layout count shows.
    EXPECT_EQ (text.HeightForWidth (0), wide);
    EXPECT_EQ (text.HeightForWidth (-3), wide);
    EXPECT_EQ (text.GetLayoutCount(), layouts);

    const int narrow = text.HeightForWidth (120);
    EXPECT_GT (narrow, wide);
    // The counter goes up by one for the whole text, not by one for each of its two paragraphs.
    EXPECT_EQ (text.GetLayoutCount(), layouts + 1);

    // Two paragraphs are paragraphGap apart; the total has no gap after the last.
    EXPECT_EQ (text.GetParagraphTop (1), (int) std::ceil (text.GetLayout (0).getHeight()) + 16);
    EXPECT_EQ (narrow, text.GetParagraphTop (1) + (int) std::ceil (text.GetLayout (1).getHeight()));

    // The same text again changes nothing; another text forgets the old height.
    text.SetText (text.GetText());
    EXPECT_EQ (text.HeightForWidth (0), narrow);
    text.SetText ("Short.");
    EXPECT_EQ (text.HeightForWidth (0), 0);
}

TEST (FormattedText, OrphanWordOnTheLastLine)
{
    const auto font = ncu::MakeFont (0, 14.0f);
    FormattedText text;
    text.SetText ("alpha beta gamma");
    EXPECT_FALSE (text.HasOrphanWord (1000));
    // Four pixels less than the full line pushes "gamma" alone onto a second line. At 1000
    // everything fits on one line, and a single line has no orphan.
    EXPECT_TRUE (text.HasOrphanWord ((int) font.getStringWidthFloat ("alpha beta gamma") - 4));

    text.SetText ("aaaa bbbb cc dd");
    // There is room for "aaaa bbbb" but not for the next word as well, so the last line is "cc
    // dd"; two words are not an orphan.
    EXPECT_FALSE (text.HasOrphanWord ((int) font.getStringWidthFloat ("aaaa bbbb") + 4));
}

TEST (FormattedText, DialogBodyWithBoldLinkAndBullets)
{
    FormattedText::STYLE style;
    style.bullets = true;
    FormattedText text (style);
    text.SetText ("**Bold** words and a [link](x) in the first item, which is long enough to wrap once.\n\n"
                  "Second item.\n\nThird item.");
    const int width = 320;
    const int height = text.HeightForWidth (width);
    text.setSize (width, height);
    const auto image = lfrender::Render (text);
    // If the variable is set, it names a directory that gets the rendered image for viewing. The
    // test's result doesn't depend on it.
    if (const auto out = juce::SystemStats::getEnvironmentVariable ("RW_SAVE_RENDERS", {}); out.isNotEmpty())
        juce::PNGImageFormat().writeImageToStream (image, *juce::File (out).getChildFile ("formatted-text.png").createOutputStream());

    // An ASSERT, because the code below reads paragraphs 0 to 2 and must not run if there are
    // fewer.
    ASSERT_EQ (text.GetParagraphCount(), 3);
    EXPECT_GT (text.GetLayout (0).getNumLines(), 1);
    const juce::Colour plain (P);
    for (int p = 0; p < 3; ++p)
    {
        SCOPED_TRACE (p);
        // The bullet: a dot of 5 px around 0.4 x indent, raised from the first baseline.
        const float cy = (float) text.GetParagraphTop (p) + text.GetLayout (p).getLine (0).lineOrigin.y - 0.32f * 14.0f;
        const juce::Point<int> centre (juce::roundToInt (0.4f * 18.0f), juce::roundToInt (cy));
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (centre.x, centre.y), plain, 24));
        // The whole 18 pixel indent holds as many plain-coloured pixels as the 7 by 7 square
        // around the dot, so nothing else of that colour is drawn there.
        EXPECT_EQ (lfrender::CountNear (image, { 0, text.GetParagraphTop (p), 18, 30 }, plain, 40),
                   lfrender::CountNear (image, juce::Rectangle<int> (7, 7).withCentre (centre), plain, 40));
        if (p > 0)
        {
            // Nothing drawn in the gap between two paragraphs.
            const int gapTop = text.GetParagraphTop (p) - 16;
            // Only the middle 12 of the gap's 16 rows are checked, leaving 2 at each edge.
            const auto gap = juce::Rectangle<int> (0, gapTop + 2, width, 12);
            EXPECT_EQ (lfrender::CountNear (image, gap, juce::Colours::transparentBlack, 0), gap.getWidth() * gap.getHeight());
        }
    }
    // Bold text in its colour and the link in its own, right of the indent.
    const auto firstLine = juce::Rectangle<int> (18, 0, width - 18, 20);
    EXPECT_GT (lfrender::CountNear (image, firstLine, juce::Colour (B), 30), 10);
    EXPECT_GT (lfrender::CountNear (image, firstLine, juce::Colour (L), 30), 10);
}
