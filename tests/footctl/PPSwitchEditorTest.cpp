/*
 * Feeds hand-made device replies to the switch editor and checks what its widgets then show:
 * positions, texts, drop-down items, ring images, visibility and enabled state. Replies enter
 * through OnParamValueEx when they carry a number, and through OnParamValue when a text comes
 * along or stands alone. The editor files them by block and parameter into rows, switches and the
 * two sides of the selected switch, and the widgets follow from there. The order of replies
 * matters, because the value lists are built when a function reply arrives, from the category,
 * bank size and device data known by then.
 */
#include "footctl/PPSwitchEditor.h"

#include "support/OffscreenRendering.h"
#include "support/PPSwitchEditorRig.h"

#include <gtest/gtest.h>

namespace
{
using lfrender::Near;
using lfrender::Render;

/** The editor on the shipped skin, fed replies by hand. */
struct PPEditor : ::testing::Test, PPSwitchEditorRig
{
    const PPSwitchEditorWidgets& W() const { return editor->GetWidgets(); }
    // Gives the first index with that image name, so a tile on ring 12 reports 0, as both rings
    // name one image. A name that is not in the list gives -1.
    int RingIndex (int p) const { return W().ringImages.indexOf (W().tiles[(size_t) p]->GetRingImageName()); }
    /** Items of a drop-down as id, caption and text. */
    static std::vector<DROPDOWN_ITEM> Items (const Vort3DropDownCtrl* dd)
    {
        // A null drop-down gives an empty list, so a widget the skin did not place fails a size
        // check instead of crashing the test.
        std::vector<DROPDOWN_ITEM> out;
        for (int i = 0; dd != nullptr && i < dd->GetItemCount(); ++i)
            out.push_back (*dd->GetItem (i));
        return out;
    }
    void Ex (int block, int param, int value) { editor->OnParamValueEx (PedlReply (block, param, value)); }
    /** The selected switch's tap column as the device reports it. */
    void TapFunction (int category, int function)
    {
        // The category goes first because the function reply builds the value lists. For switch 3
        // the two replies are parameters 3 and 27 of block 200.
        const int p = editor->GetSelectedSwitch();
        Ex (200, p, category);
        Ex (200, 24 + p, function);
    }

};
} // namespace

