/*
 * Checks a drop-down with step buttons, an item menu and an optional extra button by the codes it
 * sends and the index it holds afterwards. Input arrives as clicks, keys or device values; a
 * recorder collects the codes, and a script answers the menus before the click that opens them.
 * Taking the codes also empties the recorder, so each check sees just what happened since the last
 * one. The layout tests work out exact rectangles from the sizes in one shared set of properties.
 * The last test opens real popup menus and is skipped without a display.
 */
#include "widgets/VEXLDropDownEx.h"

#include "support/DispatchUntil.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

namespace
{
using Codes = std::vector<int>;

// Step buttons 10 wide and `buttonHeight` high, a field 80 by 20, labels 12 high.
VEXLDropDownEx::PROPERTIES Looks (int buttonHeight = 8)
{
    VEXLDropDownEx::PROPERTIES p;
    // The twelve button images get one size, so a button's state can't change the layout and the
    // column is simply buttonHeight times the number of visible buttons.
    for (auto* image : { &p.upImageNormal, &p.upImageDown, &p.upImageOver, &p.downImageNormal, &p.downImageDown,
                         &p.downImageOver, &p.plusImageNormal, &p.plusImageDown, &p.plusImageOver,
                         &p.modifierImageNormal, &p.modifierImageDown, &p.modifierImageOver })
        *image = lfrender::Solid (juce::Colours::grey, 10, buttonHeight);
    // Image 1 is what the drop-down shows at first. Image 2 differs in size and colour, so a
    // switch shows up in the field's bounds.
    p.fieldImages[1] = lfrender::Solid (juce::Colours::darkblue, 80, 20);
    p.fieldImages[2] = lfrender::Solid (juce::Colours::darkgreen, 60, 30);
    p.labelFontHeight = 12.0f;
    p.itemFontHeight = 14.0f;
    p.itemColour = 0xffffffff;
    // The gap puts the button column at x 84, which is 80 + 4. The two offsets below are used by
    // the layout with the label at an offset.
    p.buttonGap = 4;
    p.fieldOffset = 3;
    p.labelOffset = 40;
    return p;
}

// Member order matters: the recorder is built from the drop-down and so comes after it, and is
// destroyed before it. The menu script outlives both.
struct Rig
{
    explicit Rig (int items = 3, int selected = 0, int buttonHeight = 8)
        : dropDown (VEXLDropDownEx::CreateFromProperties (Looks (buttonHeight))), recorder (*dropDown)
    {
        Fill (items, selected);
    }

    // Item i gets the prefix "Pi", the text "Item i" and the value 100 + i, so an index, a text
    // and a device value can't be mistaken for one another. Filling the list sends no code.
    void Fill (int items, int selected)
    {
        juce::StringArray prefixes, texts;
        juce::Array<int16_t> values;
        for (int i = 0; i < items; ++i)
        {
            prefixes.add ("P" + juce::String (i));
            texts.add ("Item " + juce::String (i));
            values.add ((int16_t) (100 + i));
        }
        EXPECT_TRUE (dropDown->SetItems (prefixes, texts, values, { false, true }, selected));
    }

    // Returns whether the drop-down used the key, which is separate from whether the key did
    // anything.
    bool Key (int keyCode, juce::ModifierKeys keys = {}, juce::juce_wchar text = 0)
    {
        return dropDown->keyPressed (juce::KeyPress (keyCode, keys, text));
    }

    // Takes the centre from the current layout, so it hits the field wherever the label and column
    // have moved it.
    void ClickField()
    {
        const auto field = dropDown->GetFieldBounds();
        mouse::Press (*dropDown, field.getCentreX(), field.getCentreY());
    }

    ScriptedPopupMenus menus;
    std::unique_ptr<VEXLDropDownEx> dropDown;
    ParamChangeRecorder recorder;
};
} // namespace

