/*
 * Drives a slider off screen and checks where its thumb lands, which change codes it sends and
 * what it paints. Many of the tests take the fader from MakeFader, push values in through SetValue
 * or hand made-up mouse, key and wheel events straight to its handlers, and then read the thumb's
 * top edge. A ParamChangeRecorder attached to the slider gathers the codes it sends. Its Drain
 * returns the whole list since it was attached, so expected counts grow through a test instead of
 * starting again. The painting tests render into an image and probe single pixels, and the
 * typed-value test needs a real display and is skipped without one.
 */
#include "support/ParamChangeRecorder.h"
#include "support/KnobGestures.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLSliderButton.h"
#include "widgets/VEXLSliderComponent.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

using knobs::Press;

namespace
{
// Passed with the mouseUp events, where no button is held any more.
const juce::ModifierKeys kNone;

// A vertical fader: a 20 by 230 grey background at the origin, a 20 by 10 white thumb
// whose top edge travels 28..205.
std::unique_ptr<VEXLSliderComponent> MakeFader()
{
    // The travel of 28..205 is 177 pixels, so one pixel is worth about 0.0056 of the value. The
    // component is larger than its background, which leaves places such as (30, 235) that belong
    // to the fader but lie off the background. The two rectangles are the bounds with and without
    // a unit text.
    return std::make_unique<VEXLSliderComponent> (juce::Rectangle<int> (0, 0, 40, 240), juce::Rectangle<int> (0, 0, 20, 240),
                                                  0, 0, 0, 205, 28, 205, "Level", true,
                                                  lfrender::Solid (juce::Colours::grey, 20, 230),
                                                  lfrender::Solid (juce::Colours::white, 20, 10),
                                                  lfrender::Solid (juce::Colours::black, 20, 10));
}
} // namespace

TEST (VEXLSliderComponent, TheThumbTopFollowsTheValueAlongTheTrack)
{
    auto fader = MakeFader();
    ASSERT_NE (fader->GetThumb(), nullptr);
    struct Case
    {
        float value;
        int top;
    };
    // The scale is upside down: 1 is the smallest y. For 0.5 the exact top is 205 - 0.5 * 177 =
    // 116.5, which lands on 116. Values beyond 0..1 stop at the nearer end.
    const Case cases[] = { { 1.0f, 28 }, { 0.0f, 205 }, { 0.5f, 116 }, { 1.7f, 28 }, { -1.0f, 205 } };
    for (const auto& c : cases)
    {
        fader->SetValue ("", c.value);
        EXPECT_EQ (fader->GetThumb()->getY(), c.top) << c.value;
        // The value read back matches whole pixels: top 116 gives 89 / 177 = 0.5028 for 0.5. Half
        // a pixel is 0.0028, so a tolerance much below 0.003 would fail on rounding alone.
        EXPECT_NEAR (fader->GetNormalizedValue(), juce::jlimit (0.0f, 1.0f, c.value), 0.003f) << c.value;
    }
}

TEST (VEXLSliderComponent, DetentsSnapTheThumb)
{
    struct Case
    {
        uint8_t detents;
        float value, placed;
    };
    // Detents split 0..1 into equal bands, not nearest points. With 3, 0.34 * 3 = 1.02 falls in
    // band 1 and is placed at 1/2, while 0.33 * 3 = 0.99 is still band 0; rounding to the nearest
    // detent would send both to 0.5. A value of 1.0 has to be held in the last band, a single
    // detent puts 0.9 at 0, and a count of 0 means no snapping.
    const Case cases[] = {
        { 3, 0.34f, 0.5f }, { 3, 0.33f, 0.0f }, { 3, 0.67f, 1.0f }, { 12, 1.0f, 1.0f },
        { 12, 0.0f, 0.0f }, { 1, 0.9f, 0.0f },  { 0, 0.25f, 0.25f },
    };
    for (const auto& c : cases)
    {
        // A new fader per case keeps the detents and thumb position of the previous one out of the
        // result.
        auto fader = MakeFader();
        fader->SetStepCount (c.detents);
        fader->SetValue ("", c.value);
        EXPECT_NEAR (fader->GetNormalizedValue(), c.placed, 0.003f) << (int) c.detents << " at " << c.value;
    }
    auto fader = MakeFader();
    // Starting at -1, which no case expects, shows up an output that GetStepSize fails to write.
    int intervals = -1;
    float step = -1.0f;
    // N detents have N - 1 intervals, so 5 give 4 steps of 0.25. One detent has no interval yet
    // reports a step of 1, which sets it apart from the 0 of a slider without detents.
    for (const auto& [n, wantIntervals, wantStep] : { std::tuple<uint8_t, int, float> { 0, 0, 0.0f }, { 1, 0, 1.0f },
                                                      { 5, 4, 0.25f } })
    {
        fader->SetStepCount (n);
        fader->GetStepSize (intervals, step);
        EXPECT_EQ (intervals, wantIntervals);
        EXPECT_FLOAT_EQ (step, wantStep);
    }
}

