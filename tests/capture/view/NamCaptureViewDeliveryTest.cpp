/*
 * Tests how NamCaptureView gets trained captures from the server to the host, into a file or into
 * an audition, and what its dialogs say on the way. The fixture signs a client in to a loopback
 * server, points the view at a host that logs its calls, and scripts the file choosers. Closed
 * gates hold a reply back, so a test can look at the view while a download is still under way.
 * Answers arrive through the message loop, which is why tests pump it with DispatchUntil before
 * they check results. One test at the end does without the fixture, because it needs a server that
 * has already stopped.
 */
#include "capture/kit/FormattedText.h"
#include "capture/view/AuditionBody.h"
#include "capture/view/DownloadBody.h"
#include "core/Dialogs.h"
#include "capture/kit/Placeholders.h"
#include "t3k/DisplayTexts.h"
#include "t3k/Records.h"
#include "t3k/Service.h"

#include "support/CaptureDeliveryRig.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/T3kClientRig.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace
{
// The quotation marks and the ellipsis in the expected texts are UTF-8 byte sequences. A plain
// juce::String constructor expects ASCII, so these literals have to go through CharPointer_UTF8.
juce::String Utf8 (const char* text)
{
    return juce::String (juce::CharPointer_UTF8 (text));
}

// Returns the text with its markup escapes still in it, so expected values must contain them too.
// A body of another type gives an empty string, which makes a comparison fail instead of crashing
// the test.
juce::String BodyText (ncu::DialogPanel& panel)
{
    auto* text = dynamic_cast<ncu::FormattedText*> (panel.GetBody());
    return text != nullptr ? text->GetText() : juce::String();
}

// Calls mouseUp directly, without a press before it and without hit testing. The point is in the
// component's own coordinates and also serves as the press position, so the event reads as a click
// that did not move.
void ReleaseAt (juce::Component& c, juce::Point<int> p)
{
    const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), p.toFloat(), {}, 0.0f, 0.0f, 0.0f, 0.0f,
                              0.0f, &c, &c, juce::Time::getCurrentTime(), p.toFloat(), juce::Time::getCurrentTime(), 1,
                              false);
    c.mouseUp (e);
}

struct Delivery : ::testing::Test
{
    void SetUp() override
    {
        RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
        // The handler on the next line is built from these bytes, so they have to be loaded first.
        // Tests later compare what the host or a file received with the same block.
        model = TrainedModelBytes();
        rig.server.SetHandler (ModelFiles (gates, model));
        rig.SignIn (24 * 3600 * 1000);
        view = std::make_unique<NamCaptureView>();
        view->m_listener = &host;
    }

    void TearDown() override
    {
        // Held replies are let go before the view is destroyed, while the host and the client rig
        // still exist. GoogleTest also calls TearDown when SetUp ended early; reset() on an empty
        // pointer then does nothing.
        gates.OpenAll();
        view.reset();
    }

    // Builds a model whose file lies on the running server; nothing is requested until the view
    // downloads it. Ids count up from 1, so two models with the same name still differ.
    t3k::Model Model (const juce::String& name, const juce::String& file)
    {
        t3k::Model m;
        m.id = ++lastId;
        m.name = name;
        m.model_url = rig.server.Url() + "/files/" + file;
        return m;
    }

    /** A trained row on the Save / Upload tab. */
    void TrainedRow (const juce::String& name, const juce::String& file)
    {
        // Writes into the session of the current view, so it has to be called again whenever a
        // test replaces the view.
        auto& row = view->GetSession().captures[0];
        row.status = 4;
        row.name = name;
        row.modelId = 41;
        row.modelUrl = rig.server.Url() + "/files/" + file;
    }

    // Only names the path. The folder does not exist at first, which lets a test check that
    // nothing was saved, and tests that put files there beforehand create it themselves.
    juce::File Downloads() const { return home.folder.Get().getChildFile ("Downloads"); }

    /** The model files asked for. The view's own account traffic after the sign-in lands at
        a time the test does not control, so it is left out. */
    juce::StringArray FileRequests() const
    {
        juce::StringArray paths;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test.
        for (const auto& request : rig.server.Requests())
            if (request.Path().rfind ("/files/", 0) == 0)
                paths.add (request.Path());
        return paths;
    }

    // Dereferences without a check, so a dialog must be open. With several open it is the newest
    // one.
    ncu::DialogPanel& Top() const { return *view->GetTopDialog(); }

    // Members are destroyed in reverse order, so the temporary home outlasts everything below that
    // may use files in it.
    TempHome home;
    ScriptedDialogs dialogs;
    ReplyGates gates; // before the server: its threads wait on the gates until it has gone
    T3kClientRig rig;
    DeliveryHost host;
    juce::MemoryBlock model;
    // Held by pointer so that SetUp decides when it is built and a test can swap in a fresh view
    // with a fresh session.
    std::unique_ptr<NamCaptureView> view;
    int lastId = 0;
};
} // namespace

