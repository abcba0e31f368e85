/*
 * Checks a slider bar by rendering it off screen and counting coloured pixels, and by sending it
 * presses, keys and typed text while a recorder collects the change codes. Most tests start from
 * MakeBar, whose slider and text box share the full 100 by 20 area, so one pixel column stands for
 * one hundredth of the value. Values set from the device side move the bar silently, while user
 * actions are reported to listeners. Tests that open the text box first put the bar on screen, and
 * one test reads its properties from the built-in skin.
 */
#include "widgets/VEXLSliderBar.h"

#include "skin/LookAndFeelSkins.h"
#include "support/OffscreenRendering.h"
#include "support/SkinWidgetLookup.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

using gestures::Changes;
using gestures::ChangeRecorder;

namespace
{
// Red on black keeps the fill apart from the ground, so counting red pixels measures the fill
// alone.
const juce::Colour kTrack { 0xFFFF0000 }, kBackground { 0xFF000000 };

// A 100 by 20 bar whose slider and text box cover it all; no text colours, so only the
// fill shows unless a test gives a text.
std::unique_ptr<VEXLSliderBar> MakeBar (int fillMode = 0)
{
    VEXLSliderBar::PROPERTIES p;
    p.bounds = { 0, 0, 100, 20 };
    auto& s = p.slider;
    s.bounds = s.sliderArea = s.textBoxArea = { 0, 0, 100, 20 };
    s.backgroundColour = kBackground.getARGB();
    s.trackColour = kTrack.getARGB();
    s.fillMode = fillMode;
    s.fontHeight = 14.0f;
    return VEXLSliderBar::CreateFromProperties (p);
}

// The slider's text box is a juce::Label among its children. Returns the first one found, or null
// if there is none; the slider owns the label.
juce::Label* TextBoxOf (VEXLSliderBar& bar)
{
    for (auto* child : bar.GetSlider()->getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;
    return nullptr;
}

int TrackColumns (const juce::Image& image, int from, int to)
{
    // Counts in a strip 8 rows high, clear of the top and bottom edges, and divides by 8 to get
    // whole columns: 200 red pixels are 25 columns. The column `to` itself is not included.
    return lfrender::CountNear (image, { from, 6, to - from, 8 }, kTrack) / 8;
}
} // namespace

TEST (VEXLSliderBar, FillModesFillFromTheirEnd)
{
    struct CASE
    {
        int mode;
        float value;
        int leftHalf, rightHalf; // track columns in 0..50 and 50..100
    };
    // Mode 0 fills from the left end up to the value, mode 1 from the value to the right end, and
    // mode 2 between the middle and the value. So at 0 mode 1 is full and mode 2 fills the left
    // half.
    const CASE cases[] = {
        { 0, 0.0f, 0, 0 },  { 0, 0.5f, 50, 0 }, { 0, 1.0f, 50, 50 }, //
        { 1, 0.0f, 50, 50 }, { 1, 0.5f, 0, 50 }, { 1, 1.0f, 0, 0 },  //
        { 2, 0.0f, 50, 0 },  { 2, 0.5f, 0, 1 }, { 2, 1.0f, 0, 50 },  // the middle is a one-pixel line
    };
    for (const auto& c : cases)
    {
        auto bar = MakeBar (c.mode);
        bar->SetValue ({}, c.value);
        const auto image = lfrender::Render (*bar);
        EXPECT_EQ (TrackColumns (image, 0, 50), c.leftHalf) << "mode " << c.mode << " at " << c.value;
        EXPECT_EQ (TrackColumns (image, 50, 100), c.rightHalf) << "mode " << c.mode << " at " << c.value;
    }
}

TEST (VEXLSliderBar, AChangedFillModeRepaintsWithTheNewDirection)
{
    auto bar = MakeBar (0);
    bar->SetValue ({}, 0.25f);
    EXPECT_EQ (TrackColumns (lfrender::Render (*bar), 0, 100), 25);
    // The value is not set again. The same 0.25 now leaves the 75 columns to its right filled, so
    // the new mode has to take effect on the next paint by itself.
    bar->SetFillMode (1);
    EXPECT_EQ (TrackColumns (lfrender::Render (*bar), 0, 100), 75);
}

TEST (VEXLSliderBar, ValueTextIsDrawnWithAContrastingShadow)
{
    // MakeBar sets no text colour, so this test builds its own bar: white text on mid grey, which
    // leaves black free to be counted as shadow.
    VEXLSliderBar::PROPERTIES p;
    p.bounds = { 0, 0, 100, 20 };
    auto& s = p.slider;
    s.bounds = s.sliderArea = s.textBoxArea = { 0, 0, 100, 20 };
    s.backgroundColour = 0xFF808080;
    s.textColour = 0xFFFFFFFF;
    s.justification = juce::Justification::centred;
    s.fontHeight = 16.0f;
    // The shadow shows only beside the strokes, so its pixel count follows the face: one
    // named face keeps the count the same on machines with other default fonts.
    s.font = juce::Font ("DejaVu Sans", 16.0f, juce::Font::plain);
    auto bar = VEXLSliderBar::CreateFromProperties (p);
    bar->SetValue ("8888", 0.0f);
    const auto image = lfrender::Render (*bar);
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), juce::Colours::white, 10), 15);
    // Dark pixels (the grey ground is 0x80): without a shadow there are none, whatever
    // the typeface's stroke width.
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), juce::Colours::black, 40), 10) << "the shadow";
    // An empty text must leave no shadow behind. It also shows that the dark pixels counted above
    // came from the text and not from the ground.
    bar->SetValue ("", 0.0f);
    EXPECT_EQ (lfrender::CountNear (lfrender::Render (*bar), image.getBounds(), juce::Colours::black, 10), 0);
}

