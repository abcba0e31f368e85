/*
 * Tests the search for a command's key in a shortcut table, first on a small local table and then
 * on the program's own two.
 */
#include "skin/KeyShortcutDef.h"

#include <gtest/gtest.h>

TEST (KeyShortcutDef, FindsTheFirstRowOfACommand)
{
    // Command 7 has two rows and the first one wins; the all-zero row ends the table, so the
    // search for 8 stops there.
    const KEY_SHORTCUT_DEF table[] = {
        { 7, 'A', juce::ModifierKeys::ctrlModifier },
        { 7, 'B', 0 },
        { 0, 0, 0 },
    };
    juce::KeyPress key;
    ASSERT_TRUE (FindCommandKeyPress (table, 7, key));
    EXPECT_EQ (key, juce::KeyPress ('A', juce::ModifierKeys::ctrlModifier, 0));
    EXPECT_FALSE (FindCommandKeyPress (table, 8, key));
    EXPECT_FALSE (FindCommandKeyPress (nullptr, 7, key));
}

TEST (KeyShortcutDef, SpecialKeysCarryTheFrameworksCodes)
{
    juce::KeyPress key;
    ASSERT_TRUE (FindCommandKeyPress (MAIN_SHORTCUTS, 1404, key));
    EXPECT_EQ (key.getKeyCode(), juce::KeyPress::F8Key);
    ASSERT_TRUE (FindCommandKeyPress (MAIN_SHORTCUTS, 1206, key));
    EXPECT_EQ (key.getKeyCode(), juce::KeyPress::spaceKey);
    EXPECT_FALSE (FindCommandKeyPress (MAIN_SHORTCUTS, 2408, key)); // only in the extra table
    ASSERT_TRUE (FindCommandKeyPress (EXTRA_SHORTCUTS, 2408, key));
    // A KeyPress built from a key code alone has no modifiers, so this row must have none either.
    EXPECT_EQ (key, juce::KeyPress ('A'));
}
