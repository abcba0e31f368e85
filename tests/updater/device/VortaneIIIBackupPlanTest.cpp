/*
 * Builds backup plans from a selection and a device's limits, then draws transactions from them
 * one at a time until a null one marks the end. Along the way it checks the bytes of the requests,
 * the file names, the progress and the flag that closes a file. The device's limits are passed
 * again on every draw, so a plan can be tested against limits that change while it runs. The last
 * test sends the first request of each step to an emulated unit and waits for the expected
 * replies.
 */
#include "updater/device/VortaneIIIBackupPlan.h"
#include "updater/device/VortaneIIIDevice.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Steps = std::vector<int32_t>;

// The defaults describe a first-revision unit with 128 NAM slots, presets counted from 0 and one
// user cab bank.
BACKUP_DEVICE Device (int namSlots = 128, bool revision2 = false, int offset = 0, bool secondCabBank = false)
{
    BACKUP_DEVICE d;
    d.namSlots = namSlots;
    d.revision2 = revision2;
    d.presetOffset = offset;
    d.secondCabBank = secondCabBank;
    return d;
}

// Gathers one draw from a plan. It owns the transaction and so can be moved but not copied; a null
// t means that the plan has ended.
struct NEXT
{
    std::unique_ptr<SysExTransaction> t;
    juce::String prefix, fileName, text;
    double progress = 0;
    bool complete = false;
};

NEXT Next (VortaneIIIBackupPlan& plan, const BACKUP_DEVICE& device)
{
    // Fresh for each draw, so what the plan leaves alone shows its default and not the value of
    // the draw before.
    NEXT n;
    n.t = plan.Next (device, n.prefix, n.fileName, n.text, n.progress, n.complete);
    return n;
}

/** Function byte and payload of a request. */
std::vector<int> RequestBytes (const SysExTransaction& t)
{
    const auto m = t.GetRequest();
    // Byte 5 follows F0, the three id bytes and the model. The last two bytes, checksum and F7,
    // are left out, so a request without payload gives just its function byte.
    std::vector<int> bytes { m.getRawData()[5] };
    for (int i = 6; i < m.getRawDataSize() - 2; ++i)
        bytes.push_back (m.getRawData()[i]);
    return bytes;
}
} // namespace

TEST (VortaneIIIBackupPlan, SystemBanksAndNamBankMakeTheirStepsAndRequests)
{
    BACKUP_SELECTION s;
    s.system = true;
    s.presetBank[0] = s.presetBank[2] = true;
    s.namBank = true;
    VortaneIIIBackupPlan plan;
    const auto device = Device (128);
    plan.Build (s, device, "261227-101500");
    // A preset bank's step is its index plus one: banks 0 and 2 give steps 1 and 3. The system
    // step comes ahead of the banks and the NAM bank follows them.
    EXPECT_EQ (plan.GetSteps(), (Steps { 11, 1, 3, 16 }));

    int requests = 0, completeFiles = 0;
    NEXT last;
    for (auto n = Next (plan, device); n.t != nullptr; n = Next (plan, device))
    {
        ++requests;
        completeFiles += n.complete ? 1 : 0;
        if (requests == 1)
        {
            EXPECT_EQ (RequestBytes (*n.t), (std::vector<int> { 0x43 }));
            EXPECT_EQ (n.fileName, "III-261227-101500-system+gb+pedl.syx");
            EXPECT_EQ (n.text, "System + Global Blocks + Pedl");
            // A step of a single request has no fraction to show and reports -1.
            EXPECT_EQ (n.progress, -1.0);
        }
        // One system request and the 128 of bank A come first, so number 130 opens bank C, which
        // is bank index 2 in the request.
        if (requests == 2 + 128)
        {
            EXPECT_EQ (RequestBytes (*n.t), (std::vector<int> { 0x03, 2, 0, 0 }));
            EXPECT_EQ (n.fileName, "III-261227-101500-bank-C.syx");
        }
        last = std::move (n);
    }
    // 1 for the system, 128 for each of the two preset banks and 128 for the NAM bank.
    EXPECT_EQ (requests, 385);
    EXPECT_EQ (completeFiles, 4);
    EXPECT_EQ (last.progress, 1.0);
    EXPECT_TRUE (last.complete);
    EXPECT_EQ (last.fileName, "III-261227-101500-nam-bank.syx");
    EXPECT_EQ (last.text, "NAM Bank: slot 128 of 128");
    // Slots are counted from 0 on the wire and from 1 in the text: 127 here is "slot 128".
    EXPECT_EQ (RequestBytes (*last.t), (std::vector<int> { 0x1C, 0, 127, 0 }));
}

