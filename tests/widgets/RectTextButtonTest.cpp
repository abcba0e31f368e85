/*
 * Checks a button drawn from skin shapes, images and labels, with a separate set of content for
 * normal, over and down and for their mouse-over variants. Most tests build a button from XML
 * through Skin, put it in a state and sample pixels of an off-screen rendering; others fill the
 * layers by hand and ask ChooseLook directly. The later tests cover accessibility titles,
 * arguments out of range, and the change codes sent on a click. Colours are flat and plain so that
 * one pixel tells which look was drawn.
 */
#include "widgets/RectTextButton.h"

#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "support/SkinTestArchives.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

using gestures::Changes;

namespace
{
const juce::Colour kRed (0xFFFF0000), kGreen (0xFF00FF00), kBlue (0xFF0000FF), kYellow (0xFFFFFF00);

// A 10 x 10 square of one colour: however it is scaled, a pixel within it tells which drawing was
// used.
juce::MemoryBlock Svg (const char* fill)
{
    return TextBlock (juce::String ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                    "<rect width=\"10\" height=\"10\" fill=\"")
                      + fill + "\"/></svg>");
}

/** A store with two drawings ("svg/red.svg", "svg/green.svg") and a font. */
struct Skin
{
    Skin()
    {
        // The archive is a member, so it lives as long as the store that was loaded from it.
        archive = MakeArchive ({ { "svg/red.svg", Svg ("#ff0000") }, { "svg/green.svg", Svg ("#00ff00") } });
        const auto ok = store.LoadResources (archive->Zip()).wasOk();
        EXPECT_TRUE (ok);
    }

    std::unique_ptr<RectTextButton> Build (const juce::String& xml)
    {
        // The parsed element is kept here, so a test can use it again after building; the next
        // Build replaces it.
        element = juce::parseXML (xml);
        EXPECT_NE (element, nullptr) << xml;
        return RectTextButton::CreateFromSkin (&store, element.get());
    }

    std::unique_ptr<SkinTestArchive> archive;
    Vort3SkinManager store;
    std::unique_ptr<juce::XmlElement> element;
};

// The shape fills the whole 40 x 20 button the tests use, so the last one drawn hides those
// beneath it. Further attributes, such as mouseOver, go in through extra.
juce::String Shape (const char* state, const char* colour, const char* extra = "")
{
    return juce::String ("<shape type=\"rect_fill\" bounds=\"0,0,40,20\" color=\"") + colour + "\" btnState=\"" + state
         + "\" " + extra + "/>";
}

juce::Colour CentreIn (RectTextButton& b, juce::Button::ButtonState state)
{
    // Sets the state directly, with no mouse involved, and then reads the middle of a 40 x 20
    // button.
    b.setState (state);
    return lfrender::Render (b).getPixelAt (20, 10);
}
} // namespace

TEST (RectTextButton, MomentaryButtonShowsTheLookOfItsState)
{
    Skin skin;
    auto b = skin.Build ("<Widget name=\"btnHelp\" bounds=\"5,6,40,20\">" + Shape ("buttonNormal", "FFFF0000")
                         + Shape ("buttonOver", "FF00FF00") + Shape ("buttonDown", "FF0000FF") + "</Widget>");
    ASSERT_NE (b, nullptr);
    // The widget's bounds place the button in its parent, while the shapes inside are measured
    // from the button's own corner.
    EXPECT_EQ (b->getBounds(), juce::Rectangle<int> (5, 6, 40, 20));
    EXPECT_EQ (b->getName(), "btnHelp");
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonNormal), kRed);
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonOver), kGreen);
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonDown), kBlue);

    // Without "buttonOver" elements a momentary button shows nothing under the mouse.
    auto bare = skin.Build ("<Widget bounds=\"0,0,40,20\">" + Shape ("buttonNormal", "FFFF0000")
                            + Shape ("buttonDown", "FF0000FF") + "</Widget>");
    // A push button does not fall back on its normal look here: the missing over look leaves it
    // empty.
    bare->setState (juce::Button::buttonOver);
    const auto over = lfrender::Render (*bare);
    EXPECT_EQ (lfrender::CountPainted (over, over.getBounds()), 0);
}

