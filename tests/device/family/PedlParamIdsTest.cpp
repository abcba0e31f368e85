#include "device/family/PedlParamIds.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
DEVICE_INFO Firmware (uint32_t major)
{
    DEVICE_INFO info;
    info.model = 0x10;
    info.major = major;
    return info;
}

using P = PedlParamMap;
} // namespace

TEST (PedlParamIds, SwitchCategoryLinkAndSetListParamsMapToTheirAddressesAndBack)
{
    uint16_t block = 0, param = 0;
    ASSERT_TRUE (PedlSwitchCategoryParam (false, 8, 11, block, param));
    EXPECT_EQ (block, 199);
    EXPECT_EQ (param, 1079);
    int layout = -1, sw = -1;
    ASSERT_TRUE (PedlSwitchFromCategoryParam (false, 1079, layout, sw));
    EXPECT_EQ (layout, 8);
    EXPECT_EQ (sw, 11);

    ASSERT_TRUE (PedlLayoutLinkParam (true, 0, 0, 1, block, param));
    EXPECT_EQ (param, 4730);

    int w = -1, value = -1;
    ASSERT_TRUE (PresetPedlFromValueParam (true, 105, w, value));
    EXPECT_EQ (w, 5);
    EXPECT_EQ (value, 3);

    int setList = -1, entry = -1;
    ASSERT_TRUE (SetListFromEntryParam (14488 + 32 * 3 + 31, setList, entry));
    EXPECT_EQ (setList, 3);
    EXPECT_EQ (entry, 31);

    EXPECT_EQ (GetPedlLinkCount(), 2);
}

TEST (PedlParamIds, EachFieldSitsAtItsFixedBlockAndParameter)
{
    struct Address { bool ok; uint16_t block, param; };
    uint16_t b = 0, p = 0;
    auto at = [&] (bool ok) { return Address { ok, b, p }; };
    auto expect = [] (Address a, uint16_t block, uint16_t param)
    {
        EXPECT_TRUE (a.ok);
        EXPECT_EQ (a.block, block);
        EXPECT_EQ (a.param, param);
    };
    expect (at (PedlLayoutNameParam (1, b, p)), 199, 1976);
    expect (at (PedlSwitchLabelParam (true, 1, 2, b, p)), 199, 2241 + 22 + 132);
    expect (at (PedlSwitchLabelParam (false, 0, 0, b, p)), 199, 3429);
    expect (at (PedlConfigParam (3, b, p)), 199, 5606);
    expect (at (PedlSwitchRingColorParam (8, 11, b, p)), 199, 4618 + 11 + 96);
    expect (at (PedlLayoutViewParam (true, 0, 0, 1, b, p)), 199, 5653);
    expect (at (PedlLayoutViewParam (false, 8, 11, 4, b, p)), 199, 6516);
    expect (at (PedlLayoutLinkParam (false, 8, 11, 4, b, p)), 199, 5593);
    expect (at (PresetPedlLabelParam (false, 1, b, p)), 200, 707);
    expect (at (PresetPedlSettingParam (0, b, p)), 200, 1069);
    expect (at (PresetPedlLinkParam (true, 0, 1, b, p)), 200, 1093);
    expect (at (PresetPedlViewParam (false, 23, 4, b, p)), 200, 1405 + 96 + 23);
    expect (at (SongNameParam (127, b, p)), 1, 8470 + 635);
    expect (at (SetListNameParam (3, b, p)), 1, 14632);
    expect (at (CurrentSetListParam (b, p)), 1, 14637);
    expect (at (DefaultSceneParam (b, p)), 1, 105);
}