TEST (VortaneIIIBackupPlan, ProgressTextsCountPresetsFromTheDeviceOffset)
{
    BACKUP_SELECTION s;
    s.presetBank[1] = true;
    // The offset only shifts the number shown, 1 * 128 + offset for the first preset of bank B;
    // the request stays at bank 1, preset 0.
    for (const int offset : { 0, 1 })
    {
        SCOPED_TRACE (offset);
        VortaneIIIBackupPlan plan;
        plan.Build (s, Device (128, false, offset), "stamp");
        const auto first = Next (plan, Device (128, false, offset));
        EXPECT_EQ (first.text, offset == 1 ? "Bank B, patch 129 (1 of 128)" : "Bank B, patch 128 (1 of 128)");
        // The fraction already includes the request being handed out.
        EXPECT_EQ (first.progress, 1.0 / 128.0);
        EXPECT_FALSE (first.complete);
        EXPECT_EQ (RequestBytes (*first.t), (std::vector<int> { 0x03, 1, 0, 0 }));
    }
}

TEST (VortaneIIIBackupPlan, SingleItemsAskForTheirLocation)
{
    struct CASE
    {
        const char* what;
        BACKUP_SELECTION selection;
        BACKUP_DEVICE device;
        std::vector<int> request; // empty: no step
        const char* prefix;
        const char* text;
    };
    // User cab numbers start at 1 and travel as two 7-bit halves, low half first: 2049 becomes
    // 2048 = 0x10 * 128, sent as 00 10, and 3073 becomes 3072, sent as 00 18. Numbers from 6145 on
    // are Plenix slots: 6208 - 6145 = 63. For a single preset the device's offset is taken off:
    // number 1 is index 0 at offset 1, but index 1 at offset 0.
    BACKUP_SELECTION preset, userBank1, userBank2, plenix, namModel, edit;
    preset.singlePreset = true;
    preset.presetNumber = 1;
    userBank1.singleUserCab = true;
    userBank1.userCab = 2049;
    userBank2.singleUserCab = true;
    userBank2.userCab = 3073;
    plenix.singleUserCab = true;
    plenix.userCab = 6208;
    namModel.singleNamModel = true;
    namModel.namModel = 5;
    edit.editBuffer = true;

    const CASE cases[] = {
        { "preset 1 at offset 1", preset, Device (128, false, 1), { 0x03, 0, 0, 1 }, "III-", "Preset" },
        { "preset 1 at offset 0", preset, Device (128, false, 0), { 0x03, 0, 1, 1 }, "III-", "Preset" },
        { "edit buffer", edit, Device(), { 0x03, 127, 0, 0 }, "III-", "Preset" },
        { "user bank 1 on one bank", userBank1, Device(), { 0x19, 0x00, 0x10 }, "III-", "User Cab" },
        { "user bank 2 on one bank", userBank2, Device(), {}, "", "" },
        { "user bank 2 on two banks", userBank2, Device (128, true, 0, true), { 0x19, 0x00, 0x18 }, "IIIMk2-", "User Cab" },
        { "Plenix slot 64", plenix, Device(), { 0x1A, 6, 63, 0 }, "III-", "Plenix(tm) User Cab" },
        { "NAM model 5", namModel, Device(), { 0x1C, 0, 4, 0 }, "III-nam-", "NAM Model" },
        { "NAM model without slots", namModel, Device (0), {}, "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        VortaneIIIBackupPlan plan;
        plan.Build (c.selection, c.device, "stamp");
        auto n = Next (plan, c.device);
        if (c.request.empty())
        {
            EXPECT_EQ (n.t, nullptr);
            continue;
        }
        ASSERT_NE (n.t, nullptr);
        EXPECT_EQ (RequestBytes (*n.t), c.request);
        EXPECT_EQ (n.prefix, c.prefix);
        // A single item brings only a prefix and leaves the file name empty, whereas the bank
        // steps give a full name.
        EXPECT_EQ (n.fileName, "");
        EXPECT_EQ (n.text, c.text);
        EXPECT_EQ (n.progress, -1.0);
        EXPECT_TRUE (n.complete);
        // One request is the whole plan: the next draw finds the end.
        EXPECT_EQ (Next (plan, c.device).t, nullptr);
    }
}

TEST (VortaneIIIBackupPlan, AnEmptySelectionOrANamBankWithoutSlotsGivesNoRequest)
{
    // issue 78: a NAM bank of 0 slots divided by zero and never ended.
    BACKUP_SELECTION nam;
    nam.namBank = true;
    VortaneIIIBackupPlan plan;
    plan.Build (nam, Device (0), "stamp");
    EXPECT_TRUE (plan.GetSteps().empty());
    EXPECT_EQ (Next (plan, Device (0)).t, nullptr);
    // The same plan is built again; each Build replaces the steps of the one before.
    plan.Build ({}, Device(), "stamp");
    EXPECT_EQ (Next (plan, Device()).t, nullptr);

    // Slots gone under a running bank (the limits read again as none) end it at once.
    plan.Build (nam, Device (128), "stamp");
    EXPECT_FALSE (Next (plan, Device (128)).complete);
    EXPECT_TRUE (Next (plan, Device (0)).complete);
    // The step has been left for good, so asking again does not return to it.
    EXPECT_EQ (Next (plan, Device (0)).t, nullptr);
}

TEST (VortaneIIIBackupPlan, CabBanksWalkTheirSlotsAndEndOnTheLast)
{
    BACKUP_SELECTION s;
    s.cabBank1 = s.cabBank2 = s.cabBankPX = true;
    VortaneIIIBackupPlan plan;
    plan.Build (s, Device (128), "stamp");
    EXPECT_EQ (plan.GetSteps(), (Steps { 12, 14 })); // one user bank: no second
    std::vector<NEXT> all;
    for (auto n = Next (plan, Device (128)); n.t != nullptr; n = Next (plan, Device (128)))
        all.push_back (std::move (n));
    // All 1024 slots of user bank 1 and the 64 of bank PX. The second user bank was selected as
    // well but adds nothing on a device without it.
    ASSERT_EQ (all.size(), 1024u + 64u);
    // Slot 1023 of a bank that starts at 2048 is 3071 = 0x17 * 128 + 0x7F.
    EXPECT_EQ (RequestBytes (*all[1023].t), (std::vector<int> { 0x19, 0x7F, 0x17 })); // 3071
    EXPECT_TRUE (all[1023].complete);
    EXPECT_EQ (all[1023].text, "User Cab Bank 1: slot 1024 of 1024");
    EXPECT_EQ (all[1023].fileName, "III-stamp-user-cab-bank-1.syx");
    EXPECT_EQ (all[1024].text, "User Cab Bank PX: slot 1 of 64");
    EXPECT_EQ (all[1024].fileName, "III-stamp-user-cab-bank-px.syx");
    EXPECT_EQ (RequestBytes (*all.back().t), (std::vector<int> { 0x1A, 6, 63, 0 }));
}

TEST (VortaneIIIBackupPlan, TheDeviceNamesSecondRevisionFilesWithItsStamp)
{
    VortaneIIIDevice device;
    DEVICE_INFO info;
    info.model = 0x10;
    info.major = 33;
    DEVICE_CAPS caps;
    // The fifth word carries the number of presets; 1024 of them make the device a second
    // revision, hence the IIIMk2 prefix below.
    caps.words[4] = 1024;
    device.UpdateDeviceInfo (0x10, info, caps);

    BACKUP_SELECTION s;
    s.presetBank[7] = true;
    device.BuildBackupPlan (s);
    // Read back from the plan because the device makes the stamp itself; only its form, six
    // digits, a dash and six digits, can be checked.
    const auto stamp = device.GetBackupPlan().GetStamp();
    ASSERT_EQ (stamp.length(), 13);
    EXPECT_TRUE (stamp.substring (0, 6).containsOnly ("0123456789") && stamp[6] == '-'
                 && stamp.substring (7).containsOnly ("0123456789"))
        << stamp;
    juce::String prefix, fileName, text;
    double progress = 0;
    bool complete = false;
    const auto t = device.NextBackupTransaction (prefix, fileName, text, progress, complete);
    ASSERT_NE (t, nullptr);
    EXPECT_EQ (fileName, "IIIMk2-" + stamp + "-bank-H.syx");
    // Bank H has index 7 and starts at 7 * 128 = 896, with no preset offset set.
    EXPECT_EQ (text, "Bank H, patch 896 (1 of 128)");
}

namespace
{
struct VortaneIIIBackupOnEmulator : ::testing::Test, EmulatorRig
{
    VortaneIIIBackupOnEmulator()
    {
        // Set before the transport starts, so that the emulator has these limits from the first
        // request on.
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33;
            s.caps[4] = 1024;
        });
        StartTransport();
    }
};
} // namespace