TEST_F (Delivery, ModelsOfRowsAndOfThePackAndNoneOutsideEither)
{
    auto& s = view->GetSession();
    s.make = "Brand";
    s.model = "Amp";
    TrainedRow ("", "row.nam");
    // The tone id belongs to the pack, so only models taken from the existing list carry it. A
    // row's own model keeps tone id 0.
    s.existingToneId = 77;
    s.existing.push_back ({ 9, "Crunch", "https://x.invalid/c.nam" });

    const auto row = view->ModelForRow (0, false);
    EXPECT_EQ (row.id, 41);
    EXPECT_EQ (row.tone_id, 0);
    // The automatic name of a row left unnamed.
    EXPECT_EQ (row.name, s.CaptureName (0));
    const auto kept = view->ModelForRow (0, true);
    EXPECT_EQ (kept.id, 9);
    EXPECT_EQ (kept.tone_id, 77);
    EXPECT_EQ (kept.name, "Crunch");
    EXPECT_EQ (kept.model_url, "https://x.invalid/c.nam");
    // Row 1 was not filled by TrainedRow, -1 is below the range, and existing entry 1 lies past
    // the single one pushed. Each has to yield an empty model.
    for (const auto& [index, existing] : { std::pair { 1, false }, std::pair { -1, false }, std::pair { 1, true } })
    {
        const auto none = view->ModelForRow (index, existing);
        EXPECT_EQ (none.id, 0);
        EXPECT_TRUE (none.name.isEmpty() && none.model_url.isEmpty());
    }
    // Downloads of rows that are not there ask nothing.
    view->DownloadRowModel (3);
    view->DownloadExistingModel (1);
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST_F (Delivery, OneModelShowsItsNameOverAnIndeterminateBarAndGoesToTheHost)
{
    // Closed before the request goes out, so the reply is certain to be outstanding while the
    // dialog is examined.
    gates.Close ("/files/clean.nam");
    view->InstallModels ({ Model ("Clean *1*", "clean.nam") });
    ASSERT_EQ (view->GetDialogCount(), 1);
    auto& dialog = Top();
    EXPECT_EQ (dialog.GetTitle(), "INSTALL");
    EXPECT_EQ (dialog.GetCardBounds().getWidth(), 520);
    EXPECT_EQ (dialog.GetBodyHeight(), 80);
    ASSERT_EQ (dialog.GetButtonCount(), 1);
    EXPECT_EQ (dialog.GetButton (0)->getButtonText(), "Cancel");
    auto* body = dynamic_cast<NamCaptureView::DownloadBody*> (dialog.GetBody());
    ASSERT_NE (body, nullptr);
    // The plain name: the body is no markup.
    EXPECT_EQ (body->GetStatusText(), Utf8 ("Downloading \xe2\x80\x9c" "Clean *1*\xe2\x80\x9d from TONE3000\xe2\x80\xa6"));
    // A single model has no fraction to count, so the progress is -1; the batch of three below
    // starts at 0.0 instead.
    EXPECT_EQ (body->GetProgress(), -1.0);
    // The bar ends at 56 + 22 = 78, just inside the body height of 80.
    EXPECT_EQ (body->GetBar().getBounds(), juce::Rectangle<int> (0, 56, body->getWidth(), 22));

    gates.Open ("/files/clean.nam");
    ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == 1; }));
    EXPECT_EQ (host.log[0], "install Clean *1*");
    EXPECT_EQ (host.received[0], model);
    // Nothing is pumped between the wait and this check, so the dialog must already be closed once
    // the host's call has been seen.
    EXPECT_EQ (view->GetDialogCount(), 0);
}

TEST_F (Delivery, ThreeModelsCountTheirAnswersAndTheThirdClosesTheDialog)
{
    // All three replies are held, so the test alone decides the order in which they arrive: C,
    // then A, then B.
    for (const char* path : { "/files/a.nam", "/files/b.nam", "/files/c.nam" })
        gates.Close (path);
    view->InstallModels ({ Model ("A", "a.nam"), Model ("B", "b.nam"), Model ("C", "c.nam") });
    // Points into the open dialog and is not used after the third answer has closed it.
    auto* body = dynamic_cast<NamCaptureView::DownloadBody*> (Top().GetBody());
    ASSERT_NE (body, nullptr);
    const auto text = [] (int done) {
        return Utf8 ("Downloading 3 captures from TONE3000\xe2\x80\xa6\n") + juce::String (done) + " of 3 downloaded";
    };
    EXPECT_EQ (body->GetStatusText(), text (0));
    EXPECT_EQ (body->GetProgress(), 0.0);
    // Answers in another order than the list: the count goes by answers.
    gates.Open ("/files/c.nam");
    ASSERT_TRUE (DispatchUntil ([&] { return body->GetStatusText() == text (1); }));
    gates.Open ("/files/a.nam");
    ASSERT_TRUE (DispatchUntil ([&] { return body->GetStatusText() == text (2); }));
    EXPECT_NEAR (body->GetProgress(), 2.0 / 3.0, 1e-9);
    // After two of three answers the host has heard nothing: a batch is handed over in one call,
    // not model by model.
    EXPECT_EQ (view->GetDialogCount(), 1);
    EXPECT_TRUE (host.log.isEmpty());
    gates.Open ("/files/b.nam");
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 0; }));
    // The list order is kept although the answers came as C, A, B.
    EXPECT_EQ (host.log, juce::StringArray ({ "install A,B,C" }));
}

