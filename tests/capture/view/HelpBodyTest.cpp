#include "capture/view/HelpBody.h"

#include "support/RecordingWebPages.h"
#include "t3b/KitText.h"

#include <gtest/gtest.h>

// Only the help's own address reaches the mail handler, whatever the case of "mailto:";
// pages go to the browser only over http and https.
TEST (HelpBody, LinksReachTheMailHandlerOrTheBrowserOrNothing)
{
    // Each target is paired with the exact list of addresses expected to open, and an empty list
    // means nothing opens. A matching mail target comes out as the body's own spelling, so
    // "mailto:A@B" opens "mailto:a@b", while a web address keeps its case.
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "MAILTO:a@b", { "mailto:a@b" } },
        { "mailto:A@B", { "mailto:a@b" } },
        { "https://help.example/page", { "https://help.example/page" } },
        { "HTTP://help.example", { "HTTP://help.example" } },
        { "ftp://x", {} },
        { "mailto:someone@else.example", {} },
        { "mailto:", {} },
        { "file:///etc/passwd", {} },
        { "", {} },
    };
    for (const auto& [target, opened] : cases)
    {
        SCOPED_TRACE (target);
        RecordingWebPages pages;
        NamCaptureView::HelpBody body ("https://help.example/page", "a@b");
        body.OpenLink (target);
        EXPECT_EQ (pages.opened, opened);
    }
}

TEST (HelpBody, LaysOutStepsBesideTheirTitlesAndTheLinksLast)
{
    NamCaptureView::HelpBody body ("https://help.example/page", "a@b");
    EXPECT_EQ (body.getWidth(), 684);
    const int h = body.GetIntro().getHeight();
    EXPECT_EQ (body.GetIntro().getBounds(), juce::Rectangle<int> (0, 0, 684, h));
    EXPECT_EQ (body.GetIntro().GetParagraphCount(), 2);

    int c = 0;
    // The title column is as wide as the widest bold title plus 2, shared by all four rows so
    // their texts line up.
    for (const char* title : { "1 Setup", "2 Capture", "3 Tone Pack", "4 Save / Upload" })
        c = juce::jmax (c, t3b::TextWidth (t3b::MakeFont (15.0f, t3b::FONT_BOLD), title));
    c += 2;
    int y = h + 12;
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE (i);
        auto& title = body.GetStepTitle (i);
        auto& text = body.GetStepText (i);
        EXPECT_EQ (title.getBounds(), juce::Rectangle<int> (0, y, c, title.HeightForWidth (c)));
        EXPECT_EQ (text.getX(), c + 14);
        EXPECT_EQ (text.getY(), y);
        EXPECT_EQ (text.getWidth(), 670 - c);
        EXPECT_EQ (text.getHeight(), text.HeightForWidth (670 - c));
        EXPECT_TRUE (title.GetText().startsWith ("**" + juce::String (i + 1) + " "));
        // The next row starts 8 below this row's text, not below its title.
        y = text.getBottom() + 8;
    }
    // Takes back the gap the last pass added, leaving y at the bottom of the fourth text.
    y -= 8;
    const int a = body.GetAccountText().getHeight();
    EXPECT_EQ (body.GetAccountText().getBounds(), juce::Rectangle<int> (0, y + 12, 684, a));
    // The account text ends at y + 12 + a, and 12 more gives 24. The 1 pixel divider and another
    // 12 put the heading at 37; its height of 20 and a gap of 6 put the links at 63.
    EXPECT_EQ (body.GetDividerArea(), juce::Rectangle<int> (0, y + a + 24, 684, 1));
    EXPECT_EQ (body.GetHeadingArea(), juce::Rectangle<int> (0, y + a + 37, 684, 20));
    EXPECT_EQ (body.GetLinks().getY(), y + a + 63);
    EXPECT_EQ (body.getHeight(), body.GetLinks().getBottom());

    auto& links = body.GetLinks();
    ASSERT_EQ (links.GetParagraphCount(), 2);
    EXPECT_EQ (links.GetParagraphText (0).getText(), "Korrin Audio Systems: https://help.example/page");
    EXPECT_EQ (links.GetParagraphText (1).getText(), "TONE3000: a@b");
    ASSERT_EQ (links.GetLinks (1).size(), 1u);
    EXPECT_EQ (links.GetLinks (1)[0].target, "mailto:a@b");
}
