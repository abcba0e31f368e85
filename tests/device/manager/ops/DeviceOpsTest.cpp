#include "device/manager/ops/DeviceOps.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
std::set<int> BeginCodesWith (bool DeviceOpTraits::* trait)
{
    std::set<int> codes;
    for (int i = 0; i < kNumDeviceOps; ++i)
        if (TraitsOf ((DeviceOp) i).*trait)
            codes.insert (RowOf ((DeviceOp) i).begin);
    return codes;
}
} // namespace

// The begin codes the panels have kept in their own lists: the grid's disabling begins,
// the block editor's and the control strip's disabling rows, and the commands' busy list.
TEST (DeviceOps, TraitsGiveTheBeginCodesThePanelsKeep)
{
    struct Case
    {
        const char* trait;
        bool DeviceOpTraits::* member;
        std::set<int> begins;
    };
    const Case cases[] = {
        { "changesGrid", &DeviceOpTraits::changesGrid,
          { 3, 7, 9, 21, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 55, 59, 61, 65, 71, 73, 79 } },
        { "disablesEditor", &DeviceOpTraits::disablesEditor,
          { 3, 7, 9, 11, 13, 15, 19, 21, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 57, 59, 61, 65, 71,
            75, 81, 85, 87, 115 } },
        { "disablesStrip", &DeviceOpTraits::disablesStrip,
          { 3, 7, 9, 15, 19, 21, 33, 35, 37, 39, 41, 43, 45, 47, 49, 55, 65, 115 } },
        { "busy", &DeviceOpTraits::busy, { 3, 7, 9, 15, 19, 21, 29, 35, 37, 39, 41, 43, 49, 81, 111, 115, 117 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (BeginCodesWith (c.member), c.begins) << c.trait;
}

TEST (DeviceOps, OperationsSharingABeginCodeShareTheirTraits)
{
    // A panel sees only the code, so two operations behind one code must agree.
    for (int i = 0; i < kNumDeviceOps; ++i)
        for (int j = i + 1; j < kNumDeviceOps; ++j)
        {
            if (RowOf ((DeviceOp) i).begin != RowOf ((DeviceOp) j).begin)
                continue;
            const auto a = TraitsOf ((DeviceOp) i), b = TraitsOf ((DeviceOp) j);
            EXPECT_EQ (a.changesGrid, b.changesGrid) << RowOf ((DeviceOp) i).id << " " << RowOf ((DeviceOp) j).id;
            EXPECT_EQ (a.disablesEditor, b.disablesEditor) << RowOf ((DeviceOp) i).id;
            EXPECT_EQ (a.disablesStrip, b.disablesStrip) << RowOf ((DeviceOp) i).id;
            EXPECT_EQ (a.busy, b.busy) << RowOf ((DeviceOp) i).id;
        }
}

TEST (DeviceOps, StepTextsNameTheReportedSteps)
{
    EXPECT_STREQ (StepText ((int) DeviceStep::PatchChange), "patch_change");
    EXPECT_STREQ (StepText ((int) DeviceStep::Begin), "begin communications");
    EXPECT_STREQ (StepText ((int) DeviceStep::AcquireDeviceLock), ""); // 4, 15 and 25 have no text
    EXPECT_STREQ (StepText (999), "");
    EXPECT_EQ ((int) DeviceStep::ClearEditorRefresh, 74);
}

TEST (DeviceOps, TraitsOfABeginCodeAreThoseOfItsOperations)
{
    ASSERT_TRUE (TraitsOfBeginCode (25).has_value());
    EXPECT_TRUE (TraitsOfBeginCode (25)->changesGrid);
    EXPECT_FALSE (TraitsOfBeginCode (25)->busy);
    ASSERT_TRUE (TraitsOfBeginCode (117).has_value());
    EXPECT_TRUE (TraitsOfBeginCode (117)->busy);
    // End codes, notices and the quiet listing's 0 begin nothing.
    for (int code : { 0, 1, 2, 26, 118, 119, -1 })
        EXPECT_FALSE (TraitsOfBeginCode (code).has_value()) << code;
}

TEST (DeviceOps, ACodeNamesTheFirstOperationThatBeginsOrEndsWithIt)
{
    struct Case
    {
        int code;
        DeviceOp op;
        bool begin;
    };
    for (const auto& c : { Case { 3, DeviceOp::QueryDeviceVersion, true }, Case { 26, DeviceOp::ChangePreset, false },
                           Case { 63, DeviceOp::BypassBlock, true }, Case { 72, DeviceOp::MoveBlock, false },
                           Case { 45, DeviceOp::ImportPresetBundle, true }, Case { 118, DeviceOp::ListPresetSceneNames, false } })
    {
        const auto found = OpOfCode (c.code);
        ASSERT_TRUE (found.has_value()) << c.code;
        EXPECT_EQ (found->op, c.op) << c.code;
        EXPECT_EQ (found->begin, c.begin) << c.code;
    }
    // Notices and the quiet listing's 0 name none.
    for (int code : { 0, 1, 2, 119, -1 })
        EXPECT_FALSE (OpOfCode (code).has_value()) << code;
}
