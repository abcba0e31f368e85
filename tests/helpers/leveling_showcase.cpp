// Shows the preset leveling window on a real display as it opens for a device on firmware
// 33.0 with the NAM Player: Amp 2 is not in the preset (its knob disabled), the outputs
// show levels and the preset is edited (the Save LED lit). With an output path, grabs the
// screen. Exits 0 when the window shows its controls.
#include "device/family/DeviceRecords.h"
#include "editor/block/PresetLevelingWindow.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "../support/BlockEditorParts.h"
#include "../support/ShowcaseLoop.h"
#include "../support/ScriptedTransport.h"
#include "../support/TestDeviceManager.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "leveling_showcase";

struct Rig
{
    Rig()
    {
        DEVICE_INFO info;
        info.model = 0x10;
        info.major = 33;
        dm.m_identity.SetVersion (info, true);
        dm.m_supportsNamPlayer = true;
        dm.EditStatus ([] (PRESET_STATUS& s) {
            const uint32_t blocks[] = { 58, 206, 207, 42, 43 };
            for (size_t i = 0; i < std::size (blocks); ++i)
                s.cells[i] = blocks[i];
            s.edited = 1;
        });
        settings.UpdatePollIntervals();
        LevelingPanel::SERVICES services;
        services.editor = parts.services;
        services.editor.deviceManager = &dm;
        services.comm.effects = &effects;
        services.comm.config = &settings;
        window = std::make_unique<PresetLevelingWindow> (services);
    }
    ~Rig() { window.reset(); }

    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    BlockEditorParts parts { effects, settings };
    ScriptedTransport transport;
    TestDeviceManager dm { &transport };
    std::unique_ptr<PresetLevelingWindow> window;
};

int Body (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 2;
    Rig rig;
    DEVICE_INFO info;
    info.model = 0x10;
    rig.window->setTopLeftPosition (20, 20);
    rig.window->Open (info);
    auto& panel = rig.window->GetPanel();
    rig.window->UpdateFromDevice();
    // What the device's replies would bring.
    const float levels[] = { 0.9f, 0.7f, 0.3f, 0.2f };
    const uint16_t meters[][2] = { { 42, 16 }, { 42, 17 }, { 43, 16 }, { 43, 17 } };
    for (int i = 0; i < 4; ++i)
    {
        PARAM_VALUE v;
        v.effectId = meters[i][0];
        v.paramId = meters[i][1];
        v.floatValue = levels[i];
        panel.OnParamAction25 (v);
    }
    const bool up = showcase::PumpUntil ([&] { return panel.isShowing() && ! panel.GetControls().empty(); }, 500);
    std::cerr << kProgram << ": controls " << panel.GetControls().size() << ", panel " << panel.getWidth() << "x"
              << panel.getHeight() << std::endl;
    const int result = showcase::GrabOrRun (output, kProgram, up);
    rig.window->closeButtonPressed();
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Body); }
