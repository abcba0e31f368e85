#include "capture/kit/FormattedText.h"
#include "capture/upload/Uploader.h"
#include "capture/upload/YourCapturesPage.h"
#include "capture/view/NamCaptureView.h"
#include "core/WebPages.h"

#include "support/CaptureAccountRig.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedPopupMenus.h"
#include "support/T3kPeerFixture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
/** A browser that takes the page and never comes back, or one that does not open. */
struct StubbornPages final : WebPages
{
    explicit StubbornPages (bool opens) : m_opens (opens) { WebPages::Install (this); }
    ~StubbornPages() override { WebPages::Install (nullptr); }
    bool Open (const juce::URL& page) override
    {
        opened.add (page.toString (true));
        return m_opens;
    }
    juce::StringArray opened;
    bool m_opens;
};

juce::String DialogText (ncu::DialogPanel& panel)
{
    auto* body = dynamic_cast<ncu::FormattedText*> (panel.GetBody());
    return body != nullptr ? body->GetText() : juce::String();
}

/** Non-background pixels in the area of an off-screen paint of the view. */
int InkIn (NamCaptureView& view, juce::Rectangle<int> area)
{
    juce::Image image (juce::Image::RGB, view.getWidth(), view.getHeight(), true);
    {
        juce::Graphics g (image);
        view.paintEntireComponent (g, true);
    }
    int ink = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ink += image.getPixelAt (x, y).getBrightness() > 0.3f ? 1 : 0;
    return ink;
}
} // namespace

TEST (NamCaptureViewAccount, TheChipShowsTheFetchedAccountAndSigningOutKeepsItsId)
{
    CaptureAccountRig rig;
    auto& view = *rig.view;
    EXPECT_FALSE (view.IsSignedIn());
    EXPECT_TRUE (view.GetSignInButton().isVisible());
    EXPECT_FALSE (view.GetAccountChip().isVisible());

    ASSERT_TRUE (rig.SignedInAs ("ann", CaptureAccountRig::kAnnId));
    auto& chip = dynamic_cast<NamCaptureView::AccountChip&> (view.GetAccountChip());
    EXPECT_TRUE (chip.isVisible());
    EXPECT_FALSE (view.GetSignInButton().isVisible());
    EXPECT_EQ (chip.accountName, "ann");
    EXPECT_EQ (chip.getRight(), 1280 - 22);
    EXPECT_EQ (chip.getWidth(), chip.GetIdealWidth());
    EXPECT_EQ (chip.GetAvatar().getBounds(), juce::Rectangle<int> (4, 2, 34, 34));
    ASSERT_TRUE (DispatchUntil ([&] { return chip.GetAvatar().GetImage().isValid(); }));
    EXPECT_EQ (view.GetAccountId(), CaptureAccountRig::kAnnId);

    ASSERT_TRUE (rig.SignOut());
    EXPECT_TRUE (view.GetSignInButton().isVisible());
    EXPECT_FALSE (chip.isVisible());
    EXPECT_TRUE (chip.accountName.isEmpty());
    EXPECT_TRUE (chip.GetAvatar().GetUrl().isEmpty());
    EXPECT_EQ (view.GetAccount().id, 0);
    EXPECT_EQ (view.GetAccountId(), CaptureAccountRig::kAnnId);

    // An account without a username shows its display name.
    ASSERT_TRUE (rig.SignedInAs ("bob", CaptureAccountRig::kBobId));
    EXPECT_EQ (chip.accountName, "Bob B");
    EXPECT_TRUE (chip.GetAvatar().GetUrl().isEmpty());
}

