/*
 * Runs librarian jobs on their real thread against an emulated unit and checks what the unit
 * received, what the thread says of its items and what the fake device object was told. A test
 * adds its items, starts one job, keeps the loop going until the thread has ended and then reads
 * the results, since items and data are closed to the caller while a job runs. The fixtures build
 * on LibrarianJobs, which holds the rig and the fake device, and add a firmware, an amp layout or
 * a block library. Tests with an unanswered request drive the rig with AdvanceUntil, so that the
 * request can reach its time-out.
 */
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "librarian/flows/RackholdThread.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorCabAnswers.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/emulator/Vort3EmulatorNamAnswers.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/EffectPage.h"
#include "model/layout/EffectVariant.h"
#include "model/layout/LayoutNameTables.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "model/library/BlockLibraryManager.h"
#include "support/FakeRackholdDevice.h"
#include "support/TempFolder.h"
#include "support/JobRequests.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace
{
/** Follows every progress step a job goes through. */
struct WatchedThread : Vort3RackholdThread
{
    using Vort3RackholdThread::Vort3RackholdThread;

    struct STEP
    {
        juce::String text;
        double fraction;
    };

    // Keeps a copy of the step and then hands it on. The inner scope releases stepLock before the
    // base method runs, so no foreign code runs under it.
    void SetProgress (const juce::String& text, double fraction) override
    {
        {
            const std::lock_guard<std::mutex> lock (stepLock);
            steps.push_back ({ text, fraction });
        }
        Vort3RackholdThread::SetProgress (text, fraction);
    }

    // Returns a copy, so the caller can walk through the steps without holding the lock.
    std::vector<STEP> Steps() const
    {
        const std::lock_guard<std::mutex> lock (stepLock);
        return steps;
    }

    // Gives the different texts in the order they first appeared. Two presets that report fourteen
    // steps between them give two entries.
    juce::StringArray Texts() const
    {
        juce::StringArray out;
        for (const auto& s : Steps())
            if (s.text.isNotEmpty())
                out.addIfNotAlreadyThere (s.text);
        return out;
    }

    // Mutable, because the const method Steps() has to lock it.
    mutable std::mutex stepLock;
    std::vector<STEP> steps;
};

// Ties the emulated unit in r to the fake device object. The threads made here are given pointers
// to both, so a thread must end before the fixture does; a local variable of the test body keeps
// to that.
struct LibrarianJobs : ::testing::Test
{
    // 1024 presets: the second hardware revision, with the Plenix bank.
    explicit LibrarianJobs (int major = 28, int minor = 6) : r (major, minor, 1024) { UseFirmware (major, minor); }

    // The rig takes the new firmware first, then the fake device copies its info and capabilities;
    // copied earlier, they would describe the old firmware. Clearing the records last keeps
    // messages from the set-up out of the counts a test makes.
    void UseFirmware (int major, int minor)
    {
        r.SetFirmware (major, minor, 1024);
        device.info = r.device.info;
        device.caps = r.device.caps;
        r.rig.emulator.ClearRecords();
    }

    // Items and their results belong to one thread object, so a test that wants a clean list makes
    // a new one. Without a transport the pointer is null, which stands for no connection.
    std::unique_ptr<WatchedThread> MakeThread (bool withTransport = true)
    {
        RACKHOLD_SERVICES services;
        services.thread.midiProcessing = withTransport ? &r.rig.transport : nullptr;
        services.thread.effectManager = &r.catalogue;
        services.device = &device;
        return std::make_unique<WatchedThread> (r.device.info, services);
    }

    /** Starts the job and runs the message loop, where the image sender steps, until the thread has ended. */
    static bool Run (RackholdThread& thread, int job)
    {
        // A refused start returns false at once without waiting. A job that has not ended within
        // the limit gives false too.
        return thread.StartJob (job) && DispatchUntil ([&thread] { return ! thread.isThreadRunning(); }, 120000);
    }

    /** What the device received: the action of parameter messages, "f<function>" for the
        others, runs of one function collapsed into one entry. */
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> out;
        for (const auto& s : SentRequests (r))
        {
            const auto kind = s.substr (0, s.find (' '));
            // Only entries that begin with 'f' are collapsed. Two equal parameter actions in a row
            // stay two entries, while a run of data messages such as f120, f120, f120 becomes one,
            // so the expected lists do not depend on the size of an image.
            if (out.empty() || out.back() != kind || kind[0] != 'f')
                out.push_back (kind);
        }
        return out;
    }

    // The function is byte 5, after F0, the three manufacturer bytes and the model. The size is
    // tested first, so a short message is not read past its end. If nothing matches, a default
    // message comes back, so a test that reads single bytes has to check the size first.
    juce::MidiMessage FirstOf (uint8_t function) const
    {
        for (const auto& m : r.rig.emulator.GetReceived())
            if (m.getRawDataSize() > 5 && m.getRawData()[5] == function)
                return m;
        return {};
    }

    // The content follows from the number, so a test can generate the same preset again and
    // compare it with what the unit stored.
    juce::MemoryBlock PresetDump (int number, const juce::String& name) const
    {
        auto words = GenerateVort3EmulatorPreset (r.device.info.model, number);
        SetVort3EmulatorPresetName (words, name);
        juce::MemoryBlock dump;
        EncodeVort3EmulatorPresetDump (words, r.device.info.model, 0, number, dump);
        return dump;
    }

    JobThreadRig r;
    FakeRackholdDevice device;
};

