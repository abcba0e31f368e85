// Shows the modifier dialog over the block editor (Amp 1 selected) in a window on a real
// display, as the Edit Modifier command opens it once the device has named the modifier
// block and sent its curve; with an output path, grabs the screen. Exits 0 when the
// dialog shows its controls.
#include "device/family/BlockIds.h"
#include "editor/block/ModifierDialog.h"
#include "../support/ShowcaseLoop.h"
#include "../support/StandaloneBlockEditor.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "modifier_dialog_showcase";
constexpr int kModifierBlock = 5;

struct Content : juce::Component
{
    Content()
    {
        addAndMakeVisible (*block.editor);
        block.editor->SelectBlock ((uint16_t) GetEffectIdOfType (10), false);
        dialog = std::make_unique<ModifierDialog> (block.parts.services, block.comm);
        addChildComponent (*dialog);
        setSize (1280, 932);
        dialog->ShowForParameter (0x10, (uint16_t) GetEffectIdOfType (10), 1, "Edit Modifier: Amp 1 - Gain");
        // What the device's replies would bring: the modifier block and its curve.
        dialog->OnParamAction57 (GetEffectIdOfType (10), 1, kModifierBlock);
        float points[128];
        for (int i = 0; i < 128; ++i)
            points[i] = juce::jlimit (0.0f, 1.0f, 0.1f + 0.8f * (float) i / 127.0f);
        dialog->OnGraphData (kModifierBlock, 0, points, 128);
    }
    ~Content() override { dialog.reset(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    StandaloneBlockEditor block;
    std::unique_ptr<ModifierDialog> dialog;
};

int Body (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 2;
    showcase::Window<Content> window ("Modifier dialog", juce::Colour (0xFF2B2B2B));
    auto& dialog = *window.content.dialog;
    const bool up = showcase::PumpUntil ([&] { return dialog.isShowing() && ! dialog.GetControls().empty(); }, 500);
    std::cerr << kProgram << ": controls " << dialog.GetControls().size() << std::endl;
    return showcase::GrabOrRun (output, kProgram, up);
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Body); }
