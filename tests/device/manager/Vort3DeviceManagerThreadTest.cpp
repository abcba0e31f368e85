/*
 * Runs the manager's background reading jobs against an emulated device and compares the resulting
 * name lists, catalogue entries and listing text with the emulator's own state. A typical test
 * builds a rig for a firmware and preset count, makes the thread, runs one job to its end and then
 * looks at the results and at the requests the emulator received, in their order. Special answers,
 * faults and stale catalogue entries are set up before the job starts. Jobs that are stopped
 * midway or meet a silent device are started with StartJob and waited for separately.
 */
#include "device/manager/Vort3DeviceManagerThread.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "support/JobThreadRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
// Action numbers by which the tests pick requests out of the emulator's log, and to which they
// attach their own handlers.
constexpr int kAction1 = 1, kParamInfo = 28, kBlockString = 31, kPresetName = 42, kCabName = 75, kNamName = 136;
// Effect id under which the catalogue keeps the cab lists, with 0xFFF0 to 0xFFF5 as parameter ids
// for the banks 0, 1, 4, 2, 3 and 6 in that order.
constexpr uint16_t kCabinet = 62;

// Consecutive numbers from first on, without first + count: Range (5120, 16) ends at 5135.
std::vector<int> Range (int first, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back (first + i);
    return v;
}

/** What the program makes of a cab slot: 31 characters at most, read as Latin-1. */
NAME_ENTRY ExpectedCab (const VORT3_EMULATOR_STATE& s, FakeJobQueries& device, int slotId)
{
    VORT3_EMULATOR_CAB cab;
    EXPECT_TRUE (GetVort3EmulatorCab (s, slotId, cab));
    // An empty slot is stored with an empty name and 255, whatever raw code it has.
    if (cab.empty)
        return { {}, 255 };
    // The code goes through the device's own conversion, because the same raw value means
    // different things before and after firmware 17.
    return { cab.name.substring (0, 31), device.ConvertCabCode (cab.rawCode) };
}

// Compares one catalogue list with the emulator's bank slot by slot. The ASSERTs leave only this
// helper, so the calling test goes on after a failure here.
void ExpectCabList (JobThreadRig& jobs, uint16_t paramId, int bank)
{
    const auto state = jobs.rig.emulator.GetState();
    auto list = jobs.catalogue.GetValueList (kCabinet, paramId);
    ASSERT_NE (list, nullptr) << paramId;
    const int n = GetVort3EmulatorCabBankSize (state, bank);
    ASSERT_EQ (list->GetNumStrings(), n);
    ASSERT_EQ (list->GetNumNumbers(), n);
    for (int i = 0; i < n; ++i)
    {
        // Slot ids run on from bank * 1024, so slot 3 of bank 4 is 4099.
        const auto expected = ExpectedCab (state, jobs.device, bank * 1024 + i);
        juce::String name;
        int32_t code = -1;
        list->GetString (i, name);
        list->GetNumber (i, code);
        EXPECT_EQ (name, expected.name) << bank << ":" << i;
        EXPECT_EQ (code, expected.number) << bank << ":" << i;
    }
}

/** A definition reply in the 32-byte form for any parameter asked. */
void AnswerDefinitions (Vort3Emulator& emulator, int kind, float low, float high, bool names)
{
    // Captured by value, since the handler runs long after this function has returned.
    emulator.SetParamHandler (kParamInfo, [=] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE&) {
        VORT3_EMULATOR_PARAM p;
        // The value kind sits above the lowest four bits of the definition word.
        p.bits = (uint32_t) kind << 4;
        p.lowLimit = low;
        p.highLimit = high;
        p.deviceNames = names;
        ParamMessageCodec codec;
        auto reply = std::make_unique<PARAM_MESSAGE>();
        // The reply starts as the decoded request, so it carries the effect and parameter ids that
        // were asked for.
        codec.ReadParamMessage (&request, reply.get());
        const auto bytes = BuildVort3EmulatorDefinition (2, reply->paramId, p);
        reply->dataLength = (int) bytes.getSize();
        std::memcpy (reply->data, bytes.getData(), bytes.getSize());
        juce::MidiMessage m;
        codec.BuildParamMessageFrame (&m, reply.get());
        return juce::Array<juce::MidiMessage> { m };
    });
}

} // namespace