// Ann's session, then another sign-in: what the session held decides whether the pack is
// cleared with the "TONE PACK" notice.
TEST (NamCaptureViewAccount, ASignInOfAnotherAccountClearsOnlyWhatWasTheOthers)
{
    struct CASE
    {
        const char* name;
        bool firstFetchIsBobs; // nothing fetched before: the first account never clears
        const char* second;
        std::function<void (ncu::SESSION&, NamCaptureView::NEW_PACK_DRAFT&)> arrange;
        bool notice;
    };
    const ncu::SESSION::TONE_LINK link { 31, "Linked" };
    const CASE cases[] = {
        { "first fetch", true, "bob", [] (ncu::SESSION& s, auto&) { s.activity = 1; s.existingToneId = 5; }, false },
        { "same id", false, "ann", [&] (ncu::SESSION& s, auto&) { s.activity = 1; s.existingToneId = 5; s.tonesToLink = { link }; }, false },
        { "existing pack", false, "bob", [] (ncu::SESSION& s, auto&) { s.activity = 1; s.existingToneId = 5; }, true },
        { "created tone", false, "bob", [] (ncu::SESSION& s, auto&) { s.createdToneId = 44; }, true },
        { "linked tones", false, "bob", [&] (ncu::SESSION& s, auto&) { s.tonesToLink = { link }; }, true },
        { "draft links", false, "bob", [&] (ncu::SESSION&, auto& d) { d.tonesToLink = { link }; }, true },
        { "none", false, "bob", [] (ncu::SESSION&, auto&) {}, false },
        { "training", false, "bob", [] (ncu::SESSION& s, auto&) { s.createdToneId = 44; s.trainingsStarted = true; }, false },
        { "uploading", false, "bob", [] (ncu::SESSION& s, auto&) { s.createdToneId = 44; s.uploaderBusy = true; }, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CaptureAccountRig rig;
        auto& view = *rig.view;
        if (! c.firstFetchIsBobs)
        {
            ASSERT_TRUE (rig.AnnsSessionSignedOut());
        }
        // The draft is only the view's to change; the test stands in for a loaded pack.
        auto& draft = const_cast<NamCaptureView::NEW_PACK_DRAFT&> (view.GetNewPackDraft());
        c.arrange (view.GetSession(), draft);
        const auto before = view.GetSession();
        const bool same = juce::String (c.second) == "ann";
        ASSERT_TRUE (rig.SignedInAs (c.second, same ? CaptureAccountRig::kAnnId : CaptureAccountRig::kBobId));

        const auto& s = view.GetSession();
        if (c.notice)
        {
            ASSERT_EQ (view.GetDialogCount(), 1);
            EXPECT_EQ (view.GetTopDialog()->GetTitle(), "TONE PACK");
            EXPECT_TRUE (s.tonesToLink.empty());
            EXPECT_TRUE (view.GetNewPackDraft().tonesToLink.empty());
            EXPECT_EQ (s.createdToneId, 0);
        }
        else
        {
            EXPECT_EQ (view.GetDialogCount(), 0);
            EXPECT_EQ (s.existingToneId, before.existingToneId);
            EXPECT_EQ (s.createdToneId, before.createdToneId);
            EXPECT_EQ (s.tonesToLink.size(), before.tonesToLink.size());
        }
        const bool working = before.trainingsStarted || before.uploaderBusy;
        // Skipped for a training or an upload, the pack stays its owner's.
        EXPECT_EQ (view.GetAccountId(), working || same ? CaptureAccountRig::kAnnId : CaptureAccountRig::kBobId);
        EXPECT_EQ (view.IsOwnerSignedIn(), ! working);
        EXPECT_EQ (view.GetUploader().IsPaused(), working);
    }
}

// A new pack whose tone was created under the other account, without a draft, keeps what
// the user typed: only the ties to the other account go.
TEST (NamCaptureViewAccount, ACreatedToneOfTheOtherAccountLeavesTheTypedDetails)
{
    CaptureAccountRig rig;
    auto& view = *rig.view;
    ASSERT_TRUE (rig.AnnsSessionSignedOut());
    auto& s = view.GetSession();
    s.title = "Plexi at noon";
    s.titleSet = true;
    s.description = "Bright channel";
    s.tags = { "crunch" };
    s.createdToneId = 44;
    s.createdTonePageUrl = "https://tone3000.invalid/tones/44";
    s.uploadedPhotoFile = rig.home.folder.Get().getChildFile ("photo.png");
    s.linkedToneIdsSent = { 31 };
    s.tonesToLink = { { 31, "Linked" } };

    ASSERT_TRUE (rig.SignedInAs ("bob", CaptureAccountRig::kBobId));
    ASSERT_EQ (view.GetDialogCount(), 1);
    EXPECT_EQ (s.createdToneId, 0);
    EXPECT_TRUE (s.createdTonePageUrl.isEmpty());
    EXPECT_EQ (s.uploadedPhotoFile, juce::File());
    EXPECT_TRUE (s.linkedToneIdsSent.isEmpty());
    EXPECT_TRUE (s.tonesToLink.empty());
    EXPECT_EQ (s.title, "Plexi at noon");
    EXPECT_TRUE (s.titleSet);
    EXPECT_EQ (s.description, "Bright channel");
    EXPECT_EQ (s.tags, juce::StringArray { "crunch" });
}

// Issue 98: uploads, deletions and the trainings check waited for nothing but tokens, so
// another account got the session's recordings and deletions.
TEST (NamCaptureViewAccount, BackgroundWorkWaitsUntilTheAccountIsTheSessions)
{
    CaptureAccountRig rig;
    auto& view = *rig.view;
    ASSERT_TRUE (rig.AnnsSessionSignedOut());
    view.GetSession().createdToneId = 44;
    view.GetSession().trainingsStarted = true;

    // Bob signs in while Ann's pack trains: nothing of hers goes out under his tokens.
    rig.AddRecordedRow();
    view.GetSession().modelsToDelete = { 77 };
    ASSERT_TRUE (rig.SignedInAs ("bob", CaptureAccountRig::kBobId));
    EXPECT_FALSE (view.IsOwnerSignedIn());
    view.RefreshTabs();
    view.UpdateAccount();

    // Ann back: no notice, her work goes on under her tokens.
    ASSERT_TRUE (rig.SignOut());
    rig.service.On ("GET /api/v1/user", [] (const LoopbackHttpServer::Request&) {
        auto reply = LoopbackHttpServer::Reply::Json (200, "{\"id\": 7, \"username\": \"ann\"}");
        reply.holdBeforeHead = true;
        return reply;
    });
    rig.SignInAs ("ann");
    ASSERT_TRUE (DispatchUntil ([&] { return rig.client.server.HeldCount() == 1; }));
    // Tokens, but no answer yet to whose they are.
    EXPECT_TRUE (view.IsSignedIn());
    EXPECT_FALSE (view.IsOwnerSignedIn());
    EXPECT_TRUE (view.GetUploader().IsPaused());
    view.RefreshTabs();
    rig.client.server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] { return view.IsOwnerSignedIn(); }));
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_EQ (view.GetSession().createdToneId, 44);
    EXPECT_FALSE (view.GetUploader().IsPaused());
    ASSERT_TRUE (DispatchUntil ([&] {
        return rig.SentAs ("ann", "POST", "/api/v1/uploads") >= 1 && rig.SentAs ("ann", "DELETE", "/api/v1/models/77") == 1;
    }));
    EXPECT_EQ (rig.SentAs ("bob", "POST", "/api/v1/uploads"), 0u);
    EXPECT_EQ (rig.SentUnderAs ("bob", "DELETE", "/api/v1/models/"), 0u);
    EXPECT_EQ (rig.SentUnderAs ("bob", "GET", "/api/v1/trainings"), 0u);
}