// The same rig on firmware 16.2, where an empty cab takes another path.
struct LibrarianJobsOn16 : LibrarianJobs
{
    LibrarianJobsOn16() : LibrarianJobs (16, 2) {}
};

// Builds a standard cab as a plain block: a zeroed header, then data words worked out from their
// index. The type goes into byte 31 after the name is packed, so the packing cannot overwrite it.
juce::MemoryBlock CabBlock (const juce::String& name, uint8_t type = kCabTypeStandard)
{
    juce::MemoryBlock b ((size_t) kCabStandardWords * 4, true);
    auto* w = static_cast<uint32_t*> (b.getData());
    for (int i = kCabHeaderWords; i < kCabStandardWords; ++i)
        w[i] = (uint32_t) i * 40503u + 11u;
    PackCabName (b, name);
    static_cast<uint8_t*> (b.getData())[31] = type;
    return b;
}

using Seq = std::vector<std::string>;
} // namespace

TEST_F (LibrarianJobs, WritingAPresetLoadsItSendsTheImageToTheEditBufferNamesStoresAndRereadsIt)
{
    auto thread = MakeThread();
    // The first number is the slot by which the results are asked later, the second the preset on
    // the unit. They differ, so 5 in a message or 12 in IsItemDone would be a mix-up.
    thread->AddWriteItem (5, 12, PresetDump (3, "Dump"), 1, "Lead");
    ASSERT_TRUE (Run (*thread, JOB_WRITE_PRESETS));

    // 39 loads the preset, the three functions carry the image, 40 sets the name, 38 stores and 42
    // reads the name back. The name has to be set before the store, or it would stay behind in the
    // edit buffer.
    EXPECT_EQ (Kinds(), (Seq { "39", "f119", "f120", "f121", "40", "38", "42" }));
    EXPECT_EQ (r.ReceivedValues (ACTION_CHANGE_PRESET), std::vector<int> { 12 });
    EXPECT_EQ (r.ReceivedValues (ACTION_STORE_PRESET), std::vector<int> { 12 });
    EXPECT_EQ (r.ReceivedValues (ACTION_GET_PRESET_NAME), std::vector<int> { 12 });
    int bank = 0, number = 0, words = 0;
    ASSERT_TRUE (ReadPresetDumpHeader (FirstOf (FUNC_PRESET_HEADER), bank, number, words));
    // Bank 127 with number 127 addresses the edit buffer. The image changes no stored preset until
    // action 38.
    EXPECT_EQ (bank, 127);
    EXPECT_EQ (number, 127);

    EXPECT_TRUE (thread->IsItemDone (5));
    // The dump went in whole: the same data but for the name the device gave it.
    auto expected = GenerateVort3EmulatorPreset (r.device.info.model, 3);
    juce::MemoryBlock stored;
    ASSERT_TRUE (GetVort3EmulatorPreset (r.rig.emulator.GetState(), 12, stored));
    ASSERT_TRUE (SetVort3EmulatorPresetName (stored, "Same"));
    ASSERT_TRUE (SetVort3EmulatorPresetName (expected, "Same"));
    EXPECT_EQ (stored, expected);
    ASSERT_EQ (device.presetNames.size(), 1u);
    // The number is the preset on the unit, not the item's slot 5.
    EXPECT_EQ (device.presetNames[0], (std::pair<int, juce::String> { 12, "Lead" }));
}

TEST_F (LibrarianJobs, APresetWriteMovesInSixStepsPerItemWithTheDisplayedNumber)
{
    TempFolder home;
    Vort3GlobalConfiguration config (GlobalConfiguration::Folders::UnderHome (home.Get()));
    // The offset touches the displayed number alone: preset 12 on the unit is shown as 13.
    config.m_presetNumberOffset = 1;
    RACKHOLD_SERVICES services;
    services.thread.midiProcessing = &r.rig.transport;
    services.thread.config = &config;
    services.device = &device;
    WatchedThread thread (r.device.info, services);
    thread.AddWriteItem (0, 12, PresetDump (3, "A"), 0, {});
    thread.AddWriteItem (1, 13, PresetDump (4, "B"), 0, {});
    ASSERT_TRUE (Run (thread, JOB_WRITE_PRESETS));

    std::vector<double> fractions;
    // Steps without a text are left out, as they do not belong to an item's count.
    for (const auto& s : thread.Steps())
        if (s.text.isNotEmpty())
            fractions.push_back (s.fraction);
    std::vector<double> expected;
    // Each item reports step 0 to 6, seven values. Item 0 ends on 6/12 and item 1 begins on 6/12,
    // so 0.5 stands in the list twice and the bar does not jump between items.
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s <= 6; ++s)
            expected.push_back ((6.0 * i + s) / 12.0);
    EXPECT_EQ (fractions, expected);
    EXPECT_EQ (thread.Texts(), juce::StringArray ({ "Writing preset 13", "Writing preset 14" }));
    // No rename: no action 40.
    EXPECT_TRUE (r.Received (ACTION_SET_PRESET_NAME).empty());
}

