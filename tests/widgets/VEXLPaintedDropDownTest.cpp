/*
 * Drives a drop-down through keys, presses on its labels, scripted popup menus and its skin
 * reader, and checks both what it shows and what it asks its owner for. The two are kept apart: an
 * arrow key or a popup choice records a requested item and sends a code, while the shown item
 * changes only when the owner selects one or UpdateFromDevice brings an answer. GetSelectedItemId
 * reads the request and GetCurrentItemId the shown item, so many tests check one against the
 * other. MakeDropDown and FillFour provide the usual starting point, a control of 200 by 20 with
 * four items.
 */
#include "widgets/VEXLPaintedDropDown.h"

#include "support/OffscreenRendering.h"
#include "support/ScriptedPopupMenus.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

using gestures::Changes;
using gestures::ChangeRecorder;

namespace
{
// A label record filled in by hand instead of from a skin. The caption takes the first 80 pixels
// and the value the remaining 120, so the two labels do not overlap.
VEXLLabelComponent::PROPERTIES LabelAt (int x, int width)
{
    VEXLLabelComponent::PROPERTIES p;
    p.valid = true;
    p.bounds = { x, 0, width, 20 };
    p.fontSize = 12.0f;
    p.fontColour = 0xFFFFFFFF;
    return p;
}

std::unique_ptr<VEXLPaintedDropDown> MakeDropDown()
{
    VEXLPaintedDropDown::PROPERTIES p;
    p.bounds = { 0, 0, 200, 20 };
    p.label = LabelAt (0, 80);
    p.labelValue = LabelAt (80, 120);
    auto dropDown = VEXLPaintedDropDown::CreateFromProperties (p);
    // Without this neither a press on the value label nor the Return key opens anything, so the
    // popup tests depend on it.
    dropDown->SetClickToEdit (true);
    return dropDown;
}

// Items "A".."D" with ids 10, 20, 30, 40.
void FillFour (VEXLPaintedDropDown& d, int select = -1)
{
    // The ids are ten times the position counted from one, so an id cannot be mistaken for an
    // index. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE (d.SetItems ({}, { "A", "B", "C", "D" }, { 10, 20, 30, 40 }, {}, select));
}

juce::String ValueLabelText (const VEXLPaintedDropDown& d)
{
    return d.GetValueLabel()->getText();
}

// A press on one of the labels as the drop-down hears it (it listens to its labels).
void PressOn (VEXLPaintedDropDown& d, juce::Component& part, juce::ModifierKeys mods = gestures::kLeft, int clicks = 1)
{
    d.mouseDown (gestures::EventAt (part, { 5, 5 }, mods, clicks));
}

// The notification carries 0 and not the item. Whoever receives it has to ask GetSelectedItemId
// for what was requested.
const Changes kValueRequested { { PCC_VALUE, 0 } };
} // namespace

// A caption is the position counted from one, padded with zeros to the digits of the item count
// and followed by two spaces. The counts 9, 10 and 100 sit where the width changes.
TEST (VEXLPaintedDropDown, CaptionsFromTextsArePaddedToTheWidthOfTheCount)
{
    struct CASE
    {
        int count;
        const char* first;
        const char* last;
    };
    for (const auto& c : { CASE { 9, "1  ", "9  " }, CASE { 10, "01  ", "10  " }, CASE { 12, "01  ", "12  " },
                           CASE { 100, "001  ", "100  " } })
    {
        auto d = MakeDropDown();
        juce::StringArray texts;
        for (int i = 0; i < c.count; ++i)
            texts.add ("item " + juce::String (i));
        ASSERT_TRUE (d->SetItemsFromTexts (texts, 0));
        ASSERT_EQ (d->GetItemCount(), c.count);
        EXPECT_EQ (d->GetItem (0)->caption, c.first) << c.count;
        EXPECT_EQ (d->GetItem (c.count - 1)->caption, c.last) << c.count;
        int id = -1;
        EXPECT_TRUE (d->GetItemId (c.count - 1, id));
        // Ids count from zero while captions count from one: the last of 12 items has the caption
        // "12  " and the id 11.
        EXPECT_EQ (id, c.count - 1) << "ids are the positions";
    }
}

