#include "app/EditorUpdateChecks.h"
#include "app/capture/CaptureSideTools.h"
#include "app/capture/NamCaptureListener.h"
#include "app/capture/NamCaptureWindowAdapter.h"
#include "capture/kit/DialogPanel.h"
#include "capture/tabs/SetupPage.h"
#include "device/family/DeviceRecords.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/SettingsFile.h"
#include "updater/checks/InstallerDownload.h"
#include "updater/checks/VEXLAutoUpdate.h"

#include "support/CaptureWindowRig.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingLauncher.h"
#include "support/TempFolder.h"

// Last: it brings X11's macros.
#include "support/EditorAppRealPointer.h"

// The editor's update offer as a user meets it: the update host setting names a loopback
// server whose feed offers 1.16.2. The check after connecting opens the offer by itself;
// the Help menu's "Check for Editor Updates..." opens it again. Its buttons are clicked
// with the real pointer, and what they do is read where it lands: the server's log of
// requests, the file downloaded, the settings file and what the editor says and starts.
namespace
{
using Reply = LoopbackHttpServer::Reply;

constexpr const char* kFeedPath = "/rss/qolvantiswebrk/Rigwright-III/rigwright-iii.xml";
constexpr const char* kInstallerPath = "/dl/Rigwright-1.16.2";
constexpr const char* kNotesPath = "/rss/notes-1.16.2.txt";
const std::string kInstaller = "#!/bin/sh\necho the new editor\n";
const std::string kNotes = "1.16.2\n- The tuner keeps its reference pitch.\n- Needs firmware 28.00.";

/** Does `step` once `ready` holds, from a timer of the message loop. The offer dialog runs
    a modal loop of its own, and the test's waits do not come back while it shows: what the
    user does in it is done from inside that loop. */
class StepInTheDialogsLoop final : private juce::Timer
{
public:
    StepInTheDialogsLoop (std::function<bool()> ready, std::function<void()> step)
        : m_ready (std::move (ready)), m_step (std::move (step))
    {
        startTimer (20);
    }
    ~StepInTheDialogsLoop() override { stopTimer(); }

    bool IsDone() const { return m_done; }

private:
    void timerCallback() override
    {
        if (m_running || ! m_ready())
            return;
        stopTimer();
        m_running = true;
        m_step();
        m_done = true;
    }

    std::function<bool()> m_ready;
    std::function<void()> m_step;
    bool m_running = false, m_done = false;
};

struct UpdateOfferWalkRealPointer : EditorAppRealPointer
{
    void SetUp() override
    {
        // Before the window: the check made after connecting reads these.
        settings = dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration);
        ASSERT_NE (settings, nullptr);
        settings->m_updateHost = server.Url();
        settings->m_checkForUpdate = true;
        const juce::MemoryBlock installer (kInstaller.data(), kInstaller.size());
        server.Route (kFeedPath, Reply::Json (200, "<U><VERSION major=\"1\" minor=\"16\" revision=\"2\" compatibility=\"1\"><URL linux=\""
                                                       + server.Url().toStdString() + kInstallerPath
                                                       + "\" linuxExtension=\".run\" linuxSha256=\""
                                                       + Sha256Hex (installer).toStdString()
                                                       + "\"/></VERSION><RELEASENOTES url=\"" + server.Url().toStdString() + kNotesPath
                                                       + "\"/><FIRMWARE major=\"28\" minor=\"0\" revision=\"0\"/></U>"));
        server.Route (kNotesPath, Reply::Json (200, kNotes));
        Reply download = Reply::Json (200, kInstaller);
        download.headers = { { "Content-Type", "application/octet-stream" } };
        download.holdBeforeBody = true; // the progress window shows until the test lets it go
        server.Route (kInstallerPath, download);
        EditorAppRealPointer::SetUp();
    }

    EditorUpdateChecks& Checks() { return window->GetUpdateChecks(); }

    /** The offer's dialog, once it shows on screen; null before. */
    juce::DialogWindow* OfferDialog()
    {
        auto* update = Checks().GetUpdate();
        auto* ok = update != nullptr ? update->GetOkayButton() : nullptr;
        auto* dialog = ok != nullptr ? ok->findParentComponentOfClass<juce::DialogWindow>() : nullptr;
        return dialog != nullptr && dialog->isShowing() && dialog->getPeer() != nullptr && ok->isShowing() ? dialog : nullptr;
    }

