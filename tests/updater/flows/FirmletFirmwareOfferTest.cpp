#include "support/FirmletOnEmulator.h"
#include "support/FirmwareImages.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include "updater/checks/VEXLFirmwareUpdate.h"
#include "updater/ui/firmletDownloadPopup.h"
#include "updater/ui/firmletFirmwarePanel.h"
#include "updater/ui/firmletUpdateNotice.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

Reply Body (std::string body, int status = 200)
{
    Reply reply;
    reply.status = status;
    reply.headers = { { "Content-Type", "application/octet-stream" } };
    reply.body = std::move (body);
    return reply;
}

std::string Bytes (const juce::MemoryBlock& block)
{
    return std::string (static_cast<const char*> (block.getData()), block.getSize());
}

/** The window on the emulator at firmware 32.10, its feed on the loopback server. */
struct FirmletOffer : FirmletOnEmulator
{
    FirmletOffer()
    {
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 32;
            s.firmwareMinor = 10;
        });
        window->SetHelpHost (server.Url());
        image = MakeFirmwareImage ({ 33, 2 });
        server.Route ("/fw.syx", Body (Bytes (image)));
        Feed (33, 2);
    }
    ~FirmletOffer() override
    {
        window.reset(); // its feed read ends before the server goes
    }

    void Feed (int major, int minor, const std::string& file = "/fw.syx")
    {
        server.Route ("/rss/firmware/firmware.xml",
                      Body ("<F><PRODUCT modelID=\"16\" name=\"Vortane III\"><VERSION major=\"" + std::to_string (major)
                            + "\" revision=\"" + std::to_string (minor) + "\" compatibility=\"1\"><FIRMWARE url=\""
                            + server.Url().toStdString() + file + "\"/><RELEASENOTES url=\"\"/></VERSION></PRODUCT></F>"));
    }

    int FeedReads() const
    {
        int n = 0;
        for (const auto& r : server.Requests())
            n += r.Path() == "/rss/firmware/firmware.xml" ? 1 : 0;
        return n;
    }

    FirmletFirmwareOffer& Offer() { return window->GetFirmwareOffer(); }

    /** Connects, then runs the check until its result has been applied on the loop. */
    bool CheckApplied()
    {
        if (! TickUntil ([&] { return window->IsFirmwareKnown(); }))
            return false;
        return DispatchUntil ([&] {
            window->timerCallback();
            return Offer().IsCheckDone();
        });
    }

    /** Unplugged and plugged again: a new connection, `ms` later. */
    void Reconnect (juce::uint32 ms)
    {
        window->ResetDeviceState();
        clock->Advance (ms);
    }

    firmletUpdateNotice* Notice() const { return dynamic_cast<firmletUpdateNotice*> (window->GetWidget ("updateNotice")); }

    juce::MemoryBlock image;
    LoopbackHttpServer server;
    RecordingAlertFallback alerts;
};

/** The same with the window on screen: a download runs only while its view shows. Its
    sheets go to the recording fallback. */
struct FirmletDownload : FirmletOffer
{
    FirmletDownload()
    {
        window->addToDesktop (0);
        window->setVisible (true);
        firmletSheet::ClearHost (window.get());
    }

    /** The offer shown and Download pressed. */
    void Download()
    {
        ASSERT_TRUE (CheckApplied());
        ASSERT_TRUE (Offer().IsOffered());
        Offer().ShowPanel();
        window->panelOkay();
        ASSERT_NE (window->GetDownloadPopup(), nullptr);
    }

    bool Finished()
    {
        return DispatchUntil ([&] { return ! Offer().IsDownloading(); });
    }

    std::vector<juce::String> Messages() const
    {
        std::vector<juce::String> texts;
        for (const auto& s : alerts.GetShown())
            texts.push_back (s.message);
        return texts;
    }
};
} // namespace