// issue 61: a refused store used to mark the slot saved.
TEST_F (LibrarianJobs, ARefusedStoreOrAFailedTranslationLeavesThePresetNotDone)
{
    // Replaces the emulator's own store by a status reply with code 3, which the job must take as
    // a refusal.
    r.rig.emulator.SetParamHandler (ACTION_STORE_PRESET, [] (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s) {
        return juce::Array<juce::MidiMessage> { BuildVort3EmulatorStatusReply (s.model, GetSysExFunction (m), 3) };
    });
    auto thread = MakeThread();
    thread->AddWriteItem (5, 12, PresetDump (3, "Dump"), 0, {});
    ASSERT_TRUE (Run (*thread, JOB_WRITE_PRESETS));
    // The list ends with the store: after a refusal the name is not read back, so the fake device
    // hears of no new name. 40 is missing because the item asks for no rename.
    EXPECT_EQ (Kinds(), (Seq { "39", "f119", "f120", "f121", "38" }));
    EXPECT_FALSE (thread->IsItemDone (5));
    EXPECT_TRUE (device.presetNames.empty());
    EXPECT_EQ (thread->GetItemFailure (5), "the unit did not store it");

    // An untranslatable dump goes nowhere.
    r.rig.emulator.ClearRecords();
    device.translates = false;
    thread = MakeThread();
    thread->AddWriteItem (5, 12, PresetDump (3, "Dump"), 0, {});
    ASSERT_TRUE (Run (*thread, JOB_WRITE_PRESETS));
    // Not even the load goes out, so the dump has to be translated before the first message.
    // Otherwise the unit would have switched presets for nothing.
    EXPECT_EQ (r.rig.emulator.GetNumReceived(), 0);
    EXPECT_FALSE (thread->IsItemDone (5));
    EXPECT_EQ (thread->GetItemFailure (5), "its preset data is damaged or not for this unit");
}

TEST_F (LibrarianJobs, AnEmptyCabIsClearedWithFunction27AndImagesGoToTheirBanks)
{
    auto thread = MakeThread();
    // A cab location is bank * 1024 + slot. 3 * 1024 + 5 = 3077 is bank 3, slot 5, and the
    // progress text counts the slot from 1, as 0006.
    thread->AddWriteItem (0, 3 * 1024 + 5, CabBlock ("<EMPTY>"), 0, {});
    thread->AddWriteItem (1, 6 * 1024 + 0, CabBlock ("Plenix Room", kCabTypePlenix), 0, {});
    ASSERT_TRUE (Run (*thread, JOB_WRITE_CABS));

    const auto received = r.rig.emulator.GetReceived();
    ASSERT_FALSE (received.empty());
    // After F0 come the manufacturer bytes 00 01 74, model 10 and function 1B, which is 27. Then
    // bank 03 and slot 5 as 05 00. The 08 is the checksum: the XOR of the bytes before it, F0
    // included, is 88, and its low seven bits are 08.
    const std::vector<uint8_t> golden { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x1B, 0x03, 0x05, 0x00, 0x08, 0xF7 };
    EXPECT_EQ (std::vector<uint8_t> (received[0].getRawData(), received[0].getRawData() + received[0].getRawDataSize()), golden);
    // The cleared cab costs one message, the Plenix image takes functions 90 to 92. After either
    // one action 75 asks the unit for the name it now holds.
    EXPECT_EQ (Kinds(), (Seq { "f27", "75", "f90", "f91", "f92", "75" }));
    EXPECT_EQ (r.ReceivedValues (ACTION_GET_CAB_NAME), (std::vector<int> { 3 * 1024 + 5, 6 * 1024 }));
    EXPECT_TRUE (thread->IsItemDone (0));
    EXPECT_TRUE (thread->IsItemDone (1));
    EXPECT_EQ (thread->Texts(), juce::StringArray ({ "Writing cab U2.0006", "Writing cab U3PX.0001" }));

    VORT3_EMULATOR_CAB cab;
    ASSERT_TRUE (GetVort3EmulatorCab (r.rig.emulator.GetState(), 3 * 1024 + 5, cab));
    EXPECT_TRUE (cab.empty);
    ASSERT_TRUE (GetVort3EmulatorCab (r.rig.emulator.GetState(), 6 * 1024, cab));
    EXPECT_EQ (cab.name, "Plenix Room");

    // The image's own name first, then what the device answered, with its kind.
    const std::lock_guard<std::mutex> lock (device.m_lock);
    ASSERT_EQ (device.cabNames.size(), 3u);
    EXPECT_EQ (device.cabNames[0].name, "<EMPTY>");
    EXPECT_EQ (device.cabNames[0].bank, 3);
    EXPECT_EQ (device.cabNames[0].slot, 5);
    EXPECT_EQ (device.cabNames[2].name, "Plenix Room");
    EXPECT_EQ (device.cabNames[2].kind, 2);
}

TEST_F (LibrarianJobsOn16, OnFirmware16AnEmptyCabIsWrittenAsAnImage)
{
    auto thread = MakeThread();
    thread->AddWriteItem (0, 2 * 1024 + 4, CabBlock ("<EMPTY>"), 0, {});
    ASSERT_TRUE (Run (*thread, JOB_WRITE_CABS));
    // Function 27 is not sent here. The empty cab goes out as a whole image like a named one, and
    // its name is read back afterwards.
    EXPECT_EQ (Kinds(), (Seq { "f122", "f123", "f124", "75" }));
    EXPECT_TRUE (thread->IsItemDone (0));
}

