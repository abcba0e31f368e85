/*
 * Takes the view through a complete sign-in and log-out with a real pointer and checks both ends:
 * what the window says, and whether the peer still accepts the old access token. The test skips
 * when the display, the peer's prerequisites or curl are missing. The service settings are
 * installed before the window is built and reset after it is destroyed.
 */
#include "support/CurlRun.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/OpenMenus.h"
#include "support/ScriptedDialogs.h"
#include "support/T3kPeer.h"
#include "support/T3kPeerFixture.h"
#include "support/WaitFor.h"
#include "t3b/MessagePanel.h"
#include "t3b/Nav.h"
#include "t3b/NavButtons.h"
#include "t3b/Tone3000View.h"
#include "t3k/Service.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

// The TONE3000 window in a real window on the OAuth peer: the pointer signs in through the
// account button (curl is the browser) and logs out through the account menu.
namespace
{
// Aims at the middle of the component, in its own coordinates. Callers then wait for the effect
// they expect.
void Click (XServerPointer& pointer, juce::Component& c)
{
    pointer.MoveTo (c, c.getLocalBounds().getCentre());
    pointer.Press();
    pointer.Release();
}

} // namespace

// Issue 111: Log Out said the session "has ended", as on expiry, and the service went on
// honouring the tokens.
TEST (Tone3000LogOutRealPointer, LogOutRevokesTheTokensAtTheServiceAndSaysSignedOut)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    if (const auto unavailable = T3kPeer::Unavailable(); unavailable.isNotEmpty())
        GTEST_SKIP() << unavailable;
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    T3kPeer peer;
    ASSERT_GT (peer.Port(), 0) << "the OAuth peer did not start: run npm ci in " << T3kPeer::Folder().getFullPathName();
    const t3k::Service service { peer.Url() + "/", T3kClientRig::kClientId, "https://www.example.invalid" };
    t3k::Service::install (&service);
    // Declared before the window, so the page and dialog helpers outlive it.
    CurlPages pages;
    ScriptedDialogs dialogs;
    {
        DesktopTestWindow<Tone3000View> window (1280, 800, "Rigwright III");
        auto& view = window.content;
        view.setSize (1280, 800);
        ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
        // Nobody is signed in yet, so the view opens on its message page; log-out must lead back
        // to it.
        ASSERT_EQ (view.GetPage(), Tone3000View::MESSAGE_PAGE);

        auto& account = view.GetNav().GetAccountButton();
        Click (pointer, account);
        // Sign-in goes through curl and the peer, so this wait gets a much longer limit than the
        // others.
        ASSERT_TRUE (DispatchUntil ([&] { return view.GetUser().username == "peer-user"; }, 90000));
        ASSERT_TRUE (DispatchUntil ([&] { return pages.Loaded (0); }));
        EXPECT_NE (pages.LastPage (0).find ("<h1>You're all set</h1>"), std::string::npos);
        // A copy taken while signed in: the client is disconnected later, but the old access token
        // is still needed for the curl request.
        const auto tokens = view.GetClient().getTokens();

        // The last argument supplies the wait, so messages keep being dispatched while the menu
        // opens and its item is taken.
        ASSERT_TRUE (openmenus::OpenAndTake ([&] { Click (pointer, account); }, "Log Out",
                                             [] (const std::function<bool()>& done) { return DispatchUntil (done); }));
        ASSERT_TRUE (DispatchUntil ([&] { return view.GetPage() == Tone3000View::MESSAGE_PAGE; }));
        EXPECT_EQ (view.GetMessagePanel().message, "Signed out. Sign in to TONE3000 to search and install NAM captures.");
        EXPECT_FALSE (view.GetClient().isConnected());
        // The window reports the log-out on its own, so this waits separately for the peer's log
        // to show both revocations.
        ASSERT_TRUE (WaitFor ([&] { return CountOf (PeerLog (peer), "revoke") == 2; }, 60000));
        // The body is discarded and only the status code is printed, so the output can be compared
        // with "401" exactly.
        const auto user = RunCurl ({ "-sS", "-o", "/dev/null", "-w", "%{http_code}", "-H", "Authorization: Bearer " + tokens.accessToken,
                                     peer.Url() + "/api/v1/user" });
        EXPECT_EQ (user.output, "401");
        // Lets pending messages run for 100 ms before the snapshot is taken.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
        lfrender::KeepForALook (window.createComponentSnapshot (window.getLocalBounds()), "t3k-logged-out.png");
    }
    t3k::Service::install (nullptr);
}
