#include "device/family/Model17.h"
#include "device/family/Model18.h"
#include "device/family/PedlParamIds.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using P = PedlParamMap;

struct Family
{
    const char* name;
    const PedlParamMap& map;
};

const Family kFamilies[] = {
    { "live", LivePedlParamMap() },
    { "0x11", Model17::PedlMap() },
    { "0x12", Model18::PedlMap() },
};
} // namespace

// Every address of every family's map comes back through its inverse, and no two
// addresses of the Foot Controller block collide.
TEST (PedlParamMap, EveryFamilyMapRoundTrips)
{
    for (const auto& f : kFamilies)
    {
        const auto& m = f.map;
        std::set<int> footController;
        auto claim = [&] (uint16_t param) { EXPECT_TRUE (footController.insert (param).second) << f.name << " " << param; };

        for (bool tap : { true, false })
            for (int n = 0; n < P::kLayouts; ++n)
                for (int s = 0; s < P::kSwitches; ++s)
                {
                    uint16_t block = 0, param = 0;
                    int layout = -1, sw = -1, value = -1;
                    ASSERT_TRUE (m.PedlSwitchCategoryParam (tap, n, s, block, param));
                    claim (param);
                    ASSERT_TRUE (m.PedlSwitchFromCategoryParam (tap, param, layout, sw));
                    EXPECT_EQ (layout * 12 + sw, n * 12 + s);
                    ASSERT_TRUE (m.PedlSwitchFunctionParam (tap, n, s, block, param));
                    claim (param);
                    ASSERT_TRUE (m.PedlSwitchFromFunctionParam (tap, param, layout, sw));
                    EXPECT_EQ (layout * 12 + sw, n * 12 + s);
                    ASSERT_TRUE (m.PedlSwitchDisplayParam (tap, n, s, block, param));
                    claim (param);
                    ASSERT_TRUE (m.PedlSwitchFromDisplayParam (tap, param, layout, sw));
                    EXPECT_EQ (layout * 12 + sw, n * 12 + s);

                    for (int v = 0; v < P::kValues; ++v)
                    {
                        ASSERT_TRUE (m.PedlSwitchValueParam (tap, n, s, v, block, param));
                        claim (param);
                        ASSERT_TRUE (m.PedlSwitchFromValueParam (tap, param, layout, sw, value));
                        EXPECT_EQ ((layout * 12 + sw) * 6 + value, (n * 12 + s) * 6 + v);
                    }

                    for (int k = 1; k <= m.MaxLink(); ++k)
                    {
                        ASSERT_TRUE (m.PedlLayoutLinkParam (tap, n, s, k, block, param));
                        claim (param);
                        ASSERT_TRUE (m.PedlLayoutFromLinkParam (param, layout, sw));
                        EXPECT_EQ (layout * 12 + sw, n * 12 + s);
                        ASSERT_TRUE (m.PedlLayoutViewParam (tap, n, s, k, block, param));
                        claim (param);
                        ASSERT_TRUE (m.PedlLayoutFromViewParam (param, layout, sw));
                        EXPECT_EQ (layout * 12 + sw, n * 12 + s);
                    }
                    uint16_t untouched = 0xFFFF;
                    EXPECT_FALSE (m.PedlLayoutLinkParam (tap, n, s, m.MaxLink() + 1, block, untouched));
                    EXPECT_EQ (untouched, 0xFFFF);
                }

        EXPECT_LE (*footController.rbegin(), 6516) << f.name;

        for (bool tap : { true, false })
            for (int w = 0; w < P::kPresetSwitches; ++w)
                for (int k = 1; k <= m.MaxLink(); ++k)
                {
                    uint16_t block = 0, param = 0;
                    EXPECT_TRUE (m.PresetPedlLinkParam (tap, w, k, block, param));
                    EXPECT_EQ (block, 200);
                    EXPECT_TRUE (m.PresetPedlViewParam (tap, w, k, block, param));
                }

        for (int song = 0; song < P::kSongs; ++song)
            for (int section = 0; section < P::kSections; ++section)
            {
                uint16_t block = 0, param = 0;
                int a = -1, b = -1;
                ASSERT_TRUE (m.SongSectionPresetParam (song, section, block, param));
                ASSERT_TRUE (m.SongSectionFromPresetParam (param, a, b));
                EXPECT_EQ (a * 6 + b, song * 6 + section);
                ASSERT_TRUE (m.SongSectionNameParam (song, section, block, param));
                ASSERT_TRUE (m.SongSectionFromNameParam (param, a, b));
                EXPECT_EQ (a * 6 + b, song * 6 + section);
            }
    }
}

TEST (PedlParamMap, FamiliesDifferInViewsLinksAndSongs)
{
    uint16_t block = 0, param = 0;
    ASSERT_TRUE (Model17::PedlLayoutViewParam (true, 0, 0, 1, block, param));
    EXPECT_EQ (param, 5645);
    EXPECT_FALSE (Model17::PedlLayoutViewParam (true, 0, 0, 4, block, param));
    EXPECT_FALSE (Model17::PresetPedlLinkParam (true, 0, 4, block, param));
    ASSERT_TRUE (Model18::PedlLayoutViewParam (true, 0, 0, 4, block, param));
    EXPECT_EQ (param, 5969);
    ASSERT_TRUE (Model18::PedlLayoutViewParam (false, 8, 11, 4, block, param));
    EXPECT_EQ (param, 6401 + 107);

    int layout = -1, sw = -1;
    EXPECT_FALSE (Model17::PedlLayoutFromLinkParam (5054, layout, sw));   // a fourth link it does not have
    EXPECT_TRUE (PedlLayoutFromLinkParam (5054, layout, sw));
    EXPECT_FALSE (Model17::PedlLayoutFromViewParam (5969, layout, sw));
    EXPECT_TRUE (Model18::PedlLayoutFromViewParam (5969, layout, sw));

    const int songBases[][3] = { { 8470, 8690, 8721 } };
    EXPECT_TRUE (SongNameParam (0, block, param));
    EXPECT_EQ (param, songBases[0][0]);
    EXPECT_TRUE (Model17::SongNameParam (0, block, param));
    EXPECT_EQ (param, songBases[0][1]);
    EXPECT_TRUE (Model18::SongNameParam (0, block, param));
    EXPECT_EQ (param, songBases[0][2]);
    EXPECT_TRUE (Model17::SetListNameParam (0, block, param));
    EXPECT_EQ (param, 14837);
    EXPECT_TRUE (Model18::SetListEntryParam (0, 0, block, param));
    EXPECT_EQ (param, 14739);
    EXPECT_TRUE (Model18::SongSectionSceneParam (0, 0, block, param));
    EXPECT_EQ (param, 13970);

    EXPECT_EQ (Model17::GetPedlLinkCount(), 4);
    EXPECT_EQ (Model18::GetPedlLinkCount(), 2);
}