TEST_F (PPEditor, TheShippedSkinPlacesTilesRowsAndTheirFocus)
{
    ASSERT_TRUE (skin.Loaded());
    const auto& w = W();
    EXPECT_EQ (w.definitions.getBounds(), juce::Rectangle<int> (0, 8, 1280, 781));
    EXPECT_EQ (w.overrides.getBounds(), juce::Rectangle<int> (0, 8, 1280, 781));
    EXPECT_EQ (w.switchesOrigin, juce::Point<int> (8, 22));
    ASSERT_NE (w.tiles[23], nullptr);
    // Positions are relative to the parent page and not to the window.
    EXPECT_EQ (w.tiles[23]->getPosition(), juce::Point<int> (1061, 267));
    EXPECT_EQ (w.tiles[0]->getPosition(), juce::Point<int> (16, 30));
    EXPECT_EQ (w.tiles[23]->getParentComponent(), &w.definitions);

    ASSERT_NE (w.overrideDropDowns[4][11], nullptr);
    EXPECT_EQ (w.overrideDropDowns[4][11]->getPosition(), juce::Point<int> (226, 470));
    EXPECT_EQ (w.overrideDropDowns[4][11]->getParentComponent(), &w.overrides);
    // A row's parameter is 960 + 12 * layout + switch, both counted from zero, so row (4, 11) is
    // 1019.
    EXPECT_EQ (w.overrideDropDowns[4][11]->GetParamId(), 960 + 12 * 4 + 11);
    EXPECT_EQ (w.numbers[4][11]->getPosition(), juce::Point<int> (24, 470));
    EXPECT_EQ (w.numbers[0][0]->getText(), "1");
    EXPECT_EQ (w.numbers[8][11]->getText(), "12");
    EXPECT_EQ (w.editLabels[0][0]->getText(), "...");
    EXPECT_EQ (w.editLabels[0][0]->getTooltip(), "Click here to jump to the Per-Preset defintion.");
    // The jump label stays hidden until its row holds an override.
    EXPECT_FALSE (w.editLabels[0][0]->isVisible());
    for (int L = 0; L < 9; ++L)
    {
        ASSERT_NE (w.headers[(size_t) L], nullptr);
        EXPECT_EQ (w.headers[(size_t) L]->getText(), "LAYOUT " + juce::String (L + 1));
    }
    EXPECT_EQ (w.headers[4]->getPosition(), juce::Point<int> (24, 265));

    // The override lists: "None", then the 24 switches, captioned 01 to 25.
    const auto items = Items (w.overrideDropDowns[0][0].get());
    // Ids start at -1 for "None" and captions at 1, so an item at position n has the id n - 1 and
    // the caption n + 1: "PP# 24" is at position 24 with id 23.
    ASSERT_EQ (items.size(), 25u);
    EXPECT_EQ (items[0].text, "None");
    EXPECT_EQ (items[0].id, -1);
    EXPECT_EQ (items[0].caption, "01  ");
    EXPECT_EQ (items[24].text, "PP# 24");
    EXPECT_EQ (items[24].id, 23);

    ASSERT_NE (w.tap.category, nullptr);
    // The expected points are a frame's origin plus the control's own offset, here 8 + 270 = 278
    // and 352 + 46 = 398.
    EXPECT_EQ (w.tap.category->getPosition(), juce::Point<int> (8 + 270, 352 + 46));
    EXPECT_EQ (w.hold.custom->getPosition(), juce::Point<int> (8 + 592, 352 + 334));
    EXPECT_EQ (w.btnColorOff->GetSecondaryParamId(), 12);
    EXPECT_EQ (w.colourButtons[10]->GetSecondaryParamId(), 11);
    EXPECT_EQ (w.ringImages.size(), 13);

    // SetFocusOrder changes the widgets, so the const of the accessor has to go. It returns the
    // last number it gave out, which is the order btnLayoutLinks carries below.
    auto& mutableWidgets = const_cast<PPSwitchEditorWidgets&> (w);
    EXPECT_EQ (mutableWidgets.SetFocusOrder(), 64);
    EXPECT_EQ (w.tiles[0]->getExplicitFocusOrder(), 1);
    EXPECT_EQ (w.btnLayoutLinks->getExplicitFocusOrder(), 64);
}

TEST_F (PPEditor, AMissingHeaderPutsItsRowsAtThePreviousBase)
{
    const juce::String label = "bounds=\"0,0,20,16\" text=\"\" fontSize=\"12\" fontColor=\"ffffffff\"";
    // Two header positions are given for nine layouts, so layouts 3 to 9 have no base of their
    // own.
    auto store = SkinOfSections ("<PPSwitchEditor>"
                                 "<Widget-Overrides name=\"background_field_stroke\" bounds=\"8,30,1264,705\" fillColor=\"ff000000\"/>"
                                 "<Widget-Overrides name=\"labelLayoutHeader\" " + label + "/>"
                                 "<Widget-Overrides name=\"labelLayoutNumber\" " + label + "/>"
                                 "<Widget-Overrides-Header x=\"16\" y=\"12\"/>"
                                 "<Widget-Overrides-Header x=\"312\" y=\"12\"/>"
                                 "<Widget-Overrides-Number offset=\"0,18\" y=\"17\"/>"
                                 "</PPSwitchEditor>");
    // The editor gets a plain pointer to the skin. The store is declared before the editor and is
    // therefore destroyed after it.
    PPSwitchEditor::SERVICES services;
    services.skin = store.get();
    PPSwitchEditor bare (services);
    const auto& w = bare.GetWidgets();
    // The frame's origin plus the second header's offset: 8 + 312 = 320 and 30 + 12 = 42.
    EXPECT_EQ (w.headers[1]->getPosition(), juce::Point<int> (320, 42));
    EXPECT_EQ (w.headers[2], nullptr);
    // The first row sits 18 below its header, 42 + 18 = 60, and the following ones are 17 apart.
    EXPECT_EQ (w.numbers[1][0]->getPosition(), juce::Point<int> (320, 60));
    // Layouts without a header reuse the base of layout 2, so their rows land on top of its rows:
    // row 3 is at 60 + 51 = 111 for each of them.
    for (int L = 2; L < 9; ++L)
        EXPECT_EQ (w.numbers[(size_t) L][3]->getPosition(), juce::Point<int> (320, 60 + 3 * 17)) << L;
    EXPECT_EQ (w.tiles[0], nullptr) << "no tile section, no tiles";
}