TEST_F (LibrarianJobs, ReadJobsAskTheirDumpsAndKeepTheRawRepliesOnlyAfterTheRun)
{
    auto thread = MakeThread();
    thread->AddReadItem (0, 300);
    ASSERT_TRUE (Run (*thread, JOB_READ_PRESETS));
    const auto request = FirstOf (FUNC_REQUEST_PRESET);
    ASSERT_GT (request.getRawDataSize(), 8);
    // The preset number is split into two 7-bit values, the high one first: 300 = 2 * 128 + 44.
    EXPECT_EQ (request.getRawData()[6], 2);
    EXPECT_EQ (request.getRawData()[7], 44);
    juce::MemoryBlock data;
    ASSERT_TRUE (thread->GetItemData (0, data));
    EXPECT_EQ (GetSysExFileType (data), SYSEX_FILE_PRESET);

    r.rig.emulator.ClearRecords();
    thread = MakeThread();
    // One cab from bank 2 and one from bank 6. The expected list shows that the two banks are
    // asked with different functions, 25 and 26.
    thread->AddReadItem (0, 2 * 1024 + 3);
    thread->AddReadItem (1, 6 * 1024 + 1);
    ASSERT_TRUE (Run (*thread, JOB_READ_CABS));
    EXPECT_EQ (Kinds(), (Seq { "f25", "f26" }));
    for (int slot : { 0, 1 })
    {
        ASSERT_TRUE (thread->GetItemData (slot, data));
        juce::MemoryBlock block;
        // The data kept is the dump as it was received, so it has to be decoded before the cab
        // block can be used.
        EXPECT_TRUE (DecodeCabDump (data, block));
    }
    EXPECT_EQ (thread->Texts(), juce::StringArray ({ "Exporting cabinet 1 of 2", "Exporting cabinet 2 of 2" }));
}

TEST_F (LibrarianJobs, AJobRefusesChangesWhileItRunsAndPauseHoldsAtTheNextItem)
{
    auto thread = MakeThread();
    thread->AddReadItem (0, 1);
    thread->AddReadItem (1, 2);
    // Pausing before the start leaves no race: the thread cannot have begun item 0 by the time the
    // changes below are tried.
    thread->SetPaused (true);
    ASSERT_TRUE (thread->StartJob (JOB_READ_PRESETS));
    EXPECT_FALSE (thread->StartJob (JOB_READ_PRESETS));
    // Neither call may have an effect on the running job. Items 0 and 1 still get done below, and
    // item 2 does not exist.
    thread->AddReadItem (2, 3);
    thread->ClearItems();
    juce::MemoryBlock data;
    EXPECT_FALSE (thread->GetItemData (0, data));
    // Paused before the first item: nothing goes out however long it waits.
    juce::Thread::sleep (100);
    EXPECT_EQ (r.rig.emulator.GetNumReceived(), 0);
    thread->SetPaused (false);
    ASSERT_TRUE (DispatchUntil ([&] { return ! thread->isThreadRunning(); }, 60000));
    EXPECT_TRUE (thread->IsItemDone (0));
    EXPECT_TRUE (thread->IsItemDone (1));
    EXPECT_FALSE (thread->IsItemDone (2));
    // Compares the plain request list, because Kinds() would fold the two equal f3 entries into
    // one and hide a missing read.
    EXPECT_EQ (SentRequests (r), (Seq { "f3", "f3" }));
}

TEST_F (LibrarianJobs, AnUnansweredRequestFailsItsItemWithTheTimeOutText)
{
    // One parameter message gets no reply. In a preset write that is the load, the first message
    // of the item.
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, FUNC_PARAM_MESSAGE);
    auto thread = MakeThread();
    thread->AddWriteItem (0, 12, PresetDump (3, "A"), 0, {});
    ASSERT_TRUE (thread->StartJob (JOB_WRITE_PRESETS));
    ASSERT_TRUE (r.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    EXPECT_FALSE (thread->IsItemDone (0));
    EXPECT_EQ (thread->GetLastTimeoutText(), "RackholdThread: Message timed out for opCode 0x1. Recvd 0, expected 1: ");
    // Nothing follows the failed load. An image sent anyway would land in the edit buffer of
    // whatever preset is current.
    EXPECT_EQ (Kinds(), Seq { "39" });
}

TEST_F (LibrarianJobs, AStopCancelsTheRequestInFlightAndEndsTheJob)
{
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1, FUNC_PARAM_MESSAGE);
    auto thread = MakeThread();
    thread->AddWriteItem (0, 12, PresetDump (3, "A"), 0, {});
    thread->AddWriteItem (1, 13, PresetDump (4, "B"), 0, {});
    ASSERT_TRUE (thread->StartJob (JOB_WRITE_PRESETS));
    // Waits until the first request has reached the emulator, so the stop comes while its reply is
    // outstanding and not before the job has sent anything.
    ASSERT_TRUE (r.rig.Answered (1));
    // A request on the wire ends by its reply or its time-out: the stop waits for no more.
    thread->signalThreadShouldExit();
    ASSERT_TRUE (r.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    // Stop comes after the thread has ended. This thread is the one that advances the rig, so
    // waiting here earlier would hold up the time-out that the job needs.
    thread->Stop();
    EXPECT_FALSE (thread->IsItemDone (0));
    EXPECT_FALSE (thread->IsItemDone (1));
    // The one message is the load of preset 12; the second item is not begun.
    EXPECT_EQ (r.rig.emulator.GetNumReceived(), 1);
}

TEST_F (LibrarianJobs, WithoutATransportOrItemsAJobEndsAtOnce)
{
    auto thread = MakeThread (false);
    // The item is there but the transport is null: the job still starts and ends, and leaves the
    // item not done.
    thread->AddReadItem (0, 1);
    ASSERT_TRUE (Run (*thread, JOB_READ_PRESETS));
    EXPECT_FALSE (thread->IsItemDone (0));
    thread = MakeThread();
    // Goes through the job numbers from the first to the last one named here, with an empty item
    // list. One thread object runs them in turn, so it must accept a new start once the job before
    // has ended.
    for (int job = JOB_WRITE_PRESETS; job <= JOB_MODEL; ++job)
        ASSERT_TRUE (Run (*thread, job));
    EXPECT_EQ (r.rig.emulator.GetNumReceived(), 0);
}

