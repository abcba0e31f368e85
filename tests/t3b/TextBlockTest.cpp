/*
 * Checks how links are found in text and how text is laid out into lines. FindLinks is tested on
 * plain strings; TextBlock then takes text, font, colour, line limit, a links switch, width and
 * line height in SetText, and answers questions about lines, links and hit points from that
 * layout. SetText has to come before the queries, and a new call replaces the old layout.
 */
#include "support/OffscreenRendering.h"
#include "t3b/KitText.h"
#include "t3b/TextBlock.h"

#include <gtest/gtest.h>

namespace
{
// Ranges are half open: the end is the first character after the link.
juce::StringArray Links (const juce::String& text)
{
    juce::StringArray out;
    for (const auto& range : t3b::FindLinks (text))
        out.add (text.substring (range.getStart(), range.getEnd()));
    return out;
}

const juce::Colour kBody (0xffbdbdbd);
} // namespace

TEST (FindLinks, EndsAndTrimsAsWritten)
{
    // Closing marks at the end are trimmed, so x.y/z). loses two characters. A link with an
    // opening bracket of its own keeps its closing ones, as c_(d)) does. A scheme with nothing
    // after it is no link, and a second scheme inside a link does not start another.
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "(see https://a.b/c_(d)) and https://x.y/z).", { "https://a.b/c_(d))", "https://x.y/z" } },
        { "(https://a.b/c)", { "https://a.b/c" } },
        { "see [https://a.b/c] now", { "https://a.b/c" } },
        { "https:// x", {} },
        { "no scheme here: a.b/c", {} },
        { "HTTPS://A.B/C and Http://x.y", { "HTTPS://A.B/C", "Http://x.y" } },
        { "\"https://a.b/q\" 'https://c.d/e' <https://f.g/h>", { "https://a.b/q", "https://c.d/e", "https://f.g/h" } },
        { "end https://a.b/c?!;:,.", { "https://a.b/c" } },
        { "http://https://x", { "http://https://x" } },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ (Links (text), expected) << text;
}

TEST (TextBlock, MaxLinesCutsWithAnEllipsis)
{
    t3b::TextBlock block;
    const auto font = t3b::MakeFont (14.0f);
    const juce::String words ("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi");
    // Room for the first four words and 2 pixels to spare, so the sixteen words need four lines or
    // more; a limit of 0 means no limit.
    const float width = (float) t3b::TextWidth (font, "alpha beta gamma delta") + 2.0f;
    block.SetText (words, font, kBody, 0, false, width, 20.0f);
    ASSERT_GE (block.GetTotalLines(), 4);
    EXPECT_FALSE (block.IsTruncated());

    block.SetText (words, font, kBody, 2, false, width, 20.0f);
    EXPECT_EQ (block.GetTotalLines(), 2);
    EXPECT_TRUE (block.IsTruncated());
    const auto lines = block.GetLineTexts();
    ASSERT_EQ (lines.size(), 2);
    EXPECT_TRUE (lines[1].endsWith (t3b::Ellipsis())) << lines[1];

    // A first paragraph of exactly the limit is shown whole; the next is not laid out.
    block.SetText ("one\ntwo\nthree\nfour", font, kBody, 3, false, width, 20.0f);
    EXPECT_EQ (block.GetLineTexts(), juce::StringArray ({ "one", "two", "three" }));
    EXPECT_TRUE (block.IsTruncated());
}

TEST (TextBlock, LineBreaksAndBlankRows)
{
    t3b::TextBlock block;
    const auto font = t3b::MakeFont (14.0f);
    // CRLF and a lone CR become LF, the blank line inside stays and the ones at the end go: five
    // lines are left. A width of 0 turns wrapping off.
    block.SetText ("a\r\nb\rc\n\nd\n\n\n", font, kBody, 0, false, 0.0f, 20.0f);
    EXPECT_EQ (block.GetText(), "a\nb\nc\n\nd");
    EXPECT_EQ (block.GetLineTexts(), juce::StringArray ({ "a", "b", "c", "", "d" }));
    EXPECT_EQ (block.GetTotalLines(), 5);

    // Without a width nothing wraps and the widest line sets the width.
    const juce::String longLine ("a rather long line that would wrap anywhere narrow");
    block.SetText (longLine + "\nshort", font, kBody, 0, false, 0.0f, 20.0f);
    EXPECT_EQ (block.GetTotalLines(), 2);
    EXPECT_NEAR (block.GetNaturalWidth(), (float) t3b::TextWidth (font, longLine), 1.5f);
}

TEST (TextBlock, LinksAreColouredHitTestedAndUnderlined)
{
    t3b::TextBlock block;
    const auto font = t3b::MakeFont (14.0f);
    const juce::String text ("go https://a.b/c then https://d.e/f");
    block.SetText (text, font, kBody, 0, true, 0.0f, 20.0f);
    ASSERT_EQ (block.GetLinkCount(), 2);
    EXPECT_EQ (block.LinkUrl (1), "https://d.e/f");
    // LinkAt gives -1 for a miss, so LinkUrl has to take that, and an index past the end, and
    // return an empty string.
    EXPECT_EQ (block.LinkUrl (-1), "");
    EXPECT_EQ (block.LinkUrl (2), "");

    const float firstX = (float) t3b::TextWidth (font, "go ") + 4.0f;
    const float between = (float) t3b::TextWidth (font, "go https://a.b/c th");
    const float secondX = (float) t3b::TextWidth (font, "go https://a.b/c then ") + 4.0f;
    EXPECT_EQ (block.LinkAt ({ firstX, 10.0f }), 0);
    EXPECT_EQ (block.LinkAt ({ between, 10.0f }), -1);
    EXPECT_EQ (block.LinkAt ({ secondX, 10.0f }), 1);
    EXPECT_EQ (block.LinkAt ({ firstX, 25.0f }), -1);

    auto image = lfrender::Blank ((int) block.GetNaturalWidth() + 4, 24);
    {
        // The inner scope ends the Graphics before the pixels are read.
        juce::Graphics g (image);
        // Link 1 is passed as the highlighted one and gets the lighter blue; link 0 must keep the
        // normal colour.
        block.Draw (g, 1, 0.0f, 0.0f);
    }
    const juce::Rectangle<int> first ((int) firstX - 2, 0, 40, 20), second ((int) secondX - 2, 0, 40, 20);
    EXPECT_GT (lfrender::CountNear (image, first, juce::Colour (0xff0099cc), 12), 5);
    EXPECT_GT (lfrender::CountNear (image, second, juce::Colour (0xff33b3e0), 12), 5);
    EXPECT_EQ (lfrender::CountNear (image, first, juce::Colour (0xff33b3e0), 12), 0);
}

TEST (TextBlock, AParagraphTagsAtMost250Links)
{
    juce::String text;
    for (int i = 0; i < 251; ++i)
        text << "https://a.b/" << i << " ";
    t3b::TextBlock block;
    block.SetText (text, t3b::MakeFont (12.0f), kBody, 0, true, 0.0f, 16.0f);
    EXPECT_EQ (block.GetLinkCount(), 251);
    EXPECT_EQ (block.GetTaggedLinkCount(), 250);
    // Ten pixels from the right edge lies in link 250, the one past the limit: it is counted but
    // cannot be hit.
    const float lastX = block.GetNaturalWidth() - 10.0f;
    EXPECT_EQ (block.LinkAt ({ lastX, 8.0f }), -1);
    EXPECT_EQ (block.LinkAt ({ 5.0f, 8.0f }), 0);
}
