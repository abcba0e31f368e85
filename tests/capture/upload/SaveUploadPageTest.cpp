/*
 * Drives the upload page without a window and checks what it shows, what it writes into the
 * session and what it asks of its host. Builder functions make a SESSION, PageRig moves it in and
 * hands the page a reference, and a fake host records changes, calls, dialogs and delayed
 * callbacks. Tests then edit rig.session directly and call Refresh, or act on the page's controls,
 * and read back text, visibility, tips or rendered pixels. Delayed callbacks run when a test asks
 * for them, so timing needs no waiting. Pixel checks count colours within a tolerance instead of
 * comparing with stored images.
 */
#include "capture/kit/Placeholders.h"
#include "capture/upload/SaveUploadPage.h"
#include "capture/upload/SaveUploadRows.h"
#include "capture/upload/UploadHelpers.h"
#include "support/DispatchUntil.h"
#include "support/FakeUploadTabHost.h"
#include "support/LoopbackHttpServer.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/TempFolder.h"
#include "t3b/KitText.h"

#include <gtest/gtest.h>

#include <functional>

using ncu::SESSION;
using ncu::SaveUploadPage;

namespace
{
// Needed for expected texts with bytes above 127, such as the curly apostrophe \xe2\x80\x99: the
// plain juce::String constructor expects ASCII and would not join the three bytes into one
// character.
juce::String U8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

SESSION::CAPTURE Capture (int status, const juce::String& name = {})
{
    SESSION::CAPTURE capture;
    capture.status = status;
    capture.name = name;
    return capture;
}

// The default esr is negative because 0.0 is a real measurement, rated "Great!" further down, and
// so cannot stand for a missing one.
SESSION::EXISTING Existing (int modelId, const juce::String& name, double esr = -1.0)
{
    SESSION::EXISTING entry;
    entry.modelId = modelId;
    entry.name = name;
    entry.esr = esr;
    return entry;
}

/** A session whose rows are named Capture 1, 2, ... unless a name is given. */
SESSION NewPack (std::initializer_list<int> statuses)
{
    SESSION s;
    s.make = "Brand";
    s.model = "Amp 50";
    // Emptied first so that captures[0] matches the first status in the list, whatever a fresh
    // SESSION already holds.
    s.captures.clear();
    // The number comes from the size before the push: with no captures yet it gives "Capture 1",
    // with one it gives "Capture 2". The names therefore never clash by themselves, and a test
    // that wants a clash has to set one.
    for (const int status : statuses)
        s.captures.push_back (Capture (status, "Capture " + juce::String ((int) s.captures.size() + 1)));
    return s;
}

/** An edited pack whose details are as saved. */
SESSION EditedPack (std::initializer_list<int> statuses, std::vector<SESSION::EXISTING> existing = {})
{
    // Builds on NewPack, then marks the session as an edit of tone 77. With no statuses and no
    // renames or removals such a pack has nothing to train or save.
    auto s = NewPack (statuses);
    s.activity = 1;
    s.existingToneId = 77;
    s.title = "Warm Lead";
    s.titleSet = true;
    s.makes = juce::StringArray ("Brand Amp 50");
    s.existing = std::move (existing);
    // The snapshot has to come after title, titleSet and makes are set. The page reports a change
    // when the details differ from the saved ones, so an earlier snapshot would make an untouched
    // pack look edited. Setting the title to "Warmer Lead" later gives exactly "1 Change".
    const auto details = s.GetPackDetails();
    s.savedTitle = details.title;
    s.savedMakes = details.makes;
    s.savedIsPublic = details.isPublic;
    return s;
}


/** Clicks (press and release without a drag) at a point of the component. */
void Click (juce::Component& c, int x, int y)
{
    // Both events use the same point, so the component sees no movement between them. The
    // coordinates are relative to the component itself, not to the page.
    c.mouseDown (mouse::At (c, (float) x, (float) y));
    c.mouseUp (mouse::At (c, (float) x, (float) y));
}

struct PageRig
{
    // The host is attached before the first Refresh, so its callbacks are in place when the page
    // first shows the session. The fixed size gives the layout and pixel checks the same geometry
    // in each test.
    explicit PageRig (SESSION s) : session (std::move (s)), page (session)
    {
        host.Attach (page);
        page.setSize (1280, 814);
        page.Refresh();
    }

    // Paints the page and its children into a new image on each call, so two renders can be
    // compared without the second overwriting the first. The dark fill stands behind whatever the
    // page leaves unpainted.
    juce::Image Render()
    {
        auto image = lfrender::Blank (page.getWidth(), page.getHeight());
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff121212));
        page.paintEntireComponent (g, true);
        return image;
    }

    // Must stay declared before page: members are built in declaration order and destroyed in
    // reverse, and the page refers to the session from its constructor on.
    SESSION session;
    SaveUploadPage page;
    FakeUploadTabHost host;
};

// Paints one row alone, with its top left corner at 0, 0, so that GetBadge and the column
// positions can be used directly as image areas. The fill is the panel colour that the screenshot
// test counts.
juce::Image RenderRow (juce::Component& row)
{
    auto image = lfrender::Blank (row.getWidth(), row.getHeight());
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff1f1f1f));
    row.paintEntireComponent (g, true);
    return image;
}
} // namespace