TEST_F (FirmletOffer, TheFeedsAnswersDecideTheOffer)
{
    struct CASE
    {
        const char* what;
        std::function<void (FirmletOffer&)> serve;
        bool offered;
    };
    const CASE cases[] = {
        { "newer", [] (FirmletOffer& t) { t.Feed (33, 2); }, true },
        { "not newer", [] (FirmletOffer& t) { t.Feed (32, 10); }, false },
        { "skipped", [] (FirmletOffer& t) { t.Feed (33, 2); t.window->GetSettings().SetSkippedFirmware (16, 33, 2); }, false },
        { "newer than the skipped", [] (FirmletOffer& t) { t.Feed (33, 3); }, true },
        { "a major above", [] (FirmletOffer& t) { t.Feed (34, 0); }, true },
        { "bad feed", [] (FirmletOffer& t) { t.server.Route ("/rss/firmware/firmware.xml", Body ("<F><PRODUCT")); }, false },
        { "404", [] (FirmletOffer& t) { t.server.Route ("/rss/firmware/firmware.xml", Body ("", 404)); }, false },
        { "cut body",
          [] (FirmletOffer& t) {
              auto reply = Body ("<F><PRODUCT modelID=\"16\"><VERSION major=\"33\" revision=\"2\" compatibility=\"1\"/></PRODUCT></F>");
              reply.truncateAfter = 20;
              t.server.Route ("/rss/firmware/firmware.xml", reply);
          },
          false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.serve (*this);
        const int reads = FeedReads();
        ASSERT_TRUE (CheckApplied());
        EXPECT_EQ (FeedReads(), reads + 1);
        EXPECT_EQ (Offer().IsOffered(), c.offered);
        window->timerCallback();
        ASSERT_NE (Notice(), nullptr);
        EXPECT_EQ (Notice()->isVisible(), c.offered);
        EXPECT_TRUE (alerts.GetShown().empty());
        Reconnect (FirmletFirmwareOffer::kCacheMs + 60000); // past the cache
    }
}

TEST_F (FirmletOffer, TheNoticeAndThePanelTellTheVersionsAndCancelWithTheBoxSkipsIt)
{
    ASSERT_TRUE (CheckApplied());
    window->timerCallback();
    ASSERT_TRUE (Notice()->isVisible());
    EXPECT_FALSE (Notice()->IsDone());
    EXPECT_EQ (Offer().GetOfferVersionText(), "33.02");

    Notice()->onClick();
    auto* panel = dynamic_cast<firmletFirmwarePanel*> (window->GetFirmwarePanel());
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->GetVersionLine(), "Firmware 33.02 is available. You have 32.10 installed.");
    ASSERT_NE (panel->GetSkipBox(), nullptr);
    EXPECT_FALSE (panel->IsSkipChecked());
    window->timerCallback();
    EXPECT_FALSE (Notice()->isVisible()); // hidden under the panel
    panel->GetSkipBox()->setToggleState (true, juce::dontSendNotification);
    ASSERT_TRUE (panel->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (DispatchUntil ([&] { return ! window->IsPanelOpen(); })); // the click is delivered on the loop
    EXPECT_EQ (FirmletSettings::FormatSkippedFirmware (window->GetSettings().GetSkippedFirmware()), "[16,33,2];");
    EXPECT_FALSE (window->IsPanelOpen());

    // Cancel without the box forgets the model's skipped version again.
    Offer().ShowPanel();
    ASSERT_TRUE (window->IsPanelOpen());
    window->panelCancel();
    EXPECT_EQ (window->GetSettings().FindSkippedFirmware (16), -1);
}

TEST_F (FirmletOffer, SkipCheckReadsNothingAndCountsAsDone)
{
    window->GetSettings().GetSettings()->setValue ("FIRMWARE_UPDATE_SKIP_CHECK", true);
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    window->timerCallback();
    // Applied on the loop's next turn, never inside the tick.
    EXPECT_FALSE (Offer().IsCheckDone());
    Offer().handleUpdateNowIfNeeded();
    EXPECT_TRUE (Offer().IsCheckDone());
    EXPECT_FALSE (Offer().IsCheckRunning());
    EXPECT_FALSE (Offer().IsOffered());
    EXPECT_EQ (FeedReads(), 0);
}

TEST_F (FirmletOffer, AReconnectWithinHalfAnHourUsesTheFoundEntry)
{
    ASSERT_TRUE (CheckApplied());
    ASSERT_EQ (FeedReads(), 1);
    Reconnect (10 * 60000);
    ASSERT_TRUE (CheckApplied());
    EXPECT_EQ (FeedReads(), 1);
    EXPECT_TRUE (Offer().IsOffered());
    Reconnect (31 * 60000);
    ASSERT_TRUE (CheckApplied());
    EXPECT_EQ (FeedReads(), 2);
}

TEST_F (FirmletOffer, AFirmwareChangeMidCheckCachesTheAnswerAndChecksAnew)
{
    auto held = Body ("");
    held.holdBeforeHead = true;
    server.Route ("/rss/firmware/firmware.xml", held);
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    window->timerCallback();
    ASSERT_TRUE (Offer().IsCheckRunning());
    ASSERT_TRUE (WaitFor ([&] { return FeedReads() == 1; }, 30000));

    // The device comes back with other firmware while the feed is read.
    window->ResetDeviceState();
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmwareMinor = 11; });
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    Feed (33, 2);
    server.ReleaseHeld();
    ASSERT_TRUE (DispatchUntil ([&] {
        window->timerCallback();
        return Offer().IsCheckDone();
    }));
    EXPECT_TRUE (Offer().IsOffered());
    EXPECT_FALSE (Offer().IsCheckRunning());
}