TEST (VEXLSliderBar, ATypedNumberIsReportedWithoutMovingTheBar)
{
    auto bar = MakeBar();
    bar->SetValue ("3.0", 0.3f);
    gestures::OnScreen shown (*bar);
    ChangeRecorder changes (*bar);
    // Taken before typing, so that the check below compares the bar with its own earlier position
    // instead of an assumed 0.3.
    const auto before = bar->GetSliderProportion();

    bar->GetSlider()->showTextBox();
    auto* box = TextBoxOf (*bar);
    ASSERT_NE (box, nullptr);
    auto* editor = box->getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->selectAll();
    gestures::Type (*editor, "5");
    // Return commits the entry. The typed 5 is reported as PCC_TEXT_ENTRY and can be read through
    // GetValueAsFloat, but position and shown text stay as the device last set them.
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_EQ (changes.Take (1), (Changes { { PCC_TEXT_ENTRY, 0 } }));
    EXPECT_FLOAT_EQ (bar->GetValueAsFloat(), 5.0f);
    EXPECT_FLOAT_EQ (bar->GetSliderProportion(), before);
    EXPECT_EQ (box->getText(), "3.0") << "the old text stays until the device answers";
}

TEST (VEXLSliderBar, AValueTextWithUnitsOpensAsItsNumberSelected)
{
    auto bar = MakeBar();
    bar->SetUnitText ("dB");
    bar->UnitsChanged();
    bar->SetValue ("12.5 dB", 0.5f);
    gestures::OnScreen shown (*bar);
    bar->GetSlider()->showTextBox();
    auto* editor = TextBoxOf (*bar)->getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getText(), "12.5");
    // All four characters of "12.5" are selected, so the first key typed replaces the number. The
    // unit is left out of the editor.
    EXPECT_EQ (editor->getHighlightedRegion(), juce::Range<int> (0, 4));
}

TEST (VEXLSliderBar, TheDisableRuleSwapsTooltipsOnlyWhenTheEnablementChanges)
{
    auto bar = MakeBar();
    bar->SetDisableRule (1, '(');
    bar->setTooltip ("Gain");
    struct STEP
    {
        const char* text;
        bool enabled;
        const char* tooltip;
    };
    // The bracket counts only as the first character, so "3 (dB)" stays enabled, and so does an
    // empty text. No disabled tooltip was set, which is why the disabled steps expect an empty
    // one.
    const STEP steps[] = { { "3 dB", true, "Gain" },     { "(off)", false, "" }, { "(still off)", false, "" },
                           { "3 (dB)", true, "Gain" },   { "", true, "Gain" } };
    // Stays true once a step has disabled the bar. Until then the slider has no tooltip of its own
    // to compare.
    bool swapped = false;
    for (const auto& step : steps)
    {
        bar->SetValue (step.text, 0.5f);
        swapped = swapped || ! step.enabled;
        EXPECT_EQ (bar->isEnabled(), step.enabled) << step.text;
        EXPECT_EQ (bar->getTooltip(), step.tooltip) << step.text;
        if (swapped) // the slider gets a tooltip with the first swap
        {
            EXPECT_EQ (bar->GetSlider()->getTooltip(), step.tooltip) << step.text;
        }
    }
}

