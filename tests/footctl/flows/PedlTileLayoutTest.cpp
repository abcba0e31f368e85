/*
 * Checks the arithmetic that maps tile slots to switches for each unit kind and view, and the
 * conversion between a unit kind and its switch count.
 */
#include "footctl/flows/PedlTileLayout.h"

#include <gtest/gtest.h>

#include <set>

TEST (PedlTileLayout, EveryUnitAndViewShowsItsSwitchCountOnTilesThatEditEachSwitchOnce)
{
    // In each row views times tiles per view makes 12, as in 4 x 3.
    struct CASE { int showAs, views, perView; };
    for (const CASE c : { CASE { 0, 4, 3 }, CASE { 1, 2, 6 }, CASE { 3, 1, 12 } })
        for (int view = 0; view < c.views; ++view)
            for (const int numbering : { 0, 1 })
            {
                std::set<int> switches, inView;
                for (int slot = 0; slot < 12; ++slot)
                {
                    switches.insert (PedlTileLayout::SwitchOfSlot (c.showAs, view, numbering, slot));
                    if (PedlTileLayout::SlotInView (c.showAs, view, slot))
                        inView.insert (slot);
                }
                // A set drops duplicates, so 12 entries from 12 slots mean that no two tiles edit
                // the same switch.
                EXPECT_EQ (switches.size(), 12u) << c.showAs << " " << view;
                EXPECT_EQ ((int) inView.size(), c.perView) << c.showAs << " " << view;
            }
    EXPECT_EQ (PedlTileLayout::ViewCountOf (3), 0);
}

TEST (PedlTileLayout, TheSwitchCountKeptInTheSettingsNamesTheUnitAgain)
{
    // The way back works only while the four kinds have different switch counts.
    for (const int showAs : { 0, 1, 2, 3 })
        EXPECT_EQ (PedlTileLayout::ShowAsOfCount (PedlTileLayout::SwitchCountOf (showAs)), showAs);
    EXPECT_EQ (PedlTileLayout::ShowAsOfCount (0), 3) << "no count kept: a Pedl-12";
}