TEST (RectTextButton, ToggleButtonKeepsItsOffOrOnLookWithoutAnOverLook)
{
    Skin skin;
    auto b = skin.Build ("<Widget bounds=\"0,0,40,20\" isToggle=\"true\">" + Shape ("buttonNormal", "FFFF0000")
                         + Shape ("buttonDown", "FF0000FF") + "</Widget>");
    EXPECT_TRUE (b->isToggleable());
    EXPECT_FALSE (b->getClickingTogglesState()); // the owner sets the state
    // Under the mouse an off toggle with no over look stays red, and once on it stays blue, so its
    // state can still be read.
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonOver), kRed);
    b->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonOver), kBlue);
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonNormal), kBlue);
}

TEST (RectTextButton, MouseOverVariantsShowOnlyInTheirStateUnderTheMouse)
{
    Skin skin;
    auto b = skin.Build ("<Widget bounds=\"0,0,40,20\" isToggle=\"true\">" + Shape ("buttonNormal", "FFFF0000")
                         + Shape ("buttonNormal", "FFFFFF00", "mouseOver=\"true\"") + Shape ("buttonOver", "FF00FF00")
                         + Shape ("buttonDown", "FF0000FF") + "</Widget>");
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonNormal), kRed);
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonOver), kYellow); // the variant wins over the shared over look
    b->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonOver), kGreen); // on: no down variant, so the over look
    EXPECT_EQ (CentreIn (*b, juce::Button::buttonNormal), kBlue);
}

TEST (RectTextButton, LookIsChosenForEachKindOfContentOnItsOwn)
{
    RectTextButton b;
    b.setBounds (0, 0, 40, 20);
    RectTextButton::SHAPE_LAYER layer;
    layer.rectangle = { 0, 0, 40, 20 };
    // The first argument is the state: 0 normal, 1 over, 2 down. The layer's mouseOver flag is
    // left unset, so this lands in the shared over look and not in a variant.
    b.AddLayer (1, layer);                 // shapes: only an over look
    b.SetLayerText (0, "normal", false);   // labels: normal and its variant
    b.SetLayerText (0, "hovered", true);
    using L = RectTextButton;
    // The first five fields are the button's condition; the last two are the looks expected for
    // shapes and for labels.
    struct Case { bool toggle, on, pressedLook, highlighted, down; int shapes, label; };
    // In the fifth row, an off toggle under the mouse, shapes have no variant and take the over
    // look, while labels do have one and take LOOK_NORMAL_OVER. In the sixth row the toggle is on:
    // shapes again take the over look, but labels have neither a down variant nor an over look and
    // stay with LOOK_DOWN. In the last two rows the pressed look is in use but empty, so the off
    // or on look is shown, even though the mouse is over the button.
    const Case cases[] = {
        { false, false, false, false, false, L::LOOK_NORMAL, L::LOOK_NORMAL },
        { false, false, false, true, false, L::LOOK_OVER, L::LOOK_OVER },
        { false, false, false, true, true, L::LOOK_DOWN, L::LOOK_DOWN },
        { true, false, false, false, false, L::LOOK_NORMAL, L::LOOK_NORMAL },
        { true, false, false, true, false, L::LOOK_OVER, L::LOOK_NORMAL_OVER },
        { true, true, false, true, false, L::LOOK_OVER, L::LOOK_DOWN },
        { true, true, false, false, false, L::LOOK_DOWN, L::LOOK_DOWN },
        { true, false, true, true, true, L::LOOK_NORMAL, L::LOOK_NORMAL }, // pressed look empty
        { true, true, true, true, true, L::LOOK_DOWN, L::LOOK_DOWN },
    };
    for (const auto& c : cases)
    {
        // The same button serves each case, so the three settings are written anew every time.
        b.setToggleable (c.toggle);
        b.setToggleState (c.on, juce::dontSendNotification);
        b.SetUsePressedLook (c.pressedLook);
        EXPECT_EQ (b.ChooseLook (L::CONTENT_SHAPES, c.highlighted, c.down), c.shapes);
        EXPECT_EQ (b.ChooseLook (L::CONTENT_LABEL, c.highlighted, c.down), c.label);
        // No look has images: a toggle keeps its off or on look, a push button its state's.
        EXPECT_EQ (b.ChooseLook (L::CONTENT_IMAGES, c.highlighted, c.down),
                   c.toggle ? (c.on ? L::LOOK_DOWN : L::LOOK_NORMAL) : c.shapes);
    }
}

