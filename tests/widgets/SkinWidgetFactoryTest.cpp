/*
 * Runs the skin widget creators against a small in-memory skin and checks the components they
 * build. A test writes one element's attributes into a Skin, hands the store and that element to a
 * creator, and reads back bounds, colours, images and state. Images of different sizes show which
 * one was chosen, since several widgets take their size from one. Other tests fill a record first
 * and build from it, so reading and building are checked apart. The Skin must stay alive while its
 * store and element are in use.
 */
#include "widgets/SkinWidgetFactory.h"

#include "skin/Vort3SkinManager.h"
#include "support/MouseEvents.h"
#include "support/SkinTestArchives.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLOverlay.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLToggleButton.h"
#include "widgets/VEXLWindowSplitter.h"
#include "widgets/VortaneMeter.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
/** A store with "up.png" (40 by 20), "led.png" (8 by 6) and a 3 by 3 placeholder, and one
    `Widget` element built from the attributes given. */
struct Skin
{
    // Loads the XML before the images. EXPECT is used because the fatal ASSERT macros return from
    // the function and do not compile in a constructor, so a failed load is reported but the test
    // runs on.
    explicit Skin (const juce::String& attributes)
    {
        const juce::String xml = "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\"><S><Widget " + attributes
                                 + "/></S></SKIN>";
        EXPECT_TRUE (store.LoadSkinXml (TextBlock (xml), 2.0).wasOk());
        // The three sizes, 40 by 20, 8 by 6 and 3 by 3, tell the images apart by width alone, and
        // the last is what a name not in the archive resolves to.
        archive = MakeArchive ({ { "up.png", MakePng (juce::Colours::red, 40, 20) },
                                 { "led.png", MakePng (juce::Colours::lime, 8, 6) },
                                 { SkinManager::kMissingImageName, MakePng (juce::Colours::blue, 3, 3) } });
        EXPECT_TRUE (store.LoadResources (archive->Zip()).wasOk());
    }

    // Points into the store's own document, to the first child of S, so the result is good only as
    // long as this Skin.
    const juce::XmlElement* Element() const
    {
        return store.GetSkinXml()->getChildByName ("S")->getFirstChildElement();
    }

    Vort3SkinManager store;
    // Kept as a member so that the zip given to the store outlives the constructor; declared after
    // the store, it is destroyed first.
    std::unique_ptr<SkinTestArchive> archive;
};

// Expected colours for one set of attributes; 0 stands for a colour that no attribute supplies.
struct PaintedCase
{
    const char* attributes;
    juce::uint32 normal, over, down; // border colour per state
    juce::uint32 overLabel;
};
} // namespace

