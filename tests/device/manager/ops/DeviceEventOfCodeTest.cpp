#include "device/manager/ops/DeviceEventOfCode.h"

#include <gtest/gtest.h>

TEST (DeviceEventOfCode, AnOperationsCodeIsItsEventAndAnyOtherANotice)
{
    const auto begin = DeviceEventOfCode (25, 1, 1);
    ASSERT_TRUE (begin.op.has_value());
    EXPECT_EQ (*begin.op, DeviceOp::ChangePreset);
    EXPECT_EQ (begin.phase, DevicePhase::Begin);
    EXPECT_EQ (begin.code, 25);
    EXPECT_EQ (begin.status[0], 1);
    EXPECT_EQ (begin.status[1], 1);

    const auto end = DeviceEventOfCode (116);
    ASSERT_TRUE (end.op.has_value());
    EXPECT_EQ (*end.op, DeviceOp::BatchSetParam); // shares its codes with Update all presets
    EXPECT_EQ (end.phase, DevicePhase::End);

    for (int code : { 0, 1, 2, 119 })
    {
        const auto notice = DeviceEventOfCode (code);
        EXPECT_FALSE (notice.op.has_value()) << code;
        EXPECT_EQ (notice.phase, DevicePhase::Notice) << code;
        EXPECT_EQ (notice.code, code);
    }
}
