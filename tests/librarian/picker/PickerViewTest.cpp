/*
 * Checks the functions that turn the picker's items into what its list, quick jumps, status line
 * and export show. BuildPickerView takes the items, the banks and a set of options, and returns
 * copies that passed the bank, the search, the caller's filter and the colour filter. The other
 * functions work on plain counts, indexes or items, so no window is needed here.
 */
#include "librarian/picker/PickerView.h"
#include "librarian/picker/PickerFixtures.h"

#include <gtest/gtest.h>

using pickerfix::Item;

namespace
{
std::vector<SLC_ITEM> Numbered (int count)
{
    std::vector<SLC_ITEM> items;
    // The id equals the index while the number text starts at one: index 0 has id 0 and number
    // "001".
    for (int i = 0; i < count; ++i)
        items.push_back (Item (i, juce::String (i + 1).paddedLeft ('0', 3), "Item " + juce::String (i)));
    return items;
}

std::vector<int> Ids (const PICKER_VIEW& view)
{
    std::vector<int> ids;
    for (const auto& item : view.items)
        ids.push_back (item.id);
    return ids;
}
} // namespace

TEST (PickerView, BanksGiveTheirRunAndAllBanksEverything)
{
    const auto items = Numbered (10);
    const std::vector<PICKER_BANK> banks { { "A", 4 }, { "B", 4 }, { "C", 4 } };
    struct Case { int bank; int first; int count; };
    // Banks are runs of the item list, so bank 1 starts at 4. Bank 2 asks for four items but gets
    // the two that are left, ids 8 and 9. An index past the last bank gives an empty view instead
    // of an error.
    const Case cases[] = { { 0, 0, 4 }, { 1, 4, 4 }, { 2, 8, 2 }, { 3, 0, 0 }, { 99, 0, 0 }, { kPickerAllBanks, 0, 10 } };
    for (const auto& c : cases)
    {
        PICKER_VIEW_OPTIONS options;
        options.bank = c.bank;
        const auto view = BuildPickerView (items, banks, options);
        ASSERT_EQ ((int) view.items.size(), c.count) << "bank " << c.bank;
        // front() on an empty vector is undefined, so the first id is checked only when a bank
        // holds something.
        if (c.count > 0)
        {
            EXPECT_EQ (view.items.front().id, c.first) << "bank " << c.bank;
        }
        EXPECT_EQ (view.holdsEveryItem, c.count == 10);
    }
    PICKER_VIEW_OPTIONS noBanks;
    noBanks.bank = 1;
    // Without banks the bank index is ignored, so a leftover 1 does not empty the list.
    EXPECT_EQ (BuildPickerView (items, {}, noBanks).items.size(), 10u);
}

TEST (PickerView, FindsTheBankOfTheCurrentValue)
{
    const auto items = Numbered (10);
    const std::vector<PICKER_BANK> banks { { "A", 4 }, { "B", 4 }, { "C", 4 } };
    EXPECT_EQ (FindBankOfValue (items, banks, 0), 0);
    EXPECT_EQ (FindBankOfValue (items, banks, 5), 1);
    EXPECT_EQ (FindBankOfValue (items, banks, 9), 2);
    // A value that no item has falls back to the first bank.
    EXPECT_EQ (FindBankOfValue (items, banks, 77), 0);
    EXPECT_EQ (FindBankOfValue (items, {}, 5), 0);
}

TEST (PickerView, SearchLooksAtTheNumberOnlyWhenAsked)
{
    const std::vector<SLC_ITEM> items { Item (1, "ab1", "Clean"), Item (2, "002", "Drab") };
    PICKER_VIEW_OPTIONS options;
    options.search = "AB";
    // "AB" is in the number "ab1" and in the name "Drab"; by default the name alone is searched.
    EXPECT_EQ (Ids (BuildPickerView (items, {}, options)), std::vector<int> { 2 });
    options.searchNumberAndName = true;
    EXPECT_EQ (Ids (BuildPickerView (items, {}, options)), (std::vector<int> { 1, 2 }));
}

