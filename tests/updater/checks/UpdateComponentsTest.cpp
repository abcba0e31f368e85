/*
 * Checks the offers of program and firmware updates: when one is made, how it is worded, which
 * code the answer gives and how an accepted one is downloaded. For both kinds 0 means nothing to
 * offer, 1 go ahead with the download, 2 a refusal or the notice of a final version, and 3 an
 * update that cannot be downloaded from here. An offer or feed check comes first, since the
 * download takes its address from it; CheckDownload is then polled while messages are dispatched.
 * In most program tests offerHandler answers in place of the modal dialog, and settings live in a
 * local PropertySet under a temporary home.
 */
#include "updater/checks/UpdateViews.h"
#include "updater/checks/VEXLAutoUpdate.h"
#include "updater/checks/VEXLFirmwareUpdate.h"

#include "support/BuiltInLookAsDefault.h"
#include "support/DispatchUntil.h"
#include "support/FirmletSheetRig.h"
#include "support/LoopbackHttpServer.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// Builds an offer that can be accepted as it stands: compatible, with an address and notes. Tests
// change single fields afterwards, such as the end-of-life flag or the firmware needed.
UPDATE_PROPERTIES Offered (int major, int minor, int revision, bool compatible = true,
                           const juce::String& url = "https://l.example/dl/rw.run")
{
    UPDATE_PROPERTIES p;
    p.url = url;
    p.major = major;
    p.minor = minor;
    p.revision = revision;
    p.compatibility = compatible;
    p.releaseNotes = "Notes of the release";
    return p;
}

// The revision is padded to two digits, so the offer 1.16.2 reads 1.16.02 and the installed { 1,
// 15, 7 } reads 1.15.07.
const juce::String kHeadline = "IMPORTANT!\nBefore clicking OK to install this update, please review the notes below "
                               "to ensure your hardware has the required firmware version!\n\nVersion 1.16.02 is "
                               "available. You have version 1.15.07 installed.";
} // namespace

TEST (AutoUpdateOffer, TheOfferWordsTheVersionsAndTheAnswerGivesItsCode)
{
    DefaultBuiltInLook look;
    TempHome home;
    juce::PropertySet settings;
    FirmletTestSkin firmlet;
    ASSERT_TRUE (firmlet.loaded);

    struct CASE
    {
        int product;
        const SkinManager* skin;
        bool compatible;
        int answer;
        int expected;
        juce::String headline;
        // Applies to rows that stop at the headline. A row has to give "" explicitly to stand for
        // a platform without an installer.
        juce::String url = "https://l.example/dl/rw.run";
        int needsMajor = 0, needsMinor = 0;
    };
    // An accepted offer gives 1 just when it is compatible and has an address; otherwise the same
    // answer gives 3. Answer 0 gives 2. Product 1 leaves out the firmware warning in front of the
    // version sentence.
    const CASE cases[] = {
        { 0, &look.store, true, 1, 1, kHeadline },
        // issue 115: no installer for this platform leaves the manual install; the firmware the
        // version needs is named.
        { 0, &look.store, true, 1, 3, kHeadline, "" },
        { 0, &look.store, true, 1, 1, kHeadline + " It needs Vortane III firmware 33.00 or later.", "https://l.example/rw", 33, 0 },
        { 0, &look.store, false, 1, 3, kHeadline },
        { 0, &look.store, true, 0, 2, kHeadline },
        { 1, &firmlet.store, true, 1, 1, "Version 1.16.02 is available. You have version 1.15.07 installed." },
    };
    for (const auto& c : cases)
    {
        VEXLAutoUpdate update (c.skin, c.product, { 1, 15, 7 }, &settings, false, {}, "https://h.example");
        ASSERT_NE (update.GetInfoView(), nullptr);
        EXPECT_EQ (update.GetInfoView()->getName(), "Update Info");
        int asked = 0;
        // The comma operator counts the call and then returns the scripted answer, so the test can
        // also tell that the user was asked exactly once.
        update.offerHandler = [&] { return ++asked, c.answer; };
        auto offered = Offered (1, 16, 2, c.compatible, c.url);
        // Most rows pass 0.0 here, which adds no sentence to the headline; 33 and 0 are worded as
        // "33.00".
        offered.firmwareMajor = c.needsMajor;
        offered.firmwareMinor = c.needsMinor;
        EXPECT_EQ (update.OfferUpdate (offered, false), c.expected);
        EXPECT_EQ (asked, 1);
        EXPECT_EQ (update.GetHeadline(), c.headline) << c.product;
        EXPECT_EQ (update.GetNotes(), "Notes of the release");
        ASSERT_NE (update.GetCancelButton(), nullptr);
        EXPECT_TRUE (update.GetCancelButton()->isVisible());
    }
    EXPECT_EQ (VEXLAutoUpdate (&look.store, 0, { 1, 15, 7 }, &settings, false, {}, {}).getWidth(), 400);
}