TEST (SkinWidgetFactory, EveryCreatorBuildsNothingWithoutElementOrStore)
{
    // A name alone is enough for the creators below: they all build from an element with no size,
    // image or colour.
    Skin skin ("name=\"w\"");
    const SkinManager* store = &skin.store;
    const auto* e = skin.Element();
    using Make = std::function<bool (const SkinManager*, const juce::XmlElement*)>;
    // Each entry reduces a creator to whether it built something, which gives creators with
    // different results and extra arguments one signature. A new creator that takes a store and an
    // element needs only a row here.
    const std::pair<const char*, Make> creators[] = {
        { "toggle", [] (auto* s, auto* x) { return CreateToggleButtonFromSkin (s, x, true) != nullptr; } },
        { "led", [] (auto* s, auto* x) { return CreateLedFromSkin (s, x, "l") != nullptr; } },
        { "check box", [] (auto* s, auto* x) { return CreateCheckBoxFromSkin (s, x) != nullptr; } },
        { "text editor", [] (auto* s, auto* x) { return CreateTextEditorFromSkin (s, x, "t") != nullptr; } },
        { "painted", [] (auto* s, auto* x) { return CreatePaintedButtonFromSkin (s, x, false) != nullptr; } },
        { "readout", [] (auto* s, auto* x) { return CreateReadoutFromSkin (s, x, "r", nullptr) != nullptr; } },
        { "drawable",
          [] (auto* s, auto* x) { return CreateDrawableButtonFromSkin (s, x, "d", nullptr, false) != nullptr; } },
        { "combo box", [] (auto* s, auto* x) { return CreateComboBoxFromSkin (s, x, "c") != nullptr; } },
        { "overlay", [] (auto* s, auto* x) { return CreateOverlayFromSkin (s, x) != nullptr; } },
        { "simple toggle", [] (auto* s, auto* x) { return CreateSimpleToggleFromSkin (s, x, false) != nullptr; } },
        { "label", [] (auto* s, auto* x) { return CreateLabelFromSkin (s, x, "n") != nullptr; } },
        { "meter", [] (auto* s, auto* x) { return CreateMeterFromSkin (s, x) != nullptr; } },
    };
    for (const auto& [kind, make] : creators)
    {
        EXPECT_TRUE (make (store, e)) << kind;
        EXPECT_FALSE (make (nullptr, e)) << kind << " without a store";
        EXPECT_FALSE (make (store, nullptr)) << kind << " without an element";
    }
    // The splitter's creator takes no store, so it cannot join the table.
    EXPECT_NE (CreateWindowSplitterFromSkin (e), nullptr);
    EXPECT_EQ (CreateWindowSplitterFromSkin (nullptr), nullptr);

    TEXT_EDITOR_PROPERTIES editor;
    // A text set beforehand shows that a null store or element leaves the record untouched instead
    // of clearing it.
    editor.toolTip = "kept";
    ApplyTextEditorSkin (nullptr, e, editor);
    ApplyTextEditorSkin (store, nullptr, editor);
    EXPECT_EQ (editor.toolTip, "kept");
    COMBO_BOX_PROPERTIES box;
    box.toolTip = "kept";
    ApplyComboBoxSkin (nullptr, e, box);
    EXPECT_EQ (box.toolTip, "kept");
}

TEST (SkinWidgetFactory, PaintedButtonStateColoursDefaultToTheNormalOnes)
{
    // Over and down fall back to normal independently. In the second case down is 405060 while
    // over stays 102030; in the third, over is 708090 while down stays 102030. With no colours
    // given, the expected values are 0.
    const PaintedCase cases[] = {
        { "borderNormalColor=\"ff102030\" labelNormalColor=\"ff777777\"", 0xff102030, 0xff102030, 0xff102030,
          0xff777777 },
        { "borderNormalColor=\"ff102030\" borderDownColor=\"ff405060\"", 0xff102030, 0xff102030, 0xff405060, 0 },
        { "borderNormalColor=\"ff102030\" borderOverColor=\"ff708090\"", 0xff102030, 0xff708090, 0xff102030, 0 },
        { "borderNormalColor=\"ff102030\" labelOverColor=\"ff0000ff\"", 0xff102030, 0xff102030, 0xff102030,
          0xff0000ff },
        { "", 0, 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        Skin skin (juce::String ("width=\"60\" height=\"30\" ") + c.attributes);
        auto button = CreatePaintedButtonFromSkin (&skin.store, skin.Element(), true);
        ASSERT_NE (button, nullptr);
        EXPECT_EQ (button->ChooseColours (false, false).border, c.normal) << c.attributes;
        EXPECT_EQ (button->ChooseColours (true, false).border, c.over) << c.attributes;
        EXPECT_EQ (button->ChooseColours (false, true).border, c.down) << c.attributes;
        EXPECT_EQ (button->ChooseColours (true, false).label, c.overLabel) << c.attributes;
        EXPECT_TRUE (button->getWantsKeyboardFocus());
        EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (0, 0, 60, 30));
    }
}

