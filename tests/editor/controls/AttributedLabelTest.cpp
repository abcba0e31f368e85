/*
 * Checks how a label turns marked-up text into a juce::AttributedString and how it sizes itself
 * around the result. The first tests call BuildAttributedString directly and compare runs, line
 * spacing, colours and fonts, with the starting style taken from Style() or read from a skin
 * element. The later ones create whole labels, first through CreateFromProperties and then through
 * the control manager, and look at bounds, mouse handling and text.
 */
#include "editor/controls/AttributedLabel.h"

#include "editor/controls/ControlManagerRig.h"

#include <gtest/gtest.h>

namespace
{
struct RUN
{
    juce::String text;
    float height;
};

// Cuts the text along the range of each attribute, so adjoining runs show up separately with their
// own font height. A string without attributes gives an empty vector, which is what the rows with
// no runs expect.
std::vector<RUN> Runs (const juce::AttributedString& s)
{
    std::vector<RUN> runs;
    for (int i = 0; i < s.getNumAttributes(); ++i)
    {
        const auto& a = s.getAttribute (i);
        runs.push_back ({ s.getText().substring (a.range.getStart(), a.range.getEnd()), a.font.getHeight() });
    }
    return runs;
}

// Sets only the line spacing; the height of 15 that untagged text has in the tables comes from the
// default properties.
AttributedLabel::PROPERTIES Style (float spacing = 1.0f)
{
    AttributedLabel::PROPERTIES style;
    style.lineSpacing = spacing;
    return style;
}
} // namespace