TEST (Vort3DeviceManagerThread, ShouldQueryParamFiltersTheLargeBlocks)
{
    JobThreadRig jobs;
    auto thread = jobs.MakeThread();
    // Types 1, 56 and 57 have selected parameters only, with edges such as 96 and 97 for type 1.
    // The samples of types 10 and 60 pass.
    const struct { int type, param; bool expected; } cases[] = {
        { 1, 0, false }, { 1, 96, false }, { 1, 97, true }, { 1, 14659, false }, { 56, 972, true },
        { 56, 971, false }, { 57, 1284, false }, { 57, 1332, true }, { 10, 141, true }, { 60, 0, true },
        // Issue 138: Remote Mute and the logo's colour, shown on the Global pages, had no
        // definition and drew empty lists.
        { 1, 114, true }, { 1, 8368, true }, { 1, 8369, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ (thread->ShouldQueryParam (c.type, c.param), c.expected) << c.type << "/" << c.param;

    // The totals catch an entry added to or lost from the selection that the samples above would
    // miss.
    const struct { int type, count; } totals[] = { { 1, 270 }, { 56, 10 }, { 57, 50 } };
    for (const auto& t : totals)
    {
        int n = 0;
        // The count is looked up by effect id while the filter takes the type, hence the
        // conversion.
        for (int p = 0; p < GetParamCount ((uint16_t) GetEffectIdOfType (t.type)); ++p)
            n += thread->ShouldQueryParam (t.type, p) ? 1 : 0;
        EXPECT_EQ (n, t.count) << t.type;
    }
}

TEST (Vort3DeviceManagerThread, ReadsEveryDefinitionValueNameAndFactoryCabListAsTheDeviceHoldsThem)
{
    JobThreadRig jobs (20, 0);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_BLOCK_DEFINITIONS, 0));

    size_t definitions = 0, names = 0, blockStates = 0;
    bool sawLargeList = false;
    for (int t = 1; t <= 60; ++t)
    {
        const int id = GetEffectIdOfType (t);
        // Type numbers without an effect id are gaps and cause no request.
        if (id < 0)
            continue;
        // Block 199 is not asked for its state; its parameter count comes from the program's own
        // table. It is therefore left out of the expected number of state requests.
        blockStates += id == 199 ? 0 : 1;
        const int count = id == 199 ? GetParamCount (199) : GetVort3EmulatorParamCount (t);
        for (int p = 0; p < count; ++p)
        {
            if (! thread->ShouldQueryParam (t, p))
                continue;
            // Counted before the emulator is consulted, because a parameter it does not know is
            // still asked for. It just ends up without a list.
            ++definitions;
            VORT3_EMULATOR_PARAM expected;
            auto list = jobs.catalogue.GetValueList ((uint16_t) id, (uint16_t) p);
            if (! GetVort3EmulatorParam (t, p, expected))
            {
                EXPECT_EQ (list, nullptr) << t << "/" << p;
                continue;
            }
            ASSERT_NE (list, nullptr) << t << "/" << p;
            const auto d = list->GetDefinition();
            EXPECT_EQ (d.bits, expected.bits) << t << "/" << p;
            EXPECT_EQ (d.lowLimit, expected.lowLimit);
            // The one limit that is not taken over from the device: parameter 17 of type 3 always
            // ends at 4.
            EXPECT_EQ (d.highLimit, t == 3 && p == 17 ? 4.0f : expected.highLimit);
            EXPECT_EQ (d.multiplier, expected.multiplier);
            EXPECT_EQ (d.resolution, expected.resolution);
            // The top bit of the flags tells that the device supplies the value names.
            EXPECT_EQ (d.flags, (uint16_t) (expected.flags | (expected.deviceNames ? 0x8000 : 0)));

            juce::StringArray expectedNames;
            // Both limits are included, so limits 0 and 3 give four names. Without the flag the
            // loop does not run and the list must be empty.
            for (int i = (int) expected.lowLimit; expected.deviceNames && i <= (int) expected.highLimit; ++i)
            {
                juce::String name;
                ASSERT_TRUE (GetVort3EmulatorValueName (t, p, i, name));
                expectedNames.add (name);
            }
            EXPECT_EQ (list->GetStrings(), expectedNames) << t << "/" << p;
            names += (size_t) expectedNames.size();
            // Makes sure that the sweep really met a large list with names, as the job for a
            // single parameter leaves those out.
            sawLargeList = sawLargeList || (d.GetValueKind() == B_INTXL && ! expectedNames.isEmpty());
        }
    }
    EXPECT_TRUE (sawLargeList);

    ExpectCabList (jobs, 0xFFF0, 0);
    ExpectCabList (jobs, 0xFFF1, 1);
    ExpectCabList (jobs, 0xFFF2, 4);

    // The totals show that nothing was asked twice or left out.
    EXPECT_EQ (jobs.Received (kAction1).size(), blockStates);
    EXPECT_EQ (jobs.Received (kParamInfo).size(), definitions);
    EXPECT_EQ (jobs.Received (kBlockString).size(), names);
    // The factory banks are read in the order 0, 1, 4, giving slots 0 to 2047 and then 4096 to
    // 4294.
    auto expectedSlots = Range (0, 1024);
    for (const int s : Range (1024, 1024))
        expectedSlots.push_back (s);
    for (const int s : Range (4096, 199)) // the longer legacy bank from 17.01 on
        expectedSlots.push_back (s);
    EXPECT_EQ (jobs.ReceivedValues (kCabName), expectedSlots);
    EXPECT_TRUE (jobs.catalogue.AreValueListsModified());
}