// Checks the status text together with the two enabled states, because they follow different
// rules: changed details alone enable the upload button but not Training Time, while a name clash
// blocks the upload and leaves Training Time usable.
TEST (SaveUploadPage, StatusLineAndEnablingFollowTheSession)
{
    struct CASE
    {
        const char* name;
        // A function and not a finished session, so that a case can adjust the pack in a few
        // statements and each rig gets its own object to move from.
        std::function<SESSION()> make;
        bool busy;
        const char* status;
        bool upload, trainingTime;
    };
    const CASE cases[] = {
        { "new pack, nothing recorded", [] { return NewPack ({ ncu::kNotCaptured }); }, false, "Nothing to train", false,
          false },
        { "loaded pack", [] { return EditedPack ({}); }, false, "Nothing to train or save", false, false },
        { "one Not Trained row", [] { return NewPack ({ ncu::kNotTrained, ncu::kNotCaptured }); }, false, "1 Capture",
          true, true },
        { "two rows and a rename",
          []
          {
              // Captures to train and changes to existing ones are counted separately and joined
              // with a comma: two Not Trained rows and one new name give "2 Captures, 1 Change".
              auto s = EditedPack ({ ncu::kNotTrained, ncu::kNotTrained }, { Existing (5, "Old") });
              s.existing[0].newName = "New";
              return s;
          },
          false, "2 Captures, 1 Change", true, true },
        { "changed details alone",
          []
          {
              auto s = EditedPack ({});
              s.title = "Warmer Lead";
              return s;
          },
          false, "1 Change", true, false },
        { "a name clash",
          []
          {
              auto s = NewPack ({ ncu::kNotTrained, ncu::kNotTrained });
              // Differs from "Capture 1" in letter case and outer spaces only, so the comparison
              // of names has to ignore both.
              s.captures[1].name = " capture 1 ";
              return s;
          },
          false, "Give each capture a different name", false, true },
        { "busy", [] { return NewPack ({ ncu::kNotTrained }); }, true, "Uploading", false, false },
        { "a row training",
          []
          {
              auto s = NewPack ({ ncu::kTraining, ncu::kTrained });
              s.trainingsStarted = true;
              return s;
          },
          false, "Training", false, false },
        { "afterwards",
          []
          {
              // A failed capture does not hold the session in the training state. Once no row is
              // training, the closing text appears even though one of the two failed.
              auto s = NewPack ({ ncu::kTrained, ncu::kFailed });
              s.trainingsStarted = true;
              return s;
          },
          false, "Uploaded and trained", false, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        PageRig rig (c.make());
        // No Refresh follows, so SetBusy itself has to bring the status line and the controls up
        // to date.
        rig.page.SetBusy (c.busy);
        EXPECT_EQ (rig.page.GetStatusLine(), c.status);
        EXPECT_EQ (rig.page.GetUploadButton().isEnabled(), c.upload);
        EXPECT_EQ (rig.page.GetTrainingTime().isEnabled(), c.trainingTime);
        EXPECT_EQ (rig.page.GetUploadButton().getButtonText(), "Upload & Train / Save");
    }
}

// Steps the animation by hand instead of waiting for a timer. The dots run 0, 1, 2, 3 and back to
// 0, and the count belongs to the animation and not to the word before it, so it survives both a
// Refresh and the move from uploading to training.
TEST (SaveUploadPage, BusyAndTrainingAnimateTheDotsUntilTheyEnd)
{
    PageRig rig (NewPack ({ ncu::kNotTrained }));
    EXPECT_FALSE (rig.page.IsAnimating());
    rig.page.SetBusy (true);
    ASSERT_TRUE (rig.page.IsAnimating());
    // Starts with the text before any step, so four steps give five entries and the last one shows
    // the wrap from three dots to none.
    std::vector<juce::String> lines { rig.page.GetStatusLine() };
    for (int i = 0; i < 4; ++i)
    {
        rig.page.StepAnimation();
        lines.push_back (rig.page.GetStatusLine());
    }
    EXPECT_EQ (lines, (std::vector<juce::String> { "Uploading", "Uploading.", "Uploading..", "Uploading...", "Uploading" }));

    // A refresh while busy keeps the count going.
    rig.page.StepAnimation();
    rig.page.Refresh();
    EXPECT_EQ (rig.page.GetStatusLine(), "Uploading.");

    // The session is put into training before busy ends, so the page goes straight from one
    // animated state to the other. In the opposite order it would pass through an idle state, and
    // the dot count of 1 could not be expected to carry over.
    rig.session.trainingsStarted = true;
    rig.session.captures[0].status = ncu::kTraining;
    rig.page.SetBusy (false);
    EXPECT_TRUE (rig.page.IsAnimating());
    EXPECT_EQ (rig.page.GetStatusLine(), "Training.") << "the running animation goes on";

    rig.session.captures[0].status = ncu::kTrained;
    rig.page.Refresh();
    EXPECT_FALSE (rig.page.IsAnimating());
    // A step that comes after the animation has ended must not add a dot to the final text.
    rig.page.StepAnimation();
    EXPECT_EQ (rig.page.GetStatusLine(), "Uploaded and trained");
}

// Once training has started, a click on a locked control changes nothing and shows an explanation.
// Each explanation schedules its own hide after 4500 ms, and a hide acts only if no newer
// explanation has appeared since.
TEST (SaveUploadPage, LocksExplainThemselvesAndEachExplanationRestartsTheTime)
{
    PageRig rig (NewPack ({ ncu::kTraining }));
    rig.session.trainingsStarted = true;
    rig.page.Refresh();
    auto& visibility = rig.page.GetVisibility();
    EXPECT_TRUE (rig.page.GetTrainingLock().isVisible());
    EXPECT_TRUE (rig.page.GetVisibilityLock().isVisible());
    EXPECT_TRUE (visibility.IsLocked());
    EXPECT_EQ (ncu::GetTip (rig.page.GetTrainingLock()), "Why is this locked?");

    Click (visibility, 10, 10);
    EXPECT_FALSE (rig.session.isPublic) << "a locked switch does not turn";
    EXPECT_EQ (rig.host.changes, 0);
    EXPECT_TRUE (rig.page.GetWhyBox().isVisible());
    EXPECT_EQ (rig.page.GetWhyBox().GetText(), U8 ("Visibility can\xe2\x80\x99t be changed while uploading or training."));
    ASSERT_EQ (rig.host.delayed.size(), 1u);
    EXPECT_EQ (rig.host.delayed[0].ms, 4500);

    // The second click, 3 s later: the first hide finds a newer explanation and leaves it.
    Click (rig.page.GetTrainingLock(), 8, 8);
    EXPECT_EQ (rig.page.GetWhyBox().GetText(), "Training is locked because it has started on TONE3000 with this setting.");
    ASSERT_EQ (rig.host.delayed.size(), 2u);
    // Runs the hide scheduled by the first click. The box stays because the second click has
    // replaced the text; the second hide then closes it. Without that distinction the second
    // explanation would vanish 1.5 s after it appeared.
    rig.host.RunDelayed (0);
    EXPECT_TRUE (rig.page.GetWhyBox().isVisible());
    rig.host.RunDelayed (1);
    EXPECT_FALSE (rig.page.GetWhyBox().isVisible());

    // The box must open again after it has been hidden, so hiding may not leave it disabled.
    Click (rig.page.GetVisibilityLock(), 8, 8);
    EXPECT_TRUE (rig.page.GetWhyBox().isVisible());
}

TEST (SaveUploadPage, TheVisibilitySwitchsLabelNamesTheSettingWhateverItsState)
{
    // Issue 116: the label read "Private" beside a switch that was OFF while the pack was private.
    PageRig rig (NewPack ({ ncu::kNotTrained }));
    // Given in page coordinates, so it can cut the label out of a render of the whole page. An
    // empty area would make the comparison below pass without looking at a pixel, hence the check
    // that follows.
    const auto area = rig.page.GetVisibilityLabelArea();
    ASSERT_FALSE (area.isEmpty());
    const auto off = rig.Render().getClippedImage (area);
    Click (rig.page.GetVisibility(), 10, 10);
    // Proves that the switch really turned. Otherwise the two images would be equal for the wrong
    // reason.
    ASSERT_TRUE (rig.session.isPublic);
    ASSERT_TRUE (rig.page.GetVisibility().IsOn());
    const auto on = rig.Render().getClippedImage (area);
    EXPECT_GT (lfrender::CountNear (on, on.getBounds(), juce::Colour (0xffe6e6e6), 40), 10) << "a label is painted";
    int differing = 0;
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            differing += off.getPixelAt (x, y) != on.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0) << "the label changed with the switch";
}

