/*
 * Builds chip groups and a text button in memory and checks which chip ends up selected, how often
 * onChange fires, the widths handed out by layout and a few painted pixels. Clicks are made by
 * calling a chip's onClick directly and keys by calling keyPressed, so no window is needed.
 * Expected widths come from the same font measuring the tests share, which keeps the figures tied
 * to padding, gap and icon room. Painting tests lay out or size the component before rendering it.
 */
#include "support/OffscreenRendering.h"
#include "t3b/ChipGroup.h"
#include "t3b/KitText.h"
#include "t3b/TextButton.h"

#include <gtest/gtest.h>

namespace
{
// The null icon and the false after the colour give a text-only chip; the layout test builds its
// icon chip by hand.
std::unique_ptr<t3b::Chip> MakeChip (const juce::String& label, bool available = true)
{
    return std::make_unique<t3b::Chip> (label, nullptr, juce::Colours::orange, false, available);
}

int LabelWidth (const juce::String& label)
{
    return t3b::TextWidth (t3b::MakeFont (16.0f), label);
}
} // namespace

TEST (ChipGroup, UnavailableChipsAreNeverChosen)
{
    t3b::ChipGroup group ("Gear");
    group.AddChip (MakeChip ("A"));
    group.AddChip (MakeChip ("B", false));
    int changes = 0;
    group.onChange = [&] { ++changes; };
    // A click on the unavailable chip must leave index 0 selected and stay silent.
    group.GetChip (1)->onClick();
    // Right and End count as handled even though no other chip can be chosen; a letter is passed
    // on.
    EXPECT_TRUE (group.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_TRUE (group.keyPressed (juce::KeyPress (juce::KeyPress::endKey)));
    EXPECT_FALSE (group.keyPressed (juce::KeyPress ('x')));
    EXPECT_EQ (group.GetSelected(), 0);
    EXPECT_EQ (changes, 0);
    EXPECT_TRUE (group.GetChip (0)->getToggleState());
    EXPECT_EQ (group.GetChip (1)->getTooltip(), "Not available yet");
    EXPECT_EQ (group.GetChip (9), nullptr);
    EXPECT_EQ (group.AddChip (nullptr), 2);
}

TEST (ChipGroup, KeysSkipUnavailableChips)
{
    t3b::ChipGroup group ("Gear");
    for (const auto& [label, available] : { std::pair { "All", true }, { "Amp", true }, { "Cab", false }, { "Pedal", true },
                                            { "Spaces", false } })
        group.AddChip (MakeChip (label, available));
    juce::Array<int> seen;
    group.onChange = [&] { seen.add (group.GetSelected()); };
    // From 0 the steps go to 1, then over the unavailable 2 to 3. The third finds only unavailable
    // 4 and reports nothing. With true a step runs to the furthest available chip: back to 0, then
    // to 3.
    group.Step (1, false);
    group.Step (1, false);
    group.Step (1, false);
    group.Step (-1, true);
    group.Step (1, true);
    EXPECT_EQ (seen, juce::Array<int> ({ 1, 3, 0, 3 }));
}

TEST (ChipGroup, ClickingTheSelectedChipCanReturnToTheFirst)
{
    t3b::ChipGroup group ("Gear");
    for (auto label : { "All", "Amp", "Pedal", "Outboard" })
        group.AddChip (MakeChip (label));
    group.clickSelectedSelectsFirst = true;
    group.SetSelected (3, false);
    int changes = 0;
    group.onChange = [&] { ++changes; };
    // Selecting the current chip from code neither returns to the first nor notifies; only the
    // click below does.
    group.SetSelected (3, true);
    EXPECT_EQ (changes, 0);
    group.GetChip (3)->onClick();
    EXPECT_EQ (group.GetSelected(), 0);
    EXPECT_EQ (changes, 1);
    // The first chip is already selected, so this click has nowhere to go and the count stays at
    // 1.
    group.GetChip (0)->onClick();
    EXPECT_EQ (changes, 1);
    EXPECT_TRUE (group.GetChip (0)->getToggleState());
    EXPECT_FALSE (group.GetChip (3)->getToggleState());
}

TEST (ChipGroup, LayoutWidths)
{
    t3b::ChipGroup empty ("None");
    EXPECT_EQ (empty.LayoutChips (8), 0);
    t3b::ChipGroup group ("Gear");
    group.setSize (400, 50);
    group.AddChip (MakeChip ("All"));
    EXPECT_EQ (group.LayoutChips (8), LabelWidth ("All") + 32);
    group.AddChip (std::make_unique<t3b::Chip> ("Pedal", "gear-pedal", juce::Colours::green, true, true));
    EXPECT_EQ (group.LayoutChips (8), LabelWidth ("All") + 32 + 8 + LabelWidth ("Pedal") + 54);
    // The second chip starts after the first (label + 32) and the gap of 8, hence label + 40. Its
    // height of 40 is centred in 50, leaving 5 above.
    EXPECT_EQ (group.GetChip (1)->getBounds(), juce::Rectangle<int> (LabelWidth ("All") + 40, 5, LabelWidth ("Pedal") + 54, 40));
}

TEST (ChipPaint, SelectedOutlinedOthersFilledUnavailableFaded)
{
    t3b::ChipGroup group ("Gear");
    group.setSize (400, 40);
    group.AddChip (MakeChip ("All"));
    group.AddChip (MakeChip ("Amp"));
    group.AddChip (MakeChip ("Cab", false));
    group.LayoutChips (8);
    const auto image = lfrender::Render (group);
    const auto second = group.GetChip (1)->getBounds(), third = group.GetChip (2)->getBounds();
    EXPECT_EQ (image.getPixelAt (group.GetChip (0)->getX() + 20, 20).getAlpha(), 0); // outline only
    EXPECT_EQ (image.getPixelAt (second.getX() + 10, 4), juce::Colour (0xff2c2c2c));
    const auto faded = image.getPixelAt (third.getX() + 10, 4);
    // 0.45 of 255 rounds to 115; the 2 allows for rounding while blending.
    EXPECT_NEAR (faded.getAlpha(), juce::roundToInt (0.45 * 255), 2);
}

TEST (TextButton, AChevronAddsEighteen)
{
    t3b::TextButton more ("More", juce::Colour (0xffbdbdbd), juce::Colours::white, 15.0f);
    const int label = t3b::TextWidth (t3b::MakeFont (15.0f), "More");
    EXPECT_EQ (more.GetPreferredWidth(), label + 2);
    more.chevron = true;
    EXPECT_EQ (more.GetPreferredWidth(), label + 20);

    // Closed the chevron points right (wider than tall), open it points down.
    more.setSize (more.GetPreferredWidth(), 30);
    // The area starts 4 past the label and ends at label + 20, the preferred width, so the text's
    // own pixels don't count.
    const juce::Rectangle<int> chevronArea (label + 4, 0, 16, 30);
    auto paintedExtent = [&] {
        const auto image = lfrender::Render (more);
        // The extent grows around pixels more than half opaque, which leaves faint antialiased
        // edges out.
        juce::Rectangle<int> extent;
        for (int y = 0; y < 30; ++y)
            for (int x = chevronArea.getX(); x < chevronArea.getRight(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > 128)
                    extent = extent.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : extent.getUnion ({ x, y, 1, 1 });
        return extent;
    };
    const auto closed = paintedExtent();
    more.chevronOpen = true;
    const auto open = paintedExtent();
    EXPECT_LT (closed.getWidth(), closed.getHeight());
    EXPECT_GT (open.getWidth(), open.getHeight());
}