TEST (Vort3DeviceManagerThread, StoppingDuringTheValueNamesKeepsTheDefinitionsAndUnmarksTheLists)
{
    JobThreadRig jobs (20, 0);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_BLOCK_DEFINITIONS, 0));
    juce::String text;
    // The sweep reads all definitions first and the value names in a second pass. This text
    // appears in the second, which is where the job is to be interrupted.
    ASSERT_TRUE (WaitFor ([&] { thread->GetStatusText (text); return text.startsWith ("Reading Block Definition Strings for"); }, 60000));
    // Issue 138: the steps are counted, every type twice and the three factory cab lists,
    // and the definitions of every type are behind it.
    int types = 0;
    for (int t = 1; t <= 60; ++t)
        types += GetEffectIdOfType (t) >= 0 ? 1 : 0;
    int done = 0, total = 0;
    thread->GetStepProgress (done, total);
    // With two steps for each type and one for each factory bank, 50 types would make 2 * 50 + 3 =
    // 103 steps.
    EXPECT_EQ (total, 2 * types + 3);
    EXPECT_GE (done, types);
    thread->signalThreadShouldExit();
    ASSERT_TRUE (thread->stopThread (4000));
    // A stopped job must not leave a request waiting for an answer.
    EXPECT_EQ (jobs.rig.transport.GetNumPendingTransactions(), 0);

    // The last type's list exists, so the first pass was complete and its results outlive the
    // stop.
    EXPECT_NE (jobs.catalogue.GetValueList ((uint16_t) GetEffectIdOfType (60), 0), nullptr); // the last type
    // An interrupted sweep must not count as a finished change of the catalogue, and the cab lists
    // that come last were never begun.
    EXPECT_FALSE (jobs.catalogue.AreValueListsModified());
    EXPECT_TRUE (jobs.Received (kCabName).empty());
}

TEST (Vort3DeviceManagerThread, ABlockWhoseStateIsRefusedIsSkippedButTheFootControllerUsesItsTable)
{
    JobThreadRig jobs (20, 0);
    // The blocks are taken out before the thread exists, so the job sees the reduced device from
    // its first request.
    jobs.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.blocks.erase (GetEffectIdOfType (10)); // no first amplifier
        s.blocks.erase (199);                    // nor a Foot Controller to answer
    });
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_BLOCK_DEFINITIONS, 0));
    const auto amp = (uint16_t) GetEffectIdOfType (10);
    for (const auto& r : jobs.Received (kParamInfo))
        EXPECT_NE (r.effectId, amp);
    int footController = 0;
    for (const auto& r : jobs.Received (kParamInfo))
        footController += r.effectId == 199 ? 1 : 0;
    // Ten definitions are asked for although the device no longer has the block, because the count
    // does not depend on a block state.
    EXPECT_EQ (footController, 10);
}

