// Shows the block-library save dialog over the block editor (Amp 1 selected) in a window
// on a real display, as Save opens it for a block without a loaded entry; with an
// output path, grabs the screen. Exits 0 when the name box shows the proposed name.
#include "device/family/BlockIds.h"
#include "editor/block/BlockLibrarySaveDlg.h"
#include "model/library/BlockLibraryManager.h"
#include "../support/ShowcaseLoop.h"
#include "../support/StandaloneBlockEditor.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "library_save_dialog_showcase";

struct Content : juce::Component, BlockLibrarySaveDlg::Listener
{
    Content()
    {
        addAndMakeVisible (*block.editor);
        block.editor->SelectBlock ((uint16_t) GetEffectIdOfType (10), false);
        dialog = std::make_unique<BlockLibrarySaveDlg> (block.parts.services.skin, &library);
        addChildComponent (*dialog);
        setSize (1280, 932);
    }
    ~Content() override { dialog.reset(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }
    void SaveRequested (BlockLibrarySaveDlg&) override { std::cerr << kProgram << ": save " << dialog->GetName() << std::endl; }
    void CancelRequested (BlockLibrarySaveDlg& d) override { d.Close(); }

    StandaloneBlockEditor block;
    BlockLibraryManager library;
    std::unique_ptr<BlockLibrarySaveDlg> dialog;
};

int Body (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 2;
    showcase::Window<Content> window ("Library save dialog", juce::Colour (0xFF2B2B2B));
    auto& content = window.content;
    content.dialog->Show (&content, 1, juce::Uuid::null(), "Lead Rhythm");
    // Whether the name box really has the focus depends on the window being the active
    // one, which a bare X server without a window manager may not make it.
    const bool up = showcase::PumpUntil ([&] {
        auto* name = content.dialog->GetNameBox();
        return content.dialog->isShowing() && name != nullptr && name->isShowing() && name->getText() == "Lead Rhythm";
    }, 500);
    return showcase::GrabOrRun (output, kProgram, up);
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Body); }