// Stepping is circular, and both the buttons and the arrow keys go through it. A changed selection
// sends one PCC_VALUE.
TEST (VEXLDropDownEx, StepsWrapAndAnEmptyListLeavesThemDead)
{
    enum Action { UpButton, DownButton, UpKey, DownKey };
    struct Case { const char* what; int items, selected; Action action; int after; Codes codes; };
    // An index of -1 means no selection: up then goes to 3, the last of four, and down to 0. An
    // index of 9 in a list of four first becomes 0, so one step down gives 1.
    const Case cases[] = {
        { "empty list, up button", 0, 0, UpButton, 0, {} },
        { "empty list, down key", 0, 0, DownKey, 0, {} },
        { "up from the first wraps", 4, 0, UpButton, 3, { PCC_VALUE } },
        { "down from the last wraps", 4, 3, DownButton, 0, { PCC_VALUE } },
        { "up key", 4, 2, UpKey, 1, { PCC_VALUE } },
        { "down key", 4, 2, DownKey, 3, { PCC_VALUE } },
        { "no selection, up takes the last", 4, -1, UpButton, 3, { PCC_VALUE } },
        { "no selection, down takes the first", 4, -1, DownKey, 0, { PCC_VALUE } },
        { "a selection past the end becomes 0", 4, 9, DownButton, 1, { PCC_VALUE } },
    };
    for (auto& c : cases)
    {
        Rig rig (c.items, c.selected);
        auto& d = *rig.dropDown;
        EXPECT_EQ (d.GetUpButton().isEnabled(), c.items > 0) << c.what;
        switch (c.action)
        {
            case UpButton: d.GetUpButton().triggerClick(); break;
            case DownButton: d.GetDownButton().triggerClick(); break;
            // The arrow keys count as used even when the list is empty and nothing moves.
            case UpKey: EXPECT_TRUE (rig.Key (juce::KeyPress::upKey)) << c.what; break;
            case DownKey: EXPECT_TRUE (rig.Key (juce::KeyPress::downKey)) << c.what; break;
        }
        // JUCE's triggerClick posts the click instead of running it at once, so the codes are
        // taken before the index is read.
        EXPECT_EQ (rig.recorder.Take(), c.codes) << c.what;
        EXPECT_EQ (d.GetSelectedIndex(), c.after) << c.what;
    }
}

TEST (VEXLDropDownEx, TheItemMenuReportsANewChoiceAndTheSameOneOnlyWhenAsked)
{
    // The choice is a menu id, which is the item's index plus one; 0 means the menu was dismissed.
    // Choosing 3 therefore selects index 2, and choosing 2 repeats the selected index 1.
    struct Case { const char* what; int choose; bool notifyUnchanged; int after; Codes codes; };
    const Case cases[] = {
        { "another item", 3, false, 2, { PCC_VALUE } },
        { "the selected item", 2, false, 1, {} },
        { "the selected item, notify unchanged", 2, true, 1, { PCC_VALUE } },
        { "dismissed", 0, true, 1, {} },
    };
    for (auto& c : cases)
    {
        Rig rig (3, 1);
        rig.dropDown->SetNotifyUnchanged (c.notifyUnchanged);
        rig.menus.Choose (c.choose);
        rig.ClickField();
        ASSERT_EQ (rig.menus.Count(), 1) << c.what;
        const auto& items = rig.menus.Items (0);
        ASSERT_EQ (items.size(), 3u);
        EXPECT_EQ (items[1].text, "Item 1") << "no prefix in the menu";
        // The tick marks the selection at the time the menu was built, before the scripted choice
        // took effect.
        EXPECT_TRUE (items[1].isTicked);
        EXPECT_FALSE (items[0].isTicked);
        EXPECT_EQ (rig.recorder.Take(), c.codes) << c.what;
        EXPECT_EQ (rig.dropDown->GetSelectedIndex(), c.after) << c.what;
    }
}

