/*
 * Drives a single drawable button through presses, menus, skin reading, device values and timer
 * ticks, and checks what a listener, the label and the rendered pixels show afterwards. Mouse
 * events are made by hand and sent straight to the handlers, and popup menus are answered by a
 * script, so most tests need neither a window nor a running message loop. A scripted menu object
 * has to exist before the click that opens a menu. Skin tests go from attributes through a
 * property record to a finished button, and then look at its pixels or state.
 */
#include "support/OffscreenRendering.h"
#include "support/ScriptedPopupMenus.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLDrawableButton.h"

#include <gtest/gtest.h>

using gestures::WidgetSkin;

namespace
{
// The separator counts as an item when the menu is built and the end row does not. That gives
// three items, with "Forget" at index 2.
constexpr MENU_ITEM_DEF kMenu[] = {
    { 501, "Learn", "", "Test", 1, 0 },
    { MENU_SEPARATOR, "", "", "", 0, 0 },
    { 502, "Forget", "", "Test", 1, 0 },
    { MENU_TABLE_END, "", "", "", 0, 0 },
};

// The button has no parent, so its bounds are also its place in any event sent to it. The label
// test depends on the size of 30 by 20.
std::unique_ptr<VEXLDrawableButton> MakeButton()
{
    auto button = std::make_unique<VEXLDrawableButton> ("b", juce::DrawableButton::ImageRaw);
    button->setBounds (0, 0, 30, 20);
    button->setVisible (true);
    return button;
}

// The button keeps only a pointer to its listener. A counter declared after the button dies before
// it, so each test removes the counter before the scope ends.
struct ClickCounter final : juce::Button::Listener
{
    std::function<void()> onClick;
    void buttonClicked (juce::Button*) override
    {
        // The click is counted before the hook runs, so a hook that reads the count already sees
        // this click.
        ++clicks;
        if (onClick)
            onClick();
    }
    int clicks = 0;
};

const auto kLeft = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
const auto kRight = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
} // namespace

TEST (VEXLDrawableButton, AcceptanceDecidesWhichPressesOperateTheButton)
{
    // The first three flags set up the button, rightButton chooses the press, and operates is the
    // expected result for the state, the click count and the menu together.
    struct Case
    {
        bool left, right, clickToEdit;
        bool rightButton;
        bool operates;
    };
    // A press operates the button when its side is accepted and click-to-edit is on. With left
    // only accepted, a left press gives true and a right press false. The last two rows accept
    // both sides but turn click-to-edit off, and neither press operates.
    const Case cases[] = {
        { true, true, true, false, true },   { true, true, true, true, true },
        { true, false, true, false, true },  { true, false, true, true, false },
        { false, true, true, false, false }, { false, true, true, true, true },
        { false, false, true, false, false }, { false, false, true, true, false },
        { true, true, false, false, false }, { true, true, false, true, false },
    };
    for (const auto& c : cases)
    {
        const auto what = juce::String (c.left ? "L" : "-") + (c.right ? "R" : "-") + (c.clickToEdit ? " edit" : "")
                        + (c.rightButton ? ", right press" : ", left press");
        ScriptedPopupMenus menus;
        auto button = MakeButton();
        button->SetAcceptedMouseButtons (c.left, c.right);
        button->SetClickToEdit (c.clickToEdit);
        button->SetContextMenu (kMenu, nullptr);
        // There is no label until SetLabel is called, and the colour check below needs one. The
        // empty rectangle makes it cover the whole button.
        button->SetLabel ({}, juce::Justification::centred, nullptr, 0xff000000, 10.0f);
        // Three different colours let the check tell the pressed look, red, from the other two.
        button->SetLabelColours (0xff000000, 0xff00ff00, 0xffff0000);
        ClickCounter counter;
        button->addListener (&counter);
        const auto mods = c.rightButton ? kRight : kLeft;

        EXPECT_EQ (button->AcceptsMouseButtons (mods), c.operates) << what;
        // State and label colour have to be read between mouseDown and mouseUp, while the button
        // is still held.
        button->mouseDown (gestures::MouseAt (*button, { 5.0f, 5.0f }, mods));
        EXPECT_EQ (button->getState() == juce::Button::buttonDown, c.operates) << what;
        EXPECT_EQ (button->GetLabel()->findColour (juce::Label::textColourId), juce::Colour (0xffff0000))
            << what << ": the label shows the press in every case";
        button->mouseUp (gestures::MouseAt (*button, { 5.0f, 5.0f }, mods));
        EXPECT_EQ (counter.clicks, c.operates ? 1 : 0) << what;
        // The menu needs both an accepted press and the right button. An accepted left press gives
        // a click and no menu.
        EXPECT_EQ (menus.Count(), c.operates && c.rightButton ? 1 : 0) << what;
        button->removeListener (&counter);
    }
}