namespace
{
// The NAM tests run on firmware 33.5 instead of the 28.6 of the base fixture.
struct NamJobs : LibrarianJobs
{
    NamJobs() : LibrarianJobs (33, 5) {}

    static juce::MemoryBlock NamDump (const juce::String& name)
    {
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        SetDefaultNamRecord (*record);
        CopyToNamTextField (name, 31, record->name);
        CopyToNamTextField ("Amp", 31, record->gearType);
        record->inUse = 1;
        // Sixteen different weights from 0 to 3.75, so the model is not blank data.
        for (int i = 0; i < 16; ++i)
            record->smallModelWeights[i] = 0.25f * (float) i;
        juce::MemoryBlock dump;
        // The dump itself says slot 9. The tests write to other locations, so a slot number left
        // over from the dump would show in the messages.
        AppendNamDump (*record, 0, 9, 0x10, dump);
        return dump;
    }
};
} // namespace

TEST_F (NamJobs, AWrittenModelTakesItsNewNameAndTheDeviceAnswersItsRecord)
{
    auto thread = MakeThread();
    thread->AddWriteItem (0, 4, NamDump ("Old Name"), 1, "Renamed Model");
    // Ten bytes that are no dump. The item fails before anything is sent, so the message list
    // below holds one model, yet its progress text still appears, as model 6 for location 5.
    thread->AddWriteItem (1, 5, juce::MemoryBlock ("not a dump", 10), 0, {});
    ASSERT_TRUE (Run (*thread, JOB_WRITE_NAM_MODELS));

    EXPECT_EQ (Kinds(), (Seq { "f84", "f85", "f86", "136" }));
    EXPECT_EQ (r.ReceivedValues (ACTION_GET_NAM_MODEL_NAME), std::vector<int> { 4 });
    const auto header = FirstOf (FUNC_NAM_HEADER);
    ASSERT_GT (header.getRawDataSize(), 9);
    EXPECT_EQ (header.getRawData()[6], 0) << "bank";
    // The slot is two 7-bit values from byte 7 on, after the bank in byte 6. It reads 4, the
    // item's location, and not the 9 inside the dump.
    EXPECT_EQ (ReadSeptets (header, 7, 2), 4u) << "slot";
    EXPECT_TRUE (thread->IsItemDone (0));
    EXPECT_FALSE (thread->IsItemDone (1));

    auto held = std::make_unique<NAM_MODEL_RECORD>();
    ASSERT_TRUE (GetVort3EmulatorNamModel (r.rig.emulator.GetState(), 4, *held));
    // The new name was put into the record that was sent, as no separate rename message appears in
    // the list above.
    EXPECT_EQ (GetNamTextField (held->name), "Renamed Model");
    const std::lock_guard<std::mutex> lock (device.m_lock);
    // One entry for two items: the failed one tells the fake device nothing.
    ASSERT_EQ (device.namSlots.size(), 1u);
    EXPECT_EQ (device.namSlots[0].first, 4);
    EXPECT_STREQ (device.namSlots[0].second.name, "Renamed Model");
    EXPECT_EQ (thread->Texts(), juce::StringArray ({ "Writing NAM model 5", "Writing NAM model 6" }));
}

// Issue 114: the NAM writes moved once per item, not in their three steps.
TEST_F (NamJobs, AModelWriteMovesInThreeStepsPerItem)
{
    auto thread = MakeThread();
    thread->AddWriteItem (0, 4, NamDump ("First"), 0, {});
    thread->AddWriteItem (1, 5, NamDump ("Second"), 0, {});
    ASSERT_TRUE (Run (*thread, JOB_WRITE_NAM_MODELS));
    std::vector<double> fractions;
    for (const auto& step : thread->Steps())
        if (step.text.isNotEmpty())
            fractions.push_back (step.fraction);
    std::vector<double> expected;
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s <= 3; ++s)
            expected.push_back ((3.0 * i + s) / 6.0);
    EXPECT_EQ (fractions, expected);
}

TEST_F (NamJobs, ReadingAModelKeepsItsWholeDump)
{
    auto thread = MakeThread();
    // Puts a known model into the emulator first. The records are cleared after that, so the
    // message check sees the read alone.
    thread->AddWriteItem (0, 7, NamDump ("Read Back"), 0, {});
    ASSERT_TRUE (Run (*thread, JOB_WRITE_NAM_MODELS));
    ASSERT_TRUE (thread->IsItemDone (0));

    r.rig.emulator.ClearRecords();
    thread = MakeThread();
    thread->AddReadItem (3, 7);
    ASSERT_TRUE (Run (*thread, JOB_READ_NAM_MODELS));
    EXPECT_EQ (Kinds(), Seq { "f28" });
    juce::MemoryBlock data;
    // The data is asked for by the item's slot 3, while the dump inside names slot 7, the place on
    // the unit.
    ASSERT_TRUE (thread->GetItemData (3, data));
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    uint8_t bank = 0;
    uint16_t slot = 0;
    ASSERT_TRUE (DecodeNamDump (data, *record, bank, slot));
    EXPECT_EQ (GetNamTextField (record->name), "Read Back");
    EXPECT_EQ (slot, 7);
}

