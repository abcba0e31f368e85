/*
 * Checks the helpers a control manager offers to editor pages: labels styled from skin XML, note
 * name lookup, the marking of cab entries in a list, and drawables taken from the skin. Labels are
 * made through a rig that is given one widget element, while the cab test fills an image depot by
 * hand so that each fallback can be reached. Results are compared as plain fields, bounds and
 * pointers, without painting anything.
 */
#include "editor/controls/Era3ControlManager.h"

#include "editor/controls/ControlManagerRig.h"
#include "editor/controls/NoteNames.h"
#include "skin/Vort3ImageDepot.h"
#include "support/MouseEvents.h"
#include "support/ParamChangeRecorder.h"
#include "widgets/SlcItem.h"

#include <gtest/gtest.h>

TEST (Era3ControlManager, PageLabelsStandOneStyleHeightApart)
{
    ControlManagerRig rig ("<Widget name=\"labelPage\" bounds=\"190,18,110,36\"/>");
    // The skin gives only the first label's place; each further one moves down by the style's
    // height: 18, 18 + 36, 18 + 72.
    const int expectedY[] = { 18, 54, 90 };
    for (unsigned index = 0; index < 3; ++index)
    {
        auto label = rig.manager->CreatePageLabel (index);
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (190, expectedY[index], 110, 36)) << index;
    }
}

TEST (Era3ControlManager, TheMenuArrowLabelShowsCharacter201AndReportsClicks)
{
    ControlManagerRig rig ("<Widget name=\"labelMenuArrow\" bounds=\"3,4,12,12\" fontSize=\"10\"/>");
    auto label = rig.manager->CreateMenuArrowLabel (nullptr);
    ASSERT_NE (label, nullptr);
    // 0x00C9 is 201 in decimal, the character the test is named after.
    EXPECT_EQ (label->getText(), juce::String::charToString (0x00C9));
    EXPECT_TRUE (label->isAlwaysOnTop());
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (3, 4, 12, 12));

    ParamChangeRecorder recorder (*label);
    // The press alone must report the click, as no release is sent. The recorder is attached first
    // so that it can hear it.
    label->mouseDown (mouse::At (*label, 5, 5, 1, mouse::kLeft));
    EXPECT_EQ (recorder.Take(), std::vector<int> { PCC_CLICK });

    VEXLLabelComponent::PROPERTIES own;
    // Marks the caller's style as usable. Its width of 30 differs from the skin's 12, which shows
    // whose style was applied.
    own.valid = true;
    own.bounds = { 0, 0, 30, 30 };
    auto styled = rig.manager->CreateMenuArrowLabel (&own);
    ASSERT_NE (styled, nullptr);
    EXPECT_EQ (styled->getWidth(), 30) << "a given style is used instead of the manager's";
}

TEST (Era3ControlManager, NoteNamesAreMatchedExactly)
{
    struct Case { const char* name; int number; };
    // The number is the count of semitones above C. Lower case, flats, the empty string and
    // unknown letters all give -1 instead of being converted.
    const Case cases[] = { { "C", 0 }, { "C#", 1 }, { "F#", 6 }, { "B", 11 }, { "c", -1 }, { "Db", -1 }, { "", -1 }, { "H", -1 } };
    for (const auto& c : cases)
        EXPECT_EQ (NoteNameToNumber (c.name), c.number) << c.name;
    EXPECT_EQ (LookupIdName (NOTE_NAMES, 10), "A#");
}