TEST (VEXLPaintedDropDown, AddItemRefusesAnyRepeatedCaptionTextOrId)
{
    auto d = MakeDropDown();
    ASSERT_TRUE (d->AddItem ("1", "One", 1, 0));
    struct CASE
    {
        const char* caption;
        const char* text;
        int id;
        bool added;
    };
    // Each refused row repeats exactly one field of the existing item, so every one of the three
    // comparisons is tested by itself. The last row also shows that the refusals left nothing
    // behind.
    for (const auto& c : { CASE { "1", "New", 9, false }, CASE { "x", "One", 9, false }, CASE { "x", "New", 1, false },
                           CASE { "2", "Two", 2, true } })
        EXPECT_EQ (d->AddItem (c.caption, c.text, c.id, 0), c.added) << c.caption << " " << c.text << " " << c.id;
    EXPECT_EQ (d->GetItemCount(), 2);
    EXPECT_EQ (d->GetSelectedIndex(), -1) << "adding selects nothing";
}

TEST (VEXLPaintedDropDown, UpAndDownReportTheNeighbourWrappingAroundAndLeaveTheShownItem)
{
    struct CASE
    {
        int shown;
        int key;
        int reportedId;
    };
    const int up = juce::KeyPress::upKey, down = juce::KeyPress::downKey;
    // Up steps to the item before and Down to the one after, round the ends: from index 0, Up
    // gives index 3 and so id 40. With nothing shown (-1), Up starts at the last item and Down at
    // the first.
    for (const auto& c : { CASE { -1, up, 40 }, CASE { -1, down, 10 }, CASE { 0, up, 40 }, CASE { 3, down, 10 },
                           CASE { 1, up, 10 }, CASE { 1, down, 30 } })
    {
        auto d = MakeDropDown();
        FillFour (*d, c.shown);
        ChangeRecorder changes (*d);
        EXPECT_TRUE (d->keyPressed (juce::KeyPress (c.key)));
        EXPECT_EQ (changes.Take (1), kValueRequested);
        EXPECT_EQ (d->GetSelectedItemId(), c.reportedId) << c.shown << " " << c.key;
        // The float value follows the request, unlike GetParamValue, which follows the shown item.
        EXPECT_FLOAT_EQ (d->GetValueAsFloat(), (float) c.reportedId);
        EXPECT_EQ (d->GetSelectedIndex(), c.shown) << "the owner decides what is shown";
    }
}