TEST (AutoUpdateOffer, SkipsUnlessForcedAndNothingNewerShowsNothing)
{
    DefaultBuiltInLook look;
    TempHome home;
    juce::PropertySet settings;
    // The stored wish to skip checks. It silences an unforced offer before the handler is asked,
    // while the second argument of OfferUpdate, when true, overrides it.
    settings.setValue ("AUTO_UPDATE_SKIP_CHECK", true);
    VEXLAutoUpdate update (&look.store, 0, { 1, 15, 7 }, &settings, false, {}, {});
    int asked = 0;
    update.offerHandler = [&] { return ++asked, 1; };
    EXPECT_EQ (update.OfferUpdate (Offered (1, 16, 0), false), 0);
    EXPECT_EQ (asked, 0);
    EXPECT_EQ (update.OfferUpdate (Offered (1, 16, 0), true), 1);
    // Forcing overrides the skip setting but not the version comparison: 1.15.7 against 1.15.7 is
    // not newer, so the count of questions stays at 1.
    EXPECT_EQ (update.OfferUpdate (Offered (1, 15, 7), true), 0) << "not newer, not the end of the line";
    EXPECT_EQ (asked, 1);

    auto last = Offered (1, 15, 7);
    // With the end-of-life flag the same version is shown after all. The result is 2 although the
    // handler would answer 1, because there is nothing to download.
    last.eol = true;
    last.eolNotes = "The end";
    EXPECT_EQ (update.OfferUpdate (last, true), 2);
    // Here the revision is not padded: 1.15.7, against 1.15.07 in the normal offer.
    EXPECT_EQ (update.GetHeadline(), "1.15.7 is the final version of Rigwright III. No future updates are planned.");
    EXPECT_EQ (update.GetNotes(), "The end");
    EXPECT_FALSE (update.GetCancelButton()->isVisible());
}