// Fixes the order of a right click: the menu is shown and answered first, and the listeners are
// told afterwards.
TEST (VEXLDrawableButton, ListenersHearOfARightClickAfterTheMenuHasClosed)
{
    ScriptedPopupMenus menus;
    menus.Choose (502);
    auto button = MakeButton();
    button->SetContextMenu (kMenu, nullptr);
    ClickCounter counter;
    // The value -1 can't be a menu count, so it would show that the listener never ran. A 0 would
    // mean that it ran before the menu.
    int menusSeenAtClick = -1;
    counter.onClick = [&] { menusSeenAtClick = menus.Count(); };
    button->addListener (&counter);
    gestures::Click (*button, kRight);
    EXPECT_EQ (menusSeenAtClick, 1);
    ASSERT_EQ (menus.Count(), 1);
    ASSERT_EQ (menus.Items (0).size(), 3u);
    EXPECT_EQ (menus.Items (0)[2].text, "Forget");
    EXPECT_EQ (menus.Target (0), button.get());
    button->removeListener (&counter);

    gestures::Click (*button, kLeft);
    EXPECT_EQ (menus.Count(), 1) << "a left click shows no menu";

    // The button may be deleted while its menu is up.
    menus.WhileShown ([&] { button.reset(); });
    // The SafePointer turns null when the button is destroyed, which makes the deletion visible
    // without touching the freed object.
    juce::Component::SafePointer<VEXLDrawableButton> watched (button.get());
    // The button is deleted inside its own clicked call, so nothing after the menu returns may use
    // its members. The call goes through watched because the callback empties the unique_ptr.
    watched->clicked (kRight);
    EXPECT_EQ (watched, nullptr);
}

TEST (VEXLDrawableButton, LayeredDrawingsPutLaterEntriesOnTop)
{
    WidgetSkin skin;
    ASSERT_TRUE (skin.loaded);
    std::unique_ptr<juce::Drawable> drawing;
    // The space after the semicolon is deliberate: the second name must still be found, so blanks
    // around an entry don't count.
    LoadLayeredDrawable (&skin.store, juce::String (WidgetSkin::kBlueSvg) + "; " + WidgetSkin::kRedPng, drawing);
    ASSERT_NE (drawing, nullptr);
    EXPECT_EQ (drawing->getNumChildComponents(), 2);
    auto image = lfrender::Blank (10, 10);
    {
        // The inner scope ends the Graphics object before the pixels are read.
        juce::Graphics g (image);
        drawing->draw (g, 1.0f);
    }
    EXPECT_EQ (image.getPixelAt (2, 2), juce::Colours::red) << "the PNG, listed second, is on top";
    // The PNG leaves (8, 8) uncovered, so the blue drawing below shows through. This shows that
    // both layers were drawn and not just the last one.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (8, 8), juce::Colour (0xff0000ff)));

    struct Case
    {
        const char* layerList;
        int children;
    };
    const Case cases[] = { { "svg/absent.svg;png/red.png", 1 }, { "png/absent.png", 1 }, { "readme.txt", 0 },
                           { "SVG/BLUE.SVG", 0 } /* the name itself keeps its case */ };
    for (const auto& c : cases)
    {
        std::unique_ptr<juce::Drawable> layered;
        LoadLayeredDrawable (&skin.store, c.layerList, layered);
        // Even a list that yields no layers gives a drawable, so callers get an empty composite
        // and not a null pointer.
        ASSERT_NE (layered, nullptr) << c.layerList;
        EXPECT_EQ (layered->getNumChildComponents(), c.children) << c.layerList;
    }
    std::unique_ptr<juce::Drawable> placeholder;
    LoadLayeredDrawable (&skin.store, "png/absent.png", placeholder);
    auto* picture = dynamic_cast<juce::DrawableImage*> (placeholder->getChildComponent (0));
    ASSERT_NE (picture, nullptr);
    EXPECT_EQ (picture->getImage().getPixelAt (0, 0), juce::Colour (0xffff00ff)) << "the missing-image picture";

    // The output already holds a drawable here. Comparing addresses shows that it was neither
    // replaced nor reset.
    std::unique_ptr<juce::Drawable> kept = std::make_unique<juce::DrawableComposite>();
    auto* before = kept.get();
    LoadLayeredDrawable (&skin.store, "", kept);
    LoadLayeredDrawable (nullptr, WidgetSkin::kRedPng, kept);
    EXPECT_EQ (kept.get(), before) << "no store or no list: nothing changes";
}

