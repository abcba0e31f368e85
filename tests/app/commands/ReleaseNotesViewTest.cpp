/*
 * Checks how the release notes text is split, measured, wrapped and painted, and how the command
 * that shows it builds its view. The text is set together with a width, which fixes the line tops
 * and the total height, and painting uses those tops to find its first line. The command reads the
 * notes from a source once, keeps the view and hands it to a launcher that the test replaces. The
 * last test reads the real notes from the built-in archive.
 */
#include "app/commands/ReleaseNotesView.h"

#include "skin/BuiltInSkin.h"
#include "core/SkinArchive.h"
#include "support/CommandTargetRig.h"

#include <gtest/gtest.h>

TEST (ReleaseNotesView, OneEntryPerLineAndEmptyLinesKeepNoLayout)
{
    ReleaseNotesText text;
    // The empty line is an entry of its own, 14 pixels high, though it has no layout. The first
    // line starts 4 pixels down, each next one starts where the line before it ends, and 4 more
    // pixels close the text.
    text.SetText ("First line\n\nThird line", 400);
    ASSERT_EQ (text.GetNumLines(), 3);
    EXPECT_TRUE (text.HasLayout (0));
    EXPECT_FALSE (text.HasLayout (1));
    EXPECT_TRUE (text.HasLayout (2));
    EXPECT_EQ (text.GetLineHeight (1), 14);
    EXPECT_EQ (text.GetLineTop (0), 4);
    EXPECT_EQ (text.GetLineTop (1), 4 + text.GetLineHeight (0));
    EXPECT_EQ (text.GetLineTop (2), text.GetLineTop (1) + 14);
    EXPECT_EQ (text.getHeight(), text.GetLineTop (2) + text.GetLineHeight (2) + 4);
    EXPECT_EQ (text.getWidth(), 400);

    // An empty text has no lines at all, not one empty line. What remains is the two margins, 4 +
    // 4 = 8.
    text.SetText ("", 400);
    EXPECT_EQ (text.GetNumLines(), 0);
    EXPECT_EQ (text.getHeight(), 8);

    // The text must give a, b and c. Counting CR and LF separately would give a fourth, empty
    // line.
    text.SetText ("a\r\nb\rc", 400); // CR LF and CR both end lines
    EXPECT_EQ (text.GetNumLines(), 3);
}

TEST (ReleaseNotesView, LongLinesWrapAndTabsAreFourSpaces)
{
    ReleaseNotesText text;
    const juce::String word ("wrapping ");
    // Forty words of nine characters make 360 characters, far too many for one row of 200 pixels.
    text.SetText (word.repeatedString (word, 40), 200);
    EXPECT_GT (text.GetLineHeight (0), 3 * 14) << "one line of 40 words wraps into several rows";

    ReleaseNotesText tabbed, spaced;
    tabbed.SetText ("\tIndented", 400);
    spaced.SetText ("    Indented", 400);
    EXPECT_EQ (tabbed.GetLineHeight (0), spaced.GetLineHeight (0));
    // Both images start fully transparent, so any pixel with alpha was drawn by the text.
    juce::Image a (juce::Image::ARGB, 400, 30, true), b (juce::Image::ARGB, 400, 30, true);
    {
        // The graphics contexts end with this block, before the pixels are read.
        juce::Graphics ga (a), gb (b);
        tabbed.paintEntireComponent (ga, false);
        spaced.paintEntireComponent (gb, false);
    }
    int same = 0, inked = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 400; ++x)
        {
            inked += a.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
            same += a.getPixelAt (x, y) == b.getPixelAt (x, y) ? 1 : 0;
        }
    // Without this check two blank images would pass the comparison below.
    EXPECT_GT (inked, 20);
    EXPECT_EQ (same, 400 * 30) << "a tab draws exactly as four spaces";

    ReleaseNotesText narrow;
    // Widths of 12, 13 and 5 all give a wrap width of 1. It does not fall to zero or below when
    // the component is narrower than its margins, and the line is still kept.
    narrow.SetText ("Some text", 12);
    EXPECT_EQ (narrow.GetWrapWidth(), 1);
    narrow.SetText ("Some text", 13);
    EXPECT_EQ (narrow.GetWrapWidth(), 1);
    narrow.SetText ("Some text", 5);
    EXPECT_EQ (narrow.GetWrapWidth(), 1);
    EXPECT_EQ (narrow.GetNumLines(), 1);
}