TEST_F (Delivery, AFailedDownloadIsListedAndTheOthersGoToTheHostInListOrder)
{
    // The server answers missing.nam with 404. The failure in the middle must neither stop C nor
    // leave a gap in what the host gets.
    view->InstallModels ({ Model ("A", "a.nam"), Model ("Bad {x}", "missing.nam"), Model ("C", "c.nam") });
    ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == 1; }));
    EXPECT_EQ (host.log[0], "install A,C");
    // The progress dialog is gone and this one dialog is the failure notice, which is wider: 560
    // instead of 520.
    ASSERT_EQ (view->GetDialogCount(), 1);
    auto& notice = Top();
    EXPECT_EQ (notice.GetTitle(), "INSTALL");
    EXPECT_EQ (notice.GetCardBounds().getWidth(), 560);
    const auto esc = juce::String::charToString (0x02);
    // In a formatted body the character 0x02 goes before each markup character that is meant
    // literally, so "{x}" needs one before each brace. The opening quotation mark is a literal of
    // its own because the B of "Bad" is a hex digit and would be read as part of the escape \x9c.
    EXPECT_EQ (BodyText (notice), "Could not download from TONE3000:\n" + Utf8 ("\xe2\x80\x9c") + "Bad " + esc + "{x" + esc
                                      + "}" + Utf8 ("\xe2\x80\x9d") + ": Download failed (HTTP 404): Model download");
}

TEST_F (Delivery, CancelDropsEveryLaterAnswer)
{
    for (const char* path : { "/files/a.nam", "/files/b.nam" })
        gates.Close (path);
    view->InstallModels ({ Model ("A", "a.nam"), Model ("B", "b.nam") });
    // Waits until both requests have reached the server, so that cancelling really happens in the
    // middle of two downloads.
    ASSERT_TRUE (DispatchUntil ([&] { return gates.Waiting() == 2; }));
    // Cancel is the only button and therefore the default. It closes the dialog at once, without
    // any pumping.
    Top().PressDefault();
    EXPECT_EQ (view->GetDialogCount(), 0);
    gates.OpenAll();
    ASSERT_TRUE (DispatchUntil ([&] { return gates.Waiting() == 0; }));
    // No waiting gate only means that the server may reply. The answers must also pass through the
    // client, or the checks below could succeed merely by coming too early.
    ASSERT_TRUE (FlushClientAnswers (*rig.client));
    EXPECT_TRUE (host.log.isEmpty());
    EXPECT_EQ (view->GetDialogCount(), 0);
    EXPECT_FALSE (Downloads().exists());
}

// Issue 99: an empty batch read the first name, divided by zero and left a dialog that
// nothing closed.
TEST_F (Delivery, AnEmptyBatchDoesNothing)
{
    view->InstallModels ({});
    EXPECT_EQ (view->GetDialogCount(), 0);
    EXPECT_EQ (FileRequests(), juce::StringArray());
}

TEST_F (Delivery, AHostThatDeclinesGetsTheModelsSavedIntoDownloadsUnderFreeNames)
{
    // The host is still asked first, as its log shows; its refusal is what sends the models to
    // Downloads.
    host.installs = false;
    view->InstallModels ({ Model ("Clean: 1/2", "a.nam"), Model ("Clean: 1/2", "b.nam") });
    // The progress dialog also makes the count 1, so the title is needed to tell the final notice
    // from it.
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 1 && Top().GetTitle() == "DOWNLOAD"; }));
    EXPECT_EQ (host.log, juce::StringArray ({ "install Clean: 1/2,Clean: 1/2" }));
    EXPECT_EQ (BodyText (Top()), "Saved 2 captures to Downloads.");
    // The colon and the slash are dropped, so "Clean: 1/2" becomes "Clean 12". The second file
    // gets "_2" rather than a bare 2, since the name already ends in a digit and "Clean 122" would
    // read as another number.
    for (const char* name : { "Clean 12.nam", "Clean 12_2.nam" })
    {
        juce::MemoryBlock written;
        EXPECT_TRUE (Downloads().getChildFile (name).loadFileAsData (written)) << name;
        EXPECT_EQ (written, model) << name;
    }
    EXPECT_EQ (Downloads().getNumberOfChildFiles (juce::File::findFiles), 2);
}

