/*
 * Drives the model list and its rows without a window. Some tests check text and layout only; the
 * others click a row's download button and follow the bytes from a loopback server to an
 * installer, to a file picked in a scripted dialog, or to an error callback. The service fixture
 * is created before the widgets, so it outlives them. Routes and dialog answers must be set before
 * the click that uses them. Downloads finish through the message loop, so the tests pump it with
 * DispatchUntil until the awaited state shows.
 */
#include "support/OffscreenRendering.h"
#include "t3k/audio/PreviewPlayer.h"
#include "ui/ModelInstaller.h"
#include "ui/ModelList.h"
#include "ui/UiFixtures.h"

#include <gtest/gtest.h>

using Reply = LoopbackHttpServer::Reply;

namespace
{
// Built with fromUTF8 because the middle dot is two bytes in UTF-8 and juce::String's plain char
// constructor expects ASCII.
const juce::String kSep = juce::String::fromUTF8 ("  \xc2\xb7  ");
// The .invalid host can never resolve; the tests register only the path /a/42.nam on the loopback
// server. The ending also supplies the "NAM" type and the .nam extension that other cases expect.
constexpr const char* kModelUrl = "https://files.invalid/a/42.nam";

/** A host that takes models, or declines them, and keeps what it was given. */
struct Host final : juce::Component, ui::ModelInstaller
{
    Host()
    {
        // Being the list's parent is the only link between this installer and the rows; no pointer
        // is handed over.
        addAndMakeVisible (list);
        list.onError = [this] (const juce::String& text) { errors.add (text); };
    }
    bool installModel (const t3k::Model& model, const t3k::Tone&, const juce::MemoryBlock& data) override
    {
        // Recorded before the answer is given, so a declined offer counts too. Name and bytes are
        // joined, as in "Crunch=NAM-BYTES".
        installed.add (model.name + "=" + data.toString());
        return accept;
    }
    ui::ModelList list;
    bool accept = true;
    juce::StringArray installed;
    juce::StringArray errors;
};

/** A list without an installer above it. */
struct Plain final : juce::Component
{
    Plain()
    {
        addAndMakeVisible (list);
        list.onError = [this] (const juce::String& text) { errors.add (text); };
    }
    ui::ModelList list;
    juce::StringArray errors;
};

// Id and URL are fixed so that one route serves each download test; the name varies because the
// suggested file name is made from it.
juce::Array<t3k::Model> OneModel (const juce::String& name = "Crunch")
{
    return { uifix::MakeModel (42, name, kModelUrl) };
}
} // namespace

// The line joins size, architecture with an "A" in front, and file type. An empty or "custom" size
// and an empty architecture drop out together with their separator. The type is the URL's
// extension in capitals, without the query: room.wav?sig=1 gives WAV although the tone's format is
// "ir". A URL without an extension falls back to the format, so cab/room with "aida-x" gives
// AIDA-X.
TEST (UiModelRow, DetailLineBySizeArchitectureAndFileType)
{
    struct CASE
    {
        const char* size;
        const char* architecture;
        const char* url;
        const char* format;
        juce::String expected;
    };
    const CASE cases[] = {
        { "standard", "2", kModelUrl, "nam", "standard" + kSep + "A2" + kSep + "NAM" },
        { "custom", "2", kModelUrl, "nam", "A2" + kSep + "NAM" },
        { "", "2", kModelUrl, "nam", "A2" + kSep + "NAM" },
        { "standard", "", kModelUrl, "nam", "standard" + kSep + "NAM" },
        { "standard", "2", "", "nam", "standard" + kSep + "A2" + kSep + "NAM" },
        { "", "", "", "ir", "IR" },
        { "custom", "", "https://files.invalid/cab/room", "aida-x", "AIDA-X" },
        { "", "", "https://files.invalid/cab/room.wav?sig=1", "ir", "WAV" },
        { "nano", "1", "https://files.invalid/x.json", "aida-x", "nano" + kSep + "A1" + kSep + "JSON" },
    };
    for (const auto& c : cases)
    {
        const auto model = uifix::MakeModel (1, "m", c.url, c.size, c.architecture);
        EXPECT_EQ (ui::ModelRow::detailText (model, uifix::MakeTone (1, c.format)), c.expected) << c.size << "|" << c.architecture << "|" << c.url;
    }
}

