/*
 * Checks the translation between parameter actions and the numbers each model uses for them, in
 * both directions. The same number can mean different actions: 131 swaps scenes on model 0x10 but
 * asks for a block's state on 0x11, so the model always has to go with it.
 */
#include "device/link/DeviceProtocol.h"

#include <gtest/gtest.h>

TEST (DeviceProtocol, ActionCodesOfTheOtherModels)
{
    struct Case { uint8_t model; PARAM_ACTION action; int32_t code; };
    // 0 means that the model lacks the action, as 0x11 does for the NAM model name.
    const Case cases[] = {
        { 0x10, ACTION_SWAP_SCENES, 131 },         { 0x11, ACTION_SWAP_SCENES, 156 },    { 0x12, ACTION_SWAP_SCENES, 149 },
        { 0x10, ACTION_GET_BLOCK_STATE, 132 },     { 0x11, ACTION_GET_BLOCK_STATE, 131 }, { 0x12, ACTION_GET_BLOCK_STATE, 123 },
        { 0x11, ACTION_GET_NAM_MODEL_NAME, 0 },    { 0x12, ACTION_GET_NAM_MODEL_NAME, 177 },
        { 0x12, ACTION_UNLINK_GLOBAL_BLOCK, 121 }, { 0x11, ACTION_UNLINK_GLOBAL_BLOCK, 114 },
        { 0x11, ACTION_SET_PARAM, 9 },             { 0x12, ACTION_CHANGE_PRESET, 39 },
        // no parameter messages on the other models
        { 0x0F, ACTION_SET_PARAM, 0 },             { 0x14, ACTION_SET_PARAM, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetActionCode (c.model, c.action), c.code) << (int) c.model << " " << (int) c.action;
}

TEST (DeviceProtocol, ReplyNumbersMapBackToTheirAction)
{
    // action is a plain integer because a number without a match comes back unchanged, and such a
    // number need not be a listed action.
    struct Case { uint8_t model; int32_t code; int32_t action; };
    const Case cases[] = {
        { 0x11, 131, ACTION_GET_BLOCK_STATE },     { 0x12, 123, ACTION_GET_BLOCK_STATE },
        { 0x12, 121, ACTION_UNLINK_GLOBAL_BLOCK }, { 0x12, 122, ACTION_GET_GLOBAL_LINK },
        { 0x11, 156, ACTION_SWAP_SCENES },         { 0x12, 177, ACTION_GET_NAM_MODEL_NAME },
        // numbers the model gives to no other action stay as they are
        { 0x11, 132, 132 },                        { 0x12, 131, 131 },   { 0x11, 26, 26 },
        { 0x10, 131, 131 },                        { 0x14, 123, 123 },
        // 0 is the number of an action model 0x11 lacks, not a reply of it
        { 0x11, 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetActionOfCode (c.model, c.code), c.action) << (int) c.model << " " << c.code;
}
