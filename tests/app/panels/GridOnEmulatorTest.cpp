#include "app/MainContentComponent.h"
#include "app/SingletonContainer.h"
#include "app/panels/GridUnitPanel.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "editor/EditorServices.h"
#include "editor/grid/GridUnitContent.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "skin/Vort3ImageDepot.h"

#include "support/EmulatorRig.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
/** The main content's grid fed by the model's device manager, which polls the emulated
    device at the settings' intervals on the test clock. */
struct GridOnEmulator : ::testing::Test, EmulatorRig
{
    GridOnEmulator()
    {
        settings.UpdatePollIntervals();
        StartTransport();
        dmServices.transport = &link;
        dmServices.effectManager = &catalogue;
        dmServices.config = &settings;
        dm = std::make_unique<Vort3DeviceManager> (dmServices, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 20;
            s.caps[4] = 512;
            PlaceVort3EmulatorDemoPresets (s);
        });
        editor.deviceManager = dm.get();
        editor.images = &images;
        editor.skin = &skin.store;
        EditorServices::SetCurrent (editor);
        content = std::make_unique<MainContentComponent> (nullptr, services);
        panel = dynamic_cast<GridUnitPanel*> (content->GetPanels().grid.get());
    }

    ~GridOnEmulator() override
    {
        content.reset();
        EditorServices::ClearCurrent();
        dm.reset();
        transport.Stop();
    }

    /** The main window's tick: the manager's step, then the panels' refresh. */
    bool TickUntil (const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (! done())
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            if (dm->TakeNotificationPending())
                dm->sendSynchronousChangeMessage();
            dm->ProcessOperations (false);
            content->RunPanelHandlers();
            if (transport.IsIdle())
                clock->Advance (33);
            juce::Thread::sleep (1);
        }
        return true;
    }

    GridUnitContent& Grid() { return panel->GetGrid(); }
    juce::String TileName (int row, int column) { return Grid().GetTile (row, column)->getTitle(); }

    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES dmServices;
    std::unique_ptr<Vort3DeviceManager> dm;
    BuiltInLook skin;
    Vort3ImageDepot images;
    EditorServices editor;
    SingletonContainer services;
    std::unique_ptr<MainContentComponent> content;
    GridUnitPanel* panel = nullptr;
};
} // namespace

// Issue 34: the application's grid stayed on the first preset when the device changed.
TEST_F (GridOnEmulator, APresetChangeOnTheDeviceRebuildsTheGridOfTheMainContent)
{
    ASSERT_NE (panel, nullptr);
    dm->Resync();
    ASSERT_TRUE (TickUntil ([&] { return dm->GetNumQueuedOperations() == 0 && ! dm->IsNotificationPending(); }));
    ASSERT_TRUE (dm->StartPollingThread());
    dm->SetCommunicationEnabled (true);
    content->TellPanelsConnected (true);

    PRESET_STATUS status;
    ASSERT_TRUE (TickUntil ([&] { return Grid().GetRebuildCount() > 0 && dm->GetPresetStatus (status); }));
    EXPECT_EQ (status.preset, 0);
    const auto firstCables = Grid().GetCables().size();
    const int rebuilds = Grid().GetRebuildCount();

    // The device steps to its second preset on its own, as a footswitch would.
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current = s.edit.stored[1];
        s.presets.current = 1;
    });
    ASSERT_TRUE (TickUntil ([&] { return dm->GetPresetStatus (status) && status.preset == 1; }));
    ASSERT_TRUE (TickUntil ([&] { return Grid().GetRebuildCount() > rebuilds; }));
    EXPECT_NE (Grid().GetCables().size(), firstCables);

    // And back through the manager's own change.
    const int second = Grid().GetRebuildCount();
    dm->ChangePreset (0, false);
    ASSERT_TRUE (TickUntil ([&] { return Grid().GetRebuildCount() > second; }));
    EXPECT_EQ (Grid().GetCables().size(), firstCables);
}