    /** The download's progress window, once it shows; null before. */
    juce::DialogWindow* ProgressWindow()
    {
        auto* update = Checks().GetUpdate();
        auto* dialog = update != nullptr ? update->findParentComponentOfClass<juce::DialogWindow>() : nullptr;
        return dialog != nullptr && dialog->isShowing() && dialog->getPeer() != nullptr ? dialog : nullptr;
    }

    size_t CountOf (const std::string& path) const
    {
        size_t n = 0;
        for (const auto& request : server.Requests())
            n += request.Path() == path ? 1 : 0;
        return n;
    }

    /** What the offer says, and a picture of it, from inside its loop. */
    void SeeTheOffer (juce::DialogWindow& dialog, const char* shot)
    {
        EXPECT_EQ (dialog.getName(), "Software Update");
        EXPECT_EQ (Checks().GetUpdate()->GetHeadline().fromLastOccurrenceOf ("\n", false, false),
                   "Version 1.16.02 is available. You have version 1.15.07 installed. It needs Vortane III firmware 28.00 or later.");
        EXPECT_EQ (Checks().GetUpdate()->GetNotes().toStdString(), kNotes) << "the release notes the feed names";
        KeepWindow (dialog, shot);
    }

    /** Once the offer shows: what it says is checked, it is kept as `shot`, and its OK (or
        Cancel) is clicked, from inside the offer's own loop. */
    std::unique_ptr<StepInTheDialogsLoop> AnswerTheOffer (const char* shot, bool ok)
    {
        return std::make_unique<StepInTheDialogsLoop> ([this] { return OfferDialog() != nullptr; }, [this, shot, ok] {
            SeeTheOffer (*OfferDialog(), shot);
            auto* update = Checks().GetUpdate();
            ClickOnce (ok ? *update->GetOkayButton() : *update->GetCancelButton());
        });
    }

    /** Opens the Help menu and takes "Check for Editor Updates..." once the start-up read is over. */
    bool CheckFromTheHelpMenu()
    {
        return ChooseFromMenu ("Help", "Check for Editor Updates...", [&] { return IsStartUpReadOver(); });
    }

    void KeepWindow (juce::Component& c, const juce::String& step)
    {
        lfrender::KeepForALook (c.createComponentSnapshot (c.getLocalBounds()), "update_offer_walk_" + step + ".png");
    }

    LoopbackHttpServer server;
    RecordingLauncher launcher;
    TempFolder downloads;
    Era3GlobalConfiguration* settings = nullptr;
};
} // namespace

