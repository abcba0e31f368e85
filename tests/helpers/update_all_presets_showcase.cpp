// Shows the update-all popup over a stand-in main content, with the progress text of a
// running operation, and the release notes view in a window of its own; grabs the screen
// (with an output path) or runs until a window is closed.
#include "app/commands/ReleaseNotesView.h"
#include "app/commands/UpdateAllPresetsPopup.h"
#include "core/SkinArchive.h"
#include "../support/RecordingCommandDevice.h"
#include "../support/ShowcaseLoop.h"

namespace
{
constexpr const char* kProgram = "update_all_presets_showcase";

struct Content final : juce::Component
{
    Content()
    {
        setSize (900, 560);
        device.updateProgress = "Updating preset 128 of 512: Crunch Lead";
        addAndMakeVisible (popup);
    }
    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xFF3A5A7A));
        g.setColour (juce::Colours::white);
        g.setFont (40.0f);
        g.drawText ("the editor behind", getLocalBounds().removeFromTop (120), juce::Justification::centred);
    }
    void resized() override { popup.setBounds (getLocalBounds()); }

    RecordingCommandDevice device;
    UpdateAllPresetsPopup popup { &device, [] {} };
};

struct Notes final : juce::Component
{
    Notes()
    {
        setSize (800, 500);
        addAndMakeVisible (view);
        view.setBounds (getLocalBounds());
        juce::MemoryBlock data;
        auto archive = OpenBuiltInSkinArchive();
        if (archive != nullptr)
            ReadArchiveEntry (*archive, "Rigwright-III-Release-Notes.txt", data);
        view.SetText (data.toString());
    }
    ReleaseNotesView view;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;
    showcase::Window<Content> popupWindow ("Update All Presets", juce::Colours::black);
    showcase::Window<Notes> notesWindow ("Release Notes", juce::Colour (0xFFD3D3D3));
    notesWindow.setTopLeftPosition (20, 640);
    if (! showcase::PumpUntil ([&] {
            return popupWindow.isShowing() && notesWindow.isShowing()
                   && popupWindow.content.popup.GetStatusText().startsWith ("Updating preset");
        }, 600))
        return 5;
    if (output.isEmpty())
    {
        juce::MessageManager::getInstance()->runDispatchLoop();
        return 0;
    }
    return showcase::GrabScreen (output, kProgram) ? 0 : 4;
}
} // namespace

int main (int argc, char** argv)
{
    return showcase::Main (argc, argv, Run);
}
