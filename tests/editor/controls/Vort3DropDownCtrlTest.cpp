#include "editor/controls/Vort3DropDownCtrl.h"

#include "support/FakeEditorPicker.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

namespace
{
VEXLLabelComponent::PROPERTIES LabelAt (juce::Rectangle<int> bounds)
{
    VEXLLabelComponent::PROPERTIES label;
    label.valid = true;
    label.bounds = bounds;
    label.fontSize = 12.0f;
    label.fontColour = 0xffffffff;
    return label;
}

/** A style with a value frame at (4, 20, 100, 18), an image label and three pictures of
    widths 10, 20 and 30. */
struct DropDownStyleRig
{
    DropDownStyleRig()
    {
        for (int i = 0; i < 3; ++i)
        {
            auto picture = std::make_unique<juce::DrawableRectangle>();
            picture->setRectangle (juce::Rectangle<float> (0.0f, 0.0f, 10.0f * (float) (i + 1), 8.0f));
            picture->setFill (juce::Colours::green);
            style.itemImages.push_back (picture.get());
            pictures.push_back (std::move (picture));
        }
        style.bounds = { 0, 0, 120, 50 };
        style.field.bounds = { 4.0f, 20.0f, 100.0f, 18.0f };
        style.field.fillColour = 0xff202020;
        style.label = LabelAt ({ 0, 0, 120, 16 });
        style.labelValue = LabelAt ({ 4, 20, 100, 18 });
        style.labelImage = LabelAt ({ 106, 20, 12, 12 });
        style.modifier.bounds = { 0.0f, 0.0f, 10.0f, 6.0f };
        style.modifier.onColor = juce::Colours::red;
        style.modifier.onFill = true;
        style.modifier.offColor = juce::Colours::red;
        style.modifier.offFill = true;
    }

    std::vector<std::unique_ptr<juce::Drawable>> pictures;
    DropDownCtrl::PROPERTIES style;
};

float ShownPictureWidth (const DropDownCtrl& dropDown)
{
    const auto* picture = dropDown.GetImageLabel()->GetBackgroundDrawable();
    return picture != nullptr ? picture->getDrawableBounds().getWidth() : 0.0f;
}

std::unique_ptr<Vort3DropDownCtrl> WithItems (const DropDownCtrl::PROPERTIES& style, int count, EditorPicker* picker)
{
    auto dropDown = Vort3DropDownCtrl::CreateFromProperties (style);
    juce::StringArray texts;
    juce::Array<int> ids, extras;
    for (int i = 0; i < count; ++i)
    {
        texts.add ("Item " + juce::String (i));
        ids.add (i);
        extras.add (0);
    }
    dropDown->SetItems (picker, {}, texts, ids, extras, 0);
    return dropDown;
}

struct ShiftHeld
{
    explicit ShiftHeld (bool held)
    {
        juce::ModifierKeys::currentModifiers = held ? juce::ModifierKeys (juce::ModifierKeys::shiftModifier)
                                                    : juce::ModifierKeys();
    }
    ~ShiftHeld() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
};
} // namespace

TEST (DropDownCtrl, PicturesGoByItemIdAndAnIdWithoutOneShowsNone)
{
    DropDownStyleRig rig;
    auto dropDown = DropDownCtrl::CreateFromProperties (rig.style);
    // List positions and ids differ: the id picks the picture.
    dropDown->SetItems ({}, { "two", "zero", "one", "seven" }, { 2, 0, 1, 7 }, {}, -1);
    struct Case { int id; float width; };
    for (const auto& c : { Case { 2, 30.0f }, Case { 0, 10.0f }, Case { 1, 20.0f },
                           // Issue 32: an id past the pictures kept the picture shown before it.
                           Case { 7, 0.0f }, Case { 2, 30.0f } })
    {
        dropDown->SelectItemById (c.id, false);
        EXPECT_EQ (ShownPictureWidth (*dropDown), c.width) << c.id;
    }

    rig.style.itemImages.clear();
    auto withoutPictures = DropDownCtrl::CreateFromProperties (rig.style);
    withoutPictures->SetItems ({}, { "zero", "one" }, { 0, 1 }, {}, 0);
    withoutPictures->SelectItemById (1, false);
    EXPECT_EQ (withoutPictures->GetImageLabel()->GetBackgroundDrawable(), nullptr);
}

TEST (DropDownCtrl, AGlyphAtTheOriginSitsOnTheFramesBottomEdge)
{
    DropDownStyleRig rig;
    auto dropDown = DropDownCtrl::CreateFromProperties (rig.style);
    EXPECT_EQ (dropDown->GetModifierGlyph().bounds, juce::Rectangle<float> (49.0f, 35.0f, 10.0f, 6.0f));

    ModifierGlyph::PROPERTIES placed = rig.style.modifier;
    placed.bounds = { 3.0f, 0.0f, 10.0f, 6.0f };
    dropDown->SetModifierGlyph (placed);
    EXPECT_EQ (dropDown->GetModifierGlyph().bounds, placed.bounds) << "a glyph placed by the skin stays";
}

