/*
 * Exercises the list from which a user picks one of their Tone Packs: dates, the choice of tones
 * that become rows, loading and searching, the mouse, and the painted result. ScriptedPicker
 * replaces the loader with one that records each search and keeps its answer callback, so a test
 * decides when and in what order answers arrive. Rows are 66 high, and the mouse and pixel
 * positions in the tests are built on that.
 */
#include "capture/view/PackPickerBody.h"

#include "support/DispatchUntil.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "t3b/ImageLoader.h"
#include "t3k/Records.h"

#include <gtest/gtest.h>

namespace
{
using Picker = NamCaptureView::PackPickerBody;
using PACK = Picker::PACK;

t3k::Tone Tone (int id, const juce::String& gear, const juce::String& format = "nam")
{
    t3k::Tone tone;
    tone.id = id;
    tone.title = "Pack " + juce::String (id);
    tone.gear = gear;
    tone.format = format;
    // The creation time is given only in the raw JSON, which is where PacksOf has to look first.
    // Tests that need another date replace the whole JSON.
    tone.json = juce::JSON::parse ("{\"created_at\": \"2024-03-05T10:00:00Z\"}");
    return tone;
}

// Builds a finished row directly, without PacksOf, so the date is already the display text.
PACK Pack (int id, const juce::String& title, const juce::String& gear, int captures, bool isPublic,
           const juce::String& photoUrl = {})
{
    return { id, title, gear, captures, isPublic, "Mar 05, 2024", photoUrl };
}

/** A picker whose loader keeps each call for the test to answer. */
struct ScriptedPicker
{
    // One call of the loader. Invoking answer with packs and an error text plays the service's
    // reply.
    struct CALL
    {
        juce::String search;
        Picker::Answer answer;
    };

    ScriptedPicker()
    {
        picker.setSize (Picker::kWidth, Picker::kHeight);
        picker.loader = [this] (const juce::String& search, Picker::Answer answer) {
            calls.push_back ({ search, std::move (answer) });
        };
    }

    // Members are destroyed in reverse order, so the kept answers are gone before the picker they
    // were made by.
    Picker picker;
    std::vector<CALL> calls;
};
} // namespace

TEST (PackPickerBody, DatesReadAsTheMonthDayAndYearOrNotAtAll)
{
    // The whole stamp has to be valid, not just its beginning: a trailing " UTC" is refused.
    // February 29 passes for 2024, a leap year, and fails for 2023.
    const std::pair<const char*, const char*> cases[] = {
        { "2024-03-05T10:00:00Z", "Mar 05, 2024" },
        { "2024-03-05T10:00:00.123456Z", "Mar 05, 2024" }, // the service's microseconds
        { "2024-03-05T10:00:00.5+00:00", "Mar 05, 2024" },
        { "2024-02-29T12:00:00Z", "Feb 29, 2024" },
        { "2023-11-30T12:00:00Z", "Nov 30, 2023" },
        { "", "" },
        { "yesterday", "" },              // issue 99: this read "Jan 01, 1970"
        { "2024-02-30T10:00:00Z", "" },   // the framework would roll it into March
        { "2023-02-29T10:00:00Z", "" },
        { "2024-13-05T10:00:00Z", "" },
        { "2024-03-05T10:00:00 UTC", "" },
    };
    for (const auto& [stamp, shown] : cases)
        EXPECT_EQ (Picker::FormatDate (stamp), juce::String (shown)) << stamp;
}

TEST (PackPickerBody, RowsAreTheNamTonesOfTheFivePackGearsInTheServicesOrder)
{
    juce::Array<t3k::Tone> tones;
    // Ids follow the order of adding, from 1 for "amp" to 7 for "cab". "full-rig" (2) and "cab"
    // (7) are no pack gears, and tones 20 and 21 fail on their format, which leaves 1, 3, 4, 5 and
    // 6.
    for (const char* gear : { "amp", "full-rig", "amp-cab", "pedal", "outboard", "experimental", "cab" })
        tones.add (Tone (tones.size() + 1, gear));
    tones.add (Tone (20, "amp", "ir"));
    tones.add (Tone (21, "amp", "aida-x"));

    // operator[] of juce::Array returns a copy, so edits need getReference. The reference stays
    // valid because nothing is added to the array after this point.
    auto& detailed = tones.getReference (0);
    detailed.title = "Plexi *lead*";
    detailed.models_count = 1;
    detailed.is_public = true;
    // Two images are given to show that the first becomes the row's photo.
    detailed.images = { "https://img.invalid/a.png", "https://img.invalid/b.png" };
    tones.getReference (2).models_count = 0;
    tones.getReference (2).is_public = false;
    // Without created_at the publication time counts; a null one too.
    tones.getReference (3).json = juce::JSON::parse ("{\"id\": 4}");
    tones.getReference (3).published_at = "2023-11-30T12:00:00Z";
    tones.getReference (4).json = juce::JSON::parse ("{\"created_at\": null}");
    tones.getReference (4).published_at = "2023-11-30T12:00:00Z";
    // An unreadable creation time, with no publication time set, leaves the row in the list with
    // an empty date.
    tones.getReference (5).json = juce::JSON::parse ("{\"created_at\": \"soon\"}");

    const auto packs = Picker::PacksOf (tones);
    ASSERT_EQ (packs.size(), 5);
    const int ids[] = { 1, 3, 4, 5, 6 };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (packs[i].id, ids[i]) << i;

    EXPECT_EQ (packs[0].title, "Plexi *lead*");
    EXPECT_EQ (packs[0].gear, "amp");
    EXPECT_EQ (packs[0].captures, 1);
    EXPECT_TRUE (packs[0].isPublic);
    EXPECT_EQ (packs[0].date, "Mar 05, 2024");
    EXPECT_EQ (packs[0].photoUrl, "https://img.invalid/a.png");
    EXPECT_EQ (packs[1].gear, "amp-cab");
    EXPECT_EQ (packs[1].captures, 0);
    EXPECT_FALSE (packs[1].isPublic);
    EXPECT_TRUE (packs[1].photoUrl.isEmpty());
    EXPECT_EQ (packs[2].date, "Nov 30, 2023");
    EXPECT_EQ (packs[3].date, "Nov 30, 2023");
    EXPECT_TRUE (packs[4].date.isEmpty());
}

