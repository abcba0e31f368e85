// Shows the painted, toggle and layered buttons, the splitter, the multi-line label and
// the overlay on a real display, styled from the built-in skin: one painted button under
// the real pointer, one held down, toggles on and off. With an output path it grabs the
// screen into that PNG with ImageMagick's import and exits; without one it stays up until
// the window closes.
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLMultiLineLabelComponent.h"
#include "widgets/VEXLOverlay.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLToggleButton.h"
#include "widgets/VEXLWindowSplitter.h"
#include "../support/ShowcaseLoop.h"
#include "../support/SkinWidgetLookup.h"

#include <iostream>

namespace
{
// Box draws the two check box pictures, and ShowcaseContent places one group per widget kind at
// fixed coordinates, taking colours and fonts from the skin store, from inline XML or from
// literals. Run loads the skin, opens the window and then puts the widgets into their states,
// since one pointer can hover over just one of them. The real pointer is used for a painted
// button, and the other states are set by direct calls. The store is declared before the window,
// so it outlives the widgets built from it.
juce::Image Box (bool on)
{
    juce::Image image (juce::Image::ARGB, 18, 18, true);
    juce::Graphics g (image);
    g.setColour (juce::Colour (0xFF8A8A8A));
    g.drawRect (0, 0, 18, 18, 2);
    if (on)
    {
        g.setColour (juce::Colour (0xFFFFBC00));
        // The outline ends 2 pixels in and the fill runs from 4 to 14, which leaves a 2-pixel gap
        // on every side.
        g.fillRect (4, 4, 10, 10);
    }
    return image;
}

// Entries with a btnState name the button state they belong to; the arrow and the first label name
// none. The second label repeats the text at the same bounds in a dark colour for buttonDown,
// whose fill is the bright 00CCFF.
const char* kLayeredButton =
    "<Widget name=\"btnRefresh\" bounds=\"0,0,130,30\">"
    "<shape type=\"rect_fill\" bounds=\"0,0,130,30\" radius=\"6\" color=\"FF3A3A3A\" btnState=\"buttonNormal\"/>"
    "<shape type=\"rect_fill\" bounds=\"0,0,130,30\" radius=\"6\" color=\"FF505050\" btnState=\"buttonOver\"/>"
    "<shape type=\"rect_line\" bounds=\"1,1,128,28\" radius=\"6\" lineThickness=\"2\" color=\"FF00CCFF\" btnState=\"buttonOver\"/>"
    "<shape type=\"rect_fill\" bounds=\"0,0,130,30\" radius=\"6\" color=\"FF00CCFF\" btnState=\"buttonDown\"/>"
    "<shape type=\"down_arrow\" bounds=\"108,11,12,8\" color=\"FFE6E6E6\"/>"
    "<label text=\"Refresh\" bounds=\"0,0,110,30\" color=\"FFE6E6E6\" textJustify=\"centred\" fontSize=\"15\""
    " font=\"Fonts/Roboto-Medium.ttf\"/>"
    "<label text=\"Refresh\" bounds=\"0,0,110,30\" color=\"FF1A1A1A\" textJustify=\"centred\" fontSize=\"15\""
    " font=\"Fonts/Roboto-Medium.ttf\" btnState=\"buttonDown\"/>"
    "</Widget>";

struct ShowcaseContent : juce::Component
{
    explicit ShowcaseContent (SkinManager& store)
    {
        // The skin is read once per style, and the same properties then serve as a template: the
        // loop changes just the place and the text, giving x = 20, 130 and 240.
        VEXLPaintedButton::PROPERTIES rectangle, longRectangle;
        VEXLPaintedButton::ReadSkinProperties (&store, FindSkinWidget (store, "GenericControls", "btnRectangle"), rectangle);
        VEXLPaintedButton::ReadSkinProperties (&store, FindSkinWidget (store, "GenericControls", "btnRectangleLong"), longRectangle);
        const char* names[] = { "Normal", "Hover", "Pressed" };
        for (int i = 0; i < 3; ++i)
        {
            rectangle.x = 20 + i * 110;
            rectangle.y = 20;
            rectangle.labelText = names[i];
            painted.push_back (VEXLPaintedButton::CreateFromProperties (rectangle));
        }
        longRectangle.x = 350;
        longRectangle.y = 20;
        longRectangle.toggleMode = true;
        longRectangle.labelText = "Toggled on";
        painted.push_back (VEXLPaintedButton::CreateFromProperties (longRectangle));
        // Turns the button on without telling listeners, so this is purely a matter of appearance.
        painted.back()->setToggleState (true, juce::dontSendNotification);
        for (auto& b : painted)
            addAndMakeVisible (*b);

        const juce::Font font (15.0f);
        for (int i = 0; i < 2; ++i)
        {
            auto t = std::make_unique<VEXLToggleButton> (juce::Rectangle<int> (20, 70 + i * 30, 260, 22), 0, 2, Box (false), Box (true));
            // The text starts at 26, 8 pixels right of the 18-pixel box, and its width of 234
            // reaches the row's end at 260.
            t->SetContent ({ 26, 0, 234, 22 }, juce::Justification::centredLeft, &font, 0xFFE6E6E6,
                           i == 0 ? "Switch on" : "Switch off", 15.0f);
            t->SetStateColours (0xFFB0B0B0, 0xFFFFFFFF, 0xFF808080, 0xFFFFBC00);
            t->SetToggleState (i == 0, false);
            addAndMakeVisible (*t);
            toggles.push_back (std::move (t));
        }

        // Parsed once and used for all three buttons; the local keeps the element alive while they
        // are built from it.
        auto element = juce::parseXML (kLayeredButton);
        for (int i = 0; i < 3; ++i)
        {
            auto b = RectTextButton::CreateFromSkin (&store, element.get());
            // The XML places the button at 0,0, so each copy is moved: x = 350, 490 and 630, with
            // 10 pixels between the 130-wide buttons.
            b->setTopLeftPosition (350 + i * 140, 70);
            addAndMakeVisible (*b);
            layered.push_back (std::move (b));
        }

        // The three areas must meet exactly: the left pane ends at 20 + 240 = 260, the 13-wide
        // splitter fills 260 to 273, and the right pane starts there.
        left.setBounds (20, 140, 240, 200);
        right.setBounds (273, 140, 250, 200);
        splitter.setBounds (260, 140, 13, 200);
        splitter.SetHorizontal (true);
        splitter.SetColours (0xFF363636, 0xFF363636, 0xFF6E6E6E);
        splitter.SetBarThickness (11);
        splitter.SetGripSize (2, 24);
        splitter.SetGripHighlightColour (0xFFA6A6A6);
        // The limits span both panes: from 20 to 20 + 503 = 523, which is also where the right
        // pane ends (273 + 250).
        splitter.SetDragLimits ({ 20, 140, 503, 200 });
        addAndMakeVisible (left);
        addAndMakeVisible (right);
        addAndMakeVisible (splitter);

        // Lies 10 pixels inside the left pane but is a child of this component, so its coordinates
        // are the window content's. It is added after the pane and therefore sits in front of it.
        notice = std::make_unique<VEXLMultiLineLabelComponent> (
            &store, 30, 150, 220, 180, "notice",
            "The update replaces the device's firmware. Do not switch the device off or disconnect it until "
            "the update has finished.",
            0xFF2B2B2B, 0xFFE6E6E6, "Fonts/Roboto-Regular.ttf");
        addAndMakeVisible (*notice);

        // Starts fully transparent, so the corners outside the rounded rectangle stay see-through.
        // The inner block finishes the drawing before the plate is handed to the overlay.
        juce::Image plate (juce::Image::ARGB, 180, 60, true);
        {
            juce::Graphics g (plate);
            g.setColour (juce::Colour (0xFF1E1E1E));
            g.fillRoundedRectangle (0, 0, 180, 60, 8);
        }
        paused = std::make_unique<VEXLOverlay> (&store, "paused", plate, 560, 150, 22.0f, "Fonts/Roboto-Bold.ttf", 0xFFFFBC00,
                                                0, 0, 180, 60, juce::Justification::centred);
        paused->SetText ("PAUSED");
        addAndMakeVisible (*paused);
        // The leading 0x80 is the alpha, about half opaque, so the background shows through the
        // red.
        cover = std::make_unique<VEXLOverlay> (0x80FF3030, 60, 180);
        cover->setTopLeftPosition (560, 230);
        addAndMakeVisible (*cover);

        // Nothing here overrides resized, so the children keep the places given above; the
        // rightmost, the third layered button, ends at 760, inside the 780.
        setSize (780, 360);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    // The vectors own the widgets, since addAndMakeVisible does not take ownership. Run picks
    // buttons by index, so the order of creation matters.
    std::vector<std::unique_ptr<VEXLPaintedButton>> painted;
    std::vector<std::unique_ptr<VEXLToggleButton>> toggles;
    std::vector<std::unique_ptr<RectTextButton>> layered;
    // Plain components that paint nothing; they just mark the panes on either side of the
    // splitter.
    juce::Component left, right;
    VEXLWindowSplitter splitter;
    std::unique_ptr<VEXLMultiLineLabelComponent> notice;
    std::unique_ptr<VEXLOverlay> paused, cover;
};

using ShowcaseWindow = showcase::Window<ShowcaseContent>;
using showcase::Pump;
using showcase::PumpUntil;
int Run (const juce::String& output)
{

    // The skin is loaded before the display is looked for, so a skin that fails to load gives 2
    // even where there is no display.
    Vort3SkinManager store;
    const auto archive = showcase::LoadBuiltInSkin (store, "widget_showcase");
    if (archive == nullptr)
        return 2;
    if (! showcase::HasDisplay ("widget_showcase"))
        return 3;

    int result = 0;
    {
        auto window = std::make_unique<ShowcaseWindow> ("Widgets", juce::Colour (0xFF2B2B2B), store);
        if (! PumpUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }, 100))
        {
            std::cerr << "widget_showcase: the window did not come up" << std::endl;
            result = 5;
        }
        auto& content = window->content;