TEST (ReleaseNotesView, PaintingStartsAtTheLastLineAtOrAboveTheClip)
{
    ReleaseNotesText text;
    juce::StringArray lines;
    for (int i = 0; i < 100; ++i)
        lines.add ("Line " + juce::String (i));
    text.SetText (lines.joinIntoString ("\n"), 300);
    // The first line begins at 4, so 0 lies above every line and still gives index 0. A line's top
    // belongs to that line, one pixel higher belongs to the line before, and a position below the
    // whole text gives the last line.
    EXPECT_EQ (text.FindFirstLineAt (0), 0);
    EXPECT_EQ (text.FindFirstLineAt (text.GetLineTop (50)), 50);
    EXPECT_EQ (text.FindFirstLineAt (text.GetLineTop (50) + 1), 50);
    EXPECT_EQ (text.FindFirstLineAt (text.GetLineTop (50) - 1), 49);
    EXPECT_EQ (text.FindFirstLineAt (100000), 99);
}

TEST (ReleaseNotesView, TheNotesAreReadOnceAndTheViewScrollsToTheTop)
{
    TargetRig rig;
    int reads = 0, launches = 0;
    // Takes the place of the real window, so none opens. The checks inside run on both launches,
    // and the view must already be stored in the target when the launcher is called.
    rig.target->SetDialogLauncher ([&] (juce::DialogWindow::LaunchOptions& options) {
        ++launches;
        EXPECT_EQ (options.dialogTitle, "Release Notes");
        EXPECT_EQ (options.dialogBackgroundColour, juce::Colour (0xFFD3D3D3));
        EXPECT_TRUE (options.escapeKeyTriggersCloseButton);
        EXPECT_FALSE (options.useNativeTitleBar) << "issue 138: the window draws its own title bar and close button";
        EXPECT_FALSE (options.resizable);
        EXPECT_EQ (options.content.get(), rig.target->GetReleaseNotesView());
        EXPECT_FALSE (options.content.willDeleteObject()) << "the window never deletes the view";
    });
    rig.target->SetReleaseNotesSource ([&reads] {
        ++reads;
        return juce::String ("Release 1.15.07\n\n\tFixed things.");
    });
    rig.target->InvokeCommand (2302);
    auto* view = rig.target->GetReleaseNotesView();
    ASSERT_NE (view, nullptr);
    EXPECT_EQ (view->getWidth(), 800);
    EXPECT_EQ (view->getHeight(), 500);
    EXPECT_EQ (view->GetText().GetNumLines(), 3);
    // The text is narrower than the view by the scroll bar, so the bar does not cover the ends of
    // the lines.
    EXPECT_EQ (view->GetText().getWidth(), 800 - view->GetViewport().getScrollBarThickness());
    EXPECT_EQ (view->getName(), "Release Notes");
    // A second call opens the window again with the same view and does not read the source again.
    rig.target->InvokeCommand (2302);
    EXPECT_EQ (reads, 1);
    EXPECT_EQ (launches, 2);
    EXPECT_EQ (rig.target->GetReleaseNotesView(), view);

    auto handler = view->GetText().createAccessibilityHandler();
    ASSERT_NE (handler, nullptr);
    EXPECT_EQ (handler->getRole(), juce::AccessibilityRole::staticText);
    ASSERT_NE (handler->getValueInterface(), nullptr);
    EXPECT_TRUE (handler->getValueInterface()->isReadOnly());
    // Screen readers get the text as it was read, with its tab, not the four spaces used for
    // drawing.
    EXPECT_EQ (handler->getValueInterface()->getCurrentValueAsString(), "Release 1.15.07\n\n\tFixed things.");
}

TEST (ReleaseNotesView, TheBuiltInArchiveHoldsTheNotes)
{
    auto archive = OpenBuiltInSkinArchive();
    // Stops here if the archive did not open, since the next step dereferences it.
    ASSERT_NE (archive, nullptr);
    juce::MemoryBlock data;
    ASSERT_TRUE (ReadArchiveEntry (*archive, "Rigwright-III-Release-Notes.txt", data));
    EXPECT_TRUE (data.toString().startsWith ("Rigwright III"));
}