TEST (PedlParamIds, SongAndSetListInversesSplitTheirBlocksAndSkipTheGaps)
{
    int a = -1, b = -1;
    ASSERT_TRUE (SetListFromEntryParam (14488 + 32 * 3 + 31, a, b));
    EXPECT_EQ (a, 3);
    EXPECT_EQ (b, 31);
    ASSERT_TRUE (SongSectionFromNameParam (9110 + 30 * 127 + 25, a, b));
    EXPECT_EQ (a, 127);
    EXPECT_EQ (b, 5);

    // The three ids between the blocks belong to no value.
    for (const uint16_t gap : { 13718, 14487, 14616 })
    {
        EXPECT_FALSE (SongFromNameParam (gap, a)) << gap;
        EXPECT_FALSE (SongSectionFromNameParam (gap, a, b)) << gap;
        EXPECT_FALSE (SongSectionFromPresetParam (gap, a, b)) << gap;
        EXPECT_FALSE (SongSectionFromSceneParam (gap, a, b)) << gap;
        EXPECT_FALSE (SetListFromEntryParam (gap, a, b)) << gap;
        EXPECT_FALSE (SetListFromNameParam (gap, a)) << gap;
    }
}

TEST (PedlParamIds, LayoutSwitchMapsRoundTrip)
{
    using Forward = bool (*) (bool, int, int, uint16_t&, uint16_t&);
    using Inverse = bool (*) (bool, uint16_t, int&, int&);
    struct Map { Forward forward; Inverse inverse; };
    const Map maps[] = {
        { PedlSwitchCategoryParam, PedlSwitchFromCategoryParam },
        { PedlSwitchFunctionParam, PedlSwitchFromFunctionParam },
        { PedlSwitchDisplayParam, PedlSwitchFromDisplayParam },
    };

    std::set<int> used;
    for (const auto& m : maps)
        for (bool tap : { true, false })
            for (int n = 0; n < P::kLayouts; ++n)
                for (int s = 0; s < P::kSwitches; ++s)
                {
                    uint16_t block = 0, param = 0;
                    ASSERT_TRUE (m.forward (tap, n, s, block, param));
                    EXPECT_EQ (block, 199);
                    EXPECT_TRUE (used.insert (param).second) << param;
                    int layout = -1, sw = -1;
                    ASSERT_TRUE (m.inverse (tap, param, layout, sw));
                    EXPECT_EQ (layout, n);
                    EXPECT_EQ (sw, s);
                }
    EXPECT_EQ (*used.begin(), 0);
    EXPECT_EQ (*used.rbegin(), 1295);
}

TEST (PedlParamIds, ValueMapsRoundTrip)
{
    for (bool tap : { true, false })
        for (int n = 0; n < P::kLayouts; ++n)
            for (int s = 0; s < P::kSwitches; ++s)
                for (int v = 0; v < P::kValues; ++v)
                {
                    uint16_t block = 0, param = 0;
                    ASSERT_TRUE (PedlSwitchValueParam (tap, n, s, v, block, param));
                    int layout = -1, sw = -1, value = -1;
                    ASSERT_TRUE (PedlSwitchFromValueParam (tap, param, layout, sw, value));
                    EXPECT_EQ (layout, n);
                    EXPECT_EQ (sw, s);
                    EXPECT_EQ (value, v);
                }

    for (bool tap : { true, false })
        for (int w = 0; w < P::kPresetSwitches; ++w)
            for (int v = 0; v < P::kValues; ++v)
            {
                uint16_t block = 0, param = 0;
                ASSERT_TRUE (PresetPedlValueParam (tap, w, v, block, param));
                EXPECT_EQ (block, 200);
                int sw = -1, value = -1;
                ASSERT_TRUE (PresetPedlFromValueParam (tap, param, sw, value));
                EXPECT_EQ (sw, w);
                EXPECT_EQ (value, v);
            }
}

TEST (PedlParamIds, LinkAndViewMapsRoundTrip)
{
    for (bool tap : { true, false })
        for (int k = 1; k <= 4; ++k)
            for (int n = 0; n < P::kLayouts; ++n)
                for (int s = 0; s < P::kSwitches; ++s)
                {
                    uint16_t block = 0, param = 0;
                    int layout = -1, sw = -1;
                    ASSERT_TRUE (PedlLayoutLinkParam (tap, n, s, k, block, param));
                    ASSERT_TRUE (PedlLayoutFromLinkParam (param, layout, sw));
                    EXPECT_EQ (layout, n);
                    EXPECT_EQ (sw, s);

                    layout = sw = -1;
                    ASSERT_TRUE (PedlLayoutViewParam (tap, n, s, k, block, param));
                    ASSERT_TRUE (PedlLayoutFromViewParam (param, layout, sw));
                    EXPECT_EQ (layout, n);
                    EXPECT_EQ (sw, s);
                }

    int layout = 7, sw = 7;
    for (int param : { 4729, 5594, 5652, 6517, 0 })
    {
        EXPECT_FALSE (PedlLayoutFromLinkParam ((uint16_t) param, layout, sw));
        EXPECT_FALSE (PedlLayoutFromViewParam ((uint16_t) param, layout, sw));
    }
    EXPECT_EQ (layout, 7);
    EXPECT_EQ (sw, 7);
}