TEST (DropDownCtrl, TheGlyphIsDrawnOnlyWhileTheParameterIsModifiable)
{
    DropDownStyleRig rig;
    auto dropDown = DropDownCtrl::CreateFromProperties (rig.style);
    const juce::Rectangle<int> glyphCentre (52, 37, 4, 2);
    for (const bool modifiable : { false, true, false })
    {
        dropDown->SetModifiable (modifiable);
        const auto image = lfrender::Render (*dropDown);
        EXPECT_EQ (lfrender::CountNear (image, glyphCentre, juce::Colours::red, 40) > 0, modifiable) << modifiable;
    }
}

TEST (DropDownCtrl, RebuildingTheImageLabelKeepsOneChild)
{
    DropDownStyleRig rig;
    auto dropDown = DropDownCtrl::CreateFromProperties (rig.style);
    const int children = dropDown->getNumChildComponents();
    dropDown->SetImageLabel (rig.style.labelImage);
    dropDown->SetImageLabel (rig.style.labelImage);
    EXPECT_EQ (dropDown->getNumChildComponents(), children);
    EXPECT_EQ (dropDown->getChildComponent (children - 1), dropDown->GetImageLabel()) << "on top";
    EXPECT_EQ (dropDown->GetAccessibleName(), rig.style.accessibilityLabel);
}

TEST (Vort3DropDownCtrl, LongListsAndShiftOpenThePickerOthersThePopup)
{
    DropDownStyleRig rig;
    struct Case
    {
        const char* what;
        int items;
        bool shift, withPicker, picker;
    };
    const Case cases[] = {
        { "39 items", 39, false, true, false },
        { "40 items", 40, false, true, true },
        { "3 items with Shift", 3, true, true, true },
        { "100 items but no picker", 100, false, false, false },
    };
    for (const auto& c : cases)
    {
        ScriptedPopupMenus menus;
        FakeEditorPicker picker;
        auto dropDown = WithItems (rig.style, c.items, c.withPicker ? &picker : nullptr);
        {
            ShiftHeld shift (c.shift);
            dropDown->ShowPopup();
        }
        EXPECT_EQ (picker.shows, c.picker ? 1 : 0) << c.what;
        EXPECT_EQ (menus.Count(), c.picker ? 0 : 1) << c.what;
        EXPECT_EQ (dropDown->IsPickerOpen(), c.picker) << c.what;
        if (c.picker)
        {
            EXPECT_EQ ((int) picker.items.size(), c.items) << c.what;
        }
    }
}

TEST (Vort3DropDownCtrl, AListenerThatRefillsTheListDecidesThePath)
{
    struct Refill : Vort3DropDownCtrl::Listener
    {
        void ListAboutToShow (Vort3DropDownCtrl& dropDown) override
        {
            juce::StringArray texts;
            juce::Array<int> ids, extras;
            for (int i = 0; i < 50; ++i)
            {
                texts.add (juce::String (i));
                ids.add (i);
                extras.add (0);
            }
            dropDown.SetItems (picker, {}, texts, ids, extras, 0);
        }
        EditorPicker* picker = nullptr;
    };
    DropDownStyleRig rig;
    ScriptedPopupMenus menus;
    FakeEditorPicker picker;
    Refill refill;
    refill.picker = &picker;
    auto dropDown = WithItems (rig.style, 2, &picker);
    dropDown->SetPickerOwner (&refill);
    dropDown->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (picker.shows, 1);
    EXPECT_EQ (picker.items.size(), 50u);
    EXPECT_EQ (menus.Count(), 0);
}

TEST (Vort3DropDownCtrl, PickerCellsCarryPositionsAndTheOwnerReadsTheChosenId)
{
    DropDownStyleRig rig;
    FakeEditorPicker picker;
    auto dropDown = Vort3DropDownCtrl::CreateFromProperties (rig.style);
    dropDown->m_pickerThreshold = 1;
    dropDown->SetItems (&picker, { "1  ", "2  ", "3  " }, { "ten", "twenty ", "thirty" }, { 10, 20, 30 }, { 0, 0, 0 }, 1);
    dropDown->SetName ("A\r\nB ");
    dropDown->SetPickerMode (1, 12);
    ParamChangeRecorder changes (*dropDown);
    dropDown->ShowPopup();

    ASSERT_EQ (picker.items.size(), 3u);
    EXPECT_EQ (picker.items[2].id, 2);
    EXPECT_EQ (picker.items[2].number, "3  ");
    EXPECT_EQ (picker.items[1].name, "twenty") << "item texts are trimmed";
    EXPECT_EQ (picker.currentValue, 1) << "the shown item's position";
    EXPECT_EQ (picker.title, "A  B");
    EXPECT_TRUE (picker.jumpButtons);
    EXPECT_FALSE (picker.refreshButton);
    EXPECT_TRUE (picker.colourAssign);
    EXPECT_EQ (picker.colourKind, 12);

    picker.Announce (EditorPicker::RESULT_CHOSEN, 2);
    EXPECT_EQ (changes.Take(), std::vector<int> ({ PCC_VALUE }));
    EXPECT_EQ (dropDown->GetSelectedItemId(), 30);
    EXPECT_EQ (dropDown->GetCurrentItemId(), 20) << "the shown item waits for the device";
    EXPECT_FALSE (picker.visible) << "an unpinned picker closes after a choice";
    EXPECT_FALSE (dropDown->IsPickerOpen());
}