// Issue 7: a block state claiming billions of parameters swept for ever.
TEST (Vort3DeviceManagerThread, AnImplausibleParameterCountIsBounded)
{
    JobThreadRig jobs (20, 0);
    const int rta = GetEffectIdOfType (52);
    // Replaces the state answer for all blocks. Word 0 returns the effect id and word 7 the
    // parameter count: 0xFFFFFFFF for the block under test and 0 for the rest, which keeps their
    // definitions out of the sweep.
    jobs.rig.emulator.SetParamHandler (kAction1, [rta] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE&) {
        ParamMessageCodec codec;
        auto reply = std::make_unique<PARAM_MESSAGE>();
        codec.ReadParamMessage (&request, reply.get());
        BLOCK_STATE state {};
        state.words[0] = (uint32_t) reply->effectId;
        state.words[7] = reply->effectId == rta ? 0xFFFFFFFFu : 0u;
        reply->dataLength = (int) sizeof (state);
        std::memcpy (reply->data, &state, sizeof (state));
        juce::MidiMessage m;
        codec.BuildParamMessageFrame (&m, reply.get());
        return juce::Array<juce::MidiMessage> { m };
    });
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_BLOCK_DEFINITIONS, 0));
    size_t asked = 0;
    for (const auto& r : jobs.Received (kParamInfo))
        asked += r.effectId == rta ? 1 : 0;
    // The claimed count is cut to 16384, and the job still ends normally.
    EXPECT_EQ (asked, 16384u);
}

TEST (Vort3DeviceManagerThread, OneParameterDefinitionAsksForEveryIndexOfItsTruncatedLimits)
{
    // Limits are cut to whole numbers before they are compared: 2.7 and 2.2 both become 2 and give
    // one index, though the low one is larger. Limits 3 and 1 stay reversed and give none.
    const struct { int kind; float low, high; std::vector<int> indices; } cases[] = {
        { B_INT, 0.0f, 3.0f, { 0, 1, 2, 3 } },
        { B_INT, 2.7f, 2.2f, { 2 } },
        { B_BYP2, 0.0f, 1.0f, { 0, 1 } },
        { B_INT, 3.0f, 1.0f, {} },
        { B_INTXL, 0.0f, 5.0f, {} }, // large lists come only with the whole sweep
        { B_LIN, 0.0f, 5.0f, {} },
    };
    for (const auto& c : cases)
    {
        JobThreadRig jobs;
        AnswerDefinitions (jobs.rig.emulator, c.kind, c.low, c.high, true);
        // Left over from an earlier reading; the new definition has to replace it even when no
        // names are asked for.
        jobs.catalogue.AppendValueString (106, 3, "old");
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_PARAM_DEFINITION, PARAM_REF_ARGS { 106, 3 }));
        EXPECT_EQ (jobs.ReceivedValues (kBlockString), c.indices) << c.kind << " " << c.low << " " << c.high;
        auto list = jobs.catalogue.GetValueList (106, 3);
        ASSERT_NE (list, nullptr);
        EXPECT_FALSE (list->GetStrings().contains ("old"));
    }
}

TEST (Vort3DeviceManagerThread, ValueNamesAreNotAskedForWithoutTheDeviceNamesFlag)
{
    JobThreadRig jobs;
    AnswerDefinitions (jobs.rig.emulator, B_INT, 0.0f, 3.0f, false);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_PARAM_DEFINITION, PARAM_REF_ARGS { 106, 3 }));
    // Same kind and limits as the first case above, so the flag alone decides that the definition
    // is the only request.
    EXPECT_EQ (jobs.Received (kParamInfo).size(), 1u);
    EXPECT_TRUE (jobs.Received (kBlockString).empty());
}

// ---- Name lists ---------------------------------------------------------------------