TEST (VEXLDropDownEx, ReturnOpensTheMenuButLeavesTheKeyUnused)
{
    Rig rig;
    rig.menus.Choose (2);
    // The key opens the menu and the choice is reported, yet the result is false, so the key press
    // can travel on to the parent.
    EXPECT_FALSE (rig.Key (juce::KeyPress::returnKey));
    EXPECT_EQ (rig.menus.Count(), 1);
    EXPECT_EQ (rig.recorder.Take(), Codes { PCC_VALUE });
    EXPECT_FALSE (rig.Key ('x', {}, 'x'));
    EXPECT_TRUE (rig.recorder.Take().empty());
}

// The extra button has two sources: a list of texts with values, or a menu table. They differ in
// what a dismissal sends and in what GetPlusChoice returns.
TEST (VEXLDropDownEx, PlusListAndPlusMenuReportTheirChoices)
{
    Rig rig;
    auto& d = *rig.dropDown;
    d.SetExtraButton (VEXLDropDownEx::EXTRA_PLUS);
    EXPECT_TRUE (d.GetPlusButton().isVisible());
    EXPECT_FALSE (d.GetPlusButton().isEnabled()) << "no list yet";
    EXPECT_FALSE (d.SetPlusList ({ "A", "B" }, { 7 }, 0)) << "lengths differ";
    // The start index 5 is past the end of three entries and becomes 0.
    ASSERT_TRUE (d.SetPlusList ({ "A", "B", "C" }, { 7, 8, 9 }, 5));
    EXPECT_EQ (d.GetPlusChoice(), 0);
    EXPECT_TRUE (d.GetPlusButton().isEnabled());

    rig.menus.Dismiss();
    d.GetPlusButton().triggerClick();
    EXPECT_EQ (rig.recorder.Take(), Codes { PCC_CLICK }) << "a dismissed plus list";
    rig.menus.Choose (2);
    // The plus character does the same as a click on the button. It is typed here with shift on
    // the equals key, so the key code alone is not a plus.
    EXPECT_TRUE (rig.Key ('=', juce::ModifierKeys::shiftModifier, '+'));
    EXPECT_EQ (rig.recorder.Take(), Codes { PCC_COMPANION });
    // Menu id 2 is index 1, whose value in the list is 8.
    EXPECT_EQ (d.GetPlusChoice(), 1);
    EXPECT_EQ (d.GetCompanionValue(), 8);
    ASSERT_EQ (rig.menus.Count(), 2);
    EXPECT_EQ (rig.menus.Target (1), &d.GetPlusButton());
    // The first menu was dismissed, so index 0 was still the choice when it was built.
    EXPECT_TRUE (rig.menus.Items (0)[0].isTicked);

    const MENU_ITEM_DEF table[] = {
        { 41, "Copy", "", "", 1, 0 }, { MENU_SEPARATOR, "", "", "", 1, 0 }, { 42, "Paste", "", "", 1, 0 },
        { MENU_TABLE_END, "", "", "", 0, 0 },
    };
    // The table takes over from the list: the next click on the button shows the table.
    d.SetPlusMenu (table, nullptr);
    rig.menus.Dismiss();
    d.GetPlusButton().triggerClick();
    EXPECT_TRUE (rig.recorder.Take().empty()) << "a dismissed plus menu sends nothing";
    rig.menus.Choose (42);
    d.GetPlusButton().triggerClick();
    EXPECT_EQ (rig.recorder.Take(), Codes { PCC_COMPANION });
    // With a table the choice is the id of the chosen row, 42, and not a position.
    EXPECT_EQ (d.GetPlusChoice(), 42);
    EXPECT_EQ (rig.menus.LastItems().size(), 3u);
    EXPECT_EQ (rig.menus.LastItems()[2].text, "Paste");

    // Taking the table away disables the button; the list given earlier doesn't come back.
    d.SetPlusMenu (nullptr, nullptr);
    EXPECT_FALSE (d.GetPlusButton().isEnabled());
}

