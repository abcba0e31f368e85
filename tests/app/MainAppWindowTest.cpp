#include "app/MainAppWindow.h"
#include "widgets/Era3DeviceEnumerator.h"
#include "widgets/PausedCommContent.h"

#include "app/Vort3SingletonContainer.h"
#include "device/manager/Era3DeviceManager.h"
#include "widgets/AboutBoxOverlay.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/manager/Era3DeviceManager.h"
#include "device/link/MidiProcessing.h"
#include "skin/BuiltInSkin.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include "support/BuiltInLookAsDefault.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

namespace
{
bool HasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

struct WindowRig
{
    WindowRig()
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.makePortBackend = [] { return std::make_unique<Vort3EmulatorPortBackend>(); };
        o.deviceManagerLocksDevice = false;
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        Settings().m_midiIn = Settings().m_midiOut = "Vortane III Emulator";
    }

    Era3GlobalConfiguration& Settings() { return *dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration); }

    ScriptedDialogs dialogs;
    TempFolder home;
    std::unique_ptr<Vort3SingletonContainer> services;
};
} // namespace

TEST (MainAppWindow, ContentKeepsItsAspectRatioAndQuarterSizeMinimum)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";

    WindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false); // other tests take screenshots of this display
    const auto size = window.GetDefaultSize();
    const auto border = window.getContentComponentBorder();
    EXPECT_EQ (size.x, 1280 + border.getLeftAndRight());
    EXPECT_EQ (size.y, 932 + border.getTopAndBottom());
    EXPECT_EQ (window.getName(), "Rigwright III");
    ASSERT_NE (window.GetContent(), nullptr);
    EXPECT_EQ (window.GetContent()->getWidth(), 1280);
    EXPECT_DOUBLE_EQ (window.GetScale(), 1280.0 / size.x);

    auto* constrainer = window.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), (double) size.x / size.y);
    EXPECT_EQ (constrainer->getMinimumWidth(), (int) (size.x * 0.25f));
    EXPECT_EQ (constrainer->getMinimumHeight(), (int) (size.y * 0.25f));
}

TEST (MainAppWindow, TimerConnectsToEmulatorAndQuitSavesPlacement)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";

    WindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false);
    // The window's timer opens the ports; a loaded machine may hold it back for seconds.
    EXPECT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating(); }));
    EXPECT_TRUE (window.GetContent()->IsDeviceConnected());

    EXPECT_TRUE (window.PrepareQuit());
    EXPECT_TRUE (rig.Settings().m_mainWindowState.isNotEmpty());
    EXPECT_TRUE (rig.services->m_midiProcessing->IsCommunicationPaused());
}

TEST (MainAppWindow, TakesTheSkinnedTitleBarAndRunsItsButtons)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    DefaultBuiltInLook skin;
    ASSERT_TRUE (skin.store.IsLoaded());
    const auto& bar = skin.look.GetTitleBar();
    ASSERT_NE (bar.GetNetbookButton(), nullptr);
    ASSERT_NE (bar.GetPauseButton(), nullptr);
    ASSERT_NE (bar.GetSettingsButton(), nullptr);

    WindowRig rig;
    auto& services = *rig.services;
    {
        MainAppWindow window (services);
        EXPECT_EQ (window.getTitleBarHeight(), bar.GetHeight());
        EXPECT_EQ (window.GetDefaultSize().y, 932 + window.getContentComponentBorder().getTopAndBottom());
        EXPECT_EQ (bar.GetNetbookButton()->getParentComponent(), &window);
        EXPECT_EQ (bar.GetPauseButton()->getParentComponent(), &window);
        EXPECT_EQ (bar.GetNetbookButton()->getX(), window.getTitleBarArea().getWidth() + bar.GetNetbookOffsetX());
        ASSERT_NE (window.getCloseButton(), nullptr);
        EXPECT_EQ (window.getCloseButton()->getX(), window.getTitleBarArea().getWidth() - 25);
        EXPECT_EQ (window.getCloseButton()->getY(), 6);

        lfrender::KeepForALook (window.createComponentSnapshot ({ 0, 0, window.getWidth(), 60 }), "main-titlebar.png");

        window.setSize (window.getWidth() / 2, window.getHeight() / 2);
        EXPECT_EQ (bar.GetNetbookButton()->getX(), window.getTitleBarArea().getWidth() + bar.GetNetbookOffsetX())
            << "it follows the right edge";
        bar.GetNetbookButton()->triggerClick();
        EXPECT_TRUE (DispatchUntil ([&] { return window.getWidth() == window.GetDefaultSize().x; }))
            << "the normal-size button restores the default size";

        // The window's timer opens the ports; a loaded machine may hold it back for seconds.
        ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating(); }));
        bar.GetPauseButton()->triggerClick();
        EXPECT_TRUE (DispatchUntil ([&] { return services.m_midiProcessing->IsCommunicationPaused(); }))
            << "the pause button pauses communication";
        window.setVisible (false);
    }
    EXPECT_EQ (bar.GetNetbookButton()->getParentComponent(), nullptr);
}