TEST (Vort3DeviceManagerThread, PresetNamesFillTheListAndTheCatalogueInPresetOrder)
{
    JobThreadRig jobs (20, 0, 512);
    // Must be gone afterwards, or each reading would push the names along by one.
    jobs.catalogue.AppendValueString (1, 0xFFFF, "stale");
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_PRESET_NAMES, 0));

    // The device space-fills its 32-byte names; preset 0 is the edit buffer's.
    juce::StringArray expected;
    for (int p = 0; p < 512; ++p)
        expected.add ((p == 0 ? juce::String ("New Preset") : GetVort3EmulatorPresetName (p)).paddedRight (' ', 32));
    juce::StringArray names;
    thread->GetPresetNames (names);
    EXPECT_EQ (names, expected);
    EXPECT_EQ (jobs.catalogue.GetValueList (1, 0xFFFF)->GetStrings(), expected);
    EXPECT_EQ (jobs.ReceivedValues (kPresetName), Range (0, 512));
    EXPECT_EQ (names[8].trimEnd(), "<EMPTY>");
    // The literal is split after the last escape because the following e is a hexadecimal digit
    // and would be read as part of it.
    EXPECT_EQ (names[3].trimEnd(), juce::String (juce::CharPointer_UTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e 3")));
    EXPECT_EQ (GetVort3EmulatorPresetName (5).length(), 31); // the most a preset's name holds, as its dump does
}

TEST (Vort3DeviceManagerThread, TheScratchpadBankGoesToTheNameListOnly)
{
    JobThreadRig jobs;
    auto thread = jobs.MakeThread();
    // The argument is the bank to read; -1 stands for all of them.
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_CAB_NAMES, 5));
    EXPECT_EQ (jobs.ReceivedValues (kCabName), Range (5120, 16));
    juce::Array<NAME_ENTRY> names;
    thread->GetNames (names, 0, 16);
    ASSERT_EQ (names.size(), 16);
    const auto state = jobs.rig.emulator.GetState();
    for (int i = 0; i < 16; ++i)
    {
        const auto expected = ExpectedCab (state, jobs.device, 5120 + i);
        EXPECT_EQ (names[i].name, expected.name);
        EXPECT_EQ (names[i].number, expected.number);
    }
    // Bank 5 is handed over through GetNames only, so no catalogue list may appear.
    EXPECT_FALSE (jobs.catalogue.HasValueLists());
}

TEST (Vort3DeviceManagerThread, AllCabListsFollowTheDevicesBanks)
{
    const struct { int major, minor; uint16_t presets; bool secondBank, thirdBank; } cases[] = {
        { 33, 0, 512, false, false },  // one user bank
        { 20, 0, 512, true, false },   // two user banks, first hardware revision
        { 20, 0, 1024, true, true },   // second revision from 17.00 on
        { 16, 9, 1024, true, false },  // second revision before 17.00
    };
    for (const auto& c : cases)
    {
        JobThreadRig jobs (c.major, c.minor, c.presets);
        // Marks both lists beforehand to show the difference: the list of bank 3 is emptied even
        // when that bank is absent, while the list of bank 6 is then left as it was.
        jobs.catalogue.AppendValueString (kCabinet, 0xFFF4, "kept?");
        jobs.catalogue.AppendValueString (kCabinet, 0xFFF5, "kept");
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_CAB_NAMES, -1));

        // Banks are read in the order 2, 3, 6, 5. The third case has all four, 1024 + 1024 + 64 +
        // 16 = 2128 requests.
        auto expected = Range (2048, 1024);
        if (c.secondBank)
            for (const int s : Range (3072, 1024))
                expected.push_back (s);
        if (c.thirdBank)
            for (const int s : Range (6144, 64))
                expected.push_back (s);
        for (const int s : Range (5120, 16))
            expected.push_back (s);
        EXPECT_EQ (jobs.ReceivedValues (kCabName), expected) << c.major << "." << c.minor << " " << c.presets;

        ExpectCabList (jobs, 0xFFF3, 2);
        if (c.secondBank)
            ExpectCabList (jobs, 0xFFF4, 3);
        else
            EXPECT_EQ (jobs.catalogue.GetValueList (kCabinet, 0xFFF4)->GetNumStrings(), 0);
        if (c.thirdBank)
            ExpectCabList (jobs, 0xFFF5, 6);
        else
            EXPECT_EQ (jobs.catalogue.GetValueList (kCabinet, 0xFFF5)->GetStrings(), juce::StringArray ("kept"));

        juce::Array<NAME_ENTRY> scratchpad;
        // The scratchpad is read last, and its 16 names are what the thread's list holds at the
        // end.
        thread->GetNames (scratchpad, 0, 16);
        EXPECT_EQ (scratchpad.size(), 16);
    }
}