// In numeric mode the item list no longer decides anything: the arrow keys send step codes instead
// of choosing a neighbour, and an id stands for the number itself.
TEST (VEXLPaintedDropDown, NumericEntryStepsWithStepCodesAndShowsSelectedNumbersSilently)
{
    auto d = MakeDropDown();
    FillFour (*d, 0);
    d->SetNumericEntry (1);
    ChangeRecorder changes (*d);
    EXPECT_TRUE (d->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (d->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (changes.Take (2), (Changes { { PCC_STEP_UP_SMALL, 0 }, { PCC_STEP_DOWN_SMALL, 0 } }));

    // There is no item with id 7 in the list, yet the selection succeeds, because in this mode the
    // id is shown as a number. The second argument asks for a notification.
    EXPECT_TRUE (d->SelectItemById (7, true));
    EXPECT_EQ (ValueLabelText (*d), "7");
    EXPECT_EQ (d->GetNumericText(), "7");
    EXPECT_EQ (d->GetSelectedItemId(), 7);
    EXPECT_TRUE (changes.Take().empty()) << "a numeric selection sends nothing, even asked to";
}

TEST (VEXLPaintedDropDown, ACommittedNumberIsReportedWithCodeFour)
{
    auto d = MakeDropDown();
    d->SetNumericEntry (1);
    ChangeRecorder changes (*d);
    // Setting the text with a synchronous notification stands in for a user who finishes typing in
    // the label.
    d->GetValueLabel()->setText ("42", juce::sendNotificationSync);
    EXPECT_EQ (changes.Take (1), kValueRequested);
    EXPECT_EQ (d->GetNumericText(), "42");
    EXPECT_EQ (d->GetSelectedItemId(), 42);
}

TEST (VEXLPaintedDropDown, ADisabledDropDownShowsTheDisabledTextAndTakesNoKeys)
{
    auto d = MakeDropDown();
    d->SetDisabledText ("n/a");
    FillFour (*d, 1);
    // The disabled text is already set but must not show while the control is enabled.
    EXPECT_EQ (ValueLabelText (*d), "B");
    d->setEnabled (false);
    EXPECT_EQ (ValueLabelText (*d), "n/a");
    EXPECT_EQ (d->GetValueText(), "n/a");
    EXPECT_FALSE (d->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    // The shown item was kept while the control was disabled, so its text returns without a new
    // selection.
    d->setEnabled (true);
    EXPECT_EQ (ValueLabelText (*d), "B");
    EXPECT_EQ (d->GetValueText(), "B");
}

// Follows one choice all the way: the popup reports it, the shown item stays, and the device's
// answer finally changes what is displayed.
TEST (VEXLPaintedDropDown, APopupChoiceIsReportedButShownOnlyOnceTheOwnerSelectsIt)
{
    auto d = MakeDropDown();
    FillFour (*d, 1);
    ScriptedPopupMenus menus;
    // Scripted before the press, because the choice has to be ready when the menu opens. It counts
    // from one, so 3 is "C" with id 30.
    menus.Choose (3); // "C"
    ChangeRecorder changes (*d);

    PressOn (*d, *d->GetValueLabel());
    // The menu does not open within the press itself, so messages are dispatched until it has. A
    // failure has to end the test here, as the lines below read the first menu.
    ASSERT_TRUE (DispatchUntil ([&] { return menus.Count() == 1; }));
    EXPECT_EQ (menus.Target (0), d->GetValueLabel());
    const auto& items = menus.Items (0);
    ASSERT_EQ (items.size(), 4u);
    EXPECT_EQ (items[1].text, "B");
    EXPECT_TRUE (items[1].isTicked) << "the shown item is ticked";
    EXPECT_FALSE (items[2].isTicked);

    EXPECT_EQ (changes.Take (1), kValueRequested);
    // Between choice and answer the getters disagree: 30 is requested, while 20 is still shown and
    // is still the parameter value.
    EXPECT_EQ (d->GetSelectedItemId(), 30);
    EXPECT_EQ (d->GetCurrentItemId(), 20);
    EXPECT_EQ (d->GetParamValue(), 20) << "the parameter value is the shown item's";
    EXPECT_EQ (ValueLabelText (*d), "B");

    PARAM_VALUE confirmed;
    confirmed.intValue = 30;
    d->UpdateFromDevice (confirmed);
    EXPECT_EQ (ValueLabelText (*d), "C");
    EXPECT_EQ (d->GetCurrentItemId(), 30);
    EXPECT_TRUE (changes.Take().empty()) << "the device's answer is not a request";
}

// Looks at two ways to end up without a request: a menu closed without a choice, and a press that
// must not open a menu at all.
TEST (VEXLPaintedDropDown, ADismissedPopupAndADisabledClickRequestNothing)
{
    auto d = MakeDropDown();
    FillFour (*d, 0);
    ScriptedPopupMenus menus;
    menus.Dismiss();
    ChangeRecorder changes (*d);
    PressOn (*d, *d->GetValueLabel());
    ASSERT_TRUE (DispatchUntil ([&] { return menus.Count() == 1; }));
    d->setEnabled (false);
    PressOn (*d, *d->GetValueLabel());
    // Gives a menu that was opened by mistake 20 milliseconds to appear; without the wait the
    // count below would prove nothing.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (menus.Count(), 1);
    EXPECT_TRUE (changes.Take().empty());
}

// Issue 23: a panel rebuilt while the menu is up deletes its drop-downs.
TEST (VEXLPaintedDropDown, ADropDownDeletedWhileItsPopupIsUpIsNotTouchedAfterwards)
{
    auto d = MakeDropDown();
    FillFour (*d, 0);
    ScriptedPopupMenus menus;
    // The drop-down is destroyed while ShowPopup is still running, and the scripted choice arrives
    // afterwards, when there is no object left to receive it.
    menus.WhileShown ([&] { d.reset(); });
    menus.Choose (2);
    // The callback empties d during the call, so the call goes through a plain pointer, which must
    // not be used once ShowPopup has returned.
    auto* raw = d.get();
    raw->ShowPopup();
    EXPECT_EQ (d, nullptr);
    EXPECT_EQ (menus.Count(), 1);
}

// Issue 23: the indices outlive the items they pointed at.
TEST (VEXLPaintedDropDown, IndicesOutsideTheListReadAsNoItem)
{
    auto d = MakeDropDown();
    FillFour (*d, 2);
    // Now both indices point into the list, 2 as the shown and 3 as the requested item, and
    // clearing the list has to neutralise both.
    d->NotifySelection (3);
    d->ClearItems();
    EXPECT_EQ (d->GetCurrentItemId(), 0);
    EXPECT_EQ (d->GetSelectedItemId(), 0);
    EXPECT_EQ (d->GetParamValue(), 0);
    EXPECT_EQ (d->GetSelectedIndex(), -1);
    // Filled beforehand, to prove that the call overwrites the string when there is no item.
    juce::String text = "stale";
    d->GetSelectedItemText (text);
    EXPECT_TRUE (text.isEmpty());

    FillFour (*d, 2);
    d->NotifySelection (3);
    // A rejected call does not keep the old four items: it leaves an empty list, so the indices
    // set above must read as no item again.
    EXPECT_FALSE (d->SetItems ({}, { "A", "B" }, { 1 }, {}, 0)) << "texts and ids differ in count";
    EXPECT_EQ (d->GetItemCount(), 0);
    EXPECT_EQ (d->GetCurrentItemId(), 0);
    EXPECT_EQ (d->GetSelectedItemId(), 0);

    ChangeRecorder changes (*d);
    // The request is still sent for an index that matches nothing; only its id reads as 0.
    d->NotifySelection (99);
    EXPECT_EQ (changes.Take (1), kValueRequested);
    EXPECT_EQ (d->GetSelectedItemId(), 0) << "an index past the list reports no item";
    // The arrow keys count as handled even with an empty list, so they do not travel on to the
    // parent, but no request follows.
    EXPECT_TRUE (d->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (d->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (changes.Take().empty()) << "with no items there is nothing to step to";
}

TEST (VEXLPaintedDropDown, SelectionTextsFollowTheCaptionSwitches)
{
    auto d = MakeDropDown();
    ASSERT_TRUE (d->SetItems ({ "01", "02" }, { " Clean ", "Drive" }, { 5, 6 }, {}, -1));
    EXPECT_EQ (ValueLabelText (*d), "");
    // Puts the caption in front of the text, as in "02: Drive".
    d->m_captionPrefix = true;
    EXPECT_TRUE (d->SelectItemById (6, false));
    EXPECT_EQ (ValueLabelText (*d), "02: Drive");
    // Wins over the prefix, which is still on: the label shows the caption alone and the item's
    // text moves to the tooltip, without its outer spaces. The lookup by text, however, needs the
    // spaces.
    d->m_captionAsValue = true;
    EXPECT_TRUE (d->SelectItemByText (" Clean ", false));
    EXPECT_EQ (ValueLabelText (*d), "01");
    EXPECT_EQ (d->getTooltip(), "Clean");
    // An unknown id does not leave the previous item standing; the label is cleared and the index
    // becomes -1.
    EXPECT_FALSE (d->SelectItemById (99, false));
    EXPECT_EQ (ValueLabelText (*d), "");
    EXPECT_EQ (d->GetSelectedIndex(), -1);

    ChangeRecorder changes (*d);
    EXPECT_TRUE (d->SetSelectedIndex (1, true));
    EXPECT_EQ (changes.Take (1), kValueRequested);
    EXPECT_EQ (d->GetSelectedItemId(), 6);
}

// Six gestures give five codes, in the order they were made; M with Ctrl is refused and sends
// nothing.
TEST (VEXLPaintedDropDown, PressesOnTheCaptionAndRightPressesSendTheirCodes)
{
    auto d = MakeDropDown();
    FillFour (*d, 0);
    ChangeRecorder changes (*d);
    auto& caption = *d->GetCaptionLabel();
    PressOn (*d, caption, gestures::kLeft, 1);
    // The click count of 2 makes this a double click, which sends the reset code in place of a
    // second click.
    PressOn (*d, caption, gestures::kLeft, 2);
    PressOn (*d, *d->GetValueLabel(), gestures::kRight);
    // Up to here a right press asks for the context menu. With both flags set, the next one and
    // the M key send the modifier code.
    d->SetStandaloneFlag (true);
    d->SetModifiable (true);
    gestures::Press (*d, { 5, 5 }, gestures::kRight);
    EXPECT_TRUE (d->keyPressed (juce::KeyPress ('m', {}, 'm')));
    EXPECT_FALSE (d->keyPressed (juce::KeyPress ('m', juce::ModifierKeys::ctrlModifier, 'm')));
    EXPECT_EQ (changes.Take (5), (Changes { { PCC_CLICK, 0 }, { PCC_RESET, 0 }, { PCC_CONTEXT_MENU, 0 },
                                            { PCC_MODIFIER, 0 }, { PCC_MODIFIER, 0 } }));
}

TEST (VEXLPaintedDropDown, PaintsTheDisabledFrameOnlyWhileDisabled)
{
    auto d = MakeDropDown();
    VEXLControlField::PROPERTIES enabled, disabled;
    enabled.bounds = disabled.bounds = { 0, 0, 200, 20 };
    enabled.fillColour = 0xFF0000FF;
    disabled.fillColour = 0xFF808080;
    // The second argument chooses the state the style belongs to: true for enabled, false for
    // disabled.
    d->SetFieldStyle (enabled, true);
    d->SetFieldStyle (disabled, false);
    // The area has 24 pixels, so a count above 20 means nearly all of it has the frame's fill.
    const juce::Rectangle<int> clear { 2, 15, 6, 4 }; // below the caption's text
    EXPECT_GT (lfrender::CountNear (lfrender::Render (*d), clear, juce::Colour (0xFF0000FF)), 20);
    d->setEnabled (false);
    EXPECT_GT (lfrender::CountNear (lfrender::Render (*d), clear, juce::Colour (0xFF808080)), 20);
}

// A child is drawn through its parent's transform as well. If the labels also scaled themselves, a
// zoom of 2 would enlarge them 4 times, so they are told the factor but keep an identity
// transform.
TEST (VEXLPaintedDropDown, ZoomIsAppliedOnceAndNotAgainToTheLabels)
{
    auto d = MakeDropDown();
    d->SetScaleFactor (true, 2.0);
    EXPECT_TRUE (d->getTransform() == juce::AffineTransform::scale (2.0f));
    EXPECT_TRUE (d->GetValueLabel()->getTransform().isIdentity());
    EXPECT_DOUBLE_EQ (d->GetValueLabel()->GetScaleFactor(), 2.0);
    // The zoom lives in the transform alone; the bounds keep their unscaled size.
    EXPECT_EQ (d->getBounds(), juce::Rectangle<int> (0, 0, 200, 20));
}

TEST (VEXLPaintedDropDown, SkinReaderTakesBoundsLabelsAndBothFrames)
{
    gestures::WidgetSkin skin;
    ASSERT_TRUE (skin.loaded);
    // The child elements are told apart by their names: two labels and one frame for each of the
    // enabled and disabled states. The bounds mix separators on purpose.
    auto element = juce::parseXML ("<Widget name=\"dd\" bounds=\"10;20 150,22\" toolTip=\"Pick\">"
                                   "<Widget name=\"label\" bounds=\"0,0,50,22\" text=\"Mode\"/>"
                                   "<Widget name=\"labelValue\" bounds=\"50,0,100,22\"/>"
                                   "<Widget name=\"field\" bounds=\"0,0,150,22\" fillColor=\"FF112233\"/>"
                                   "<Widget name=\"fieldDisabled\" bounds=\"0,0,150,22\" fillColor=\"FF445566\"/>"
                                   "</Widget>");
    VEXLPaintedDropDown::PROPERTIES p;
    VEXLPaintedDropDown::ReadSkinProperties (&skin.store, element.get(), &p);
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (10, 20, 150, 22));
    EXPECT_EQ (p.tooltip, "Pick");
    EXPECT_EQ (p.label.bounds, juce::Rectangle<int> (0, 0, 50, 22));
    EXPECT_EQ (p.labelValue.bounds, juce::Rectangle<int> (50, 0, 100, 22));
    EXPECT_EQ (p.field.fillColour, 0xFF112233u);
    EXPECT_EQ (p.fieldDisabled.fillColour, 0xFF445566u);
    auto d = VEXLPaintedDropDown::CreateFromProperties (p);
    EXPECT_EQ (d->getBounds(), p.bounds);
    // The value label covers most of the control, so it needs the tooltip as well.
    EXPECT_EQ (d->GetValueLabel()->getTooltip(), "Pick");

    // The record is still full from the first read, so empty bounds can only come from the reader
    // resetting it.
    VEXLPaintedDropDown::ReadSkinProperties (nullptr, element.get(), &p);
    EXPECT_TRUE (p.bounds.isEmpty()) << "without a store the record is reset";
}

TEST (VEXLPaintedDropDown, ListCopiesSkipMissingItemsAndKeepTheirImagePointers)
{
    auto d = MakeDropDown();
    auto drawing = std::make_unique<juce::DrawableRectangle>();
    DROPDOWN_ITEM a { "1", "Room", 0, 5, 1, 7, drawing.get() }, b { "2", "Hall", 0, 6, 0, 0, nullptr };
    // The null entry is skipped, leaving two items, and the selection 9 lies past both.
    d->SetItemsFromList ({ &a, nullptr, &b }, 9);
    ASSERT_EQ (d->GetItemCount(), 2);
    // The pointer itself is copied, not the drawing, which stays owned by the test.
    EXPECT_EQ (d->GetItem (0)->image, drawing.get());
    EXPECT_EQ (d->GetItem (0)->value2, 7);
    EXPECT_EQ (d->GetSelectedIndex(), 0) << "a selection past the list becomes the first item";
    EXPECT_EQ (ValueLabelText (*d), "Room");

    ScriptedPopupMenus menus;
    menus.Dismiss();
    EXPECT_FALSE (d->keyPressed (juce::KeyPress (juce::KeyPress::returnKey))) << "Return opens the menu and travels on";
    EXPECT_EQ (menus.Count(), 1);
    d->SetClickToEdit (false);
    EXPECT_FALSE (d->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    PressOn (*d, *d->GetValueLabel());
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (menus.Count(), 1) << "without click-to-edit nothing opens";
}

TEST (VEXLPaintedDropDown, NumericEntryOpensTheValueEditorAndLeavingTheModeDiscardsIt)
{
    auto d = MakeDropDown();
    d->SetNumericEntry (1);
    d->SelectItemById (12, false);
    gestures::OnScreen shown (*d);
    ChangeRecorder changes (*d);
    // In numeric mode Return opens the text editor of the value label instead of a menu, and again
    // reports the key as not handled.
    EXPECT_FALSE (d->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    auto* editor = d->GetValueLabel()->getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // Typed but not committed: leaving the mode while the editor is open has to drop the 99 and
    // bring back the 12.
    editor->setText ("99");
    d->SetNumericEntry (0);
    EXPECT_FALSE (d->GetValueLabel()->isBeingEdited());
    EXPECT_EQ (ValueLabelText (*d), "12");
    EXPECT_TRUE (changes.Take().empty()) << "a discarded edit requests nothing";
}

// Covers both kinds of value label: one with a single text colour, and one with a table of colours
// for each state, where the other entries must survive.
TEST (VEXLPaintedDropDown, ValueTextColourReplacesOnlyTheNormalStateColour)
{
    auto d = MakeDropDown();
    d->SetValueTextColour (juce::Colours::red);
    EXPECT_EQ (d->GetValueLabel()->findColour (juce::Label::textColourId), juce::Colours::red);

    const juce::Colour bg (0xFF101010), sel (0xFF202020), selBg (0xFF303030), over (0xFF404040), overBg (0xFF505050);
    // The six colours are text and background for the normal, the selected and the over state, in
    // that order. The new text colour belongs in the first place only.
    d->GetValueLabel()->SetStateColours (juce::Colours::white, bg, sel, selBg, over, overBg);
    d->SetValueTextColour (juce::Colours::green);
    juce::Colour c[6];
    // Read back in the same order, so c[0] is the replaced colour and the entries checked after it
    // must be unchanged.
    ASSERT_TRUE (d->GetValueLabel()->GetStateColours (c[0], c[1], c[2], c[3], c[4], c[5]));
    EXPECT_EQ (c[0], juce::Colours::green);
    EXPECT_EQ (c[1], bg);
    EXPECT_EQ (c[2], sel);
    EXPECT_EQ (c[5], overBg);
}