TEST (VEXLDropDownEx, ModifierButtonAndMKeyAskForTheModifier)
{
    Rig rig;
    auto& d = *rig.dropDown;
    // The key counts as used although the button is disabled and nothing is sent.
    EXPECT_TRUE (rig.Key ('M', {}, 'm'));
    EXPECT_TRUE (rig.recorder.Take().empty()) << "the hidden button is still disabled";

    d.SetExtraButton (VEXLDropDownEx::EXTRA_MODIFIER);
    EXPECT_TRUE (d.GetModifierButton().isVisible());
    EXPECT_TRUE (rig.Key ('M', {}, 'm'));
    EXPECT_TRUE (rig.Key ('M', juce::ModifierKeys::shiftModifier, 'M'));
    // Shift is allowed with M but ctrl isn't, so a ctrl shortcut is left for others to handle.
    EXPECT_FALSE (rig.Key ('M', juce::ModifierKeys::ctrlModifier, 'm'));
    EXPECT_EQ (rig.recorder.Take(), (Codes { PCC_MODIFIER, PCC_MODIFIER }));

    d.SetModifierEnabled (true);
    EXPECT_TRUE (d.GetModifierButton().getToggleState()) << "shows its down image while a modifier is attached";
    d.SetModifierEnabled (false);
    EXPECT_FALSE (d.GetModifierButton().getToggleState());
}

TEST (VEXLDropDownEx, ClicksOutsideTheFieldAndFocusSendTheirCodes)
{
    Rig rig;
    auto& d = *rig.dropDown;
    // The point is right of the field and above the buttons, so the press reaches the drop-down
    // itself.
    const int outsideX = d.getWidth() - 1, outsideY = 1;
    ASSERT_FALSE (d.GetFieldBounds().contains (outsideX, outsideY));
    mouse::Press (d, outsideX, outsideY, 1);
    mouse::Press (d, outsideX, outsideY, 2);
    // Two presses give one code: a single click outside the field is silent and the double click
    // asks for the reset.
    EXPECT_EQ (rig.recorder.Take(), Codes { PCC_RESET });

    d.focusGained (juce::Component::focusChangedByMouseClick);
    d.focusGained (juce::Component::focusChangedByTabKey);
    d.focusGained (juce::Component::focusChangedDirectly);
    // Three focus changes give two codes, so one of the causes sends nothing.
    EXPECT_EQ (rig.recorder.Take(), (Codes { PCC_CLICK, PCC_CLICK }));

    // Disabling dims the control and blocks all ways in: the menu, the reset, the keys and the
    // step buttons. The key is also reported as unused.
    d.setEnabled (false);
    EXPECT_FLOAT_EQ (d.getAlpha(), d.GetAlphaDimmed());
    rig.ClickField();
    mouse::Press (d, outsideX, outsideY, 2);
    EXPECT_FALSE (rig.Key (juce::KeyPress::upKey));
    d.GetUpButton().triggerClick();
    EXPECT_TRUE (rig.recorder.Take().empty());
    EXPECT_EQ (rig.menus.Count(), 0);
}

