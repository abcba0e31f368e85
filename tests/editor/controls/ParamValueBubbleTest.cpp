/*
 * Checks how the value bubble reads its skin element, when it shows and hides, and what it paints.
 * The timing tests use a ManualClock and call timerCallback by hand, so none of them waits: they
 * make a request, advance the clock, then run the callback. A delayed change takes effect in that
 * callback, and no earlier than its due time on the clock. Tests that need no skin start from a
 * bare bubble of the same size as the skin's.
 */
#include "editor/controls/ParamValueBubble.h"

#include "editor/controls/ControlSkinFixture.h"
#include "skin/BuiltInSkin.h"
#include "support/ManualClock.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/RepaintCounter.h"

#include <gtest/gtest.h>

namespace
{
/** The element as the shipped skin gives it. */
const char* kShippedBubble = "<ParamValueBubble bounds=\"0,0,81,48\" background=\"a.svg\" fade=\"TRUE\" fadeInTime=\"150\""
                             " paramBounds=\"0,0,0,0\" paramFontSize=\"15\" paramFontColor=\"ff888888\""
                             " paramJustify=\"centredLeft\" valueBounds=\"0,23,81,15\" valueFontSize=\"15\""
                             " valueFontColor=\"white\" valueJustify=\"centredTop\"/>";

// Sets the starting visibility with setVisible rather than Show, and leaves fade, texts and styles
// to the test.
std::unique_ptr<ParamValueBubble> PlainBubble (bool visible)
{
    auto bubble = std::make_unique<ParamValueBubble>();
    bubble->setBounds (0, 0, 81, 48);
    bubble->setVisible (visible);
    return bubble;
}
} // namespace

TEST (ParamValueBubble, ReadsTheSkinElementAndBuildsFromIt)
{
    ControlSkinFixture skin ({}, kShippedBubble);
    ParamValueBubble::PROPERTIES p;
    EXPECT_EQ (ParamValueBubble::ReadSkinProperties (&skin.store, skin.store.GetSkinXml()->getChildByName ("ParamValueBubble"), &p), 0);
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (0, 0, 81, 48));
    EXPECT_TRUE (p.paramBounds.isEmpty());
    EXPECT_EQ (p.valueBounds, juce::Rectangle<int> (0, 23, 81, 15));
    // The two colours are written differently in the element: "white" by name, "ff888888" as hex
    // with alpha first.
    EXPECT_EQ (p.valueFontColour, 0xffffffffu);
    EXPECT_EQ (p.paramFontColour, 0xff888888u);
    // JUCE justification flags: centredTop is 4 (horizontally centred) + 8 (top) = 12, and
    // centredLeft is 1 (left) + 32 (vertically centred) = 33.
    EXPECT_EQ (p.valueJustify, 12);
    EXPECT_EQ (p.paramJustify, 33);
    EXPECT_TRUE (p.fade); // "TRUE": any letter case
    EXPECT_EQ (p.fadeInTime, 150);
    // The element has no such attribute, so this is the value the reader gives when it is absent.
    EXPECT_TRUE (p.alwaysOnTop);
    EXPECT_NE (p.background, nullptr);

    auto bubble = ParamValueBubble::CreateFromProperties (p);
    EXPECT_EQ (bubble->getBounds(), p.bounds);
    EXPECT_FLOAT_EQ (bubble->GetValueStyle().font.getHeight(), 15.0f);
    int ms = 0;
    EXPECT_TRUE (bubble->GetFade (ms));
    EXPECT_EQ (ms, 150);
    EXPECT_TRUE (bubble->isAlwaysOnTop());

    // Without an element the record keeps its zero defaults.
    ParamValueBubble::ReadSkinProperties (&skin.store, nullptr, &p);
    // The record still held the values read above, so these checks also show that a read without
    // an element clears it.
    EXPECT_EQ (p.background, nullptr);
    EXPECT_FALSE (p.fade);
    EXPECT_TRUE (p.bounds.isEmpty());
}

