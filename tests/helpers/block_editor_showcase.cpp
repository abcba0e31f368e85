// Shows the block editor in a window on a real display with Amp 1 selected (its name,
// page tabs and the frames of the header and the parameter area) and, with an output
// path, grabs the screen. Exits 0 when the editor shows the block's tabs.
#include "device/family/BlockIds.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "../support/BlockEditorParts.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "block_editor_showcase";

struct Content : juce::Component
{
    Content()
    {
        VORT3_COMM_SERVICES comm;
        comm.effects = &effects;
        comm.config = &settings;
        editor = std::make_unique<Vort3EffectEditorContent> (parts.services, comm);
        editor->setTopLeftPosition (0, 0);
        addAndMakeVisible (*editor);
        editor->SelectBlock ((uint16_t) GetEffectIdOfType (10), false);
        setSize (1280, 414);
    }
    ~Content() override { editor.reset(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    BlockEditorParts parts { effects, settings };
    std::unique_ptr<Vort3EffectEditorContent> editor;
};

int Body (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 2;
    showcase::Window<Content> window ("Block editor", juce::Colour (0xFF2B2B2B));
    auto& editor = *window.content.editor;
    const bool up = showcase::PumpUntil ([&] { return editor.isShowing() && editor.GetPageTabs().GetShownCount() > 1; }, 500);
    std::cerr << kProgram << ": tabs shown " << editor.GetPageTabs().GetShownCount() << std::endl;
    if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
        return 1;
    if (output.isEmpty())
        juce::MessageManager::getInstance()->runDispatchLoop();
    return up ? 0 : 1;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Body); }