TEST (Era3ControlManager, CabBadgesFallBackToTheIconThenToEmphasis)
{
    Vort3ImageDepot depot;
    auto& cabs = depot.GetCabPicker();
    cabs.badges[0] = "S";
    cabs.badgeColours[0] = 0xff529e61;
    cabs.badgeTexts[0] = "Standard";
    cabs.badgeColours[1] = 0xff6d5db8; // no letter: no badge
    cabs.badgeTexts[1] = "Brillix";
    // Kind 1 has an icon but no letter, kind 2 has neither, so the three kinds together reach each
    // step of the fallback.
    cabs.icons[1] = std::make_unique<juce::DrawableRectangle>();
    cabs.iconWidth = 14;
    CONTROL_MANAGER_SERVICES services;
    services.images = &depot;
    Vort3ControlManager manager (services);

    CAB_BADGE badge;
    EXPECT_TRUE (manager.GetCabBadge (0, badge));
    EXPECT_EQ (badge.letter, "S");
    EXPECT_EQ (badge.colour, 0xff529e61u);
    EXPECT_EQ (badge.text, "Standard");
    EXPECT_EQ (badge.kind, 0);
    EXPECT_FALSE (manager.GetCabBadge (1, badge));
    // The same record is reused on purpose: it still held kind 0 from the call before, so -1
    // proves that a failed lookup clears it.
    EXPECT_EQ (badge.kind, -1) << "the record is reset first";
    EXPECT_FALSE (manager.GetCabBadge (3, badge));

    struct Case
    {
        const char* what;
        Era3ControlManager* manager;
        int kind;
        bool badge, icon;
        bool italicBefore, italicAfter;
    };
    Vort3ControlManager noDepot ({});
    // A letter gives a badge and clears the emphasis. Without a letter an icon is used and the
    // emphasis is left alone. With neither, italic is set for kind 0 and cleared for the others.
    // Apart from the icon row, each starts with the opposite of the expected italic, so a missing
    // write would show.
    const Case cases[] = {
        { "badge", &manager, 0, true, false, true, false },
        { "icon when the letter is empty, emphasis untouched", &manager, 1, false, true, true, true },
        { "Plenix with neither", &manager, 2, false, false, true, false },
        { "standard without a depot", &noDepot, 0, false, false, false, true },
        { "Brillix without a depot", &noDepot, 1, false, false, true, false },
        { "no such kind", &manager, 7, false, false, true, false },
    };
    for (const auto& c : cases)
    {
        SLC_ITEM item;
        item.italic = c.italicBefore;
        // Set in advance for the badge case, so that SetCabBadge has to switch the icon off; in
        // the icon case it starts off and has to be switched on.
        item.showIcon = c.badge;
        c.manager->SetCabBadge (&item, c.kind);
        EXPECT_EQ (item.hasBadge, c.badge) << c.what;
        EXPECT_EQ (item.showIcon, c.icon) << c.what;
        EXPECT_EQ ((bool) item.icon, c.icon) << c.what;
        EXPECT_EQ (item.italic, c.italicAfter) << c.what;
        EXPECT_EQ (item.badgeWord, c.badge ? "Standard" : "") << c.what;
        EXPECT_EQ (item.iconSize, c.icon ? 14 : -1) << c.what;
        if (c.icon)
        {
            EXPECT_NE (item.icon.get(), depot.GetCabPicker().icons[1].get()) << c.what << ": the item owns a copy";
        }
    }
    // A null item must simply be ignored; reaching the end of the test is the check.
    manager.SetCabBadge (nullptr, 0);
}

TEST (Era3ControlManager, SkinDrawablesAreCopiedCompositesAtTheElementsPosition)
{
    ControlSkinFixture skin ("");
    auto element = juce::parseXML ("<Widget image=\"a.svg\" positionX=\"30\" positionY=\"40\"/>");
    auto drawable = Era3ControlManager::GetSkinDrawable (&skin.store, element.get());
    ASSERT_NE (drawable, nullptr);
    // The caller gets its own copy, so moving it to the element's position leaves the drawable
    // held by the store where it was.
    EXPECT_NE (drawable.get(), skin.store.GetDrawable ("a.svg", false));
    const auto box = drawable->getBoundingBox().getBoundingBox();
    EXPECT_EQ (box.getPosition(), juce::Point<float> (30, 40));
    EXPECT_FLOAT_EQ (box.getWidth(), 10.0f);

    // An image that is not a drawable, a name the store does not have and an element without an
    // image all end in null. The parsed element is a temporary that lives until the end of the
    // full expression, long enough for the call.
    for (const char* xml : { "<Widget image=\"pic.png\"/>", "<Widget image=\"none.svg\"/>", "<Widget/>" })
        EXPECT_EQ (Era3ControlManager::GetSkinDrawable (&skin.store, juce::parseXML (xml).get()), nullptr) << xml;
    EXPECT_EQ (Era3ControlManager::GetSkinDrawable (nullptr, element.get()), nullptr);
    EXPECT_EQ (Era3ControlManager::GetSkinDrawable (&skin.store, nullptr), nullptr);
}
