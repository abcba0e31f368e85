/*
 * Checks the helpers that attach tips, needed marks and colours to text editors, and the flash
 * overlay that draws attention to a component. The overlay is a child of the top-level component,
 * not of its target, so it can reach past the target's parents.
 */
#include "capture/kit/KitFields.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{
TEST (KitFields, TipAndNeededProperties)
{
    juce::TextEditor editor;
    ncu::SetTip (editor, "Name it");
    EXPECT_EQ (ncu::GetTip (editor), "Name it");
    ncu::SetTip (editor, {});
    EXPECT_FALSE (editor.getProperties().contains ("ncuTip"));
    EXPECT_FALSE (ncu::IsNeeded (editor));
    ncu::SetNeeded (editor, true);
    EXPECT_TRUE (ncu::IsNeeded (editor));
}

TEST (KitFields, EditorEnabledSetsTheTextColour)
{
    juce::TextEditor editor;
    ncu::StyleEditor (editor, false, "Name", 15.0f);
    ncu::SetEditorEnabled (editor, false);
    EXPECT_FALSE (editor.isEnabled());
    EXPECT_EQ (editor.findColour (juce::TextEditor::textColourId), juce::Colour (0xff7a7a7a));
    ncu::SetEditorEnabled (editor, true);
    EXPECT_EQ (editor.findColour (juce::TextEditor::textColourId), juce::Colour (0xfff0f0f0));
}

TEST (KitFlash, OneOverlayPerTargetReachingPastIt)
{
    ManualClock clock;
    juce::Component top, tab, field;
    top.setBounds (0, 0, 600, 400);
    tab.setBounds (100, 50, 400, 300);
    field.setBounds (20, 30, 120, 24);
    top.addAndMakeVisible (tab);
    tab.addAndMakeVisible (field);

    ncu::Flash (top);
    // The one child is the tab: flashing a component that has no parent adds no overlay.
    EXPECT_EQ (top.getNumChildComponents(), 1);

    ncu::Flash (field);
    auto* flash = ncu::FindFlash (field);
    ASSERT_NE (flash, nullptr);
    EXPECT_EQ (flash->getParentComponent(), &top);
    // In top's coordinates the field is at 100 + 20 = 120 and 50 + 30 = 80. The overlay reaches 18
    // further on each side, which adds 36 to both width and height.
    EXPECT_EQ (flash->getBounds(), juce::Rectangle<int> (120 - 18, 80 - 18, 120 + 36, 24 + 36));

    clock.Advance (700);
    ncu::Flash (field);
    // Flashing again reuses the overlay, so top still has just the tab and one overlay.
    EXPECT_EQ (ncu::FindFlash (field), flash);
    EXPECT_EQ (top.getNumChildComponents(), 2);

    field.setBounds (40, 30, 120, 24);
    // The overlay follows its target: the field moved 20 to the right, from 120 to 140.
    EXPECT_EQ (flash->getX(), 140 - 18);

    tab.removeChildComponent (&field);
}
} // namespace
