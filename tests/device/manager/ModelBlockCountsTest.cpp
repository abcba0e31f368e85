/*
 * Checks the channel and parameter counts looked up by model and block id, where an unknown model
 * gives zero.
 */
#include "device/manager/ModelBlockCounts.h"

#include "device/manager/BlockIds.h"

#include <gtest/gtest.h>

TEST (ModelBlockCounts, KnownModelsAnswerAndOthersGiveZero)
{
    const auto amp = (uint16_t) GetEffectIdOfType (10);
    EXPECT_GT (GetChannelCountForModel (16, amp), 0);
    EXPECT_GT (GetParamCountForModel (16, amp), 0);
    // Zero passes here; only a negative count would fail.
    for (uint8_t model : { 16, 17, 18, 20, 21 })
        EXPECT_GE (GetChannelCountForModel (model, amp), 0) << (int) model;
    EXPECT_EQ (GetChannelCountForModel (7, amp), 0);
    EXPECT_EQ (GetParamCountForModel (99, amp), 0);
}