// "creme" found none of the "Crème" names, "æther" no "Æther".
TEST (PickerView, SearchFoldsCaseAndAccents)
{
    const std::vector<SLC_ITEM> items { Item (1, "1", juce::String::fromUTF8 ("Cr\xc3\xa8me Drive")),
                                        Item (2, "2", juce::String::fromUTF8 ("\xc3\x86ther Hall")), Item (3, "3", "Plain") };
    PICKER_VIEW_OPTIONS options;
    options.search = "creme";
    EXPECT_EQ (Ids (BuildPickerView (items, {}, options)), std::vector<int> { 1 });
    options.search = juce::String::fromUTF8 ("\xc3\xa6ther");
    EXPECT_EQ (Ids (BuildPickerView (items, {}, options)), std::vector<int> { 2 });
}

TEST (PickerView, MarkModeKeepsEveryItemAndColoursMatches)
{
    const std::vector<SLC_ITEM> items { Item (1, "1", "Box"), Item (2, "2", "Amp"), Item (3, "3", "Fox") };
    PICKER_VIEW_OPTIONS options;
    options.search = "x";
    // Search mode 1 marks the matches instead of dropping the other items.
    options.searchMode = 1;
    options.markColour = juce::Colour (0xffff0000);
    const auto view = BuildPickerView (items, {}, options);
    ASSERT_EQ (Ids (view), (std::vector<int> { 1, 2, 3 }));
    EXPECT_TRUE (view.items[0].hasNameColour);
    EXPECT_EQ (view.items[0].nameColour.getARGB(), 0xffff0000u);
    EXPECT_FALSE (view.items[1].hasNameColour);
    EXPECT_TRUE (view.items[2].hasNameColour);
    EXPECT_FALSE (items[0].hasNameColour); // the picker's own items stay as they were
}

TEST (PickerView, CallersFilterHoldsInBothSearchModesAndColourFilters)
{
    auto items = Numbered (4);
    items[1].numberMarker = items[2].numberMarker = true;
    items[1].numberMarkerColour = juce::Colour (0xff611215);
    items[2].numberMarkerColour = juce::Colour (0xff1565c0);
    PICKER_SORT_FILTER sortFilter;
    sortFilter.filterNames = { "All", "No 3" };
    sortFilter.filterIndex = 1;
    // The callback gets filterIndex, so one function can serve every entry: index 0 accepts
    // everything, index 1 rejects id 3.
    sortFilter.accept = [] (const SLC_ITEM& item, int index) { return index == 0 || item.id != 3; };
    // Mode 1 keeps items that miss the search, yet the caller's filter must still remove id 3
    // there.
    for (int mode : { 0, 1 })
    {
        PICKER_VIEW_OPTIONS options;
        options.searchMode = mode;
        options.sortFilter = &sortFilter;
        EXPECT_EQ (Ids (BuildPickerView (items, {}, options)), (std::vector<int> { 0, 1, 2 })) << "mode " << mode;
    }
    PICKER_VIEW_OPTIONS colour;
    colour.colourFilter = 0xff611215;
    EXPECT_EQ (Ids (BuildPickerView (items, {}, colour)), std::vector<int> { 1 });
    // A search mode other than 0 and 1 yields no items, even though item 1 passes the colour
    // filter.
    colour.searchMode = 7;
    EXPECT_TRUE (BuildPickerView (items, {}, colour).items.empty());
}

TEST (PickerView, PedlBanksKeepWholeBanksInAColumnAndStripeEveryOther)
{
    // Rows are rounded down to whole banks, so 13 rows with banks of 4 give 12. Fewer rows than
    // one bank stay as they are, since rounding would leave 0, and a bank size of 0 means no
    // grouping.
    EXPECT_EQ (PedlBankRows (12, 4), 12);
    EXPECT_EQ (PedlBankRows (13, 4), 12);
    EXPECT_EQ (PedlBankRows (3, 4), 3);
    EXPECT_EQ (PedlBankRows (26, 0), 26);
    auto view = Numbered (14);
    StripePedlBanks (view, 4, juce::Colour (0xffd3d3d3));
    for (int i = 0; i < 14; ++i)
    {
        // The banks are 0-3, 4-7, 8-11 and the short 12-13; the first and third are striped.
        const bool striped = i < 4 || (i >= 8 && i < 12);
        EXPECT_EQ (view[(size_t) i].hasCustomBackground, striped) << i;
        if (striped)
        {
            EXPECT_EQ (view[(size_t) i].customBackground.getARGB(), 0xffd3d3d3u);
        }
    }
}

