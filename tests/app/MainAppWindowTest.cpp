#include "app/MainAppWindow.h"

#include "app/Era3CommandTarget.h"

#include "app/Vort3SingletonContainer.h"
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

TEST (MainAppWindow, GivesTheCommandManagerItsTargetCommandsAndDefaultKeys)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    WindowRig rig;
    juce::ApplicationCommandManager commands;
    {
        MainAppWindow window (*rig.services, &commands);
        window.setVisible (false);
        EXPECT_EQ (commands.getFirstCommandTarget (0), static_cast<juce::ApplicationCommandTarget*> (rig.services->m_commandTarget));
        EXPECT_EQ (commands.getNumCommands(), 235);
        auto* keys = commands.getKeyMappings();
        EXPECT_EQ (keys->findCommandForKeyPress (juce::KeyPress ('S', juce::ModifierKeys::ctrlModifier, 0)), 1118);
        EXPECT_EQ (keys->findCommandForKeyPress (juce::KeyPress (juce::KeyPress::F8Key)), 1404);
        EXPECT_TRUE (rig.services->m_commandTarget->GetCommandTooltip (1404).endsWith ("[F8]"));
    }
    EXPECT_EQ (commands.getFirstCommandTarget (0), nullptr) << "the window lets go of the target";
}