// A toggle that is on looks on under the pointer when its skin says so; by default the
// pointer's over colours show, as the button's own reader has it.
TEST (SkinWidgetFactory, AToggleKeepsItsOnLookUnderThePointerWhenItsSkinSaysSo)
{
    // Normal and over fills are equal while the down fill differs, so an on toggle that shows its
    // over colours has the fill of an off one.
    const juce::String toggle ("width=\"60\" height=\"30\" toggleMode=\"true\" fillNormalColor1=\"ff2a2a2a\" "
                               "fillOverColor1=\"ff2a2a2a\" fillDownColor1=\"ffffbc00\" labelNormalColor=\"ff888888\" "
                               "labelOverColor=\"ffffffff\" labelDownColor=\"ff000000\"");
    // No attribute and "true" give the same fill, so true is the default; "false" lets the down
    // set win over the pointer.
    for (const auto& [attribute, shownFill] : { std::pair { "", 0xff2a2a2au }, std::pair { "overWhenToggledOn=\"true\"", 0xff2a2a2au },
                                                std::pair { "overWhenToggledOn=\"false\"", 0xffffbc00u } })
    {
        Skin skin (toggle + " " + attribute);
        auto button = CreatePaintedButtonFromSkin (&skin.store, skin.Element(), false);
        ASSERT_NE (button, nullptr);
        button->setToggleState (true, juce::dontSendNotification);
        EXPECT_EQ (button->ChooseColours (true, false).fill1, shownFill) << attribute;
        // Away from the pointer the setting has no effect: an on toggle shows its down fill in all
        // three cases.
        EXPECT_EQ (button->ChooseColours (false, false).fill1, 0xffffbc00u) << attribute;
    }
}

TEST (SkinWidgetFactory, PaintedButtonTakesGradientsToggleModeAndItsLabelText)
{
    Skin skin ("bounds=\"4,5,60,30\" toggleMode=\"true\" fillNormalColor1=\"ff111111\" fillNormalColor2=\"ff222222\" "
               "fillNormalGradient=\"true\" fillDownColor1=\"ff333333\" labelText=\"Go\" toolTip=\"tip\"");
    auto button = CreatePaintedButtonFromSkin (&skin.store, skin.Element(), false);
    EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (4, 5, 60, 30));
    EXPECT_TRUE (button->getClickingTogglesState());
    const auto normal = button->ChooseColours (false, false);
    EXPECT_TRUE (normal.gradient);
    EXPECT_EQ (normal.fill1, 0xff111111u);
    EXPECT_EQ (normal.fill2, 0xff222222u);
    button->setToggleState (true, juce::dontSendNotification);
    // Being on selects the down set even with the down flag false. The gradient flag belongs to
    // each set and is not taken over from normal, so this fill is plain.
    const auto down = button->ChooseColours (false, false);
    EXPECT_FALSE (down.gradient);
    EXPECT_EQ (down.fill1, 0xff333333u);
    EXPECT_EQ (button->GetName(), "Go");
    EXPECT_EQ (button->getTooltip(), "tip");
    EXPECT_FALSE (button->getWantsKeyboardFocus());
}

