// Turns a rotary knob, a fader and a flat knob on a real window by pressing and dragging
// through the window's own event entry (as the X server's pointer events arrive), then
// prints what each control reports. With an output path it grabs the screen into that PNG
// with ImageMagick's import. Exit code 0 when every control moved and reported its moves.
#include "widgets/VEXLFlatKnob.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderButton.h"
#include "widgets/VEXLSliderComponent.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
juce::Image KnobBody()
{
    juce::Image image (juce::Image::ARGB, 120, 120, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setColour (juce::Colour (0xff505a64));
    g.fillEllipse (4.0f, 4.0f, 112.0f, 112.0f);
    g.setColour (juce::Colour (0xff9aa4ae));
    g.drawEllipse (4.0f, 4.0f, 112.0f, 112.0f, 3.0f);
    return image;
}

juce::Image Bar (juce::Colour colour, int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setColour (colour);
    g.fillRect (0, 0, w, h / 2);
    return image;
}

juce::Image Filled (juce::Colour colour, int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
    image.clear (image.getBounds(), colour);
    return image;
}

struct Counter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }
    int changes = 0;
};

struct Content : juce::Component
{
    Content()
        : knob ({ 20, 30, 120, 120 }, KnobBody(), { 0, 0, 120, 120 }, Bar (juce::Colours::white, 10, 100),
                { 55, 10, 10, 100 }),
          fader ({ 180, 10, 30, 190 }, { 180, 10, 30, 190 }, 10, 0, 0, 170, 10, 170, "Level", true,
                 Filled (juce::Colour (0xff303840), 10, 190), Filled (juce::Colour (0xffe0e0e0), 30, 16),
                 Filled (juce::Colour (0xffffc000), 30, 16))
    {
        flat.setBounds (250, 30, 140, 140);
        flat.SetDialBounds ({ 10.0f, 10.0f, 120.0f, 120.0f });
        flat.SetShadow (juce::Colour (0x60000000), juce::Colour (0x80000000), 3.0f, 3.0f);
        flat.SetOuterDisc (6, juce::Colour (0xff40484f), juce::Colour (0xff4a525a), 108.0f);
        flat.SetInnerDisc (22, juce::Colour (0xff60686f), juce::Colour (0xff6a727a), 104.0f);
        flat.SetArcColours (juce::Colour (0xffe03030), juce::Colour (0xffff5050), juce::Colour (0xff202428), 8.0f);
        TRACK_GEOMETRY bar;
        bar.kind = 1;
        bar.x = 12.0f;
        bar.y = 10.0f;
        bar.width = 6.0f;
        bar.height = 170.0f;
        bar.colour = 0xff202020;
        fader.SetValueIndicator (bar);
        for (auto* c : std::initializer_list<juce::Component*> { &knob, &fader, &flat })
            addAndMakeVisible (c);
        knob.addChangeListener (&knobCodes);
        fader.addChangeListener (&faderCodes);
        flat.addChangeListener (&flatCodes);
        setSize (420, 220);
    }
    ~Content() override
    {
        knob.removeChangeListener (&knobCodes);
        fader.removeChangeListener (&faderCodes);
        flat.removeChangeListener (&flatCodes);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff1c2024)); }

    VEXLRotaryKnob knob;
    VEXLSliderComponent fader;
    VEXLFlatKnob flat;
    Counter knobCodes, faderCodes, flatCodes;
};

using Window = showcase::Window<Content>;
using showcase::Pump;

