/*
 * Checks the rules that turn a drop on a set list into slot writes. GetDropPosition maps the
 * pointer's place in a row to before, onto or after; GetRowMoveWrites and GetSongDropWrites turn
 * such a position into writes, which ApplySlotWrites lays over the old slots. The tests compare
 * the resulting slots as well as the list of slots written.
 */
#include "tools/setlists/flows/SetListDropRules.h"

#include <gtest/gtest.h>

namespace
{
// Songs A to E in slots 0 to 4 (values 1 to 5), Z in the last slot; X is song 24.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, X = 24, Z = 99;

SET_LIST_SLOTS Five()
{
    SET_LIST_SLOTS slots {};
    for (int i = 0; i < 5; ++i)
        slots[(size_t) i] = i + 1;
    // The last slot is filled so that a test sees whether an insert pushes its song off the end.
    slots[31] = Z;
    return slots;
}

std::vector<int> Head (const SET_LIST_SLOTS& slots, int n) { return { slots.begin(), slots.begin() + n }; }

// Shows slots that are rewritten with the value they had, which the applied result alone would
// hide.
std::vector<int> SlotsOf (const std::vector<SLOT_WRITE>& writes)
{
    std::vector<int> out;
    for (const auto& w : writes)
        out.push_back (w.slot);
    return out;
}

std::vector<int> Range (int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back (i);
    return out;
}
} // namespace

TEST (SetListDropRules, ThePositionFollowsThePointersPlaceInTheRow)
{
    // A row splits into rough thirds, with 0.33 and 0.66 both counted as onto. The last row has no
    // after: 0.8 in row 31 gives onto.
    struct CASE
    {
        int row;
        double fraction;
        DROP_POSITION expected;
    };
    const CASE cases[] = {
        { 4, 0.2, DROP_BEFORE }, { 4, 0.5, DROP_ONTO }, { 4, 0.8, DROP_AFTER }, { 31, 0.8, DROP_ONTO },
        { 31, 0.2, DROP_BEFORE }, { 0, 0.0, DROP_BEFORE }, { 0, 0.33, DROP_ONTO }, { 0, 0.66, DROP_ONTO },
        { -1, 0.5, DROP_NONE },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetDropPosition (c.row, c.fraction), c.expected) << c.row << " at " << c.fraction;
}

TEST (SetListDropRules, TheWorkedExamplesGiveTheirValuesAndWriteOnlyTheirSlots)
{
    struct CASE
    {
        const char* what;
        std::vector<SLOT_WRITE> writes;
        std::vector<int> head;
        std::vector<int> written;
        int last;
    };
    const auto slots = Five();
    // Moving a row shifts only the rows between, so row 0 after row 3 writes slots 0 to 3. X
    // before row 2 shifts everything from C on down by one: slot 31 takes the 0 of slot 30 and Z
    // is lost. X after row 31 would land past the end, so the checked slots keep their values
    // though all 32 are written. Onto replaces the song for X, but swaps two rows.
    const CASE cases[] = {
        { "row 0 after row 3", GetRowMoveWrites (slots, DROP_AFTER, 0, 3), { B, C, D, A, E, 0 }, Range (0, 3), Z },
        { "row 3 before row 1", GetRowMoveWrites (slots, DROP_BEFORE, 3, 1), { A, D, B, C, E, 0 }, Range (1, 3), Z },
        { "X before row 2", GetSongDropWrites (slots, DROP_BEFORE, 2, X), { A, B, X, C, D, E }, Range (0, 31), 0 },
        { "X onto row 2", GetSongDropWrites (slots, DROP_ONTO, 2, X), { A, B, X, D, E, 0 }, { 2 }, Z },
        { "X after row 31", GetSongDropWrites (slots, DROP_AFTER, 31, X), { A, B, C, D, E, 0 }, Range (0, 31), Z },
        { "row 1 onto row 4", GetRowMoveWrites (slots, DROP_ONTO, 1, 4), { A, E, C, D, B, 0 }, { 1, 4 }, Z },
    };
    for (const auto& c : cases)
    {
        const auto after = ApplySlotWrites (slots, c.writes);
        EXPECT_EQ (Head (after, 6), c.head) << c.what;
        EXPECT_EQ (after[31], c.last) << c.what;
        EXPECT_EQ (SlotsOf (c.writes), c.written) << c.what;
    }
}

TEST (SetListDropRules, ARowDroppedOnItselfWritesOnlyItsOwnValue)
{
    const auto slots = Five();
    for (const auto position : { DROP_ONTO, DROP_BEFORE, DROP_AFTER })
        EXPECT_EQ (GetRowMoveWrites (slots, position, 2, 2), (std::vector<SLOT_WRITE> { { 2, C } })) << position;
}

// issue 70: a stale selected row under a search dropped song 1; it drops nothing.
TEST (SetListDropRules, DropsWithoutARowASongOrAPositionChangeNothing)
{
    const auto slots = Five();
    // Songs run from 1 to 128 and slots from 0 to 31, so 0, 129, -1 and 32 lie just outside.
    EXPECT_TRUE (GetSongDropWrites (slots, DROP_BEFORE, 2, 0).empty());
    EXPECT_TRUE (GetSongDropWrites (slots, DROP_ONTO, 2, 129).empty());
    EXPECT_TRUE (GetSongDropWrites (slots, DROP_NONE, 2, X).empty());
    EXPECT_TRUE (GetSongDropWrites (slots, DROP_ONTO, -1, X).empty());
    EXPECT_TRUE (GetSongDropWrites (slots, DROP_ONTO, 32, X).empty());
    EXPECT_TRUE (GetRowMoveWrites (slots, DROP_NONE, 1, 3).empty());
    EXPECT_TRUE (GetRowMoveWrites (slots, DROP_AFTER, -1, 3).empty());
    EXPECT_TRUE (GetRowMoveWrites (slots, DROP_BEFORE, 1, 32).empty());
}
