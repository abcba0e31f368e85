/*
 * Exercises how a parameter control announces changes, picks step codes, builds its accessibility
 * title and stores its settings, and how REQUEST_TRACKER times requests and replies. TestControl
 * counts the calls of the change hooks, while Panel copies code and data inside the callback, so a
 * test sends changes, pumps the message loop and compares lists. HeldKeys sets the modifier keys
 * in global JUCE state. The tracker tests run on a ManualClock, created before the tracker and
 * moved by hand.
 */
#include "skin/VEXLEffectParam_Impl.h"
#include "support/DispatchUntil.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

namespace
{
    class TestControl final : public juce::Component, public VEXLEffectParam_Impl
    {
    public:
        void NameChanged() override { ++nameChanges; }
        void UpdateAccessibilityTitle() override
        {
            ++titleUpdates;
            // The base call has to stay: it builds the title that the accessibility test reads
            // back, and the counter alone would leave it empty.
            VEXLEffectParam_Impl::UpdateAccessibilityTitle();
        }
        void UnitsChanged() override { ++unitChanges; }
        void ValueRangeChanged (bool, float, float) override { ++rangeChanges; }

        int nameChanges = 0, titleUpdates = 0, unitChanges = 0, rangeChanges = 0;
    };

    // Records each change the way a panel reads it: code and data inside the callback.
    class Panel final : public juce::ChangeListener
    {
    public:
        explicit Panel (VEXLEffectParam& p) : param (p) { param.addChangeListener (this); }
        ~Panel() override { param.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            // Outside a callback the getters give the last change sent, so the pair has to be
            // copied here while they still describe the change being told.
            seen.push_back ({ param.GetChangeCode(), param.GetChangeData() });
        }
        // Waits until count entries have arrived, then pumps 5 ms more so that a surplus one is
        // recorded too. The result of the wait is ignored because callers compare seen or its size
        // afterwards.
        void PumpUntil (size_t count)
        {
            DispatchUntil ([&] { return seen.size() >= count; });
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5); // and nothing more
        }

        VEXLEffectParam& param;
        std::vector<std::pair<int, int>> seen;
    };

    // Replaces the global JUCE modifier state for one scope. The destructor sets it to no keys
    // rather than to the earlier state, so an inner instance would also end the effect of an outer
    // one.
    struct HeldKeys
    {
        explicit HeldKeys (int flags) { juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags); }
        ~HeldKeys() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
    };

    using Changes = std::vector<std::pair<int, int>>;
}

// Two quick steps, or a step and a modifier request, used to merge into one callback
// that saw only the last change (issue 11).
TEST (VEXLEffectParam, EveryAsynchronousChangeReachesTheListenerInOrder)
{
    struct Case { const char* what; Changes sent; Changes seen; };
    // Only a value change (4) that directly follows another one folds: 4, 4, 4 is told once. In 4,
    // 5, 4 the step lies between them, so all three are told, and two equal steps 5, 5 stay two
    // because each moves the value.
    const Case cases[] = {
        { "two small steps", { { 5, 0 }, { 5, 0 } }, { { 5, 0 }, { 5, 0 } } },
        { "step then modifier", { { 6, 0 }, { 3, 0 } }, { { 6, 0 }, { 3, 0 } } },
        { "two entries with data", { { 10, 7 }, { 11, 2 } }, { { 10, 7 }, { 11, 2 } } },
        { "repeated value change folds", { { 4, 0 }, { 4, 0 }, { 4, 0 } }, { { 4, 0 } } },
        { "value changes around a step stay", { { 4, 0 }, { 5, 0 }, { 4, 0 } }, { { 4, 0 }, { 5, 0 }, { 4, 0 } } },
    };
    for (auto& c : cases)
    {
        TestControl control;
        Panel panel (control);
        for (auto& [code, data] : c.sent)
            control.SendParamChange ((PARAM_CHANGE_CODE) code, false, data);
        EXPECT_TRUE (panel.seen.empty()) << c.what; // asynchronous
        // Before delivery the getter already shows the last change sent. During delivery it has to
        // go back to each queued change in turn, which the panel's list then proves.
        EXPECT_EQ (control.GetChangeCode(), c.sent.back().first) << c.what;
        panel.PumpUntil (c.seen.size());
        EXPECT_EQ (panel.seen, c.seen) << c.what;
    }
}