// Issue 98: the session's work waits for the account's record, so a fetch that fails is
// asked again; until an answer names the owner, nothing goes out.
TEST (NamCaptureViewAccount, AFailedAccountFetchIsAskedAgainAndThenTheWorkGoesOn)
{
    std::atomic<int> asked { 0 }; // before the server, whose threads count on it until it has gone
    CaptureAccountRig rig;
    auto& view = *rig.view;
    ASSERT_TRUE (rig.AnnsSessionSignedOut());
    view.GetSession().modelsToDelete = { 77 };

    rig.service.On ("GET /api/v1/user", [&asked] (const LoopbackHttpServer::Request&) {
        if (++asked == 1)
            return LoopbackHttpServer::Reply::Json (500, "{\"error\": \"busy\"}");
        return LoopbackHttpServer::Reply::Json (200, "{\"id\": 7, \"username\": \"ann\"}");
    });
    rig.SignInAs ("ann");
    ASSERT_TRUE (DispatchUntil ([&] { return asked == 1 && view.IsSignedIn(); }));
    EXPECT_FALSE (view.IsOwnerSignedIn());
    EXPECT_TRUE (view.GetUploader().IsPaused());
    EXPECT_EQ (rig.SentUnderAs ("ann", "DELETE", "/api/v1/models/"), 0u);

    ASSERT_TRUE (DispatchUntil ([&] { return view.IsOwnerSignedIn(); }));
    EXPECT_EQ (asked, 2);
    EXPECT_EQ (view.GetAccount().username, "ann");
    EXPECT_FALSE (view.GetUploader().IsPaused());
    EXPECT_EQ (view.GetDialogCount(), 0);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.SentAs ("ann", "DELETE", "/api/v1/models/77") == 1; }));
}