// User input writes the session and reports one change per action, while Refresh copies the
// session into the controls without reporting any. If showing a value counted as a change, each
// Refresh would look like an edit by the user.
TEST (SaveUploadPage, TheSwitchAndTrainingTimeWriteTheSession)
{
    PageRig rig (NewPack ({ ncu::kNotTrained }));
    const auto quiet = rig.page.GetGuidelines().GetText();
    EXPECT_FALSE (quiet.contains ("#f5a623"));
    Click (rig.page.GetVisibility(), 10, 10);
    EXPECT_TRUE (rig.session.isPublic);
    EXPECT_EQ (rig.host.changes, 1);
    // The braces are markup for coloured text: "#f5a623" is the colour and the words after the
    // colon are what it applies to. The private text above must not contain that colour at all.
    EXPECT_TRUE (rig.page.GetGuidelines().GetText().startsWith ("{#f5a623:Read the }"));
    EXPECT_GT (lfrender::CountNear (rig.Render(), rig.page.GetGuidelines().getBounds(), juce::Colour (0xfff5a623), 60), 20)
        << "amber once public";
    EXPECT_FALSE (rig.page.GetWhyBox().isVisible());

    auto& time = rig.page.GetTrainingTime();
    EXPECT_EQ (time.getName(), "Training Time");
    EXPECT_EQ (time.getText(), "More Accurate (400 Epochs)");
    struct CASE
    {
        int id;
        const char* text;
    };
    // The order matters: the box starts at 400, so choosing 200 and then 400 are both real changes
    // and bring the count from 1 to 3. Starting with 400 would select what is already selected,
    // and a ComboBox sends no notification for that.
    for (const auto& c : { CASE { 200, "Faster (200 Epochs)" }, CASE { 400, "More Accurate (400 Epochs)" } })
    {
        // Synchronous notification runs the callback inside this call, so the session can be
        // checked on the next line without dispatching messages.
        time.setSelectedId (c.id, juce::sendNotificationSync);
        EXPECT_EQ (rig.session.maxEpochs, c.id);
        EXPECT_EQ (time.getText(), c.text);
    }
    EXPECT_EQ (rig.host.changes, 3);

    rig.session.maxEpochs = 200;
    rig.page.Refresh();
    EXPECT_EQ (time.getSelectedId(), 200) << "shown without a change";
    EXPECT_EQ (rig.host.changes, 3);
}