TEST_F (Delivery, SavingIntoDownloadsNamesFilesAndReportsFailuresWithTheFolder)
{
    const juce::MemoryBlock data ("nam", 3);
    // Called directly, so no server or host takes part. A single capture is reported by its file
    // name, several by their count.
    view->SaveModelsToDownloads ({ "Lead" }, { data });
    EXPECT_EQ (BodyText (Top()), Utf8 ("Saved \xe2\x80\x9cLead.nam\xe2\x80\x9d to Downloads."));
    // Lead.nam exists from the first call, so this one becomes "Lead2". "Amp 2" is free the first
    // time, and its duplicate becomes "Amp 2_2" because it ends in a digit. The earlier notice
    // stays open, and Top() reads the newer one.
    view->SaveModelsToDownloads ({ "Lead", "Amp 2", "Amp 2" }, { data, data, data });
    EXPECT_EQ (BodyText (Top()), "Saved 3 captures to Downloads.");
    for (const char* name : { "Lead2.nam", "Amp 2.nam", "Amp 2_2.nam" })
        EXPECT_TRUE (Downloads().getChildFile (name).existsAsFile()) << name;

    // Downloads that take no files (a plain file there: the tests may run as root, whom
    // permissions do not stop), under a home whose path holds markup characters.
    const auto odd = home.folder.Get().getChildFile ("home *x* [y]");
    ASSERT_TRUE (odd.createDirectory());
    ASSERT_TRUE (odd.getChildFile ("Downloads").replaceWithText ("not a folder"));
    // The folder is looked up when saving, so changing HOME now redirects the existing view. It is
    // set back right after the call, before anything is checked.
    setenv ("HOME", odd.getFullPathName().toRawUTF8(), 1);
    view->SaveModelsToDownloads ({ "Lead", "Rhythm" }, { data, data });
    setenv ("HOME", home.folder.Get().getFullPathName().toRawUTF8(), 1);
    const auto esc = juce::String::charToString (0x02);
    const auto path = odd.getChildFile ("Downloads").getFullPathName();
    // The path goes into a formatted body, so its "*" and "[" are expected with an escape before
    // them, while the closing bracket stays bare.
    EXPECT_EQ (BodyText (Top()), "Could not save the captures to "
                                     + path.replace ("*", esc + "*").replace ("[", esc + "[") + ".");
}

TEST_F (Delivery, OneCaptureTheHostDeclinesIsSavedWhereTheUserChoosesAsNam)
{
    TrainedRow ("Clean", "clean.nam");
    host.installs = false;
    // The answer has to be scripted before the chooser opens. The wrong extension is deliberate:
    // the file must still end up as x.nam.
    dialogs.ChooseNext (Downloads().getChildFile ("x.wav"));
    view->InstallCapture (0, false);
    // A single capture opens no progress dialog, so the first dialog to appear is already the
    // result.
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 1; }));
    EXPECT_EQ (host.log, juce::StringArray ({ "install Clean" }));
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    const auto& chooser = dialogs.GetShown()[0];
    EXPECT_EQ (chooser.kind, "chooser");
    EXPECT_EQ (chooser.title, "Save the capture");
    EXPECT_EQ (chooser.start, Downloads().getChildFile ("Clean.nam"));
    EXPECT_EQ (chooser.patterns, "*.nam");
    EXPECT_EQ (Top().GetTitle(), "DOWNLOAD");
    EXPECT_EQ (BodyText (Top()), Utf8 ("Saved \xe2\x80\x9cx.nam\xe2\x80\x9d."));
    juce::MemoryBlock written;
    // Downloads did not exist when the test began, so this also shows that the folder was created
    // on the way.
    EXPECT_TRUE (Downloads().getChildFile ("x.nam").loadFileAsData (written));
    EXPECT_EQ (written, model);
    EXPECT_FALSE (Downloads().getChildFile ("x.wav").exists());

    // The next chooser opens in the folder chosen last, with the legal name.
    const auto elsewhere = home.folder.Get().getChildFile ("Mine");
    ASSERT_TRUE (elsewhere.createDirectory());
    // Closes the first notice, so that a count of 1 further down stands for the next result.
    Top().PressDefault();
    dialogs.ChooseNext (elsewhere.getChildFile ("y.nam"));
    view->GetSession().captures[0].name = "Lead: a/b";
    // Unlike InstallCapture, this asks for the file before it downloads anything and does not
    // involve the host.
    view->DownloadRowModel (0);
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 1; }));
    // An empty file stands for a cancelled chooser. Only the place where it opened matters here:
    // the last folder, with "Lead: a/b" reduced to "Lead ab".
    dialogs.ChooseNext ({});
    view->DownloadRowModel (0);
    ASSERT_EQ (dialogs.GetShown().size(), 3u);
    EXPECT_EQ (dialogs.GetShown()[2].start, elsewhere.getChildFile ("Lead ab.nam"));
}

