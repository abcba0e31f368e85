// Shows the modifier dialog over the block editor (Amp 1 selected) in a window on a real
// display, as the Edit Modifier command opens it once the device has named the modifier
// block and sent its curve; with an output path, grabs the screen. Exits 0 when the
// dialog shows its controls.
#include "device/family/BlockIds.h"
#include "editor/block/ModifierDialog.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "../support/BlockEditorParts.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "modifier_dialog_showcase";
constexpr int kModifierBlock = 5;

struct Content : juce::Component
{
    Content()
    {
        VORT3_COMM_SERVICES comm;
        comm.effects = &effects;
        comm.config = &settings;
        editor = std::make_unique<Vort3EffectEditorContent> (parts.services, comm);
        addAndMakeVisible (*editor);
        editor->SelectBlock ((uint16_t) GetEffectIdOfType (10), false);
        dialog = std::make_unique<ModifierDialog> (parts.services, comm);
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
    ~Content() override
    {
        dialog.reset();
        editor.reset();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    BlockEditorParts parts { effects, settings };
    std::unique_ptr<Vort3EffectEditorContent> editor;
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
    if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
        return 1;
    if (output.isEmpty())
        juce::MessageManager::getInstance()->runDispatchLoop();
    return up ? 0 : 1;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Body); }
