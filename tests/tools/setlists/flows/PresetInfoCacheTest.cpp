/*
 * Checks a cache that keeps info blocks by preset number: which blocks it takes, what it reads
 * back from them, and when a preset may be asked for again. Blocks are built by Info and go in
 * through Take, and the getters are read afterwards. The request test moves a ManualClock by hand,
 * so a timeout needs no waiting.
 */
#include "tools/setlists/flows/PresetInfoCache.h"

#include "support/ManualClock.h"
#include "support/PresetInfoBlocks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
juce::MemoryBlock Info (int32_t preset, uint32_t scene, const char* thirdSceneName, size_t size = kPresetInfoBytes)
{
    // The name goes to scene 3, which lets a test tell it from an unnamed scene such as 1.
    return PresetInfoBlock (preset, scene, 3, thirdSceneName, size);
}

TEST (PresetInfoCache, TakesOnlyWholeBlocksOfPresetsItHolds)
{
    struct Case { int32_t preset; size_t size; bool taken; };
    // A block one byte short is refused, and a refusal must leave the preset invalid too.
    for (const auto& c : { Case { 6, kPresetInfoBytes, true }, Case { 1023, kPresetInfoBytes, true },
                           Case { 2000, kPresetInfoBytes, false }, Case { -1, kPresetInfoBytes, false },
                           Case { 6, kPresetInfoBytes - 1, false }, Case { 6, 640, false } })
    {
        PresetInfoCache cache;
        EXPECT_EQ (cache.Take (Info (c.preset, 3, "Chorus", c.size)), c.taken) << c.preset << " " << c.size;
        EXPECT_EQ (cache.IsValid (c.preset), c.taken) << c.preset;
    }
}

TEST (PresetInfoCache, GivesTheStoredSceneAndTrimmedSceneNames)
{
    PresetInfoCache cache;
    EXPECT_EQ (cache.GetStoredScene (6), -1);
    EXPECT_EQ (cache.GetSceneName (6, 3), "");
    ASSERT_TRUE (cache.Take (Info (6, 5, "  Chorus  ")));
    EXPECT_EQ (cache.GetStoredScene (6), 5);
    EXPECT_EQ (cache.GetSceneName (6, 3), "Chorus");
    EXPECT_EQ (cache.GetSceneName (6, 1), "");
    EXPECT_EQ (cache.GetSceneName (6, 9), "");
    EXPECT_EQ (cache.GetSceneName (6, 0), "");
}

TEST (PresetInfoCache, AsksOncePerPresetUntilTheRequestTimesOut)
{
    ManualClock clock;
    PresetInfoCache cache;
    EXPECT_TRUE (cache.BeginRequest (6));
    // After exactly 3000 the request still counts as open; one more frees preset 6. Preset 7 has
    // its own request and is not held back.
    clock.Advance (3000);
    EXPECT_FALSE (cache.BeginRequest (6));
    EXPECT_TRUE (cache.BeginRequest (7));
    clock.Advance (1);
    EXPECT_TRUE (cache.BeginRequest (6));
    EXPECT_FALSE (cache.BeginRequest (1024));
    EXPECT_FALSE (cache.BeginRequest (-1));
    // A new request drops what was known, until its answer comes.
    ASSERT_TRUE (cache.Take (Info (8, 0, "")));
    clock.Advance (5000);
    EXPECT_TRUE (cache.BeginRequest (8));
    EXPECT_FALSE (cache.IsValid (8));
}
} // namespace