// Issue 99: the ".nam" was forced after the chooser's own overwrite question, so an existing
// "x.nam" was replaced without asking.
TEST_F (Delivery, ChoosingAnotherExtensionAsksBeforeReplacingTheNamFile)
{
    TrainedRow ("Clean", "clean.nam");
    ASSERT_TRUE (Downloads().createDirectory());
    const auto target = Downloads().getChildFile ("x.nam");
    ASSERT_TRUE (target.replaceWithText ("mine"));

    dialogs.ChooseNext (Downloads().getChildFile ("x.wav"));
    view->DownloadRowModel (0);
    // The question comes up inside the call itself, without pumping, and before any request is
    // made.
    ASSERT_EQ (view->GetDialogCount(), 1);
    EXPECT_TRUE (BodyText (Top()).contains ("x.nam"));
    ASSERT_EQ (Top().GetButtonCount(), 2);
    // The default button declines: nothing is downloaded and the file keeps its text.
    Top().PressDefault();
    EXPECT_EQ (view->GetDialogCount(), 0);
    EXPECT_EQ (FileRequests(), juce::StringArray());
    EXPECT_EQ (target.loadFileAsString(), "mine");

    dialogs.ChooseNext (Downloads().getChildFile ("x.wav"));
    view->DownloadRowModel (0);
    ASSERT_EQ (view->GetDialogCount(), 1);
    ASSERT_EQ (Top().GetButton (1)->getButtonText(), "Replace");
    Top().Press (1);
    // The question counted as one dialog too, so the title makes sure that the result is what was
    // waited for.
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 1 && Top().GetTitle() == "DOWNLOAD"; }));
    juce::MemoryBlock written;
    EXPECT_TRUE (target.loadFileAsData (written));
    EXPECT_EQ (written, model);
    // No temporary file is left beside it.
    EXPECT_EQ (Downloads().getNumberOfChildFiles (juce::File::findFiles), 1);
}

// A web page where the model file was asked for is no model: the file the user chose to
// replace keeps its bytes, and each way of getting the capture says why nothing came.
TEST_F (Delivery, AWebPageForTheModelFileLeavesTheChosenFileAndSaysItIsNoModel)
{
    TrainedRow ("Clean", "page.nam");
    ASSERT_TRUE (Downloads().createDirectory());
    const auto target = Downloads().getChildFile ("target.nam");
    ASSERT_TRUE (target.replaceWithText ("the user's model"));

    // The chosen name already ends in .nam, so the view adds no replace question of its own and
    // the next dialog is the result.
    dialogs.ChooseNext (target);
    view->DownloadRowModel (0);
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 1; }));
    EXPECT_EQ (Top().GetTitle(), "DOWNLOAD");
    // issue 158: it did download, and the user's file is said to be kept.
    EXPECT_EQ (BodyText (Top()), "The capture was downloaded, but it is not a NAM model.\n\n" + Utf8 ("\xe2\x80\x9c") + "target.nam"
                                     + Utf8 ("\xe2\x80\x9d") + " was left as it was.");
    EXPECT_EQ (target.loadFileAsString(), "the user's model");
    EXPECT_EQ (Downloads().getNumberOfChildFiles (juce::File::findFiles), 1);
    Top().PressDefault();

    view->InstallCapture (0, false);
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 1; }));
    EXPECT_EQ (Top().GetTitle(), "INSTALL");
    // No file was chosen on this path, so the message has no sentence about one being kept.
    EXPECT_EQ (BodyText (Top()), "The download is not a NAM model.");
    Top().PressDefault();

    // The same page within a batch counts as one failed entry: it is listed in the notice while C
    // still goes to the host.
    view->InstallModels ({ Model ("Page", "page.nam"), Model ("C", "c.nam") });
    ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == 1; }));
    EXPECT_EQ (host.log[0], "install C");
    EXPECT_EQ (BodyText (Top()), "Could not download from TONE3000:\n" + Utf8 ("\xe2\x80\x9c") + "Page" + Utf8 ("\xe2\x80\x9d")
                                     + ": The download is not a NAM model.");
    // Counts over the whole test, so it also shows that neither single attempt above handed the
    // page to the host.
    ASSERT_EQ (host.received.size(), 1);
    EXPECT_EQ (host.received[0], model);
}

