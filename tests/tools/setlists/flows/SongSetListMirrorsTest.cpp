/*
 * Drives the mirrors by hand: a Poll writes the reads it wants into a recording Requests object,
 * and the Take calls play the device's replies. The tests then compare the recorded reads with an
 * expected list, or ask the getters what the replies left behind. No device or thread takes part,
 * so a reply arrives exactly where a test puts it. Two ways of counting meet here: presets, scenes
 * and songs stored in sections and slots count from 1 with 0 for none, while song, list and preset
 * indices count from 0.
 */
#include "tools/setlists/flows/SongSetListMirrors.h"

#include "support/PresetInfoBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using M = SongSetListMirrors;

/** Records every read as "t <param>", "v <param>" or "p <preset>". */
struct RecordedRequests final : M::Requests
{
    void ReadText (int paramId) override { reads.push_back ("t " + std::to_string (paramId)); }
    void ReadValue (int paramId) override { reads.push_back ("v " + std::to_string (paramId)); }
    void ReadPresetInfo (int preset) override { reads.push_back ("p " + std::to_string (preset)); }
    // Hands over the reads and empties the record in one step, so the next check sees only what
    // was asked since this one.
    std::vector<std::string> Take() { return std::exchange (reads, {}); }

    std::vector<std::string> reads;
};

std::string T (int param) { return "t " + std::to_string (param); }
std::string V (int param) { return "v " + std::to_string (param); }

// Preset and stored scene count from 0 here, unlike the section values fed to TakeValue: the block
// for preset 7 belongs to a section whose preset value is 8.
juce::MemoryBlock Info (int32_t preset, uint32_t storedScene, const char* secondSceneName)
{
    return PresetInfoBlock (preset, storedScene, 2, secondSceneName);
}

// Pins the order of the reads as well as their number, because whole lists are compared. A full
// poll covers names and lists; a later change of list or song asks only for what belongs to the
// new choice.
TEST (SongSetListMirrors, AStateChangeReadsNamesAndListsAndANewListOrSongOnlyItsOwnValues)
{
    M mirrors;
    RecordedRequests requests;
    mirrors.Poll (true, requests);
    std::vector<std::string> full { V (M::DefaultSceneId()) };
    for (int s = 0; s < kNumSongs; ++s)
        full.push_back (T (M::SongNameId (s)));
    full.push_back (V (M::ActiveSetListId()));
    for (int l = 0; l < kNumSetLists; ++l)
        full.push_back (T (M::SetListNameId (l)));
    // Before the device has named its active set list, list 0 counts as active, so its slots are
    // the ones read.
    for (int slot = 0; slot < kSetListSlots; ++slot)
        full.push_back (V (M::SlotId (0, slot)));
    EXPECT_EQ (requests.Take(), full) << "no song is selected yet: no sections";

    mirrors.Poll (false, requests);
    EXPECT_TRUE (requests.Take().empty()) << "nothing new, nothing read";

    // The active list's value is itself a list index from 0: value 2 makes the next poll read the
    // slots of list 2. The reply only marks them as wanted; the reads go out with that poll.
    EXPECT_EQ (mirrors.TakeValue (M::ActiveSetListId(), 2, requests).what, M::Taken::ActiveSetList);
    mirrors.SelectSong (5);
    mirrors.Poll (false, requests);
    std::vector<std::string> own;
    for (int slot = 0; slot < kSetListSlots; ++slot)
        own.push_back (V (M::SlotId (2, slot)));
    // Each section is read as name, preset, scene before the next section starts, and the song and
    // set list names are not asked for again.
    for (int k = 0; k < kSongSections; ++k)
    {
        own.push_back (T (M::SectionNameId (5, k)));
        own.push_back (V (M::SectionPresetId (5, k)));
        own.push_back (V (M::SectionSceneId (5, k)));
    }
    EXPECT_EQ (requests.Take(), own);
    mirrors.Poll (false, requests);
    EXPECT_TRUE (requests.Take().empty()) << "read once until the next reply or selection";
}

