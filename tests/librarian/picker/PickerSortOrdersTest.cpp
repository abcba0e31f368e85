/*
 * Checks the order in which the picker shows its items, both A to Z and by a caller's own
 * comparison. SortPickerView rearranges a vector of indexes and leaves the items alone, so the
 * helper starts from 0, 1, 2 and so on and reads the names back through the sorted indexes.
 */
#include "librarian/picker/PickerSortOrders.h"

#include <gtest/gtest.h>

namespace
{
std::vector<SLC_ITEM> Named (std::initializer_list<const char*> names)
{
    std::vector<SLC_ITEM> items;
    int id = 0;
    for (const auto* name : names)
    {
        SLC_ITEM item;
        item.id = id++;
        item.name = juce::String::fromUTF8 (name);
        items.push_back (item);
    }
    return items;
}

juce::StringArray Sorted (const std::vector<SLC_ITEM>& items, const PICKER_SORT_FILTER& sortFilter, bool alpha)
{
    std::vector<int> order;
    for (int i = 0; i < (int) items.size(); ++i)
        order.push_back (i);
    SortPickerView (order, items, sortFilter, alpha);
    juce::StringArray names;
    for (int i : order)
        names.add (items[(size_t) i].name);
    return names;
}
} // namespace

TEST (PickerSortOrders, AToZIsNaturalIgnoringCaseWithEmptySlotsLast)
{
    const auto items = Named ({ "Preset 10", "preset 2", "<EMPTY>", "Amp" });
    // Digits compare as numbers, so 2 comes before 10; comparing character by character would put
    // "Preset 10" first.
    EXPECT_EQ (Sorted (items, {}, true), juce::StringArray ({ "Amp", "preset 2", "Preset 10", "<EMPTY>" }));
}

TEST (PickerSortOrders, TrimsNamesAndCountsBlankAndEmptyMarkAsEmpty)
{
    const auto items = Named ({ "   ", "  beta", "<empty>", "alpha  ", "<EMPTY>", "" });
    const auto names = Sorted (items, {}, true);
    ASSERT_EQ (names.size(), 6);
    // "<empty>" differs in case from the empty-slot mark, so it sorts among the names.
    EXPECT_TRUE (juce::StringArray (names.begin(), 3).contains ("<empty>"));
    // Spaces are ignored for the comparison but stay in the name, which is why the lookups use the
    // padded texts.
    EXPECT_LT (names.indexOf ("alpha  "), names.indexOf ("  beta"));
    EXPECT_LT (names.indexOf ("  beta"), 3);
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE (names[i].trim().isEmpty() || names[i] == "<EMPTY>") << names[i];
}

TEST (PickerSortOrders, CompareTable)
{
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = { { "a", "B", -1 }, { "x", "", -1 }, { "", "x", 1 }, { "<EMPTY>", "z", 1 },
                           { "item 9", "item 10", -1 }, { "Same", "same", 0 }, { "", "<EMPTY>", 0 } };
    for (const auto& c : cases)
    {
        SLC_ITEM a, b;
        a.name = c.a;
        b.name = c.b;
        const int r = ComparePickerItemNames (a, b);
        // A comparison may return a number of any size, so just its sign is checked: -5 and -1
        // both become -1.
        EXPECT_EQ ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST (PickerSortOrders, CallersSortWinsAndKeepsTheGivenOrderOfTies)
{
    auto items = Named ({ "d", "c", "b", "a" });
    items[0].hasBadge = items[2].hasBadge = true; // the key: badged first
    PICKER_SORT_FILTER sortFilter;
    sortFilter.sortNames = { "Number", "Badge" };
    sortFilter.sortIndex = 1;
    int sawIndex = -1;
    sortFilter.compare = [&sawIndex] (const SLC_ITEM& a, const SLC_ITEM& b, int index) {
        sawIndex = index;
        // For "d" with a badge against "c" without, this gives 0 - 1 = -1, so "d" goes first. "d"
        // and "b" tie, as do "c" and "a", and both pairs keep their given order.
        return (int) b.hasBadge - (int) a.hasBadge;
    };
    // A to Z is on as well, but the caller's sort takes precedence; by name "a" would lead.
    EXPECT_EQ (Sorted (items, sortFilter, true), juce::StringArray ({ "d", "b", "c", "a" }));
    EXPECT_EQ (sawIndex, 1);

    sortFilter.compare = [] (const SLC_ITEM&, const SLC_ITEM&, int) { return 0; };
    EXPECT_EQ (Sorted (items, sortFilter, true), juce::StringArray ({ "d", "c", "b", "a" }));
}

TEST (PickerSortOrders, NoSortWithoutNamesOrToggleAndShortListsStay)
{
    auto items = Named ({ "b", "a" });
    // A comparison without sortNames does not count as a caller's sort. With A to Z off too, the
    // call returns false and the order stays untouched.
    PICKER_SORT_FILTER unnamed;
    unnamed.compare = [] (const SLC_ITEM& a, const SLC_ITEM& b, int) { return a.name.compare (b.name); };
    std::vector<int> order { 0, 1 };
    EXPECT_FALSE (SortPickerView (order, items, unnamed, false));
    EXPECT_EQ (order, (std::vector<int> { 0, 1 }));
    // The result tells whether a sort applies, not whether anything moved: lists of no or one
    // index return true unchanged.
    std::vector<int> none, one { 1 };
    EXPECT_TRUE (SortPickerView (none, items, {}, true));
    EXPECT_TRUE (SortPickerView (one, items, {}, true));
    EXPECT_EQ (one, std::vector<int> { 1 });
}