TEST (Vort3DropDownCtrl, PickerResultsCloseOrKeepItOpen)
{
    DropDownStyleRig rig;
    struct Case
    {
        const char* what;
        int result;
        bool pinned;
        std::vector<int> codes;
        bool staysOpen;
    };
    const Case cases[] = {
        { "closed", EditorPicker::RESULT_CLOSED, false, { PCC_CLICK }, false },
        { "manage", EditorPicker::RESULT_MANAGE, false, { PCC_MANAGER }, false },
        { "chosen while pinned", EditorPicker::RESULT_CHOSEN, true, { PCC_VALUE }, true },
        { "refresh is not for drop-downs", EditorPicker::RESULT_REFRESH, false, {}, true },
    };
    for (const auto& c : cases)
    {
        FakeEditorPicker picker;
        auto dropDown = WithItems (rig.style, 45, &picker);
        ParamChangeRecorder changes (*dropDown);
        dropDown->ShowPopup();
        picker.SetPinned (c.pinned);
        picker.Announce (c.result, 3);
        EXPECT_EQ (changes.Take(), c.codes) << c.what;
        EXPECT_EQ (picker.visible, c.staysOpen) << c.what;
        EXPECT_EQ (dropDown->IsPickerOpen(), c.staysOpen) << c.what;
    }
}

TEST (Vort3DropDownCtrl, ManageIsToldBeforeTheCallbackReturns)
{
    DropDownStyleRig rig;
    FakeEditorPicker picker;
    auto dropDown = WithItems (rig.style, 45, &picker);
    struct Immediate : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (control->GetChangeCode()); }
        VEXLEffectParam* control = nullptr;
        std::vector<int> codes;
    } immediate;
    immediate.control = dropDown.get();
    dropDown->addChangeListener (&immediate);
    dropDown->ShowPopup();
    picker.Announce (EditorPicker::RESULT_MANAGE);
    EXPECT_EQ (immediate.codes, std::vector<int> ({ PCC_MANAGER }));
    dropDown->removeChangeListener (&immediate);
}

TEST (Vort3DropDownCtrl, HidingItOrRefillingItClosesItsPicker)
{
    DropDownStyleRig rig;
    FakeEditorPicker picker;
    auto dropDown = WithItems (rig.style, 45, &picker);
    dropDown->setVisible (true);
    dropDown->ShowPopup();
    dropDown->setVisible (false);
    EXPECT_FALSE (picker.visible);
    EXPECT_FALSE (dropDown->IsPickerOpen());

    dropDown->setVisible (true);
    dropDown->ShowPopup();
    dropDown->SetItems (&picker, {}, { "a" }, { 0 }, { 0 }, 0);
    EXPECT_FALSE (picker.visible);
    EXPECT_FALSE (dropDown->ClosePicker()) << "nothing left to close";

    FakeEditorPicker other;
    dropDown->SetItems (&other, {}, { "a" }, { 0 }, { 0 }, 0);
    dropDown->m_pickerThreshold = 1;
    dropDown->ShowPopup();
    const int closes = picker.closes;
    picker.Announce (EditorPicker::RESULT_CLOSED);
    EXPECT_TRUE (other.visible) << "another picker's messages are not ours";
    EXPECT_EQ (picker.closes, closes);
    dropDown.reset();
    EXPECT_FALSE (other.visible) << "destroying the drop-down closes its picker";
}

// Issue 32: with the picker pinned the user opens a second drop-down's list in it; the
// first one must not take the second one's choice as its own value.
TEST (Vort3DropDownCtrl, ASecondDropDownTakesOverALentPicker)
{
    DropDownStyleRig rig;
    FakeEditorPicker picker;
    auto first = WithItems (rig.style, 45, &picker);
    auto second = WithItems (rig.style, 50, &picker);
    first->setVisible (true);
    {
        ParamChangeRecorder firstChanges (*first), secondChanges (*second);
        first->ShowPopup();
        picker.SetPinned (true);
        second->ShowPopup();
        EXPECT_FALSE (first->IsPickerOpen());
        EXPECT_TRUE (second->IsPickerOpen());
        EXPECT_EQ (picker.items.size(), 50u);

        picker.Announce (EditorPicker::RESULT_CHOSEN, 47);
        EXPECT_TRUE (firstChanges.Take().empty());
        EXPECT_EQ (secondChanges.Take(), std::vector<int> ({ PCC_VALUE }));
        EXPECT_EQ (second->GetSelectedItemId(), 47);
    }

    first->setVisible (false);
    EXPECT_TRUE (picker.visible) << "hiding the first one leaves the second one's list up";
    second.reset();
    EXPECT_FALSE (picker.visible);
    first->ShowPopup();
    EXPECT_TRUE (first->IsPickerOpen()) << "the picker can be shown again after its drop-down went";
}
