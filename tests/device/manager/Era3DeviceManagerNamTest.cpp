/*
 * Fills the device manager's NAM slot store as a finished job would and checks what can then be
 * read, changed, cleared or installed. The fixture puts slot records into a job thread that it
 * never starts, and the manager takes them over from there, so these tests need no device traffic
 * to get their data. Two settings decide how the records are split, the slot count and the install
 * support, and the tests set them before the records are taken. The later tests turn to install,
 * download, refresh and capture mode, where the connected model and version matter too.
 */
#include "model/catalogue/Vort3EffectManager.h"
#include "support/FakeDeviceReplies.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace FR = FakeDeviceReplies;

namespace
{
// strncpy fills the rest of the field with zeros, but a name that takes up the whole field gets no
// terminator. NameOf allows for that.
NAM_SLOT_INFO Slot (const char* name)
{
    NAM_SLOT_INFO slot;
    std::strncpy (slot.name, name, sizeof (slot.name));
    return slot;
}

// Stops at the first zero or after 32 characters, so it does not depend on a terminator.
juce::String NameOf (const NAM_SLOT_INFO& slot) { return juce::String (slot.name, (size_t) ::strnlen (slot.name, 32)); }

/** A job thread that has read the given NAM records. */
class NamJobThread final : public DeviceManagerThread
{
public:
    // The thread is never run here. It merely carries the job data that TakeNamSlotsFromJob reads.
    explicit NamJobThread (const juce::Array<NAM_SLOT_INFO>& slots) : DeviceManagerThread ({}, {}) { m_jobData.namSlots = slots; }
};

struct NamSlots : ::testing::Test
{
    static DEVICE_MANAGER_SERVICES Services (ScriptedTransport& t, Vort3EffectManager& e)
    {
        auto s = TestDeviceManager::Services (&t);
        s.effectManager = &e;
        return s;
    }

    juce::StringArray NameList() const
    {
        auto list = effects.GetValueList (206, 0);
        return list != nullptr ? list->GetStrings() : juce::StringArray();
    }

    // Puts a job thread in place, takes its records and removes it again, so a test can call this
    // repeatedly with different records.
    void TakeFromJob (const juce::Array<NAM_SLOT_INFO>& slots)
    {
        dm.m_jobThread = std::make_unique<NamJobThread> (slots);
        dm.TakeNamSlotsFromJob();
        dm.m_jobThread.reset();
    }

    // Writes the identity straight into the manager, so no version query has to be answered first.
    void Connect (uint8_t model, uint32_t major, uint32_t minor)
    {
        DEVICE_INFO info;
        info.model = model;
        info.major = major;
        info.minor = minor;
        dm.m_identity.SetVersion (info, true);
    }

    // dm is given pointers to effects and transport, so both stand ahead of it: members are built
    // in this order and destroyed in reverse.
    Vort3EffectManager effects;
    ScriptedTransport transport;
    TestDeviceManager dm { Services (transport, effects) };
};
} // namespace

TEST_F (NamSlots, TheDevicesExtraRecordIsTheEditBuffersModel)
{
    // With three slots and install support, records 0 to 2 are slots and record 3 is the edit
    // buffer's. Index 3 can be read, index 4 cannot, and GetNamSlots leaves the extra record out
    // and returns three.
    dm.m_namSlotCount = 3;
    dm.m_canInstallNam = true;
    TakeFromJob ({ Slot ("A"), Slot ("B"), Slot ("C"), Slot ("Current") });

    NAM_SLOT_INFO out;
    ASSERT_TRUE (dm.GetNamSlot (3, out));
    EXPECT_EQ (NameOf (out), "Current");
    EXPECT_FALSE (dm.GetNamSlot (4, out));
    ASSERT_TRUE (dm.GetNamSlot (2, out));
    EXPECT_EQ (NameOf (out), "C");
    juce::Array<NAM_SLOT_INFO> all;
    dm.GetNamSlots (all);
    EXPECT_EQ (all.size(), 3);
}