TEST (AutoUpdateOffer, TheDownloadFolderFallsBackToDownloadsAndTheChoiceIsStored)
{
    DefaultBuiltInLook look;
    TempHome home;
    const auto downloads = home.folder.Get().getChildFile ("Downloads");
    juce::PropertySet settings;
    // The home folder itself is stored as the choice. It is used just as long as no Downloads
    // folder exists; once there is one, Downloads wins over the stored value.
    settings.setValue ("AUTO_UPDATE_DIR", home.folder.Get().getFullPathName());
    EXPECT_EQ (VEXLAutoUpdate (nullptr, 0, &settings, {}).GetDownloadFolder(), home.folder.Get()) << "no Downloads yet";
    ASSERT_TRUE (downloads.createDirectory());
    EXPECT_EQ (VEXLAutoUpdate (nullptr, 0, &settings, {}).GetDownloadFolder(), downloads) << "home is never the choice";

    LoopbackHttpServer server;
    server.Route ("/dl/Rigwright-1.16.2", Reply::Json (200, "installer bytes"));
    TempFolder chosen;
    ScriptedDialogs dialogs;
    // Queues a single answer for the folder dialog. The second DownloadUpdate at the end finds
    // none left, which acts as a cancel.
    dialogs.ChooseNext (chosen.Get());

    VEXLAutoUpdate update (&look.store, 0, { 1, 15, 7 }, &settings, false, {}, server.Url());
    auto offered = Offered (1, 16, 2);
    offered.url = server.Url() + "/dl/Rigwright-1.16.2";
    offered.extension = ".run";
    update.offerHandler = [] { return 1; };
    // Has to come before DownloadUpdate, which is given no address: the URL and the extension come
    // from the accepted offer.
    ASSERT_EQ (update.OfferUpdate (offered, true), 1);

    // The progress window as the owner shows it, off the screen's visible part: a closed
    // one cancels the download.
    juce::Component window;
    window.setBounds (-3000, -3000, 500, 300);
    window.addToDesktop (0);
    window.setVisible (true);
    window.addAndMakeVisible (update);
    std::optional<bool> started;
    int changes = 0;
    // Counts change messages, by which the update tells its owner that the download has ended.
    struct Counter : juce::ChangeListener
    {
        int& n;
        explicit Counter (int& c) : n (c) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++n; }
    } counter (changes);
    update.addChangeListener (&counter);
    update.DownloadUpdate ([&] (bool s) { started = s; });
    // The callback has already run when DownloadUpdate returns, so no messages need to be
    // dispatched before this check.
    ASSERT_TRUE (started.has_value());
    EXPECT_TRUE (*started);
    EXPECT_EQ (settings.getValue ("AUTO_UPDATE_DIR"), chosen.Get().getFullPathName());
    ASSERT_TRUE (dialogs.GetShown().size() >= 1);
    EXPECT_EQ (dialogs.GetShown().back().title, "Save installer to...");
    // The last part of the URL plus the offered extension: "Rigwright-1.16.2" and ".run".
    const auto target = chosen.Get().getChildFile ("Rigwright-1.16.2.run");
    EXPECT_EQ (update.GetInstallerPath(), target.getFullPathName());

    // Both parts are needed: CheckDownload looks at the state of the download, and dispatching
    // delivers the change message that ends the wait.
    ASSERT_TRUE (DispatchUntil ([&] {
        update.CheckDownload();
        return changes == 1;
    }));
    EXPECT_EQ (update.GetDownloadResult(), 1);
    EXPECT_FALSE (update.IsInstallerVerified()) << "the feed gave no digest";
    EXPECT_EQ (target.loadFileAsString(), "installer bytes");
    EXPECT_DOUBLE_EQ (update.GetProgressShown(), 1.0);
    // `counter` is declared after `update` and so destroyed before it. Unregistering keeps the
    // update from holding a pointer to a dead listener.
    update.removeChangeListener (&counter);

    // Cancelling the folder choice starts nothing.
    std::optional<bool> second;
    update.DownloadUpdate ([&] (bool s) { second = s; });
    ASSERT_TRUE (second.has_value());
    EXPECT_FALSE (*second);
}

