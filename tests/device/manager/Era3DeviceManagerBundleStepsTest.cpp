// Export and Import Preset Bundle run the bundle thread on the device the manager is given.
#include "device/manager/PresetBundleDevice.h"
#include "support/BundleFixtures.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
// Codes the tests look for among the delivered notifications: present after a completed operation,
// absent after a failed one.
constexpr int kImportEnded = 46, kExportEnded = 48;

/** A device holding one preset and no blocks; every write is noted and succeeds unless told. */
class NotingBundleDevice final : public PresetBundleDevice
{
public:
    // The log is held by reference, so what a device notes can still be read from the fixture once
    // that device is gone.
    explicit NotingBundleDevice (juce::StringArray& log, bool fail) : m_log (log), m_fail (fail) {}

    uint8_t GetModel() const override { return 16; }
    void GetFirmware (int& major, int& minor) const override { major = 33; minor = 2; }
    bool ReadCurrentPreset (juce::MemoryBlock& dump, int& location, juce::String& name) override
    {
        // Failing here leaves the three outputs untouched. This is what makes an export fail,
        // since an export reads the device and never reaches Note.
        if (m_fail)
            return false;
        dump = bundlefix::Member (0x77, 5);
        // Location 5 and the name "Five" are the values the export test expects to find in the
        // manager's map.
        location = 5;
        name = "Five";
        return true;
    }
    // An empty grid is a successful read, not a failure, so the preset counts as one without
    // blocks and the refusing ReadBlockValues does not spoil an export.
    bool ReadGridBlocks (juce::Array<int>& ids) override { ids.clear(); return true; }
    bool ReadBlockValues (int, int&, int&, juce::Array<int>&) override { return false; }
    bool HasCabSlotMode() const override { return false; }
    int GetCabSlotCount() const override { return 4; }
    bool IsUserCabBank (int bank) const override { return bank == 2 || bank == 3; }
    bool GetCabName (bool, int, int, juce::String& name) const override { name = "IR"; return true; }
    bool ReadCabDump (int, int, juce::MemoryBlock&) override { return false; }
    int GetNamSlotCount() const override { return 0; }
    juce::String GetNamSlotName (int) const override { return {}; }
    bool ReadNamDump (int, juce::MemoryBlock&, juce::String&) override { return false; }
    bool WriteNamModel (int, const juce::MemoryBlock&) override { return Note ("nam"); }
    bool WritePreset (int, const juce::MemoryBlock&) override { return Note ("preset"); }
    bool GetBlockChannel (int, int& channel) override { channel = 0; return true; }
    bool SetBlockChannel (int, int) override { return true; }
    bool SetParam (int, int, int) override { return true; }
    bool StorePreset (int) override { return Note ("store"); }
    bool WriteIr (int bank, int number, const juce::MemoryBlock&) override
    {
        // Bank and number go into the note so that a test can tell which slot was written: bank 2,
        // number 7 gives "ir 2 7".
        return Note ("ir " + juce::String (bank) + " " + juce::String (number));
    }

private:
    // The note is added before the outcome is decided, so a write that is told to fail still shows
    // up in the log.
    bool Note (const juce::String& what)
    {
        m_log.add (what);
        return ! m_fail;
    }
    juce::StringArray& m_log;
    bool m_fail;
};

class BundleSteps : public ::testing::Test
{
protected:
    void Give (bool fail)
    {
        // The factory makes a new device on each call. It keeps its own copy of `fail`, but
        // reaches the log through the fixture.
        dm.SetBundleDeviceFactory ([this, fail] { return std::make_unique<NotingBundleDevice> (writes, fail); });
    }

    /** Ticks until the queue is empty; the bundle thread runs beside the ticks. */
    bool RunToIdle()
    {
        // Notifications are taken at the start of a pass, so those raised by ProcessOperations are
        // collected one pass later. That is why an empty queue alone does not end the wait: a
        // pending notification, such as the end code, would otherwise be missed.
        return WaitFor ([this] {
            for (auto code : dm.TakeNotifications())
                notifications.add (code);
            dm.ProcessOperations (false);
            clock.Advance (33);
            transport.Pump();
            return dm.GetNumQueuedOperations() == 0 && ! dm.IsNotificationPending();
        }, 20000);
    }