namespace
{
/** The amp layout the rebuild reads: page 0 for another type first, then one gated
    above the firmware, then the one that qualifies with a toggle, a bypass button and a
    knob, then one more that must not be read. */
struct AmpLayout
{
    explicit AmpLayout (int type)
    {
        manager.AddLayoutNameTables();
        auto layout = std::make_unique<EffectLayout> (10, "Amp");
        auto variant = std::make_unique<EffectVariant>();
        variant->SetName ("Amp");
        // The pages that must not be read carry knobs 90, 91 and 92, numbers the right page does
        // not use. A request for one of them tells which page was picked by mistake.
        variant->AddPage (Page (type + 1, {}, 0, 0, { { "knob", 90 } }));
        variant->AddPage (Page (type, {}, 99, 0, { { "knob", 91 } }));
        // One control of each kind, because they are not treated alike: the rebuild reads 3 with
        // another action than 4 and 5, and writes 5 back with another action than 3 and 4.
        variant->AddPage (Page (type, { { "toggle", 3 }, { "btnBypass", 4 }, { "knob", 5 } }, 0, 0, {}));
        variant->AddPage (Page (type, {}, 0, 0, { { "knob", 92 } }));
        layout->AddVariant (std::move (variant));
        manager.AddEffectLayout (std::move (layout));
    }

    using CONTROLS = std::vector<std::pair<const char*, int>>;

    // Makes a page 0 that applies when parameter 0 has the given value. A gate of 0 sets no limit,
    // while 99 asks for a firmware far above the 28 of the fixture.
    static std::unique_ptr<EffectPage> Page (int type, const CONTROLS& plain, uint32_t gateMajor, int, const CONTROLS& mixer)
    {
        auto page = std::make_unique<EffectPage>();
        page->pageNum = 0;
        page->conditionParameterId = 0;
        page->AddConditionValue ((int16_t) type);
        if (gateMajor != 0)
            page->SetLowerGate (gateMajor, 0);
        auto add = [] (std::vector<std::unique_ptr<EditorControl>>& list, const CONTROLS& controls) {
            for (const auto& [typeName, param] : controls)
            {
                auto c = std::make_unique<EditorControl>();
                c->controlType = LookupNameId (CONTROL_TYPE_NAMES, typeName);
                c->hasParameter = true;
                c->parameterId = (uint16_t) param;
                list.push_back (std::move (c));
            }
        };
        add (page->parameterControls, plain);
        add (page->mixerControls, mixer);
        return page;
    }

    struct Manager : EffectLayoutManager
    {
        // Ids 58 and 59, the two amps, give type 10, the type the layout above is registered
        // under. Any other id gives 0 and so does not find it.
        int GetEffectTypeForId (uint16_t id) const override { return id == 58 || id == 59 ? 10 : 0; }
    } manager;
};

/** Both amps in the current preset on the channels given, and the amp type the device
    reports for Amp 1. */
struct AmpJobs : LibrarianJobs
{
    /** The amps' channels, in the edit buffer and in the presets the jobs load (a load
        replaces the edit buffer whole). */
    void PlaceAmps (int channel1, int channel2)
    {
        r.rig.emulator.WithState ([=] (VORT3_EMULATOR_STATE& s) {
            s.blocks[58] = { 10, channel1, false };
            s.blocks[59] = { 10, channel2, false };
            // The amp jobs load these two presets, 12 in the rebuild and 7 in the soft reset.
            // Channels set in the edit buffer alone would be gone after the load.
            for (const int preset : { 7, 12 })
            {
                auto record = GetVort3EmulatorPresetRecord (s, preset);
                record.values.blocks[58].channel = channel1;
                record.values.blocks[59].channel = channel2;
                s.edit.stored[preset] = record;
            }
        });
    }

    // Asks the emulator for parameter 0 of Amp 1 and gives -1 if the reply cannot be read. It
    // clears the records at the end, so this question does not turn up in the requests of the job;
    // call it before the job starts.
    int AmpType()
    {
        juce::MidiMessage request;
        ParamMessageCodec codec;
        codec.SetModel (0x10);
        codec.BuildGetParamValueEx (request, 58, 0);
        const auto reply = r.rig.FirstReply (request);
        int e = 0, p = 0, type = -1;
        codec.ReadParamValueExReply (&reply, e, p, type);
        r.rig.emulator.ClearRecords();
        return type;
    }

    // The thread is given a pointer into the layout, so the layout has to be declared first and
    // outlive it. The one item is preset 12.
    std::unique_ptr<WatchedThread> MakeAmpThread (AmpLayout& layout)
    {
        RACKHOLD_SERVICES services;
        services.thread.midiProcessing = &r.rig.transport;
        services.thread.layoutManager = &layout.manager;
        services.device = &device;
        auto thread = std::make_unique<WatchedThread> (r.device.info, services);
        thread->AddReadItem (0, 12);
        return thread;
    }
};
} // namespace