TEST (RectTextButton, PressedLookShowsWhileAToggleIsHeldDown)
{
    RectTextButton b;
    b.setBounds (0, 0, 40, 20);
    b.setToggleable (true);
    RectTextButton::SHAPE_LAYER layer;
    layer.rectangle = { 0, 0, 40, 20 };
    layer.colour = kRed.getARGB();
    b.AddLayer (0, layer);
    // The same layer is changed and used again; the first one stays red in the button, as the next
    // check shows.
    layer.colour = kYellow.getARGB();
    b.AddPressedLayer (layer);
    EXPECT_EQ (CentreIn (b, juce::Button::buttonDown), kRed); // pressed look not in use
    b.SetUsePressedLook (true);
    EXPECT_EQ (CentreIn (b, juce::Button::buttonDown), kYellow);
    // The pressed look is bound to the button being held down: merely under the mouse, the toggle
    // shows its off look again.
    EXPECT_EQ (CentreIn (b, juce::Button::buttonOver), kRed);
}

TEST (RectTextButton, ShapeTypesAndOpacity)
{
    struct Case { const char* type; juce::Point<int> painted, clear; };
    // Each type has a pixel it must paint and one it must leave empty; -1 means there is none to
    // check, as a filled rectangle covers everything. The arrow is wide at the top and narrows
    // downwards, so 2,1 is painted and 2,18 is not. The two line types leave the middle open.
    const Case cases[] = {
        { "rect_fill", { 1, 1 }, { -1, -1 } },
        { "ellipse_fill", { 20, 10 }, { 1, 1 } },
        { "down_arrow", { 2, 1 }, { 2, 18 } },
        { "rect_line", { 0, 10 }, { 20, 10 } },
        { "ellipse_line", { 20, 0 }, { 20, 10 } },
        { "some_other", { 1, 1 }, { -1, -1 } }, // read as rect_fill
    };
    Skin skin;
    for (const auto& c : cases)
    {
        auto b = skin.Build (juce::String ("<Widget bounds=\"0,0,40,20\"><shape type=\"") + c.type
                             + "\" bounds=\"0,0,40,20\" lineThickness=\"2\" color=\"7FFF0000\"/></Widget>");
        const auto image = lfrender::Render (*b);
        // The colour's own alpha is replaced by the layer's opacity (1.0).
        EXPECT_EQ (image.getPixelAt (c.painted.x, c.painted.y), kRed) << c.type;
        if (c.clear.x >= 0)
        {
            EXPECT_EQ (image.getPixelAt (c.clear.x, c.clear.y).getAlpha(), 0) << c.type;
        }
    }
    auto faint = skin.Build ("<Widget bounds=\"0,0,40,20\"><shape bounds=\"0,0,40,20\" color=\"FFFF0000\" opacity=\"0.5\"/></Widget>");
    // Half of 255 is 127.5, so an alpha near 128 shows that the opacity reached the drawing.
    EXPECT_NEAR (lfrender::Render (*faint).getPixelAt (20, 10).getAlpha(), 128, 2);
    auto colourless = skin.Build ("<Widget bounds=\"0,0,40,20\"><shape bounds=\"0,0,40,20\"/></Widget>");
    // A shape without a colour is still stored and counted, although it paints nothing.
    EXPECT_EQ (colourless->GetNumShapes (RectTextButton::LOOK_NORMAL), 1);
    const auto none = lfrender::Render (*colourless);
    EXPECT_EQ (lfrender::CountPainted (none, none.getBounds()), 0); // no "color": never drawn
}