TEST (PickerView, QuickJumpLabelsAndTargets)
{
    struct Case { int cells; bool zeroBased; std::array<const char*, 5> labels; std::array<int, 5> targets; };
    // A label is its target plus one, or the target itself when numbering starts at zero, padded
    // to three digits. The last target is the last cell, except for 1023 cells, whose jumps end at
    // 511 like those of 512.
    const Case cases[] = {
        { 1023, false, { "001", "129", "257", "385", "512" }, { 0, 128, 256, 384, 511 } },
        { 1023, true, { "000", "128", "256", "384", "511" }, { 0, 128, 256, 384, 511 } },
        { 1024, false, { "001", "256", "512", "768", "1024" }, { 0, 255, 511, 767, 1023 } },
        { 1024, true, { "000", "255", "511", "767", "1023" }, { 0, 255, 511, 767, 1023 } },
        // Issue 114: a 128-slot list got "512" for its last cell.
        { 128, false, { "001", "033", "065", "097", "128" }, { 0, 32, 64, 96, 127 } },
        { 512, false, { "001", "129", "257", "385", "512" }, { 0, 128, 256, 384, 511 } },
    };
    for (const auto& c : cases)
    {
        const auto jumps = MakeQuickJumps (c.cells, c.zeroBased);
        for (size_t i = 0; i < 5; ++i)
        {
            EXPECT_EQ (jumps.labels[i], juce::String (c.labels[i])) << c.cells << " " << c.zeroBased << " " << i;
            EXPECT_EQ (jumps.targets[i], c.targets[i]);
        }
    }
    // A target beyond the list lands on its last cell: with 300 cells, 511 becomes 299.
    EXPECT_EQ (ResolveQuickJump (511, 300), 299);
    EXPECT_EQ (ResolveQuickJump (128, 300), 128);
}

TEST (PickerView, BlockSelectionEndsByTheLastItem)
{
    struct Case { int first; int last; int size; int start; };
    // A block that would run past the last item starts earlier: three cells from 8 with the last
    // at 9 start at 9 - 3 + 1 = 7. With the last at 1 that sum is -1 and becomes 0. No selection
    // or no items gives -1.
    const Case cases[] = { { 8, 9, 3, 7 }, { 1, 9, 3, 1 }, { 0, 9, 3, 0 }, { 9, 9, 3, 7 }, { 1, 1, 3, 0 },
                           { -1, 9, 3, -1 }, { 4, -1, 3, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ (BlockSelectionStart (c.first, c.last, c.size), c.start) << c.first << " " << c.last;
}

TEST (PickerView, StatusLineTexts)
{
    auto a = Item (1, "001", "Clean");
    a.hasBadge = true;
    a.badgeWord = "Plenix";
    const auto b = Item (2, "002", "Drive");
    // With one item selected, that item is shown rather than b, and its badge word becomes the
    // description.
    const auto single = MakePickerStatus (&a, 1, false, &b, "Nothing selected");
    EXPECT_FALSE (single.isMessage);
    EXPECT_EQ (single.number + "|" + single.name + "|" + single.description, "001|Clean|Plenix");
    EXPECT_EQ (MakePickerStatus (&a, 3, true, nullptr, "-").message, "3 items selected");
    // The count replaces the name only in multi-select; with it off the selected item is shown
    // even for a count of 3.
    EXPECT_EQ (MakePickerStatus (&a, 3, false, nullptr, "-").name, "Clean");
    EXPECT_EQ (MakePickerStatus (nullptr, 2, true, nullptr, "-").message, "2 items selected");
    // In multi-select b is not used as a fallback, while the next call, with multi-select off,
    // shows it.
    EXPECT_EQ (MakePickerStatus (nullptr, 1, true, &b, "Nothing selected").message, "Nothing selected");
    EXPECT_EQ (MakePickerStatus (nullptr, 0, false, &b, "-").name, "Drive");
    EXPECT_EQ (MakePickerStatus (nullptr, 0, false, nullptr, "Nothing selected").message, "Nothing selected");
}

TEST (PickerView, ExportIsOneTrimmedLinePerItem)
{
    const std::vector<SLC_ITEM> items { Item (1, " 001 ", "Clean "), Item (2, "002", "<EMPTY>") };
    // Number and name are trimmed separately before they are joined, and an empty slot keeps its
    // mark, so the lines still match the items.
    EXPECT_EQ (MakePickerExportText (items), "001,Clean\n002,<EMPTY>\n");
    EXPECT_EQ (MakePickerExportText ({}), "");
}