TEST_F (UpdateOfferWalkRealPointer, OfferedOnConnectingDeclinedThenFromTheHelpMenuCancelledMidDownloadAndDownloaded)
{
    const auto installer = downloads.Get().getChildFile ("Rigwright-1.16.2.run");

    // 1. Connected, the editor checks by itself and the offer opens: Cancel declines it.
    // Nothing is downloaded, no folder is asked for, nothing is said.
    const auto decline = AnswerTheOffer ("0_offered_on_connecting", false);
    ASSERT_TRUE (Until ([&] { return decline->IsDone() && ! Checks().IsDialogShowing() && Checks().IsIdle(); }, 60000));
    EXPECT_EQ (CountOf (kFeedPath), 1u);
    EXPECT_EQ (CountOf (kInstallerPath), 0u);
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();
    EXPECT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    Keep ("update_offer_walk_1_declined.png");

    // 2. From the Help menu the feed is read again and the offer opens: OK asks for a
    // folder, which the settings keep, and the download's window shows while it runs.
    dialogs.ChooseNext (downloads.Get());
    const auto accept = AnswerTheOffer ("2_offered_from_the_help_menu", true);
    ASSERT_TRUE (CheckFromTheHelpMenu()) << lastMenu.joinIntoString (", ");
    ASSERT_TRUE (Until ([&] { return accept->IsDone() && ProgressWindow() != nullptr && CountOf (kInstallerPath) == 1; }, 60000));
    EXPECT_EQ (CountOf (kFeedPath), 2u);
    EXPECT_EQ (CountOf (kNotesPath), 2u);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].kind, "folder chooser");
    EXPECT_EQ (dialogs.GetShown()[0].title, "Save installer to...");
    EXPECT_EQ (settings->GetUserSettings().getValue ("AUTO_UPDATE_DIR"), downloads.Get().getFullPathName());
    EXPECT_EQ (Checks().GetUpdate()->GetProgressText(), "Downloading update...");
    KeepWindow (*ProgressWindow(), "3_downloading");

    // 3. The progress window's Cancel stops the download: no file, "Update canceled.".
    ClickOnce (*Checks().GetUpdate()->GetProgressCancelButton());
    server.ReleaseHeld();
    ASSERT_TRUE (Until ([&] { return ProgressWindow() == nullptr && dialogs.LastText() == "Update canceled."; }, 60000))
        << dialogs.LastText();
    EXPECT_FALSE (installer.exists());
    EXPECT_TRUE (launcher.started.empty());
    Keep ("update_offer_walk_4_cancelled.png");

    // 4. Once more from the Help menu: the folder chooser opens where the settings say, and
    // OK downloads the installer whole; the editor starts it and says so.
    dialogs.ChooseNext (downloads.Get());
    const auto download = AnswerTheOffer ("5_offered_again", true);
    ASSERT_TRUE (CheckFromTheHelpMenu()) << lastMenu.joinIntoString (", ");
    ASSERT_TRUE (Until ([&] { return download->IsDone() && launcher.started.size() == 1 && ! Checks().IsDialogShowing(); }, 60000));
    EXPECT_EQ (CountOf (kFeedPath), 3u);
    EXPECT_EQ (CountOf (kInstallerPath), 2u);
    juce::File chooserStart;
    for (const auto& shown : dialogs.GetShown())
        if (shown.kind == "folder chooser")
            chooserStart = shown.start;
    EXPECT_EQ (chooserStart.getFullPathName(), downloads.Get().getFullPathName()) << "the folder the settings keep";
    EXPECT_EQ (launcher.started[0], installer);
    EXPECT_EQ (installer.loadFileAsString().toStdString(), kInstaller);
    EXPECT_EQ (dialogs.LastText(), "Started " + installer.getFullPathName() + ".\n\nRigwright III quits now so that it can be updated.");
    Keep ("update_offer_walk_6_downloaded.png");

    // 5. Saved as the application saves on quitting, the settings file holds the folder.
    ASSERT_TRUE (settings->Save());
    SettingsFile file (settings->GetUserSettings().GetFile());
    ASSERT_TRUE (file.Load().wasOk());
    EXPECT_EQ (file.getValue ("AUTO_UPDATE_DIR"), downloads.Get().getFullPathName());
    EXPECT_FALSE (file.getBoolValue ("AUTO_UPDATE_SKIP_CHECK", false));
}