TEST (SkinWidgetFactory, ToggleStateColoursDefaultToTheOnColour)
{
    struct Case
    {
        const char* attributes;
        juce::uint32 normal, over;
    };
    // The fallback is the on colour, not the off one. In the second case the pointer brings blue,
    // the on colour, though off is red; in the third, off itself becomes blue. The first gives no
    // on colour, so off and on are both 0.
    const Case cases[] = {
        { "labelFontColorOver=\"ff00ff00\"", 0, 0xff00ff00 },
        { "labelFontColorOn=\"ff0000ff\" labelFontColorOff=\"ffff0000\"", 0xffff0000, 0xff0000ff },
        { "labelFontColorOn=\"ff0000ff\"", 0xff0000ff, 0xff0000ff },
    };
    for (const auto& c : cases)
    {
        Skin skin (juce::String ("ctrlBounds=\"0,0,30,10\" ") + c.attributes);
        auto toggle = CreateToggleButtonFromSkin (&skin.store, skin.Element(), false);
        EXPECT_EQ (toggle->GetCurrentColour(), c.normal) << c.attributes;
        // Enter and exit are called directly in this order, since the hover has to end before the
        // on colour is read. The exit at x = 40 lies outside the 30 wide toggle.
        toggle->mouseEnter (mouse::At (*toggle, 2, 2));
        EXPECT_EQ (toggle->GetCurrentColour(), c.over) << c.attributes;
        toggle->mouseExit (mouse::At (*toggle, 40, 2));
        toggle->SetToggleState (true, false);
        // The search for On= matches labelFontColorOn but neither Over nor Off, so only the first
        // case expects 0.
        EXPECT_EQ (toggle->GetCurrentColour(), juce::String (c.attributes).contains ("On=") ? 0xff0000ffu : 0u)
            << c.attributes;
    }

    // The font name is not among the loaded files, and the toggle is built all the same; the plain
    // label colour then serves as the current one.
    Skin plain ("ctrlBounds=\"1,2,30,10\" labelFontColor=\"ff123456\" labelFont=\"none.stf\" text=\"A\"");
    auto toggle = CreateToggleButtonFromSkin (&plain.store, plain.Element(), true);
    EXPECT_EQ (toggle->getBounds(), juce::Rectangle<int> (1, 2, 30, 10));
    EXPECT_EQ (toggle->GetCurrentColour(), 0xff123456u) << "no state colours without their attributes";
    EXPECT_EQ (toggle->GetName(), juce::String()) << "the text is the label's, not the binding's";
    EXPECT_TRUE (toggle->getWantsKeyboardFocus());
}

