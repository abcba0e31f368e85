// Shows the routing grid on a real display with a preset of the emulated device: a line
// with drive, amp and cab, a shunt that splits into a parallel delay and reverb (the
// reverb bypassed), a mixer and a line of shunts to the output. It grabs the screen
// three times: "<stem>-rig.png" as loaded, "<stem>-selected.png" after the amp is
// clicked (its jacks show), and the output path itself after the device changed to
// another preset with another grid (rebuilt). Without an output path it stays up.
#include "../support/GridRig.h"
#include "../support/ShowcaseLoop.h"

namespace
{
struct Host final : juce::Component
{
    Host()
    {
        setSize (1280, 375);
        grid = std::make_unique<GridUnitContent> (&gridHost);
        grid->setTopLeftPosition (0, 0);
        addAndMakeVisible (*grid);
    }
    ~Host() override { removeAllChildren(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff101010)); }

    FakeGridHost gridHost;
    std::unique_ptr<GridUnitContent> grid;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay ("grid_showcase"))
        return 1;
    GridServicesRig rig;
    if (! rig.skin.Loaded())
        return 1;
    juce::LookAndFeel::setDefaultLookAndFeel (&rig.skin.look);
    Vort3Emulator emulator;
    auto device = emulator.GetState();
    PlaceVort3EmulatorDemoPresets (device);
    rig.Poll (device);

    int status = 0;
    {
        showcase::Window<Host> window ("Routing grid", juce::Colours::black);
        auto& grid = *window.content.grid;
        grid.UpdateFromDevice();
        if (output.isEmpty())
        {
            juce::MessageManager::getInstance()->runDispatchLoop();
        }
        else
        {
            const auto file = juce::File (output);
            const auto stem = file.getSiblingFile (file.getFileNameWithoutExtension());
            const bool up = showcase::PumpUntil ([&] { return window.isShowing(); }, 400);
            bool ok = up && showcase::GrabScreen (stem.getFullPathName() + "-rig.png", "grid_showcase");
            grid.GetTile (1, 2)->setToggleState (true, juce::sendNotificationSync);
            showcase::Pump (300);
            ok = ok && showcase::GrabScreen (stem.getFullPathName() + "-selected.png", "grid_showcase");
            // The device changes to its second preset, as "Change Preset" has it do.
            device.edit.current = device.edit.stored[1];
            device.presets.current = 1;
            rig.Poll (device);
            grid.UpdateFromDevice();
            showcase::Pump (300);
            ok = ok && showcase::GrabScreen (output, "grid_showcase");
            status = ok && grid.GetRebuildCount() == 2 ? 0 : 1;
        }
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return status;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
