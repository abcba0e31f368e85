#include "support/FirmletOnEmulator.h"
#include "support/FirmwareImages.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include "updater/checks/VEXLFirmwareUpdate.h"
#include "updater/ui/VortaneIIIMultiFirmwarePanel.h"
#include "updater/ui/firmletDownloadPopup.h"
#include "updater/ui/firmletFirmwarePanel.h"
#include "updater/ui/firmletUpdateNotice.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLProgressBar.h"

#include <juce_cryptography/juce_cryptography.h>

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

/** The words of a download that did not complete for that cause. */
std::string Cut (const std::string& cause, const char* todo = "Click")
{
    return "The firmware download did not complete: " + cause + ".\n\nNothing was sent to the device. " + todo
           + " the notice to download it again.";
}
const char* const kDamaged = "The downloaded firmware failed its integrity check.\n\nNothing was sent to the device. "
                             "Click the notice to download it again; if it fails again, contact support.";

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

namespace
{
/** Closes every modal window as soon as one runs, and counts them. */
struct ModalCloser : juce::Timer
{
    ModalCloser() { startTimer (10); }
    ~ModalCloser() override { stopTimer(); }
    void timerCallback() override
    {
        if (auto* modal = juce::ModalComponentManager::getInstance()->getModalComponent (0))
        {
            ++closed;
            modal->exitModalState (0);
        }
    }
    int closed = 0;
};
} // namespace

TEST_F (FirmletOffer, TheEndOfTheLineIsToldOncePerConnectionFromTheLoop)
{
    ModalCloser closer;
    server.Route ("/rss/firmware/firmware.xml",
                  Body ("<F><PRODUCT modelID=\"16\"><VERSION major=\"32\" revision=\"10\" compatibility=\"1\" eol=\"1\">"
                        "<EOLNOTES url=\"\"/></VERSION></PRODUCT></F>"));
    ASSERT_TRUE (CheckApplied());
    EXPECT_FALSE (Offer().IsOffered());
    EXPECT_EQ (closer.closed, 1);
    for (int i = 0; i < 5; ++i)
    {
        window->timerCallback();
        Offer().handleUpdateNowIfNeeded();
    }
    EXPECT_EQ (closer.closed, 1);
    Reconnect (60000);
    ASSERT_TRUE (CheckApplied());
    EXPECT_EQ (closer.closed, 2);
    EXPECT_EQ (FeedReads(), 1);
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

    // issue 112: the unit restarts on it and comes back with 33.02; the window then knows
    // it and offers the image no more.
    ASSERT_TRUE (TickUntil ([&] { return ! emulator.IsPlugged(); }));
    ASSERT_TRUE (TickUntil ([&] { return emulator.IsPlugged(); }));
    ASSERT_TRUE (TickUntilReconnected());
    EXPECT_EQ (window->GetFirmwareVersionText(), "33.02");
    ASSERT_TRUE (CheckApplied());
    EXPECT_FALSE (Offer().IsOffered());
}