TEST_F (PPEditor, EachPagePaintsItsOwnFrames)
{
    auto& w = const_cast<PPSwitchEditorWidgets&> (W());
    // The page is chosen first and both pages are hidden after it, so a page that ShowPage makes
    // visible can't get into the picture.
    const auto paintOf = [&] (int page) {
        editor->ShowPage (page);
        // Only the window's own paint: the page's children stay out of the picture.
        w.overrides.setVisible (false);
        w.definitions.setVisible (false);
        return Render (*editor);
    };
    const auto definitions = paintOf (1);
    const auto overrides = paintOf (0);
    const auto background = juce::Colour (0xff2a2a2a);
    // Inside the functions frame only the Definitions page has paint; below the switches
    // frame the Overrides frame reaches.
    EXPECT_TRUE (Near (definitions.getPixelAt (600, 560), juce::Colour (0xff191919)));
    EXPECT_TRUE (Near (overrides.getPixelAt (600, 560), juce::Colour (0xff191919)));
    // At y 355 the Definitions page has a gap between its two frames, while the single Overrides
    // frame runs through it. This point tells the two pages apart where y 560 can't.
    EXPECT_TRUE (Near (definitions.getPixelAt (600, 355), background)) << "between switches and functions";
    EXPECT_FALSE (Near (overrides.getPixelAt (600, 355), background)) << "the overrides frame spans it";
    // The tab frame follows the selected tab.
    EXPECT_TRUE (Near (overrides.getPixelAt (1028, 10), juce::Colour (0xff191919)));
    // x 1028 lies in the Overrides tab and x 1148 in the Definitions tab. The tab that is not
    // selected shows the plain background.
    EXPECT_TRUE (Near (overrides.getPixelAt (1148, 10), background));
    EXPECT_TRUE (Near (definitions.getPixelAt (1148, 10), juce::Colour (0xff191919)));
    EXPECT_TRUE (Near (definitions.getPixelAt (1028, 10), background));
}

TEST_F (PPEditor, HeadersTakeTheLayoutNames)
{
    // Layout names are 32 parameters apart, so 1944 + 128 names layout 5. The padding of the
    // device's text is trimmed, and a layout without a name keeps its plain header.
    editor->OnParamValue (PedlReply (199, 1944 + 32 * 4, 0, "Stage   "));
    EXPECT_EQ (W().headers[4]->getText(), "LAYOUT 5: Stage");
    EXPECT_EQ (W().headers[3]->getText(), "LAYOUT 4");
}

TEST_F (PPEditor, OverrideRowsShowTheirSwitchAndTheLayoutsFunction)
{
    const auto& w = W();
    // The row's description is built from two replies of block 199, the category at 12 * 2 + 3 =
    // 27 and the function 108 further on at 135. Both are trimmed before they are joined with a
    // comma.
    editor->OnParamValue (PedlReply (199, 12 * 2 + 3, 4, "Effects "));
    editor->OnParamValue (PedlReply (199, 108 + 12 * 2 + 3, 1, " Bypass"));
    // The device counts switches from zero, so 5 is shown as "PP# 6", and the jump label carries
    // the 5.
    Ex (200, 960 + 12 * 2 + 3, 5);
    auto* dd = w.overrideDropDowns[2][3].get();
    juce::String shown;
    dd->GetSelectedItemText (shown);
    EXPECT_EQ (shown, "PP# 6");
    EXPECT_TRUE (dd->GetValueLabel()->IsSelected());
    EXPECT_TRUE (w.editLabels[2][3]->isVisible());
    EXPECT_EQ (w.editLabels[2][3]->GetMessageId(), 5);
    EXPECT_EQ (w.types[2][3]->getText(), "Effects, Bypass");

    // 65535 takes the override away: the row holds -1, the list shows "None" and the jump label
    // disappears again.
    Ex (200, 960 + 12 * 2 + 3, 65535);
    dd->GetSelectedItemText (shown);
    EXPECT_EQ (shown, "None");
    EXPECT_EQ (editor->GetRow (2, 3).override.value, -1);
    EXPECT_FALSE (dd->GetValueLabel()->IsSelected());
    EXPECT_FALSE (w.editLabels[2][3]->isVisible());
}

