// Builds the Compressor's first page of the built-in layouts with the control factory
// (knobs, toggles, drop-downs with their value lists, a readout, a graph and a meter),
// shows it in a window on a real display, opens the Sidechain drop-down's list and, with an
// output path, grabs the screen while the list is up. Exits 0 when every element of the
// page got its control and the list opened with the type names.
#include "device/family/BlockIds.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/Vort3PageLayout.h"
#include "skin/VexlLookAndFeel.h"
#include "../support/LayoutControlParts.h"
#include "../support/ShowcaseLoop.h"

#include <cmath>
#include <iostream>

namespace
{
constexpr const char* kProgram = "page_showcase";
// Picks both the block id and the effect layout in Build, so the controls and the parameters they
// are bound to belong to the same effect.
constexpr int kCompressorType = 7;

// Owns everything the page needs. Members go in reverse order of declaration, so the controls in
// `made` die before `pageLayout` and `parts`, to which the factory gave them pointers. Keep
// `parts` first and `made` after `pageLayout`.
struct Content : juce::Component
{
    Content()
    {
        // Leaving here keeps `made` empty and `typeList` null, which Run reports as exit code 5. A
        // missing layout, variant or page in Build ends the same way.
        if (! parts.loaded)
        {
            std::cerr << kProgram << ": the built-in skin did not load" << std::endl;
            return;
        }
        Build();
        setSize (1280, 420);
    }

    ~Content() override { made.clear(); }

    void Build()
    {
        const auto block = (uint16_t) GetEffectIdOfType (kCompressorType);
        const auto* layout = parts.layouts.GetEffectLayout (kCompressorType);
        if (layout == nullptr || layout->GetVariants().empty())
            return;
        const auto* page = layout->GetVariants().front()->GetPage (0);
        if (page == nullptr)
            return;
        // The value names the device would report for the page's lists.
        for (const auto& element : page->parameterControls)
        {
            // Only elements whose control type name starts with "dropdown" and that carry a
            // parameter get a value list; knobs, toggles and the rest are skipped.
            const auto type = LookupIdName (CONTROL_TYPE_NAMES, element->controlType);
            if (! type.startsWith ("dropdown") || ! element->hasParameter)
                continue;
            // Each list gets six entries prefixed with the element's own name in capitals, for
            // example "SIDECHAIN JFET". Run checks the Sidechain list for exactly six items, so a
            // change to the number of names must be made there too.
            juce::StringArray names;
            for (const auto* name : { "STUDIO COMP", "OPTICAL", "JFET", "VCA FEEDBACK", "PEDAL COMP", "DYNAMICS" })
                names.add (element->name.toUpperCase() + " " + name);
            parts.DefineNames (block, element->parameterId, names);
        }
        // Held in a member because the factory gets only a raw pointer to it.
        pageLayout = Vort3PageLayout::CreateSkinLayout (page->layoutKind);
        for (const auto& element : page->parameterControls)
        {
            // Counted before the control is made, so an element for which the factory returns null
            // leaves `made` shorter than `elements`. Run turns that difference into exit code 8.
            ++elements;
            auto control = parts.controls->CreateParameterCtrl (block, element.get(), pageLayout.get(), false, nullptr);
            if (control == nullptr)
                continue;
            auto* component = GetControlComponent (control.get());
            // addAndMakeVisible takes no ownership of the component; the control itself is kept
            // alive by `made`.
            addAndMakeVisible (*component);
            // The side-chain list opens where it hides neither the graph nor the meter.
            if (auto* dropDown = dynamic_cast<Vort3DropDownCtrl*> (control.get()); dropDown != nullptr && element->name == "Sidechain")
                typeList = dropDown;
            if (auto* graph = dynamic_cast<Vort3GraphCtrl*> (control.get()))
            {
                std::vector<float> curve;
                // Gives an S-shaped rise instead of a flat line: point 0 is -0.45 and point 63 is
                // tanh(3.15) * 0.9 - 0.45, about 0.447.
                for (int i = 0; i < 64; ++i)
                    curve.push_back (std::tanh ((float) i / 20.0f) * 0.9f - 0.45f);
                graph->SetLineData (0, curve.data(), (int) curve.size());
                graph->ShowCursor (0, true);
                graph->SetCursorPosition (0, 0.4f);
            }
            if (auto* meter = dynamic_cast<Vort3MeterCtrl*> (control.get()))
            {
                meter->SetValue ({}, 0.3f);
                meter->SetMarker (0.8f);
            }
            // Moved last, since the casts above still read `control`. The move hands over the
            // pointer and leaves the object where it is, so `typeList` stays valid, even when the
            // vector grows.
            made.push_back (std::move (control));
        }
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    LayoutControlParts parts;
    std::unique_ptr<Vort3PageLayout> pageLayout;
    std::vector<std::unique_ptr<VEXLEffectParam>> made;
    // Not owned: points into `made`, and stays null when the page has no drop-down named
    // "Sidechain".
    Vort3DropDownCtrl* typeList = nullptr;
    int elements = 0;
};

// Waits for the list's menu while its modal loop runs, takes the picture, then closes it.
struct MenuDriver : juce::Timer
{
    explicit MenuDriver (juce::String shot) : output (std::move (shot)) { startTimer (20); }