TEST_F (FirmletDownload, ADownloadThatDoesNotEndWholeIsNeverTheFileToSend)
{
    struct CASE
    {
        const char* what;
        std::function<void (FirmletDownload&)> serve;
        const char* message;
    };
    const auto cutAfter = Cut ("the server stopped sending the file part-way");
    const auto fault = Cut ("the server answered HTTP 503, a fault of the server");
    const auto empty = Cut ("the server sent an empty file");
    const auto unreached = Cut ("the server could not be reached", "Check the network connection, then click");
    LoopbackHttpServer stopped; // named, so the gate lets it be asked, and gone
    stopped.Stop();
    const CASE cases[] = {
        // issue 115: each failure names its cause and what to do, not only "Download error.".
        // issue 139: and names the one it was, not "lost, or did not send the file".
        { "404", [] (FirmletDownload& t) { t.server.Route ("/fw.syx", Body ("", 404)); },
          "The firmware download did not complete: the server answered HTTP 404.\n\nNothing was sent to the device. "
          "Click the notice to download it again." },
        { "a server fault", [] (FirmletDownload& t) { t.server.Route ("/fw.syx", Body ("", 503)); }, fault.c_str() },
        { "cut body",
          [] (FirmletDownload& t) {
              auto reply = Body (Bytes (t.image));
              reply.truncateAfter = (int) t.image.getSize() / 2;
              t.server.Route ("/fw.syx", reply);
          },
          cutAfter.c_str() },
        { "empty body", [] (FirmletDownload& t) { t.server.Route ("/fw.syx", Body ("")); }, empty.c_str() },
        { "a server that has stopped",
          [&stopped] (FirmletDownload& t) {
              t.server.Route ("/fw.syx", LoopbackHttpServer::Reply::Redirect (302, stopped.Url().toStdString() + "/fw.syx"));
          },
          unreached.c_str() },
        { "image without its end",
          [] (FirmletDownload& t) {
              std::vector<juce::MemoryBlock> messages;
              SplitSysExMessages (t.image, 0xFF, 0x10, messages);
              t.server.Route ("/fw.syx", Body (Bytes (t.image).substr (0, t.image.getSize() - messages.back().getSize())));
          },
          "The firmware file is incomplete or damaged and was not sent." },
        // Issue 139: a refused address was said to be a lost connection, and no setting named.
        { "a redirect to an address no setting names",
          [] (FirmletDownload& t) { t.server.Route ("/fw.syx", LoopbackHttpServer::Reply::Redirect (302, "http://127.0.0.1:9/fw.syx")); },
          "The firmware was not downloaded: refused a redirect to http://127.0.0.1:9/: plain http is allowed only to this "
          "machine's addresses (127.0.0.1, localhost) named in UPDATE_HOST, SHAREWELL_ORIGIN, SHAREWELL_SIGNIN_ORIGIN or "
          "TONE3000_HOST.\n\nNothing was sent to the device." },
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

TEST_F (FirmletDownload, AReconnectMidDownloadDropsItAndItsPopup)
{
    auto held = Body (Bytes (image));
    held.holdBeforeHead = true;
    server.Route ("/fw.syx", held);
    Download();
    Reconnect (1000);
    ASSERT_TRUE (CheckApplied());
    EXPECT_EQ (window->GetDownloadPopup(), nullptr);
    EXPECT_FALSE (Offer().IsDownloading());
    EXPECT_TRUE (Offer().IsOffered());
    server.ReleaseHeld();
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

namespace
{
juce::MemoryBlock DataImage (uint8_t fill)
{
    juce::MemoryBlock image;
    AppendMessage (image, 0x6D, { 1, 0, 0 }, 0x10);
    AppendMessage (image, 0x6E, std::vector<uint8_t> (200, fill), 0x10);
    AppendMessage (image, 0x6F, { 0, 0, 0 }, 0x10);
    return image;
}

juce::MemoryBlock Zip (const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
{
    juce::ZipFile::Builder builder;
    for (const auto& [name, bytes] : entries)
        builder.addEntry (new juce::MemoryInputStream (bytes, true), 9, name, juce::Time());
    juce::MemoryOutputStream out;
    builder.writeToStream (out, nullptr);
    return out.getMemoryBlock();
}

juce::MemoryBlock Text (const juce::String& text)
{
    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

/** The feed's set of three files (firmware, cab pack, data image) with a notes PDF. */
struct FirmletInstallSet : FirmletDownload
{
    FirmletInstallSet()
    {
        firmware = image;
        const auto digest = juce::SHA256 (firmware).toHexString();
        archive = Zip ({ { "fw/vortane-33.02.syx", firmware },
                         { "fw/vortane-33.02.syx.sha256", Text (digest + "  vortane-33.02.syx\n") },
                         { "cabs.syx", DataImage (5) },
                         { "data.syx", DataImage (9) },
                         { "notes.pdf", Text ("%PDF-1.4 notes of the release") } });
        ServeSet (archive);
    }

    void ServeSet (const juce::MemoryBlock& zip)
    {
        server.Route ("/set.zip", Body (Bytes (zip)));
        server.Route ("/rss/firmware/firmware.xml",
                      Body ("<F><PRODUCT modelID=\"16\" name=\"Vortane III\"><VERSION major=\"33\" revision=\"2\" compatibility=\"1\">"
                            "<FIRMWARE url=\"" + server.Url().toStdString() + "/set.zip\" isZip=\"1\">"
                            "<zipAsset name=\"Vortane III Firmware 33.02\" filename=\"fw/vortane-33.02.syx\" description=\"The firmware.\" releaseNotes=\"notes.pdf\"/>"
                            "<zipAsset name=\"Cab Pack Beta\" filename=\"cabs.syx\" description=\"The cabs.\"/>"
                            "<zipAsset name=\"Data Image 2\" filename=\"data.syx\" description=\"The data.\"/>"
                            "</FIRMWARE><RELEASENOTES url=\"\"/></VERSION></PRODUCT></F>"));
    }

    firmletMultiFirmwarePanel* Panel() const { return dynamic_cast<firmletMultiFirmwarePanel*> (window->GetInstallPanel()); }

    bool BeginEnabled (int row) const
    {
        auto* r = Panel()->GetRow (row);
        return r->begin->isEnabled() && r->begin->isVisible();
    }

    void Begin (int row) { Panel()->buttonClicked (Panel()->GetRow (row)->begin.get()); }

    /** The set's first file under way on a unit that takes two seconds to program it. */
    void BeginFirstFileOnASlowUnit()
    {
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmware.programmingDelayMs = 2000; });
        Download();
        ASSERT_TRUE (Finished());
        window->timerCallback();
        alerts.AnswerNext (true);
        Begin (0);
        window->timerCallback();
        ASSERT_TRUE (window->IsTransferring());
    }

    /** The first file done though the device went at its end: the panel stays and the
        transfer-complete notice says the unit goes on installing. */
    void ExpectTheFirstFileDone (firmletMultiFirmwarePanel* panel)
    {
        EXPECT_FALSE (window->IsTransferring());
        EXPECT_TRUE (panel->GetRow (0)->done);
        EXPECT_EQ (window->GetInstallPanel(), panel);
        const auto shown = ShowPosted (*window, alerts);
        ASSERT_FALSE (shown.empty());
        EXPECT_EQ (shown.back(), device.MakeInstallNoticeText());
    }

    /** Unplugged and plugged again, as the device does after each file. */
    bool Reboot()
    {
        emulator.Unplug();
        if (! TickUntil ([&] { return ! window->IsConnected(); }))
            return false;
        emulator.Plug();
        return TickUntilReconnected();
    }

    juce::MemoryBlock firmware, archive;
};
} // namespace

TEST_F (FirmletInstallSet, TheSetInstallsFileByFileInOrderAcrossTheReboots)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.firmware.programmingDelayMs = 2000; });
    Download();
    ASSERT_TRUE (Finished());
    EXPECT_TRUE (Messages().empty());
    auto* panel = Panel();
    ASSERT_NE (dynamic_cast<VortaneIIIMultiFirmwarePanel*> (panel), nullptr);
    EXPECT_EQ (panel->GetSubtitle(), "Vortane III firmware 33.02 contains 3 files. Install them in order.");
    ASSERT_EQ (panel->GetRowCount(), 3);
    EXPECT_EQ (panel->GetRow (0)->displayName, "Vortane III Firmware");
    EXPECT_EQ (panel->GetRow (0)->version, "33.02");
    EXPECT_EQ (panel->GetRow (1)->displayName, "Cab Pack Beta");
    EXPECT_EQ (panel->GetRow (1)->version, "");

    window->timerCallback();
    EXPECT_EQ (panel->GetStatusText(), juce::String (juce::CharPointer_UTF8 ("Connected \xe2\x80\x94 Vortane III firmware 32.10")));
    EXPECT_TRUE (BeginEnabled (0));
    EXPECT_FALSE (BeginEnabled (1));
    EXPECT_FALSE (BeginEnabled (2));

    // The Mark I at 32 is asked before firmware 33 takes its second cab bank.
    alerts.AnswerNext (true);
    Begin (0);
    ASSERT_EQ (alerts.GetShown().size(), 1u);
    EXPECT_EQ (alerts.GetShown()[0].title, "Vortane III Original/Mark I Detected");
    window->timerCallback();
    ASSERT_TRUE (window->IsTransferring());
    EXPECT_FALSE (panel->GetRow (0)->begin->isVisible());
    EXPECT_TRUE (panel->GetRow (0)->cancel->isVisible());
    EXPECT_FALSE (BeginEnabled (1));

    // Closing while it is sent is refused.
    panel->buttonClicked (panel->GetCloseButton());
    EXPECT_EQ (window->GetInstallPanel(), panel);
    EXPECT_EQ (Messages().back(), "A file is currently being sent to the Vortane III.\nPlease cancel the transmission before closing the panel.");

    ASSERT_TRUE (TickUntil ([&] { return ! window->IsTransferring(); }));
    window->timerCallback();
    EXPECT_TRUE (panel->GetRow (0)->done);
    EXPECT_EQ (panel->GetRow (0)->begin->GetLayerText (0, false), "Done");
    EXPECT_EQ (panel->GetRow (0)->progress->GetText(), "100%");
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);

    ASSERT_TRUE (Reboot());
    window->timerCallback();
    ASSERT_EQ (window->GetInstallPanel(), panel) << "kept across the reconnect";
    EXPECT_EQ (panel->GetStatusText(), juce::String (juce::CharPointer_UTF8 ("Connected \xe2\x80\x94 Vortane III firmware 33.02")));
    EXPECT_TRUE (BeginEnabled (1));
    EXPECT_FALSE (BeginEnabled (2));

    for (int row : { 1, 2 })
    {
        const auto before = alerts.GetShown().size();
        Begin (row);
        EXPECT_EQ (alerts.GetShown().size(), before) << "no question once at 33";
        EXPECT_TRUE (window->IsTransferring()); // started at once; a short file may end on the next tick
        ASSERT_TRUE (TickUntil ([&] { return panel->GetRow (row)->done; }));
        EXPECT_FALSE (window->IsTransferring());
    }
    const auto sent = [&] (uint8_t function) { return Count (function); };
    EXPECT_EQ (sent (0x6D), 2);
    EXPECT_EQ (sent (FUNC_FIRMWARE_HEADER), 1);
}