TEST (VEXLSliderBar, ArrowKeysStepAndReturnOpensTheTextBoxButTravelsOn)
{
    auto bar = MakeBar();
    ChangeRecorder changes (*bar);
    for (auto key : { juce::KeyPress::rightKey, juce::KeyPress::upKey, juce::KeyPress::leftKey, juce::KeyPress::downKey })
        EXPECT_TRUE (bar->keyPressed (juce::KeyPress (key)));
    // Right and up step up, left and down step down. Take hands over the collected changes and
    // starts afresh, so the later call sees only what came after this one.
    EXPECT_EQ (changes.Take (4), (Changes { { PCC_STEP_UP_SMALL, 0 }, { PCC_STEP_UP_SMALL, 0 },
                                            { PCC_STEP_DOWN_SMALL, 0 }, { PCC_STEP_DOWN_SMALL, 0 } }));

    gestures::OnScreen shown (*bar);
    // The key opens the editor and still returns false, so whoever else listens for Return gets it
    // too. The bar is put on screen first because an editor is opened.
    EXPECT_FALSE (bar->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (TextBoxOf (*bar)->isBeingEdited());
    EXPECT_FALSE (bar->keyPressed (juce::KeyPress ('m', {}, 'm'))) << "not modifiable";
    bar->setEnabled (false);
    EXPECT_FALSE (bar->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    // Opening the text box, the refused M and the key sent to the disabled bar have all left no
    // change behind.
    EXPECT_TRUE (changes.Take().empty());
}

TEST (VEXLSliderBar, PressesSendClickResetAndRightButtonCodes)
{
    auto bar = MakeBar();
    ChangeRecorder changes (*bar);
    bar->mouseDown (gestures::EventAt (*bar, { 5, 5 }, gestures::kLeft, 1));
    bar->mouseDown (gestures::EventAt (*bar, { 5, 5 }, gestures::kLeft, 2));
    bar->mouseDown (gestures::EventAt (*bar, { 5, 5 }, gestures::kRight));
    // A right click asks for the modifier once both flags are set. The one before, with neither of
    // them set here, sent PCC_CONTEXT_MENU.
    bar->SetStandaloneFlag (true);
    bar->SetModifiable (true);
    bar->mouseDown (gestures::EventAt (*bar, { 5, 5 }, gestures::kRight));
    EXPECT_EQ (changes.Take (4), (Changes { { PCC_CLICK, 0 }, { PCC_RESET, 0 }, { PCC_CONTEXT_MENU, 0 }, { PCC_MODIFIER, 0 } }));
}

TEST (VEXLSliderBar, UserChangesAreReportedAndDeviceValuesAreNot)
{
    auto bar = MakeBar();
    ChangeRecorder changes (*bar);
    bar->SetValue ("x", 0.75f);
    EXPECT_TRUE (changes.Take().empty());
    // The two getters differ after a device value: GetNormalizedValue still holds the last user
    // value, here none, while GetParamValue follows the bar's position.
    EXPECT_FLOAT_EQ (bar->GetNormalizedValue(), 0.0f) << "stored by user changes only";
    EXPECT_EQ (bar->GetParamValue(), 49150) << "0.75 of 65534 is 49150.5, rounded to even";

    // Setting the slider itself with a synchronous notification stands in for a user's drag. The
    // slider's 2.5 becomes 0.25, so its scale is ten times the normalized one.
    bar->GetSlider()->setValue (2.5, juce::sendNotificationSync);
    EXPECT_EQ (changes.Take (1), (Changes { { PCC_VALUE, 0 } }));
    EXPECT_FLOAT_EQ (bar->GetNormalizedValue(), 0.25f);
}

TEST (VEXLSliderBar, TheModifierGlyphShowsOnlyForModifiableParameters)
{
    VEXLSliderBar::PROPERTIES p;
    p.bounds = { 0, 0, 40, 20 };
    p.modifier.bounds = { 10, 5, 10, 10 };
    p.modifier.onFill = true;
    p.modifier.onColor = juce::Colour (0xFFFFBC00);
    p.modifier.offColor = juce::Colour (0xFFA47C16);
    p.modifier.offLineThickness = 1.5f;
    auto bar = VEXLSliderBar::CreateFromProperties (p);
    // The glyph covers x 10..20 and y 5..15. These four pixels surround its middle at (15, 10):
    // empty inside the ring, filled by the dot.
    const juce::Rectangle<int> centre { 14, 9, 2, 2 };
    const juce::Rectangle<int> whole { 0, 0, 40, 20 };
    // Nothing at all may be painted until the parameter is modifiable; the bar has no other
    // visible colours that could hide a stray glyph.
    EXPECT_EQ (lfrender::CountPainted (lfrender::Render (*bar), whole), 0);
    bar->SetModifiable (true);
    auto image = lfrender::Render (*bar);
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xFFA47C16), 40), 10) << "a dim ring";
    EXPECT_EQ (lfrender::CountPainted (image, centre), 0);
    bar->SetModifierEnabled (true);
    image = lfrender::Render (*bar);
    EXPECT_EQ (lfrender::CountNear (image, centre, juce::Colour (0xFFFFBC00)), 4) << "a bright dot";
}