TEST_F (NamSlots, WithoutInstallsEveryRecordIsASlot)
{
    // The slot count is again 3, but without install support it does not split the list: all four
    // records are slots and there is no current one.
    dm.m_namSlotCount = 3;
    TakeFromJob ({ Slot ("A"), Slot ("B"), Slot ("C"), Slot ("D") });
    NAM_SLOT_INFO out;
    ASSERT_TRUE (dm.GetNamSlot (3, out));
    EXPECT_EQ (NameOf (out), "D");
    EXPECT_FALSE (dm.GetNamSlot (4, out));
    EXPECT_FALSE (dm.m_namSlots.GetCurrent (out));
}

TEST_F (NamSlots, SlotInfoWithABlankNameIsStoredAsEmpty)
{
    // Two records give the indices 0 and 1, so setting index 2 is refused. The three spaces sent
    // to index 1 count as blank and read back as "<EMPTY>".
    TakeFromJob ({ Slot ("A"), Slot ("B") });
    EXPECT_TRUE (dm.SetNamSlotInfo (1, Slot ("   ")));
    EXPECT_FALSE (dm.SetNamSlotInfo (2, Slot ("X")));
    NAM_SLOT_INFO out;
    ASSERT_TRUE (dm.GetNamSlot (1, out));
    EXPECT_EQ (NameOf (out), "<EMPTY>");
}

TEST_F (NamSlots, SettingTheEditBuffersRecordNeedsOne)
{
    // The name list has three entries from the start, so the refused call below could have changed
    // "Old". It must leave the list alone because no edit buffer record exists yet.
    for (const char* name : { "A", "B", "Old" })
        effects.AppendValueString (206, 0, name);
    TakeFromJob ({ Slot ("A"), Slot ("B") });
    EXPECT_FALSE (dm.SetNamSlot (Slot ("New")));
    EXPECT_EQ (NameList(), juce::StringArray ({ "A", "B", "Old" }));

    dm.m_namSlotCount = 2;
    dm.m_canInstallNam = true;
    TakeFromJob ({ Slot ("A"), Slot ("B"), Slot ("Old") });
    // The name list gets the trimmed "New", while the record itself keeps the spaces as sent.
    EXPECT_TRUE (dm.SetNamSlot (Slot (" New ")));
    EXPECT_EQ (NameList(), juce::StringArray ({ "A", "B", "New" }));
    NAM_SLOT_INFO out;
    ASSERT_TRUE (dm.GetNamSlot (2, out));
    EXPECT_EQ (NameOf (out), " New ");
    // Byte C6 is U+00C6 in Latin-1, which takes the two bytes C3 86 in UTF-8. Reading the name as
    // UTF-8 would not give that character.
    EXPECT_TRUE (dm.SetNamSlot (Slot ("\xc6ther"))); // Latin-1, as the device sends it (issue 46)
    EXPECT_EQ (NameList()[2], juce::String (juce::CharPointer_UTF8 ("\xc3\x86ther")));
}

TEST_F (NamSlots, ClearingEmptiesTheSlotsAndTheNameList)
{
    effects.AppendValueString (206, 0, "A");
    dm.m_namSlotCount = 1;
    dm.m_canInstallNam = true;
    TakeFromJob ({ Slot ("A"), Slot ("Current") });
    dm.ClearNamSlots();
    NAM_SLOT_INFO out;
    EXPECT_FALSE (dm.GetNamSlot (0, out));
    EXPECT_TRUE (NameList().isEmpty());
    EXPECT_FALSE (dm.m_namSlots.GetCurrent (out));
    EXPECT_TRUE (std::isnan (out.values[0]));
}