// Replies can arrive after the user has moved on to another song or list. Such a late reply must
// report Nothing and leave the shown values alone.
TEST (SongSetListMirrors, KeepsOnlyRepliesOfTheActiveSetListAndTheCurrentSong)
{
    M mirrors;
    RecordedRequests requests;
    mirrors.TakeValue (M::ActiveSetListId(), 2, requests);
    mirrors.SelectSong (5);
    ASSERT_EQ (mirrors.TakeText (M::SongNameId (6), "Encore").what, M::Taken::SongName);

    struct Case
    {
        const char* what;
        int param, value;
        M::Taken taken;
        int index;
    };
    // The index is the slot or section that changed, and -1 where the reply is ignored or, like
    // the default scene, belongs to no row.
    const Case values[] = {
        { "a slot of another list", M::SlotId (1, 3), 7, M::Taken::Nothing, -1 },
        { "a slot of the active list", M::SlotId (2, 3), 7, M::Taken::Slot, 3 },
        { "a preset of the song shown before", M::SectionPresetId (4, 0), 9, M::Taken::Nothing, -1 },
        { "a scene of the song shown before", M::SectionSceneId (4, 1), 3, M::Taken::Nothing, -1 },
        { "a scene of the current song", M::SectionSceneId (5, 1), 3, M::Taken::SectionScene, 1 },
        { "the default scene", M::DefaultSceneId(), 4, M::Taken::DefaultScene, -1 },
    };
    for (const auto& c : values)
    {
        const auto taken = mirrors.TakeValue (c.param, c.value, requests);
        EXPECT_EQ (taken.what, c.taken) << c.what;
        EXPECT_EQ (taken.index, c.index) << c.what;
    }
    EXPECT_EQ (mirrors.GetSlot (3), 7);
    juce::String text;
    ASSERT_TRUE (mirrors.GetSlotText (3, text));
    EXPECT_EQ (text, "Encore") << "slot value 7 is song 6";
    EXPECT_EQ (mirrors.GetSectionScene (1), 3);
    // Still 0, since the 9 above came for song 4 while song 5 is selected.
    EXPECT_EQ (mirrors.GetSectionPreset (0), 0);
    EXPECT_EQ (mirrors.TakeText (M::SectionNameId (4, 2), "Old").what, M::Taken::Nothing);
    EXPECT_EQ (mirrors.GetSectionName (2), "");
    // Slot, scene and default scene replies ask for nothing, nor does a preset reply of a song
    // that is no longer shown.
    EXPECT_TRUE (requests.Take().empty());

    // A section's preset asks for that preset's scene names once.
    EXPECT_EQ (mirrors.TakeValue (M::SectionPresetId (5, 0), 12, requests).what, M::Taken::SectionPreset);
    // Section 1 uses preset 12 as well, and its scene names are already on order, so one read for
    // index 11 serves both sections.
    mirrors.TakeValue (M::SectionPresetId (5, 1), 12, requests);
    EXPECT_EQ (requests.Take(), std::vector<std::string> { "p 11" });
}

// Walks down the order of choice for the scene: the section's own, then the device default, then
// the one stored in the preset, then the first. A 0 at one level passes the choice to the next.
TEST (SongSetListMirrors, ATestSelectsTheSectionsSceneElseTheDefaultElseThePresetsStoredOne)
{
    struct Case
    {
        const char* what;
        int preset, scene, defaultScene;
        // The first flag says whether the preset's info has arrived, the second whether
        // GetTestTarget should find anything to select.
        bool infoRead, tests;
        int wantPreset, wantScene;
    };
    // Section preset 8 becomes index 7, scene 3 becomes 2 and default scene 2 becomes 1. The
    // stored scene 5 already counts from 0 and is passed on unchanged.
    const Case cases[] = {
        { "no preset", 0, 3, 2, true, false, 0, 0 },
        { "its own scene", 8, 3, 2, true, true, 7, 2 },
        { "the device's default scene", 8, 0, 2, true, true, 7, 1 },
        { "the preset's stored scene", 8, 0, 0, true, true, 7, 5 },
        { "the first before the preset is read", 8, 0, 0, false, true, 7, 0 },
    };
    for (const auto& c : cases)
    {
        M mirrors;
        RecordedRequests requests;
        mirrors.SelectSong (1);
        mirrors.TakeValue (M::DefaultSceneId(), c.defaultScene, requests);
        mirrors.TakeValue (M::SectionPresetId (1, 4), c.preset, requests);
        mirrors.TakeValue (M::SectionSceneId (1, 4), c.scene, requests);
        if (c.infoRead)
            mirrors.TakePresetInfo (Info (7, 5, "Lead"));
        M::TEST_TARGET target;
        ASSERT_EQ (mirrors.GetTestTarget (4, target), c.tests) << c.what;
        // Without a preset there is no target, so its fields are not compared.
        if (! c.tests)
            continue;
        EXPECT_EQ (target.preset, c.wantPreset) << c.what;
        EXPECT_EQ (target.scene, c.wantScene) << c.what;
    }
}