TEST (UiModelList, TitlesHeightsAndTheEmptyText)
{
    uifix::Service service;
    ui::ModelList list;
    list.setSize (500, 10);
    // The list sets its own height: with no models it goes from 10 to the 32 of the title strip.
    list.setModels ({}, uifix::MakeTone (1, "ir"), true);
    EXPECT_EQ (list.title, "IRs (0)");
    EXPECT_EQ (list.getHeight(), 32);
    auto shot = lfrender::Render (list);
    EXPECT_GT (lfrender::CountNear (shot, { 0, 0, 500, 24 }, ui::palette().text, 2), 0);

    ui::ModelList withText;
    withText.setSize (500, 60);
    withText.setModels ({}, uifix::MakeTone (1), true);
    // setModels changes the height, so the size is set again to give the empty text its 28 pixels
    // below the title strip.
    withText.setSize (500, 60);
    EXPECT_EQ (withText.title, "Models (0)");
    shot = lfrender::Render (withText);
    EXPECT_GT (lfrender::CountNear (shot, { 0, 32, 500, 28 }, ui::palette().textFaint, 2), 0);

    juce::Array<t3k::Model> three { uifix::MakeModel (1, "a"), uifix::MakeModel (2, "b"), uifix::MakeModel (3, "c") };
    list.setModels (three, uifix::MakeTone (1), false);
    EXPECT_EQ (list.title, "Models (3)");
    // Each row is 56 high with a gap of 8 after it, the last one included: 32 + 3 * 64 = 224. The
    // third row therefore starts at 32 + 2 * 64 = 160.
    EXPECT_EQ (list.getHeight(), 32 + 3 * 64);
    ASSERT_EQ (list.rows.size(), 3u);
    EXPECT_EQ (list.rows[2]->getBounds(), juce::Rectangle<int> (0, 32 + 128, 500, 56));
    // Without Download (and no preview player) the labels take the row inside its margins.
    EXPECT_FALSE (list.rows[0]->downloadButton.isVisible());
    // Margins of 12 leave 500 - 24 = 476. The two 18-high lines are centred in the row: (56 - 36)
    // / 2 = 10.
    EXPECT_EQ (list.rows[0]->nameLabel.getBounds(), juce::Rectangle<int> (12, 10, 476, 18));
    EXPECT_EQ (list.rows[0]->detailLabel.getBounds(), juce::Rectangle<int> (12, 28, 476, 18));
    list.setModels (three, uifix::MakeTone (1), true);
    // The button ends at the right margin, 500 - 12 - 96 = 392, and is centred at (56 - 30) / 2 =
    // 13. The labels stop 12 before it, at 380, which leaves them 368.
    EXPECT_EQ (list.rows[0]->downloadButton.getBounds(), juce::Rectangle<int> (392, 13, 96, 30));
    EXPECT_EQ (list.rows[0]->nameLabel.getBounds(), juce::Rectangle<int> (12, 10, 368, 18));
}

TEST (UiModelRow, WithoutAPreviewPlayerThePreviewButtonStaysHiddenAndIdle)
{
    // issue 100: every row used the player unchecked, and this build never makes one.
    uifix::Service service;
    // A precondition: with a player present, the checks below would say nothing about the null
    // case.
    ASSERT_EQ (t3k::audio::PreviewPlayer::instance(), nullptr);
    ui::ModelRow row (uifix::MakeModel (7, "x", kModelUrl), uifix::MakeTone (1), true);
    EXPECT_FALSE (row.previewButton.isVisible());
    EXPECT_FALSE (row.previewButton.isEnabled());
    EXPECT_EQ (row.previewButton.getButtonText(), juce::String::charToString (0xe004));
    EXPECT_FALSE (row.previewButton.getToggleState());
    EXPECT_EQ (row.previewKey(), "model-7");
    // Must cope with the null player as well; the progress simply stays at zero.
    row.refreshPreviewState();
    EXPECT_EQ (row.progress, 0.0);
}

