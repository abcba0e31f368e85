/*
 * Exercises cables and jacks as components: where a cable lies and can be hit, what a click and a
 * double click on it do, and how a jack paints, words its tooltip and highlights its tile. Mouse
 * handlers, hitTest and paintButton are called directly, so a test states the exact event or paint
 * state it wants. Cables come from one factory that puts them in a common radio group; jacks come
 * mostly from a grid built on a fake host. Change messages are asynchronous, so the message loop
 * has to run before they are counted.
 */
#include "editor/grid/CableComponent.h"
#include "editor/grid/JackComponent.h"
#include "support/GridRig.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour kNormal (0xffc6c6c6), kSelected (0xffffbc00);

/** A cable from (76, 31) to (112, 91): one row down, as the grid places it. */
std::unique_ptr<CableComponent> MakeCable (juce::Point<int> start = { 76, 31 }, juce::Point<int> end = { 112, 91 })
{
    auto cable = std::make_unique<CableComponent> (kNormal, kSelected, 8, 2.0f);
    cable->setClickingTogglesState (true);
    // JUCE applies a radio group among siblings only, so two cables switch each other off only
    // once they share a parent component.
    cable->setRadioGroupId (4);
    // Lets mouseDown alone change the toggle state; the click test reads that state before it
    // sends any mouseUp.
    cable->setTriggeredOnMouseDown (true);
    cable->SetEnds (start, end);
    return cable;
}

struct ChangeCounter final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

// hitTest takes local coordinates, while the tests give points in the parent, like the cable's
// ends. With bounds at (76, 29), parent point (94, 61) becomes local (18, 32).
bool HitsAt (CableComponent& c, juce::Point<int> parentPoint)
{
    return c.hitTest (parentPoint.x - c.getX(), parentPoint.y - c.getY());
}
} // namespace

// The default cable spans 36 by 60 and gets 2 px above and below: y is 31 - 2 = 29 and the height
// 60 + 4 = 64. The width has no such margin. For a level cable the margin is the whole height, 4
// px.
TEST (Cable, BoundsReachTwicePastEachEndForThicknessTwo)
{
    auto cable = MakeCable();
    EXPECT_EQ (cable->getBounds(), juce::Rectangle<int> (76, 29, 36, 64));
    auto flat = MakeCable ({ 76, 31 }, { 112, 31 });
    EXPECT_EQ (flat->getBounds(), juce::Rectangle<int> (76, 29, 36, 4));
}

TEST (Cable, ClicksNearAnEndOrOffTheCurveMiss)
{
    auto cable = MakeCable();
    // The curve's middle is half way between the ends; it leaves each end horizontally.
    EXPECT_TRUE (HitsAt (*cable, { 94, 61 }));
    // The clearance includes its limit: (84, 31) lies exactly 8 px from the start and misses,
    // while (85, 32) is about 9.1 px away and hits.
    struct CASE { juce::Point<int> at; bool hits; };
    const CASE cases[] = {
        { { 80, 31 }, false },   // 4 px from the start: the jack's
        { { 84, 31 }, false },   // 8 px: still the jack's
        { { 85, 32 }, true },    // just past the clearance, on the curve
        { { 108, 91 }, false },  // near the end
        { { 102, 61 }, false },  // 8 px beside the steep middle
        { { 86, 61 }, false },
        { { 97, 61 }, true },    // 3 px beside it
    };
    for (const auto& c : cases)
        EXPECT_EQ (HitsAt (*cable, c.at), c.hits) << c.at.toString();

    auto flat = MakeCable ({ 76, 31 }, { 112, 31 });
    EXPECT_TRUE (HitsAt (*flat, { 94, 32 }));
    EXPECT_FALSE (HitsAt (*flat, { 94, 39 })); // 8 px below
    EXPECT_FALSE (HitsAt (*flat, { 94, 23 })); // 8 px above, outside its bounds too
}

TEST (Cable, AClickSelectsADoubleClickAsksOnceToDisconnect)
{
    juce::Component parent;
    parent.setBounds (0, 0, 300, 200);
    auto first = MakeCable();
    auto second = MakeCable ({ 76, 91 }, { 112, 31 });
    parent.addAndMakeVisible (*first);
    parent.addAndMakeVisible (*second);
    ChangeCounter changes;
    first->addChangeListener (&changes);

    second->setToggleState (true, juce::dontSendNotification);
    first->mouseDown (mouse::At (*first, 18, 32));
    EXPECT_TRUE (first->getToggleState());
    EXPECT_FALSE (second->getToggleState()); // one radio group
    EXPECT_EQ (first->GetRequest(), 0);
    const auto image = lfrender::Render (*first);
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), kSelected, 4), 40);
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), kNormal, 4), 0);
    // juce::Button declares mouseUp protected, so the call goes through Component, where it is
    // public; virtual dispatch still reaches the button's own handler.
    static_cast<juce::Component&> (*first).mouseUp (mouse::At (*first, 18, 32));

    first->mouseDown (mouse::At (*first, 18, 32, 2));
    static_cast<juce::Component&> (*first).mouseUp (mouse::At (*first, 18, 32, 2));
    EXPECT_EQ (first->GetRequest(), CableComponent::kRequestDisconnect);
    EXPECT_EQ (changes.count, 0); // the message comes after the mouse event
    // Change messages posted before the loop runs are merged into one callback, so the count of 1
    // covers everything sent since the listener was added.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (changes.count, 1);
    // Locals are destroyed in reverse order, so the counter goes before the cable; without this
    // the cable would keep a dangling listener pointer.
    first->removeChangeListener (&changes);
    parent.removeAllChildren();
}

