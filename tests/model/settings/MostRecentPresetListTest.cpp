/*
 * Exercises a short list of preset numbers, newest first, along with its stored text and the popup
 * menu built from it. The menu needs an installed ModelDeviceServices for preset names and
 * numbering, which FakeDevice supplies for as long as it lives. Menu ids lead back through
 * HandleMenuResult, which either recalls a preset on the device or empties the list.
 */
#include "model/settings/MostRecentPresetList.h"

#include "core/PackShorts.h"
#include "model/ModelDeviceServices.h"

#include <gtest/gtest.h>

namespace
{
struct FakeDevice final : ModelDeviceServices
{
    // Construction installs the fake for the whole program and destruction takes it out again, so
    // a test that declares none runs without a device. Two of them must not overlap, since the
    // first to go would uninstall the other.
    FakeDevice() { Install (this); }
    ~FakeDevice() override { Install (nullptr); }

    bool IsDeviceIdentified() const override { return true; }
    bool ReportsBlockStates() const override { return true; }
    bool ReportsPresetStates() const override { return false; }
    int GetDevicePresetCount() const override { return presets; }
    // The spaces around the name are deliberate input: the menu test expects "017: Name 17", which
    // holds only if the name is trimmed.
    void GetPresetName (int preset, juce::String& name) const override { name = "  Name " + juce::String (preset) + " "; }
    int GetPresetNumberOffset() const override { return offset; }
    void ChangePreset (int preset, bool prompt) override { changed.push_back ({ preset, prompt }); }

    int presets = 512;
    int offset = 0;
    std::vector<std::pair<int, bool>> changed;
};

std::vector<int> Items (const MostRecentPresetList& list)
{
    std::vector<int> v;
    for (int i = 0; i < list.GetCount(); ++i)
        v.push_back (list.GetAt (i));
    return v;
}

std::vector<MENU_ENTRY> Shown (const juce::Array<MENU_ENTRY>& entries)
{
    return { entries.begin(), entries.end() };
}
} // namespace

TEST (MostRecentPresetList, NewestFirstWithoutDuplicatesAndAtMostTen)
{
    MostRecentPresetList list;
    // The second 5 moves the existing entry to the front: 12, then 5 12, then 3 5 12, then 5 3 12.
    for (int p : { 12, 5, 3, 5 })
        list.Add (p);
    EXPECT_EQ (Items (list), (std::vector<int> { 5, 3, 12 }));
    // Eleven new numbers, 100 to 110, go into a list that holds ten, so 100 and the three older
    // entries drop off the end.
    for (int p = 100; p < 111; ++p)
        list.Add (p);
    EXPECT_EQ (list.GetCount(), 10);
    EXPECT_EQ (list.GetAt (0), 110);
    EXPECT_EQ (list.GetAt (9), 101);
    EXPECT_EQ (list.GetAt (10), -1);
    // A size of 0 still keeps one entry, the newest.
    list.SetMaxSize (0);
    EXPECT_EQ (Items (list), (std::vector<int> { 110 }));
}

TEST (MostRecentPresetList, StoredTextRoundTrips)
{
    MostRecentPresetList list;
    for (int p : { 3, 5, 12 })
        list.Add (p);
    EXPECT_EQ (list.ToString(), "12,5,3,");

    // Stored text is newest first, as ToString writes it. Empty parts are skipped, spaces trimmed,
    // and a repeated number counts once: " 4 , 9,4," gives 4 and 9.
    const struct { const char* text; std::vector<int> items; } cases[] = {
        { "12,5,3,", { 12, 5, 3 } },
        { "", {} },
        { "7,,7,", { 7 } },
        { " 4 , 9,4,", { 4, 9 } },
    };
    for (const auto& c : cases)
    {
        MostRecentPresetList back;
        // The 99 must be gone afterwards, even for the empty text, because FromString replaces the
        // list instead of adding to it.
        back.Add (99);
        back.FromString (c.text);
        EXPECT_EQ (Items (back), c.items) << c.text;
    }
}

TEST (MostRecentPresetList, MenuWithoutEntriesOrDeviceIsOneDisabledItem)
{
    MostRecentPresetList list;
    const auto shown = Shown (list.GetMenuEntries());
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].text, "<Empty>");
    EXPECT_EQ (shown[0].id, 2546);
    EXPECT_FALSE (shown[0].enabled);

    list.Add (4); // entries, but no device manager yet
    EXPECT_EQ (list.GetMenuEntries().size(), 1);
}

TEST (MostRecentPresetList, MenuNumbersFollowThePresetCount)
{
    FakeDevice device;
    MostRecentPresetList list;
    list.Add (5);
    list.Add (17);

    auto shown = Shown (list.GetMenuEntries());
    ASSERT_EQ (shown.size(), 4u);
    EXPECT_EQ (shown[0].text, "017: Name 17");
    EXPECT_EQ (shown[1].text, "005: Name 5");
    // The id carries the preset's index, not the number shown, so it stays valid whatever the
    // offset.
    EXPECT_EQ (shown[1].id, PackShorts (2545, 5));
    EXPECT_TRUE (shown[2].separator);
    EXPECT_EQ (shown[3].text, "Clear");
    EXPECT_EQ (shown[3].id, 2546);

    // With 512 presets the numbers have three digits, with 1024 four. The offset of 1 then turns
    // index 5 into "0006".
    device.presets = 1024;
    device.offset = 1;
    EXPECT_EQ (Shown (list.GetMenuEntries())[1].text, "0006: Name 5");
}

TEST (MostRecentPresetList, MenuResultsRecallOrClear)
{
    FakeDevice device;
    MostRecentPresetList list;
    list.Add (300);
    list.HandleMenuResult (PackShorts (2545, 300));
    ASSERT_EQ (device.changed.size(), 1u);
    EXPECT_EQ (device.changed[0], (std::pair<int, bool> { 300, true }));
    // The first half is not 2545, so the result belongs to some other menu and the list stays as
    // it is.
    list.HandleMenuResult (PackShorts (77, 1));
    EXPECT_EQ (list.GetCount(), 1);
    list.HandleMenuResult (2546);
    EXPECT_EQ (list.GetCount(), 0);
}
