#include "app/capture/Tone3000WindowAdapter.h"
#include "t3b/AssetPage.h"
#include "t3b/MessagePanel.h"
#include "t3b/ModelRow.h"
#include "t3b/ModelsPanel.h"
#include "t3b/Nav.h"
#include "t3b/NavButtons.h"
#include "t3b/PillButton.h"
#include "t3b/ResultRow.h"
#include "t3b/ResultsPage.h"
#include "t3b/TextField.h"
#include "t3b/Tone3000View.h"
#include "t3k/Service.h"

#include "support/SharedData.h"
#include "support/T3kPeerFixture.h"

#include <gtest/gtest.h>

// Last: the X headers define KeyPress and None as macros.
#include "support/CaptureAppRealPointer.h"

// The TONE3000 browser as a user of the editor meets it, on the npm peer that the
// TONE3000_HOST and TONE3000_WEB_SITE settings name: opened from the Tools menu of the
// running editor, signed in (curl is the browser), a search, a tone, a model saved to a file
// and signed out. The program's own client id and addresses are used: nothing of the
// service is installed by the test.
namespace
{
struct Tone3000BrowserWalkRealPointer : CaptureAppRealPointer
{
    void SetUp() override
    {
        if (const auto unavailable = T3kPeer::Unavailable(); unavailable.isNotEmpty())
            GTEST_SKIP() << unavailable;
        if (! CurlInstalled())
            GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
        RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
        peer = std::make_unique<T3kPeer> (std::vector<std::string> {
            "--client-id=" + t3k::Service::builtIn().clientId.toStdString(),
            "--models=" + SharedDataFile ("nam").getFullPathName().toStdString() });
        ASSERT_GT (peer->Port(), 0) << "the OAuth peer did not start: run npm ci in " << T3kPeer::Folder().getFullPathName();
        CaptureAppRealPointer::SetUp();
    }

    void TearDown() override { t3k::Service::install (nullptr); }

    /** The window as it shows now, kept for a look. */
    void Keep (juce::Component& window, const juce::String& name)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        lfrender::KeepForALook (window.createComponentSnapshot (window.getLocalBounds()), "t3k-browser-walk-" + name + ".png");
    }

    std::unique_ptr<T3kPeer> peer;
    CurlPages pages;
};
} // namespace