// Issue 24: the top of 0..10 gave 11, and -12..12 came out as 0..25.
TEST (VEXLSliderComponent, ParamValueStaysInsideTheParametersRange)
{
    struct Case
    {
        int type;
        float low, high;
        uint8_t detents;
        float value;
        int expected;
    };
    // Without detents the value is spread over the range: 0.5 of -12..12 is 0. With detents the
    // result is the low end plus the detent's index, so 3 detents at 1.0 give -12 + 2 = -10 and
    // not 12, and 0..2 at 0.5 gives index 1. The last row, with type 0, gets 65534 in spite of its
    // 0..10 range.
    const Case cases[] = {
        { 1, 0.0f, 10.0f, 0, 1.0f, 10 },   { 1, 0.0f, 10.0f, 0, 0.0f, 0 },    { 1, -12.0f, 12.0f, 0, 0.0f, -12 },
        { 1, -12.0f, 12.0f, 0, 0.5f, 0 },  { 1, -12.0f, 12.0f, 0, 1.0f, 12 }, { 1, -12.0f, 12.0f, 3, 1.0f, -10 },
        { 1, 0.0f, 2.0f, 3, 0.5f, 1 },     { 1, 0.0f, 10.0f, 1, 1.0f, 0 },    { 0, 0.0f, 10.0f, 0, 1.0f, (int16_t) 65534 },
    };
    for (const auto& c : cases)
    {
        auto fader = MakeFader();
        fader->SetParamType (c.type);
        fader->SetValueRange (false, c.low, c.high);
        fader->SetStepCount (c.detents);
        fader->SetValue ("", c.value);
        // Both sides are narrowed to 16 signed bits, which is how negative results compare equal;
        // 65534 is compared as -2.
        EXPECT_EQ ((int16_t) fader->GetParamValue(), c.expected)
            << c.low << ".." << c.high << " detents " << (int) c.detents << " at " << c.value;
    }
}

TEST (VEXLSliderComponent, ABackgroundClickPutsTheGrabPointUnderTheMouse)
{
    auto fader = MakeFader();
    ParamChangeRecorder recorder (*fader);
    // The default grab point is the middle of the 10 pixel thumb, so a click at 100 puts the top
    // edge at 95.
    fader->mouseDown (Press (*fader, { 10, 100 }));
    EXPECT_EQ (fader->GetThumb()->getY() + fader->GetThumb()->getHeight() / 2, 100);
    EXPECT_EQ (recorder.Drain().size(), 1u);
    fader->mouseDown (Press (*fader, { 10, 2 })); // above the track: the top end
    EXPECT_EQ (fader->GetThumb()->getY(), 28);
    EXPECT_EQ (recorder.Drain().size(), 2u);
    fader->mouseDown (Press (*fader, { 10, 2 })); // already there: nothing moves, nothing is sent
    // The background ends at y 230, so this click is inside the component but hits nothing. If it
    // were taken as a track click, the thumb would jump to 205.
    fader->mouseDown (Press (*fader, { 10, 235 })); // below the background
    EXPECT_EQ (fader->GetThumb()->getY(), 28);
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_VALUE, PCC_VALUE }));

    fader->SetThumbGrabPoint (0, 0); // grabbed by its top edge
    fader->mouseDown (Press (*fader, { 10, 100 }));
    EXPECT_EQ (fader->GetThumb()->getY(), 100);
}