TEST (MainAppWindow, AboutBoxShowsTheConnectedDeviceOverTheContent)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";

    WindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false);
    auto* box = window.GetContent()->GetAboutBox();
    ASSERT_NE (box, nullptr);
    EXPECT_FALSE (box->isVisible());

    window.ShowAboutBox();
    EXPECT_TRUE (box->isVisible());
    ASSERT_FALSE (box->GetLines().isEmpty());
    EXPECT_EQ (box->GetLines()[0].value, "None") << "not connected yet";

    ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating(); }));
    DEVICE_INFO info;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.services->m_deviceManager->GetDeviceVersion (info, false); }));
    window.ShowAboutBox();
    EXPECT_EQ (box->GetLines()[0].value, "Vortane III");
    EXPECT_EQ (box->GetLines()[1].label, "Firmware");

    window.GetContent()->CloseDialogs (false, false);
    EXPECT_FALSE (box->isVisible()) << "closed with the dialogs";
}

namespace
{
/** Two emulated units side by side, the second one named apart, both on a firmware the
    editor supports. */
std::unique_ptr<MidiPortBackend> TwoUnits (std::vector<Vort3Emulator*>* units)
{
    auto combined = std::make_unique<CombinedPortBackend>();
    for (auto [port, name] : { std::pair { "Vortane III Emulator", "Stage Left" }, std::pair { "Vortane III Spare", "Spare Rig" } })
    {
        auto unit = std::make_unique<Vort3EmulatorPortBackend> (port);
        unit->GetEmulator().WithState ([name = juce::String (name)] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33;
            s.firmwareMinor = 4;
            s.params[{ 1, 1334 }] = { 0.0f, name };
        });
        units->push_back (&unit->GetEmulator());
        combined->Add (std::move (unit));
    }
    return combined;
}

struct SkinnedWindowRig
{
    SkinnedWindowRig()
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.makePortBackend = [this] { return TwoUnits (&units); };
        o.deviceManagerLocksDevice = false;
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr)
            LoadSkinFromArchive (*services->m_skinManager, *archive);
        Settings().m_midiIn = Settings().m_midiOut = "Vortane III Emulator";
    }

    Era3GlobalConfiguration& Settings() { return *dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration); }
    juce::String DeviceName()
    {
        juce::String name;
        services->m_deviceManager->GetDeviceName (name);
        return name;
    }

    /** Everything the units took since the last look is the list's own probing: status,
        firmware and name queries, nothing of the device manager's. */
    bool OnlyProbesArrived()
    {
        for (auto* unit : units)
            for (const auto& m : unit->GetReceived())
            {
                const int function = m.getRawDataSize() > 6 ? m.getRawData()[5] : -1;
                PARAM_MESSAGE record {};
                ParamMessageCodec codec;
                const bool nameQuery = function == FUNC_PARAM_MESSAGE && codec.ReadParamMessage (&m, &record)
                                       && record.effectId == 1 && record.paramId == 1334;
                if (function != FUNC_DEVICE_QUERY && function != FUNC_FIRMWARE_VERSION && ! nameQuery)
                    return false;
            }
        return true;
    }

    ScriptedDialogs dialogs;
    TempFolder home;
    std::vector<Vort3Emulator*> units;
    std::unique_ptr<juce::ZipFile> archive; // the skin store reads from it while it lives
    std::unique_ptr<Vort3SingletonContainer> services;
};
} // namespace

