// Export and Import Preset Bundle end to end: the manager's bundle steps on the device
// the app hands them, against the emulated unit.
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/presets/Era3PresetContent.h"
#include "device/manager/PresetBundleDeviceForManager.h"

#include "device/emulator/Vort3EmulatorCabAnswers.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "support/ManagerOnEmulatorRig.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kExportKind = 5;
// The used and the free number differ, so the test can tell whether the cabinet follows its IR to
// the new slot.
constexpr int kCabinetType = 11, kUserBank = 2, kUsedIr = 5, kFreeIr = 100, kValuesPerChannel = 120;

// Puts a manager on the emulated unit and gives it a factory for bundle devices. The base class
// holds the manager, the emulator and the transport, and is built before the constructor's body
// uses them.
struct BundleOnEmulator : ::testing::Test, ManagerOnEmulatorRig
{
    BundleOnEmulator() : ManagerOnEmulatorRig (33, 3)
    {
        // Each call makes a new device that refers to this fixture's manager and transport, so it
        // must not outlive the fixture.
        dm->SetBundleDeviceFactory ([this] {
            return std::make_unique<PresetBundleDeviceForManager> (*dm, &transport, nullptr);
        });
        dm->Resync();
        RunToIdle();
    }

    // The export takes the preset that is playing, so the change has to be finished before the
    // request goes out.
    void ExportPreset (int preset)
    {
        dm->ChangePreset (preset, false);
        RunToIdle();
        ASSERT_TRUE (dm->RequestPresetData (0, 0, kExportKind));
        RunToIdle();
    }

    /** Ticks until the emulator has let the request of that function go unanswered, then
        moves the clock past the time-out of a dump read: once the request has arrived, the
        replies before it were taken, so it is the only one the jump can time out. */
    void TimeOutTheUnansweredRequest (uint8_t function)
    {
        // Searches everything received since the records were last cleared. The caller clears them
        // just before its request, or an older one of the same function would count as this one.
        const auto arrived = [this, function] {
            for (const auto& m : emulator.GetReceived())
                if (GetSysExFunction (m) == function)
                    return true;
            return false;
        };
        // This limit runs on the system's counter and not on the clock that Advance moves, so a
        // request that never arrives ends in a failed assertion instead of an endless loop.
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (! arrived() && juce::Time::getMillisecondCounter() < end)
            Tick();
        ASSERT_TRUE (arrived());
        ASSERT_TRUE (emulator.WaitUntilIdle (30000));
        Advance (10001);
    }

    // Gathers the dialogs whose text contains "failed", one to a line. An empty result means that
    // no dialog used the word.
    juce::String Failures() const
    {
        juce::String out;
        for (const auto& shown : dialogs.GetShown())
            if (shown.text.contains ("failed"))
                out << shown.text << "\n";
        return out;
    }

    ScriptedDialogs dialogs;
};
} // namespace