TEST_F (PPEditor, TilesShowTheirFunctionsAndDefaultRings)
{
    // The ring expected when the switch has no colour of its own. Category 8 also looks at the
    // function, so 8/2 gives ring 2 and 8/0 gives ring 1, while categories 9 and 14 give ring 0
    // here.
    struct CASE { int category, function, ring; };
    const CASE cases[] = { { 8, 2, 2 }, { 8, 0, 1 }, { 8, 9, 12 }, { 9, 0, 0 }, { 14, 0, 0 }, { 0, 0, 12 } };
    for (const auto& c : cases)
    {
        editor->OnParamValue (PedlReply (200, 4, c.category, "Looper"));
        editor->OnParamValue (PedlReply (200, 24 + 4, c.function, "Play"));
        // A colour of 0 means that the switch has none of its own, which lets the default show.
        Ex (200, 1069 + 4, 0);
        // Rings 0 and 12 name the same image: compare images, not indices.
        EXPECT_EQ (W().tiles[4]->GetRingImageName(), W().ringImages[c.ring]) << c.category << "/" << c.function;
    }
    EXPECT_EQ (W().tiles[4]->GetLine (true)->getText(), "TAP: Looper, Play");
    Ex (200, 1069 + 4, 3);
    EXPECT_EQ (RingIndex (4), 3) << "a colour of its own wins";

    // A default colour the device gives for the category.
    Ex (1, 6106, 7);
    // The default now comes from the reply for block 1: category 2 takes ring 7, as long as the
    // switch's own colour is 0.
    editor->OnParamValue (PedlReply (200, 5, 2, "Preset"));
    Ex (200, 1069 + 5, 0);
    EXPECT_EQ (RingIndex (5), 7);
}

TEST_F (PPEditor, ALooperCategoryAsksItsDefinitionOnlyWhenNew)
{
    editor->OnParamValue (PedlReply (200, 6, 8));
    EXPECT_TRUE (editor->GetSwitch (6).definitionWanted);
    // Polling the definitions takes up the wish and clears it, so a flag seen later must come from
    // a later reply.
    editor->PollDefinitions (false);
    EXPECT_FALSE (editor->GetSwitch (6).definitionWanted);
    editor->OnParamValue (PedlReply (200, 6, 8));
    EXPECT_FALSE (editor->GetSwitch (6).definitionWanted) << "unchanged: no second definition";
    // The new category is compared with the last one and not with those seen before, so going to 3
    // and back to 8 asks again.
    editor->OnParamValue (PedlReply (200, 6, 3));
    editor->OnParamValue (PedlReply (200, 6, 8));
    EXPECT_TRUE (editor->GetSwitch (6).definitionWanted);
}

TEST_F (PPEditor, BankValuesEndAtTheBankSizeButOnlyAFunctionReplyRebuildsThem)
{
    // The bank size has to be known before the function reply, which builds the list from it.
    Ex (1, 67, 5);
    TapFunction (2, 1);
    const auto* value1 = W().tap.values[0].get();
    auto items = Items (value1);
    ASSERT_EQ (items.size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        // Bank ids start at 1, unlike those of the preset lists, which start at 0.
        EXPECT_EQ (items[(size_t) i].id, i + 1);
        EXPECT_EQ (items[(size_t) i].caption, juce::String (i + 1) + "  ");
    }
    EXPECT_TRUE (value1->isVisible());

    Ex (1, 67, 7);
    EXPECT_EQ (Items (value1).size(), 5u) << "the bank size reply alone rebuilds nothing";
    // The function is still 1, yet its reply is enough to bring the list from 5 to 7 items.
    Ex (200, 24, 1);
    EXPECT_EQ (Items (value1).size(), 7u);
}

TEST_F (PPEditor, PresetValuesListThePresetsFromTheFirstPresetNumber)
{
    // The offset moves the captions and leaves the ids alone: the third preset shows "3" and keeps
    // the id 2.
    rig.config.m_presetNumberOffset = 1;
    TapFunction (2, 4);
    for (const int v : { 2, 3 })
    {
        const auto items = Items (W().tap.values[(size_t) v].get());
        ASSERT_EQ (items.size(), 3u) << v;
        EXPECT_EQ (items[0].caption, "1  ");
        EXPECT_EQ (items[2].caption, "3  ");
        EXPECT_EQ (items[2].text, "Lead");
        EXPECT_EQ (items[2].id, 2);
    }
    for (const int v : { 0, 1 })
    {
        const auto items = Items (W().tap.values[(size_t) v].get());
        EXPECT_TRUE (items.empty() || items[0].text != "Clean") << v << ": the definition's own list";
    }
}