TEST_F (AmpJobs, RebuildingAmpChannelsReadsEachChannelResetsItAndWritesTheValuesBack)
{
    PlaceAmps (1, 0);
    const int type = AmpType();
    ASSERT_GE (type, 0);
    const int channels = GetChannelCount (10);
    ASSERT_GT (channels, 0);
    AmpLayout layout (type);
    auto thread = MakeAmpThread (layout);
    ASSERT_TRUE (Run (*thread, JOB_REBUILD_AMP_CHANNELS));

    // Per amp the job asks the current channel, then sends nine messages per channel: select it,
    // read parameter 0 and the three controls, reset, write the three controls back. The reads
    // must come before the reset, which replaces the values. With four channels that makes 2 + 2 *
    // (2 + 9 * 4) = 78 requests.
    std::vector<std::string> expected { Req (39, 0, 0, 12) };
    for (const int amp : { 58, 59 })
    {
        expected.push_back (Req (1, amp, 0));
        for (int ch = 0; ch < channels; ++ch)
            for (const auto& r : { Req (22, amp, 0, ch), Req (27, amp, 0), Req (27, amp, 3), Req (26, amp, 4), Req (26, amp, 5),
                                   Req (52, amp, 0), Req (9, amp, 3), Req (9, amp, 4), Req (82, amp, 5) })
                expected.push_back (r);
        // Every channel was selected in turn, so the amp goes back to the one it started on, 1 for
        // Amp 1 and 0 for Amp 2, before the store. Otherwise the preset would be stored on the
        // last channel.
        expected.push_back (Req (22, amp, 0, amp == 58 ? 1 : 0));
    }
    expected.push_back (Req (38, 0, 0, 12));
    EXPECT_EQ (AsExpected (SentRequests (r), expected), expected);
    EXPECT_TRUE (thread->IsItemDone (0));
    EXPECT_TRUE (thread->Texts().contains ("Preset 12: Updating AMP1 channel B"));
}

// issue 61: with no page to read a channel was reset to its defaults and stored.
TEST_F (AmpJobs, AChannelWithoutAPageIsLeftAloneAndThePresetIsNotStored)
{
    PlaceAmps (0, 0);
    AmpLayout layout (-5); // no type qualifies
    auto thread = MakeAmpThread (layout);
    ASSERT_TRUE (Run (*thread, JOB_REBUILD_AMP_CHANNELS));
    // The page has to be found before the reset. Without one there are no values to write back, so
    // the channel must keep what it has.
    EXPECT_TRUE (r.Received (ACTION_RESET_BLOCK).empty());
    EXPECT_TRUE (r.Received (ACTION_STORE_PRESET).empty());
    EXPECT_TRUE (r.Received (ACTION_SET_PARAM).empty());
    EXPECT_FALSE (thread->IsItemDone (0));
}