TEST (VEXLEffectParam, SynchronousChangeComesAfterTheQueuedOnes)
{
    TestControl control;
    Panel panel (control);
    control.SendParamChange (PCC_STEP_UP_SMALL, false, 0);
    control.SendParamChange (PCC_CLICK, true, 9);
    // No message loop has run yet. The synchronous send itself delivers the waiting step (5, 0)
    // first and then the click (1, 9), so the listener never sees them out of order.
    EXPECT_EQ (panel.seen, (Changes { { 5, 0 }, { 1, 9 } }));
    panel.PumpUntil (2); // the queued step is not told twice
    EXPECT_EQ (panel.seen.size(), 2u);
}

TEST (VEXLEffectParam, StepCodesFollowStepModeAndFineAdjustKeys)
{
    struct Case { int mode; int keys; int up, down; };
    // Mode 1 gives the small steps 5 and 7, mode 2 gives 6 and 8, and Ctrl alone swaps the two.
    // Ctrl with Shift is no match, so mode 1 keeps 5 and 7. Modes 0 and 3 give 6 and 8, and Ctrl
    // does not change that for mode 3.
    const Case cases[] = {
        { 1, 0, 5, 7 }, { 2, 0, 6, 8 }, { 1, juce::ModifierKeys::ctrlModifier, 6, 8 },
        { 2, juce::ModifierKeys::ctrlModifier, 5, 7 },
        { 1, juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 5, 7 },
        { 0, 0, 6, 8 }, { 3, juce::ModifierKeys::ctrlModifier, 6, 8 },
    };
    for (auto& c : cases)
    {
        TestControl control;
        control.SetStepMode (c.mode);
        HeldKeys keys (c.keys);
        EXPECT_EQ (control.GetStepChangeCode (true), c.up) << c.mode << "/" << c.keys;
        EXPECT_EQ (control.GetStepChangeCode (false), c.down) << c.mode << "/" << c.keys;
    }
}

TEST (VEXLEffectParam, KeyCombinationsMatchExactly)
{
    TestControl control;
    {
        HeldKeys none (0);
        // With no reset modifiers configured, the exact match is "no keys held", so this is true
        // when nothing is pressed and false below once Alt is down.
        EXPECT_TRUE (control.IsResetModifierDown());
        EXPECT_FALSE (control.IsDragModeModifierDown());
    }
    {
        // The held mouse button is part of the same JUCE flags but must not spoil the match,
        // because a drag has a button down.
        HeldKeys alt (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier);
        EXPECT_TRUE (control.IsDragModeModifierDown());
        EXPECT_FALSE (control.IsResetModifierDown());
    }
    // The first flag stands for Shift, as the check with only Shift held shows.
    control.SetResetModifiers (true, false, false);
    HeldKeys shift (juce::ModifierKeys::shiftModifier);
    EXPECT_TRUE (control.IsResetModifierDown());
}