TEST (VEXLDrawableButton, ReaderTakesTheNaturalSizeAndMatchesStylesWithoutCase)
{
    WidgetSkin skin;
    struct Case
    {
        const char* attributes;
        juce::Rectangle<int> bounds;
        int style;
    };
    // The trailing space separates this attribute from the ones each case appends.
    const juce::String normal = juce::String ("imageNormal=\"") + WidgetSkin::kBlueSvg + "\" ";
    // A zero or absent size is filled from the 10 by 10 picture, each side on its own: "1,2,30,0"
    // keeps the width 30 and takes the height 10. An unknown style gives 1, the same as no style
    // at all.
    const Case cases[] = {
        { "bounds=\"10,20\"", { 10, 20, 10, 10 }, 1 },
        { "bounds=\"1,2,30,0\" style=\"imagestretched\"", { 1, 2, 30, 10 }, 5 },
        { "positionX=\"4\" positionY=\"5\" style=\"ImageFitted\"", { 4, 5, 10, 10 }, 0 },
        { "bounds=\"0,0,5,6\" style=\"ImageOnButtonBackground\"", { 0, 0, 5, 6 }, 3 },
        { "style=\"ImageSideways\"", { 0, 0, 10, 10 }, 1 },
    };
    for (const auto& c : cases)
    {
        VEXLDrawableButton::PROPERTIES p;
        VEXLDrawableButton::ReadSkinProperties (&skin.store, WidgetSkin::Widget (normal + c.attributes).get(), p);
        EXPECT_EQ (p.bounds, c.bounds) << c.attributes;
        EXPECT_EQ (p.style, c.style) << c.attributes;
        // None of the cases names an opacity, so this is the default.
        EXPECT_FLOAT_EQ (p.opacityDown, 1.0f);
    }

    VEXLDrawableButton::PROPERTIES none;
    VEXLDrawableButton::ReadSkinProperties (&skin.store, WidgetSkin::Widget ("bounds=\"3,4\"").get(), none);
    EXPECT_EQ (none.bounds, juce::Rectangle<int> (3, 4, 0, 0)) << "no normal image: no natural size";
    EXPECT_EQ (none.normal, nullptr);
}

// The cross fills only part of its canvas. The natural size must come from the canvas, or the
// picture would be shifted or cropped when drawn.
TEST (VEXLDrawableButton, APictureDrawnInsideItsCanvasGivesTheCanvasSizeAndIsNotCutOff)
{
    WidgetSkin skin;
    VEXLDrawableButton::PROPERTIES p;
    VEXLDrawableButton::ReadSkinProperties (
        &skin.store, WidgetSkin::Widget (juce::String ("positionX=\"7\" positionY=\"6\" imageNormal=\"") + WidgetSkin::kInsetSvg + "\"").get(), p);
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (7, 6, 32, 32));

    auto button = VEXLDrawableButton::CreateFromProperties (p);
    const auto image = button->createComponentSnapshot (button->getLocalBounds());
    juce::Rectangle<int> drawn;
    // Builds the smallest rectangle round all pixels more than half opaque, so faint smoothed
    // edges don't widen it. The first hit starts the rectangle and later ones extend it.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 128)
                drawn = drawn.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : drawn.getUnion ({ x, y, 1, 1 });
    // Being inside the rectangle from 8 to 24 rules out a shifted drawing, and the minimum of 10
    // each way rules out one that was cut short.
    EXPECT_TRUE (juce::Rectangle<int> (8, 8, 16, 16).contains (drawn) && drawn.getWidth() >= 10 && drawn.getHeight() >= 10)
        << "the cross is drawn where its canvas puts it, whole: " << drawn.toString();
}

TEST (VEXLDrawableButton, DeviceValueShowsPressedAndOpacitiesAreClamped)
{
    WidgetSkin skin;
    VEXLDrawableButton::PROPERTIES p;
    VEXLDrawableButton::ReadSkinProperties (
        &skin.store,
        WidgetSkin::Widget (juce::String ("imageNormal=\"") + WidgetSkin::kBlueSvg + "\" imageDown=\""
                            + WidgetSkin::kRedPng + "\" useOpacity=\"true\" opacityNormal=\"0.5\" opacityDown=\"3\"")
            .get(),
        p);
    auto button = VEXLDrawableButton::CreateFromProperties (p);
    button->setVisible (true);
    // The skin gives 3 for the down opacity, which is cut to 1; 0.5 is within range and stays.
    EXPECT_FLOAT_EQ (button->GetOpacities().down, 1.0f);
    EXPECT_FLOAT_EQ (button->GetOpacities().normal, 0.5f);

    PARAM_VALUE value;
    value.intValue = 0x10001; // only the low word counts
    button->UpdateFromDevice (value);
    EXPECT_EQ (button->getState(), juce::Button::buttonDown);
    EXPECT_EQ (button->GetParamValue(), 1);
    EXPECT_EQ (lfrender::Render (*button).getPixelAt (2, 2), juce::Colours::red) << "the down image";
    // The whole number isn't zero but its low word is, so the button must come up again.
    value.intValue = 0x10000;
    button->UpdateFromDevice (value);
    EXPECT_EQ (button->getState(), juce::Button::buttonNormal);
    EXPECT_EQ (button->GetParamValue(), 0);
    // Half of 255 is about 128, and the margin of 2 allows for rounding.
    EXPECT_NEAR (lfrender::Render (*button).getPixelAt (5, 5).getAlpha(), 128, 2) << "normal image at 0.5";
}