TEST_F (VortaneIIIBackupOnEmulator, EveryKindOfRequestCompletesWithItsExpectedReplies)
{
    BACKUP_SELECTION s;
    s.system = s.editBuffer = s.cabBank1 = s.cabBank2 = s.cabBankPX = s.namBank = true;
    s.presetBank[0] = true;
    s.singlePreset = true;
    s.presetNumber = 5;
    s.singleUserCab = true;
    s.userCab = 6145;
    s.singleNamModel = true;
    s.namModel = 1;
    // Matches the emulator set up above: second revision, 256 NAM slots and both user cab banks.
    // Otherwise the plan could ask for slots the unit does not have.
    const auto device = Device (256, true, 0, true);
    VortaneIIIBackupPlan plan;
    plan.Build (s, device, "stamp");
    const Steps steps = plan.GetSteps();
    // The order is the plan's own; it follows neither the step numbers nor the order in which the
    // selection was filled.
    EXPECT_EQ (steps, (Steps { 11, 10, 1, 12, 13, 14, 9, 15, 17, 16 }));

    // The first request of each step goes to the device; the rest of a step is alike.
    for (const auto step : steps)
    {
        SCOPED_TRACE (step);
        auto n = Next (plan, device);
        ASSERT_NE (n.t, nullptr);
        // The transport gets a plain pointer while n keeps the ownership. The transaction must
        // therefore be finished before the loop below assigns to n and destroys it.
        transport.AddTransaction (n.t.get());
        ASSERT_TRUE (Finished (*n.t, 30000));
        EXPECT_EQ (n.t->GetStatus(), TRANSACTION_COMPLETE);
        EXPECT_EQ (n.t->GetNumResponses(), n.t->GetExpectedResponses());
        // Draws the rest of the step without sending it, for example 127 more requests for a
        // preset bank, so that the next round starts on a new step.
        while (! n.complete)
            n = Next (plan, device);
    }
    EXPECT_EQ (Next (plan, device).t, nullptr);
}