// Slashes and punctuation are removed, not replaced, while letters, digits, spaces, '-' and '_'
// stay, double spaces included. A name with nothing left, such as "///", becomes "model". The
// extension comes from the URL, so cab/room yields a file without one.
TEST (UiModelRow, DefaultSaveFileKeepsOnlyPlainCharacters)
{
    uifix::Service service;
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    struct CASE
    {
        const char* name;
        const char* url;
        const char* file;
    };
    const CASE cases[] = {
        { "a/b  c", kModelUrl, "ab  c.nam" },
        { "Plexi: 1959 (bright)!", kModelUrl, "Plexi 1959 bright.nam" },
        { "room-mic_2", "https://files.invalid/cab/room", "room-mic_2" },
        { "///", kModelUrl, "model.nam" },
    };
    for (const auto& c : cases)
    {
        ui::ModelRow row (uifix::MakeModel (1, c.name, c.url), uifix::MakeTone (1), true);
        EXPECT_EQ (row.defaultSaveFile(), documents.getChildFile (c.file)) << c.name;
    }
}

TEST (UiModelRow, NamModelGoesToTheInstallerThatTakesIt)
{
    uifix::Service service;
    service.rig.server.Route ("/a/42.nam", Reply::Json (200, "NAM-BYTES"));
    Host host;
    host.list.setModels (OneModel(), uifix::MakeTone (1), true);
    auto& row = *host.list.rows[0];
    row.downloadButton.onClick();
    // Disabled as soon as the download starts, which keeps a second click out; being enabled again
    // is the sign that the download has ended.
    EXPECT_FALSE (row.downloadButton.isEnabled());
    ASSERT_TRUE (DispatchUntil ([&] { return row.downloadButton.isEnabled(); }));
    EXPECT_EQ (host.installed, juce::StringArray ({ "Crunch=NAM-BYTES" }));
    EXPECT_TRUE (service.dialogs.GetShown().empty());
    EXPECT_TRUE (host.errors.isEmpty());
}

// The order here is download, installer, dialog, write: the dialog opens only after the installer
// has said no, and the bytes already fetched are saved.
TEST (UiModelRow, DeclinedNamModelIsOfferedForSavingWithItsBytes)
{
    uifix::Service service;
    service.rig.server.Route ("/a/42.nam", Reply::Json (200, "NAM-BYTES"));
    Host host;
    host.accept = false;
    host.list.setModels (OneModel ("a/b  c"), uifix::MakeTone (1), true);
    const auto target = service.home.folder.Get().getChildFile ("saved.nam");
    // Old content shows that saving replaces the file instead of appending to it.
    target.replaceWithText ("OLD");
    service.dialogs.ChooseNext (target);
    host.list.rows[0]->downloadButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return target.loadFileAsString() == "NAM-BYTES"; }));
    ASSERT_EQ (service.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (service.dialogs.GetShown()[0].title, "Save model");
    EXPECT_EQ (service.dialogs.GetShown()[0].start,
               juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("ab  c.nam"));
    EXPECT_EQ (host.installed.size(), 1);
    EXPECT_TRUE (host.errors.isEmpty());
}

// For an IR tone the dialog comes first and the download second, so cancelling costs no request.
// With no answer queued, the scripted dialog acts as cancelled.
TEST (UiModelRow, IrToneGoesThroughTheChooserAndTheCache)
{
    uifix::Service service;
    service.rig.server.Route ("/a/42.nam", Reply::Json (200, "IR-BYTES"));
    Host host; // an installer is there, but takes only NAM tones
    host.list.setModels (OneModel ("Room"), uifix::MakeTone (1, "ir"), true);
    const auto target = service.home.folder.Get().getChildFile ("room.wav");
    auto& row = *host.list.rows[0];

    // Cancelled: nothing asked of the service, the button stays enabled.
    row.downloadButton.onClick();
    EXPECT_TRUE (row.downloadButton.isEnabled());
    EXPECT_EQ (service.rig.server.RequestCount(), 0u);

    service.dialogs.ChooseNext (target);
    row.downloadButton.onClick();
    EXPECT_FALSE (row.downloadButton.isEnabled());
    ASSERT_TRUE (DispatchUntil ([&] { return row.downloadButton.isEnabled(); }));
    EXPECT_EQ (target.loadFileAsString(), "IR-BYTES");
    EXPECT_TRUE (host.installed.isEmpty());
    EXPECT_TRUE (host.errors.isEmpty());
    // The download leaves one copy in the cache besides the file the user picked.
    EXPECT_EQ (t3k::Client::modelCacheFolder().findChildFiles (juce::File::findFiles, false).size(), 1);
    // The cancelled dialog is counted too.
    EXPECT_EQ (service.dialogs.GetShown().size(), 2u);
}

