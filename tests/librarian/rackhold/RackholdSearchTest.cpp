/*
 * Checks the slot search, the cab badge and the NAM pane against four fixed items. Each test
 * builds its own Rig for one tab, changes the view, the settings or the page's slots, and then
 * asks the code under test through the shared context or the slots. Search keeps its matches
 * between calls, so the order of Apply calls matters within a test.
 */
#include "librarian/rackhold/FakeRackholdSlotView.h"
#include "librarian/rackhold/RackholdSearch.h"
#include "librarian/rackhold/RackholdSlotLook.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/FakeRackholdDialogDevice.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The slot list's search and what its cells and the NAM pane show, over plain items.
namespace
{
struct Rig
{
    explicit Rig (int tab)
    {
        session.tab = tab;
        // The page pointer leads into this rig's own session, so a copied Rig would still point at
        // the one it was copied from.
        session.page = &session.pages[tab];
        const char* const names[][3] = { { "001", "Clean Tone", "" }, { "002", "Lead Tone", "amp" },
                                         { "010", "Crunch", "pedal" }, { "011", "Bass", "Amp" } };
        for (const auto& row : names)
        {
            SLC_ITEM item;
            item.number = row[0];
            item.name = row[1];
            item.subItems.resize (1);
            // The third column becomes the first sub-item, the text that "amp" has to hit on the
            // NAM tab.
            item.subItems[0].text = row[2];
            view.items.push_back (item);
        }
        session.page->items = view.items;
        session.page->slots.Initialize (tab, (int) view.items.size());
    }

    // Declared before settings, whose initializer calls home.Get(); members are built in
    // declaration order.
    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    FakeRackholdDialogDevice device;
    RACKHOLD_SESSION session;
    FakeRackholdSlotView view;
    RACKHOLD_FLOW_CONTEXT context { session, view, device, &settings, nullptr };
};
} // namespace

// Text matches anywhere in a field: "01" finds 001, 010 and 011 but not 002, and nothing once
// numbers are off. "amp" finds slots 1 and 3 on the NAM tab only, whatever the case, and empty
// text matches nothing.
TEST (RackholdSearch, MatchesNamesNumbersAndTheNamTypeAsTheTabAndSettingsSay)
{
    struct CASE
    {
        int tab;
        bool numbersToo;
        const char* text;
        juce::Array<int> matches;
    } const cases[] = {
        { RACKHOLD_TAB_PRESETS, true, "tone", { 0, 1 } },
        { RACKHOLD_TAB_PRESETS, true, "01", { 0, 2, 3 } },
        { RACKHOLD_TAB_PRESETS, false, "01", {} },
        { RACKHOLD_TAB_PRESETS, true, "amp", {} },
        { RACKHOLD_TAB_NAM, true, "amp", { 1, 3 } },
        { RACKHOLD_TAB_NAM, true, "", {} },
    };
    for (const auto& c : cases)
    {
        Rig rig (c.tab);
        rig.settings.m_searchNumberAndName = c.numbersToo;
        RackholdSearch search (rig.context);
        search.Apply (c.text, (int) rig.view.items.size());
        EXPECT_EQ (search.Matches(), c.matches) << c.text << " on tab " << c.tab;
    }
}

// Apply returns the old matches joined with the new ones. Going from "tone" to "lead" narrows the
// matches from 0 and 1 to 1, yet slot 0 is still returned so that its cell loses the highlight.
TEST (RackholdSearch, RedrawsTheCellsThatStoppedMatchingAndEveryMatchOnly)
{
    Rig rig (RACKHOLD_TAB_PRESETS);
    RackholdSearch search (rig.context);
    EXPECT_EQ (search.Apply ("tone", 4), (juce::Array<int> { 0, 1 }));
    EXPECT_EQ (search.Apply ("lead", 4), (juce::Array<int> { 0, 1 }));
    EXPECT_TRUE (search.IsMatch (1));
    EXPECT_FALSE (search.IsMatch (0));
    // Clearing the text leaves no match, so just the previous one, slot 1, is returned.
    EXPECT_EQ (search.Apply ({}, 4), (juce::Array<int> { 1 }));
    // Past the cells made nothing is searched.
    EXPECT_EQ (search.Apply ("bass", 3), (juce::Array<int> {}));
}

// The librarian's search found "Crème" only as typed, accents and all.
TEST (RackholdSearch, FoldsCaseAndAccents)
{
    Rig rig (RACKHOLD_TAB_PRESETS);
    // Only the view's item is changed, so the search has to read names from there. The hex escape
    // ends at "m"; a following letter from a to f would be read as part of it.
    rig.view.items[2].name = juce::String::fromUTF8 ("Cr\xc3\xa8me");
    rig.view.items[3].name = juce::String::fromUTF8 ("\xc3\x86ther");
    RackholdSearch search (rig.context);
    search.Apply ("CREME", 4);
    EXPECT_EQ (search.Matches(), (juce::Array<int> { 2 }));
    search.Apply (juce::String::fromUTF8 ("\xc3\xa6ther"), 4);
    EXPECT_EQ (search.Matches(), (juce::Array<int> { 3 }));
}

TEST (RackholdSlotLook, ACabBadgeIsTheKeptKindOrNoneForAnEmptyOrDatalessSlot)
{
    Rig rig (RACKHOLD_TAB_CABS);
    auto& slots = rig.session.page->slots;
    slots.SetSlotTag (0, 1);
    EXPECT_EQ (RackholdCabBadgeKind (slots, 0, "Clean Tone"), 1);
    // The empty name wins over the kept tag 1, with or without brackets and outer spaces.
    EXPECT_EQ (RackholdCabBadgeKind (slots, 0, " <EMPTY> "), -1);
    EXPECT_EQ (RackholdCabBadgeKind (slots, 0, "EMPTY"), -1);
    // Slot 1 has neither tag nor data yet, which gives -1 for no badge; 0 is already a kind.
    EXPECT_EQ (RackholdCabBadgeKind (slots, 1, "Lead Tone"), -1);

    // Data that is no cab in the new format reads as standard, and the slot keeps it.
    slots.SetSlotData (1, juce::MemoryBlock (16, true), false);
    EXPECT_EQ (RackholdCabBadgeKind (slots, 1, "Lead Tone"), 0);
    EXPECT_EQ (slots.GetSlotTag (1), 0);
}

TEST (RackholdSlotLook, TheNamPaneFollowsOneSelectedSlotAndItsState)
{
    Rig rig (RACKHOLD_TAB_NAM);
    EXPECT_TRUE (RackholdNamPaneFor (rig.context).key.isEmpty());
    rig.view.selected = { 1, 2 };
    EXPECT_TRUE (RackholdNamPaneFor (rig.context).key.isEmpty());

    rig.view.selected = { 1 };
    const auto first = RackholdNamPaneFor (rig.context);
    EXPECT_EQ (first.name, "Lead Tone");
    // The name stays the same and only the flag changes, so a differing key must come from the
    // mark.
    rig.session.page->slots.SetSlotName (1, "Lead Tone", true);
    const auto marked = RackholdNamPaneFor (rig.context);
    EXPECT_NE (marked.key, first.key) << "a marked slot is shown afresh";
    rig.view.selected = { 2 };
    EXPECT_NE (RackholdNamPaneFor (rig.context).key, marked.key);
}