TEST (Vort3DeviceManagerThread, TheLegacyBankGrowsWithFirmware1701)
{
    // Ten more slots from 17.01 on: the last one read is 4284 before and 4294 after.
    for (const auto& [minor, slots] : { std::pair { 0, 189 }, std::pair { 1, 199 } })
    {
        JobThreadRig jobs (17, minor);
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_CAB_NAMES, 4));
        EXPECT_EQ (jobs.ReceivedValues (kCabName), Range (4096, slots));
    }
}

TEST (Vort3DeviceManagerThread, CabCodesFollowTheFirmwaresFormatNumbers)
{
    for (const int major : { 16, 17 })
    {
        JobThreadRig jobs (major, 0);
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_CAB_NAMES, 2));
        juce::Array<NAME_ENTRY> names;
        thread->GetNames (names, 0, 3);
        // Firmware 16 has no separate code for format 2 and reports it as 1, the same as format 1.
        ASSERT_EQ (names.size(), 3);
        // Slots 0, 1, 2 of bank 2 have the formats 2, 0 and 1.
        EXPECT_EQ (names[0].number, major == 16 ? 1 : 2);
        EXPECT_EQ (names[1].number, 0);
        EXPECT_EQ (names[2].number, 1);
    }
}

TEST (Vort3DeviceManagerThread, AnUnansweredCabSlotReadsUnknown)
{
    JobThreadRig jobs;
    // Set before the start, so the job's first request is the one that gets no answer.
    jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_CAB_NAMES, 5));
    // The job waits for a reply that never comes, so the rig's clock is moved on until the thread
    // has finished.
    ASSERT_TRUE (jobs.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    juce::Array<NAME_ENTRY> names;
    thread->GetNames (names, 0, 16);
    ASSERT_EQ (names.size(), 16);
    EXPECT_EQ (names[0].name, "<UNKNOWN>");
    EXPECT_EQ (names[0].number, 255);
    // A later slot has a proper name, so one timeout costs one entry and not the rest of the bank.
    EXPECT_NE (names[2].name, "<UNKNOWN>");
}

TEST (Vort3DeviceManagerThread, NamModelNamesCoverEverySlotAndTheScratchpad)
{
    JobThreadRig jobs (33, 3, 1024);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_NAM_MODEL_NAMES, 0));
    // With 1024 presets there are 256 slots, and index 256 after them is the scratchpad.
    EXPECT_EQ (jobs.ReceivedValues (kNamName), Range (0, 257));

    juce::Array<NAM_SLOT_INFO> slots;
    thread->GetNamSlots (slots);
    ASSERT_EQ (slots.size(), 257);
    const auto names = jobs.catalogue.GetValueList (206, 0)->GetStrings();
    ASSERT_EQ (names.size(), 257);
    const auto state = jobs.rig.emulator.GetState();
    for (int i = 0; i < 257; ++i)
    {
        NAM_SLOT_INFO expected;
        ASSERT_TRUE (GetVort3EmulatorNamSlot (state, i, expected));
        // The device's names are Latin-1.
        const auto stored = Latin1ToString (reinterpret_cast<const uint8_t*> (expected.name), (int) strnlen (expected.name, 32));
        // Compared as bytes, since a float that is not a number would never equal itself.
        EXPECT_EQ (std::memcmp (slots[i].metadata, expected.metadata, sizeof (expected.metadata)), 0) << i;
        EXPECT_EQ (std::memcmp (slots[i].values, expected.values, sizeof (expected.values)), 0) << i;
        // A blank name becomes "<EMPTY>" in the numbered slots only; the scratchpad keeps what the
        // device sent.
        const auto expectedName = stored.trim().isEmpty() && i < 256 ? juce::String ("<EMPTY>") : stored;
        EXPECT_EQ (names[i], expectedName) << i;
    }
    EXPECT_EQ (names[256], "Scratchpad Capture");
    EXPECT_EQ (names[3], "<EMPTY>");
    EXPECT_EQ (names[5].length(), 32);
}