TEST_F (Delivery, InstallingARowWithoutAFileOrWithoutAHostDoesNothing)
{
    // Row 0 is still untrained and the existing list is empty, so neither call has a model to
    // fetch.
    view->InstallCapture (0, false);
    view->InstallCapture (0, true);
    TrainedRow ("Clean", "clean.nam");
    // Now the row has a model but there is no one to hand it to, and nothing may be downloaded for
    // nobody.
    view->m_listener = nullptr;
    view->InstallCapture (0, false);
    view->AuditionModel (0, false);
    EXPECT_EQ (view->GetDialogCount(), 0);
    EXPECT_EQ (FileRequests(), juce::StringArray());
}

TEST_F (Delivery, AFailedSingleDownloadSaysSoAndInstallsNothing)
{
    TrainedRow ("Clean", "missing.nam");
    view->InstallCapture (0, false);
    ASSERT_TRUE (DispatchUntil ([&] { return view->GetDialogCount() == 1; }));
    EXPECT_EQ (Top().GetTitle(), "INSTALL");
    EXPECT_TRUE (BodyText (Top()).startsWith ("Downloading the capture failed (HTTP 404)"));
    EXPECT_TRUE (host.log.isEmpty());
    // A failed download must not fall through to the save path, which is meant for captures that
    // arrived and were declined.
    EXPECT_TRUE (dialogs.GetShown().empty());
}

// ---- auditions -----------------------------------------------------------------------

TEST_F (Delivery, TheGuidanceOpensOnTheDevicesSceneAndItsButtonsSelectScenesAtOnce)
{
    TrainedRow ("Clean", "clean.nam");
    struct CASE
    {
        // Counted from 0, with -1 for no scene, while the body and its buttons count from 1: 5
        // here is Scene 6, and "select 4" in the log is Scene 5.
        int hostScene;
        int clicked; // scene button 5 + i
        juce::StringArray selected;
    };
    // Opened on Scene 6: 5 selects Scene 5, its second click goes back to 6. Opened on 2:
    // 6 and 6 again return to Scene 2. Opened on 6, clicking 6 does nothing.
    const CASE cases[] = {
        { 5, 0, { "select 4", "select 5" } },
        { 1, 1, { "select 5", "select 1" } },
        { 5, 1, {} },
        { -1, 2, { "select 6" } },
    };
    // In the last case the first click selects Scene 7 and is logged as 6. The second click has no
    // earlier scene to go back to, so it logs nothing.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.hostScene);
        host.scene = c.hostScene;
        host.log.clear();
        // The guidance appears in every pass, because closing it with Cancel does not use up its
        // one showing per session.
        view->AuditionModel (0, false);
        ASSERT_EQ (view->GetDialogCount(), 1);
        auto& dialog = Top();
        EXPECT_TRUE (dialog.coverTabs);
        EXPECT_TRUE (dialog.GetTitle().isEmpty());
        EXPECT_EQ (dialog.GetCardBounds().getWidth(), 920);
        ASSERT_EQ (dialog.GetButtonCount(), 2);
        EXPECT_EQ (dialog.GetButton (0)->getButtonText(), "Cancel");
        EXPECT_EQ (dialog.GetButton (1)->getButtonText(), "Audition");
        auto* body = dynamic_cast<NamCaptureView::AuditionBody*> (dialog.GetBody());
        ASSERT_NE (body, nullptr);
        EXPECT_EQ (body->getWidth(), 864);
        EXPECT_EQ (body->GetSelectedScene(), c.hostScene + 1);
        // Dimming applies only when the device is on Scene 5, 6 or 7, and then to the other two.
        // Opened on Scene 2 or on none, all three stay bright.
        const bool onAuditioningScene = c.hostScene + 1 >= 5 && c.hostScene + 1 <= 7;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (body->IsSceneDimmed (i), onAuditioningScene && 5 + i != c.hostScene + 1) << i;
        ReleaseAt (*body, body->GetSceneButton (c.clicked).getCentre());
        ReleaseAt (*body, body->GetSceneButton (c.clicked).getCentre());
        EXPECT_EQ (host.log, c.selected);
        dialog.PressDefault();
        EXPECT_EQ (view->GetDialogCount(), 0);
    }
    EXPECT_EQ (FileRequests(), juce::StringArray()) << "Cancel auditions nothing";
}

TEST_F (Delivery, AuditionSendsTheDownloadedModelAndOncePerSessionShowsTheGuidanceOnce)
{
    TrainedRow ("Clean", "clean.nam");
    // The setting before any choice is segment 1, the guidance once per session, which the second
    // request below relies on.
    EXPECT_EQ (view->GetAuditionGuidance(), 1);
    view->AuditionModel (0, false);
    ASSERT_EQ (view->GetDialogCount(), 1);
    Top().Press (1);
    ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == 1; }));
    EXPECT_EQ (host.log[0], "audition Clean");
    EXPECT_EQ (host.received[0], model);
    EXPECT_EQ (view->GetDialogCount(), 0);

    view->AuditionModel (0, false);
    // Checked before any pumping: the second request goes straight to the download without a
    // dialog.
    EXPECT_EQ (view->GetDialogCount(), 0);
    ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == 2; }));
}