// issue 61: the write-backs were never checked, and a preset with a channel left at
// its defaults was stored.
TEST_F (AmpJobs, AnUnansweredWriteBackFailsTheChannelAndThePresetIsNotStored)
{
    PlaceAmps (0, 0);
    AmpLayout layout (AmpType());
    // The first float write-back of the first channel goes unanswered; the rest are answered.
    auto silenced = std::make_shared<std::atomic<bool>> (false);
    // The normal handler is looked up while the arguments are built, before the new one takes its
    // place, so the lambda can still call it.
    r.rig.emulator.SetParamHandler (ACTION_SET_PARAM_VALUE,
                                    [silenced, plain = r.rig.emulator.FindParamHandler (ACTION_SET_PARAM_VALUE)] (
                                        const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s) {
                                        // exchange returns the value before: false at the first
                                        // message, which gets no reply, and true from then on, so
                                        // later ones reach the normal handler. The flag is shared,
                                        // so copies of the lambda count as one.
                                        if (! silenced->exchange (true))
                                            return juce::Array<juce::MidiMessage>();
                                        return plain (m, s);
                                    });
    auto thread = MakeAmpThread (layout);
    ASSERT_TRUE (thread->StartJob (JOB_REBUILD_AMP_CHANNELS));
    ASSERT_TRUE (r.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    EXPECT_FALSE (thread->IsItemDone (0));
    // The preset in the edit buffer has a channel partly at its defaults now; without the store
    // the saved one stays as it was.
    EXPECT_TRUE (r.Received (ACTION_STORE_PRESET).empty());
    // Amp 1 failed: amp 2 is not touched.
    for (const auto& m : r.Received (ACTION_RESET_BLOCK))
        EXPECT_EQ (m.effectId, 58);
}

TEST_F (AmpJobs, TheSoftResetSendsAction135PerChannelAndStores)
{
    PlaceAmps (0, 2);
    const int channels = GetChannelCount (10);
    // This thread has no layout manager: the soft reset reads no controls and writes none back, so
    // it needs no page.
    auto thread = MakeThread();
    thread->AddReadItem (0, 7);
    ASSERT_TRUE (Run (*thread, JOB_MODEL));
    std::vector<std::string> expected { Req (39, 0, 0, 7) };
    for (const int amp : { 58, 59 })
    {
        expected.push_back (Req (1, amp, 0));
        // Two requests per channel, the selection and the reset, with no reads between them.
        for (int ch = 0; ch < channels; ++ch)
        {
            expected.push_back (Req (22, amp, 0, ch));
            expected.push_back (Req (135, amp, 16301));
        }
        expected.push_back (Req (22, amp, 0, amp == 58 ? 0 : 2));
    }
    expected.push_back (Req (38, 0, 0, 7));
    EXPECT_EQ (AsExpected (SentRequests (r), expected), expected);
    EXPECT_TRUE (thread->IsItemDone (0));
    // Amp 2 starts on channel 2, yet the walk begins at channel 0, shown as A.
    EXPECT_TRUE (thread->Texts().contains ("Preset 7: Soft Reset of AMP2 channel A"));
}

namespace
{
// Gives the jobs a block library in a temporary folder and a fixed clock, so folder names can be
// compared as plain text. juce::Time counts months from 0, so month 0 becomes 01 in the stamp.
struct LibraryJobs : LibrarianJobs
{
    LibraryJobs()
    {
        config.m_blocksDefsDir = folder.Get().getFullPathName() + "/";
        library.SetConfiguration (&config);
        library.SetTimeSource ([] { return juce::Time (2024, 0, 2, 3, 4, 5); });
    }

    std::unique_ptr<WatchedThread> MakeLibraryThread()
    {
        RACKHOLD_SERVICES services;
        services.thread.midiProcessing = &r.rig.transport;
        services.thread.effectManager = &r.catalogue;
        services.thread.blockLibrary = &library;
        services.device = &device;
        // The thread's clock is set to the same moment as the library's, so a stamp is the same
        // whichever of them makes it.
        services.now = [] { return juce::Time (2024, 0, 2, 3, 4, 5); };
        return std::make_unique<WatchedThread> (r.device.info, services);
    }

    // Lists one folder without its subfolders. The sort makes the result independent of the order
    // the file system gives, and a folder that was not made gives an empty list.
    juce::StringArray Files (const juce::String& subFolder) const
    {
        juce::StringArray names;
        for (const auto& f : folder.Get().getChildFile (subFolder).findChildFiles (juce::File::findFiles, false, "*.blk"))
            names.add (f.getFileName());
        names.sort (false);
        return names;
    }

    TempFolder home;
    // The configuration is built from home and the library is given a pointer to it, so the order
    // of these members matters: they are built from the top down and destroyed from the bottom up.
    Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    TempFolder folder;
    BlockLibraryManager library;
};
} // namespace

TEST_F (LibraryJobs, EveryBlockOfAPresetGoesIntoAStampedFolderAsAFile)
{
    auto thread = MakeLibraryThread();
    thread->AddReadItem (0, 12);
    ASSERT_TRUE (Run (*thread, JOB_SAVE_BLOCKS_TO_LIBRARY));
    EXPECT_TRUE (thread->IsItemDone (0));

    // The job leaves preset 12 loaded, so the emulator's status describes the preset just
    // exported. The check of the number guards that.
    const auto status = BuildVort3EmulatorPresetStatus (r.rig.emulator.GetState());
    ASSERT_EQ (status.preset, 12);
    const auto prefix = "0012_" + juce::String (status.name, 32).trimEnd();
    const auto files = Files ("20240102-030405/" + prefix);
    juce::StringArray expected;
    bool hasShunt = false;
    for (const auto cell : status.cells)
        if (const auto id = (uint16_t) (cell & 0xFFFF); id != 0)
        {
            juce::String name;
            // Shunts add no name of their own here; however many the grid has, one Shunt file is
            // looked for below.
            if (IsShunt (id))
                hasShunt = true;
            else if (GetBlockName (id, name))
                expected.add (juce::File::createLegalFileName (prefix + "-" + name) + ".blk"); // "Gate/Expander 1"
        }
    // These two are expected although no grid cell stands for them.
    expected.add (prefix + "-Control.blk");
    expected.add (prefix + "-Performance.blk");
    // Looks for each expected file and lets others pass, so a file too many does not fail the
    // test; the missing one is named with the list found.
    for (const auto& name : expected)
        EXPECT_TRUE (files.contains (name)) << name << " in " << files.joinIntoString (", ");
    if (hasShunt)
    {
        EXPECT_TRUE (files.contains (prefix + "-Shunt.blk")) << files.joinIntoString (", ");
    }
    ASSERT_FALSE (thread->Texts().isEmpty());
    EXPECT_EQ (thread->Texts()[0], "Exporting Preset Blocks: Initializing...");
}

// issue 61: a preset whose status never came was marked done with two blocks saved.
TEST_F (LibraryJobs, WithoutItsStatusOnlyControlAndPerformanceAreSavedAndThePresetIsNotDone)
{
    r.rig.emulator.SetParamHandler (ACTION_GET_PRESET_STATUS,
                                    [] (const juce::MidiMessage&, VORT3_EMULATOR_STATE&) { return juce::Array<juce::MidiMessage>(); });
    auto thread = MakeLibraryThread();
    thread->AddReadItem (0, 12);
    ASSERT_TRUE (thread->StartJob (JOB_SAVE_BLOCKS_TO_LIBRARY));
    ASSERT_TRUE (r.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    EXPECT_FALSE (thread->IsItemDone (0));
    // The name comes with the status, so without it the prefix ends at the underscore. The list is
    // compared whole: no grid block may be saved when the cells are unknown.
    EXPECT_EQ (Files ("20240102-030405/0012_"), juce::StringArray ({ "0012_-Control.blk", "0012_-Performance.blk" }));
}

TEST_F (LibraryJobs, WithNoItemsOnlyTheModifiedEntriesAreSaved)
{
    auto entry = std::make_unique<BlockLibraryEntry> (0);
    entry->SetEffectType (10);
    entry->SetName ("Kept");
    entry->SetPresetName ("Earlier");
    entry->SetSecondFlag (false);
    // The library takes over the entry; the local pointer is empty after this.
    library.AddEntry (std::move (entry), true, false);
    auto thread = MakeLibraryThread();
    ASSERT_TRUE (Run (*thread, JOB_SAVE_BLOCKS_TO_LIBRARY));
    // With an empty item list the job needs nothing from the unit and sends nothing.
    EXPECT_EQ (r.rig.emulator.GetNumReceived(), 0);
    // The entry goes into a folder named after its own preset name, without a time stamp, and the
    // file takes the entry's name.
    EXPECT_EQ (Files ("Earlier"), juce::StringArray ({ "Kept.blk" }));
}
