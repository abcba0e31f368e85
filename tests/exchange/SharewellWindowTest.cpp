/*
 * Tests the window that hosts the Sharewell dialog: its fixed shape, its remembered place and its
 * answer to a lost connection. WindowRig supplies a loopback server, settings in a temporary
 * folder and a fake device, and Make builds a window on top of them. Show opens that window and
 * pumps messages until the dialog is idle. The place travels through the settings string
 * m_sharewellWindowState, which is written on closing and on a disconnect and read by a newly
 * built window.
 */
#include "exchange/SharewellWindow.h"

#include "device/family/DeviceRecords.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/FakeEditorPicker.h"
#include "support/FakeSharewellDevice.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/SharewellServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// The window is given pointers to the skin, settings and device, so a test declares the rig before
// the window and the window is destroyed first. The settings take their folder from home, which
// therefore has to be declared ahead of them.
struct WindowRig
{
    WindowRig()
    {
        settings.m_sharewellOrigin = server.Url();
        server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
            return LoopbackHttpServer::Reply::Json (200, sharewell_server::Results (request.FormField ("searchType"), 3));
        });
        info.model = 16;
        caps.words[3] = 8;
    }
    std::unique_ptr<SharewellWindow> Make()
    {
        auto window = std::make_unique<SharewellWindow> (&skin.store, &settings, &device, nullptr,
                                                         std::make_unique<FakeEditorPicker>());
        window->GetDialog().SetRequestTimeoutMs (2000);
        return window;
    }
    // A failed ASSERT_TRUE returns from this helper alone: the calling test records the failure
    // but carries on.
    void Show (SharewellWindow& window)
    {
        window.ShowWindow (info, caps, 1, &models);
        ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && ! window.GetDialog().IsBusy(); }));
    }

    LoopbackHttpServer server;
    TempFolder home;
    BuiltInLook skin;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    ScriptedDialogs dialogs;
    FakeSharewellDevice device;
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    juce::Array<int> models { 16, 17, 18 };
};
} // namespace

TEST (SharewellWindow, IsBuiltHiddenAtTheDialogsFixedSizeWithACloseButtonOnly)
{
    WindowRig rig;
    auto window = rig.Make();
    EXPECT_FALSE (window->isVisible());
    EXPECT_EQ (window->getName(), "Sharewell");
    EXPECT_EQ (window->getContentComponent(), &window->GetDialog());
    EXPECT_EQ (window->getContentComponent()->getWidth(), 1024);
    EXPECT_EQ (window->getContentComponent()->getHeight(), 646);
    EXPECT_FALSE (window->isResizable());
    EXPECT_NE (window->getCloseButton(), nullptr);
    EXPECT_EQ (window->getMinimiseButton(), nullptr);
    EXPECT_EQ (window->getMaximiseButton(), nullptr);
    EXPECT_FALSE (window->isUsingNativeTitleBar());
    EXPECT_FALSE (window->GetDialog().FindWidget ("closeSmallX")->isVisible());
    // The constrainer holds the size.
    auto* constrainer = window->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    // The limits are compared with the window's own size, not with the 1024 by 646 of its content,
    // because the title bar adds to the height.
    EXPECT_EQ (constrainer->getMinimumWidth(), window->getWidth());
    EXPECT_EQ (constrainer->getMaximumWidth(), window->getWidth());
    EXPECT_EQ (constrainer->getMinimumHeight(), window->getHeight());
    EXPECT_EQ (constrainer->getMaximumHeight(), window->getHeight());
}

TEST (SharewellWindow, ItsPlaceIsKeptAtCloseAndComesBackAtTheNextStart)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "needs a display";
    WindowRig rig;
    {
        auto window = rig.Make();
        rig.Show (*window);
        EXPECT_EQ (rig.server.RequestCount(), 2u);
        window->setTopLeftPosition (123, 77);
        window->closeButtonPressed();
        EXPECT_FALSE (window->isVisible());
        EXPECT_TRUE (rig.settings.m_sharewellWindowState.isNotEmpty());
    }
    rig.settings.Save();
    // A second settings object on the same folder plays the next start, so the state has to
    // survive the file and not just memory.
    Vort3GlobalConfiguration next { GlobalConfiguration::Folders::UnderHome (rig.home.Get()) };
    next.Load();
    EXPECT_EQ (next.m_sharewellWindowState, rig.settings.m_sharewellWindowState);
    // Make hands out rig.settings, so the loaded value goes there before the new window is built.
    rig.settings.m_sharewellWindowState = next.m_sharewellWindowState;
    auto window = rig.Make();
    // Building the window already restores the place; the check after Show proves that opening
    // does not move it.
    EXPECT_EQ (window->getPosition(), juce::Point<int> (123, 77));
    rig.Show (*window);
    EXPECT_EQ (window->getPosition(), juce::Point<int> (123, 77));
}

TEST (SharewellWindow, ADisconnectSavesThePlaceResetsTheSearchAndHidesOnce)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "needs a display";
    WindowRig rig;
    auto window = rig.Make();
    window->OnConnectionChanged (true);
    rig.Show (*window);
    ASSERT_TRUE (window->GetDialog().IsSearched());
    window->OnConnectionChanged (false);
    EXPECT_FALSE (window->isVisible());
    EXPECT_FALSE (window->GetDialog().IsSearched());
    EXPECT_TRUE (rig.settings.m_sharewellWindowState.isNotEmpty());

    // A marker value: a second disconnect, with the window already hidden, would overwrite it if
    // it saved the place again.
    rig.settings.m_sharewellWindowState = "untouched";
    window->OnConnectionChanged (false);
    EXPECT_EQ (rig.settings.m_sharewellWindowState, "untouched");

    // The next opening searches again.
    window->OnConnectionChanged (true);
    rig.Show (*window);
    // Each opening costs two requests, and the disconnect cleared the search, so 2 + 2 = 4.
    EXPECT_EQ (rig.server.RequestCount(), 4u);
    window->closeButtonPressed();
}