TEST (SkinWidgetFactory, DrawableButtonStyleSizeAndMouseButtons)
{
    struct Case
    {
        const char* attributes;
        int style;
        juce::Rectangle<int> bounds;
    };
    // A missing style means stretched, but an unknown one means raw, and names match by exact
    // case, so imagefitted is unknown. A size of 0 or none is filled from the up image, each side
    // on its own: width 12 with no height gives 12 by 20. Without an image it stays 0 by 0.
    const Case cases[] = {
        { "upImage=\"up.png\" bounds=\"5,6,0,0\"", juce::DrawableButton::ImageStretched, { 5, 6, 40, 20 } },
        { "upImage=\"up.png\" style=\"imagefitted\"", juce::DrawableButton::ImageRaw, { 0, 0, 40, 20 } },
        { "upImage=\"up.png\" style=\"ImageFitted\" width=\"12\"", juce::DrawableButton::ImageFitted, { 0, 0, 12, 20 } },
        { "upImage=\"up.png\" style=\"ImageAboveTextLabel\" bounds=\"1,2,3,4\"",
          juce::DrawableButton::ImageAboveTextLabel,
          { 1, 2, 3, 4 } },
        { "style=\"Shiny\"", juce::DrawableButton::ImageRaw, { 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
    {
        Skin skin (c.attributes);
        auto button = CreateDrawableButtonFromSkin (&skin.store, skin.Element(), "b", nullptr, false);
        EXPECT_EQ ((int) button->getStyle(), c.style) << c.attributes;
        EXPECT_EQ (button->getBounds(), c.bounds) << c.attributes;
        EXPECT_EQ (button->getName(), "b");
        // The last argument turns on the right button: false here, true for the labelled button
        // below.
        EXPECT_TRUE (button->AcceptsMouseButtons (mouse::kLeft));
        EXPECT_FALSE (button->AcceptsMouseButtons (mouse::kRight));
        EXPECT_EQ (button->GetLabel(), nullptr) << "no label without labelTextRect";
    }

    // labelTextRect is what brings a label into being, and it becomes that label's bounds
    // unchanged.
    Skin labelled ("upImage=\"up.png\" labelTextRect=\"2,2,30,10\" labelFontColor=\"ff00ff00\"");
    auto button = CreateDrawableButtonFromSkin (&labelled.store, labelled.Element(), "b", nullptr, true);
    ASSERT_NE (button->GetLabel(), nullptr);
    EXPECT_EQ (button->GetLabel()->getBounds(), juce::Rectangle<int> (2, 2, 30, 10));
    EXPECT_EQ (button->GetLabel()->findColour (juce::Label::textColourId), juce::Colour (0xff00ff00));
    EXPECT_TRUE (button->AcceptsMouseButtons (mouse::kRight));
    EXPECT_EQ (button->getNormalImage()->getWidth(), 40);
    EXPECT_EQ (button->getToggleState(), false);
}

TEST (SkinWidgetFactory, SingleLineEditorCentresOneLine)
{
    struct Case
    {
        const char* attributes;
        // Half the height less half the font size: 30 gives 15 - 7 = 8, and 10 gives 5 - 7 = -2,
        // which stays negative so that a line taller than its box is still centred. The value for
        // a multiline editor is not checked.
        int topIndent;
        bool multiline;
    };
    const Case cases[] = {
        { "bounds=\"0,0,100,30\" fontSize=\"14\"", 8, false },
        { "bounds=\"0,0,100,31\" fontSize=\"14\"", 8, false }, // 15.5 - 7 truncates to 8
        { "bounds=\"0,0,100,10\" fontSize=\"14\"", -2, false },
        { "bounds=\"0,0,100,30\" fontSize=\"14\" multiline=\"true\"", 0, true },
    };
    for (const auto& c : cases)
    {
        Skin skin (c.attributes);
        auto editor = CreateTextEditorFromSkin (&skin.store, skin.Element(), "field");
        EXPECT_EQ (editor->getName(), "field");
        EXPECT_EQ (editor->isMultiLine(), c.multiline) << c.attributes;
        EXPECT_EQ (editor->getReturnKeyStartsNewLine(), c.multiline) << c.attributes;
        if (! c.multiline)
        {
            EXPECT_EQ (editor->getTopIndent(), c.topIndent) << c.attributes;
            EXPECT_EQ (editor->getLeftIndent(), 4) << c.attributes;
        }
        EXPECT_EQ (editor->getFont().getHeight(), 14.0f);
    }
}

TEST (SkinWidgetFactory, EditorRecordKeepsItsTextsAndTheEditorSetsOnlyGivenColours)
{
    Skin skin ("bounds=\"1,2,50,20\" colorText=\"ff00ff00\" colorBackground=\"ff101010\" toolTip=\"t\" "
               "emptyText=\"type\" emptyTextColor=\"ff808080\" readOnly=\"true\" textJustify=\"centred\"");
    TEXT_EDITOR_PROPERTIES p;
    // Reading and building are two steps here. The record holds colours as text, and they become
    // colours only when the editor is built from it.
    ApplyTextEditorSkin (&skin.store, skin.Element(), p);
    EXPECT_EQ (p.colorText, "ff00ff00") << "colours stay texts in the record";
    EXPECT_EQ (juce::Rectangle<int> (p.x, p.y, p.width, p.height), juce::Rectangle<int> (1, 2, 50, 20));
    EXPECT_EQ (p.justification, juce::Justification::centred);

    auto editor = CreateTextEditorFromProperties (p);
    EXPECT_EQ (editor->findColour (juce::TextEditor::textColourId), juce::Colour (0xff00ff00));
    EXPECT_EQ (editor->findColour (juce::CaretComponent::caretColourId), juce::Colour (0xff00ff00))
        << "the caret takes the text colour";
    EXPECT_EQ (editor->findColour (juce::TextEditor::backgroundColourId), juce::Colour (0xff101010));
    // The skin gives no highlight or outline, so the editor must not hold its own: an unset colour
    // is looked up in the look and feel, and setting one, even to transparent, would override
    // that.
    EXPECT_FALSE (editor->isColourSpecified (juce::TextEditor::highlightColourId));
    EXPECT_FALSE (editor->isColourSpecified (juce::TextEditor::outlineColourId));
    EXPECT_TRUE (editor->isReadOnly());
    EXPECT_EQ (editor->getTextToShowWhenEmpty(), "type");
    EXPECT_EQ (editor->getTooltip(), "t");
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (1, 2, 50, 20));

    TEXT_EDITOR_PROPERTIES unbounded;
    unbounded.width = 77;
    Skin bare ("colorText=\"ff00ff00\"");
    ApplyTextEditorSkin (&bare.store, bare.Element(), unbounded);
    EXPECT_EQ (unbounded.width, 77) << "no bounds attribute leaves the record's";
    EXPECT_EQ (unbounded.justification, juce::Justification::topLeft);
}

TEST (SkinWidgetFactory, LedKindFollowsItsOnImage)
{
    struct Case
    {
        const char* attributes;
        bool imageKind;
        juce::Rectangle<int> bounds;
    };
    // An empty imageOn counts as none, so the LED takes the given width and height. A name, found
    // or not, makes it the image kind sized by its image: 8 by 6 for led.png, 3 by 3 for the
    // placeholder.
    const Case cases[] = {
        { "positionX=\"3\" positionY=\"4\" width=\"10\" height=\"12\"", false, { 3, 4, 10, 12 } },
        { "positionX=\"3\" positionY=\"4\" imageOn=\"\" width=\"10\" height=\"12\"", false, { 3, 4, 10, 12 } },
        { "positionX=\"3\" positionY=\"4\" imageOn=\"led.png\"", true, { 3, 4, 8, 6 } },
        { "positionX=\"3\" positionY=\"4\" imageOn=\"nosuch.png\"", true, { 3, 4, 3, 3 } }, // the placeholder
    };
    for (const auto& c : cases)
    {
        Skin skin (juce::String (c.attributes) + " toolTip=\"lit\"");
        auto led = CreateLedFromSkin (&skin.store, skin.Element(), "led");
        EXPECT_EQ (led->IsImageKind(), c.imageKind) << c.attributes;
        EXPECT_EQ (led->getBounds(), c.bounds) << c.attributes;
        EXPECT_EQ (led->getTooltip(), "lit");
    }
}

TEST (SkinWidgetFactory, CheckBoxSetsOnlyTheColoursGiven)
{
    Skin skin ("bounds=\"1,1,80,16\" text=\"Sync\" fontColor=\"ffff0000\" tickColor=\"ff00ff00\"");
    auto box = CreateCheckBoxFromSkin (&skin.store, skin.Element());
    EXPECT_EQ (box->getButtonText(), "Sync");
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (1, 1, 80, 16));
    EXPECT_EQ (box->findColour (juce::ToggleButton::textColourId), juce::Colour (0xffff0000));
    EXPECT_EQ (box->findColour (juce::ToggleButton::tickColourId), juce::Colour (0xff00ff00));
    EXPECT_FALSE (box->isColourSpecified (juce::TextButton::buttonColourId));
    EXPECT_FALSE (box->isColourSpecified (juce::TextEditor::focusedOutlineColourId));
}

TEST (SkinWidgetFactory, SplitterTakesItsCornerFromTheDragLimits)
{
    // The corner 10,20 comes from windowBounds, while the size comes from width and height; the
    // 300 by 200 of the limits is not used for it.
    Skin skin ("windowBounds=\"10,20,300,200\" width=\"6\" height=\"200\" vertical=\"true\" centerStripeWidth=\"2\"");
    auto splitter = CreateWindowSplitterFromSkin (skin.Element());
    EXPECT_EQ (splitter->getBounds(), juce::Rectangle<int> (10, 20, 6, 200));
    EXPECT_TRUE (splitter->IsHorizontal());
}

TEST (SkinWidgetFactory, ComboBoxAndOverlayAndSimpleToggle)
{
    Skin combo ("bounds=\"0,0,90,20\" colorArrow=\"ff00ff00\" toolTip=\"pick\"");
    auto box = CreateComboBoxFromSkin (&combo.store, combo.Element(), "choice");
    EXPECT_EQ (box->getName(), "choice");
    EXPECT_EQ (box->getTooltip(), "pick");
    EXPECT_EQ (box->findColour (juce::ComboBox::arrowColourId), juce::Colour (0xff00ff00));
    EXPECT_FALSE (box->isColourSpecified (juce::ComboBox::backgroundColourId));

    Skin plain ("width=\"30\" height=\"20\" color=\"ff000000\"");
    auto overlay = CreateOverlayFromSkin (&plain.store, plain.Element());
    EXPECT_EQ (overlay->getWidth(), 30);
    EXPECT_EQ (overlay->getHeight(), 20);

    Skin simple ("positionX=\"5\" positionY=\"6\" imageOff=\"led.png\" imageOn=\"up.png\"");
    auto toggle = CreateSimpleToggleFromSkin (&simple.store, simple.Element(), true);
    EXPECT_EQ (toggle->getBounds(), juce::Rectangle<int> (5, 6, 8, 6)) << "the off image's size";
    EXPECT_TRUE (toggle->getWantsKeyboardFocus());
}

TEST (SkinWidgetFactory, ReadoutTakesPositionTooltipAndListener)
{
    struct Listener : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    } listener;
    Skin skin ("positionX=\"3\" positionY=\"4\" width=\"50\" height=\"20\" toolTip=\"gain\" fontSize=\"12\"");
    auto readout = CreateReadoutFromSkin (&skin.store, skin.Element(), "Gain", &listener);
    EXPECT_EQ (readout->getBounds(), juce::Rectangle<int> (3, 4, 50, 20));
    EXPECT_EQ (readout->getTooltip(), "gain");
    // The count is read straight after the call, so the change has to reach the listener before
    // SendParamChange returns; a message posted for later would leave it at 0.
    readout->SendParamChange (PCC_VALUE, true, 0);
    EXPECT_EQ (listener.calls, 1) << "the listener hears the readout's changes";
    readout->removeChangeListener (&listener);

    auto unheard = CreateReadoutFromSkin (&skin.store, skin.Element(), "Gain", nullptr);
    EXPECT_EQ (unheard->getTooltip(), "gain");
}

