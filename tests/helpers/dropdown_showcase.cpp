// Shows a painted drop-down in a window on a real display, presses its value label and,
// once the framework's popup menu is up over it, grabs the screen (with an output path),
// then chooses "Lead" from the menu with the keyboard. Exits 0 only when the menu opened
// at the value label, the choice arrived as code 4 with Lead's id, and the drop-down still
// shows the item it showed before.
#include "widgets/VEXLPaintedDropDown.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "dropdown_showcase";

VEXLLabelComponent::PROPERTIES Label (int x, int width, juce::uint32 colour)
{
    VEXLLabelComponent::PROPERTIES p;
    p.valid = true;
    p.bounds = { x, 4, width, 24 };
    p.fontSize = 15.0f;
    p.fontColour = colour;
    p.justification = juce::Justification::centredLeft;
    return p;
}

struct Content : juce::Component, juce::ChangeListener
{
    Content()
    {
        VEXLPaintedDropDown::PROPERTIES p;
        p.bounds = { 40, 40, 260, 32 };
        p.field.bounds = { 0, 0, 260, 32 };
        p.field.radius = 4.0f;
        p.field.fillColour = 0xFF1C3F6E;
        p.label = Label (8, 70, 0xFFBEBEBE);
        p.labelValue = Label (90, 160, 0xFFFFFFFF);
        dropDown = VEXLPaintedDropDown::CreateFromProperties (p);
        dropDown->SetName ("Amp");
        dropDown->SetClickToEdit (true);
        dropDown->SetItems ({}, { "Clean", "Crunch", "Lead", "Bass" }, { 1, 2, 3, 4 }, {}, 1);
        dropDown->addChangeListener (this);
        addAndMakeVisible (*dropDown);
        setSize (420, 300);
    }
    ~Content() override { dropDown->removeChangeListener (this); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.add (dropDown->GetChangeCode()); }

    std::unique_ptr<VEXLPaintedDropDown> dropDown;
    juce::Array<int> codes;
};

// Watches for the popup while the drop-down's modal menu loop runs, takes the picture,
// checks where the menu sits and picks the third item.
struct MenuDriver : juce::Timer
{
    MenuDriver (Content& c, juce::String shot) : content (c), output (std::move (shot)) { startTimer (20); }

    void timerCallback() override
    {
        auto* menu = juce::Component::getCurrentlyModalComponent();
        if (menu == nullptr || ! menu->isShowing())
            return;
        if (++seenTicks < 15) // let it paint
            return;
        stopTimer();
        const auto label = content.dropDown->GetValueLabel()->getScreenBounds();
        const auto area = menu->getScreenBounds();
        std::cerr << kProgram << ": value label " << label.toString() << ", menu " << area.toString() << std::endl;
        placedAtLabel = std::abs (area.getX() - label.getX()) <= 8 && area.getY() >= label.getY() - area.getHeight()
                        && area.getY() <= label.getBottom() + 8;
        if (output.isNotEmpty())
            grabbed = showcase::GrabScreen (output, kProgram);
        for (int i = 0; i < 3; ++i)
            menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
        menu->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        done = true;
    }

    Content& content;
    juce::String output;
    int seenTicks = 0;
    bool placedAtLabel = false, grabbed = false, done = false;
};

using Window = showcase::Window<Content>;
int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;

    // Colours of our own, so the screenshot's menu is easy to find.
    auto& lnf = juce::LookAndFeel::getDefaultLookAndFeel();
    lnf.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFF3A5A40));
    lnf.setColour (juce::PopupMenu::textColourId, juce::Colour (0xFFF0F0F0));
    lnf.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xFFFFBC00));

    int result = 0;
    {
        auto window = std::make_unique<Window> ("Drop-down", juce::Colour (0xFF2B2B2B));
        if (! showcase::PumpUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }, 200))
        {
            std::cerr << kProgram << ": the window did not come up" << std::endl;
            return 5;
        }
        auto& content = window->content;
        MenuDriver driver (content, output);
        auto& valueLabel = *content.dropDown->GetValueLabel();
        const auto now = juce::Time::getCurrentTime();
        content.dropDown->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 10, 10 },
                                                       juce::ModifierKeys::leftButtonModifier, 0, 0, 0, 0, 0, &valueLabel,
                                                       &valueLabel, now, { 10, 10 }, now, 1, false));
        // The menu opens from the drop-down's timer and runs its own loop until chosen.
        showcase::PumpUntil ([&] { return driver.done && content.codes.size() > 0; }, 50, 20000);

        if (! driver.done)
            std::cerr << kProgram << ": the menu did not open" << std::endl, result = 6;
        else if (! driver.placedAtLabel)
            std::cerr << kProgram << ": the menu is not at the value label" << std::endl, result = 7;
        else if (output.isNotEmpty() && ! driver.grabbed)
            result = 4;
        else if (content.codes != juce::Array<int> { PCC_VALUE } || content.dropDown->GetSelectedItemId() != 3)
            std::cerr << kProgram << ": the choice did not arrive as code 4 for Lead" << std::endl, result = 8;
        else if (content.dropDown->GetValueLabel()->getText() != "Crunch" || content.dropDown->GetCurrentItemId() != 2)
            std::cerr << kProgram << ": the choice changed the shown item" << std::endl, result = 9;
    }
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
