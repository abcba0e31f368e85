#include "app/MainAppWindow.h"

#include "app/Vort3SingletonContainer.h"
#include "device/manager/Era3DeviceManager.h"
#include "widgets/AboutBoxOverlay.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include "support/BuiltInLookAsDefault.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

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