TEST (SkinWidgetFactory, DrawableButtonOnImagesDefaultToTheOffOnes)
{
    // A toggled framework button shows its on drawings.
    Skin skin ("upImage=\"up.png\" downImage=\"led.png\"");
    // Neither on image is given, so switching on must keep up.png, 40 wide, as normal and led.png,
    // 8 wide, as down, not leave them empty.
    auto button = CreateDrawableButtonFromSkin (&skin.store, skin.Element(), "b", nullptr, false);
    button->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (button->getNormalImage()->getWidth(), 40);
    EXPECT_EQ (button->getDownImage()->getWidth(), 8);

    Skin own ("upImage=\"up.png\" upImageOn=\"led.png\"");
    auto toggled = CreateDrawableButtonFromSkin (&own.store, own.Element(), "b", nullptr, false);
    EXPECT_EQ (toggled->getNormalImage()->getWidth(), 40);
    toggled->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (toggled->getNormalImage()->getWidth(), 8);
}

TEST (SkinWidgetFactory, KnobRecordBuildsTheKnobWithItsFieldAndCaption)
{
    // valid starts false and a read with null arguments leaves it so, which keeps the creator from
    // building a knob out of defaults.
    KNOB_PROPERTIES none;
    EXPECT_EQ (CreateKnobFromProperties (none, false), nullptr) << "a record never read builds nothing";
    ReadKnobSkin (nullptr, nullptr, none);
    EXPECT_FALSE (none.valid);

    // up.png serves as both the knob's background and the field's. The knob takes its 60 by 70
    // from controlWidth and controlHeight, while the field has a position only and gets its 40 by
    // 20 from the image.
    Skin skin ("controlWidth=\"60\" controlHeight=\"70\" background=\"up.png\" knobTop=\"led.png\" knobPlacementX=\"10\" "
               "knobPlacementY=\"5\" knobTopOffsetX=\"16\" knobTopOffsetY=\"7\" fieldBackground=\"up.png\" "
               "fieldPositionX=\"10\" fieldPositionY=\"48\" fieldFontColor=\"FF00FF00\" fieldFontSize=\"11\" "
               "labelFontColor=\"FFFFFFFF\" labelFontSize=\"12\" labelTextRect=\"0,0,60,14\"");
    KNOB_PROPERTIES p;
    ReadKnobSkin (&skin.store, skin.Element(), p);
    ASSERT_TRUE (p.valid);
    EXPECT_EQ (p.knobTop.getWidth(), 8);
    EXPECT_EQ (p.fieldFontColour, 0xFF00FF00u);
    EXPECT_EQ (p.labelTextRect, juce::Rectangle<int> (0, 0, 60, 14));

    // Only the record is passed on: the knob, its field and its caption are built without the
    // store or the element.
    const auto knob = CreateKnobFromProperties (p, true);
    ASSERT_NE (knob, nullptr);
    EXPECT_EQ (knob->getBounds(), juce::Rectangle<int> (0, 0, 60, 70));
    EXPECT_TRUE (knob->getWantsKeyboardFocus());
    ASSERT_NE (knob->GetReadout(), nullptr);
    EXPECT_EQ (knob->GetReadout()->getBounds(), juce::Rectangle<int> (10, 48, 40, 20)) << "the field is its background's size";
    ASSERT_NE (knob->GetNameLabel(), nullptr);
    EXPECT_EQ (knob->GetNameLabel()->getBounds(), juce::Rectangle<int> (0, 0, 60, 14));
}