TEST (RectTextButton, LabelGrammarDefaults)
{
    Skin skin;
    // The first label names no state and serves the normal look; the second has no colour; the
    // third has an unknown state and is a mouse-over label.
    auto b = skin.Build ("<Widget bounds=\"10,10,80,30\"><label text=\"Refresh\" color=\"FFFFFFFF\"/>"
                         "<label text=\"Hidden\" btnState=\"buttonDown\"/>"
                         "<label text=\"Third\" btnState=\"elsewhere\" mouseOver=\"true\" color=\"FF00FF00\"/></Widget>");
    const auto normal = b->GetLayerStyle (0, false);
    EXPECT_EQ (normal.text, "Refresh");
    EXPECT_EQ (normal.rectangle, juce::Rectangle<float> (0, 0, 80, 30)); // no bounds: the whole button
    EXPECT_EQ (normal.justification, 0);                               // no textJustify: top left
    EXPECT_FLOAT_EQ (normal.font.getHeight(), 12.0f);
    EXPECT_EQ (b->GetLayerStyle (2, false).text, "Hidden");
    EXPECT_EQ (b->GetLayerStyle (2, false).colour, 0u); // no colour: invisible
    // Any other state name reaches every look (here their mouse-over variants).
    EXPECT_EQ (b->GetLayerText (0, true), "Third");
    // The over look has no variant of its own, so a mouse-over label for it is stored in the look
    // itself.
    EXPECT_EQ (b->GetLayerText (1, false), "Third");
    EXPECT_EQ (b->GetLayerText (2, true), "Third");

    const auto image = lfrender::Render (*b);
    // No horizontal flag: the text starts at the left (the framework centres it vertically).
    EXPECT_GT (lfrender::CountNear (image, { 0, 0, 45, 30 }, juce::Colours::white, 60), 5);
    // The text is short enough to end before x = 50, so white pixels here would mean it had been
    // centred or set to the right.
    EXPECT_EQ (lfrender::CountNear (image, { 50, 0, 30, 30 }, juce::Colours::white, 60), 0);
    // The down look holds the text "Hidden" with colour 0, so it must paint no pixel.
    b->setState (juce::Button::buttonDown);
    const auto down = lfrender::Render (*b);
    EXPECT_EQ (lfrender::CountPainted (down, down.getBounds()), 0);
}

TEST (RectTextButton, ShadowWithoutRadiusStillShowsTheText)
{
    Skin skin;
    // Runs once without a radius and once with 3; the text must appear both times, the shadow only
    // with the radius.
    for (const char* radius : { "", "dropshadowRadius=\"3\"" })
    {
        auto b = skin.Build (juce::String ("<Widget bounds=\"0,0,80,30\"><label text=\"WWW\" color=\"FFFFFF00\" "
                                           "textJustify=\"centred\" fontSize=\"20\" useDropshadow=\"true\" "
                                           "dropshadowColor=\"FF0000FF\" dropshadowOffset=\"2,2,9\" ")
                             + radius + "/></Widget>");
        const auto style = b->GetLayerStyle (0, false);
        EXPECT_TRUE (style.dropShadowOn);
        // The offset is given as three numbers, "2,2,9"; the first two are used and the third has
        // no effect.
        EXPECT_EQ (style.shadowOffsetX, 2);
        EXPECT_EQ (style.shadowOffsetY, 2);
        const auto image = lfrender::Render (*b);
        EXPECT_GT (lfrender::CountNear (image, image.getBounds(), kYellow, 30), 20) << radius;
        // The wide tolerance takes in the shadow's blurred edge. The yellow text is not counted
        // with it, as it differs from blue by 255 in red, green and blue alike.
        const int shadow = lfrender::CountNear (image, image.getBounds(), juce::Colour (0xFF0000FF), 200);
        if (juce::String (radius).isEmpty())
            EXPECT_EQ (shadow, 0);
        else
            EXPECT_GT (shadow, 0);
    }
}