namespace
{
struct Jacks : ::testing::Test, GridServicesRig
{
    juce::Image Paint (JackComponent& jack, bool over, bool down)
    {
        auto image = lfrender::Blank (jack.getWidth(), jack.getHeight());
        juce::Graphics g (image);
        jack.paintButton (g, over, down);
        return image;
    }

    juce::Colour Fill (JackComponent& jack, bool over = false, bool down = false)
    {
        return Paint (jack, over, down).getPixelAt (1, 12); // a corner pixel away from the image
    }

    // The grid is given the host's address, so the host is declared first: it is built before the
    // grid and destroyed after it.
    FakeGridHost host;
    GridUnitContent grid { &host };
};
} // namespace

TEST_F (Jacks, EachRoleHasItsFillAndPlainDrawsNothing)
{
    auto& jack = *grid.GetJack (0, 1, true);
    EXPECT_EQ (lfrender::CountPainted (Paint (jack, false, false), { 0, 0, 16, 15 }), 0);

    // The rows fix which state wins: toggled keeps its colour under the mouse, and hovering in
    // cable mode replaces the disconnection colour with the one used for toggled.
    struct CASE { bool cable, breakMode, highlighted, toggled, over; juce::uint32 fill; };
    const CASE cases[] = {
        { false, false, true, false, false, 0xffc6c6c6 },  // highlighted
        { false, false, false, false, true, 0xffffffff },  // hovered
        { false, false, false, true, false, 0xffffbc00 },  // toggled
        { false, false, false, true, true, 0xffffbc00 },   // toggled and hovered
        { true, false, false, false, false, 0xff34a200 },  // offers a connection
        { true, true, false, false, false, 0xffcc3300 },   // offers a disconnection
        { true, true, false, false, true, 0xffffbc00 },    // hovered in cable mode
    };
    for (const auto& c : cases)
    {
        // All four states are set in each pass, so nothing carries over from the case before.
        jack.SetCableMode (c.cable);
        jack.SetBreakMode (c.breakMode);
        jack.SetHighlighted (c.highlighted);
        jack.setToggleState (c.toggled, juce::dontSendNotification);
        EXPECT_TRUE (lfrender::Near (Fill (jack, c.over), juce::Colour (c.fill), 3)) << c.fill;
    }
    // The jack is still in cable and break mode from the last case, and is painted as hovered and
    // pressed; being disabled overrides all of it.
    jack.setEnabled (false);
    EXPECT_EQ (lfrender::CountPainted (Paint (jack, true, true), { 0, 0, 16, 15 }), 0);
}

TEST_F (Jacks, HoverHighlightsTheTileAndLeavingKeepsItWhileACellJackOffersCables)
{
    auto& jack = *grid.GetJack (2, 3, false);
    auto& tile = *grid.GetTile (2, 3);
    jack.mouseEnter (mouse::At (jack, 3, 3));
    EXPECT_TRUE (tile.IsHighlighted());
    EXPECT_EQ (jack.getTooltip(), "Click to show connect/disconnect options for this jack.");
    jack.mouseExit (mouse::At (jack, 3, 3));
    EXPECT_FALSE (tile.IsHighlighted());

    // This is the other jack of the same cell. Its cable mode alone keeps the tile lit when the
    // mouse leaves the first jack.
    grid.GetJack (2, 3, true)->SetCableMode (true);
    jack.mouseEnter (mouse::At (jack, 3, 3));
    jack.mouseExit (mouse::At (jack, 3, 3));
    EXPECT_TRUE (tile.IsHighlighted());

    jack.SetCableMode (true);
    jack.SetBreakMode (true);
    jack.mouseEnter (mouse::At (jack, 3, 3));
    EXPECT_EQ (jack.getTooltip(), "Click to disconnect.");
    // Cable and break mode stay on here, so the changed tooltip shows that the toggled state takes
    // precedence over both.
    jack.setToggleState (true, juce::dontSendNotification);
    jack.mouseEnter (mouse::At (jack, 3, 3));
    EXPECT_EQ (jack.getTooltip(), "Click another highlighted jack to connect/disconnect.");

    JackComponent loose (nullptr, true); // no tile: nothing to highlight, nothing breaks
    loose.mouseEnter (mouse::At (loose, 1, 1));
    loose.mouseExit (mouse::At (loose, 1, 1));
}