// A click starts the timer. The ticks are called directly, so the count is exact and no time has
// to pass.
TEST (VEXLDrawableButton, LookTimerStopsAtTheTenthTickOrOnceAModalComponentHasGone)
{
    auto button = MakeButton();
    button->clicked (juce::ModifierKeys());
    for (int tick = 1; tick < 10; ++tick)
    {
        button->timerCallback();
        EXPECT_TRUE (button->isTimerRunning()) << tick;
    }
    button->timerCallback();
    EXPECT_FALSE (button->isTimerRunning());

    juce::Component dialog;
    button->clicked (juce::ModifierKeys());
    // The dialog opens after the click, so the modal check must happen on each tick and not just
    // once when the timer starts.
    dialog.enterModalState (false);
    // Thirty ticks are well past the limit of ten, so only the dialog can be keeping the timer
    // alive.
    for (int tick = 0; tick < 30; ++tick)
        button->timerCallback();
    EXPECT_TRUE (button->isTimerRunning()) << "waits as long as the modal component is up";
    dialog.exitModalState (0);
    button->timerCallback();
    EXPECT_FALSE (button->isTimerRunning()) << "the first tick after it has gone";
    button->stopTimer();
}

TEST (VEXLDrawableButton, EnablingHelpersSetAlphaAndRedraw)
{
    juce::Component c;
    SetComponentEnabled (&c, false, true, 0.3f, 0.9f);
    EXPECT_FALSE (c.isEnabled());
    // JUCE stores a component's alpha in eight bits, so 0.3 comes back slightly off.
    EXPECT_NEAR (c.getAlpha(), 0.3f, 0.01f);
    SetComponentEnabled (&c, true, false, 0.3f, 0.9f);
    EXPECT_TRUE (c.isEnabled());
    EXPECT_NEAR (c.getAlpha(), 0.3f, 0.01f) << "without useAlpha the alpha stays";
    // A null component must be ignored. There is nothing to check afterwards; getting past the
    // call is the test.
    SetComponentEnabled (nullptr, true, true, 0.0f, 1.0f);

    struct Counting : juce::Component
    {
        void enablementChanged() override { ++changes; }
        int changes = 0;
    } counting;
    // The refresh turns the component off and on again. JUCE calls enablementChanged just when the
    // flag really changes, hence two calls and an enabled component at the end.
    RefreshEnabledState (&counting);
    EXPECT_TRUE (counting.isEnabled());
    EXPECT_EQ (counting.changes, 2);
}

TEST (VEXLDrawableButton, LabelCoversTheButtonAndShowsTheParameterName)
{
    auto button = MakeButton();
    EXPECT_EQ (button->GetLabel(), nullptr);
    // A zero width is replaced by the button's 30 while the given height of 8 stays.
    button->SetLabel ({ 0, 0, 0, 8 }, juce::Justification::centred, nullptr, 0xff112233, 11.0f);
    ASSERT_NE (button->GetLabel(), nullptr);
    EXPECT_EQ (button->GetLabel()->getBounds(), juce::Rectangle<int> (0, 0, 30, 8));
    button->SetLabel ({}, juce::Justification::centred, nullptr, 0xff112233, 11.0f);
    EXPECT_EQ (button->GetLabel()->getBounds(), button->getLocalBounds()) << "a zero size covers the button";
    EXPECT_EQ (button->getNumChildComponents(), 1) << "one label, made once";
    EXPECT_FLOAT_EQ (button->GetLabel()->getFont().getHeight(), 11.0f);

    button->SetName ("Tap");
    EXPECT_EQ (button->GetLabel()->getText(), "Tap");
    // No label colours were set here, so hovering must leave the colour given to SetLabel.
    button->mouseEnter (gestures::MouseAt (*button));
    EXPECT_EQ (button->GetLabel()->findColour (juce::Label::textColourId), juce::Colour (0xff112233));
}