TEST (MainAppWindow, TheDeviceListsChoiceIsOpenedByIndexAndIdentified)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    SkinnedWindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false);
    auto& transport = *rig.services->m_midiProcessing;
    ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating() && rig.DeviceName() == "Stage Left"; }));

    auto* list = window.GetContent()->GetDeviceList();
    ASSERT_NE (list, nullptr);
    EXPECT_FALSE (list->isVisible());
    list->Open ("Vortane III", "Vortane III");
    for (auto* unit : rig.units)
        unit->ClearRecords();
    EXPECT_TRUE (window.GetContent()->IsDialogVisible());
    ASSERT_TRUE (DispatchUntil ([&] { return ! list->IsProbing(); }));
    EXPECT_TRUE (rig.OnlyProbesArrived()) << "the device manager sends nothing while the list is open";
    EXPECT_FALSE (window.GetTick().IsCommunicating()) << "the tick leaves the ports to the list";
    EXPECT_FALSE (transport.IsInputOpen()) << "and opens none while it is open";

    ASSERT_EQ (list->GetRows().size(), 2u);
    ASSERT_EQ (list->GetRows()[1].name, "Spare Rig");
    list->GetList().selectRow (1);
    list->GetConnectButton()->triggerClick();

    ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating() && rig.DeviceName() == "Spare Rig"; }))
        << "the main window opens the chosen pair and the device manager identifies that unit";
    EXPECT_EQ (rig.Settings().m_midiIn, "Vortane III Spare");
    EXPECT_EQ (rig.Settings().m_midiOut, "Vortane III Spare");
    EXPECT_EQ (rig.Settings().m_midiInIndex, 1);
    EXPECT_EQ (rig.Settings().m_midiOutIndex, 1);
    EXPECT_FALSE (rig.Settings().m_openMidiInByIndex) << "cleared once the ports are started";
    juce::String open;
    transport.GetInputPortName (true, open);
    EXPECT_EQ (open, "Vortane III Spare");
    window.PrepareQuit();
}

TEST (MainAppWindow, PausingShowsTheOverlayAndItsCommandResumes)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    SkinnedWindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false);
    auto& transport = *rig.services->m_midiProcessing;
    ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating(); }));

    auto* overlay = window.GetContent()->GetPauseOverlay();
    ASSERT_NE (overlay, nullptr);
    EXPECT_FALSE (overlay->isVisible());
    EXPECT_EQ (overlay->GetCommandId(), MainAppWindow::kCommandPause);
    EXPECT_TRUE (overlay->IsArmed());
    EXPECT_EQ (overlay->getBounds(), juce::Rectangle<int> (0, 0, 1280, 932));

    window.RunTitleBarCommand (MainAppWindow::kCommandPause);
    ASSERT_TRUE (DispatchUntil ([&] { return transport.IsCommunicationPaused() && overlay->isVisible(); }));

    juce::Array<juce::CommandID> commands;
    window.getAllCommands (commands);
    EXPECT_TRUE (commands.contains (MainAppWindow::kCommandPause));
    EXPECT_TRUE (window.perform (juce::ApplicationCommandTarget::InvocationInfo (MainAppWindow::kCommandPause)));
    ASSERT_TRUE (DispatchUntil ([&] { return ! transport.IsCommunicationPaused() && ! overlay->isVisible(); }))
        << "1404 asks the window to resume on its next tick, which hides the overlay";
    window.PrepareQuit();
}