TEST (SongSetListMirrors, TheSceneListNamesTheScenesOnceThePresetIsRead)
{
    M mirrors;
    RecordedRequests requests;
    mirrors.SelectSong (0);
    mirrors.TakeValue (M::SectionPresetId (0, 2), 8, requests);
    mirrors.TakeValue (M::SectionSceneId (0, 2), 2, requests);
    juce::StringArray texts;
    juce::Array<int> ids;
    int selected = -1;
    mirrors.GetSceneChoices (2, texts, ids, selected);
    EXPECT_EQ (texts, juce::StringArray ({ "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "Default" }));
    // The ids are the values a section stores, so Default carries 0 although it stands last. The
    // selection is a row instead: scene 2 is row 1, scene 0 is row 8.
    EXPECT_EQ (ids, juce::Array<int> ({ 1, 2, 3, 4, 5, 6, 7, 8, 0 }));
    EXPECT_EQ (selected, 1);
    EXPECT_EQ (mirrors.GetSectionSceneText (2), "S2");

    ASSERT_TRUE (mirrors.TakePresetInfo (Info (7, 0, "  Lead  ")));
    // Emptied before each further call, so that no row of the earlier call can be taken for a new
    // one.
    texts.clear();
    ids.clear();
    mirrors.GetSceneChoices (2, texts, ids, selected);
    // The name arrives padded with spaces and is shown trimmed, behind the plain scene label that
    // stood there before.
    EXPECT_EQ (texts[1], "S2: Lead");
    EXPECT_EQ (mirrors.GetSectionSceneName (2), "Lead");
    EXPECT_EQ (mirrors.GetSectionPresetText (2, 1), "8");

    mirrors.TakeValue (M::SectionSceneId (0, 2), 0, requests);
    EXPECT_EQ (mirrors.GetSectionSceneName (2), "(Default Scene)");
    texts.clear();
    ids.clear();
    mirrors.GetSceneChoices (2, texts, ids, selected);
    EXPECT_EQ (selected, 8) << "Default is the last row";
}

TEST (SongSetListMirrors, APollIsDueOnceItsIntervalHasPassedWithFewRequestsWaiting)
{
    struct Case
    {
        const char* what;
        uint32_t now, interval;
        int pending;
        bool due;
    };
    // An interval of 0 turns polling off. The time passed must exceed the interval, so 1000 is not
    // enough and 1001 is, counted from 0 on a new object; exactly kMaxPendingForPoll waiting
    // requests are still accepted.
    const Case cases[] = {
        { "polling off", 100000, 0, 0, false },
        { "too many requests wait", 100000, 500, M::kMaxPendingForPoll + 1, false },
        { "the interval not passed", 1000, 1000, 0, false },
        { "the interval passed", 1001, 1000, M::kMaxPendingForPoll, true },
    };
    for (const auto& c : cases)
    {
        // A new object for each case, because a call that answers true also starts the next
        // interval.
        M mirrors;
        EXPECT_EQ (mirrors.IsPollDue (c.now, c.interval, c.pending), c.due) << c.what;
    }
    M mirrors;
    // The start lies 256 ticks before the 32-bit clock wraps, so 500 later it reads 244 and 501
    // later 245. The unsigned difference still gives 500 and 501. The refusal in between must not
    // restart the interval, or the last call would see only 1 tick.
    ASSERT_TRUE (mirrors.IsPollDue (0xFFFFFF00u, 500, 0));
    EXPECT_FALSE (mirrors.IsPollDue (0xFFFFFF00u + 500, 500, 0)) << "the same interval again";
    EXPECT_TRUE (mirrors.IsPollDue (0xFFFFFF00u + 501, 500, 0)) << "across the clock's wrap";
}
} // namespace