TEST (VEXLSliderComponent, TheThumbDragsAndReportsEachMove)
{
    auto fader = MakeFader();
    auto& thumb = *fader->GetThumb();
    ParamChangeRecorder recorder (*fader);
    // Thumb events use the thumb's own coordinates, so the same point means another place once the
    // thumb has moved.
    thumb.mouseDown (Press (thumb, { 10, 5 })); // on its grab point: it stays
    EXPECT_EQ (thumb.getY(), 205);
    // From a top of 205, the mouse is at 205 - 45 = 160 in the fader; taking off the grab offset
    // of 5 leaves 155.
    thumb.mouseDrag (Press (thumb, { 10, -45 }));
    EXPECT_EQ (thumb.getY(), 155);
    EXPECT_TRUE (thumb.IsDragging());
    EXPECT_EQ (recorder.Drain().size(), 1u);
    fader->SetValue ("", 1.0f);
    EXPECT_EQ (thumb.getY(), 155) << "the device does not move a dragged thumb";
    // The release is itself a move: 155 - 5 - 5 = 145. It sends the second change, so dropping the
    // position carried by mouseUp would leave the thumb short.
    thumb.mouseUp (Press (thumb, { 10, -5 }, 1, kNone));
    EXPECT_EQ (thumb.getY(), 145);
    EXPECT_FALSE (thumb.IsDragging());
    EXPECT_EQ (recorder.Drain().size(), 2u);
}

TEST (VEXLSliderComponent, ClickToEditOffIgnoresTheMouseButNotKeysOrTheWheel)
{
    knobs::WheelCatcher parent;
    auto fader = MakeFader();
    parent.addAndMakeVisible (*fader);
    fader->SetClickToEdit (false);
    ParamChangeRecorder recorder (*fader);
    fader->mouseDown (Press (*fader, { 10, 100 }));
    auto& thumb = *fader->GetThumb();
    thumb.mouseDown (Press (thumb, { 10, 5 }));
    thumb.mouseDrag (Press (thumb, { 10, -60 }));
    thumb.mouseUp (Press (thumb, { 10, -60 }, 1, kNone));
    EXPECT_EQ (thumb.getY(), 205);
    EXPECT_TRUE (fader->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (fader->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_FALSE (fader->keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    // Return opens the readout's editor, and this fader has none, so the key is left unconsumed
    // for others to handle.
    EXPECT_FALSE (fader->keyPressed (juce::KeyPress (juce::KeyPress::returnKey))) << "no readout";
    knobs::Wheel (*fader, 1.0f);
    knobs::Wheel (*fader, 0.0f); // issue 24: a sideways scroll steps nothing
    fader->SetMouseWheelReversed (true);
    knobs::Wheel (*fader, 1.0f);
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_STEP_UP_SMALL, PCC_STEP_DOWN_SMALL, PCC_STEP_UP_SMALL,
                                                        PCC_STEP_DOWN_SMALL }));
    // The parent sees each of the three wheel events, the zero one and the two that stepped the
    // fader included.
    EXPECT_EQ (parent.wheels, 3);
    parent.removeChildComponent (fader.get());
}

