/*
 * Checks the menu opened on a parameter: which items it offers, what a chosen id means, how the
 * modifier dialog is titled and what request a batch write sends. Build() hands out the ids and
 * Interpret() turns them back into a choice, so the two have to agree: 1 and up for a channel, 100
 * for the modifier and 101 for all channels.
 */
#include "editor/block/ParamMenu.h"

#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

TEST (ParamMenu, OneChannelOffersASingleItemAndFourASubMenu)
{
    auto one = ScriptedPopupMenus::ItemsOf (ParamMenu::Build (1, false));
    ASSERT_EQ (one.size(), 1u);
    EXPECT_EQ (one[0].itemId, 101);
    EXPECT_EQ (one[0].text, "Set In Multiple Presets...");

    // Kept in a named variable because the iterator below walks this menu and reaches into its
    // submenu.
    const auto menu = ParamMenu::Build (4, true);
    auto top = ScriptedPopupMenus::ItemsOf (menu);
    ASSERT_EQ (top.size(), 3u);
    EXPECT_EQ (top[0].text, "Set In Multiple Presets");
    EXPECT_TRUE (top[0].hasSubMenu);
    EXPECT_TRUE (top[1].isSeparator);
    EXPECT_EQ (top[2].itemId, 100);
    EXPECT_EQ (top[2].text, "Edit Modifier...");

    juce::PopupMenu::MenuItemIterator it (menu);
    ASSERT_TRUE (it.next());
    auto sub = ScriptedPopupMenus::ItemsOf (*it.getItem().subMenu);
    juce::StringArray texts;
    for (const auto& item : sub)
        texts.add (item.isSeparator ? "-" : juce::String (item.itemId) + " " + item.text);
    EXPECT_EQ (texts.joinIntoString ("|"), "1 Channel A...|2 Channel B...|3 Channel C...|4 Channel D...|-|101 All Channels...");
    // Two steps are needed to get past the separator to the modifier item.
    ASSERT_TRUE (it.next() && it.next());
    EXPECT_EQ (it.getItem().shortcutKeyDescription, "M");
}

TEST (ParamMenu, ChoicesNameTheChannelOrTheModifier)
{
    struct Case
    {
        int id;
        ParamMenu::CHOICE::WHAT what;
        int channel;
    };
    // Ids count channels from 1 and the result counts from 0, so 3 gives channel 2. 101 gives -1
    // for all channels. 0 is what a dismissed menu returns, and 5 lies beyond the four channels,
    // so both mean nothing.
    const Case cases[] = {
        { 0, ParamMenu::CHOICE::NOTHING, -1 },          { 3, ParamMenu::CHOICE::SET_IN_PRESETS, 2 },
        { 101, ParamMenu::CHOICE::SET_IN_PRESETS, -1 }, { 100, ParamMenu::CHOICE::EDIT_MODIFIER, -1 },
        { 5, ParamMenu::CHOICE::NOTHING, -1 },          { 1, ParamMenu::CHOICE::SET_IN_PRESETS, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        const auto choice = ParamMenu::Interpret (c.id, 4);
        EXPECT_EQ (choice.what, c.what);
        // The channel is compared only here, since it has no meaning for the other choices.
        if (c.what == ParamMenu::CHOICE::SET_IN_PRESETS)
        {
            EXPECT_EQ (choice.channel, c.channel);
        }
    }
}

TEST (ParamMenu, ModifierTitlesLeaveOutMissingNames)
{
    EXPECT_EQ (ParamMenu::ModifierTitle ("Amp 1", "Gain"), "Edit Modifier: Amp 1 - Gain");
    EXPECT_EQ (ParamMenu::ModifierTitle ("", "Gain"), "Edit Modifier - Gain");
    EXPECT_EQ (ParamMenu::ModifierTitle ("Amp 1", ""), "Edit Modifier: Amp 1");
    EXPECT_EQ (ParamMenu::ModifierTitle ("", ""), "Edit Modifier");
}

TEST (ParamMenu, BatchRequestsByControlKind)
{
    PARAM_VALUE stored;
    // The two stored fields differ on purpose: 0.625 in a request shows that the proportion was
    // used, 7 that the plain number was.
    stored.floatValue = 0.625f;
    stored.intValue = 7;
    struct Case
    {
        ParamMenu::BATCH_KIND kind;
        bool on;
        int action;
        float value;
    };
    // A toggle takes its value from the state passed in and ignores the stored one; any kind other
    // than toggle and normalised sends the integer.
    const Case cases[] = {
        { ParamMenu::BATCH_NORMALISED, false, 82, 0.625f }, { ParamMenu::BATCH_TOGGLE, true, 82, 1.0f },
        { ParamMenu::BATCH_TOGGLE, false, 82, 0.0f },       { ParamMenu::BATCH_INDEX, false, 9, 7.0f },
        { ParamMenu::BATCH_OTHER, false, 9, 7.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.kind);
        PARAM_SET set;
        ASSERT_TRUE (ParamMenu::BatchRequest (c.kind, 58, 1, &stored, c.on, set));
        EXPECT_EQ (set.effectId, 58);
        EXPECT_EQ (set.paramId, 1);
        EXPECT_EQ (set.action, c.action);
        EXPECT_FLOAT_EQ (set.value, c.value);
    }
}

// Issue 38: without a value in the catalogue, 0 went into every chosen preset.
TEST (ParamMenu, NoStoredValueMeansNoBatchRequest)
{
    PARAM_SET set;
    // These kinds need a stored value, so a null pointer must give false, and the caller then has
    // nothing to send.
    for (auto kind : { ParamMenu::BATCH_NORMALISED, ParamMenu::BATCH_INDEX, ParamMenu::BATCH_OTHER })
        EXPECT_FALSE (ParamMenu::BatchRequest (kind, 58, 1, nullptr, false, set));
    EXPECT_TRUE (ParamMenu::BatchRequest (ParamMenu::BATCH_TOGGLE, 58, 1, nullptr, true, set)) << "a toggle sends its state";
}