// issue 139: accepting the update quit at once: an unsent capture in the open capture tool
// was lost without the question closing the tool asks, and an edited preset without the
// editor's own. Both are asked once the installer is down and before it runs; Cancel keeps
// the editor running with nothing started, Exit restores the unit as closing the tool does.
TEST_F (UpdateOfferWalkRealPointer, AcceptedAsksWhatQuittingLosesBeforeTheInstallerRuns)
{
    const auto decline = AnswerTheOffer ("7_offered_before_capturing", false);
    ASSERT_TRUE (Until ([&] { return decline->IsDone() && ! Checks().IsDialogShowing() && Checks().IsIdle(); }, 60000));

    // The capture tool from the Tools menu: its settings applied on the unit, one take
    // recorded and not uploaded; the preset edited.
    ASSERT_TRUE (ChooseFromMenu ("Tools", "NAM Capture", [&] { return IsStartUpReadOver(); })) << lastMenu.joinIntoString (", ");
    auto* tools = dynamic_cast<CaptureSideTools*> (window->GetContent()->GetPanels().sideTools.get());
    ASSERT_NE (tools, nullptr);
    const auto captureWindow = [&]() -> NamCaptureWindow* {
        auto* adapter = dynamic_cast<NamCaptureWindowAdapter*> (tools->GetCaptureWindow());
        return adapter != nullptr ? &adapter->GetWindow() : nullptr;
    };
    ASSERT_TRUE (Until ([&] { return captureWindow() != nullptr && captureWindow()->isShowing(); }));
    auto& view = captureWindow()->GetView();
    auto* apply = FindButton (view.GetSetupPage(), "Apply Settings");
    ASSERT_NE (apply, nullptr);
    ClickOnce (*apply);
    ASSERT_TRUE (Until ([&] { return view.GetSession().settingsApplied; }, 60000));
    auto& guard = tools->GetCaptureListener()->GetSettings();
    ASSERT_TRUE (guard.IsRestoreNeeded());
    ncu::SESSION::CAPTURE take;
    take.status = ncu::kNotTrained;
    view.GetSession().captures = { take };
    settings->m_promptEdited = true;
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.edited = true; });
    ASSERT_TRUE (Until ([&] {
        PRESET_STATUS status;
        return services->m_deviceManager->GetPresetStatus (status) && status.edited != 0;
    }, 60000));

    const auto exitQuestion = [&]() -> ncu::DialogPanel* {
        auto* top = view.GetDialogCount() > 0 ? view.GetTopDialog() : nullptr;
        return top != nullptr && top->isShowing() && top->GetButton (1) != nullptr && top->GetButton (1)->getButtonText() == "Exit"
                   ? top
                   : nullptr;
    };
    const auto acceptFromTheHelpMenu = [&] (const char* shot) {
        dialogs.ChooseNext (downloads.Get());
        const auto accept = AnswerTheOffer (shot, true);
        ASSERT_TRUE (CheckFromTheHelpMenu()) << lastMenu.joinIntoString (", ");
        ASSERT_TRUE (Until ([&] { return accept->IsDone() && CountOf (kInstallerPath) > 0; }, 60000));
        server.ReleaseHeld();
        ASSERT_TRUE (Until ([&] { return exitQuestion() != nullptr; }, 60000)) << dialogs.LastText();
    };

    // 1. Accepted: the installer is down, and the capture tool asks first; Cancel keeps it.
    acceptFromTheHelpMenu ("8_accepted_with_a_take");
    ASSERT_FALSE (HasFatalFailure());
    EXPECT_TRUE (launcher.started.empty()) << "nothing runs before the question is answered";
    lfrender::KeepForALook (captureWindow()->createComponentSnapshot (captureWindow()->getLocalBounds()),
                            "update_offer_walk_9_capture_asks.png");
    ClickOnce (*exitQuestion()->GetButton (0));
    ASSERT_TRUE (Until ([&] { return dialogs.LastText().startsWith ("The update was not installed"); })) << dialogs.LastText();
    EXPECT_TRUE (launcher.started.empty());
    EXPECT_TRUE (captureWindow() != nullptr && captureWindow()->isShowing());
    EXPECT_EQ (view.GetSession().CountRecorded(), 1);
    EXPECT_TRUE (guard.IsRestoreNeeded());

    // 2. Once more: Exit closes the tool and gives the unit its settings back; the edited
    // preset is asked next, and only its OK starts the installer.
    acceptFromTheHelpMenu ("10_accepted_again");
    ASSERT_FALSE (HasFatalFailure());
    const auto shownBefore = dialogs.GetShown().size();
    dialogs.AnswerNext (true);
    ClickOnce (*exitQuestion()->GetButton (1));
    ASSERT_TRUE (Until ([&] { return launcher.started.size() == 1; }, 60000)) << dialogs.LastText();
    bool askedEdited = false;
    for (size_t i = shownBefore; i < dialogs.GetShown().size(); ++i)
        askedEdited = askedEdited || dialogs.GetShown()[i].text.startsWith ("The current preset is edited and not saved.");
    EXPECT_TRUE (askedEdited) << dialogs.LastText();
    EXPECT_TRUE (dialogs.LastText().endsWith ("Rigwright III quits now so that it can be updated.")) << dialogs.LastText();
    ASSERT_TRUE (Until ([&] { return tools->GetCaptureWindow() == nullptr && ! guard.IsRestoreNeeded() && ! guard.IsRestoring(); }, 60000));
    Keep ("update_offer_walk_11_quitting.png");
}