    ManualClock clock;
    ScriptedDialogs dialogs;
    ScriptedTransport transport;
    // Declared after the transport whose address it is given, so it is built later and destroyed
    // earlier.
    TestDeviceManager dm { TestDeviceManager::Services (&transport) };
    juce::StringArray writes;
    juce::Array<int32_t> notifications;
};
} // namespace

TEST_F (BundleSteps, AnExportFillsTheManagersMapAndEndsWithItsCode)
{
    Give (false);
    ASSERT_TRUE (dm.RequestPresetData (0, 0, 5));
    ASSERT_TRUE (RunToIdle());
    EXPECT_EQ (dm.GetOperation (DeviceOp::ExportPresetBundle).GetResult(), OPERATION_COMPLETED);
    EXPECT_TRUE (notifications.contains (kExportEnded));
    EXPECT_EQ (dm.GetBundleMap().presetName, "Five");
    EXPECT_EQ (dm.GetBundleMap().presetLocation, 5);
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST_F (BundleSteps, AnImportWritesTheChosenItems)
{
    Give (false);
    BUNDLE_MAP map;
    bundlefix::Preset (map); // not chosen: the preset is the bundle thread's own tests' business
    // The 2 and 7 given here are the bank and number that come back as "ir 2 7"; importEntry marks
    // the item as chosen.
    bundlefix::AddCab (map, 62, 0, 0, 2, 7, "Tight", "cabs/Tight.syx").importEntry = true;
    bundlefix::AddCab (map, 62, 0, 1, 3, 1, "Room", "cabs/Room.syx"); // not chosen
    ASSERT_TRUE (dm.ImportPresetBundle (&map));
    // No tick has run yet, so the first import is still queued when the second is refused.
    EXPECT_FALSE (dm.ImportPresetBundle (&map)); // one at a time
    ASSERT_TRUE (RunToIdle());
    EXPECT_EQ (dm.GetOperation (DeviceOp::ImportPresetBundle).GetResult(), OPERATION_COMPLETED);
    EXPECT_TRUE (notifications.contains (kImportEnded));
    // Comparing the whole log also proves that neither the preset nor the Room cab was written.
    EXPECT_EQ (writes, juce::StringArray ("ir 2 7"));
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST_F (BundleSteps, AFailedOrImpossibleBundleOperationIsReportedNotCompleted)
{
    // issue 64: the bundle steps did nothing and the operations ended as if they had worked
    struct CASE
    {
        const char* what;
        bool giveDevice;
        bool failing;
        bool import;
    };
    // The cases fail at different points: with no device there is nothing to run on, the export
    // stops at ReadCurrentPreset, and the import stops when a write returns false.
    for (const auto& c : { CASE { "no device", false, false, false }, CASE { "a failed export", true, true, false },
                           CASE { "a failed import", true, true, true } })
    {
        SCOPED_TRACE (c.what);
        // One manager serves all the cases, so the factory is emptied first; a device left from an
        // earlier case would defeat "no device".
        dm.SetBundleDeviceFactory ({});
        if (c.giveDevice)
            Give (c.failing);
        notifications.clear();
        // The dialogs add up over the cases, so each case checks for exactly one more than were
        // shown before it.
        const auto shown = dialogs.GetShown().size();
        BUNDLE_MAP map;
        bundlefix::Preset (map);
        // Gives the import something to write; with nothing chosen, the failing device would have
        // no write to refuse.
        map.importPreset = true;
        ASSERT_TRUE (c.import ? dm.ImportPresetBundle (&map) : dm.RequestPresetData (0, 0, 5));
        ASSERT_TRUE (RunToIdle());
        const auto op = c.import ? DeviceOp::ImportPresetBundle : DeviceOp::ExportPresetBundle;
        EXPECT_EQ (dm.GetOperation (op).GetResult(), OPERATION_FAILED);
        EXPECT_FALSE (notifications.contains (c.import ? kImportEnded : kExportEnded));
        ASSERT_EQ (dialogs.GetShown().size(), shown + 1);
        EXPECT_TRUE (dialogs.LastText().startsWith (c.import ? "Import Preset Bundle failed" : "Export Preset Bundle failed"));
    }
}
