/*
 * Checks what the strip does when the device reports an event. Numeric codes are turned into
 * events by DeviceEventOfCode and handed to StripEventReactions, which calls the view and may also
 * drop the status or update it. RecordingStrip keeps the calls in order, since the order is part
 * of what is tested. The last test takes its expectation from the operation's own traits instead
 * of a table.
 */
#include "editor/block/flows/StripEventReactions.h"

#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/ops/DeviceEventOfCode.h"
#include "device/manager/ops/DeviceOps.h"
#include "editor/block/flows/StripStatus.h"
#include "support/ControlUnitRig.h"

#include <gtest/gtest.h>

namespace
{
/** Writes down what the reactions ask of the strip, in order. */
struct RecordingStrip final : StripEventView
{
    void SetControlsEnabled (bool enabled) override { calls.add (enabled ? "enable" : "disable"); }
    void RefreshDeviceInfo() override { calls.add ("device info"); }
    void ShowDeviceText() override { calls.add ("device text"); }
    void RefreshAmpPopup() override { calls.add ("amp popup"); }
    void ReleaseMenus() override { calls.add ("menus"); }
    void ShowSavedBubble() override { calls.add ("saved bubble"); }
    void ShowBundleExport() override { calls.add ("bundle export"); }

    juce::StringArray calls;
};

/** A strip's status read from the fake device, with a comm that sends nothing. */
struct EventsRig
{
    EventsRig()
    {
        // The preset and the missing second amp are set before the status is read, so each test
        // starts with a valid status that says there is no second amp.
        device.SetPreset (3, 1, "Lead");
        device.amp2Available = false;
        status.Read (device.GetPolledGeneration());
    }

    // The status refers to the device and comm, and the reactions to the strip and status, so this
    // order of members has to stay.
    FakeStripDevice device;
    Vort3ComponentComm comm { VORT3_COMM_SERVICES {} };
    StripStatus status { &device, comm };
    RecordingStrip strip;
    StripEventReactions reactions { strip, status };
};
} // namespace

TEST (StripEventReactions, EachCodeAsksItsStepsInOrder)
{
    struct Case
    {
        int code;
        juce::StringArray expected;
        bool statusKept;
    };
    const Case cases[] = {
        { 4, { "device info", "enable" }, true },
        { 6, { "device text" }, true },
        { 8, { "amp popup", "menus", "enable" }, true },
        { 16, { "amp popup", "enable" }, true },
        { 34, { "enable", "saved bubble" }, true },   // the bubble over enabled buttons
        { 44, { "enable" }, false },                  // the status is read again
        { 56, { "enable" }, false },
        { 48, { "enable", "bundle export" }, true },
        { 10, { "enable" }, true },
        { 36, { "enable" }, true },
        { 116, { "enable" }, true },
        { 9999, {}, true },                           // not followed
    };
    for (const auto& c : cases)
    {
        EventsRig rig;
        // Without a valid status at the start, the check for a dropped status below would prove
        // nothing.
        ASSERT_TRUE (rig.status.IsValid());
        rig.reactions.OnDeviceEvent (DeviceEventOfCode (c.code));
        EXPECT_EQ (rig.strip.calls.joinIntoString (", "), c.expected.joinIntoString (", ")) << "code " << c.code;
        EXPECT_EQ (rig.status.IsValid(), c.statusKept) << "code " << c.code;
        // The device has not moved on to a new generation, so a kept status is not due. A dropped
        // one is due even so, which is what gets it read again.
        EXPECT_EQ (rig.status.IsReadDue (rig.device.GetPolledGeneration()), ! c.statusKept) << "code " << c.code;
    }
}

TEST (StripEventReactions, InitializationEndReadsWhetherTheSecondAmpIsThere)
{
    for (const bool available : { false, true })
    {
        EventsRig rig;
        // Changed after the rig has read its status, so the status still says there is no second
        // amp until a reaction updates it.
        rig.device.amp2Available = available;
        // Code 16 also refreshes the amp popup, but it must leave the stored answer alone. Code 8
        // is the one that takes over the device's current answer.
        rig.reactions.OnDeviceEvent (DeviceEventOfCode (16));
        EXPECT_FALSE (rig.status.IsAmp2Available());
        rig.reactions.OnDeviceEvent (DeviceEventOfCode (8));
        EXPECT_EQ (rig.status.IsAmp2Available(), available);
    }
}

TEST (StripEventReactions, ABeginDisablesTheStripOnlyWhenItsOperationSaysSo)
{
    int disabling = 0, other = 0;
    // Goes through the codes 1 to 199 and keeps those that begin an operation, so an operation
    // whose code falls in that range is covered without a table entry.
    for (int code = 1; code < 200; ++code)
    {
        const auto event = DeviceEventOfCode (code);
        if (! event.op.has_value() || event.phase != DevicePhase::Begin)
            continue;
        EventsRig rig;
        rig.reactions.OnDeviceEvent (event);
        const bool disables = TraitsOf (*event.op).disablesStrip;
        // A disabling begin must produce "disable" and nothing else. Other begins may make calls
        // of their own, as long as "disable" is not among them.
        if (disables)
            EXPECT_EQ (rig.strip.calls.joinIntoString (", "), "disable") << "code " << code;
        else
            EXPECT_FALSE (rig.strip.calls.contains ("disable")) << "code " << code;
        // The conditional picks one of the two counters, and the increment applies to that counter
        // itself.
        ++(disables ? disabling : other);
    }
    // Both counters must have moved, or the loop could pass without having met one of the two
    // kinds.
    EXPECT_GT (disabling, 0);
    EXPECT_GT (other, 0);
}
