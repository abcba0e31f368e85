#include "app/MainAppWindow.h"
#include "app/Vort3SingletonContainer.h"
#include "app/panels/PedlSwitchEditorInSlot.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"

#include "support/DispatchUntil.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
/** The application's services over the emulator and its main window (hidden), with the
    switch editor the main content built: what the user reaches through "Pedl Edit". */
struct SwitchEditorInTheApp : ::testing::Test
{
    void SetUp() override
    {
        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
            GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.makePortBackend = [this] {
            auto backend = std::make_unique<Vort3EmulatorPortBackend>();
            emulator = &backend->GetEmulator();
            return backend;
        };
        o.deviceManagerLocksDevice = false;
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        auto& settings = *dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration);
        settings.m_midiIn = settings.m_midiOut = "Vortane III Emulator";
        archive = OpenBuiltInSkinArchive();
        ASSERT_NE (archive, nullptr);
        LoadSkinFromArchive (*services->m_skinManager, *archive);

        window = std::make_unique<MainAppWindow> (*services);
        window->setVisible (false);
        ASSERT_TRUE (DispatchUntil ([this] { return window->GetTick().IsCommunicating(); }, 60000));
        slot = dynamic_cast<PedlSwitchEditorInSlot*> (window->GetContent()->GetPanels().switchEditor.get());
        ASSERT_NE (slot, nullptr);
    }

    void TearDown() override
    {
        if (window != nullptr)
            window->PrepareQuit();
        window.reset();
    }

    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3Emulator* emulator = nullptr;
    std::unique_ptr<Vort3SingletonContainer> services;
    std::unique_ptr<juce::ZipFile> archive;   // the skin reads from it while it lives
    std::unique_ptr<MainAppWindow> window;
    PedlSwitchEditorInSlot* slot = nullptr;
};
} // namespace

// issue 66
TEST_F (SwitchEditorInTheApp, ShowsTheDevicesLayoutNameAndSwitchesThroughTheAppsWiring)
{
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.params[{ 199, 1944 }] = { (float) 'S', {} };
        s.params[{ 199, 1945 }] = { (float) 'T', {} };
        s.params[{ 199, 2 }] = { 2.0f, {} };   // tap category of switch 3: Preset
    });
    // As the user does: connected and identified first (a new device closes the panels).
    DEVICE_INFO info;
    ASSERT_TRUE (DispatchUntil ([&] { return services->m_deviceManager->GetDeviceVersion (info, true); }, 60000));
    slot->ShowDialog();
    auto& editor = slot->GetEditor();
    ASSERT_TRUE (editor.isVisible());
    // The window does not tick its panels while it reads the device's definitions (a
    // minute on the emulator): the test ticks the editor itself, as the window would.
    EXPECT_TRUE (DispatchUntil ([&] {
        slot->PeriodicUpdate();
        return editor.GetLayoutName (0) == "ST" && editor.GetSwitchState (2).tapCategory.text == "Preset"
               && editor.GetSide (true).category.replyCount > 0;
    }, 60000)) << "layout name '" << editor.GetLayoutName (0) << "', category '"
               << editor.GetSwitchState (2).tapCategory.text << "', pending " << editor.GetNumPending();
    EXPECT_EQ (editor.GetCodec().GetModel(), services->m_deviceManager->GetModel());
    slot->Close();
}