// Signed out before the second ask: the retry finds nothing to do.
TEST (NamCaptureViewAccount, ASignOutDropsTheAccountFetchStillToBeAskedAgain)
{
    std::atomic<int> asked { 0 }; // before the server, whose threads count on it until it has gone
    CaptureAccountRig rig;
    auto& view = *rig.view;
    rig.service.On ("GET /api/v1/user", [&asked] (const LoopbackHttpServer::Request&) {
        ++asked;
        return LoopbackHttpServer::Reply::Json (500, "{\"error\": \"busy\"}");
    });
    rig.SignInAs ("ann");
    ASSERT_TRUE (DispatchUntil ([&] { return asked == 1; }));
    ASSERT_TRUE (rig.SignOut());
    // Past the first retry's delay, with room for a loaded machine.
    DispatchUntil ([] { return false; }, 4000);
    EXPECT_EQ (asked, 1);
    EXPECT_FALSE (view.IsOwnerSignedIn());
}

// The session becomes Bob's: Ann's uploads and the models she queued for deletion are
// not his to use or delete.
TEST (NamCaptureViewAccount, AnotherOwnerGetsNoneOfTheFormerOwnersUploadsOrDeletions)
{
    CaptureAccountRig rig;
    auto& view = *rig.view;
    ASSERT_TRUE (rig.AnnsSessionSignedOut());
    rig.AddRecordedRow();
    auto& row = view.GetSession().captures.front();
    row.uploadId = "up-ann";
    row.uploadedRecording = row.recording;
    row.uploadExpiry = juce::Time (rig.client.clock.nowMs() + 24 * 3600 * 1000);
    view.GetSession().modelsToDelete = { 77 };

    ASSERT_TRUE (rig.SignedInAs ("bob", CaptureAccountRig::kBobId));
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_EQ (view.GetAccountId(), CaptureAccountRig::kBobId);
    EXPECT_TRUE (view.GetSession().modelsToDelete.empty());
    // His own upload of the recording replaces hers.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.SentAs ("bob", "POST", "/api/v1/uploads") == 1 && row.uploadId.isNotEmpty(); }));
    EXPECT_NE (row.uploadId, "up-ann");
    EXPECT_EQ (rig.SentUnderAs ("bob", "DELETE", "/api/v1/models/"), 0u);
}

// Issue 98: as the Part had it, Bob's sign-in mid-training recorded his id, so Ann's
// return cleared her own pack.
TEST (NamCaptureViewAccount, TheOwnerSigningBackInAfterAnotherMidTrainingKeepsThePack)
{
    CaptureAccountRig rig;
    auto& view = *rig.view;
    ASSERT_TRUE (rig.AnnsSessionSignedOut());
    auto& s = view.GetSession();
    s.activity = 1;
    s.existingToneId = 5;
    s.tonesToLink = { { 31, "Linked" } };
    s.trainingsStarted = true;
    ASSERT_TRUE (rig.SignedInAs ("bob", CaptureAccountRig::kBobId));
    ASSERT_TRUE (rig.SignOut());
    s.trainingsStarted = false;
    ASSERT_TRUE (rig.SignedInAs ("ann", CaptureAccountRig::kAnnId));
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_EQ (s.existingToneId, 5);
    EXPECT_EQ (s.tonesToLink.size(), 1u);
    EXPECT_TRUE (view.IsOwnerSignedIn());
}