// Calls the badge and ESR functions directly, without a page, to pin down which text wins when
// several fields are set.
TEST (SaveUploadPage, BadgesAndEsrOfTheRows)
{
    struct CASE
    {
        int status, epoch, epochs;
        const char* statusText;
        const char* badge;
        juce::uint32 fill;
    };
    // For a training row a known epoch count wins over the status text: 37 of 200 gives "Training
    // (37 of 200)" and not "Epoch 37 of 200". With epochs at 0 the status text is shown, and if
    // that is empty too, plain "Training".
    const CASE cases[] = {
        { ncu::kNotTrained, 0, 0, "", "Not Trained", ncu::kNotTrainedChip },
        { ncu::kTraining, 37, 200, "Epoch 37 of 200", "Training (37 of 200)", 0xff6b5410 },
        { ncu::kTraining, 0, 0, "Task queued", "Task queued", 0xff6b5410 },
        { ncu::kTraining, 0, 0, "", "Training", 0xff6b5410 },
        { ncu::kTrained, 0, 0, "", "Trained", 0xff1f5a64 },
        { ncu::kFailed, 0, 0, "", "Failed", 0xff7a2a2a },
    };
    for (const auto& c : cases)
    {
        auto capture = Capture (c.status);
        capture.epoch = c.epoch;
        capture.epochs = c.epochs;
        capture.statusText = c.statusText;
        const auto badge = ncu::CaptureBadge (capture);
        EXPECT_EQ (badge.text, c.badge);
        EXPECT_EQ (badge.fill, juce::Colour (c.fill)) << c.badge;
    }
    // Issue 116: "Not Trained" was green, the colour of done; it is a neutral grey now.
    const auto waiting = ncu::CaptureBadge (Capture (ncu::kNotTrained)).fill;
    EXPECT_LT (waiting.getSaturation(), 0.25f);
    // The same entry collects its states one after the other to show their precedence: a removed
    // entry says "Removing" even though it still has a new name.
    auto entry = Existing (1, "Old");
    EXPECT_EQ (ncu::ExistingBadge (entry).text, "On TONE3000");
    entry.newName = "New";
    EXPECT_EQ (ncu::ExistingBadge (entry).text, "Renamed");
    entry.removed = true;
    EXPECT_EQ (ncu::ExistingBadge (entry).text, "Removing");

    struct ESR
    {
        double esr;
        juce::uint32 colour;
        const char* rating;
    };
    // 0.0099 and 0.01 stand on either side of a limit, which shows that the limit itself belongs
    // to the worse rating. The other values each stand for one band.
    for (const auto& e : { ESR { 0.0, 0xff7fd07f, "Great!" }, ESR { 0.0099, 0xff7fd07f, "Great!" },
                           ESR { 0.01, 0xffc4e07a, "Not bad!" }, ESR { 0.035, 0xfff5c542, "This might sound okay" },
                           ESR { 0.1, 0xfff58a42, "Probably won\xe2\x80\x99t sound great" },
                           ESR { 0.3, 0xffff5a5a, "Something went wrong" } })
    {
        EXPECT_EQ (ncu::EsrColour (e.esr), juce::Colour (e.colour)) << e.esr;
        EXPECT_EQ (ncu::EsrRating (e.esr), U8 (e.rating)) << e.esr;
    }
}

TEST (SaveUploadPage, RowsShowTheirNumbersTipsAndEsr)
{
    // The capture in the middle was never recorded and gets no row. Row positions and capture
    // indices therefore differ: row 1 stands for captures[2] and must act on that one.
    auto s = NewPack ({ ncu::kTrained, ncu::kNotCaptured, ncu::kFailed });
    s.captures[0].esr = 0.0;
    s.captures[2].errorCode = "clipped";
    PageRig rig (std::move (s));
    auto& rows = rig.page.GetRows();
    ASSERT_EQ (rows.GetNumRows(), 2);
    EXPECT_EQ (rows.GetRow (0).GetIndex(), 0);
    EXPECT_EQ (rows.GetRow (1).GetIndex(), 2) << "numbered 1 and 3";

    auto& trained = rows.GetRow (0);
    // Computed from the row's own width, so the test finds the columns where the row paints them.
    // Column 4 holds the ESR, and y 23 is the middle of a row 46 high.
    const SaveUploadPage::ColumnLayout columns (trained.getWidth());
    const int esrX = columns.Start (4) + 10;
    trained.mouseMove (mouse::At (trained, (float) esrX, 23.0f));
    EXPECT_EQ (ncu::GetTip (trained), "Great!");
    const auto image = RenderRow (trained);
    EXPECT_GT (lfrender::CountNear (image, { columns.Start (4), 0, columns.Width (4), 46 }, juce::Colour (0xff7fd07f), 40), 10)
        << "0.0000 in the Great! colour";
    EXPECT_GT (lfrender::CountNear (image, trained.GetBadge(), juce::Colour (0xff1f5a64), 1), 500);

    // Changed without a Refresh: the row looks the capture up in the session when the mouse moves,
    // so the tip has to follow at once.
    rig.session.captures[0].status = ncu::kTraining;
    rig.session.captures[0].statusText = "Task queued";
    trained.mouseMove (mouse::At (trained, (float) trained.GetBadge().getX() + 5, 23.0f));
    EXPECT_EQ (ncu::GetTip (trained), "Task queued");

    auto& failed = rows.GetRow (1);
    failed.mouseMove (mouse::At (failed, (float) failed.GetBadge().getCentreX(), 23.0f));
    EXPECT_EQ (ncu::GetTip (failed), ncu::TrainingErrorText ("clipped"));
    // Moves from the badge to the empty ESR cell of the same row. The badge's tip must be cleared,
    // not left standing.
    failed.mouseMove (mouse::At (failed, (float) esrX, 23.0f));
    EXPECT_TRUE (ncu::GetTip (failed).isEmpty()) << "no ESR, no rating";
    const auto failedImage = RenderRow (failed);
    EXPECT_GT (lfrender::CountNear (failedImage, { columns.Start (4), 0, columns.Width (4), 46 }, juce::Colour (0xff666666), 40), 3)
        << "the dash";
}