TEST_F (NamSlots, InstallsAreRefusedWithoutInstallSupportOrWhileADownloadRuns)
{
    // The model is known before the first attempt, so the refusal comes from the missing install
    // support. The accepted install then records this model, 16, in its target.
    Connect (16, 33, 0);
    // The length is passed because the data holds a zero byte, where a string function would stop.
    const juce::MemoryBlock dump ("\xF0\x00\x01\xF7", 4);
    EXPECT_FALSE (dm.InstallNamDump (&dump));
    EXPECT_TRUE (dm.m_namTargets.isEmpty());

    dm.m_canInstallNam = true;
    ASSERT_TRUE (dm.InstallNamDump (&dump));
    EXPECT_TRUE (dm.IsDownloadBusy());
    EXPECT_EQ (dm.m_opDownload.m_data, dump);
    EXPECT_FALSE (dm.m_opDownload.m_fullProgress);
    ASSERT_EQ (dm.m_namTargets.size(), 1);
    EXPECT_EQ (dm.m_namTargets[0].bank, 127);
    EXPECT_EQ (dm.m_namTargets[0].slot, 0);
    EXPECT_EQ (dm.m_namTargets[0].model, 16);

    // The first install is still queued, as nothing has processed it. The second must leave its
    // data and the queue untouched.
    const juce::MemoryBlock other ("\xF0\x02\xF7", 3);
    EXPECT_FALSE (dm.InstallNamDump (&other));
    EXPECT_EQ (dm.m_opDownload.m_data, dump);
    EXPECT_EQ (dm.GetNumQueuedOperations(), 1);
}

TEST_F (NamSlots, DownloadRefusesMissingDataAndProgressIsClamped)
{
    const juce::MemoryBlock empty;
    EXPECT_FALSE (dm.DownloadNamData (nullptr));
    EXPECT_FALSE (dm.DownloadNamData (&empty));
    transport.m_multiMsgProgress = -0.5;
    EXPECT_EQ (dm.GetDownloadProgress(), 0.0);
    transport.m_multiMsgProgress = 1.5;
    EXPECT_EQ (dm.GetDownloadProgress(), 1.0);
}

TEST_F (NamSlots, RefreshNeedsTheDevicesVersion)
{
    // Refused first for want of a version, then accepted, then refused again because the accepted
    // refresh is still queued.
    EXPECT_FALSE (dm.RefreshNamModels());
    Connect (16, 33, 0);
    EXPECT_TRUE (dm.RefreshNamModels());
    EXPECT_FALSE (dm.RefreshNamModels());
}

TEST_F (NamSlots, CaptureModeIsSetOnlyWhereTheFirmwareHasIt)
{
    // For model 16 the limit lies between 1.13 and 1.14, and a higher major passes with minor 0.
    // Models 17 and 20 are refused even with high versions.
    struct Case { uint8_t model; uint32_t major, minor; bool sent; };
    const Case cases[] = {
        { 16, 1, 13, false }, { 16, 1, 14, true }, { 16, 0x41, 14, true }, { 16, 2, 0, true },
        { 18, 1, 0, true },   { 17, 9, 0, false }, { 20, 30, 0, false },
    };
    for (const auto& c : cases)
    {
        transport.ClearSent();
        Connect (c.model, c.major, c.minor);
        dm.SetNamCaptureMode (true);
        ASSERT_EQ (transport.GetSent().size(), c.sent ? 1u : 0u) << (int) c.model << " " << c.major << "." << c.minor;
        if (! c.sent)
            continue;
        const auto r = FR::Decode (transport.GetSent()[0]);
        EXPECT_EQ (r.action, 9);
        EXPECT_EQ (r.effectId, 1);
        EXPECT_EQ (r.paramId, 114);
        // The decoded value holds the bits of a float, so they are copied and not converted. For
        // 1.0f the bits are 0x3F800000, which a plain conversion would turn into 1065353216.
        float value = 0.0f;
        std::memcpy (&value, &r.value, sizeof (value));
        EXPECT_EQ (value, 1.0f);
    }
    dm.m_identity.Invalidate();
    transport.ClearSent();
    dm.SetNamCaptureMode (false);
    EXPECT_TRUE (transport.GetSent().empty());
}