TEST (ParamValueBubble, ADelayedChangeHappensOnTheClockAndANewOneReplacesIt)
{
    ManualClock clock;
    struct CASE
    {
        const char* what;
        bool startVisible;
        std::vector<std::pair<bool, int>> requests; // made in order, 100 ms apart
        // The first of these is in fact checked at 1499 ms, one before the longest hide is due.
        bool visibleAt1500, visibleAtEnd;
    };
    const CASE cases[] = {
        { "a delayed hide hides once due", true, { { false, 1500 } }, true, false },
        { "a delayed show replaces a delayed hide", true, { { false, 1500 }, { true, 200 } }, true, true },
        { "a delayed show of a hidden bubble", false, { { true, 200 } }, true, true },
        { "a later hide replaces a show", false, { { true, 2000 }, { false, 100 } }, false, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto bubble = PlainBubble (c.startVisible);
        for (const auto& [visible, delay] : c.requests)
        {
            bubble->SetVisibleAfter (visible, delay);
            clock.Advance (100);
        }
        // The timer may fire early against the program's clock: it changes nothing then.
        bubble->timerCallback();
        // Brings the total to 1499 ms: with two requests, 200 have passed and 1500 - 200 - 1 =
        // 1299 are added. The sum is unsigned, so a case must not have 15 or more requests.
        clock.Advance (1500 - 100 * (uint32_t) c.requests.size() - 1);
        bubble->timerCallback();
        EXPECT_EQ (bubble->isVisible(), c.visibleAt1500);
        // Now at 3999 ms, past all the due times. In the last case that includes the replaced
        // show, due at 2000, which must not happen.
        clock.Advance (2500);
        bubble->timerCallback();
        EXPECT_EQ (bubble->isVisible(), c.visibleAtEnd);
        EXPECT_FALSE (bubble->IsChangePending());
    }
}

TEST (ParamValueBubble, ShowingWhatItAlreadyShowsKeepsAWaitingHide)
{
    ManualClock clock;
    auto bubble = PlainBubble (true);
    bubble->SetVisibleAfter (false, 500);
    // The bubble is already visible, so this call changes nothing and the hide stays due.
    bubble->Show (true);
    EXPECT_TRUE (bubble->IsChangePending());
    clock.Advance (500);
    bubble->timerCallback();
    EXPECT_FALSE (bubble->isVisible());
    EXPECT_EQ (bubble->GetShowTime(), 0u);

    // A real change cancels what waits.
    bubble->SetVisibleAfter (false, 500);
    // The bubble is hidden by now, so the same call is a real change and drops the waiting hide.
    bubble->Show (true);
    EXPECT_FALSE (bubble->IsChangePending());
    EXPECT_EQ (bubble->GetShowTime(), clock.Now());
    // Goes past the 500 ms of the dropped hide, which would act here if it were still waiting.
    clock.Advance (600);
    bubble->timerCallback();
    EXPECT_TRUE (bubble->isVisible());
}

TEST (ParamValueBubble, FadesInButHidesAtOnceAndAClickHidesIt)
{
    ManualClock clock;
    auto bubble = PlainBubble (false);
    bubble->SetFade (true, 150);
    bubble->Show (true);
    EXPECT_TRUE (bubble->isVisible());
    EXPECT_LT (bubble->getAlpha(), 1.0f); // the fade starts transparent
    bubble->Show (false);
    EXPECT_FALSE (bubble->isVisible());

    // The earlier fade was cut short, so the alpha has to be put back to 1 when fading is off.
    bubble->SetFade (false, 150);
    bubble->Show (true);
    EXPECT_FLOAT_EQ (bubble->getAlpha(), 1.0f);
    // Asks for a show before the click, which must leave nothing waiting that could bring the
    // bubble back.
    bubble->SetVisibleAfter (true, 100);
    mouse::Press (*bubble, 5, 5);
    EXPECT_FALSE (bubble->isVisible());
    EXPECT_FALSE (bubble->IsChangePending());
    EXPECT_EQ (bubble->GetShowTime(), 0u);
}

TEST (ParamValueBubble, RepaintsOnlyForANewTextAndNeverDrawsAZeroSizedName)
{
    auto bubble = PlainBubble (true);
    bubble->SetValueStyle ({ 0, 20, 81, 20 }, juce::Font (15.0f), 0xffffffff, 36, 15.0f);
    bubble->SetParamStyle ({}, juce::Font (15.0f), 0xffff0000, 33, 15.0f);
    // Attached after the styles are set, so their repaints are not counted.
    auto& repaints = RepaintCounter::Attach (*bubble);
    bubble->SetValueText ("3.5");
    bubble->SetValueText ("3.5");
    EXPECT_EQ (repaints.invalidations, 1);
    bubble->SetValueText ("4.0");
    EXPECT_EQ (repaints.invalidations, 2);
    // Takes the counter out of the component's cached-image slot so that the bubble paints itself
    // below. Do not use `repaints` after this.
    bubble->setCachedComponentImage (nullptr);

    bubble->SetParamName ("WWWWWWWWWW");
    const auto image = lfrender::Render (*bubble);
    // The name is red and has an empty area, so no red may appear. The white value text proves
    // that the picture was drawn at all.
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), juce::Colours::red, 60), 0);
    EXPECT_GT (lfrender::CountNear (image, { 0, 20, 81, 20 }, juce::Colours::white, 60), 0);
}

TEST (ParamValueBubble, TheBuiltInSkinGivesABackgroundAndAValueLine)
{
    auto archive = OpenBuiltInSkinArchive();
    ASSERT_NE (archive, nullptr);
    Vort3SkinManager store;
    // Loading must succeed before the skin XML is asked for below.
    ASSERT_TRUE (LoadSkinFromArchive (store, *archive).wasOk());
    ParamValueBubble::PROPERTIES p;
    ParamValueBubble::ReadSkinProperties (&store, store.GetSkinXml()->getChildByName ("ParamValueBubble"), &p);
    EXPECT_NE (p.background, nullptr);
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (0, 0, 81, 48));
    EXPECT_EQ (p.valueBounds, juce::Rectangle<int> (0, 23, 81, 15));
    EXPECT_TRUE (p.paramBounds.isEmpty());
    EXPECT_TRUE (p.fade);
}