TEST (PedlParamIds, PresetPedlMapsRoundTrip)
{
    using Forward = bool (*) (bool, int, uint16_t&, uint16_t&);
    using Inverse = bool (*) (bool, uint16_t, int&);
    struct Map { Forward forward; Inverse inverse; };
    const Map maps[] = {
        { PresetPedlCategoryParam, PresetPedlFromCategoryParam },
        { PresetPedlFunctionParam, PresetPedlFromFunctionParam },
        { PresetPedlDisplayParam, PresetPedlFromDisplayParam },
    };
    for (const auto& m : maps)
        for (bool tap : { true, false })
            for (int w = 0; w < P::kPresetSwitches; ++w)
            {
                uint16_t block = 0, param = 0;
                ASSERT_TRUE (m.forward (tap, w, block, param));
                EXPECT_EQ (block, 200);
                int back = -1;
                ASSERT_TRUE (m.inverse (tap, param, back));
                EXPECT_EQ (back, w);
            }

    for (int n = 0; n < P::kLayouts; ++n)
        for (int s = 0; s < P::kSwitches; ++s)
        {
            uint16_t block = 0, param = 0;
            ASSERT_TRUE (PresetPedlSwitchParam (n, s, block, param));
            int layout = -1, sw = -1;
            ASSERT_TRUE (PresetPedlFromSwitchParam (param, layout, sw));
            EXPECT_EQ (layout, n);
            EXPECT_EQ (sw, s);
        }

    for (int n = 0; n < P::kLayouts; ++n)
    {
        uint16_t block = 0, param = 0;
        ASSERT_TRUE (PedlLayoutNameParam (n, block, param));
        for (int offset = 0; offset < 32; ++offset)
        {
            int layout = -1;
            ASSERT_TRUE (PedlLayoutFromNameParam ((uint16_t) (param + offset), layout));
            EXPECT_EQ (layout, n);
        }
    }
}

TEST (PedlParamIds, SongAndSetListMapsRoundTrip)
{
    for (int song = 0; song < P::kSongs; ++song)
    {
        uint16_t block = 0, param = 0;
        int a = -1, b = -1;
        ASSERT_TRUE (SongNameParam (song, block, param));
        EXPECT_EQ (block, 1);
        ASSERT_TRUE (SongFromNameParam (param, a));
        EXPECT_EQ (a, song);

        for (int section = 0; section < P::kSections; ++section)
        {
            ASSERT_TRUE (SongSectionNameParam (song, section, block, param));
            ASSERT_TRUE (SongSectionFromNameParam (param, a, b));
            EXPECT_EQ (a, song);
            EXPECT_EQ (b, section);
            ASSERT_TRUE (SongSectionPresetParam (song, section, block, param));
            ASSERT_TRUE (SongSectionFromPresetParam (param, a, b));
            EXPECT_EQ (a, song);
            EXPECT_EQ (b, section);
            ASSERT_TRUE (SongSectionSceneParam (song, section, block, param));
            ASSERT_TRUE (SongSectionFromSceneParam (param, a, b));
            EXPECT_EQ (a, song);
            EXPECT_EQ (b, section);
        }
    }

    for (int list = 0; list < P::kSetLists; ++list)
    {
        uint16_t block = 0, param = 0;
        int a = -1, b = -1;
        ASSERT_TRUE (SetListNameParam (list, block, param));
        ASSERT_TRUE (SetListFromNameParam (param, a));
        EXPECT_EQ (a, list);
        for (int entry = 0; entry < P::kSetListEntries; ++entry)
        {
            ASSERT_TRUE (SetListEntryParam (list, entry, block, param));
            ASSERT_TRUE (SetListFromEntryParam (param, a, b));
            EXPECT_EQ (a, list);
            EXPECT_EQ (b, entry);
        }
    }
}