// A press while the browser sign-in runs cancels it without a word; the flow is released
// after its own report.
TEST (NamCaptureViewAccount, ThePressMidSignInCancelsSilently)
{
    CaptureAccountRig rig;
    StubbornPages pages (true);
    auto& view = *rig.view;
    const int quiet = InkIn (view, view.GetSignInNoteArea());
    view.GetSignInButton().onClick();
    ASSERT_EQ (pages.opened.size(), 1);
    EXPECT_TRUE (pages.opened[0].contains ("/api/v1/oauth/authorize"));
    EXPECT_TRUE (view.IsSigningIn());
    EXPECT_EQ (view.GetSignInButton().getButtonText(), "Cancel");
    EXPECT_GT (InkIn (view, view.GetSignInNoteArea()), quiet + 20);

    view.GetSignInButton().onClick();
    EXPECT_FALSE (view.IsSigningIn());
    EXPECT_EQ (view.GetSignInButton().getButtonText(), "Sign in");
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_EQ (InkIn (view, view.GetSignInNoteArea()), quiet);
    DispatchUntil ([] { return false; }, 50);
    EXPECT_FALSE (view.IsSignedIn());

    // The Your Captures card is the same toggle.
    auto& card = view.GetYourCapturesPage().GetSignInCard();
    card.GetButton().onClick();
    EXPECT_TRUE (view.IsSigningIn());
    EXPECT_EQ (card.GetButton().getButtonText(), "Cancel");
    EXPECT_EQ (pages.opened.size(), 2);
    card.GetButton().onClick();
    EXPECT_FALSE (view.IsSigningIn());
    EXPECT_EQ (card.GetButton().getButtonText(), "Sign in");
    EXPECT_EQ (view.GetDialogCount(), 0);
}

// Issue 98: a notice's "Sign in" pressed while the browser still waits leaves that sign-in
// running; only the header's and the card's button cancel it.
TEST (NamCaptureViewAccount, ANoticesSignInPressedMidSignInKeepsItRunning)
{
    CaptureAccountRig rig;
    StubbornPages pages (true);
    auto& view = *rig.view;
    view.GetSignInButton().onClick();
    ASSERT_TRUE (view.IsSigningIn());

    view.ChooseTonePack();
    ASSERT_EQ (view.GetDialogCount(), 1);
    auto& notice = *view.GetTopDialog();
    EXPECT_EQ (notice.GetTitle(), "SIGN IN");
    notice.Press (1);
    EXPECT_TRUE (view.IsSigningIn());
    EXPECT_EQ (view.GetSignInButton().getButtonText(), "Cancel");
    EXPECT_EQ (pages.opened.size(), 1) << "no second browser page";

    view.GetSignInButton().onClick();
    EXPECT_FALSE (view.IsSigningIn());
    EXPECT_EQ (view.GetSignInButton().getButtonText(), "Sign in");
}

TEST (NamCaptureViewAccount, ABrowserThatDoesNotOpenEndsWithTheNoticeAndANewSignInWorks)
{
    CaptureAccountRig rig;
    auto& view = *rig.view;
    {
        StubbornPages broken (false);
        view.StartSignIn();
        EXPECT_FALSE (view.IsSigningIn());
        EXPECT_EQ (view.GetSignInButton().getButtonText(), "Sign in");
        ASSERT_EQ (view.GetDialogCount(), 1);
        auto& notice = *view.GetTopDialog();
        EXPECT_EQ (notice.GetTitle(), "SIGN IN");
        EXPECT_TRUE (DialogText (notice).contains ("Sign-in failed: Could not open your browser."));
        notice.Press (0);
        ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 0; }));
    }
    StubbornPages pages (true);
    view.StartSignIn();
    EXPECT_TRUE (view.IsSigningIn());
    EXPECT_EQ (pages.opened.size(), 1);
    view.CancelSignIn();
    EXPECT_FALSE (view.IsSigningIn());
    EXPECT_EQ (view.GetDialogCount(), 0);
}