TEST (RectTextButton, ImagesInheritTheNameAndRectangleBeforeThem)
{
    Skin skin;
    auto b = skin.Build ("<Widget bounds=\"100,50,40,20\"><image image=\"svg/red.svg\"/>"
                         "<image image=\"svg/green.svg\" imageBounds=\"0,0,10,10\"/>"
                         "<image imageBounds=\"30,10,10,10\"/><image image=\"svg/absent.svg\"/></Widget>");
    // Four images are listed, but the last names a drawing the store does not have and is not
    // added.
    EXPECT_EQ (b->GetNumImages (RectTextButton::LOOK_NORMAL), 3);
    const auto image = lfrender::Render (*b);
    // The first has no rectangle and covers the button, not the place the button sits at.
    EXPECT_EQ (image.getPixelAt (20, 15), kRed);
    EXPECT_EQ (image.getPixelAt (5, 5), kGreen);
    EXPECT_EQ (image.getPixelAt (35, 15), kGreen); // the third takes the second's drawing
    // Images without a state were given to each look, so clearing the normal one leaves the three
    // of the over look in place.
    b->ClearDrawables (0);
    EXPECT_EQ (b->GetNumImages (RectTextButton::LOOK_NORMAL), 0);
    EXPECT_EQ (b->GetNumImages (RectTextButton::LOOK_OVER), 3);
}

TEST (RectTextButton, MasterLabelTextsAndAccessibility)
{
    Skin skin;
    auto b = skin.Build ("<Widget name=\"btnRefresh\" bounds=\"0,0,80,30\" toolTip=\"Reload the list\" accessibilityLabel=\"Refresh\">"
                         "<label text=\"Go\" color=\"FFFFFFFF\"/><master_label text=\"Master\" color=\"FFFFFFFF\"/>"
                         "<master_label text=\"Ignored\"/></Widget>");
    EXPECT_EQ (b->getTooltip(), "Reload the list");
    EXPECT_EQ (b->getDescription(), "Reload the list");
    // The first master label counts and the second is ignored.
    EXPECT_EQ (b->GetText(), "Master");
    // Replaces the texts of the looks and their variants, but the master label keeps its own.
    b->SetAllTexts ("All");
    EXPECT_EQ (b->GetText(), "Master");
    EXPECT_EQ (b->GetLayerText (1, false), "All");
    EXPECT_EQ (b->GetLayerText (2, true), "All");
    EXPECT_EQ (b->GetLayerStyle (0, false).text, "All");

    lfrender::Render (*b);
    // issue 115: the title says what is drawn; the name stays the skin's, which owners
    // dispatch clicks on.
    EXPECT_EQ (b->getName(), "btnRefresh");
    // The title joins the skin's accessibility label and the drawn text. When both are the same
    // word, as below, it is said once and not as "Refresh: Refresh".
    EXPECT_EQ (b->getTitle(), "Refresh: Master");
    b->SetText ("Refresh");
    lfrender::Render (*b);
    EXPECT_EQ (b->getTitle(), "Refresh");

    // Without a store or without an element there is nothing to build from, and the result is
    // null.
    EXPECT_EQ (RectTextButton::CreateFromSkin (nullptr, skin.element.get()), nullptr);
    EXPECT_EQ (RectTextButton::CreateFromSkin (&skin.store, nullptr), nullptr);
}