        // The real pointer rests on the second button until the button knows it; nudged,
        // since the first motion may reach the window before it maps.
        auto mouse = juce::Desktop::getInstance().getMainMouseSource();
        auto& hovered = *content.painted[1];
        // Taken in screen coordinates, which is what setScreenPosition expects.
        const auto centre = hovered.getScreenBounds().getCentre().toFloat();
        for (int i = 0; i < 500 && ! hovered.isOver(); ++i)
        {
            // i % 2 shifts the pointer by one pixel in every other round, so each round is a real
            // movement. Pump lets the events arrive before isOver is asked again; after 500 rounds
            // the loop gives up.
            mouse.setScreenPosition (centre.translated ((float) (i % 2), 0.0f));
            Pump (10);
        }
        if (! hovered.isOver())
        {
            std::cerr << "widget_showcase: the pointer did not reach the button; hover set by hand" << std::endl;
            // Setting the state by hand keeps the picture complete, and the exit code is not
            // changed by it.
            hovered.setState (juce::Button::buttonOver);
        }
        // These come after the pointer has settled. The first painted and the first layered button
        // are left alone as the normal state to compare with.
        content.painted[2]->setState (juce::Button::buttonDown);
        content.layered[1]->setState (juce::Button::buttonOver);
        content.layered[2]->setState (juce::Button::buttonDown);
        // The pointer is resting on a button, so the splitter is sent a made-up enter event to
        // show its highlight.
        content.splitter.mouseEnter (juce::MouseEvent (mouse, {}, {}, 0, 0, 0, 0, 0, &content.splitter, &content.splitter,
                                                       juce::Time(), {}, juce::Time(), 0, false));
        content.repaint();
        // repaint only asks for a paint; the messages must run for a while before the screen is
        // grabbed.
        Pump (300);

        if (output.isEmpty())
        {
            juce::MessageManager::getInstance()->runDispatchLoop();
        }
        else
        {
            if (! showcase::GrabScreen (output, "widget_showcase"))
                result = 4;
        }
        // Runs the messages still waiting while the window exists; the end of this block then
        // destroys it ahead of the store.
        Pump (50);
    }
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