TEST (NamCaptureViewAccount, TheAccountMenuOffersSignOutOnceAtATime)
{
    CaptureAccountRig rig;
    HeldAccountMenus menus;
    auto& view = *rig.view;
    view.setTopLeftPosition (0, 0);
    ASSERT_TRUE (rig.SignedInAs ("ann", CaptureAccountRig::kAnnId));
    auto& chip = dynamic_cast<NamCaptureView::AccountChip&> (view.GetAccountChip());

    chip.onClick();
    chip.onClick();
    ASSERT_EQ (menus.Open(), 1);
    ASSERT_EQ (menus.items.size(), 1u);
    ASSERT_EQ (menus.items[0].size(), 1u);
    EXPECT_EQ (menus.items[0][0].itemId, 1);
    EXPECT_EQ (menus.items[0][0].text, "Sign Out");
    const auto chipOnScreen = chip.getScreenBounds();
    EXPECT_EQ (menus.targets[0], juce::Rectangle<int> (chipOnScreen.getRight() - 150, chipOnScreen.getBottom() + 6, 150, 1));
    EXPECT_TRUE (view.IsAccountMenuOpen());
    EXPECT_TRUE (chip.IsMenuOpen());

    // Dismissed: only the caret turns back.
    menus.Answer (0);
    EXPECT_FALSE (view.IsAccountMenuOpen());
    EXPECT_FALSE (chip.IsMenuOpen());
    EXPECT_TRUE (view.IsSignedIn());

    chip.onClick();
    ASSERT_EQ (menus.Open(), 1);
    menus.Answer (1);
    ASSERT_TRUE (DispatchUntil ([&] { return ! view.IsSignedIn(); }));
    EXPECT_FALSE (rig.client.client->isConnected());
    EXPECT_TRUE (view.GetSignInButton().isVisible());
}

TEST (NamCaptureViewAccount, AMenuAnsweredAfterTheViewWentDoesNothing)
{
    CaptureAccountRig rig;
    HeldAccountMenus menus;
    ASSERT_TRUE (rig.SignedInAs ("ann", CaptureAccountRig::kAnnId));
    rig.view->ShowAccountMenu();
    ASSERT_EQ (menus.Open(), 1);
    rig.view.reset();
    menus.Answer (1);
    EXPECT_TRUE (rig.client.client->isConnected());
}

// The caret points up while the menu is open: the same pixels flipped about its centre line.
TEST (NamCaptureViewAccount, TheChipsCaretFlipsWhileTheMenuIsOpen)
{
    NamCaptureView::AccountChip chip;
    chip.accountName = "ann";
    chip.setSize (chip.GetIdealWidth(), 38);
    const auto paint = [&] {
        juce::Image image (juce::Image::ARGB, chip.getWidth(), 38, true);
        juce::Graphics g (image);
        chip.paintEntireComponent (g, true);
        return image;
    };
    const auto closed = paint();
    chip.SetMenuOpen (true);
    const auto open = paint();
    const int caretX = chip.getWidth() - 20;
    int ink = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = caretX; x < caretX + 12; ++x)
        {
            // Edge smoothing may round a step apart.
            EXPECT_NEAR (open.getPixelAt (x, y).getAlpha(), closed.getPixelAt (x, 37 - y).getAlpha(), 2) << x << "," << y;
            ink += closed.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
        }
    EXPECT_GT (ink, 8);
    // The name is drawn between the avatar and the caret.
    int nameInk = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = 48; x < caretX - 10; ++x)
            nameInk += closed.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
    EXPECT_GT (nameInk, 20);
}

// Against the OAuth peer, with curl as the browser: the header's press signs in, the chip
// names the peer's account, and the flow goes after its report.
struct NamCaptureViewSignIn : T3kPeerFixture
{
};

TEST_F (NamCaptureViewSignIn, TheHeadersPressSignsInThroughTheBrowser)
{
    Begin ({});
    NamCaptureView view;
    view.GetSignInButton().onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return view.IsSignedIn() && view.GetAccount().id == 1; }, 60000));
    Remember();
    EXPECT_FALSE (view.IsSigningIn());
    EXPECT_EQ (view.GetDialogCount(), 0);
    EXPECT_EQ (dynamic_cast<NamCaptureView::AccountChip&> (view.GetAccountChip()).accountName, "peer-user");
    EXPECT_EQ (view.GetSignInButton().getButtonText(), "Sign in");
    EXPECT_FALSE (view.GetSignInButton().isVisible());
    EXPECT_TRUE (view.IsOwnerSignedIn());
}