TEST (RectTextButton, LayerEditsAndOutOfRangeArguments)
{
    RectTextButton b ("named");
    EXPECT_EQ (b.getName(), "named");
    b.setBounds (0, 0, 40, 20);
    RectTextButton::SHAPE_LAYER layer;
    layer.rectangle = { 0, 0, 40, 20 };
    // With this flag, state 2 means LOOK_DOWN_OVER and not LOOK_DOWN.
    layer.mouseOver = true;
    b.AddLayer (2, layer);
    // State 7 does not exist; the call must be ignored and add nothing to the looks.
    b.AddLayer (7, layer);
    EXPECT_EQ (b.GetNumShapes (RectTextButton::LOOK_DOWN_OVER), 1);
    // Returns true only when the layer exists. The three calls after it each miss in one way: a
    // position past the end, the look without the variant, and a state out of range.
    EXPECT_TRUE (b.SetLayerColour (2, true, 0, kBlue.getARGB()));
    EXPECT_FALSE (b.SetLayerColour (2, true, 1, kBlue.getARGB()));
    EXPECT_FALSE (b.SetLayerColour (2, false, 0, kBlue.getARGB()));
    EXPECT_FALSE (b.SetLayerColour (5, true, 0, kBlue.getARGB()));
    b.ClearLayers (2); // both down looks
    EXPECT_EQ (b.GetNumShapes (RectTextButton::LOOK_DOWN_OVER), 0);
    EXPECT_EQ (b.GetLayerText (9, false), "");
    // A null drawable is not stored, so the count stays at 0.
    b.SetLayerDrawable (0, nullptr, {}, false, 1.0f);
    EXPECT_EQ (b.GetNumImages (RectTextButton::LOOK_NORMAL), 0);
}

TEST (RectTextButton, ClickSendsTheChosenCodeAndDisabledLabelsDim)
{
    RectTextButton b;
    b.setBounds (0, 0, 40, 20);
    b.setVisible (true);
    gestures::ChangeRecorder recorder (b);
    // The chosen code decides what a click sends: this one arrives as 11 with value 0.
    b.SetBtnClickedChangeCode (PCC_COMPANION);
    gestures::Click (b, { 5, 5 }, gestures::kLeft);
    EXPECT_EQ (recorder.Take (1), (Changes { { 11, 0 } }));
    b.setEnabled (false);
    gestures::Click (b, { 5, 5 }, gestures::kLeft);
    EXPECT_TRUE (recorder.Take().empty()); // a disabled button sends nothing
    b.setEnabled (true);
    b.onClick = [] {};
    // Choosing a code installs the button's own click handler, so an onClick set before it is
    // lost; an owner who needs both must allow for that.
    b.SetBtnClickedChangeCode (PCC_CLICK); // replaces the owner's handler
    gestures::Click (b, { 5, 5 }, gestures::kLeft);
    EXPECT_EQ (recorder.Take (1), (Changes { { 1, 0 } }));
    // With no code the handler is removed altogether, and a click then reaches nobody.
    b.SetBtnClickedChangeCode (PCC_NONE);
    EXPECT_FALSE (b.onClick);
    gestures::Click (b, { 5, 5 }, gestures::kLeft);
    EXPECT_TRUE (recorder.Take().empty());

    RectTextButton::LABEL_STYLE style;
    style.text = "WWW";
    style.colour = 0xFFFFFFFF;
    style.fontHeight = 20.0f;
    style.rectangle = { 0, 0, 40, 20 };
    b.SetMasterLabelStyle (style);
    // The strongest alpha among the 800 pixels. The button has no shapes or images here, so it is
    // the label's, and it falls when the label is dimmed.
    auto brightest = [&] {
        const auto image = lfrender::Render (b);
        int best = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                best = juce::jmax (best, (int) image.getPixelAt (x, y).getAlpha());
        return best;
    };
    b.setEnabled (false);
    EXPECT_NEAR (b.getAlpha(), 0.6f, 0.01f);
    // Measured while already disabled, so the 0.6 alpha of the button is the same in both readings
    // and the ratio shows the label's dimming alone, to about half.
    const int undimmed = brightest();
    b.SetDimLabelsWhenDisabled (true);
    EXPECT_NEAR (brightest(), undimmed / 2, 3);
    b.setEnabled (true);
    // Enabling the button again has to bring back its full alpha.
    EXPECT_NEAR (b.getAlpha(), 1.0f, 0.01f);
}
