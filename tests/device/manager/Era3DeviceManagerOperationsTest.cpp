/*
 * Pins the device manager's table of operations against a literal copy: order, names, notification
 * ids, step codes and display settings. One test walks the manager's operations by index and
 * compares each with the row at the same index, so a new, removed or moved operation needs the
 * same change in the rows. Step lists are read by moving an operation's step index, with no
 * operation being started. The other test checks that entries which look alike are still separate
 * objects.
 */
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A step whose third time-out skips it instead of failing the operation.
constexpr int kSkippable = 1000;

// One expected table entry. Neither the name nor the ids identify an entry: "Library Query"
// appears twice with different ids, and three bypass operations share 63 and 64. The position in
// the array is what ties a row to its operation.
struct OperationRow
{
    const char* name;
    // Notification ids for the start and the end of the operation. The last row has 0 for both.
    int begin, end;
    // Step codes in running order. Each list in the table starts with code 0 and ends with code 1.
    // A skippable step has kSkippable added, so 1005 stands for code 5 in a step that may be
    // skipped.
    std::vector<int> steps;
    // The two settings are independent: "Update all presets" has the busy cursor without the
    // progress display.
    bool showsProgress, showsBusyCursor;
    // Delay in milliseconds: 0 for importing and exporting a user cab, 125 in the other rows.
    int progressDelayMs;
};

// The table as the panels and the time-out report know it. Issue 5: Copy Layout and the
// two Copy Switch operations copy, and the report must not call them "Clear ...".
const OperationRow kGolden[] = {
        { "Query device version", 3, 4, { 0, 4, 5 + kSkippable, 6, 8, 7, 73, 1 }, true, true, 125 },
        { "Initialization", 7, 8, { 0, 14, 16, 1 }, true, true, 125 },
        { "Query device name", 5, 6, { 0, 7, 1 }, true, true, 125 },
        { "Library Load", 9, 10, { 0, 9, 1 }, true, true, 125 },
        { "Query All Param Definitions", 15, 16, { 0, 10, 13, 15, 12, 74, 1 }, true, true, 125 },
        { "Query Param Definition", 17, 18, { 0, 11, 1 }, false, false, 125 },
        { "Refresh Preset Names", 19, 20, { 0, 12, 1 }, true, true, 125 },
        { "Refresh Cabinet Names", 21, 22, { 0, 13, 1 }, true, true, 125 },
        { "Refresh NAM Models", 23, 24, { 0, 15, 1 }, true, true, 125 },
        { "Change Preset", 25, 26, { 0, 18, 1 }, true, true, 125 },
        { "Revert Preset", 27, 28, { 0, 19, 1 }, true, true, 125 },
        { "Clear Preset", 29, 30, { 0, 20, 1 }, true, true, 125 },
        { "Set Preset Name", 31, 32, { 0, 21, 1 }, true, true, 125 },
        { "Save Preset", 33, 34, { 0, 17, 1 }, true, true, 125 },
        { "File Snapshot", 35, 36, { 0, 26, 1 }, true, true, 125 },
        { "File Export to Sysex", 37, 38, { 0, 26, 1 }, true, true, 125 },
        { "Get Preset Data", 39, 40, { 0, 26, 1 }, true, true, 125 },
        { "File Export to Templates", 41, 42, { 0, 26, 1 }, true, true, 125 },
        { "Export Preset Bundle", 47, 48, { 0, 29, 1 }, true, true, 125 },
        { "Import Preset Bundle", 45, 46, { 0, 28, 1 }, true, true, 125 },
        { "Paste Preset", 43, 44, { 0, 33, 36, 1 }, true, true, 125 },
        { "Change Scene", 49, 50, { 0, 22, 1 }, true, true, 125 },
        { "Set Scene Name", 51, 52, { 0, 23, 1 }, true, true, 125 },
        { "Copy Scene", 53, 54, { 0, 24, 1 }, true, true, 125 },
        { "Swap Scenes", 55, 56, { 0, 25, 1 }, true, true, 125 },
        { "Set Tempo", 57, 58, { 0, 37, 1 }, true, true, 125 },
        { "Delete Block", 59, 60, { 0, 2, 38, 39, 40, 3, 1 }, true, true, 125 },
        { "Insert Block", 61, 62, { 0, 2, 38, 42, 43, 44, 3, 1 }, true, true, 125 },
        { "Bypass Block", 63, 64, { 0, 45, 1 }, false, false, 125 },
        { "Set bypass in all scenes", 63, 64, { 0, 46, 1 }, true, true, 125 },
        { "Bypass all blocks in current scene", 63, 64, { 0, 47, 1 }, true, true, 125 },
        { "Reset Block", 73, 74, { 0, 51, 1 }, false, false, 125 },
        { "Set Channel", 65, 66, { 0, 48, 1 }, true, true, 125 },
        { "Set Channel in all scenes", 65, 66, { 0, 49, 1 }, true, true, 125 },
        { "Copy Channel", 67, 68, { 0, 50, 1 }, true, true, 125 },
        { "Block Connect", 75, 76, { 0, 54, 1 }, true, true, 125 },
        { "Move Block", 71, 72, { 0, 38, 2, 52, 3, 1 }, true, true, 125 },
        { "Swap Blocks", 71, 72, { 0, 53, 1 }, true, true, 125 },
        { "Block Copy", 77, 78, { 0, 56, 1 }, true, true, 125 },
        { "Block Paste", 79, 80, { 0, 57, 1 }, true, true, 125 },
        { "Library Query", 11, 12, { 0, 55, 1 }, true, true, 125 },
        { "Library Query", 13, 14, { 0, 55, 1 }, true, true, 125 },
        { "Import User Cab", 81, 82, { 0, 34, 36, 1 }, true, true, 0 },
        { "Export User Cab", 83, 84, { 0, 27, 1 }, true, true, 0 },
        { "Channel Copy", 85, 86, { 0, 58, 1 }, true, true, 125 },
        { "Channel Paste", 87, 88, { 0, 59, 1 }, true, true, 125 },
        { "Channel Copy to All", 89, 90, { 0, 60, 1 }, true, true, 125 },
        { "Clear Layout", 91, 92, { 0, 61, 1 }, true, true, 125 },
        { "Copy Layout", 93, 94, { 0, 62, 1 }, true, true, 125 },
        { "Paste Layout", 95, 96, { 0, 63, 1 }, true, true, 125 },
        { "Clear Switch", 97, 98, { 0, 64, 1 }, true, true, 125 },
        { "Copy Switch", 99, 100, { 0, 65, 1 }, true, true, 125 },
        { "Paste Switch", 101, 102, { 0, 66, 1 }, true, true, 125 },
        { "Swap Switch", 103, 104, { 0, 67, 1 }, true, true, 125 },
        { "Clear Switch", 105, 106, { 0, 68, 1 }, true, true, 125 },
        { "Copy Switch", 107, 108, { 0, 69, 1 }, true, true, 125 },
        { "Paste Switch", 109, 110, { 0, 70, 1 }, true, true, 125 },
        { "Download", 111, 112, { 0, 35, 36, 1 }, true, true, 125 },
        { "Unlink All Global Blocks", 113, 114, { 0, 71, 1 }, true, true, 125 },
        { "Batch set a block's parameter", 115, 116, { 0, 30, 1 }, true, true, 125 },
        { "Update all presets", 115, 116, { 0, 31, 1 }, false, true, 125 },
        { "Listing preset and scene names", 117, 118, { 0, 32, 1 }, true, true, 125 },
        { "Listing preset and scene names", 0, 0, { 0, 72, 1 }, true, true, 125 },
};

