#include "widgets/Era3DeviceEnumeratorThread.h"

#include "core/Clock.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "support/DiscoveryRig.h"

#include <gtest/gtest.h>

#include <mutex>

namespace
{
std::vector<FOUND_DEVICE> ScanToTheEnd (DiscoveryRig& rig, DeviceEnumeratorThread& probe, const juce::String& filter)
{
    EXPECT_TRUE (probe.Start (DeviceEnumeratorThread::MODE_SCAN, filter, filter));
    EXPECT_TRUE (rig.AdvanceUntil ([&] { return ! probe.isThreadRunning(); }));
    std::vector<FOUND_DEVICE> rows;
    EXPECT_TRUE (probe.CopyResults (rows));
    return rows;
}

int CountOf (const Vort3Emulator& emulator, uint8_t function, uint8_t model)
{
    int n = 0;
    for (const auto& m : emulator.GetReceived())
        n += m.getRawDataSize() > 6 && m.getRawData()[5] == function && m.getRawData()[4] == model ? 1 : 0;
    return n;
}
} // namespace

TEST (DeviceEnumeratorThread, ScanListsEachAnsweringUnitOnceInInputThenOutputOrder)
{
    DiscoveryRig rig;
    Era3DeviceEnumeratorThread probe (&rig.transport);
    const auto rows = ScanToTheEnd (rig, probe, "Vortane III");

    ASSERT_EQ (rows.size(), 2u) << "the silent unit and the crossed pairs give no row";
    EXPECT_EQ (rows[0].name, "Stage Left");
    EXPECT_EQ (rows[0].info.model, 0x10);
    EXPECT_EQ (rows[0].info.major, 33u);
    EXPECT_EQ (rows[0].inputName, "Vortane III Emulator");
    EXPECT_EQ (rows[0].inputIndex, 0);
    EXPECT_EQ (rows[0].outputIndex, 0);
    EXPECT_EQ (rows[1].name, "") << "a unit without a name";
    EXPECT_EQ (rows[1].info.model, 0x11);
    EXPECT_EQ (rows[1].outputName, "Vortane III Spare");
    EXPECT_EQ (rows[1].inputIndex, 1);
    EXPECT_EQ (rows[1].outputIndex, 1);

    // Each unit was asked for its firmware and name with its own model byte.
    EXPECT_EQ (CountOf (*rig.emulators[1], FUNC_FIRMWARE_VERSION, 0x11), 1);
    EXPECT_EQ (CountOf (*rig.emulators[1], FUNC_PARAM_MESSAGE, 0x11), 1);
    EXPECT_EQ (CountOf (*rig.emulators[0], FUNC_PARAM_MESSAGE, 0x10), 1);
    EXPECT_TRUE (rig.foreignPorts->OpenedInputs().empty()) << "the foreign port is never opened";
    EXPECT_TRUE (rig.foreignPorts->OpenedOutputs().empty());
    EXPECT_FALSE (rig.transport.IsInputOpen()) << "the scan closes the ports at its end";
    EXPECT_FALSE (rig.transport.IsRunning());
    EXPECT_EQ (probe.GetProgress(), 0.0) << "no progress once it ended";
}

TEST (DeviceEnumeratorThread, NoMatchingPortEndsWithNoRowsAndNothingOpened)
{
    DiscoveryRig rig;
    DeviceEnumeratorThread probe (&rig.transport);
    EXPECT_TRUE (ScanToTheEnd (rig, probe, "No Such Device").empty());
    for (auto* emulator : rig.emulators)
        EXPECT_EQ (emulator->GetNumReceived(), 0);
    EXPECT_TRUE (rig.foreignPorts->OpenedInputs().empty());
}