// Renaming needs a page that is neither busy nor past the start of training. The log belongs to
// failed and trained captures, and download, audition and install to trained ones.
TEST (SaveUploadPage, WhichRowButtonsShow)
{
    struct CASE
    {
        const char* name;
        int status;
        bool busy, started;
        bool rename, log, use;
    };
    const CASE cases[] = {
        { "not trained", ncu::kNotTrained, false, false, true, false, false },
        { "not trained, busy", ncu::kNotTrained, true, false, false, false, false },
        { "failed", ncu::kFailed, false, false, true, true, false },
        { "failed after training started", ncu::kFailed, false, true, false, true, false },
        { "training", ncu::kTraining, false, true, false, false, false },
        { "trained", ncu::kTrained, false, true, false, true, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto s = NewPack ({ c.status });
        s.trainingsStarted = c.started;
        PageRig rig (std::move (s));
        rig.page.SetBusy (c.busy);
        auto& row = rig.page.GetRows().GetRow (0);
        EXPECT_EQ (row.GetRenameButton().isVisible(), c.rename);
        EXPECT_EQ (row.GetLogButton().isVisible(), c.log);
        EXPECT_EQ (row.GetDownloadButton().isVisible(), c.use);
        EXPECT_EQ (row.GetAuditionButton().isVisible(), c.use);
        EXPECT_EQ (row.GetInstallButton().isVisible(), c.use);
    }

    struct EXISTING_CASE
    {
        const char* name;
        bool removed, busy, started;
        bool rename, use, remove;
    };
    // Download, audition and install depend on the removed flag alone, so they stay during an
    // upload. Remove stays on a removed row, where it brings the capture back, but goes as soon as
    // the page is busy or training has started.
    const EXISTING_CASE existingCases[] = {
        { "kept", false, false, false, true, true, true },
        { "removed", true, false, false, false, false, true },
        { "busy", false, true, false, false, true, false },
        { "training started", false, false, true, false, true, false },
    };
    for (const auto& c : existingCases)
    {
        SCOPED_TRACE (c.name);
        auto s = EditedPack ({}, { Existing (5, "Old") });
        s.existing[0].removed = c.removed;
        s.trainingsStarted = c.started;
        PageRig rig (std::move (s));
        rig.page.SetBusy (c.busy);
        auto& row = rig.page.GetRows().GetExistingRow (0);
        EXPECT_EQ (row.GetRenameButton().isVisible(), c.rename);
        EXPECT_EQ (row.GetDownloadButton().isVisible(), c.use);
        EXPECT_EQ (row.GetAuditionButton().isVisible(), c.use);
        EXPECT_EQ (row.GetInstallButton().isVisible(), c.use);
        EXPECT_EQ (row.GetRemoveButton().isVisible(), c.remove);
        EXPECT_EQ (ncu::GetTip (row.GetRemoveButton()),
                   c.removed ? "Keep this capture" : "Remove this capture from the Tone Pack");
    }
}

// Calls the handlers directly, which bypasses a button's enabled and visible state, so this checks
// the wiring to the host and not whether a user could click. The recorded list also fixes the
// order and the index passed along.
TEST (SaveUploadPage, ButtonsReachTheViewsCallbacks)
{
    auto s = EditedPack ({ ncu::kTrained }, { Existing (5, "Old") });
    s.captures[0].name = "Take";
    PageRig rig (std::move (s));
    auto& row = rig.page.GetRows().GetRow (0);
    auto& existing = rig.page.GetRows().GetExistingRow (0);
    for (auto* button : { &rig.page.GetBackButton(), &rig.page.GetNextButton(), &row.GetLogButton(),
                          &row.GetDownloadButton(), &row.GetAuditionButton(), &row.GetInstallButton(),
                          &existing.GetDownloadButton(), &existing.GetAuditionButton(), &existing.GetInstallButton() })
        button->onClick();
    // The new title differs from the saved one, which gives the upload button a change to save
    // before its handler runs.
    rig.session.title = "Changed";
    rig.page.Refresh();
    rig.page.GetUploadButton().onClick();
    rig.page.GetReviewNote().onLinkClicked ("tp");
    rig.page.GetGuidelines().onLinkClicked ("tsg");
    EXPECT_EQ (rig.host.calls, (std::vector<juce::String> { "back", "next", "log 0", "download 0", "audition 0",
                                                             "install 0", "download existing 0", "audition 0 existing",
                                                             "install 0 existing", "upload", "review tp",
                                                             "guidelines tsg" }));
    EXPECT_EQ (rig.page.GetNextButton().GetKind(), 8) << "locked until the view unlocks it";
    rig.page.SetNextEnabled (true);
    EXPECT_EQ (rig.page.GetNextButton().GetKind(), 3);
}

// The first 31 characters are drawn bright and the rest grey. Length 31 is the last one without
// grey, and 40 leaves nine characters grey.
TEST (SaveUploadPage, DrawCaptureNameGreysWhatTheDeviceCannotShow)
{
    const juce::Colour bright (0xfff0f0f0), grey (0xff888888);
    for (const int length : { 31, 40 })
    {
        SCOPED_TRACE (length);
        auto image = lfrender::Blank (600, 30);
        {
            // The Graphics object ends with this block, so drawing is finished before the pixels
            // are counted.
            juce::Graphics g (image);
            ncu::DrawCaptureName (g, juce::String::repeatedString ("M", length), { 0, 0, 600, 30 });
        }
        // The width of 31 letters marks where the grey part would start. It is right only while
        // this font matches the one used for drawing; with another size the two count areas would
        // cut through the wrong letters.
        const int brightWidth = t3b::TextWidth (ncu::MakeFont (0, 15.0f), juce::String::repeatedString ("M", 31));
        EXPECT_GT (lfrender::CountNear (image, { 0, 0, brightWidth, 30 }, bright, 2), 100);
        EXPECT_EQ (lfrender::CountNear (image, { 0, 0, brightWidth, 30 }, grey, 2), 0);
        const int greys = lfrender::CountNear (image, { brightWidth, 0, 600 - brightWidth, 30 }, grey, 2);
        if (length == 31)
            EXPECT_EQ (greys, 0);
        else
            EXPECT_GT (greys, 30);
    }
}

// Follows one row through the ways an edit can end: Escape drops the text, while Return and loss
// of focus both store it. A change is reported only when the stored name really differs.
TEST (SaveUploadPage, RenamingANewCapture)
{
    auto s = NewPack ({ ncu::kNotTrained, ncu::kTrained, ncu::kNotTrained });
    s.captures[1].knobs[0] = "5";
    PageRig rig (std::move (s));
    auto& rows = rig.page.GetRows();
    auto& trained = rows.GetRow (1);
    const SaveUploadPage::ColumnLayout columns (trained.getWidth());
    trained.mouseDoubleClick (mouse::At (trained, (float) columns.Start (2) + 20, 23.0f, 2));
    EXPECT_FALSE (trained.IsEditing()) << "a Trained row is not renamed";

    auto& row = rows.GetRow (0);
    row.mouseDoubleClick (mouse::At (row, (float) columns.Start (2) + 20, 23.0f, 2));
    ASSERT_TRUE (row.IsEditing());
    EXPECT_EQ (row.GetEditor().getText(), "Capture 1");
    // The false keeps the editor from sending a change message, so the handlers run only where the
    // test calls them.
    row.GetEditor().setText ("Something else", false);
    row.GetEditor().onEscapeKey();
    EXPECT_FALSE (row.IsEditing());
    EXPECT_EQ (rig.session.captures[0].name, "Capture 1");

    row.OpenEditor();
    row.GetEditor().onReturnKey();
    EXPECT_EQ (rig.host.changes, 0) << "the unchanged name changes nothing";

    // Another capture's name, in other letters, marks the editor; its own does not.
    row.OpenEditor();
    row.GetEditor().setText ("CAPTURE 3", false);
    row.GetEditor().onTextChange();
    EXPECT_TRUE (ncu::IsNeeded (row.GetEditor()));
    EXPECT_TRUE (ncu::GetTip (row.GetEditor()).contains ("already used"));
    row.GetEditor().setText ("capture 1", false);
    row.GetEditor().onTextChange();
    EXPECT_FALSE (ncu::IsNeeded (row.GetEditor()));

    // Outer spaces are trimmed and the name is cut to 64 characters: 70 letters with spaces around
    // them become 64 letters. If the cut came before the trim, the two leading spaces would cost
    // two letters.
    row.GetEditor().setText ("  " + juce::String::repeatedString ("x", 70) + " ", false);
    row.GetEditor().onReturnKey();
    EXPECT_EQ (rig.session.captures[0].name, juce::String::repeatedString ("x", 64));
    EXPECT_EQ (rig.host.changes, 1);

    row.OpenEditor();
    // A name of spaces is stored as empty, and CaptureName then falls back to the automatic name.
    // Losing the focus is enough to store it.
    row.GetEditor().setText ("   ", false);
    row.GetEditor().onFocusLost();
    EXPECT_TRUE (rig.session.captures[0].name.isEmpty());
    EXPECT_EQ (rig.session.CaptureName (0), rig.session.AutoName (0)) << "the automatic name again";
    EXPECT_EQ (rig.host.changes, 2);

    // With three captures, index 9 names none and has to be ignored without counting as a change.
    rig.page.OnRenameCapture (9, "Out of range");
    EXPECT_EQ (rig.host.changes, 2);
}

// A new name for a capture already on TONE3000 is stored in newName, beside the old name, and only
// after the dialog is confirmed. The fake host answers by dialog title, so the answer is set
// before the rename that opens it.
TEST (SaveUploadPage, RenamingAnExistingCaptureAsksFirst)
{
    PageRig rig (EditedPack ({}, { Existing (5, "Orig"), Existing (6, "Second") }));
    auto& row = rig.page.GetRows().GetExistingRow (0);
    rig.host.answers["RENAME CAPTURE"] = FakeUploadTabHost::CANCEL;
    row.OpenEditor();
    row.GetEditor().setText ("New name", false);
    row.GetEditor().onReturnKey();
    ASSERT_EQ (rig.host.dialogs.size(), 1u);
    EXPECT_EQ (rig.host.dialogs[0].confirmLabel, "Rename");
    EXPECT_TRUE (rig.host.dialogs[0].body.startsWith ("Renaming this capture will permanently change its name"));
    EXPECT_TRUE (rig.session.existing[0].newName.isEmpty()) << "cancelled";
    EXPECT_EQ (rig.host.changes, 0);

    rig.host.answers["RENAME CAPTURE"] = FakeUploadTabHost::CONFIRM;
    rig.page.OnRenameExisting (0, "New name");
    EXPECT_EQ (rig.session.existing[0].newName, "New name");
    EXPECT_EQ (ncu::ExistingBadge (rig.session.existing[0]).text, "Renamed");
    EXPECT_EQ (rig.host.changes, 1);

    rig.page.OnRenameExisting (0, "New name");
    rig.page.OnRenameExisting (0, "");
    EXPECT_EQ (rig.host.dialogs.size(), 2u) << "the same name and an empty one ask nothing";

    // Going back to the original name empties newName instead of storing "Orig" there, so the
    // entry no longer counts as renamed.
    rig.page.OnRenameExisting (0, "Orig");
    EXPECT_TRUE (rig.session.existing[0].newName.isEmpty()) << "its TONE3000 name clears the rename";

    // issue 96: the list changed while the dialog was open; the index now names another model.
    rig.host.answers["RENAME CAPTURE"] = FakeUploadTabHost::LEAVE_OPEN;
    rig.page.OnRenameExisting (0, "Late");
    // Erasing model 5 moves model 6 to index 0, and then the old dialog is confirmed. "Second"
    // must keep its name, so the confirmation has to check which model it was opened for and not
    // trust the index.
    rig.session.existing.erase (rig.session.existing.begin());
    rig.host.dialogs.back().confirm();
    EXPECT_TRUE (rig.session.existing[0].newName.isEmpty());
    EXPECT_EQ (rig.session.existing[0].name, "Second");
}

// Removal only marks the entry, which stays in the list until the changes are saved. That is why
// the same button can undo it, and why it asks for confirmation in one direction only.
TEST (SaveUploadPage, RemovingAnExistingCapture)
{
    PageRig rig (EditedPack ({}, { Existing (5, "Fuzz *Face* [v2]"), Existing (6, "Second") }));
    rig.host.answers["REMOVE CAPTURE"] = FakeUploadTabHost::CONFIRM;
    rig.page.GetRows().GetExistingRow (0).GetRemoveButton().onClick();
    ASSERT_EQ (rig.host.dialogs.size(), 1u);
    // The name holds asterisks and brackets, which the dialog's text would read as markup, so it
    // is expected in escaped form between the curly quotes.
    EXPECT_EQ (rig.host.dialogs[0].body,
               U8 ("Removing \xe2\x80\x9c") + ncu::EscapeMarkup ("Fuzz *Face* [v2]")
                   + U8 ("\xe2\x80\x9d from this pack will cause it to be permanently deleted when you save changes. "
                         "Are you sure?"));
    EXPECT_EQ (rig.host.dialogs[0].confirmLabel, "Remove");
    EXPECT_FALSE (rig.host.dialogs[0].cancel);
    EXPECT_TRUE (rig.session.existing[0].removed);
    EXPECT_EQ (rig.page.GetStatusLine(), "1 Change");

    rig.page.GetRows().GetExistingRow (0).GetRemoveButton().onClick();
    EXPECT_FALSE (rig.session.existing[0].removed) << "kept again at once";
    EXPECT_EQ (rig.host.dialogs.size(), 1u) << "without asking";
    // Removing and keeping count as one change each, although together they leave the entry as it
    // was.
    EXPECT_EQ (rig.host.changes, 2);

    // issue 96: a confirmation left open must not remove whatever now stands at its index.
    rig.host.answers["REMOVE CAPTURE"] = FakeUploadTabHost::LEAVE_OPEN;
    rig.page.OnRemoveExisting (0);
    rig.session.existing.erase (rig.session.existing.begin());
    rig.page.Refresh();
    rig.host.dialogs.back().confirm();
    EXPECT_FALSE (rig.session.existing[0].removed);
    // Index 5 is past the end of the list, so no third dialog may open.
    rig.page.OnRemoveExisting (5);
    EXPECT_EQ (rig.host.dialogs.size(), 2u);
}

// Section headers are 34 high and rows 46. Open, the new captures' header stands at 34 + 3 * 46 =
// 172; collapsed, it moves up to 34 and the first new row to 34 + 34 = 68. The clicks at y 17 hit
// the middle of the first header.
TEST (SaveUploadPage, TheExistingSectionCollapsesAndOpens)
{
    PageRig rig (EditedPack ({ ncu::kNotTrained }, { Existing (1, "A"), Existing (2, "B"), Existing (3, "C") }));
    auto& list = rig.page.GetRows();
    EXPECT_TRUE (list.GetExistingTip().isVisible());
    EXPECT_EQ (list.GetNewHeader().getY(), 34 + 3 * 46);
    Click (list, 40, 17);
    EXPECT_FALSE (rig.page.IsExistingExpanded());
    EXPECT_EQ (list.GetNewHeader().getY(), 34);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE (list.GetExistingRow (i).isVisible());
    EXPECT_EQ (list.GetRow (0).getY(), 68);
    Click (list, 40, 17);
    EXPECT_TRUE (list.GetExistingRow (2).isVisible());
    EXPECT_EQ (list.GetNewHeader().getY(), 34 + 3 * 46);

    // A new pack has no existing captures, and its one capture is not recorded, so the list shows
    // an empty area 80 high in place of rows.
    PageRig fresh (NewPack ({ ncu::kNotCaptured }));
    EXPECT_FALSE (fresh.page.GetRows().GetExistingTip().isVisible());
    EXPECT_EQ (fresh.page.GetRows().GetEmptyArea().getHeight(), 80);
}

TEST (SaveUploadPage, TitleSizeAndDash)
{
    struct CASE
    {
        int length;
        float size;
    };
    // The two lengths stand on either side of the limit: 50 characters still get the large font,
    // 51 the smaller one.
    for (const auto& c : { CASE { 51, 18.0f }, CASE { 50, 22.0f } })
    {
        auto s = NewPack ({});
        s.title = juce::String::repeatedString ("T", c.length);
        s.titleSet = true;
        PageRig rig (std::move (s));
        EXPECT_EQ (rig.page.GetTitleFontSize(), c.size) << c.length;
    }
    // With neither a typed title nor a make or model there is nothing to build a title from, and a
    // dash is shown instead of an empty line.
    auto s = NewPack ({});
    s.make = s.model = {};
    PageRig rig (std::move (s));
    EXPECT_EQ (rig.page.GetShownTitle(), U8 ("\xe2\x80\x94"));
}

// issue 96: the photo file is decoded as PNG or JPEG only; anything else is "No photo".
TEST (SaveUploadPage, ThePhotoIsDecodedSafelyOrShownAsNoPhoto)
{
    TempFolder folder;
    const auto png = folder / "photo.png";
    {
        // The stream closes at the end of this block, so the whole file is on disk before the page
        // reads it.
        juce::FileOutputStream out (png);
        juce::PNGImageFormat().writeImageToStream (lfrender::Solid (juce::Colour (0xff00ff00), 64, 64), out);
    }
    const auto fake = folder / "photo.gif";
    fake.replaceWithText ("GIF89a this is not an image at all");

    auto s = NewPack ({ ncu::kNotTrained });
    s.photoFile = png;
    PageRig rig (std::move (s));
    auto image = rig.Render();
    // The picture has only 64 * 64 = 4096 pixels, so more than 15000 green ones show that it is
    // enlarged to fill the photo box.
    EXPECT_GT (lfrender::CountNear (image, rig.page.GetPhotoBox(), juce::Colour (0xff00ff00), 2), 15000);

    // Replaces a photo that is already on show. The green must disappear, so a file that cannot be
    // decoded may not leave the previous picture standing.
    rig.session.photoFile = fake;
    rig.page.Refresh();
    image = rig.Render();
    EXPECT_EQ (lfrender::CountNear (image, rig.page.GetPhotoBox(), juce::Colour (0xff00ff00), 2), 0);
    EXPECT_GT (lfrender::CountNear (image, rig.page.GetPhotoBox(), juce::Colour (0xff161616), 2), 10000) << "No photo";
}

TEST (SaveUploadPage, ScreenshotsOfAPackBeingEditedAndOfASessionTraining)
{
    // Two captures wait for training, and the one not recorded does not count. A new name, a
    // removal and a changed title make the three changes. The last existing name is 40 characters
    // long, past the 31 that are drawn bright.
    auto s = EditedPack ({ ncu::kNotTrained, ncu::kNotCaptured, ncu::kNotTrained },
                         { Existing (1, "Clean Channel Gain 3", 0.004), Existing (2, "Crunch Gain 6", 0.02),
                           Existing (3, juce::String::repeatedString ("Lead ", 8), 0.2) });
    s.existing[1].newName = "Crunch Gain 6 Bright";
    s.existing[2].removed = true;
    s.title = "Warmer Lead";
    PageRig editing (std::move (s));
    const auto edited = editing.Render();
    lfrender::KeepForALook (edited, "capture_save_upload_editing.png");
    // The pixel counts are low limits, not exact sizes, so small shifts in layout or font do not
    // break the test while a missing panel or badge does.
    EXPECT_GT (lfrender::CountNear (edited, edited.getBounds(), juce::Colour (0xff1f1f1f), 1), 100000) << "the panels";
    EXPECT_GT (lfrender::CountNear (edited, edited.getBounds(), juce::Colour (0xff3a3214), 1), 500) << "Renamed";
    EXPECT_GT (lfrender::CountNear (edited, edited.getBounds(), juce::Colour (0xff3a1414), 1), 500) << "Removing";
    EXPECT_EQ (editing.page.GetStatusLine(), "2 Captures, 3 Changes");

    auto t = NewPack ({ ncu::kTrained, ncu::kTraining, ncu::kFailed });
    t.captures[0].esr = 0.0123;
    t.captures[1].epoch = 37;
    t.captures[1].epochs = 200;
    t.trainingsStarted = true;
    t.isPublic = true;
    PageRig training (std::move (t));
    const auto trainingShot = training.Render();
    lfrender::KeepForALook (trainingShot, "capture_save_upload_training.png");
    EXPECT_GT (lfrender::CountNear (trainingShot, trainingShot.getBounds(), juce::Colour (0xff6b5410), 1), 500);
    EXPECT_TRUE (training.page.GetTrainingLock().isVisible());
}

// Serves the photo from a local server to show that it appears without another Refresh once
// loaded, that repeated painting does not request it again, and that removing the photo wins over
// a picture already fetched.
TEST (SaveUploadPage, AnEditedPacksRemotePhotoArrivesLaterUnlessRemoved)
{
    LoopbackHttpServer server;
    LoopbackHttpServer::Reply png;
    {
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream (lfrender::Solid (juce::Colour (0xff0000ff), 80, 80), out);
        png.headers = { { "Content-Type", "image/png" } };
        // The length is passed explicitly because PNG data contains zero bytes, where a plain C
        // string would end.
        png.body = std::string (static_cast<const char*> (out.getData()), out.getDataSize());
    }
    server.Route ("/photo.png", png);
    // Declared after the server and before the rig, so it is destroyed after the page and before
    // the server it loads from.
    ui::ImageLoader loader;

    auto s = EditedPack ({});
    s.hasRemotePhoto = true;
    s.remotePhotoUrl = server.Url() + "/photo.png";
    PageRig rig (std::move (s));
    const auto blue = juce::Colour (0xff0000ff);
    EXPECT_EQ (lfrender::CountNear (rig.Render(), rig.page.GetPhotoBox(), blue, 2), 0) << "No photo while it loads";
    // Renders again on each check while messages are dispatched, until the picture fills the box.
    // The 80 * 80 image has 6400 pixels, so the limit of 15000 again needs it enlarged.
    ASSERT_TRUE (DispatchUntil ([&] { return lfrender::CountNear (rig.Render(), rig.page.GetPhotoBox(), blue, 2) > 15000; }));
    EXPECT_EQ (server.CountOf ("/photo.png"), 1u);

    rig.session.photoRemoved = true;
    rig.page.Refresh();
    EXPECT_EQ (lfrender::CountNear (rig.Render(), rig.page.GetPhotoBox(), blue, 2), 0);
}

TEST (SaveUploadPage, FlashNeededFlashesTheUploadButton)
{
    PageRig rig (NewPack ({ ncu::kNotTrained }));
    // Checked before the call as well, so that a flash left over from building the page could not
    // pass for the one under test.
    EXPECT_EQ (ncu::FindFlash (rig.page.GetUploadButton()), nullptr);
    rig.page.FlashNeeded();
    EXPECT_NE (ncu::FindFlash (rig.page.GetUploadButton()), nullptr);
}
