/*
 * Checks the set that tells the tick which panels are shown without asking their slots. Add gives
 * each slot a bit, and the set then watches the slot's component; a slot whose component it does
 * not yet watch is asked instead, until Refresh takes the component up. Visible, TakeHidden and
 * ForEach work on masks of those bits. The asked counter in FakeSlot proves which reads went to
 * the slot.
 */
#include "app/panels/VisibleSlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A slot whose component the test makes, swaps and deletes, counting how often the set
// had to ask the slot itself.
class FakeSlot final : public PanelSlot
{
public:
    juce::Component* GetComponent() override
    {
        ++asked;
        return component.get();
    }
    std::unique_ptr<juce::Component> component;
    int asked = 0;
};

std::unique_ptr<juce::Component> MakeComponent (bool visible)
{
    auto c = std::make_unique<juce::Component>();
    c->setVisible (visible);
    return c;
}
} // namespace

TEST (VisibleSlots, FollowsEachComponentsOwnFlagWithoutAskingTheSlots)
{
    juce::ScopedJuceInitialiser_GUI gui;
    FakeSlot a, b;
    a.component = MakeComponent (false);
    b.component = MakeComponent (true);
    VisibleSlots set;
    const auto bitA = set.Add (&a), bitB = set.Add (&b);
    EXPECT_EQ (set.Add (nullptr), 0u);
    ASSERT_NE (bitA, bitB);
    EXPECT_EQ (set.Add (&a), bitA) << "a slot added again keeps its bit";
    EXPECT_EQ (set.Visible(), bitB);
    FakeSlot outside;
    outside.component = MakeComponent (true);
    EXPECT_TRUE (set.Shows (&outside)) << "a slot not in the set is asked";
    EXPECT_FALSE (set.Shows (nullptr));

    // Noted after Add and the calls above, which may ask the slots themselves; from here on
    // neither count may grow.
    const int askedA = a.asked, askedB = b.asked;
    a.component->setVisible (true);
    b.component->setVisible (false);
    EXPECT_EQ (set.Visible(), bitA);
    EXPECT_EQ (set.TakeHidden(), bitB) << "hidden since the last look";
    EXPECT_EQ (set.TakeHidden(), 0u) << "and told once";
    // Visible flags only: a shown child of a hidden parent counts as its flag says.
    juce::Component parent;
    // The parent is not shown, so nothing is on screen, yet setting b's own flag is enough for the
    // set.
    parent.addChildComponent (*b.component);
    b.component->setVisible (true);
    EXPECT_TRUE (set.IsVisible (bitB));
    EXPECT_TRUE (set.Shows (&b));
    parent.removeChildComponent (b.component.get());
    EXPECT_EQ (a.asked, askedA);
    EXPECT_EQ (b.asked, askedB) << "the tick's reads touch no slot";
}

TEST (VisibleSlots, ASlotWithoutItsComponentIsAskedUntilRefreshFindsOne)
{
    juce::ScopedJuceInitialiser_GUI gui;
    FakeSlot slot;
    VisibleSlots set;
    const auto bit = set.Add (&slot);
    ASSERT_NE (bit, 0u);
    // Without a component the slot has its bit but counts as hidden.
    EXPECT_FALSE (set.IsVisible (bit));

    // Made and shown after it was added: exact before the refresh, by asking.
    slot.component = MakeComponent (true);
    EXPECT_TRUE (set.IsVisible (bit));
    set.Refresh();
    // Noted after Refresh, so that the changes below have to be seen by watching alone.
    const int asked = slot.asked;
    slot.component->setVisible (false);
    EXPECT_FALSE (set.IsVisible (bit));
    slot.component->setVisible (true);
    EXPECT_TRUE (set.IsVisible (bit));
    EXPECT_EQ (slot.asked, asked) << "watched once the refresh took it up";

    // Deleted and replaced: never read once gone, and the new one counts at once.
    slot.component.reset();
    // The set must notice the deletion by itself, since no Refresh comes between it and this read.
    EXPECT_FALSE (set.IsVisible (bit));
    slot.component = MakeComponent (true);
    EXPECT_TRUE (set.IsVisible (bit));
    // Takes up the replacement, whose hiding is then followed like the first one's.
    set.Refresh();
    slot.component->setVisible (false);
    EXPECT_FALSE (set.IsVisible (bit));
}

TEST (VisibleSlots, ForEachGoesInOrderAndReadsEachSlotWhenItsTurnComes)
{
    juce::ScopedJuceInitialiser_GUI gui;
    FakeSlot slots[4];
    VisibleSlots set;
    uint64_t all = 0;
    for (auto& s : slots)
    {
        s.component = MakeComponent (false);
        // Bits are given in the order of adding, so slot 1 has the value 2, and ForEach passes the
        // bit's position as the index.
        all |= set.Add (&s);
    }
    slots[0].component->setVisible (true);
    slots[3].component->setVisible (true);

    struct Case
    {
        const char* what;
        // Bits of slots to visit even while hidden; among, below, limits the visit to the slots it
        // names, shown or not.
        uint64_t hiddenToo;
        uint64_t among;
        std::vector<int> visited;
    };
    // The first one's visit shows the third and hides the last.
    const Case cases[] = {
        { "the shown ones, as each turn comes", 0, all, { 0, 2 } },
        { "every one when all are asked for hidden too", all, all, { 0, 1, 2, 3 } },
        { "a hidden one with a request out too", uint64_t { 2 }, all, { 0, 1, 2 } },
        { "only those asked for", 0, all & ~uint64_t { 1 }, { 3 } },
    };
    for (const auto& c : cases)
    {
        // The previous case's visit changed these flags, so each case starts again with the first
        // and last shown and the third hidden.
        slots[0].component->setVisible (true);
        slots[2].component->setVisible (false);
        slots[3].component->setVisible (true);
        std::vector<int> visited;
        set.ForEach (c.among, c.hiddenToo, [&] (int i) {
            visited.push_back (i);
            // With no hidden ones asked for, slot 2 is shown before its turn and visited, while
            // slot 3 is hidden before its turn and skipped: { 0, 2 }. When slot 0 is left out of
            // among, this does not run, and slot 3 stays shown and is the one visited.
            if (i == 0)
            {
                slots[2].component->setVisible (true);
                slots[3].component->setVisible (false);
            }
        });
        EXPECT_EQ (visited, c.visited) << c.what;
    }
}
