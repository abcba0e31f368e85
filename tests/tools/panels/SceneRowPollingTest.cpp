/*
 * Checks when a scene row sends requests and which ones, with no device involved. Recorder stands
 * in as the sender and writes requests down as text, while the tests supply clock values and
 * replies by hand, so no real time passes. The row starts on scene 2 with scene 0 current, so its
 * changes go out as per-scene actions until a test moves the current scene.
 */
#include "tools/panels/SceneRowPolling.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
/** Records every request as "action block scene value". */
struct Recorder final : SceneRowSender
{
    std::vector<std::string> sent;
    int refusals = 0; // renames refused before one is accepted
    int renames = 0;

    void Add (int action, int block, int scene, int value)
    {
        sent.push_back (std::to_string (action) + " " + std::to_string (block) + " " + std::to_string (scene) + " "
                        + std::to_string (value));
    }
    // Requests without a scene are recorded with -1, and queries without a parameter with value 0.
    // "57 58 -1 1" is thus a modifier query for parameter 1 of block 58.
    void QueryChannel (int b, int s) override { Add (88, b, s, 0); }
    void QueryBypass (int b, int s) override { Add (90, b, s, 0); }
    void QueryModifier (int b, int p) override { Add (57, b, -1, p); }
    void SetCurrentBypass (int b, int v) override { Add (18, b, -1, v); }
    void SetSceneBypass (int b, int s, int v) override { Add (89, b, s, v); }
    void SetCurrentChannel (int b, int v) override { Add (22, b, -1, v); }
    void SetSceneChannel (int b, int s, int v) override { Add (87, b, s, v); }
    // Renames are counted here and never added to sent.
    bool SubmitSceneName (int, const std::vector<char>&) override
    {
        ++renames;
        // With refusals at 2, the calls return false, false, then true. The counter then goes
        // below zero, so later calls are accepted too.
        return refusals-- <= 0;
    }
    size_t Count (int action) const
    {
        size_t n = 0;
        // Searching backwards from position 0 tests the prefix only, and the trailing space keeps
        // action 8 from matching "88 58 2 0".
        for (const auto& s : sent)
            n += s.rfind (std::to_string (action) + " ", 0) == 0 ? 1 : 0;
        return n;
    }
};

struct SceneRow : ::testing::Test
{
    SceneRow()
    {
        row.SetScene (2);
        row.SetCurrentScene (0);
    }
    // Declared before row, which is constructed with it.
    Recorder sender;
    SceneRowPolling row { sender };
};
} // namespace

TEST_F (SceneRow, PollsThreeKindsPerColumnAndNoModifierWithoutBypassParam)
{
    row.SetColumnBlock (0, 58, 1);
    row.SetColumnBlock (1, 2, SceneRowPolling::kNoBypassParam); // Controllers
    row.Poll (1000, 100);
    EXPECT_EQ (sender.sent, (std::vector<std::string> { "88 58 2 0", "90 58 2 0", "57 58 -1 1", "88 2 2 0", "90 2 2 0" }));
}

TEST_F (SceneRow, NoQueryOfAKindWhileItsLastIsUnansweredAndYoung)
{
    row.SetColumnBlock (0, 58, 1);
    // In steps of 33, the first tick at least 3000 ms after 1000 is 4003, followed by 7006 and
    // 10009. The next would fall after 11000, hence four queries.
    for (uint32_t t = 1000; t <= 11000; t += 33)
        row.Poll (t, 300);
    // Unanswered, each kind goes again only after its 3000 ms: at 1000, 4000+, 7000+, 10000+.
    EXPECT_EQ (sender.Count (88), 4u);
    EXPECT_EQ (sender.Count (90), 4u);
    EXPECT_EQ (sender.Count (57), 4u);

    // Answered, one of each per interval.
    sender.sent.clear();
    // Starting at 20000 puts the last unanswered query more than 3000 ms in the past, so it cannot
    // hold back the first poll.
    for (uint32_t t = 20000; t <= 30000; t += 33)
    {
        row.Poll (t, 300);
        row.OnChannelReply (58, 1);
        row.OnBypassReply (58, 0);
        row.OnModifierReply (58, 0);
    }
    // The range leaves room for tick rounding: an interval of 300 takes ten ticks, or 330 ms,
    // giving 31 queries in 10 seconds, against 34 at exactly 300 ms.
    EXPECT_GE (sender.Count (88), 30u);
    EXPECT_LE (sender.Count (88), 34u);
    EXPECT_EQ (sender.Count (88), sender.Count (57));
}

TEST_F (SceneRow, SuspendedPollingSendsNothing)
{
    row.SetColumnBlock (0, 58, 1);
    // An interval of 0 means suspended, not "poll on every tick".
    row.Poll (1000, 0);
    EXPECT_TRUE (sender.sent.empty());
}