TEST (VEXLSliderComponent, RightAndDoubleClicks)
{
    auto fader = MakeFader();
    ParamChangeRecorder recorder (*fader);
    const auto right = juce::ModifierKeys::rightButtonModifier;
    // The same right click is sent in three states: not modifiable gives 13, modifiable gives
    // PCC_MODIFIER, and clearing the standalone flag brings back 13 although the fader is still
    // modifiable. The M key further down still sends PCC_MODIFIER in that last state.
    fader->mouseDown (Press (*fader, { 10, 100 }, 1, right));
    fader->SetModifiable (true);
    fader->mouseDown (Press (*fader, { 10, 100 }, 1, right));
    fader->SetStandaloneFlag (false);
    fader->mouseDown (Press (*fader, { 10, 100 }, 1, right));
    // A double click resets even off the background, where a single click does nothing.
    fader->mouseDown (Press (*fader, { 30, 235 }, 2));
    auto& thumb = *fader->GetThumb();
    thumb.mouseDown (Press (thumb, { 5, 5 }, 2));
    EXPECT_TRUE (fader->keyPressed (juce::KeyPress ('m')));
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { 13, PCC_MODIFIER, 13, PCC_RESET, PCC_RESET, PCC_MODIFIER }));
    EXPECT_EQ (thumb.getY(), 205) << "no click moved the thumb";
}

TEST (VEXLSliderComponent, ATypedValueIsReportedAndKept)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the readout's editor needs a display";
    auto fader = MakeFader();
    fader->CreateReadout ({ 0, 210, 20, 20 }, juce::Image(), juce::Font(), juce::Justification::centred,
                          (int) 0xffffffff, 12.0f, 1.0f, {});
    fader->SetValueRange (true, -12.0f, 12.0f);
    // The float comes from the text and not from the position, as 0.5 of -12..12 would be 0 and
    // not 1.
    fader->SetValue ("1.0", 0.5f);
    EXPECT_FLOAT_EQ (fader->GetValueAsFloat(), 1.0f);
    // The fader must be on screen before Return is pressed, because the text editor needs a
    // display.
    gestures::OnScreen shown (*fader);
    ParamChangeRecorder recorder (*fader);
    ASSERT_TRUE (fader->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    ASSERT_TRUE (fader->IsTextEditing());
    auto& editorLabel = fader->GetReadout()->GetEditorLabel();
    editorLabel.getCurrentTextEditor()->setText ("-3.5", false);
    // Passing false keeps the typed text; true would discard it and no entry would be reported.
    editorLabel.hideEditor (false);
    EXPECT_EQ (recorder.Drain(), std::vector<int> { PCC_TEXT_ENTRY });
    EXPECT_FLOAT_EQ (fader->GetValueAsFloat(), -3.5f);
    // A typed value lasts until the next SetValue, whose text replaces it.
    fader->SetValue ("2.5", 0.6f);
    EXPECT_FLOAT_EQ (fader->GetValueAsFloat(), 2.5f);
}

TEST (VEXLSliderComponent, TheUnitTextSwitchesBetweenTheTwoSizes)
{
    auto fader = MakeFader();
    fader->SetUnitText ("dB");
    EXPECT_EQ (fader->getBounds(), juce::Rectangle<int> (0, 0, 40, 240));
    fader->SetUnitText ({});
    EXPECT_EQ (fader->getBounds(), juce::Rectangle<int> (0, 0, 20, 240));
}