// A bad index must not become the address of another setting (issue 4).
TEST (PedlParamIds, OutOfRangeArgumentsAreRefusedAndLeaveOutputsAlone)
{
    uint16_t block = 77, param = 77;
    EXPECT_FALSE (PedlSwitchCategoryParam (true, 9, 0, block, param));
    EXPECT_FALSE (PedlSwitchCategoryParam (true, 0, 12, block, param));
    EXPECT_FALSE (PedlSwitchCategoryParam (true, -1, 0, block, param));
    EXPECT_FALSE (PedlSwitchValueParam (true, 8, 11, 6, block, param));
    EXPECT_FALSE (PedlLayoutLinkParam (true, 0, 0, 0, block, param));
    EXPECT_FALSE (PedlLayoutLinkParam (true, 0, 0, 5, block, param));
    EXPECT_FALSE (PedlLayoutViewParam (false, 0, 0, 5, block, param));
    EXPECT_FALSE (PresetPedlLinkParam (true, 3, 5, block, param));
    EXPECT_FALSE (PresetPedlViewParam (true, 3, 0, block, param));
    EXPECT_FALSE (PresetPedlCategoryParam (true, 24, block, param));
    EXPECT_FALSE (SongNameParam (128, block, param));
    EXPECT_FALSE (SongSectionSceneParam (0, 6, block, param));
    EXPECT_FALSE (SetListEntryParam (4, 0, block, param));
    EXPECT_FALSE (SetListEntryParam (0, 32, block, param));
    EXPECT_FALSE (PedlConfigParam (-1, block, param));
    EXPECT_EQ (block, 77);
    EXPECT_EQ (param, 77);

    int a = 5, b = 5, c = 5;
    EXPECT_FALSE (PedlSwitchFromCategoryParam (true, 108, a, b));
    EXPECT_FALSE (PedlSwitchFromCategoryParam (false, 971, a, b));
    EXPECT_FALSE (PedlSwitchFromValueParam (true, 972, a, b, c));
    EXPECT_FALSE (PresetPedlFromValueParam (false, 432, a, b));
    EXPECT_FALSE (SongFromNameParam (8469, a));
    EXPECT_FALSE (SetListFromEntryParam (14488 + 128, a, b));
    EXPECT_EQ (a, 5);
    EXPECT_EQ (b, 5);
    EXPECT_EQ (c, 5);
}

TEST (PedlParamIds, FunctionBlockListsFollowTheFirmware)
{
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), false, 0, 63), 206);
    EXPECT_EQ (MapPedlFunctionId (Firmware (25), false, 0, 63), 42);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), true, 0, 10), 0);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), true, 1, 2), -1);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), false, 1, 2), 10);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33 | 0x40), false, 0, 103), 143);
    EXPECT_EQ (MapPedlFunctionId (Firmware (32), false, 0, 101), 143);
    EXPECT_EQ (MapPedlFunctionId (Firmware (32), false, 0, 102), 0);
    EXPECT_EQ (MapPedlFunctionId (Firmware (19), false, 0, 19), 122);
    EXPECT_EQ (MapPedlFunctionId (Firmware (19), false, 0, 99), 143);
    EXPECT_EQ (MapPedlFunctionId (Firmware (19), false, 0, 100), 0);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), false, 0, -1), 0);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), false, 2, 5), 0);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), false, 1, 999), -1);

    // Block id 0 marks the left-out blocks; looking it up must not name Control's index (issue 4).
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), true, 1, 0), -1);
    EXPECT_EQ (MapPedlFunctionId (Firmware (33), false, 1, 0), -1);

    // every entry of every list maps back to its own index
    for (uint32_t major : { 19u, 25u, 33u })
        for (bool first : { true, false })
        {
            for (int i = 0; i < 104; ++i)
            {
                const int id = MapPedlFunctionId (Firmware (major), first, 0, i);
                if (id == 0)
                    continue;
                EXPECT_EQ (MapPedlFunctionId (Firmware (major), first, 1, id), i) << major << " " << i;
            }
        }
}