TEST (AttributedLabel, MarkupBecomesRunsOrStaysText)
{
    struct CASE
    {
        const char* markup;
        std::vector<RUN> runs;
    };
    // A tag that is understood disappears from the text and starts a new run; a tag with an
    // unknown or empty key, or without its closing bracket, stays as text. One unknown key keeps
    // the whole tag, even next to a valid font_size. Size 0 is swallowed but leaves the height at
    // 15. The doubled backslashes put a backslash and a letter into the markup: the n form becomes
    // a line break, the t form stays as typed.
    const CASE cases[] = {
        { "a[font_size=20]b", { { "a", 15.0f }, { "b", 20.0f } } },
        { "[FONT_SIZE=20]x", { { "x", 20.0f } } },
        { "[ font_size = \"18\" ]x", { { "x", 18.0f } } },
        { "[font_size=0]x", { { "x", 15.0f } } },
        { "[bold]x", { { "[bold]x", 15.0f } } },
        { "[font_size=20, colour=red]x", { { "[font_size=20, colour=red]x", 15.0f } } },
        { "[=20]x", { { "[=20]x", 15.0f } } },
        { "[]x", { { "[]x", 15.0f } } },
        { "tail [font_size=12", { { "tail [font_size=12", 15.0f } } },
        { "one\\ntwo", { { "one\ntwo", 15.0f } } },
        { "ends in \\", { { "ends in \\", 15.0f } } },
        { "a\\tb", { { "a\\tb", 15.0f } } },
        { "[font_size=20,line_spacing=2]", {} },
        { "", {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.markup);
        juce::AttributedString s;
        AttributedLabel::BuildAttributedString (nullptr, Style(), c.markup, s);
        const auto runs = Runs (s);
        // Stops here on a different number of runs, since the loop below indexes both vectors with
        // the same i.
        ASSERT_EQ (runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ (runs[i].text, c.runs[i].text);
            EXPECT_FLOAT_EQ (runs[i].height, c.runs[i].height);
        }
    }
}

TEST (AttributedLabel, LineSpacingIsTheFactorOfTheLargestRun)
{
    struct CASE
    {
        const char* markup;
        float factor;
        float spacing;
    };
    // The extra spacing is (factor - 1) times the tallest run: 0.3 * 20 = 6 for the first row, not
    // 0.3 * 15. A line_spacing tag replaces the style's factor, so 1.5 gives 0.5 * 15 = 7.5, and
    // -2 counts as 0 and gives -15. Empty text has no run to measure, hence 0 even with a factor
    // of 1.3.
    const CASE cases[] = {
        { "a[font_size=20]b", 1.3f, (1.3f - 1.0f) * 20.0f },
        { "[line_spacing=1.5]a", 1.0f, 0.5f * 15.0f },
        { "[line_spacing=-2]a", 1.0f, -1.0f * 15.0f }, // below 0 is taken as 0
        { "", 1.3f, 0.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.markup);
        juce::AttributedString s;
        AttributedLabel::BuildAttributedString (nullptr, Style (c.factor), c.markup, s);
        EXPECT_NEAR (s.getLineSpacing(), c.spacing, 1.0e-4f);
    }
}

TEST (AttributedLabel, ColoursAndTypefacesComeFromTagsAndTheSkin)
{
    ControlSkinFixture skin ("<Widget name=\"labelAttributed\" fontColor=\"ff888888\" fontSize=\"15\" textJustify=\"topLeft\""
                             " wordWrap=\"false\" lineSpacing=\"-1\"/>");
    AttributedLabel::PROPERTIES style;
    const auto* element = skin.store.GetSkinXml()->getChildByName ("GenericControls")->getChildByName ("Widget");
    EXPECT_EQ (AttributedLabel::ReadSkinProperties (&skin.store, element, &style), 0);
    EXPECT_EQ (style.fontColour, 0xff888888u);
    // JUCE's flags for left (1) and top (8) added together.
    EXPECT_EQ (style.justification, 9);
    EXPECT_FALSE (style.wordWrap);
    // The skin says -1, and reading it already raises the value to 0, as the markup does for its
    // own tag.
    EXPECT_FLOAT_EQ (style.lineSpacing, 0.0f);

    juce::AttributedString s;
    // One tag sets two things, separated by a comma. It names no size, so the second run has to
    // keep the 15 of the first.
    AttributedLabel::BuildAttributedString (&skin.store, style, "a[font_color=ffff0000, font=x.stf]b", s);
    ASSERT_EQ (s.getNumAttributes(), 2);
    EXPECT_EQ (s.getAttribute (0).colour, juce::Colour (0xff888888));
    EXPECT_EQ (s.getAttribute (1).colour, juce::Colour (0xffff0000));
    EXPECT_FLOAT_EQ (s.getAttribute (1).font.getHeight(), 15.0f) << "a new typeface keeps the height";
    EXPECT_EQ (s.getWordWrap(), juce::AttributedString::none);
}

TEST (AttributedLabel, SizesItselfToItsTextWhenGivenNoSizeAndIgnoresClicks)
{
    const juce::String text ("A help text of several words");
    // Width and height 0 ask for the text's natural size. The expected size comes from laying out
    // the same string at the unbounded width and rounding up, so that no fraction of a pixel is
    // cut off.
    auto free = AttributedLabel::CreateFromProperties (nullptr, Style(), text, 0, 0);
    juce::TextLayout layout;
    layout.createLayout (free->GetAttributedString(), AttributedLabel::kUnboundedWidth);
    EXPECT_EQ (free->getWidth(), (int) std::ceil (layout.getWidth()));
    EXPECT_EQ (free->getHeight(), (int) std::ceil (layout.getHeight()));

    // Only the height is left open here: the width stays 60 and the text has to wrap within it.
    auto boxed = AttributedLabel::CreateFromProperties (nullptr, Style(), text, 60, 0);
    EXPECT_EQ (boxed->getWidth(), 60);
    EXPECT_GT (boxed->getHeight(), free->getHeight()) << "wrapped onto more lines";

    auto fixed = AttributedLabel::CreateFromProperties (nullptr, Style(), text, 225, 225);
    EXPECT_EQ (fixed->getBounds(), juce::Rectangle<int> (0, 0, 225, 225));
    // Both flags start as true and are filled in by reference, so a false can only have come from
    // the label.
    bool children = true, self = true;
    fixed->getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
}

TEST (AttributedLabel, TheFactoryMakesItFromTheElementsTextAndSizeOnly)
{
    ControlManagerRig rig ("<Widget name=\"labelAttributed\" fontSize=\"15\"/>");
    auto element = ControlManagerRig::Element ("labelAttributed", "Help", 0xFFFF);
    element->text = "[font_size=20]Capture\\nyour amp";
    element->width = 225;
    element->height = 225;
    auto binding = rig.manager->CreateParameterCtrl (1, element.get(), nullptr, false, nullptr);
    auto* label = dynamic_cast<AttributedLabel*> (binding.get());
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getWidth(), 225);
    EXPECT_EQ (label->getHeight(), 225);
    EXPECT_EQ (label->GetAttributedString().getText(), "Capture\nyour amp");

    // The same control type in a plain EditorControl must yield null, even though it has a
    // parameter: the type alone is not enough to get a label.
    EditorControl plain;
    plain.controlType = element->controlType;
    plain.hasParameter = true;
    plain.parameterId = 1;
    EXPECT_EQ (rig.manager->CreateParameterCtrl (1, &plain, nullptr, false, nullptr), nullptr) << "a plain element";
}