TEST (UiModelRow, FailuresReachTheListsCallback)
{
    uifix::Service service;
    service.rig.server.Route ("/a/42.nam", Reply::Json (500, "{\"message\": \"storage is down\"}"));
    Plain plain;
    plain.list.setModels (OneModel(), uifix::MakeTone (1), true);
    auto& row = *plain.list.rows[0];
    service.dialogs.ChooseNext (service.home.folder.Get().getChildFile ("x.nam"));
    row.downloadButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return plain.errors.size() == 1; }));
    EXPECT_TRUE (plain.errors[0].startsWith ("Download failed (HTTP 500)")) << plain.errors[0];
    EXPECT_TRUE (row.downloadButton.isEnabled());
    // A failed download must not leave an empty or partial file at the chosen place.
    EXPECT_FALSE (service.home.folder.Get().getChildFile ("x.nam").exists());

    // A chosen file that cannot be written: its parent is a file.
    service.rig.server.Route ("/a/42.nam", Reply::Json (200, "NAM-BYTES"));
    const auto blocker = service.home.folder.Get().getChildFile ("blocker");
    blocker.replaceWithText ("");
    const auto unwritable = blocker.getChildFile ("x.nam");
    service.dialogs.ChooseNext (unwritable);
    row.downloadButton.onClick();
    ASSERT_TRUE (DispatchUntil ([&] { return plain.errors.size() == 2; }));
    EXPECT_EQ (plain.errors[1], "Could not write " + unwritable.getFullPathName());

    // No answer is queued, so this dialog is cancelled. The count is checked without pumping the
    // loop: with scripted dialogs saveDataToFile finishes before it returns.
    row.saveDataToFile (juce::MemoryBlock ("abc", 3));
    EXPECT_EQ (plain.errors.size(), 2); // cancelled: nothing
    service.dialogs.ChooseNext (unwritable);
    row.saveDataToFile (juce::MemoryBlock ("abc", 3));
    EXPECT_EQ (plain.errors.size(), 3);
}

TEST (UiModelRow, ListDestroyedMidDownloadCallsNothingAndWritesNothing)
{
    uifix::Service service;
    Reply held = Reply::Json (200, "NAM-BYTES");
    // Not even the headers are sent until release, so the download is certain to be unfinished
    // when the list goes away.
    held.holdBeforeHead = true;
    service.rig.server.Route ("/a/42.nam", held);
    const auto target = service.home.folder.Get().getChildFile ("late.nam");
    // Lives outside the inner scope, so a late callback would still find a valid counter and be
    // noticed.
    int errors = 0;
    {
        Plain plain;
        plain.list.setModels (OneModel(), uifix::MakeTone (1), true);
        // Replaces Plain's own handler, whose error array is destroyed with it.
        plain.list.onError = [&] (const juce::String&) { ++errors; };
        service.dialogs.ChooseNext (target);
        plain.list.rows[0]->downloadButton.onClick();
        ASSERT_TRUE (DispatchUntil ([&] { return service.rig.server.HeldCount() == 1; }));
    }
    service.rig.server.ReleaseHeld();
    // The cache gets the file; the row that asked for it is gone.
    ASSERT_TRUE (DispatchUntil ([&] {
        return t3k::Client::modelCacheFolder().findChildFiles (juce::File::findFiles, false, "*.nam").size() == 1;
    }));
    service.rig.client.reset(); // its workers joined: every answer is posted
    // Runs the answers already posted. Without this the two checks below could pass merely because
    // a callback was still waiting in the queue.
    ASSERT_TRUE (uifix::Service::Settle());
    EXPECT_EQ (errors, 0);
    EXPECT_FALSE (target.exists());
}