TEST (VEXLSliderComponent, IndicatorKindsPaintBetweenTheirEnds)
{
    struct Case
    {
        int kind;
        float value;
        juce::Point<int> inside, outside;
    };
    // Each bar fills a 100 by 100 slider, so a quarter of the value is 25 pixels. Kind 0 grows
    // from the top and kind 2 from the left. Kinds 4 and 5 grow from the middle, across and
    // upwards: kind 4 at 0.25 covers x 25..50, which is why 37 is painted and both 12 and 62 are
    // clear. Kind 6 leaves the centre empty, and its inside point of -1 skips the painted check.
    const Case cases[] = {
        { 0, 0.25f, { 50, 12 }, { 50, 50 } }, { 1, 0.25f, { 50, 60 }, { 50, 90 } },
        { 2, 0.25f, { 12, 50 }, { 50, 50 } }, { 3, 0.25f, { 60, 50 }, { 90, 50 } },
        { 4, 0.25f, { 37, 50 }, { 12, 50 } }, { 4, 0.25f, { 37, 50 }, { 62, 50 } },
        { 4, 0.75f, { 62, 50 }, { 37, 50 } }, { 4, 0.75f, { 62, 50 }, { 88, 50 } },
        { 5, 0.25f, { 50, 62 }, { 50, 37 } }, { 5, 0.25f, { 50, 62 }, { 50, 88 } },
        { 5, 0.75f, { 50, 37 }, { 50, 62 } }, { 5, 0.75f, { 50, 37 }, { 50, 12 } },
        { 6, 0.75f, { -1, -1 }, { 50, 50 } },
    };
    for (const auto& c : cases)
    {
        VEXLSliderComponent slider;
        slider.setSize (100, 100);
        TRACK_GEOMETRY bar;
        bar.kind = c.kind;
        bar.width = bar.height = 100.0f;
        bar.cornerSize = 0.0f;
        bar.colour = 0xffff0000;
        slider.SetValueIndicator (bar);
        slider.SetValue ("", c.value);
        const auto image = lfrender::Render (slider);
        if (c.inside.x >= 0)
        {
            EXPECT_TRUE (lfrender::Near (image.getPixelAt (c.inside.x, c.inside.y), juce::Colours::red))
                << c.kind << " at " << c.value << " " << c.inside.toString();
        }
        EXPECT_EQ (image.getPixelAt (c.outside.x, c.outside.y).getAlpha(), 0)
            << c.kind << " at " << c.value << " " << c.outside.toString();
    }
}

TEST (VEXLSliderComponent, PaintsTheCaptionBoxAndDimsTheIndicator)
{
    VEXLSliderComponent slider;
    slider.setSize (100, 100);
    // A width of 0 stands for the full width of the component, hence the 100 expected below.
    slider.SetCaption ({ 0, 60, 0, 30 }, juce::Justification::centred, nullptr, 0xffffffff, 12.0f);
    EXPECT_EQ (slider.GetCaptionRect(), juce::Rectangle<int> (0, 60, 100, 30));
    slider.SetCaptionBackgroundColour (0xff00ff00);
    TRACK_GEOMETRY bar;
    bar.kind = 2;
    bar.width = 100.0f;
    // A height of 40 keeps the bar above the caption, which starts at y 60, so the two can be
    // probed separately.
    bar.height = 40.0f;
    bar.colour = 0xffff0000;
    bar.dimmedAlpha = 0.5f;
    slider.SetValueIndicator (bar);
    slider.SetValue ("", 1.0f);
    auto image = lfrender::Render (slider);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (4, 75), juce::Colour (0xff00ff00)));
    EXPECT_EQ (image.getPixelAt (0, 60).getAlpha(), 0) << "the box sits a pixel inside";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (50, 20), juce::Colours::red));
    slider.setEnabled (false);
    image = lfrender::Render (slider);
    // About 128 is expected. Had the component's own 0.6 been multiplied in as well, the pixel
    // would be near 77.
    EXPECT_NEAR (image.getPixelAt (50, 20).getAlpha(), 0.5f * 255.0f, 3.0f)
        << "the bar's own dimmed alpha (the parent applies the component's)";
    EXPECT_FLOAT_EQ (slider.getAlpha(), 0.6f);
}

TEST (VEXLSliderComponent, ModifierImagesReplaceTheBackgroundWhileModifiable)
{
    auto fader = MakeFader();
    fader->SetModifierImages (0, 0, lfrender::Solid (juce::Colours::blue, 20, 230), lfrender::Solid (juce::Colours::green, 20, 230));
    const juce::Point<int> spot { 10, 10 };
    EXPECT_TRUE (lfrender::Near (lfrender::Render (*fader).getPixelAt (spot.x, spot.y), juce::Colours::grey));
    // Being modifiable and having the modifier enabled are separate: the first alone swaps in the
    // second image, green, and the enabled state then selects the first, blue.
    fader->SetModifiable (true);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (*fader).getPixelAt (spot.x, spot.y), juce::Colours::green));
    fader->SetModifierEnabled (true);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (*fader).getPixelAt (spot.x, spot.y), juce::Colours::blue));
}