TEST (SkinWidgetFactory, RecordCreatorsTakeTheirRecordAndListener)
{
    // One object takes both listener roles, as the readout wants a change listener and the button
    // a button listener. The callbacks are empty because no change or click is sent.
    struct Heard : juce::ChangeListener, juce::Button::Listener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override {}
        void buttonClicked (juce::Button*) override {}
    } heard;

    VortaneReadout::PROPERTIES readoutRecord;
    readoutRecord.bounds = { 3, 0, 50, 16 };
    const auto readout = CreateReadoutFromProperties (readoutRecord, &heard);
    ASSERT_NE (readout, nullptr);
    EXPECT_EQ (readout->getX(), 3);
    readout->removeChangeListener (&heard);

    VEXLDrawableButton::PROPERTIES buttonRecord;
    // The record asks for raw, so the stretched style read back below cannot have come from it.
    buttonRecord.style = juce::DrawableButton::ImageRaw;
    buttonRecord.normal = std::make_unique<juce::DrawableImage> (juce::Image (juce::Image::ARGB, 4, 4, true));
    const auto button = CreateDrawableButtonFromProperties (buttonRecord, &heard);
    ASSERT_NE (button, nullptr);
    EXPECT_EQ (button->getStyle(), juce::DrawableButton::ImageStretched) << "always stretched to its bounds";
    button->removeListener (&heard);

    // An empty record, with no text, font or bounds set, still gives a label.
    EXPECT_NE (CreateLabelFromRecord ({}), nullptr);

    LED_PROPERTIES ledRecord;
    ledRecord.x = 7;
    ledRecord.y = 9;
    // The record holds the images themselves, so no store is needed to build from it; only the
    // corner and the tooltip are checked, not the size.
    ledRecord.on = juce::Image (juce::Image::ARGB, 8, 6, true);
    ledRecord.off = juce::Image (juce::Image::ARGB, 8, 6, true);
    ledRecord.toolTip = "Clip";
    const auto led = CreateLedFromProperties (ledRecord);
    EXPECT_EQ (led->getPosition(), juce::Point<int> (7, 9));
    EXPECT_EQ (led->getTooltip(), "Clip");
}