TEST (FirmwareUpdateCheck, ComparesTheDeviceWithTheOfferAndMarksBetas)
{
    TempHome home;
    juce::PropertySet settings;
    struct CASE
    {
        juce::uint8 model;
        juce::uint32 major, minor;
        int offeredMajor, offeredMinor;
        bool compatible, eol;
        int expected;
    };
    // 0x5C is 92, or 64 + 28. For model 16 it is read as a beta of 28, so 28.4 counts as newer;
    // model 3 takes it literally, and 92.4 is ahead of 28.4. An equal version gives 0, or 2 with
    // the end-of-life flag, and a newer but incompatible one gives 3.
    const CASE cases[] = {
        { 16, 0x5C, 4, 28, 4, true, false, 1 },  // 28.4 beta: the release is newer
        { 3, 0x5C, 4, 28, 4, true, false, 0 },   // model 3 keeps 92
        { 16, 28, 4, 28, 4, true, false, 0 },
        { 16, 28, 4, 28, 4, true, true, 2 },     // the end-of-life notice
        { 16, 28, 4, 28, 5, false, false, 3 },
        { 16, 28, 4, 29, 0, true, false, 1 },
    };
    // Declared outside the loop so that it collects the dialogs of all rows; the count afterwards
    // shows that just the end-of-life row opened one.
    ScriptedDialogs dialogs;
    for (const auto& c : cases)
    {
        VEXLFirmwareUpdate check (nullptr, c.model, c.major, c.minor, "28.04", &settings, false, {}, {});
        FIRMWARE_INFO offer;
        offer.modelId = 16;
        offer.version = { c.offeredMajor, c.offeredMinor, false };
        offer.compatibility = c.compatible;
        offer.eol = c.eol;
        FIRMWARE_INFO out;
        EXPECT_EQ (check.OfferFirmware (offer, false, &out), c.expected) << (int) c.model << " " << c.major;
        // The offer is copied out whatever the code, even when the result is 0 and nothing is to
        // be installed.
        EXPECT_EQ (out.version.minor, c.offeredMinor);
    }
    // Looks at the same raw number without an offer, to show how the device's version is read for
    // each of the two models.
    VEXLFirmwareUpdate beta (nullptr, 16, 0x5C, 4, {}, &settings, false, {}, {});
    EXPECT_EQ (beta.GetDeviceVersion().major, 28);
    EXPECT_TRUE (beta.GetDeviceVersion().beta);
    VEXLFirmwareUpdate old (nullptr, 3, 0x5C, 4, {}, &settings, false, {}, {});
    EXPECT_EQ (old.GetDeviceVersion().major, 92);
    EXPECT_FALSE (old.GetDeviceVersion().beta);
    ASSERT_EQ (dialogs.GetShown().size(), 1u) << "the end of the line, told without a skin";
    // The wording uses the version text given to the constructor, "28.04", and not one built from
    // the numbers 28 and 4.
    EXPECT_EQ (dialogs.GetShown()[0].text, "28.04 is the final firmware version. No future updates are planned.");

    // The test never sets this value: the checks above stored the home folder themselves, which
    // TempHome points at a temporary one.
    EXPECT_EQ (settings.getValue ("FIRMWARE_UPDATE_DIR"), home.folder.Get().getFullPathName());
    // Works as for the program: the unforced offer gives 0 without regard to its version, and the
    // forced one gives 1.
    settings.setValue ("FIRMWARE_UPDATE_SKIP_CHECK", true);
    VEXLFirmwareUpdate skipping (nullptr, 16, 28, 4, {}, &settings, false, {}, {});
    FIRMWARE_INFO newer;
    newer.version = { 29, 0, false };
    newer.compatibility = true;
    EXPECT_EQ (skipping.OfferFirmware (newer, false), 0);
    EXPECT_EQ (skipping.OfferFirmware (newer, true), 1);
}

TEST (FirmwareUpdateCheck, ReadsTheFeedAndDownloadsTheFirmwareIntoMemory)
{
    TempHome home;
    juce::PropertySet settings;
    LoopbackHttpServer server;
    // The feed is served at the path that the check adds to its base address, and the product's
    // modelID has to match the 16 given to the constructor. The firmware address points back to
    // this server, so the second step stays local as well.
    server.Route ("/rss/firmware/firmware.xml",
                  Reply::Json (200, "<F><PRODUCT modelID=\"16\"><VERSION major=\"33\" revision=\"2\" compatibility=\"1\">"
                                    "<FIRMWARE url=\"" + server.Url().toStdString() + "/fw.syx\"/></VERSION></PRODUCT></F>"));
    server.Route ("/fw.syx", Reply::Json (200, std::string (5000, 'f')));

    FirmletTestSkin firmlet;
    VEXLFirmwareUpdate check (&firmlet.store, 16, 28, 4, "28.04", &settings, false, {}, server.Url());
    FIRMWARE_INFO out;
    // Has to succeed before StartDownload, since the firmware's address is known from the feed
    // alone.
    ASSERT_EQ (check.RunCheck (false, &out), 1);
    juce::String text;
    int major = 0, minor = 0;
    check.GetAvailableVersion (text, major, minor);
    // Revision 2 is padded to "33.02" in the text, while the numbers come back unpadded as 33 and
    // 2.
    EXPECT_EQ (text, "33.02");
    EXPECT_EQ (std::pair (major, minor), std::pair (33, 2));
    EXPECT_EQ (check.GetSupportPage(), server.Url() + "/support");
    ASSERT_NE (check.GetInfoView(), nullptr);
    EXPECT_EQ (check.GetInfoView()->getWidth(), 550);
    EXPECT_EQ (check.getWidth(), 300);

    juce::Component window;
    window.setSize (400, 200);
    window.addToDesktop (0);
    window.addAndMakeVisible (check);
    ASSERT_TRUE (check.StartDownload());
    // The result stays 0 while the download runs, so any other value ends the wait, a failure
    // included; the check after the loop tells which it was.
    ASSERT_TRUE (DispatchUntil ([&] {
        check.CheckDownload();
        return check.GetDownloadResult() != 0;
    }));
    EXPECT_EQ (check.GetDownloadResult(), 1);
    juce::MemoryBlock data;
    ASSERT_TRUE (check.GetDownloadedData (data));
    EXPECT_EQ (data.getSize(), 5000u);
}

