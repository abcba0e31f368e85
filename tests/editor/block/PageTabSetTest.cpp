/*
 * Checks which effect pages become tabs, what the tabs are called and which one is selected.
 * Fill() places a variant's pages in slots by page number, dropping those whose condition or
 * firmware gate fails; the selection calls then work on the slots that Fill() left shown. The
 * selected slot is remembered by effect type, so a later Fill() with fewer pages can meet a
 * position that no longer exists.
 */
#include "editor/block/PageTabSet.h"
#include "editor/block/Vort3PageTitles.h"

#include <gtest/gtest.h>

namespace
{
// The reference stays good after the move, because only ownership passes to the variant and the
// page itself stays where it is. Tests use it to add conditions and gates afterwards.
EffectPage& AddPage (EffectVariant& variant, int pageNum, const juce::String& name = {})
{
    auto page = std::make_unique<EffectPage>();
    page->pageNum = pageNum;
    page->name = name;
    auto& ref = *page;
    variant.AddPage (std::move (page));
    return ref;
}

// Writes all slots as one string, with "-" for a slot without a page, so a gap shows up in its
// place.
juce::String Titles (const PageTabSet& tabs)
{
    juce::StringArray t;
    for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
        t.add (tabs.GetTab (slot).page != nullptr ? tabs.GetTab (slot).title : "-");
    return t.joinIntoString ("|");
}

// Every condition parameter reads as 0, so a page that asks for another value stays hidden.
const auto kNoValues = [] (uint16_t, uint16_t) { return 0; };
} // namespace

TEST (PageTabs, ShownSlotsMayHaveGapsAndDefaultCaptionsCountTheShownTabs)
{
    EffectVariant variant;
    AddPage (variant, 0);
    auto& hidden = AddPage (variant, 1);
    hidden.conditionParameterId = 7;
    hidden.AddConditionValue (3); // the condition's value is 0: not chosen
    AddPage (variant, 2);
    AddPage (variant, 3, "Mix");
    PageTabSet tabs;
    // Three pages are shown, but slot 1 stays empty. The page in slot 2 is the second one shown
    // and so becomes "Page 2"; "Mix" keeps its own name.
    EXPECT_EQ (tabs.Fill (&variant, 20, 0, kNoValues, {}), 3);
    EXPECT_EQ (Titles (tabs), "Page 1|-|Page 2|Mix|-|-|-|-|-|-");
}

TEST (PageTabs, ConditionsAndFirmwareGatesChooseAmongPagesOfOneNumber)
{
    EffectVariant variant;
    auto& a = AddPage (variant, 0, "A");
    a.conditionParameterId = 7;
    a.AddConditionValue (1);
    AddPage (variant, 0, "B");
    auto& upTo = AddPage (variant, 1, "Before 20.01");
    upTo.SetUpperGate (20, 1);
    auto& from = AddPage (variant, 2, "From 20.01");
    from.SetLowerGate (20, 1);
    PageTabSet tabs;
    int value = 0;
    const auto values = [&value] (uint16_t, uint16_t p) { return p == 7 ? value : 0; };
    tabs.Fill (&variant, 20, 1, values, {});
    // A needs the value 1, so B takes slot 0. At 20.1 the upper gate already shuts its page out
    // and the lower gate lets its page in.
    EXPECT_EQ (Titles (tabs), "B|-|From 20.01|-|-|-|-|-|-|-");
    value = 1;
    tabs.Fill (&variant, 20, 0, values, {});
    // Now A and B both qualify for slot 0, and the page added first wins.
    EXPECT_EQ (Titles (tabs), "A|Before 20.01|-|-|-|-|-|-|-|-");
}

TEST (PageTabs, RememberedPositionBeyondTheTabsFallsBackToTheFirst)
{
    EffectVariant three, two;
    for (int i = 0; i < 4; ++i)
        AddPage (three, i);
    AddPage (two, 0);
    AddPage (two, 1);
    PageTabSet tabs;
    tabs.Fill (&three, 20, 0, kNoValues, {});
    EXPECT_EQ (tabs.SelectSlot (12, 3), 3);
    EXPECT_EQ (tabs.GetRemembered (12), 3);
    tabs.Fill (&two, 20, 0, kNoValues, {});
    // Slot 3 was remembered for type 12, but only slots 0 and 1 exist now. The fallback to 0 also
    // overwrites the remembered position.
    EXPECT_EQ (tabs.SelectRemembered (12), 0);
    EXPECT_EQ (tabs.GetRemembered (12), 0);
    EXPECT_EQ (tabs.GetSelectedPage(), two.GetPage (0));
}

TEST (PageTabs, ChangePageWrapsBothWaysOverShownTabsOnly)
{
    EffectVariant variant;
    AddPage (variant, 0);
    AddPage (variant, 2);
    AddPage (variant, 3);
    PageTabSet tabs;
    tabs.Fill (&variant, 20, 0, kNoValues, {});
    const int type = 5;
    EXPECT_EQ (tabs.SelectRemembered (type), 0);
    struct Step
    {
        bool next;
        int slot;
    };
    // From slot 0 the steps jump over the empty slot 1, and they wrap from 3 to 0 and back again.
    for (const auto s : { Step { true, 2 }, Step { true, 3 }, Step { true, 0 }, Step { false, 3 }, Step { false, 2 } })
        EXPECT_EQ (tabs.Step (type, s.next), s.slot);
    // The last step left slot 2 selected, so the refused choice returns 2.
    EXPECT_EQ (tabs.SelectSlot (type, 1), 2) << "a hidden slot is not selected";

    PageTabSet empty;
    empty.Fill (nullptr, 20, 0, kNoValues, {});
    EXPECT_EQ (empty.Step (type, true), -1);
    EXPECT_EQ (empty.SelectRemembered (type), -1);
}

TEST (PageTabs, AmplifierCanStartOnItsSecondPage)
{
    EffectVariant variant;
    AddPage (variant, 0);
    AddPage (variant, 1);
    // The flag affects only type 10, and here nothing has been remembered for it yet.
    PageTabSet ideal (true), plain (false);
    ideal.Fill (&variant, 20, 0, kNoValues, {});
    plain.Fill (&variant, 20, 0, kNoValues, {});
    EXPECT_EQ (ideal.SelectRemembered (10), 1);
    EXPECT_EQ (plain.SelectRemembered (10), 0);
    EXPECT_EQ (ideal.SelectRemembered (12), 0) << "only the Amplifier";
}

TEST (PageTabs, AnAmplifiersFirstPageIsToneFrom1902)
{
    EffectPage first, second;
    first.name = "Basic";
    second.pageNum = 1;
    second.name = "Ideal";
    struct Case
    {
        int type;
        const EffectPage* page;
        uint32_t major, minor;
        const char* title;
    };
    // The major number is compared first: 20.0 counts as later than 19.2 although its minor number
    // is smaller.
    const Case cases[] = {
        { 10, &first, 19, 2, "Tone" }, { 10, &first, 19, 1, "Basic" }, { 10, &first, 20, 0, "Tone" },
        { 10, &second, 20, 0, "Ideal" }, { 12, &first, 20, 0, "Basic" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (Vort3PageTitle (c.type, *c.page, c.major, c.minor), c.title) << c.major << "." << c.minor;
}