// Moves one drop-down through the label positions in turn. Each step builds on the settings before
// it, so the order of the blocks matters.
TEST (VEXLDropDownEx, LaysOutLabelFieldAndColumn)
{
    Rig rig;
    auto& d = *rig.dropDown;
    // Label above: 12-pixel font, so a band of 17; column 16 high centred on the 20-pixel field.
    EXPECT_EQ (d.GetFieldBounds(), juce::Rectangle<int> (0, 17, 80, 20));
    EXPECT_EQ (d.GetLabelBounds(), juce::Rectangle<int> (0, 0, 80, 17));
    // The column top is 17 + (20 - 16) / 2 = 19. The total width is 80 + 4 + 10 = 94, and the
    // height is the field's bottom edge, 17 + 20 = 37.
    EXPECT_EQ (d.GetUpButton().getBounds(), juce::Rectangle<int> (84, 19, 10, 8));
    EXPECT_EQ (d.GetDownButton().getBounds(), juce::Rectangle<int> (84, 27, 10, 8));
    EXPECT_EQ (d.getWidth(), 94);
    EXPECT_EQ (d.getHeight(), 37);

    // The plus button goes between the two steps. The column is now 24 high and its top is 17 +
    // (20 - 24) / 2 = 15, still centred on the field.
    d.SetExtraButton (VEXLDropDownEx::EXTRA_PLUS);
    EXPECT_EQ (d.GetUpButton().getBounds(), juce::Rectangle<int> (84, 15, 10, 8));
    EXPECT_EQ (d.GetPlusButton().getBounds(), juce::Rectangle<int> (84, 23, 10, 8));
    EXPECT_EQ (d.GetDownButton().getBounds(), juce::Rectangle<int> (84, 31, 10, 8));

    d.SetLabel (VEXLDropDownEx::LABEL_BELOW, "Below");
    // With no label band above, the 24-pixel column starts at 0 and the field at (24 - 20) / 2 =
    // 2. The label then follows the field's bottom edge at 22.
    EXPECT_EQ (d.GetFieldBounds().getY(), 2) << "the taller column pushes the field down";
    EXPECT_EQ (d.GetLabelBounds(), juce::Rectangle<int> (0, 22, 94, 12));
    d.SetLabelGap (true);
    EXPECT_EQ (d.GetLabelBounds().getY(), 28);

    d.SetLabel (VEXLDropDownEx::LABEL_AT_OFFSET, "Offset");
    // The field sits at fieldOffset 3 and the column at 3 - 2 = 1. The label starts at labelOffset
    // 40 and is 24 high, so the control ends at 64.
    EXPECT_EQ (d.GetFieldBounds().getY(), 3);
    EXPECT_EQ (d.GetUpButton().getY(), 1);
    EXPECT_EQ (d.GetLabelBounds(), juce::Rectangle<int> (0, 40, 94, 24));
    EXPECT_EQ (d.getHeight(), 64);

    d.SetFieldImage (2);
    ASSERT_NE (d.GetFieldImage(), nullptr);
    EXPECT_EQ (d.GetFieldImage()->getWidth(), 60);
    EXPECT_EQ (d.GetFieldBounds().getWidth(), 60);
    // No image is set under 7, so the background goes away, but the layout still needs a field
    // size and keeps the last one.
    d.SetFieldImage (7);
    EXPECT_EQ (d.GetFieldImage(), nullptr);
    EXPECT_EQ (d.GetFieldBounds().getWidth(), 60) << "without a background the field keeps its size";
}

TEST (VEXLDropDownEx, LeftLabelOfWidthZeroDoublesTheWidth)
{
    Rig rig (3, 0, 15); // a column of two 15-pixel buttons, taller than the field
    auto& d = *rig.dropDown;
    d.SetLabel (VEXLDropDownEx::LABEL_LEFT, "Left");
    // A label width of zero takes the width of field, gap and column, 80 + 4 + 10 = 94. That moves
    // the field to x 94 and the buttons to 94 + 84 = 178. The 30-pixel column puts the 20-pixel
    // field at y 5.
    EXPECT_EQ (d.GetLabelBounds(), juce::Rectangle<int> (0, 5, 94, 20));
    EXPECT_EQ (d.GetFieldBounds(), juce::Rectangle<int> (94, 5, 80, 20));
    EXPECT_EQ (d.GetUpButton().getBounds(), juce::Rectangle<int> (178, 0, 10, 15));
    EXPECT_EQ (d.getWidth(), 188);
    EXPECT_EQ (d.getHeight(), 30) << "the column bottom";
    // A given width replaces the doubled one: 30 + 94 = 124.
    d.SetLabelWidth (30);
    EXPECT_EQ (d.getWidth(), 124);
}

