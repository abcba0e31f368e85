// Shows the block editor in a window on a real display with Amp 1 selected (its name,
// page tabs and the frames of the header and the parameter area) and, with an output
// path, grabs the screen. Exits 0 when the editor shows the block's tabs.
#include "device/family/BlockIds.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/Vort3SkinManager.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "block_editor_showcase";

struct Content : juce::Component
{
    Content()
    {
        archive = showcase::LoadBuiltInSkin (skin, kProgram);
        if (archive != nullptr)
            ReadLayoutFiles (layouts, *archive);
        CONTROL_MANAGER_SERVICES c;
        c.skin = &skin;
        c.effects = &effects;
        c.layouts = &layouts;
        c.settings = &settings;
        controls = std::make_unique<Vort3ControlManager> (c);
        controls->LoadControlStyles (&skin);
        EditorServices s;
        s.skin = &skin;
        s.effects = &effects;
        s.layouts = &layouts;
        s.settings = &settings;
        s.controls = controls.get();
        VORT3_COMM_SERVICES comm;
        comm.effects = &effects;
        comm.config = &settings;
        editor = std::make_unique<Vort3EffectEditorContent> (s, comm);
        editor->setTopLeftPosition (0, 0);
        addAndMakeVisible (*editor);
        editor->SelectBlock ((uint16_t) GetEffectIdOfType (10), false);
        setSize (1280, 414);
    }
    ~Content() override { editor.reset(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager skin;
    Vort3EffectLayoutManager layouts;
    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    std::unique_ptr<Vort3ControlManager> controls;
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