TEST (PackPickerBody, OnlyTheNewestLoadsAnswerIsShown)
{
    ScriptedPicker s;
    auto& picker = s.picker;
    EXPECT_EQ (picker.GetSearch().getBounds(), juce::Rectangle<int> (804 - 260, 0, 260, 32));
    EXPECT_EQ (picker.GetViewport().getBounds(), juce::Rectangle<int> (0, 44, 804, 360));

    // The second argument suppresses the change message, so the text alone starts no search and
    // each load comes from the explicit call. The spaces around the word must be trimmed before it
    // reaches the loader.
    picker.GetSearch().setText ("  plexi ", false);
    picker.Load();
    picker.GetSearch().setText ("twin", false);
    picker.Load();
    ASSERT_EQ (s.calls.size(), 2u);
    EXPECT_EQ (s.calls[0].search, "plexi");
    EXPECT_EQ (picker.GetStatus(), juce::String::fromUTF8 ("Loading\xe2\x80\xa6"));
    // While there are no rows, the list keeps a height of 80 for the status text. Two rows make it
    // 2 x 66 = 132, and a single row, which needs just 66, still gets 80.
    EXPECT_EQ (picker.GetList().getBounds(), juce::Rectangle<int> (0, 0, 790, 80));
    EXPECT_EQ (picker.GetPendingLoads(), 2);

    // The newer search is answered first. When the older answer arrives, it must lower the number
    // of pending loads without replacing the rows shown.
    s.calls[1].answer ({ Pack (2, "Twin", "amp", 3, true), Pack (3, "Twin B", "pedal", 1, false) }, {});
    EXPECT_EQ (picker.GetPacks().size(), 2);
    EXPECT_TRUE (picker.GetStatus().isEmpty());
    EXPECT_EQ (picker.GetList().getHeight(), 132);

    s.calls[0].answer ({ Pack (1, "Plexi", "amp", 1, true) }, {});
    EXPECT_EQ (picker.GetPendingLoads(), 0);
    ASSERT_EQ (picker.GetPacks().size(), 2) << "the older search's answer came last";
    EXPECT_EQ (picker.GetPacks()[0].id, 2);

    // The three outcomes of a load in turn: rows, no match, and an error, whose text is shown as
    // it came. Each must replace what the previous one left behind.
    const struct
    {
        juce::Array<PACK> packs;
        juce::String error, status;
        int height;
    } answers[] = {
        { { Pack (1, "Plexi", "amp", 1, true) }, {}, {}, 80 },
        { {}, {}, "No Tone Packs match.", 80 },
        { {}, "Loading your Tone Packs failed (HTTP 500)", "Loading your Tone Packs failed (HTTP 500)", 80 },
    };
    for (const auto& a : answers)
    {
        picker.Load();
        s.calls.back().answer (a.packs, a.error);
        EXPECT_EQ (picker.GetStatus(), a.status);
        EXPECT_EQ (picker.GetPacks().size(), a.packs.size());
        EXPECT_EQ (picker.GetList().getHeight(), a.height);
    }
}