TEST (VEXLSliderBar, BuiltInStylesReadTheirAreas)
{
    BuiltInLook skin;
    // Stops the test if the skin did not load, since the expectations below are the sizes and
    // fonts of its styles.
    ASSERT_TRUE (skin.Loaded());
    VEXLSliderBar::PROPERTIES expert, thin;
    VEXLSliderBar::ReadSkinProperties (&skin.store, FindSkinWidget (skin.store, "GenericControls", "sliderExpert"), &expert);
    VEXLSliderBar::ReadSkinProperties (&skin.store, FindSkinWidget (skin.store, "GenericControls", "sliderThin2Line"), &thin);
    EXPECT_EQ (expert.slider.bounds.getWidth(), 186);
    EXPECT_EQ (expert.slider.bounds.getHeight(), 20);
    EXPECT_EQ (expert.slider.sliderArea, juce::Rectangle<int> (0, 0, 186, 20)) << "no boundsSlider: the whole bar";
    EXPECT_EQ (expert.slider.textBoxArea, juce::Rectangle<int> (0, 0, 186, 20));
    EXPECT_EQ (expert.modifier.bounds.getWidth(), 6.0f);
    EXPECT_EQ (expert.label.font.getTypefaceName(), "Roboto");
    // In the thin style the text has rows 0 to 12 and the track rows 14 to 17, so the two do not
    // overlap as they do in the expert style.
    EXPECT_EQ (thin.slider.sliderArea, juce::Rectangle<int> (0, 14, 120, 4));
    EXPECT_EQ (thin.slider.textBoxArea, juce::Rectangle<int> (0, 0, 120, 13));
    EXPECT_EQ (thin.slider.justification, (int) juce::Justification::centredRight);

    auto bar = VEXLSliderBar::CreateFromProperties (expert);
    bar->SetName ("Drive");
    EXPECT_EQ (bar->GetLabel()->getText(), "Drive");
    EXPECT_EQ (bar->GetSlider()->getBounds(), expert.slider.bounds);

    VEXLSliderBar::PROPERTIES none;
    // A null widget is accepted and leaves the defaults in place: empty bounds and a border 1 px
    // thick.
    VEXLSliderBar::ReadSkinProperties (&skin.store, nullptr, &none);
    EXPECT_TRUE (none.slider.bounds.isEmpty());
    EXPECT_FLOAT_EQ (none.slider.borderLineThickness, 1.0f);
}

TEST (VEXLSliderBar, BarColoursSurviveALaterFillModeChange)
{
    auto bar = MakeBar (0);
    bar->SetValue ({}, 0.5f);
    // The first colour is the background, here fully transparent, and the second is the track. The
    // fill mode is changed afterwards on purpose, to show that this does not bring back the
    // colours the bar was created with.
    bar->SetBarColours (0x00000000, 0xFF00FF00);
    bar->SetFillMode (1);
    const auto image = lfrender::Render (*bar);
    // Mode 1 at 0.5 fills columns 50 to 99, so every one of the 50 * 8 = 400 pixels in the strip
    // must be green.
    EXPECT_EQ (lfrender::CountNear (image, { 50, 6, 50, 8 }, juce::Colour (0xFF00FF00)), 50 * 8);
    EXPECT_EQ (TrackColumns (image, 0, 100), 0) << "the old track colour is gone";
}