TEST (VEXLDropDownEx, WithoutALabelATallerColumnStartsAboveTheTop)
{
    Rig rig (3, 0, 15);
    auto& d = *rig.dropDown;
    d.SetLabel (VEXLDropDownEx::LABEL_NONE, "");
    EXPECT_EQ (d.GetFieldBounds(), juce::Rectangle<int> (0, 0, 80, 20));
    // The field stays at y 0, so centring the 30-pixel column gives (20 - 30) / 2 = -5. The height
    // of 25 counts just the part from 0 down.
    EXPECT_EQ (d.GetUpButton().getY(), -5);
    EXPECT_EQ (d.GetDownButton().getBottom(), 25);
    EXPECT_EQ (d.getHeight(), 25);
}

TEST (VEXLDropDownEx, ReadsDeviceValuesAndReportsItsSelection)
{
    Rig rig (3, 2);
    auto& d = *rig.dropDown;
    EXPECT_EQ (d.GetParamValue(), 102);
    EXPECT_EQ (d.GetValueAsFloat(), 102.0f);
    PARAM_VALUE value;
    // The bits above the low word must be ignored: what remains is 101, the value of index 1.
    value.intValue = 0x30000 | 101;
    d.UpdateFromDevice (value);
    EXPECT_EQ (d.GetSelectedIndex(), 1);
    // The marker text shows whether the call wrote to the string or left it as it was.
    juce::String text = "unchanged";
    d.GetSelectedItemText (text);
    EXPECT_EQ (text, "Item 1");
    value.intValue = 555;
    d.UpdateFromDevice (value);
    EXPECT_EQ (d.GetSelectedIndex(), 0) << "an unknown value selects the first item";
    EXPECT_TRUE (rig.recorder.Take().empty()) << "device values send nothing";

    EXPECT_TRUE (d.SetItems ({}, { "a", "b" }, { 1, 2 }, {}, -1));
    text = "unchanged";
    d.GetSelectedItemText (text);
    EXPECT_EQ (text, "unchanged") << "no selection leaves the text";
    EXPECT_EQ (d.GetParamValue(), 0);

    EXPECT_TRUE (d.SetItems ({}, { "a", "b" }, { 1, 2 }, {}, 1));
    d.ClearItems();
    EXPECT_FALSE (d.GetDownButton().isEnabled()) << "an empty list has no steps";
    EXPECT_TRUE (d.SetItems ({}, { "a", "b" }, { 1, 2 }, {}, 1));
    // Lists of different lengths are refused, and the refusal also empties the list that was there
    // before.
    EXPECT_FALSE (d.SetItems ({}, { "a", "b" }, { 1 }, {}, 0));
    EXPECT_EQ (d.GetNumItems(), 0);
    EXPECT_FALSE (d.GetUpButton().isEnabled());
    text = "unchanged";
    d.GetSelectedItemText (text);
    // An empty list writes an empty text, whereas a filled list without a selection doesn't write
    // at all.
    EXPECT_EQ (text, "");
}

TEST (VEXLDropDownEx, PaintsTheFieldAndTheSelectedItemWithItsPrefix)
{
    Rig rig (3, 1);
    auto& d = *rig.dropDown;
    const auto field = d.GetFieldBounds();
    auto image = lfrender::Render (d);
    EXPECT_EQ (image.getPixelAt (field.getX() + 1, field.getY() + 1), juce::Colours::darkblue);
    // Counts nearly white pixels on the dark blue field, which are the pixels of the item text.
    // The tolerance takes in smoothed edges.
    const int plainText = lfrender::CountNear (image, field, juce::Colours::white, 60);
    EXPECT_GT (plainText, 10);

    d.SetShowPrefix (true);
    d.repaint();
    image = lfrender::Render (d);
    // The prefix adds letters to the same item, so there must be more text pixels than before.
    EXPECT_GT (lfrender::CountNear (image, field, juce::Colours::white, 60), plainText) << "\"P1: Item 1\"";

    d.SetItems ({}, { "a" }, { 1 }, {}, -1);
    image = lfrender::Render (d);
    EXPECT_EQ (lfrender::CountNear (image, field, juce::Colours::white, 60), 0) << "no selection, no text";
}

