/*
 * Tests the painted button in three stages: which parts of a style reach its record, what the
 * modifier mark looks like when painted, and where the control factory places the button on a
 * page. The same generated style feeds the three stages, with misleading attributes on its outer
 * element that must have no effect. A style without its inner button yields null instead of an
 * empty button, and so does a skin without the style, so callers have to check the result.
 */
#include "editor/controls/Vort3PaintedButton.h"

#include "editor/controls/ControlManagerRig.h"
#include "model/layout/Vort3PageLayout.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
// The mark is 6 x 6 pixels: filled without an outline when on, an unfilled 1.5 pixel outline when
// off. The two states can therefore be told apart at the centre.
const char* kGlyph = "<Widget name=\"modifier\" bounds=\"60,2,6,6\" onFill=\"true\" onColor=\"vexlYellow\" "
                     "onLineThickness=\"0\" offFill=\"false\" offColor=\"vexlYellowDim\" offLineThickness=\"1.5\"/>";

// The outer width 300 and label \"Outer\" are decoys; only the inner values 74 and \"Bypass\" may
// show up in the button.
juce::String BypassStyle (const char* name = "btnBypass")
{
    return juce::String ("<Widget name=\"") + name + "\" width=\"300\" labelText=\"Outer\">"
           "<Widget name=\"btn\" width=\"74\" height=\"28\" labelText=\"Bypass\" fillNormalColor1=\"FF202020\""
           " borderThickness=\"0\"/>" + kGlyph + "</Widget>";
}

// The index counts styles in the order in which they were handed to the fixture. The call's result
// is not checked, since callers look at the record's valid flag.
Vort3PaintedButton::PROPERTIES Read (const ControlSkinFixture& skin, int index)
{
    Vort3PaintedButton::PROPERTIES p;
    Vort3PaintedButton::ReadSkinProperties (&skin.store,
                                            skin.store.GetSkinXml()->getChildByName ("GenericControls")->getChildElement (index), &p);
    return p;
}
} // namespace

TEST (Vort3PaintedButton, OnlyTheBtnAndModifierChildrenAreRead)
{
    ControlSkinFixture skin (BypassStyle() + "<Widget name=\"x\" width=\"74\" height=\"28\" labelText=\"Bypass\">"
                             + kGlyph + "</Widget>");
    const auto p = Read (skin, 0);
    ASSERT_TRUE (p.button.valid);
    EXPECT_EQ (p.button.width, 74) << "the style element's own attributes do nothing";
    EXPECT_EQ (p.button.labelText, "Bypass");
    EXPECT_EQ (p.modifier.bounds, juce::Rectangle<float> (60, 2, 6, 6));
    auto button = Vort3PaintedButton::CreateFromProperties (p, true);
    ASSERT_NE (button, nullptr);
    EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (0, 0, 74, 28));
    EXPECT_TRUE (button->getWantsKeyboardFocus());

    // This style carries the size and label on its own element but has no btn child, so there is
    // nothing to build from.
    const auto withoutBtn = Read (skin, 1);
    EXPECT_FALSE (withoutBtn.button.valid);
    EXPECT_EQ (Vort3PaintedButton::CreateFromProperties (withoutBtn, true), nullptr);
}

TEST (Vort3PaintedButton, AModifiableSwitchShowsTheRingUntilAModifierIsAttached)
{
    ControlSkinFixture skin (BypassStyle());
    auto button = Vort3PaintedButton::CreateFromProperties (Read (skin, 0), false);
    // Calls the paint routine directly on a fresh image, neither highlighted nor pressed. The
    // button is captured by reference, so each call shows its state at that moment.
    auto paint = [&] {
        auto image = lfrender::Blank (74, 28);
        juce::Graphics g (image);
        button->paintButton (g, false, false);
        return image;
    };
    // The mark covers x 60 to 65 and y 2 to 7. The centre sample is its middle 2 x 2 pixels; the
    // wider area adds 2 pixels on each side, because an outline can spill over the edge.
    const juce::Rectangle<int> centre { 62, 4, 2, 2 }, mark { 58, 0, 10, 10 };
    const juce::Colour dim (0xffa47c16), bright (0xffffbc00);
    auto plain = paint();
    EXPECT_EQ (lfrender::CountNear (plain, mark, dim, 40) + lfrender::CountNear (plain, mark, bright, 40), 0)
        << "no mark while the parameter takes no modifier";

    button->SetModifiable (true);
    auto ring = paint();
    // The wider tolerance allows for smoothed edges: a thin ring has few pixels of the pure
    // colour.
    EXPECT_GT (lfrender::CountNear (ring, mark, dim, 40), 6);
    EXPECT_EQ (lfrender::CountNear (ring, centre, dim, 40), 0) << "the ring is open";

    button->SetModifierEnabled (true);
    auto dot = paint();
    EXPECT_EQ (lfrender::CountNear (dot, centre, bright), 4);
    // Compared with the ring's own count, so chance matches in that picture do not pass for a
    // filled dot.
    EXPECT_GT (lfrender::CountNear (dot, mark, bright, 40), lfrender::CountNear (ring, mark, bright, 40) + 10);
}

TEST (Vort3PaintedButton, TheFactoryPutsBlockButtonsAtThePagesPlaces)
{
    // No style is named btnKillDry, yet the cases below expect such a button, so the factory has
    // to borrow one of these three.
    ControlManagerRig rig (BypassStyle() + BypassStyle ("btnIgnoreScene") + BypassStyle ("btnSquareReverse"));
    // The cases keep raw pointers to these layouts, so both must outlive the loop.
    const auto page6 = Vort3PageLayout::CreateSkinLayout (6); // bypass 1188, 360; ignore 1104, 360; kill dry 1020, 360
    const auto page2 = Vort3PageLayout::CreateSkinLayout (2); // no kill-dry place
    struct Case
    {
        const char* type;
        const PageLayout* page;
        juce::Point<int> position;
    };
    // The first two types share the bypass place. The last two differ only in the page, which
    // separates a place taken from the layout from the one kept when the layout has none.
    const Case cases[] = {
        { "btnBypass", page6.get(), { 1188, 360 } },
        { "btnSquareReverse", page6.get(), { 1188, 360 } },
        { "btnIgnoreScene", page6.get(), { 1104, 360 } },
        { "btnKillDry", page6.get(), { 1020, 360 } },
        // Issue 30: without a place of its own the button keeps its (mixer) grid place.
        { "btnKillDry", page2.get(), { 1179, 50 } },
    };
    for (const auto& c : cases)
    {
        auto element = ControlManagerRig::Element (c.type, "Kill Dry", 20);
        auto control = rig.manager->CreateParameterCtrl (1, element.get(), c.page, true, nullptr);
        auto* button = dynamic_cast<Vort3PaintedButton*> (control.get());
        // A fatal check, because the lines after it use the pointer.
        ASSERT_NE (button, nullptr) << c.type;
        EXPECT_EQ (button->getPosition(), c.position) << c.type;
        EXPECT_EQ (button->getWidth(), 74) << c.type;
        EXPECT_TRUE (button->getWantsKeyboardFocus()) << c.type;
    }
    ControlManagerRig bare ("");
    auto element = ControlManagerRig::Element ("btnKillDry");
    EXPECT_EQ (bare.manager->CreateParameterCtrl (1, element.get(), page6.get(), false, nullptr), nullptr)
        << "a style the skin lacks gives no button";
}