TEST_F (FirmletDownload, InstallDownloadsIntoTheFileToSendAndTheDeviceTakesIt)
{
    Download();
    auto* update = Offer().GetUpdate();
    ASSERT_NE (update, nullptr);
    EXPECT_EQ (update->GetProgressText(), juce::String (juce::CharPointer_UTF8 ("Downloading Vortane III firmware 33.02\xe2\x80\xa6")));
    ASSERT_TRUE (Finished());
    EXPECT_EQ (window->GetDownloadPopup(), nullptr);
    EXPECT_TRUE (Messages().empty());
    EXPECT_EQ (window->GetFileData(), image);
    EXPECT_EQ (window->GetFileType(), firmletDevice::FT_FIRMWARE);
    window->timerCallback();
    EXPECT_TRUE (Notice()->IsDone());
    auto* field = dynamic_cast<juce::TextEditor*> (window->GetWidget ("editorDirectory"));
    ASSERT_NE (field, nullptr);
    EXPECT_EQ (field->getText(), "Firmware 33.02 (downloaded)");

    window->BeginTransfer();
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsTransferring(); }));
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);
    EXPECT_EQ (emulator.GetState().firmwareMinor, 2);
}

TEST_F (FirmletDownload, ADownloadThatDoesNotEndWholeIsNeverTheFileToSend)
{
    struct CASE
    {
        const char* what;
        std::function<void (FirmletDownload&)> serve;
        const char* message;
    };
    const CASE cases[] = {
        { "404", [] (FirmletDownload& t) { t.server.Route ("/fw.syx", Body ("", 404)); }, "Download error." },
        { "cut body",
          [] (FirmletDownload& t) {
              auto reply = Body (Bytes (t.image));
              reply.truncateAfter = (int) t.image.getSize() / 2;
              t.server.Route ("/fw.syx", reply);
          },
          "Download error." },
        { "empty body", [] (FirmletDownload& t) { t.server.Route ("/fw.syx", Body ("")); }, "Download error." },
        { "image without its end",
          [] (FirmletDownload& t) {
              std::vector<juce::MemoryBlock> messages;
              SplitSysExMessages (t.image, 0xFF, 0x10, messages);
              t.server.Route ("/fw.syx", Body (Bytes (t.image).substr (0, t.image.getSize() - messages.back().getSize())));
          },
          "The firmware file is incomplete or damaged and was not sent." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.serve (*this);
        Download();
        ASSERT_TRUE (Finished());
        ASSERT_FALSE (Messages().empty());
        EXPECT_EQ (Messages().back(), c.message);
        EXPECT_TRUE (window->GetFileData().isEmpty());
        EXPECT_TRUE (Offer().IsOffered()); // the notice may be clicked again
        Reconnect (1000);
    }
}

TEST_F (FirmletDownload, EscapeOnThePopupCancelsTheDownload)
{
    auto held = Body (Bytes (image));
    held.holdBeforeHead = true;
    server.Route ("/fw.syx", held);
    Download();
    ASSERT_TRUE (window->GetDownloadPopup()->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    ASSERT_TRUE (Finished());
    server.ReleaseHeld();
    ASSERT_EQ (Messages().size(), 1u);
    EXPECT_EQ (Messages()[0], "Update canceled.");
    EXPECT_EQ (window->GetDownloadPopup(), nullptr);
    EXPECT_TRUE (window->GetFileData().isEmpty());
}

TEST_F (FirmletDownload, CtrlClickOnTheDownloadedNoticeSavesItAndAPlainClickDoesNothing)
{
    Download();
    ASSERT_TRUE (Finished());
    window->timerCallback();
    ASSERT_TRUE (Notice()->IsDone());
    ScriptedDialogs dialogs;
    TempFolder folder;
    dialogs.ChooseNext (folder / "saved");
    Notice()->onClick();
    EXPECT_TRUE (dialogs.GetShown().empty());
    EXPECT_FALSE (window->IsPanelOpen());

    const auto saved = juce::ModifierKeys::currentModifiers;
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    Notice()->onClick();
    juce::ModifierKeys::currentModifiers = saved;
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Save Firmware");
    EXPECT_EQ (dialogs.GetShown()[0].start.getFileName(), "fw.syx");
    juce::MemoryBlock written;
    ASSERT_TRUE ((folder / "saved.syx").loadFileAsData (written));
    EXPECT_EQ (written, image);
    EXPECT_EQ (window->GetSettings().LoadLastFolder (false), folder.Get().getFullPathName());
}