TEST (VEXLEffectParam, AccessibilityTitleCarriesNameValueAndModifier)
{
    TestControl control;
    control.SetName ("Gain");
    EXPECT_EQ (control.getTitle(), "Gain");
    control.SetValueText ("5.00");
    control.SetModifiable (true);
    control.SetModifierEnabled (true);
    EXPECT_EQ (control.getTitle(), "Gain: 5.00, Modifier Enabled");
    control.SetModifierEnabled (false);
    EXPECT_EQ (control.getTitle(), "Gain: 5.00, Modifier Disabled");
    // The accessible name takes the place of the plain name in the title. Carriage return and line
    // feed each become one space, which is why two spaces are expected.
    control.SetAccessibleName ("Input\r\nGain");
    EXPECT_EQ (control.getTitle(), "Input  Gain: 5.00, Modifier Disabled");

    // Earlier calls have already raised the counters, so their present values are the baseline for
    // a call that should change nothing.
    const int names = control.nameChanges, titles = control.titleUpdates;
    control.SetName ("Gain");
    EXPECT_EQ (control.nameChanges, names);
    EXPECT_EQ (control.titleUpdates, titles);
}

TEST (VEXLEffectParam, UnitsRangesAndListsChangeOnlyWhenDifferent)
{
    TestControl control;
    struct Case { int id; const char* text; };
    // Ids without a text, such as 9 and 99, give an empty string, yet the id itself is stored and
    // returned unchanged.
    const Case cases[] = { { 0, "" }, { 1, "dB" }, { 2, "Hz" }, { 3, "sec" }, { 4, "ms" }, { 5, "%" }, { 6, "deg" },
                           { 7, "ct" }, { 8, "pF" }, { 9, "" }, { 10, "cm" }, { 14, "SAMPLES" }, { 99, "" } };
    for (auto& c : cases)
    {
        control.SetUnits (c.id);
        EXPECT_EQ (control.GetUnitText(), c.text) << c.id;
        EXPECT_EQ (control.GetUnitId(), c.id);
    }

    EXPECT_TRUE (control.SetValueRange (false, 0.0f, 10.0f));
    EXPECT_EQ (control.rangeChanges, 1);
    // Only the limits decide whether the range is new: the first argument differs from the call
    // above, but 0 to 10 is the same, so neither the result nor the hook reports a change.
    EXPECT_FALSE (control.SetValueRange (true, 0.0f, 10.0f));
    EXPECT_EQ (control.rangeChanges, 1);
    float low, high;
    EXPECT_TRUE (control.GetValueRange (low, high));
    // A NaN limit counts as a different range, so the call returns true.
    EXPECT_TRUE (control.SetValueRange (true, std::nanf (""), 10.0f));

    control.AddLockValue (3);
    // Adding the same lock value twice keeps one entry.
    control.AddLockValue (3);
    juce::Array<int16_t> locks;
    control.GetLockValues (locks);
    EXPECT_EQ (locks.size(), 1);
}

TEST (VEXLEffectParam, ControllingValueMatchesTheListedValuesAndInversionFlipsIt)
{
    TestControl control;
    // With no controlling parameter and no values nothing matches, and inversion turns that false
    // into true as well.
    EXPECT_FALSE (control.MatchesControllingValue (1));
    control.SetInvertControlling (true);
    EXPECT_TRUE (control.MatchesControllingValue (1));
    control.SetInvertControlling (false);
    control.SetControllingParam (12);
    control.SetControllingValues ({ 1, 3 });
    EXPECT_TRUE (control.MatchesControllingValue (3));
    EXPECT_FALSE (control.MatchesControllingValue (2));
    control.SetInvertControlling (true);
    EXPECT_FALSE (control.MatchesControllingValue (3));
}

TEST (VEXLEffectParam, OutArgumentsOfMidiAndDynamicIds)
{
    TestControl control;
    // 77 is a marker that shows whether a failing getter writes to its argument. GetMidiCC leaves
    // it alone, while GetDynamicParamId stores 0 even though it returns false.
    uint16_t out = 77;
    EXPECT_FALSE (control.GetMidiCC (out));
    EXPECT_EQ (out, 77);
    EXPECT_FALSE (control.GetDynamicParamId (out));
    EXPECT_EQ (out, 0);
    control.SetMidiCC (11);
    EXPECT_TRUE (control.GetMidiCC (out));
    EXPECT_EQ (out, 11);
    // 0xFFFF and -1 are the values of a control that has been given neither a parameter nor a
    // message.
    EXPECT_EQ (control.GetParamId(), 0xFFFF);
    EXPECT_EQ (control.GetMessageId(), -1);
}