TEST (DeviceEnumeratorThread, RefusesToStartOrCopyWhileItRuns)
{
    DiscoveryRig rig ({ { "Vortane III Backup", 0x10, 33, 4, nullptr, true } }, false);
    DeviceEnumeratorThread probe (&rig.transport);
    ASSERT_TRUE (probe.Start (DeviceEnumeratorThread::MODE_SCAN, "Vortane", "Vortane"));
    std::vector<FOUND_DEVICE> rows;
    EXPECT_FALSE (probe.CopyResults (rows));
    EXPECT_FALSE (probe.Start (DeviceEnumeratorThread::MODE_PING, "a", "b"));
    EXPECT_EQ (probe.GetMode(), DeviceEnumeratorThread::MODE_SCAN);
    ASSERT_TRUE (rig.AdvanceUntil ([&] { return ! probe.isThreadRunning(); }));
    EXPECT_TRUE (probe.CopyResults (rows));
    EXPECT_TRUE (rows.empty());
}

TEST (DeviceEnumeratorThread, PingSendsThreeStatusQueriesHalfASecondApart)
{
    DiscoveryRig rig;
    auto& unit = *rig.emulators[0];
    std::mutex lock;
    std::vector<uint32_t> arrivals;
    unit.SetHandler (FUNC_DEVICE_QUERY, [&, plain = unit.FindHandler (FUNC_DEVICE_QUERY)] (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s) {
        {
            std::lock_guard<std::mutex> l (lock);
            arrivals.push_back (Clock::Get().Now());
        }
        return plain (m, s);
    });

    DeviceEnumeratorThread probe (&rig.transport);
    ASSERT_TRUE (probe.Start (DeviceEnumeratorThread::MODE_PING, "Vortane III Emulator", "Vortane III Emulator"));
    ASSERT_TRUE (rig.AdvanceUntil ([&] { return ! probe.isThreadRunning(); }, 50));

    std::lock_guard<std::mutex> l (lock);
    ASSERT_EQ (arrivals.size(), 3u);
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_GE (arrivals[i] - arrivals[i - 1], 500u);
    EXPECT_EQ (CountOf (unit, FUNC_DEVICE_QUERY, kAnyDeviceModel), 3);
    EXPECT_EQ (rig.emulators[1]->GetNumReceived(), 0) << "only the named pair";
    EXPECT_FALSE (rig.transport.IsInputOpen());
}

TEST (DeviceEnumeratorThread, APingOfAPairThatDoesNotOpenSendsNothing)
{
    DiscoveryRig rig;
    DeviceEnumeratorThread probe (&rig.transport);
    ASSERT_TRUE (probe.Start (DeviceEnumeratorThread::MODE_PING, "Vortane III Emulator", "Gone Away"));
    ASSERT_TRUE (rig.AdvanceUntil ([&] { return ! probe.isThreadRunning(); }));
    EXPECT_EQ (rig.emulators[0]->GetNumReceived(), 0);
    EXPECT_FALSE (rig.transport.IsInputOpen());
}

TEST (DeviceEnumeratorThread, StoppedWhileAQueryIsInFlightItEndsWithoutWaitingForTheTimeOut)
{
    // The clock never moves: the silent unit's query would wait for ever.
    DiscoveryRig rig ({ { "Vortane III Backup", 0x10, 33, 4, nullptr, true } }, false);
    auto probe = std::make_unique<Era3DeviceEnumeratorThread> (&rig.transport);
    ASSERT_TRUE (probe->Start (DeviceEnumeratorThread::MODE_SCAN, "Vortane", "Vortane"));
    ASSERT_TRUE (WaitFor ([&] { return rig.emulators[0]->GetNumReceived() == 1; }));

    probe->RequestStop();
    EXPECT_TRUE (WaitFor ([&] { return ! probe->isThreadRunning(); }, DeviceEnumeratorThread::kStopWaitMs));
    EXPECT_TRUE (rig.transport.IsIdle()) << "the query in flight was ended";
    EXPECT_FALSE (rig.transport.IsInputOpen());
    probe.reset();
}
