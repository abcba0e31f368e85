/*
 * Checks two conversions around global blocks: from a block's state to the link number the editor
 * shows, and from a request of the link control to the values sent. Both functions return whether
 * there is a result and write it through their last argument, so the output is compared only where
 * it means something.
 */
#include "editor/block/EditorGlobalBlock.h"

#include <gtest/gtest.h>

TEST (EditorGlobalBlock, ShowsTheLinkOnlyForBlocksThatCanLink)
{
    auto state = [] (int32_t number) {
        BLOCK_STATE s;
        // The number travels as an unsigned word, so -1 is stored with all bits set and has to
        // come back as -1.
        s.words[18] = (uint32_t) number;
        return s;
    };
    struct Case
    {
        uint16_t block;
        bool hasState;
        int32_t word;
        bool shown;
        int number;
    };
    // Both edges are covered: 36 is refused and 37 accepted, 209 accepted and 210 refused. Block
    // 60 without a state still shows, as number 0.
    const Case cases[] = {
        { 37, true, 3, true, 3 },   { 209, true, 0, true, 0 }, { 2, true, 8, true, 8 },
        { 36, true, 3, false, 0 },  { 210, true, 3, false, 0 }, { 1, true, 3, false, 0 },
        { 60, true, -1, false, -1 }, { 60, false, 0, true, 0 }, { 0, false, 0, false, 0 },
    };
    for (const auto& c : cases)
    {
        const auto s = state (c.word);
        int number = 99;
        EXPECT_EQ (GlobalBlockNumberOf (c.block, c.hasState ? &s : nullptr, number), c.shown) << c.block;
        if (c.shown || c.word < 0)
        {
            EXPECT_EQ (number, c.number) << c.block;
        }
    }
}

TEST (EditorGlobalBlock, RequestsBecomeTheLinkLoadAndUnlinkValues)
{
    struct Case
    {
        int request, index;
        bool sent;
        int number, kind;
    };
    // The index counts from 0 and the sent number from 1, so index 3 becomes 4; unlinking sends 0
    // whatever the index.
    const Case cases[] = {
        { EditorGlobalBlockControl::GBR_LINK, 0, true, 1, 0 },
        { EditorGlobalBlockControl::GBR_LOAD, 3, true, 4, 1 },
        { EditorGlobalBlockControl::GBR_LINK_AND_LOAD, 7, true, 8, 2 },
        { EditorGlobalBlockControl::GBR_UNLINK, 5, true, 0, 0 },
        { EditorGlobalBlockControl::GBR_NONE, 2, false, 0, 0 },
        { EditorGlobalBlockControl::GBR_LINK, -1, false, 0, 0 },
        { 9, 2, false, 0, 0 },
    };
    for (const auto& c : cases)
    {
        GLOBAL_BLOCK_SEND send;
        ASSERT_EQ (GlobalBlockSendOf (c.request, c.index, send), c.sent) << c.request << " " << c.index;
        if (c.sent)
        {
            EXPECT_EQ (send.number, c.number);
            EXPECT_EQ (send.kind, c.kind);
        }
    }
}