TEST_F (FirmletInstallSet, ADamagedSetIsADownloadErrorAndAMarkIIIsNotAsked)
{
    // The digest does not match the firmware in the archive.
    ServeSet (Zip ({ { "fw/vortane-33.02.syx", firmware },
                     { "fw/vortane-33.02.syx.sha256", Text (juce::String::repeatedString ("0", 64)) },
                     { "cabs.syx", DataImage (5) } }));
    Download();
    ASSERT_TRUE (Finished());
    EXPECT_EQ (Messages().back(), kDamaged);
    EXPECT_EQ (window->GetInstallPanel(), nullptr);

    // No archive at all.
    Reconnect (1000);
    ServeSet (Text ("not an archive"));
    Download();
    ASSERT_TRUE (Finished());
    EXPECT_EQ (Messages().back(), kDamaged);
    EXPECT_EQ (window->GetInstallPanel(), nullptr);

    DEVICE_INFO info;
    info.major = 32;
    info.minor = 10;
    info.model = 0x10;
    DEVICE_CAPS markI, markII;
    markI.words[4] = 512;
    markII.words[4] = 1024;
    EXPECT_TRUE (VortaneIIIMultiFirmwarePanel::NeedsCabBankWarning (firmware, info, markI, 33));
    EXPECT_FALSE (VortaneIIIMultiFirmwarePanel::NeedsCabBankWarning (firmware, info, markII, 33));
    EXPECT_FALSE (VortaneIIIMultiFirmwarePanel::NeedsCabBankWarning (DataImage (1), info, markI, 33));
    info.major = 33;
    EXPECT_FALSE (VortaneIIIMultiFirmwarePanel::NeedsCabBankWarning (firmware, info, markI, 33));
    info.major = 32 | kFirmwareBetaBit;
    EXPECT_TRUE (VortaneIIIMultiFirmwarePanel::NeedsCabBankWarning (firmware, info, markI, 34));
}