// One press, a drag through the points and the release, in the content's coordinates,
// handed to the window's peer as its pointer events. Presses a second apart never make
// a double click.
void DragThrough (juce::ComponentPeer& peer, juce::Component& content, std::initializer_list<juce::Point<int>> points,
                  juce::int64& time)
{
    const auto toPeer = [&] (juce::Point<int> p) {
        return peer.getComponent().getLocalPoint (&content, p).toFloat();
    };
    const auto left = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    const auto type = juce::MouseInputSource::InputSourceType::mouse;
    auto first = *points.begin();
    time += 1000;
    peer.handleMouseEvent (type, toPeer (first), {}, 0.0f, 0.0f, time);
    peer.handleMouseEvent (type, toPeer (first), left, 0.0f, 0.0f, time += 10);
    juce::Point<int> last = first;
    for (auto p : points)
    {
        peer.handleMouseEvent (type, toPeer (p), left, 0.0f, 0.0f, time += 20);
        last = p;
        Pump (5);
    }
    peer.handleMouseEvent (type, toPeer (last), {}, 0.0f, 0.0f, time += 10);
    Pump (30);
}
int Run (const juce::String& output)
{
    if (! showcase::HasDisplay ("knob_drag_showcase"))
        return 3;

    int result = 0;
    {
        auto window = std::make_unique<Window> ("Knobs", juce::Colour (0xff1c2024));
        if (! showcase::PumpUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }, 0))
        {
            std::cerr << "knob_drag_showcase: the window did not come up" << std::endl;
            return 5;
        }
        Pump (200);
        auto& content = window->content;
        auto& peer = *window->getPeer();
        juce::int64 time = juce::Time::currentTimeMillis();

        // The knob: right and up by 60 px in steps, 120 px of travel at 1.5/180 rad each.
        DragThrough (peer, content, { { 80, 90 }, { 100, 70 }, { 120, 50 }, { 140, 30 } }, time);
        // The fader: its thumb (top edge at 170, so 180..196 on screen) up by 100 px.
        DragThrough (peer, content, { { 195, 188 }, { 195, 160 }, { 195, 120 }, { 195, 88 } }, time);
        // The flat knob: right and up by 100 px.
        DragThrough (peer, content, { { 320, 100 }, { 350, 70 }, { 380, 40 }, { 420, 0 } }, time);
        showcase::PumpUntil ([&] { return content.knobCodes.changes > 0 && content.faderCodes.changes > 0
                                          && content.flatCodes.changes > 0; }, 0, 3000);
        Pump (100);

        // The pointer rests on the flat knob, which paints in its over colours then (the
        // framework asks the X server where the pointer is).
        const auto flatCentre = content.flat.getScreenBounds().getCentre();
        juce::Desktop::getInstance().getMainMouseSource().setScreenPosition (flatCentre.toFloat());
        const auto overFlat = showcase::PumpUntil ([&] {
            peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                   peer.getComponent().getLocalPoint (nullptr, flatCentre).toFloat(), {}, 0.0f, 0.0f,
                                   time += 20);
            Pump (20);
            return content.flat.isMouseOver (true);
        }, 0, 5000);
        content.repaint();
        Pump (200);

        const auto knobAngle = content.knob.GetAngle();
        const auto faderValue = content.fader.GetNormalizedValue();
        const auto flatAngle = content.flat.GetAngle();
        std::cout << "knob angle " << knobAngle << " codes " << content.knobCodes.changes << "\n"
                  << "fader value " << faderValue << " codes " << content.faderCodes.changes << "\n"
                  << "flat knob angle " << flatAngle << " codes " << content.flatCodes.changes
                  << (overFlat ? ", under the pointer" : ", not under the pointer") << std::endl;
        const auto near = [] (float a, float b) { return std::abs (a - b) < 0.02f; };
        if (! near (knobAngle, 1.0f) || ! near (faderValue, 100.0f / 160.0f) || ! near (flatAngle, 200.0f * 1.5f / 180.0f)
            || content.knobCodes.changes == 0 || content.faderCodes.changes == 0 || content.flatCodes.changes == 0
            || ! overFlat)
            result = 6;

        if (output.isNotEmpty())
        {
            if (! showcase::GrabScreen (output, "knob_drag_showcase"))
                result = 4;
        }
        else if (result == 0)
        {
            juce::MessageManager::getInstance()->runDispatchLoop();
        }
    }
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