TEST_F (Tone3000BrowserWalkRealPointer, FromTheToolsMenuOnTheHostSettingsSignInSearchSaveAModelAndSignOut)
{
    auto& settings = *services->m_globalConfiguration;
    settings.m_tone3000Host = peer->Url();
    settings.m_tone3000WebSite = peer->Url();
    Tone3000WindowSlot* slot = nullptr;
    const auto shown = [&] {
        slot = tools->GetTone3000Window();
        return slot != nullptr && slot->GetComponent()->isShowing() && slot->GetComponent()->getPeer() != nullptr;
    };
    // Chosen once the start-up read is over: a command chosen in an idle moment between its
    // operations is dropped when the next one begins before the command arrives.
    ASSERT_TRUE (DispatchUntil ([&] { return IsStartUpReadOver(); }));
    ASSERT_TRUE (ChooseFromMenu ("Tools", "TONE3000 Browser", [&] { return IsStartUpReadOver(); }));
    ASSERT_TRUE (DispatchUntil (shown));
    auto& browser = *slot->GetComponent();
    auto& view = slot->GetView();
    EXPECT_EQ (view.GetClient().getBaseUrl(), peer->Url()) << "the host comes from the settings";
    ASSERT_EQ (view.GetPage(), Tone3000View::MESSAGE_PAGE);

    // Sign in through the account button: the browser goes through the peer's OAuth pages.
    ClickOnce (view.GetNav().GetAccountButton());
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetUser().username == "peer-user"; }, 90000));
    ASSERT_TRUE (DispatchUntil ([&] { return pages.Loaded (0); }));
    EXPECT_NE (pages.LastPage (0).find ("<h1>You're all set</h1>"), std::string::npos);
    EXPECT_EQ (CountOf (PeerLog (*peer), "token"), 1);

    // A search typed in the header; only the NAM tone that matches is listed.
    auto& field = view.GetNav().GetSearchField();
    ClickOnce (field);
    ASSERT_TRUE (DispatchUntil ([&] { return field.hasKeyboardFocus (true); }));
    pointer.Type ("plexi");
    ASSERT_TRUE (DispatchUntil ([&] { return field.GetText() == "plexi"; }));
    ClickOnce (view.GetNav().GetSearchButton());
    auto& results = view.GetResultsPage();
    ASSERT_TRUE (DispatchUntil ([&] {
        return view.GetPage() == Tone3000View::SEARCH_PAGE && results.GetNumRows() == 1 && results.GetRow (0)->isShowing();
    }, 60000));
    EXPECT_EQ (results.GetRow (0)->GetTone().title, "Peer Plexi Crunch");
    Keep (browser, "search");

    // The tone opens with its two models.
    auto& row = *results.GetRow (0);
    ClickOnce (row, { 150, row.getHeight() / 2 }); // on its title
    ASSERT_TRUE (DispatchUntil ([&] {
        auto* asset = view.GetAssetPage();
        return view.GetPage() == Tone3000View::ASSET_PAGE && asset != nullptr && asset->GetModelsPanel().GetNumRows() == 2
               && asset->GetModelsPanel().GetRow (0)->GetInstallButton().isShowing();
    }, 60000));
    auto& models = view.GetAssetPage()->GetModelsPanel();
    EXPECT_EQ (view.GetAssetPage()->GetTone().title, "Peer Plexi Crunch");
    Keep (browser, "tone");

    // With the unit unplugged no device takes the model: the installer offers a file, and
    // the chosen file gets the model's bytes.
    emulator->Unplug();
    ASSERT_TRUE (DispatchUntil ([&] { return ! window->GetContent()->IsDeviceConnected(); }));
    slot->GetComponent()->toFront (true);
    const auto saved = home.Get().getChildFile ("Plexi Crunch A2.nam");
    dialogs.AnswerNext (true);
    dialogs.ChooseNext (saved);
    ClickOnce (models.GetRow (0)->GetInstallButton());
    ASSERT_TRUE (DispatchUntil ([&] { return saved.existsAsFile() && ! view.busy; }, 60000));
    juce::MemoryBlock expected, written;
    ASSERT_TRUE (SharedDataFile ("nam/A2.nam").loadFileAsData (expected));
    ASSERT_TRUE (saved.loadFileAsData (written));
    EXPECT_TRUE (written == expected) << "the file holds the model as the service has it";
    bool offered = false;
    for (const auto& shown : dialogs.GetShown())
        offered = offered || (shown.kind == "question" && shown.text.contains ("\"Plexi Crunch A2\""));
    EXPECT_TRUE (offered) << "the installer asked before saving to a file";
    int files = 0;
    const auto log = PeerLog (*peer);
    for (const auto& entry : *log.getArray())
        files += entry["event"].toString() == "file" && (int) entry["id"] == 1001 && (bool) entry["ok"] ? 1 : 0;
    EXPECT_EQ (files, 1);

    // Log Out from the account menu: the peer revokes both tokens.
    ASSERT_TRUE (openmenus::OpenAndTake ([&] { ClickOnce (view.GetNav().GetAccountButton()); }, "Log Out",
                                         [] (const std::function<bool()>& done) { return DispatchUntil (done); }));
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetPage() == Tone3000View::MESSAGE_PAGE; }));
    EXPECT_EQ (view.GetMessagePanel().message, "Signed out. Sign in to TONE3000 to search and install NAM captures.");
    EXPECT_FALSE (view.GetClient().isConnected());
    ASSERT_TRUE (DispatchUntil ([&] { return CountOf (PeerLog (*peer), "revoke") == 2; }, 60000));
    Keep (browser, "signed-out");
}