// The guidance chosen in the dialog holds whichever button closes it: "Never again" then
// Cancel auditions nothing and the next request sends at once; "Every time" shows it again
// even after an audition from it.
TEST_F (Delivery, TheGuidanceChosenHoldsForTheNextAudition)
{
    struct CASE
    {
        // The segments are 0 for every time, 1 for once per session and 2 for never again. Button
        // 0 is Cancel and button 1 is Audition.
        int segment, pressed;
        int auditions;
        bool guidanceAgain;
    };
    for (const auto& c : { CASE { 2, 0, 0, false }, CASE { 0, 1, 1, true }, CASE { 1, 1, 1, false } })
    {
        SCOPED_TRACE (c.segment);
        // A new view starts with its own session and guidance setting, so no case inherits the
        // choice of the one before. The listener and the row have to be set up again on it.
        view = std::make_unique<NamCaptureView>();
        view->m_listener = &host;
        host.log.clear();
        TrainedRow ("Clean", "clean.nam");
        view->AuditionModel (0, false);
        auto* body = dynamic_cast<NamCaptureView::AuditionBody*> (Top().GetBody());
        ASSERT_NE (body, nullptr);
        ReleaseAt (*body, body->GetGuidanceSegment (c.segment).getCentre());
        EXPECT_EQ (body->GetGuidance(), c.segment);
        Top().Press (c.pressed);
        EXPECT_EQ (view->GetAuditionGuidance(), c.segment);
        // In the Cancel case the expected count is 0, so this holds at once. The later wait for
        // count + 1 then proves that the next request was sent.
        ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == (size_t) c.auditions; }));
        view->AuditionModel (0, false);
        EXPECT_EQ (view->GetDialogCount(), c.guidanceAgain ? 1 : 0);
        if (! c.guidanceAgain)
            ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == (size_t) c.auditions + 1; }));
    }
}

// Issue 99: of two auditions, the older download landing last replaced the newer model in
// the Scratch Pad.
TEST_F (Delivery, OnlyTheNewestAuditionIsSentWhenAnOlderDownloadLandsLast)
{
    gates.Close ("/files/old.nam");
    view->SendAudition (Model ("Old", "old.nam"));
    // The older request must be held at the server before the newer one starts; otherwise the
    // order of the two would be left to chance.
    ASSERT_TRUE (DispatchUntil ([&] { return gates.Waiting() == 1; }));
    view->SendAudition (Model ("New", "new.nam"));
    ASSERT_TRUE (DispatchUntil ([&] { return host.log.size() == 1; }));
    gates.Open ("/files/old.nam");
    ASSERT_TRUE (DispatchUntil ([&] { return gates.Waiting() == 0; }));
    // Gives the late reply its chance to be handled. Without this the log could look right only
    // because the reply had not arrived yet.
    ASSERT_TRUE (FlushClientAnswers (*rig.client));
    EXPECT_EQ (host.log, juce::StringArray ({ "audition New" }));
    EXPECT_EQ (view->GetDialogCount(), 0);
}

// Issue 99: the guidance opened without a host, and its scene buttons called it.
TEST_F (Delivery, NoHostNoGuidance)
{
    view->m_listener = nullptr;
    view->AuditionModel (Model ("Clean", "clean.nam"));
    view->SendAudition (Model ("Clean", "clean.nam"));
    EXPECT_EQ (view->GetDialogCount(), 0);
    EXPECT_EQ (FileRequests(), juce::StringArray());
    // With a host but no model file, the guidance must not open either, as there would be nothing
    // to audition afterwards.
    t3k::Model noFile;
    noFile.name = "Nothing yet";
    view->m_listener = &host;
    view->AuditionModel (noFile);
    EXPECT_EQ (view->GetDialogCount(), 0);
}

