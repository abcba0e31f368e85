// Shows the block editor in a window on a real display with Amp 1 selected (its name,
// page tabs and the frames of the header and the parameter area) and, with an output
// path, grabs the screen. Exits 0 when the editor shows the block's tabs.
#include "device/family/BlockIds.h"
#include "../support/ShowcaseLoop.h"
#include "../support/StandaloneBlockEditor.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "block_editor_showcase";

struct Content : juce::Component
{
    Content()
    {
        block.editor->setTopLeftPosition (0, 0);
        addAndMakeVisible (*block.editor);
        block.editor->SelectBlock ((uint16_t) GetEffectIdOfType (10), false);
        setSize (1280, 414);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    StandaloneBlockEditor block;
};

int Body (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 2;
    showcase::Window<Content> window ("Block editor", juce::Colour (0xFF2B2B2B));
    auto& editor = *window.content.block.editor;
    const bool up = showcase::PumpUntil ([&] { return editor.isShowing() && editor.GetPageTabs().GetShownCount() > 1; }, 500);
    std::cerr << kProgram << ": tabs shown " << editor.GetPageTabs().GetShownCount() << std::endl;
    return showcase::GrabOrRun (output, kProgram, up);
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Body); }