TEST_F (SceneRow, TwoColumnsOfOneBlockFollowOneReply)
{
    row.SetColumnBlock (0, 58, 1);
    row.SetColumnBlock (2, 58, 1);
    EXPECT_EQ (row.OnChannelReply (58, 3), (std::vector<int> { 0, 2 }));
    EXPECT_EQ (row.GetColumn (2).polled[SceneRowPolling::kChannel].value, 3);
    // Block id 0 matches no column, not even those that were never given a block.
    EXPECT_TRUE (row.OnChannelReply (0, 3).empty());
}

TEST_F (SceneRow, BypassClickSendsTheOppositeOfThePolledState)
{
    row.SetColumnBlock (0, 58, 1);
    row.OnBypassReply (58, 1);
    EXPECT_TRUE (row.ToggleBypass (0, true));
    // Once the row's own scene is the current one, the same click goes out as action 18 without a
    // scene, instead of 89.
    row.SetCurrentScene (2);
    row.OnBypassReply (58, 0);
    EXPECT_TRUE (row.ToggleBypass (0, true));
    EXPECT_EQ (sender.sent, (std::vector<std::string> { "89 58 2 0", "18 58 -1 1" }));

    // A modifier on the bypass: nothing is sent, the caller warns.
    row.OnModifierReply (58, 1);
    EXPECT_FALSE (row.ToggleBypass (0, true));
    // A block the model cannot bypass gets nothing.
    row.OnModifierReply (58, 0);
    // Returns true although nothing is sent, because false is what tells the caller to warn about
    // a modifier.
    EXPECT_TRUE (row.ToggleBypass (0, false));
    EXPECT_EQ (sender.sent.size(), 2u);
}

TEST_F (SceneRow, ChannelGoesTo22InTheCurrentSceneAnd87Elsewhere)
{
    // The scene argument decides, not the row's own scene: 2 goes through 87 while scene 0 is
    // current and through 22 once 2 is current, and 5 still uses 87.
    row.SetChannelInScene (2, 58, 1);
    row.SetCurrentScene (2);
    row.SetChannelInScene (2, 58, 3);
    row.SetChannelInScene (5, 58, 0);
    EXPECT_EQ (sender.sent, (std::vector<std::string> { "87 58 2 1", "22 58 -1 3", "87 58 5 0" }));
}

TEST (SceneRowMasks, CopyToEnd)
{
    // Bit n stands for scene n, and the mask covers the scenes after the given one: scene 2 sets
    // bits 3 to 7, which is 0xF8. The last scene and an invalid -1 both give 0.
    const struct { int scene, mask; } cases[] = { { 0, 0xFE }, { 2, 0xF8 }, { 6, 0x80 }, { 7, 0 }, { -1, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ (SceneRowPolling::CopyToEndMask (c.scene), c.mask) << c.scene;
}

TEST_F (SceneRow, AllBlocksSkipsLinkedBypassesAndMissingChannels)
{
    uint32_t cells[84] = {};
    cells[0] = 37;    // input: an effect block
    cells[1] = 58;    // two channels
    cells[2] = 70;    // last word not 0: not bypassed from here
    cells[3] = 1030;  // a shunt
    cells[4] = 2;     // Controllers
    cells[5] = 118;   // no state record
    // Returns false for a block without a state record, and otherwise fills in its channel count
    // and last word.
    const SceneRowPolling::BlockFacts facts = [] (int id, int& count, uint32_t& last) {
        if (id == 118)
            return false;
        count = id == 58 ? 2 : 4;
        last = id == 70 ? 1u : 0u;
        return true;
    };
    // The predicate accepts every id, so the skipping of 70, 1030, 2 and 118 has to come from the
    // facts and the row's own checks.
    row.SetAllBlocksBypass (cells, facts, 1, [] (int) { return true; });
    EXPECT_EQ (sender.sent, (std::vector<std::string> { "89 37 2 1", "89 58 2 1" }));
    sender.sent.clear();
    // Channels count from zero, so channel 2 does not exist on block 58 with its two. Block 70 is
    // included this time, because its last word only rules out the bypass.
    row.SetAllBlocksChannel (cells, facts, 2);
    EXPECT_EQ (sender.sent, (std::vector<std::string> { "87 37 2 2", "87 70 2 2" }));
}

// Issue 76: a rename refused while an earlier one is queued is submitted again on the
// next polls until accepted, and a newer one replaces it.
TEST_F (SceneRow, RefusedRenameIsSubmittedAgainUntilAccepted)
{
    // Rename makes the first attempt and the poll at 1000 the second, both refused. The poll at
    // 1200 makes the third, which is accepted, so the one at 1400 submits nothing and the count
    // stays at 3.
    sender.refusals = 2;
    row.Rename ({ 'A' });
    EXPECT_TRUE (row.HasRefusedName());
    row.Poll (1000, 100);
    EXPECT_TRUE (row.HasRefusedName());
    row.Poll (1050, 100); // inside the interval: not yet
    EXPECT_EQ (sender.renames, 2);
    row.Poll (1200, 100);
    EXPECT_FALSE (row.HasRefusedName());
    row.Poll (1400, 100);
    EXPECT_EQ (sender.renames, 3);
}