TEST_F (FirmletInstallSet, CancellingTheQuestionShowsTheReceivePage)
{
    Download();
    ASSERT_TRUE (Finished());
    window->timerCallback();
    alerts.AnswerNext (false);
    Begin (0);
    EXPECT_FALSE (window->IsSendMode());
    EXPECT_EQ (window->GetInstallPanel(), nullptr);
    EXPECT_EQ (Count (FUNC_FIRMWARE_HEADER), 0);
}

TEST_F (FirmletInstallSet, ADeviceThatRestartsRightAfterTheLastReplyHasTheFileDone)
{
    ASSERT_NO_FATAL_FAILURE (BeginFirstFileOnASlowUnit());
    auto* panel = Panel();
    // The end's reply arrives and the device goes before the window looks again.
    ASSERT_TRUE (AdvanceUntil ([&] { return transport.GetMultiMsgTimer().GetState() == MULTI_MSG_ALL_SENT; }));
    emulator.Unplug();
    ASSERT_TRUE (AdvanceUntil ([&] { return ! transport.IsRunning() || ! transport.IsOutputOpen(); }));
    window->timerCallback();
    EXPECT_FALSE (window->IsConnected());
    ExpectTheFirstFileDone (panel);
}

TEST_F (FirmletInstallSet, OnAMarkIITheFirmwareGoesOutWithoutTheQuestion)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.caps[4] = 1024; });
    Download();
    ASSERT_TRUE (Finished());
    // The limits reply may come after the version reply: the panel hears both.
    ASSERT_TRUE (TickUntil ([&] { return Panel()->GetDeviceCaps().words[4] == 1024; }));
    ASSERT_TRUE (BeginEnabled (0));
    Begin (0);
    EXPECT_TRUE (alerts.GetShown().empty());
    EXPECT_TRUE (window->IsTransferring());
}

TEST_F (FirmletInstallSet, ADeviceGoneBeforeTheSenderStepsPastTheLastReplyHasTheFileDone)
{
    ASSERT_NO_FATAL_FAILURE (BeginFirstFileOnASlowUnit());
    auto* panel = Panel();
    // Paced, the sender steps on the message loop's timer; the test plays that timer up to
    // the end message and then holds it, as a busy loop or a starved stepping thread would.
    auto& sender = transport.GetMultiMsgTimer();
    ASSERT_TRUE (sender.SetDelay (50));
    ASSERT_TRUE (AdvanceUntil ([&] {
        sender.SendNextMessage();
        return Count (FUNC_FIRMWARE_END) == 1;
    }));
    // The end's reply comes, the device restarts at once and the window sees it gone
    // before the sender has taken the reply up.
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsConnected(); }));
    EXPECT_EQ (emulator.GetState().firmwareMajor, 33);
    ExpectTheFirstFileDone (panel);
}