TEST (Vort3DeviceManagerThread, NoNamNamesBeforeFirmware33AndUnknownForASilentSlot)
{
    {
        JobThreadRig jobs (32, 9, 1024);
        jobs.catalogue.AppendValueString (206, 0, "old");
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_NAM_MODEL_NAMES, 0));
        EXPECT_TRUE (jobs.Received (kNamName).empty());
        // The old list is emptied even though this firmware is not asked for a single name.
        EXPECT_EQ (jobs.catalogue.GetValueList (206, 0)->GetNumStrings(), 0);
    }
    JobThreadRig jobs (33, 0, 512);
    jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_NAM_MODEL_NAMES, 0));
    ASSERT_TRUE (jobs.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    juce::Array<NAM_SLOT_INFO> slots;
    thread->GetNamSlots (slots);
    // With 512 presets there are 128 slots and the scratchpad.
    ASSERT_EQ (slots.size(), 129);
    EXPECT_STREQ (slots[0].name, "<UNKNOWN>");
    // An unread slot carries values that are not numbers, so they cannot be taken for measured
    // ones.
    EXPECT_TRUE (std::isnan (slots[0].values[0]));
}

// ---- The preset and scene listing ------------------------------------------------------

namespace
{
/** A device of four presets that changes preset on action 39 and reports it on 46. */
void AnswerPresetWalk (Vort3Emulator& emulator, std::shared_ptr<std::atomic<int>> current,
                       std::shared_ptr<std::atomic<int>> refuseFrom)
{
    // The handlers keep shared ownership of both counters, which have to live as long as the
    // emulator can call them.
    emulator.SetParamHandler (39, [current, refuseFrom] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE&) {
        ParamMessageCodec codec;
        auto r = std::make_unique<PARAM_MESSAGE>();
        codec.ReadParamMessage (&request, r.get());
        // Presets from refuseFrom on are refused and the current one stays. With 1 only preset 0
        // can be loaded; with 1000 a walk over four presets never fails.
        r->result = r->value >= refuseFrom->load() ? 1 : 0;
        if (r->result == 0)
            current->store (r->value);
        juce::MidiMessage m;
        codec.BuildParamMessageFrame (&m, r.get());
        return juce::Array<juce::MidiMessage> { m };
    });
    emulator.SetParamHandler (46, [current] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE&) {
        ParamMessageCodec codec;
        auto r = std::make_unique<PARAM_MESSAGE>();
        codec.ReadParamMessage (&request, r.get());
        PRESET_STATUS s;
        s.preset = current->load();
        const char* names[] = { "Clean  ", "<EMPTY>", "Lead\xE9", "Solo" };
        // The four names cover trailing blanks, the empty marker, a Latin-1 letter and a plain
        // name. The remainder keeps the index inside the table for larger presets.
        std::strcpy (s.name, names[s.preset % 4]);
        std::strcpy (s.sceneNames[0], "Verse");
        // A scene of blanks only, which the listing has to skip like the unset ones. Scene numbers
        // are listed from 1, so indices 0 and 7 appear as 1 and 8.
        std::strcpy (s.sceneNames[2], "   ");
        std::strcpy (s.sceneNames[7], "Outro");
        r->dataLength = (int) sizeof (s);
        std::memcpy (r->data, &s, sizeof (s));
        juce::MidiMessage m;
        codec.BuildParamMessageFrame (&m, r.get());
        return juce::Array<juce::MidiMessage> { m };
    });
}
} // namespace