TEST (PackPickerBody, KeysTypedQuicklyMakeOneSearchOnceTheyPause)
{
    ScriptedPicker s;
    auto& picker = s.picker;
    // The editor reports each key on a later turn; the timer fires only after all five.
    for (auto c : juce::String ("ab c "))
        picker.GetSearch().keyPressed (juce::KeyPress (0, {}, c));
    // No message has been dispatched yet, so the typing cannot have started a search.
    EXPECT_TRUE (s.calls.empty());
    ASSERT_TRUE (DispatchUntil ([&] { return ! s.calls.empty(); }));
    EXPECT_FALSE (picker.IsSearchPending());
    ASSERT_EQ (s.calls.size(), 1u);
    EXPECT_EQ (s.calls[0].search, "ab c");

    picker.GetSearch().keyPressed (juce::KeyPress (0, {}, 'd'));
    // On a slow machine the timer may fire before this is checked, so either state is accepted.
    // The count is taken afterwards, and from there Load must add exactly one call.
    ASSERT_TRUE (DispatchUntil ([&] { return picker.IsSearchPending() || s.calls.size() > 1; }));
    const auto before = s.calls.size();
    picker.Load();
    EXPECT_FALSE (picker.IsSearchPending()) << "a load stops the pending search";
    EXPECT_EQ (s.calls.size(), before + 1);

    EXPECT_FALSE (picker.GetSearch().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)))
        << "Escape goes on to the dialog";
}

TEST (PackPickerBody, HoverPointsAtARowAndAClickChoosesIt)
{
    ScriptedPicker s;
    auto& picker = s.picker;
    picker.Load();
    s.calls[0].answer ({ Pack (4, "Plexi", "amp", 1, true), Pack (5, "Twin", "amp-cab", 2, false) }, {});
    juce::Array<int> chosen;
    picker.onChoose = [&] (const PACK& pack) { chosen.add (pack.id); };

    auto& list = picker.GetList();
    // With rows 66 high, y = 70 falls in the second row, index 1, and y = 140 lies below both
    // rows, which end at 132.
    list.mouseMove (mouse::At (list, 100.0f, 70.0f));
    EXPECT_EQ (list.GetHoveredRow(), 1);
    EXPECT_TRUE (list.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    list.mouseMove (mouse::At (list, 100.0f, 140.0f));
    EXPECT_EQ (list.GetHoveredRow(), -1);
    EXPECT_TRUE (list.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::NormalCursor));

    list.mouseUp (mouse::At (list, 100.0f, 10.0f));
    list.mouseUp (mouse::At (list, 100.0f, 140.0f)); // below the rows
    const auto now = juce::Time::getCurrentTime();
    // Released over the second row but pressed at y = 10 and flagged as dragged. Only the plain
    // click on the first row may have chosen a pack, which is id 4.
    list.mouseUp (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 100.0f, 70.0f }, {}, 0.0f,
                                    0.0f, 0.0f, 0.0f, 0.0f, &list, &list, now, { 100.0f, 10.0f }, now, 1, true));
    EXPECT_EQ (chosen, juce::Array<int> ({ 4 })) << "a drag chooses nothing";
}

// Off-screen: a loaded photo, the placeholder, the hovered row, the columns and the line
// under the search box; the picture goes to the test's output folder to be looked at.
TEST (PackPickerBody, PaintsRowsWithPhotoOrPlaceholderAndTheHoveredRow)
{
    ui::ImageLoader photos;
    // The photo is delivered under the URL of the first row before that row exists, so it is at
    // hand when the picker is painted. The other rows have no URL and get the placeholder.
    photos.deliver ("https://img.invalid/plexi.png", lfrender::Solid (juce::Colour (0xff2a7fd0), 64, 64));
    ScriptedPicker s;
    auto& picker = s.picker;
    picker.Load();
    s.calls[0].answer ({ Pack (4, "Plexi Super Lead with a title long enough to take a second line", "amp", 1, true,
                               "https://img.invalid/plexi.png"),
                         Pack (5, "Twin", "amp-cab", 2, false), Pack (6, "Fuzz", "pedal", 0, true) },
                       {});
    auto& list = picker.GetList();
    list.mouseMove (mouse::At (list, 300.0f, 70.0f));

    const auto image = lfrender::Render (picker);
    const auto out = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("pack-picker.png");
    // A FileOutputStream continues at the end of an existing file, so the picture of an earlier
    // run has to be deleted first.
    out.deleteFile();
    if (juce::FileOutputStream stream (out); stream.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, stream);

    // Positions count from the top of the list: row n starts at 66n, and the first row's separator
    // is its last pixel line, 65. The sample at 66 + 4 is in the hovered second row and the one at
    // 132 + 4 in the third, which must not have the hover colour.
    const int listY = picker.GetViewport().getY();
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (400, listY - 1), juce::Colour (0xff333333)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (38, listY + 33), juce::Colour (0xff2a7fd0))) << "the photo";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (14, listY + 66 + 12), juce::Colour (0xff3a3a3e))) << "placeholder";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (400, listY + 66 + 4), juce::Colour (0xff2c2c30))) << "hovered";
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (400, listY + 132 + 4), juce::Colour (0xff2c2c30)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (400, listY + 65), juce::Colour (0xff333333)));
    // Text in each right-hand column of the first row: count, visibility, date.
    for (int x : { 790 - 290, 790 - 186, 790 - 110 })
        EXPECT_GT (lfrender::CountNear (image, { x, listY + 25, 40, 16 }, juce::Colour (0xffbdbdbd), 60), 0) << x;
}
