/*
 * Checks how a table of entry states decides whether a parameter's value should be requested. With
 * state reports, a request follows from a state that differs from the acknowledged one; without
 * them, it follows from the tracker and its timeout. Supported fixes that choice by hand, and
 * FakeDevice supplies the answers that BlockSetCnt asks for.
 */
#include "model/containers/ObjectSetCnt.h"

#include "model/ModelDeviceServices.h"
#include "skin/VEXLEffectParam_Impl.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{
struct Control final : VEXLEffectParam_Impl
{
    explicit Control (uint16_t effectId) { SetEffectId (effectId); }
    void NameChanged() override {}
};

struct FakeDevice final : ModelDeviceServices
{
    // Registers itself as the current services object and takes itself out on destruction, so a
    // table sees a device only while this object lives.
    FakeDevice() { Install (this); }
    ~FakeDevice() override { Install (nullptr); }
    bool IsDeviceIdentified() const override { return identified; }
    bool ReportsBlockStates() const override { ++asked; return identified && blockStates; }
    bool ReportsPresetStates() const override { return false; }
    int GetDevicePresetCount() const override { return 0; }
    void GetPresetName (int, juce::String&) const override {}
    int GetPresetNumberOffset() const override { return 0; }
    void ChangePreset (int, bool) override {}

    bool identified = false;
    bool blockStates = true;
    // Counts the questions, which shows whether a table asked again or used its kept answer. It is
    // mutable because the query is const.
    mutable int asked = 0;
};

struct Supported final : ObjectSetCnt
{
    bool IsSupported() override { return supported; }
    bool supported = true;
};
} // namespace

TEST (ObjectSetCnt, NewEntryCountsAsChangedUntilAcknowledged)
{
    ObjectSetCnt table;
    table.FindOrAdd (37);
    table.FindOrAdd (37);
    // Adding the same id twice leaves one entry.
    EXPECT_EQ (table.GetNumEntries(), 1);
    EXPECT_TRUE (table.HasStateChanged (37));
    table.Acknowledge (37);
    EXPECT_FALSE (table.HasStateChanged (37));
    table.SetState (37, 0); // a zero state forgets the acknowledgement
    EXPECT_TRUE (table.HasStateChanged (37));
    // An id that was never added has no state to differ.
    EXPECT_FALSE (table.HasStateChanged (38));
}

TEST (ObjectSetCnt, WithStateReportsOnlyNewStatesAskForValues)
{
    Supported table;
    Control knob (46);
    table.AddParam (&knob);
    table.SetState (46, 5);
    table.AcknowledgeAll();
    EXPECT_FALSE (table.ShouldRequestParam (&knob));

    knob.GetValueRequest().pending = true;
    // State 5 was acknowledged, so 6 is news. It overrides the request still marked pending, and
    // the check itself clears that mark so that a fresh request can go out.
    table.SetState (46, 6);
    EXPECT_TRUE (table.ShouldRequestParam (&knob));
    EXPECT_FALSE (knob.GetValueRequest().pending);
    table.Acknowledge (46);
    EXPECT_FALSE (table.ShouldRequestParam (&knob));

    Control stranger (58);
    // A parameter without an entry in the table is requested only once its modifier is enabled.
    EXPECT_FALSE (table.ShouldRequestParam (&stranger));
    stranger.SetModifierEnabled (true);
    EXPECT_TRUE (table.ShouldRequestParam (&stranger));
    EXPECT_FALSE (table.ShouldRequestParam (nullptr));
}

TEST (ObjectSetCnt, WithoutStateReportsRequestsArePacedByTime)
{
    ManualClock clock;
    Supported table;
    table.supported = false;
    Control knob (46);
    EXPECT_TRUE (table.ShouldRequestParam (&knob));

    knob.GetValueRequest().pending = true;
    knob.GetValueRequest().sentAt = clock.Now();
    clock.Advance (2000);
    EXPECT_FALSE (table.ShouldRequestParam (&knob));
    // Now 3001 ms have passed since sentAt. At 2000 ms the request was still awaiting its reply;
    // past the timeout it is given up and its pending mark cleared.
    clock.Advance (1001);
    EXPECT_TRUE (table.ShouldRequestParam (&knob));
    EXPECT_FALSE (knob.GetValueRequest().pending);

    // Without state reports the tracker is the only basis for a decision, so without a tracker the
    // answer is no.
    EXPECT_FALSE (table.ShouldRequest (46, nullptr));
    REQUEST_TRACKER tracker;
    EXPECT_TRUE (table.ShouldRequest (46, &tracker));
}

// issue 13: an answer given before the device was identified must not stick.
TEST (BlockSetCnt, AnswerIsKeptOnlyOnceTheDeviceIsKnown)
{
    BlockSetCnt table;
    EXPECT_FALSE (table.IsSupported()); // no device manager yet
    FakeDevice device;
    EXPECT_FALSE (table.IsSupported()); // not identified: asked, not kept
    device.identified = true;
    EXPECT_TRUE (table.IsSupported());
    device.blockStates = false;
    // Taken after the answer has been kept, so an equal count later means the device was not asked
    // again, even though it would now say no.
    const int asked = device.asked;
    EXPECT_TRUE (table.IsSupported()); // the first real answer stays
    EXPECT_EQ (device.asked, asked);

    PatchSetCnt patches;
    EXPECT_FALSE (patches.IsSupported());
}
