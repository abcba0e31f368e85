/*
 * Checks a multi-line text box that behaves as a label: it is built on a read-only JUCE text
 * editor, yet shows no caret, context menu or visible selection. Keys and clicks are sent straight
 * to the component and the text is compared afterwards, while the look of a selection is judged by
 * comparing two renders. The font is looked up by path in a skin store, which may be null.
 */
#include "widgets/VEXLMultiLineLabelComponent.h"

#include "skin/LookAndFeelSkins.h"
#include "support/OffscreenRendering.h"
#include "support/MouseEvents.h"
#include "support/ParamChangeRecorder.h"

#include <gtest/gtest.h>

namespace
{
const juce::String kNotice = "The update replaces the firmware.\nDo not switch the device off until it is done.";
}

TEST (VEXLMultiLineLabelComponent, TypingAndPressesChangeNothing)
{
    VEXLMultiLineLabelComponent label (nullptr, 5, 6, 300, 80, "notice", kNotice, 0xFF202020, 0xFFE0E0E0, {});
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (5, 6, 300, 80));
    EXPECT_EQ (label.getName(), "notice");
    EXPECT_TRUE (label.isMultiLine());
    EXPECT_TRUE (label.isReadOnly());
    EXPECT_FALSE (label.isCaretVisible());
    EXPECT_TRUE (label.getMouseCursor() == juce::MouseCursor::NormalCursor);

    // A character, a deletion, a line break and a paste: four different ways in which an editable
    // text editor would change its text.
    for (const auto& key : { juce::KeyPress ('a', {}, 'a'), juce::KeyPress (juce::KeyPress::backspaceKey),
                             juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress ('v', juce::ModifierKeys::commandModifier, 'v') })
        label.keyPressed (key);
    EXPECT_EQ (label.getText(), kNotice);

    for (auto mods : { mouse::kLeft, mouse::kRight })
    {
        mouse::ClickWith (label, { 20, 10 }, mods);
        // dismissAllActiveMenus returns true if a menu was open, so this detects a context menu
        // and would also close it before the next click.
        EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()); // no context menu
        EXPECT_FALSE (label.isCaretVisible());
    }
    EXPECT_EQ (label.getText(), kNotice);
}

TEST (VEXLMultiLineLabelComponent, SelectionIsInvisible)
{
    VEXLMultiLineLabelComponent label (nullptr, 0, 0, 300, 80, {}, kNotice, 0xFF202020, 0xFFE0E0E0, {});
    // A selection is hidden by giving the highlight the label's own background and text colours.
    EXPECT_EQ (label.findColour (juce::TextEditor::highlightColourId), juce::Colour (0xFF202020));
    EXPECT_EQ (label.findColour (juce::TextEditor::highlightedTextColourId), juce::Colour (0xFFE0E0E0));
    const auto plain = lfrender::Render (label);
    label.setHighlightedRegion ({ 0, kNotice.length() });
    EXPECT_TRUE (lfrender::SamePixels (plain, lfrender::Render (label), { 0, 0, 300, 80 }));
    // Two blank renders would also compare equal, so this makes sure the comparison above had text
    // in it.
    EXPECT_GT (lfrender::CountNear (plain, plain.getBounds(), juce::Colour (0xFFE0E0E0), 40), 50); // text is drawn
}

TEST (VEXLMultiLineLabelComponent, FontComesFromTheSkinStore)
{
    BuiltInLook skin;
    ASSERT_TRUE (skin.Loaded());
    VEXLMultiLineLabelComponent label (&skin.store, 0, 0, 300, 80, {}, kNotice, 0, 0xFFFFFFFF, "Fonts/Roboto-Bold.ttf");
    EXPECT_EQ (label.GetTextFont().getTypefaceName(), "Roboto");
    // The skin path supplies a typeface and no size, so the height stays that of JUCE's default
    // font.
    EXPECT_FLOAT_EQ (label.GetTextFont().getHeight(), juce::Font().getHeight());
    EXPECT_EQ (label.getFont().getTypefaceName(), "Roboto");
    EXPECT_EQ (label.GetDesignSize(), juce::Point<int> (300, 80));

    // The same font path without a store to resolve it falls back to the default typeface.
    VEXLMultiLineLabelComponent storeless (nullptr, 0, 0, 300, 80, {}, kNotice, 0, 0xFFFFFFFF, "Fonts/Roboto-Bold.ttf");
    EXPECT_EQ (storeless.GetTextFont().getTypefaceName(), juce::Font().getTypefaceName());
}