TEST_F (PPEditor, ChannelValuesFollowTheBlocksChannels)
{
    struct CASE { int channels; size_t value4, value5; };
    // The size names count from 1, so value4 is values[3]. A block with 4 channels gives 4 and 3
    // items, a block with 1 channel gives 1 and 1.
    for (const auto& c : { CASE { 4, 4, 3 }, CASE { 1, 1, 1 } })
    {
        // The channel count is set before the replies, since the lists are built while these are
        // taken.
        device.channels = c.channels;
        TapFunction (4, 3);
        // 72 is the first tap value of switch 0. Each switch has six of them, so switch 3 starts
        // at 90.
        Ex (200, 72, 0);
        EXPECT_EQ (Items (W().tap.values[3].get()).size(), c.value4) << c.channels;
        EXPECT_EQ (Items (W().tap.values[4].get()).size(), c.value5) << c.channels;
        Ex (200, 24, 0);   // the next function differs, so the lists are built anew
    }
}

TEST_F (PPEditor, OnlyTheValuesAFunctionNamesAreShown)
{
    TapFunction (0, 0);
    for (const auto& v : W().tap.values)
        EXPECT_FALSE (v->isVisible());
    TapFunction (2, 1);
    EXPECT_TRUE (W().tap.values[0]->isVisible());
}

TEST_F (PPEditor, TheCustomLabelIsUsableOnlyWithACustomDisplay)
{
    int category = -1, function = -1, custom = -1;
    // Finds the first function whose display names include "Custom". Position 0 is passed over
    // because the test needs 0 as a display that is not custom.
    for (int k = 0; k < 14 && custom < 0; ++k)
        if (const auto* table = device.GetPedlCategory (k))
            for (int f = 0; f < (int) table->functions.size() && custom < 0; ++f)
                if (const int i = table->functions[(size_t) f].displayNames.indexOf ("Custom"); i > 0)
                    category = k, function = f, custom = i;
    ASSERT_GE (custom, 1) << "a function that offers a custom text";
    TapFunction (category, function);
    auto& label = *editor->GetWidgets().tap.custom;
    // The display reply is a position in the function's list of display names, so the index found
    // above is sent as it is.
    Ex (200, 48, custom);
    EXPECT_TRUE (label.isEnabled());
    EXPECT_TRUE (label.getTooltip().isEmpty());
    Ex (200, 48, 0);
    EXPECT_FALSE (label.isEnabled());
    EXPECT_EQ (label.getTooltip(), "To use custom display text, set Mini-Display Label to \"Custom\".");
    Ex (200, 48, custom);
    EXPECT_TRUE (label.isEnabled());
}

// issue 69
TEST_F (PPEditor, ALateReplyForThePreviousSwitchFillsNothing)
{
    editor->SelectSwitch (3);
    TapFunction (2, 1);
    ASSERT_EQ (editor->GetSide (true).category.value, 2);
    editor->SelectSwitch (4);
    // For switch 3 these are category 3, function 27, display 51 and first value 90 of the tap
    // side, then category 219 and sixth value 311 of the hold side.
    for (const int param : { 3, 24 + 3, 48 + 3, 72 + 6 * 3, 216 + 3, 288 + 6 * 3 + 5 })
        Ex (200, param, 7);
    // Custom texts are 11 parameters apart, so switch 3 has its own at 465.
    editor->OnParamValue (PedlReply (200, 432 + 11 * 3, 0, "OLD"));
    const auto& tap = editor->GetSide (true);
    const auto& hold = editor->GetSide (false);
    // One stray reply would make the sum nonzero. It also proves that selecting switch 4 cleared
    // the counts switch 3 had gathered.
    EXPECT_EQ (tap.category.replyCount + tap.function.replyCount + tap.display.replyCount + tap.values[0].replyCount
                   + hold.category.replyCount + hold.values[5].replyCount + tap.custom.replyCount,
               0);
    Ex (200, 4, 9);
    EXPECT_EQ (editor->GetSide (true).category.value, 9) << "the selected one's own reply lands";
}