TEST (AutoUpdateOffer, TheOfferViewShowsTheHeadlineNotesAndButtonsOnTheDialogGrey)
{
    DefaultBuiltInLook look;
    TempHome home;
    juce::PropertySet settings;
    VEXLAutoUpdate update (&look.store, 0, { 1, 15, 7 }, &settings, false, {}, {});
    // Answers at once, so no dialog opens. The result is not looked at, as the call is made to
    // fill the view with its texts.
    update.offerHandler = [] { return 0; };
    auto offered = Offered (1, 16, 2);
    offered.releaseNotes = "- Faster preset loading\n- The tuner keeps its reference";
    update.OfferUpdate (offered, true);

    auto& view = *update.GetInfoView();
    // The view is painted into an image of its own size, so the test needs neither a window nor a
    // display.
    juce::Image image (juce::Image::ARGB, view.getWidth(), view.getHeight(), true);
    {
        juce::Graphics g (image);
        // Lays down the background the dialog would supply, on which the view and its children are
        // then painted.
        g.fillAll (juce::Colour (updateviews::kBackgroundColour)); // the dialog's background
        view.paintEntireComponent (g, false);
    }
    lfrender::KeepForALook (image, "update-offer.png");
    // issue 139: the offer was light grey with black text, unlike every other window.
    EXPECT_EQ (image.getPixelAt (300, 200), juce::Colour (updateviews::kNotesColour)) << "the notes on the dark";
    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (updateviews::kBackgroundColour));
    // Smoothed glyph edges blend text and background, so the test counts pixels near the text
    // colour in the top 100 rows instead of expecting an exact one at a fixed place.
    EXPECT_GT (lfrender::CountNear (image, { 0, 0, image.getWidth(), 100 }, juce::Colour (updateviews::kTextColour), 60), 100)
        << "the headline light on the dark";
    const auto* ok = update.GetOkayButton();
    ASSERT_NE (ok, nullptr);
    EXPECT_EQ (ok->getX(), 192);
    EXPECT_TRUE (image.getBounds().contains (ok->getBounds())) << "the buttons inside the view";
    EXPECT_TRUE (image.getBounds().contains (update.GetCancelButton()->getBounds()));
}

TEST (AutoUpdateOffer, TheBuiltInDialogEndsWithTheButtonPressed)
{
    // With no offerHandler set, OfferUpdate opens a real dialog, which has to become visible
    // before a button can be pressed.
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the modal dialog needs a display (scripts/test runs under Xvfb)";
    DefaultBuiltInLook look;
    TempHome home;
    juce::PropertySet settings;
    for (const bool ok : { true, false })
    {
        VEXLAutoUpdate update (&look.store, 0, { 1, 15, 7 }, &settings, false, {}, {});
        // Presses the button once the dialog shows: the answer comes through its modal loop.
        struct Presser : juce::Timer
        {
            juce::Component& view;
            juce::Button& button;
            Presser (juce::Component& v, juce::Button& b) : view (v), button (b) { startTimer (10); }
            void timerCallback() override
            {
                // Until the dialog is on screen a press would come too early, so the callback
                // leaves the timer running and tries again 10 ms later.
                if (! view.isShowing())
                    return;
                // Stops first, so that the button is pressed a single time.
                stopTimer();
                button.triggerClick();
            }
        } presser (*update.GetInfoView(), ok ? *update.GetOkayButton() : *update.GetCancelButton());
        EXPECT_EQ (update.OfferUpdate (Offered (1, 16, 2), true), ok ? 1 : 2);
        // The view belongs to the update and outlives the dialog, so it can still be asked for its
        // parent; finding none shows that it was taken out of the window.
        auto* window = update.GetInfoView()->findParentComponentOfClass<juce::DialogWindow>();
        EXPECT_EQ (window, nullptr) << "the dialog is gone once answered";
    }
}