// Reads the step codes of an operation in the form the table uses. This changes the operation
// while it runs, so it needs a non-const reference.
std::vector<int> StepsOf (PresetStateMachine& op)
{
    std::vector<int> steps;
    for (int i = 0; i < op.GetNumSteps(); ++i)
    {
        // The fail flag can be asked just for the current step, so the index has to move along
        // with the loop. Without this line each step would be judged by the flag of the same one.
        op.SetStepIndex (i);
        // A fail flag of 0 marks a skippable step. Real codes lie far below 1000, so adding the
        // mark cannot make two different steps look equal.
        steps.push_back (op.GetStepCode (i) + (op.GetCurrentStepFailFlag() == 0 ? kSkippable : 0));
    }
    // Puts the operation back at its first step, so that the walk leaves no trace in it.
    op.SetStepIndex (0);
    return steps;
}
} // namespace

TEST (Era3DeviceManagerOperations, TableKeepsItsNamesCodesStepsAndSettingsInOrder)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    // This must stop the test on a mismatch, since the loop runs to the manager's count and would
    // otherwise read past the end of kGolden.
    ASSERT_EQ (dm.GetNumOperations(), (int) std::size (kGolden));
    for (int i = 0; i < dm.GetNumOperations(); ++i)
    {
        // GetOperation gives a const reference, but StepsOf has to move the step index.
        auto& op = const_cast<PresetStateMachine&> (dm.GetOperation (i));
        const auto& row = kGolden[i];
        // No row uses -1, so ids that were not filled in cannot match by chance, not even in the
        // last row with its zeros.
        int begin = -1, end = -1;
        op.GetNotificationIds (begin, end);
        EXPECT_EQ (op.GetName(), juce::String (row.name)) << i;
        EXPECT_EQ (begin, row.begin) << row.name;
        EXPECT_EQ (end, row.end) << row.name;
        EXPECT_EQ (StepsOf (op), row.steps) << row.name;
        EXPECT_EQ (op.ShowsProgress(), row.showsProgress) << row.name;
        EXPECT_EQ (op.ShowsBusyCursor(), row.showsBusyCursor) << row.name;
        EXPECT_EQ (op.GetProgressDelay(), row.progressDelayMs) << row.name;
        // Checked after StepsOf has run, so it also shows that walking the steps does not make an
        // operation active.
        EXPECT_FALSE (op.IsActive()) << row.name;
    }
}

// Compares addresses, not contents, and takes each pair once by starting j after i. Equal names,
// ids or steps are allowed; sharing one object is not.
TEST (Era3DeviceManagerOperations, EveryOperationIsItsOwnObject)
{
    ScriptedTransport transport;
    TestDeviceManager dm (&transport);
    // Operations that share codes must still be apart: a starter refuses only its own.
    for (int i = 0; i < dm.GetNumOperations(); ++i)
        for (int j = i + 1; j < dm.GetNumOperations(); ++j)
            EXPECT_NE (&dm.GetOperation (i), &dm.GetOperation (j)) << i << " " << j;
    // Ties both ends of the table to named members, which the pairwise check cannot do.
    EXPECT_EQ (&dm.GetOperation (0), &dm.m_opQueryDeviceVersion);
    EXPECT_EQ (&dm.GetOperation (dm.GetNumOperations() - 1), &dm.m_opListPresetSceneNamesQuiet);
}