// The zoom is a transform on the whole drop-down; the buttons keep their design
// rectangles under it instead of being zoomed a second time.
TEST (VEXLDropDownEx, RescaleZoomsTheColumnOnce)
{
    Rig rig;
    auto& d = *rig.dropDown;
    const auto up = d.GetUpButton().getBounds();
    d.SetScaleFactor (true, 2.0);
    EXPECT_EQ (d.GetUpButton().getBounds(), up);
    // Maps the button's area into the drop-down. A transform on the button itself would show here
    // even if its bounds were unchanged.
    EXPECT_EQ (d.getLocalArea (&d.GetUpButton(), d.GetUpButton().getLocalBounds()), up);
    // getBoundsInParent includes the transform and getWidth doesn't, so the ratio between them is
    // the zoom.
    EXPECT_EQ (d.getBoundsInParent().getWidth(), 2 * d.getWidth());
}

TEST (VEXLDropDownEx, SurvivesBeingDeletedWhileItsMenuIsUp)
{
    ScriptedPopupMenus menus;
    // Ownership is released because the menu callback deletes the drop-down; a unique_ptr would
    // delete it a second time.
    auto* doomed = VEXLDropDownEx::CreateFromProperties (Looks()).release();
    doomed->SetItems ({}, { "a", "b" }, { 1, 2 }, {}, 0);
    menus.WhileShown ([&] { delete doomed; });
    // The menu still returns a choice after the deletion, so the drop-down has to notice that it
    // is gone before it uses the result.
    menus.Choose (2);
    mouse::Press (*doomed, 5, 20);
    EXPECT_EQ (menus.Count(), 1);
}

TEST (VEXLDropDownEx, OpensTheRealMenusOnTheDisplay)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "popup windows need a display (scripts/test runs under Xvfb)";
    auto dropDown = VEXLDropDownEx::CreateFromProperties (Looks());
    dropDown->SetItems ({}, { "One", "Two" }, { 1, 2 }, {}, 0);
    dropDown->SetExtraButton (VEXLDropDownEx::EXTRA_PLUS);
    dropDown->SetPlusList ({ "Plus" }, { 5 }, 0);
    ParamChangeRecorder recorder (*dropDown);

    // Each real menu is dismissed as soon as the message loop runs under it.
    int opened = 0;
    // The dismissal must be posted before the menu opens, because the call that opens it returns
    // only after the menu has closed. The counter goes up only if a menu was really open.
    auto dismissSoon = [&opened]
    {
        juce::MessageManager::callAsync ([&opened] {
            if (juce::PopupMenu::dismissAllActiveMenus())
                ++opened;
        });
    };
    dismissSoon();
    mouse::Press (*dropDown, 10, 25);
    dismissSoon();
    // Calls the handler directly, so the menu opens and closes within this line.
    dropDown->buttonClicked (&dropDown->GetPlusButton());
    const MENU_ITEM_DEF table[] = { { 41, "Copy", "", "", 1, 0 }, { MENU_TABLE_END, "", "", "", 0, 0 } };
    dropDown->SetPlusMenu (table, nullptr);
    dismissSoon();
    dropDown->buttonClicked (&dropDown->GetPlusButton());
    EXPECT_EQ (opened, 3);
    // Of the three dismissed menus, the item menu and the table send nothing.
    EXPECT_EQ (recorder.Take(), Codes { PCC_CLICK }) << "only the dismissed plus list tells";
    EXPECT_EQ (dropDown->GetSelectedIndex(), 0);
}