    void timerCallback() override
    {
        // The menu is found as whatever component is modal at the moment. Ticks without a showing
        // menu do not reach the counter, so the driver acts on the 15th tick with the menu up,
        // roughly 300 ms after it appears at 20 ms a tick.
        auto* menu = juce::Component::getCurrentlyModalComponent();
        if (menu == nullptr || ! menu->isShowing() || ++seenTicks < 15)
            return;
        // Makes the rest of the callback run once only.
        stopTimer();
        if (output.isNotEmpty())
            grabbed = showcase::GrabScreen (output, kProgram);
        // Escape goes straight to the menu component, so it does not depend on the window having
        // keyboard focus. `done` is set even when the grab failed; `grabbed` carries that result
        // separately.
        menu->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        done = true;
    }

    juce::String output;
    int seenTicks = 0;
    bool grabbed = false, done = false;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;
    int result = 0;
    {
        // Held by pointer so that it can be destroyed by hand below, before the look-and-feel
        // declared after it.
        auto window = std::make_unique<showcase::Window<Content>> ("Compressor page", juce::Colour (0xFF2B2B2B));
        auto& content = window->content;
        if (content.made.empty() || content.typeList == nullptr)
        {
            std::cerr << kProgram << ": the page was not built" << std::endl;
            return 5;
        }
        VexlLookAndFeel look;
        look.LoadSkinSections (&content.parts.skin);
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        // The controls were built before this look became the default, so they have to be told to
        // pick it up.
        content.sendLookAndFeelChange();
        if (! showcase::PumpUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }, 300))
            return 6;
        std::cerr << kProgram << ": " << (int) content.made.size() << " controls for " << content.elements
                  << " elements, list of " << content.typeList->GetItemCount() << std::endl;
        // The driver must be ticking before the click: if the list runs its modal loop inside
        // mouseDown, that call does not return until something closes the menu, and the driver's
        // timer is what does so.
        MenuDriver driver (output);
        auto& valueLabel = *content.typeList->GetValueLabel();
        const auto now = juce::Time::getCurrentTime();
        // A made-up single left click at (10, 10) on the value label, handed directly to the
        // drop-down; the real mouse pointer is not moved.
        content.typeList->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 10, 10 },
                                                       juce::ModifierKeys::leftButtonModifier, 0, 0, 0, 0, 0, &valueLabel,
                                                       &valueLabel, now, { 10, 10 }, now, 1, false));
        // Covers the case where mouseDown returns while the list is still up. When the driver has
        // already finished, the condition holds from the start.
        showcase::PumpUntil ([&] { return driver.done; }, 50, 20000);
        // The first failure found decides the code: 7 when the list never opened, 4 when a
        // requested picture failed, 8 when a control is missing or the list does not have six
        // items.
        if (! driver.done)
            std::cerr << kProgram << ": the list did not open" << std::endl, result = 7;
        else if (output.isNotEmpty() && ! driver.grabbed)
            result = 4;
        else if ((int) content.made.size() != content.elements || content.typeList->GetItemCount() != 6)
            std::cerr << kProgram << ": controls or list missing" << std::endl, result = 8;
        // `look` is a local, so the default must stop pointing to it and the window must be gone
        // before the scope ends.
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        window.reset();
    }
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