// The stand-in stopped: the download reaches nobody.
TEST (NamCaptureViewDelivery, AnAuditionThatCannotReachTone3000SaysSoUnderAudition)
{
    TempHome home;
    juce::String url;
    {
        // Started only to obtain an address on this machine. It is destroyed at the end of the
        // block, so nothing listens there any more.
        LoopbackHttpServer stopped;
        url = stopped.Url();
    }
    t3k::Service service { url + "/", T3kClientRig::kClientId, "https://www.example.invalid" };
    // The service is installed by address, so it has to outlive the client and the view. The inner
    // block ends before it is uninstalled below.
    t3k::Service::install (&service);
    {
        t3k::Client client;
        // The expiry lies one day ahead: 24 * 3600 * 1000 = 86,400,000 milliseconds, added to the
        // current time.
        client.setTokens ({ "SECRET-access", "SECRET-refresh", juce::Time::currentTimeMillis() + 24 * 3600 * 1000 }, false);
        t3k::Model m;
        m.name = "Clean";
        m.model_url = url + "/files/clean.nam";
        std::optional<t3k::Error> direct;
        // Fetches the same file without the view to learn the actual error, whose wording is not
        // fixed here. The callback writes to a local variable, so the test waits for it before
        // going on.
        client.downloadModelData (m, [&] (t3k::Result<juce::MemoryBlock> result) { direct = result.error; });
        ASSERT_TRUE (DispatchUntil ([&] { return direct.has_value(); }));
        // Status 0 means that no HTTP answer came at all, unlike the 404 of the other failure
        // tests.
        ASSERT_EQ (direct->status, 0);

        DeliveryHost host;
        NamCaptureView view;
        view.m_listener = &host;
        view.SendAudition (m);
        ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1; }));
        auto& notice = *view.GetTopDialog();
        EXPECT_EQ (notice.GetTitle(), "AUDITION");
        EXPECT_EQ (BodyText (notice), ncu::EscapeMarkup (t3k::describeError (*direct, "Downloading the capture")));
        // BodyText is empty for a body of another type, so the comparison above could also hold
        // between two empty strings.
        EXPECT_TRUE (BodyText (notice).isNotEmpty());
        EXPECT_TRUE (host.log.isEmpty());
    }
    t3k::Service::install (nullptr);
}

// The two dialogs as drawn: the progress of a batch, and the guidance opened on Scene 6 with
// its button outlined in yellow and the other pictures dimmed.
TEST_F (Delivery, TheInstallProgressAndTheGuidancePaintAsDesigned)
{
    for (const char* path : { "/files/a.nam", "/files/b.nam", "/files/c.nam" })
        gates.Close (path);
    view->InstallModels ({ Model ("A", "a.nam"), Model ("B", "b.nam"), Model ("C", "c.nam") });
    auto* progress = dynamic_cast<NamCaptureView::DownloadBody*> (Top().GetBody());
    ASSERT_NE (progress, nullptr);
    // Sets the progress by hand while all replies are held, so no answer can move the bar during
    // the measurement.
    progress->SetProgress (1, 3, "A");
    const auto bar = progress->GetBar().getBounds();
    // The bar moves towards its value on its own timer: a third in the bar's colour, the
    // rest in the track's.
    ASSERT_TRUE (DispatchUntil ([&] {
        const auto image = lfrender::Render (*progress);
        // Looks at the left third less a margin. For a bar 400 wide and 22 high that is 123 by 18,
        // or 2214 pixels, of which more than 100 must have the fill colour.
        return lfrender::CountNear (image, bar.withWidth (bar.getWidth() / 3 - 6).reduced (2), juce::Colour (0xff3b82d6), 12)
               > bar.getWidth() / 4;
    }));
    // At one third the fill ends well before the middle, so the right half has to show the track.
    EXPECT_GT (lfrender::CountNear (lfrender::Render (*progress), bar.withTrimmedLeft (bar.getWidth() / 2).reduced (3),
                                    juce::Colour (0xff2a2a2a), 12), 0);
    // Rendered while the dialog is still open; the next line closes it and cancels the batch, and
    // only then are the replies let go.
    const auto install = lfrender::Render (*view);
    Top().PressDefault();
    gates.OpenAll();

    TrainedRow ("Clean", "clean.nam");
    host.scene = 5;
    view->AuditionModel (0, false);
    auto* body = dynamic_cast<NamCaptureView::AuditionBody*> (Top().GetBody());
    ASSERT_NE (body, nullptr);
    const auto card = Top().GetCardBounds();
    EXPECT_EQ (card.getHeight(), body->getHeight() + 100);
    EXPECT_LE (card.getHeight(), 932);
    const auto audition = lfrender::Render (*view);
    // Button and segment bounds are relative to the body, while the picture shows the whole view,
    // so the body's position is added before pixels are counted.
    const auto origin = body->getPosition();
    for (int i = 0; i < 3; ++i)
    {
        const auto button = body->GetSceneButton (i) + origin;
        // The outline must show on the button of Scene 6, and the other two must have no such
        // pixel, so their pictures may not contain this yellow either.
        const int yellow = lfrender::CountNear (audition, button, juce::Colour (0xffffcc00), 8);
        if (i == 1)
            EXPECT_GT (yellow, 40) << "Scene 6";
        else
            EXPECT_EQ (yellow, 0) << "Scene " << 5 + i;
    }
    // Segment 1 is the setting of a fresh view. A strip 20 wide near its left edge is enough to
    // find the colour that marks it as chosen.
    const auto segment = body->GetGuidanceSegment (1) + origin;
    EXPECT_GT (lfrender::CountNear (audition, segment.reduced (8, 4).withWidth (20), juce::Colour (0xff0d1b2e), 4), 20);
    lfrender::KeepForALook (install, "capture_install_progress.png");
    lfrender::KeepForALook (audition, "capture_audition_guidance.png");
}