TEST (RequestTracker, PendingRequestMaySendAgainOnlyAfterItsTimeout)
{
    ManualClock clock (1000);
    REQUEST_TRACKER tracker;
    EXPECT_TRUE (tracker.MaySend());
    tracker.MarkSent();
    EXPECT_FALSE (tracker.MaySend());
    // The limit is exclusive: at exactly 3000 ms the request still blocks another one, and at 3001
    // ms it no longer does.
    clock.Advance (3000);
    EXPECT_FALSE (tracker.MaySend());
    clock.Advance (1);
    EXPECT_TRUE (tracker.MaySend());
}

TEST (RequestTracker, TakenRepliesAreNewOnTheFirstAndOnEveryChange)
{
    ManualClock clock (1000);
    REQUEST_TRACKER tracker;
    tracker.MarkSent();
    struct CASE { int32_t value; bool isNew; };
    // The first reply is new even though it is 0, so newness cannot rest on comparing values
    // alone. After that only a different value is new: 0 again is not, 8 is, 8 again is not, -1
    // is.
    const CASE cases[] = { { 0, true }, { 0, false }, { 8, true }, { 8, false }, { -1, true } };
    int32_t count = 0;
    for (const auto& c : cases)
    {
        tracker.Take (c.value);
        ++count;
        EXPECT_EQ (tracker.value, c.value);
        EXPECT_EQ (tracker.replyCount, count);
        EXPECT_EQ (tracker.IsNew(), c.isNew) << "reply " << count;
        EXPECT_FALSE (tracker.pending);
    }
    // The last reply was -1, so the value before it, 8, is what remains here.
    EXPECT_EQ (tracker.previousValue, 8);
    tracker.text = "x";
    tracker.Reset();
    EXPECT_EQ (tracker.replyCount, 0);
    EXPECT_FALSE (tracker.IsNew());
    EXPECT_TRUE (tracker.text.isEmpty());
    // Reset clears the replies and the text, but the timeout is still 3000 ms afterwards.
    EXPECT_EQ (tracker.timeoutMs, 3000);
}

TEST (RequestTracker, TimesOutOnlyWhilePendingAndPastItsTimeout)
{
    ManualClock clock (5000);
    REQUEST_TRACKER tracker;
    EXPECT_FALSE (tracker.HasTimedOut());
    tracker.MarkSent();
    clock.Advance (3000);
    EXPECT_FALSE (tracker.HasTimedOut());
    clock.Advance (1);
    EXPECT_TRUE (tracker.HasTimedOut());
    // A reply ends the pending state, so the elapsed 3001 ms no longer count as a timeout.
    tracker.Take (1);
    EXPECT_FALSE (tracker.HasTimedOut());
}

TEST (VEXLEffectParam_Impl, KnobPositionIsKeptAsAWordAndOnlyItsOwnMouseEventsCount)
{
    TestControl control;
    control.SetKnobPosition (-2);
    // The position is kept in 16 unsigned bits, so -2 reads back as 65536 - 2 = 0xFFFE.
    EXPECT_EQ (control.GetParamValue(), 0xFFFE);
    control.SetCompanionValue (5);
    EXPECT_EQ (control.GetCompanionValue(), 5);

    juce::Component other;
    // Builds an event whose event component and original component are both c, so the two checks
    // differ only in the component they name.
    auto eventFrom = [] (juce::Component& c) {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &c, &c, juce::Time(), {}, juce::Time(), 1, false);
    };
    EXPECT_TRUE (control.IsMouseEventFor (eventFrom (control)));
    EXPECT_FALSE (control.IsMouseEventFor (eventFrom (other)));
}
