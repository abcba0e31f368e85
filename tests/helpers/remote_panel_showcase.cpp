// Shows the MIDI/Remote panel in a window on a real display with its Mapping tab up
// and, with an output path, grabs the screen. Exits 0 when the tab shows its rows.
#include "editor/block/MidiRemotePanel.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "../support/BlockEditorParts.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "remote_panel_showcase";

// `effects` and `settings` come before `parts`, which is constructed from them, and the panel is
// built from `parts` in the constructor body. Reordering these members would hand out objects that
// do not exist yet.
struct Content : juce::Component
{
    Content()
    {
        panel = std::make_unique<MidiRemotePanel> (parts.services, nullptr, nullptr);
        panel->setTopLeftPosition (10, 10);
        panel->setCurrentTabIndex (MidiRemotePanel::TAB_MAPPING);
        addAndMakeVisible (*panel);
        setSize (445, 380);
    }
    // Destroys the panel first, while the services it was given are still whole.
    ~Content() override { panel.reset(); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2B2B2B)); }

    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    BlockEditorParts parts { effects, settings };
    std::unique_ptr<MidiRemotePanel> panel;
};

int Body (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 2;
    showcase::Window<Content> window ("MIDI/Remote", juce::Colour (0xFF2B2B2B));
    auto& panel = *window.content.panel;
    const auto rows = panel.GetTabControls (MidiRemotePanel::TAB_MAPPING).size();
    const bool up = showcase::PumpUntil ([&] { return panel.isShowing(); }, 500);
    std::cerr << kProgram << ": mapping rows " << rows << std::endl;
    // A failed grab ends with 1 at once, whatever the row count was.
    if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
        return 1;
    // Without an output path this blocks until the message loop is told to quit; the exit code is
    // worked out only afterwards.
    if (output.isEmpty())
        juce::MessageManager::getInstance()->runDispatchLoop();
    // Both conditions are needed for 0: the panel was seen showing and the Mapping tab held at
    // least 128 controls.
    return up && rows >= 128 ? 0 : 1;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Body); }
