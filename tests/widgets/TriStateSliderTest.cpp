/*
 * Builds a three-position slider with plain coloured images and checks its position labels, the
 * values paired with them and the thumb image it draws. Clicks go to the labels, and their effect
 * is read from the recorded change codes and the slider's value. The thumb tests read a single
 * pixel of an offscreen render, which works because each image is one solid colour.
 */
#include "support/ParamChangeRecorder.h"
#include "support/KnobGestures.h"
#include "support/OffscreenRendering.h"
#include "widgets/TriStateSlider.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLSliderButton.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<TriStateSlider> MakeTriState()
{
    auto slider = std::make_unique<TriStateSlider> (juce::Rectangle<int> (0, 0, 80, 100), 0, 0, 0, 80, 10, 80, "Mode",
                                                    true, lfrender::Solid (juce::Colours::grey, 20, 100),
                                                    lfrender::Solid (juce::Colours::white, 20, 10));
    // The labels stand at y 10, 40 and 70. Their height of 0 is deliberate: the first test checks
    // what it turns into.
    for (int i = 0; i < TriStateSlider::kPositions; ++i)
        slider->CreatePositionLabel (i, { 30, 10 + 30 * i, 50, 0 }, juce::Font(), 0xffffffff, 0xffffff00, 12.0f,
                                     juce::Justification::centredLeft);
    return slider;
}
} // namespace

TEST (TriStateSlider, AClickOnAPositionNameAnnouncesItsValue)
{
    auto slider = MakeTriState();
    EXPECT_TRUE (slider->SetPositions ({ "Off", "Low", "High" }, { 0, 1, 2 }, false));
    EXPECT_EQ (slider->GetPositionLabel (1)->getText(), "Low");
    EXPECT_EQ (slider->GetPositionLabel (0)->getHeight(), 100) << "a height of 0 takes the slider's";
    // Attached after SetPositions, so only what the clicks announce is recorded.
    ParamChangeRecorder recorder (*slider);
    gestures::Click (*slider->GetPositionLabel (2));
    EXPECT_EQ (recorder.Drain(), std::vector<int> { PCC_TEXT_ENTRY });
    EXPECT_FLOAT_EQ (slider->GetValueAsFloat(), 2.0f);
    slider->SetValue ("", 0.0f);
    EXPECT_FLOAT_EQ (slider->GetValueAsFloat(), 2.0f) << "device values leave the clicked position";
    gestures::Click (*slider->GetPositionLabel (0));
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_TEXT_ENTRY, PCC_TEXT_ENTRY }));
    EXPECT_FLOAT_EQ (slider->GetValueAsFloat(), 0.0f);
}

TEST (TriStateSlider, SetPositionsPairsTextsWithValues)
{
    auto slider = MakeTriState();
    ASSERT_TRUE (slider->SetPositions ({ "A", "B", "C" }, { 5, 6, 7 }, false));
    // Three texts with two values are refused as a whole: the label and the value set before are
    // both still there.
    EXPECT_FALSE (slider->SetPositions ({ "X", "Y", "Z" }, { 1, 2 }, false));
    EXPECT_EQ (slider->GetPositionLabel (0)->getText(), "A");
    EXPECT_EQ (slider->GetPositionValue (1), 6);
    // Four pairs are accepted, but the slider has three positions, so the fourth is dropped and
    // index 3 has no label.
    EXPECT_TRUE (slider->SetPositions ({ "P", "Q", "R", "S" }, { 1, 2, 3, 4 }, false));
    EXPECT_EQ (slider->GetPositionLabel (2)->getText(), "R");
    EXPECT_EQ (slider->GetPositionValue (2), 3);
    EXPECT_EQ (slider->GetPositionLabel (3), nullptr);
    // An index out of range reads as 0, and so does a position whose label was removed.
    EXPECT_EQ (slider->GetPositionValue (-1), 0);
    slider->RemovePositionLabel (1);
    EXPECT_EQ (slider->GetPositionLabel (1), nullptr);
    EXPECT_EQ (slider->GetPositionValue (1), 0);
    slider->SetPositionValue (1, -4); // a position without a label takes values in silence
    // Fewer pairs than positions are accepted too, even with a negative value for the position
    // that has lost its label.
    EXPECT_TRUE (slider->SetPositions ({ "P", "Q" }, { 1, -2 }, false));
}

TEST (TriStateSlider, ModifierThumbImagesShowWhileModifiable)
{
    auto slider = MakeTriState();
    // Sets the value before each render, so that the thumb is back under the sampled pixel
    // whatever happened before.
    const auto thumbPixel = [&slider] {
        slider->SetValue ("", 0.0f);
        return lfrender::Render (*slider).getPixelAt (10, 85);
    };
    EXPECT_TRUE (lfrender::Near (thumbPixel(), juce::Colours::white));
    slider->SetModifiable (true);
    EXPECT_TRUE (lfrender::Near (thumbPixel(), juce::Colours::white)) << "no modifier images yet";

    slider->SetModifierThumbImages (lfrender::Solid (juce::Colours::blue, 20, 10), lfrender::Solid (juce::Colours::green, 20, 10));
    slider->SetModifiable (false);
    slider->SetModifiable (true);
    EXPECT_TRUE (lfrender::Near (thumbPixel(), juce::Colours::blue)) << "first image: no modifier";
    slider->SetModifierEnabled (true);
    EXPECT_TRUE (lfrender::Near (thumbPixel(), juce::Colours::green)) << "second image: modifier on";
    // The empty first image must leave the blue one in place while the second is replaced.
    // Switching the modifier off then makes the first image the one drawn.
    slider->SetModifierThumbImages (juce::Image(), lfrender::Solid (juce::Colours::red, 20, 10));
    slider->SetModifierEnabled (false);
    EXPECT_TRUE (lfrender::Near (thumbPixel(), juce::Colours::blue)) << "an empty image keeps the drawing";
}