TEST (Vort3DeviceManagerThread, ThePresetAndSceneListingSkipsEmptyPresetsAndBlankScenes)
{
    JobThreadRig jobs (20, 0, 4);
    auto current = std::make_shared<std::atomic<int>> (2);
    auto refuseFrom = std::make_shared<std::atomic<int>> (1000);
    AnswerPresetWalk (jobs.rig.emulator, current, refuseFrom);
    jobs.device.currentPreset = 2;
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_LIST_PRESET_SCENE_NAMES, 0));

    juce::String listing;
    thread->GetListingText (listing);
    const juce::String scenes ("\t1: Verse\n\t8: Outro\n");
    // Issue 138: the accented letter is the unit's Latin-1 one, not a blank.
    const auto lead = "Lead" + juce::String::charToString ((juce::juce_wchar) 0xE9);
    EXPECT_EQ (listing, "000: Clean\n" + scenes + "002: " + lead + "\n" + scenes + "003: Solo\n" + scenes);
    // The walk loads all four presets, even the empty one, because the name is known only after
    // loading. The last 2 returns to the preset that was current at the start.
    EXPECT_EQ (jobs.ReceivedValues (39), (std::vector<int> { 0, 1, 2, 3, 2 }));
    EXPECT_EQ (current->load(), 2);
}

TEST (Vort3DeviceManagerThread, AFailedPresetChangeEndsTheListingsTraffic)
{
    // One rig at a time: the second one's clock replaces the first's for the whole
    // process, and the first rig's threads would still read it while it is freed.
    {
        JobThreadRig jobs (20, 0, 4);
        auto current = std::make_shared<std::atomic<int>> (0);
        auto refuseFrom = std::make_shared<std::atomic<int>> (1);
        AnswerPresetWalk (jobs.rig.emulator, current, refuseFrom);
        jobs.device.currentPreset = 3;
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_LIST_PRESET_SCENE_NAMES, 0));
        // Preset 1 is refused, so neither 2 and 3 nor the way back to 3 is tried. Status was read
        // for preset 0 alone.
        EXPECT_EQ (jobs.ReceivedValues (39), (std::vector<int> { 0, 1 })); // no way back either
        EXPECT_EQ (jobs.Received (46).size(), 1u);
    }

    JobThreadRig unknown (20, 0, 4);
    // Without a known current preset there would be nothing to return to, and the job ends before
    // it sends anything.
    unknown.device.currentPresetKnown = false;
    auto idle = unknown.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*idle, DM_JOB_LIST_PRESET_SCENE_NAMES, 0));
    EXPECT_EQ (unknown.rig.emulator.GetNumReceived(), 0);
}

TEST (Vort3DeviceManagerThread, ListingNumbersHaveFourDigitsOnTheLargerDevice)
{
    JobThreadRig jobs (20, 0, 1024);
    auto current = std::make_shared<std::atomic<int>> (0);
    // Refusing preset 1 ends the walk early, since one line is enough to see the width. It also
    // shows that the text gathered before a refusal is kept.
    auto refuseFrom = std::make_shared<std::atomic<int>> (1);
    AnswerPresetWalk (jobs.rig.emulator, current, refuseFrom);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_LIST_PRESET_SCENE_NAMES, 0));
    juce::String listing;
    thread->GetListingText (listing);
    EXPECT_TRUE (listing.startsWith ("0000: Clean\n")) << listing;
}

// Issue 7: huge or non-finite limits from the device asked for names without end.
TEST (Vort3DeviceManagerThread, ImplausibleValueNameLimitsAreBounded)
{
    // A finite but huge range is cut to 16384 names, while a limit that is infinite or not a
    // number gives no request at all.
    const struct { float low, high; size_t requests; } cases[] = {
        { 0.0f, 1.0e9f, 16384 },
        { std::numeric_limits<float>::quiet_NaN(), 3.0f, 0 },
        { 0.0f, std::numeric_limits<float>::infinity(), 0 },
    };
    for (const auto& c : cases)
    {
        JobThreadRig jobs;
        AnswerDefinitions (jobs.rig.emulator, B_INT, c.low, c.high, true);
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_PARAM_DEFINITION, PARAM_REF_ARGS { 106, 3 }));
        EXPECT_EQ (jobs.Received (kBlockString).size(), c.requests) << c.low << " " << c.high;
    }
}