TEST_F (BundleOnEmulator, AnExportOfPreset12ImportedToPreset40LeavesTheSamePresetAndIrThere)
{
    ASSERT_TRUE (dm->Content().RefreshCabinetNames (false));
    dm->ChangePreset (12, false);
    RunToIdle();
    // Preset 12's cabinet plays user IR 5 in its first slot of channel A.
    const int cab = GetEffectIdOfType (kCabinetType);
    // Builds the preset directly in the emulator's state. Value 0 is the first slot's bank and
    // value 4 its IR number, both at the start of the image because channel A comes first.
    emulator.WithState ([cab] (VORT3_EMULATOR_STATE& s) {
        s.blocks[cab].effectType = kCabinetType;
        s.edit.current.cells[3] = (uint32_t) cab;
        std::vector<int32_t> values ((size_t) (GetChannelCount (kCabinetType) * kValuesPerChannel), 0);
        values[0] = kUserBank;
        values[4] = kUsedIr;
        s.blockData.images[cab] = values;
        // Has to come last, since it stores the edit buffer with the cell and the values set
        // above.
        s.edit.stored[12] = TakeVort3EmulatorEditBuffer (s); // as preset 12 holds it
    });
    ASSERT_TRUE (dm->RequestPresetData (0, 0, kExportKind));
    RunToIdle();
    ASSERT_EQ (Failures(), juce::String());

    BUNDLE_MAP exported;
    // Works on a copy, so the changes below do not alter the manager's own map.
    exported.CopyFrom (dm->GetBundleMap());
    EXPECT_EQ (exported.presetLocation, 12);
    EXPECT_EQ (exported.deviceId, 0x10);
    ASSERT_GT (exported.presetData.getSize(), 0u);
    BUNDLE_CAB* userIr = nullptr;
    for (auto* c : exported.cabs)
        if (c->cabId == cab && c->channel == 0 && c->slotIndex == 0)
            userIr = c;
    // Stops the test here if the export has no entry for this slot, because the lines below use
    // the pointer.
    ASSERT_NE (userIr, nullptr);
    EXPECT_EQ (userIr->bank, kUserBank);
    EXPECT_EQ (userIr->number, kUsedIr);
    ASSERT_GT (userIr->data.getSize(), 0u);

    // Into preset 40, the IR to a free slot of the same bank.
    exported.importPreset = true;
    // The import goes by what the map says: the preset is written to this location, and the new
    // number is used both for the IR and for the cabinet that plays it.
    exported.presetLocation = 40;
    userIr->importEntry = true;
    userIr->number = kFreeIr;
    // The map is passed by its address and stays alive until RunToIdle has worked through the
    // import.
    ASSERT_TRUE (dm->ImportPresetBundle (&exported));
    RunToIdle();
    ASSERT_EQ (Failures(), juce::String());

    // One copy of the state serves all the comparisons, so presets and IRs are seen at the same
    // moment.
    const auto state = emulator.GetState();
    juce::MemoryBlock twelve, forty, used, written;
    ASSERT_TRUE (GetVort3EmulatorPreset (state, 12, twelve));
    ASSERT_TRUE (GetVort3EmulatorPreset (state, 40, forty));
    // Preset 40 is preset 12 but for its cabinet, which plays the IR from its new slot.
    ERA3_PRESET_CONTENT from, to;
    ASSERT_TRUE (ReadEra3PresetContent (0x10, twelve, from));
    ASSERT_TRUE (ReadEra3PresetContent (0x10, forty, to));
    EXPECT_EQ (to.name, from.name);
    EXPECT_EQ (to.cells, from.cells);
    // The loop below indexes both lists by one counter, so their sizes must match first. The
    // cabinet's record is left out there because its IR number was changed on purpose.
    ASSERT_EQ (to.records.size(), from.records.size());
    for (size_t i = 0; i < to.records.size(); ++i)
        if (to.records[i].id != cab)
            EXPECT_EQ (to.records[i].values, from.records[i].values) << "block " << to.records[i].id;
    VORT3_EMULATOR_EDITING::STORED bank, number;
    ASSERT_TRUE (GetVort3EmulatorStoredValue (state, 40, cab, 0, 0, bank));
    ASSERT_TRUE (GetVort3EmulatorStoredValue (state, 40, cab, 0, 4, number));
    // The raw value is not an integer, so it is rounded before the comparison.
    EXPECT_EQ (std::lround (bank.raw), kUserBank) << "as the import sent it";
    EXPECT_EQ (std::lround (number.raw), kFreeIr);
    ASSERT_TRUE (GetVort3EmulatorCabBlock (state, kUserBank, kUsedIr, used));
    ASSERT_TRUE (GetVort3EmulatorCabBlock (state, kUserBank, kFreeIr, written));
    EXPECT_EQ (written, used);
}

TEST_F (BundleOnEmulator, AnExportWhoseDumpGetsNoAnswerIsReportedAsFailed)
{
    dm->ChangePreset (12, false);
    RunToIdle();
    emulator.ClearRecords();
    // Lets one preset request go unanswered. It must be set before the export starts, or the
    // request could be answered first.
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, FUNC_REQUEST_PRESET);
    ASSERT_TRUE (dm->RequestPresetData (0, 0, kExportKind));
    TimeOutTheUnansweredRequest (FUNC_REQUEST_PRESET);
    RunToIdle();
    EXPECT_TRUE (Failures().startsWith ("Export Preset Bundle failed")) << Failures();
}

TEST_F (BundleOnEmulator, AnImportOfADamagedPresetIsReportedAsFailedAndWritesNothing)
{
    ExportPreset (12);
    BUNDLE_MAP damaged;
    damaged.CopyFrom (dm->GetBundleMap());
    damaged.importPreset = true;
    damaged.presetLocation = 40;
    // Keeps only the first half of the dump, so the preset breaks off before its end.
    damaged.presetData.setSize (damaged.presetData.getSize() / 2);
    emulator.ClearRecords();
    // The request itself is accepted; the damage comes to light while the import runs and is
    // reported in a dialog.
    ASSERT_TRUE (dm->ImportPresetBundle (&damaged));
    RunToIdle();
    EXPECT_TRUE (Failures().startsWith ("Import Preset Bundle failed")) << Failures();
    juce::MemoryBlock twelve, forty;
    ASSERT_TRUE (GetVort3EmulatorPreset (emulator.GetState(), 12, twelve));
    ASSERT_TRUE (GetVort3EmulatorPreset (emulator.GetState(), 40, forty));
    EXPECT_NE (forty, twelve);
}
