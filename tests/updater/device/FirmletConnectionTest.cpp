// The updater's connection without a window: a fake pair of ports and the manual clock.
#include "updater/device/FirmletConnection.h"

#include "support/ManualClock.h"
#include "updater/device/FirmletPorts.h"
#include "updater/device/VortaneIIIDevice.h"

#include <gtest/gtest.h>

namespace
{
// The escapes are the three UTF-8 bytes of a long dash. CharPointer_UTF8 is needed because
// juce::String expects plain ASCII from a bare char pointer.
const juce::String kConnected = juce::String (juce::CharPointer_UTF8 ("Connected \xe2\x80\x94 Firmware "));

/** Two named ports that open when they exist; every call that changes them is logged. */
class FakePorts final : public FirmletPorts
{
public:
    bool IsOpen (bool input) const override { return Side (input).open; }
    bool IsRunning() const override { return running; }
    // Succeeds whatever is open, and logs the two flags as digits: input and output give "Start
    // 11", output alone "Start 01".
    bool Start (bool useInput, bool useOutput) override
    {
        log.add ("Start " + juce::String ((int) useInput) + juce::String ((int) useOutput));
        running = true;
        return true;
    }
    // Ends the transport only; the ports stay open until Close, so the log shows whether a caller
    // did both.
    void Stop() override
    {
        log.add ("Stop");
        running = false;
    }
    bool OpenByName (bool input, const juce::String& name) override { return Open (input, name, false); }
    bool OpenByIdentifier (bool input, const juce::String& identifier) override { return Open (input, identifier, true); }
    void Close (bool input) override
    {
        log.add (juce::String ("Close ") + (input ? "in" : "out"));
        Side (input).open = false;
    }
    // A closed side gives an empty name and false. An open one can only be "Unit", the one port
    // that Open accepts.
    bool GetOpenName (bool input, juce::String& name) const override
    {
        name = Side (input).open ? juce::String ("Unit") : juce::String();
        return Side (input).open;
    }
    bool GetOpenIdentifier (bool input, juce::String& identifier) const override
    {
        identifier = Side (input).open ? juce::String ("unit:1") : juce::String();
        return Side (input).open;
    }
    // The same single port is listed for input and output, and none while the unit is unplugged.
    void ListPorts (bool, juce::Array<MIDI_PORT_INFO>& ports) const override
    {
        ports.clear();
        if (plugged)
        {
            MIDI_PORT_INFO port;
            port.name = "Unit";
            port.identifier = "unit:1";
            ports.add (port);
        }
    }
    void SetSerialBaudRate (int baud) override { log.add ("Baud " + juce::String (baud)); }
    void SetPortRefreshMode (bool serialPorts) override { log.add ("Serial " + juce::String ((int) serialPorts)); }

    /** The unit goes: its ports close under the transport. */
    void Unplug()
    {
        // Neither the log nor running changes: the connection has to find out from the ports'
        // state that the unit is gone.
        plugged = false;
        in.open = out.open = false;
    }

    // Public, so that a test can plug the unit back in by setting it; the ports then stay closed
    // until someone opens them.
    bool plugged = true, running = false;
    juce::StringArray log;

private:
    struct SIDE
    {
        bool open = false;
    };
    SIDE& Side (bool input) { return input ? in : out; }
    const SIDE& Side (bool input) const { return input ? in : out; }
    bool Open (bool input, const juce::String& nameOrId, bool isId)
    {
        // An identifier and a name are not interchangeable: "unit:1" opens only through
        // OpenByIdentifier and "Unit" only through OpenByName.
        const bool ok = plugged && nameOrId == (isId ? "unit:1" : "Unit");
        // Failed attempts are logged too, as in "Open in unit:1 failed"; the tests count retries
        // by that exact entry.
        log.add (juce::String ("Open ") + (input ? "in " : "out ") + nameOrId + (ok ? "" : " failed"));
        // A failed attempt does not close a side that was open already.
        Side (input).open = Side (input).open || ok;
        return ok;
    }
    SIDE in, out;
};

/** A description that sends only: no input, no queries. */
class SendOnlyDevice final : public firmletDevice
{
public:
    SendOnlyDevice()
    {
        m_usesOutput = true;
        // The tests select this entry by its model byte 0x21, and its port is then opened by the
        // name "Unit".
        AddModelEntry ({ 0x21, "Sender", "", "Unit", false, 0, false });
    }
    // The overrides below exist to make the class concrete; no test here classifies a file or runs
    // a backup on it.
    FILE_TYPE ClassifyFile (const juce::MemoryBlock&, juce::String&) override { return FT_UNSUPPORTED; }
    void BuildBackupPlan (BACKUP_SELECTION) override {}
    std::unique_ptr<SysExTransaction> NextBackupTransaction (juce::String&, juce::String&, juce::String&, double&,
                                                             bool&) override
    {
        return nullptr;
    }
};

// Stands in for the window and records what the connection asks of it. Models are logged in
// decimal, so a query to model 0x10 reads "AskVersion 16".
struct Host final : FirmletConnection::Host
{
    void AskFirmwareVersion (uint8_t model) override { log.add ("AskVersion " + juce::String (model)); }
    void AskDeviceCaps (uint8_t model) override { log.add ("AskCaps " + juce::String (model)); }
    void SendRequest (const juce::MidiMessage&) override { log.add ("Request"); }
    // Counted apart from the log, so that an empty log means that nothing was asked of the unit.
    void OnDeviceStateReset() override { ++resets; }

    // Counts whole entries that are equal, not prefixes: "AskVersion 16" does not count a query to
    // another model.
    int Count (const juce::String& entry) const
    {
        int n = 0;
        for (const auto& e : log)
            n += e == entry ? 1 : 0;
        return n;
    }

    juce::StringArray log;
    int resets = 0;
};

struct FirmletConnectionOnFakePorts : ::testing::Test
{
    FirmletConnectionOnFakePorts() { connection.AddDevice (&vortane); }

    /** One tick as the window runs it. */
    bool Tick()
    {
        // Watch judges the ports as they were before this tick did anything. A port reopened by
        // OnDisconnectedTick therefore still yields false here and counts as connected on the next
        // tick.
        const bool connected = connection.Watch (connection.ReadPorts());
        if (connected)
        {
            connection.SendDueQueries (clock.Now());
            connection.SendSetupRequestIfDue();
        }
        else
            connection.OnDisconnectedTick (clock.Now());
        return connected;
    }

    // Firmware 33.02 reported by the given model; a model other than the selected one makes it a
    // stranger's reply.
    static DEVICE_INFO Version (uint8_t model)
    {
        DEVICE_INFO info;
        info.major = 33;
        info.minor = 2;
        info.model = model;
        return info;
    }

    // The connection comes last because it is built on the host and the ports and is handed a
    // pointer to the device; being destroyed first, it never outlives them.
    ManualClock clock;
    FakePorts ports;
    Host host;
    VortaneIIIDevice vortane;
    FirmletConnection connection { host, &ports };
};
} // namespace

TEST_F (FirmletConnectionOnFakePorts, ASelectedUnitIsAskedUntilItAnswersThenShowsItsFirmware)
{
    // Selecting opens and starts the ports at once, before any tick, which is why the log can be
    // checked straight away.
    ASSERT_TRUE (connection.SelectDevice (0x10, "unit:1", "unit:1"));
    EXPECT_EQ (connection.GetDevice(), &vortane);
    EXPECT_TRUE (ports.log.contains ("Open in unit:1"));
    EXPECT_TRUE (ports.log.contains ("Open out unit:1"));
    // The last two entries are compared by position: the transport starts after both ports are
    // open, and the refresh mode is set after that.
    EXPECT_EQ (ports.log[ports.log.size() - 2], "Start 11");
    EXPECT_EQ (ports.log[ports.log.size() - 1], "Serial 0");

    ASSERT_TRUE (Tick());
    EXPECT_EQ (host.Count ("AskVersion 16"), 1);
    EXPECT_EQ (host.Count ("AskCaps 16"), 1);
    EXPECT_EQ (connection.DescribeStatus (true, true).text, "Check ports.");

    // Unanswered: asked again only once three seconds have gone.
    clock.Advance (3000);
    Tick();
    EXPECT_EQ (host.Count ("AskVersion 16"), 1);
    // The wait has to be exceeded: at 3000 ms nothing is sent, at 3001 ms the query goes out
    // again.
    clock.Advance (1);
    Tick();
    EXPECT_EQ (host.Count ("AskVersion 16"), 2);

    connection.TakeFirmwareVersion (Version (0x10), true);
    // The result tells whether the capabilities changed, not whether the reply was accepted.
    EXPECT_TRUE (connection.TakeDeviceCaps ({ { 1, 2, 3, 4, 5 } }, true));
    EXPECT_FALSE (connection.TakeDeviceCaps ({ { 1, 2, 3, 4, 5 } }, true)); // the same again changes nothing
    // Fifty ticks of 100 ms make five seconds, longer than the retry wait, so a query still open
    // would show up as a third one.
    for (int i = 0; i < 50; ++i)
    {
        clock.Advance (100);
        Tick();
    }
    EXPECT_TRUE (connection.IsFirmwareKnown());
    EXPECT_EQ (host.Count ("AskVersion 16"), 2);
    // One from the first tick and one from the retry; the answer ended the repeats.
    EXPECT_EQ (host.Count ("AskCaps 16"), 2);
    EXPECT_EQ (host.Count ("Request"), 1); // the preset numbering, once
    const auto status = connection.DescribeStatus (true, true);
    // The minor version 2 is padded to two digits.
    EXPECT_EQ (status.text, kConnected + "33.02");
    EXPECT_FALSE (status.alert);
}

TEST_F (FirmletConnectionOnFakePorts, AReplyOfAnotherModelLeavesTheFirmwareUnknown)
{
    ASSERT_TRUE (connection.SelectDevice (0x10, "unit:1", "unit:1"));
    Tick();
    // The reply is sound in itself but comes from model 0x07 while 0x10 is selected, so it counts
    // as ok without making the firmware known.
    connection.TakeFirmwareVersion (Version (0x07), true);
    EXPECT_TRUE (connection.IsFirmwareReplyOk());
    EXPECT_FALSE (connection.IsFirmwareKnown());
    EXPECT_EQ (connection.DescribeStatus (true, true).text, "Check ports.");
    clock.Advance (100);
    Tick();
    EXPECT_EQ (host.Count ("Request"), 0); // nothing is set up on a unit that is not the one chosen
}

TEST_F (FirmletConnectionOnFakePorts, AGoneUnitIsForgottenAndManagedPortsAreTriedOnceASecond)
{
    ASSERT_TRUE (connection.SelectDevice (0x10, "unit:1", "unit:1"));
    Tick();
    connection.TakeFirmwareVersion (Version (0x10), true);
    ASSERT_TRUE (connection.IsFirmwareKnown());

    ports.Unplug();
    // Noted just before the tick that sees the loss, so resets made while selecting do not satisfy
    // the check.
    const int resets = host.resets;
    EXPECT_FALSE (Tick());
    EXPECT_FALSE (connection.IsConnected());
    EXPECT_FALSE (connection.IsFirmwareKnown());
    EXPECT_GT (host.resets, resets); // the flows over the device start over
    const auto status = connection.DescribeStatus (false, false);
    EXPECT_EQ (status.text, "Check ports.");
    EXPECT_TRUE (status.alert);

    // Managed ports: at most one try a second, by the identifiers chosen.
    auto tries = [&] {
        int n = 0;
        for (const auto& e : ports.log)
            n += e == "Open in unit:1 failed" ? 1 : 0;
        return n;
    };
    // 1001 ms after the loss the first retry goes out. The next nine ticks reach only 900 ms after
    // it and send none; another 101 ms make 1001 and allow the second.
    clock.Advance (1001);
    Tick();
    EXPECT_EQ (tries(), 1);
    for (int i = 0; i < 9; ++i)
    {
        clock.Advance (100);
        Tick();
    }
    EXPECT_EQ (tries(), 1);
    clock.Advance (101);
    ports.plugged = true;
    EXPECT_FALSE (Tick()); // reopened on this tick, connected on the next
    EXPECT_TRUE (Tick());
    // One query for each of the two connections: the answer given to the first does not carry
    // over.
    EXPECT_EQ (host.Count ("AskVersion 16"), 2); // asked again: a new connection
}

TEST_F (FirmletConnectionOnFakePorts, EmbeddedPortsAreNeverReopened)
{
    connection.SetManagePorts (false);
    ASSERT_TRUE (connection.SelectDevice (0x10, "unit:1", "unit:1"));
    ports.Unplug();
    // Plugged in again but left closed, so an attempt to reopen would succeed and be logged; the
    // unchanged log shows that none was made.
    ports.plugged = true;
    const int opened = ports.log.size();
    for (int i = 0; i < 30; ++i)
    {
        clock.Advance (1000);
        EXPECT_FALSE (Tick());
    }
    // Thirty seconds of ticks, and not one call that changes the ports.
    EXPECT_EQ (ports.log.size(), opened);
    EXPECT_FALSE (connection.DescribePort (true, false, false).enabled);
}

TEST_F (FirmletConnectionOnFakePorts, AUnitThatNeedsNoInputRunsOnItsOutputAlone)
{
    SendOnlyDevice sender;
    connection.AddDevice (&sender);
    // The model byte alone picks the device among the two registered ones, and no port identifiers
    // are given.
    ASSERT_TRUE (connection.SelectModelEntry (0x21));
    EXPECT_EQ (connection.GetDevice(), &sender);
    EXPECT_TRUE (ports.log.contains ("Open out Unit"));
    EXPECT_TRUE (ports.log.contains ("Start 01"));
    EXPECT_FALSE (ports.IsOpen (true));

    EXPECT_TRUE (Tick());
    EXPECT_EQ (host.log.size(), 0); // a unit that is not asked anything
    EXPECT_EQ (connection.DescribeStatus (false, true).text, "Ready");
    EXPECT_EQ (connection.DescribePort (true, false, false).text, "Port is not needed");
    const auto output = connection.DescribePort (false, true, false);
    EXPECT_EQ (output.text, "Unit");
    EXPECT_TRUE (output.enabled);
    // Only the last argument differs from the call above, so the transfer alone is what disables
    // the choice.
    EXPECT_FALSE (connection.DescribePort (false, true, true).enabled); // not while transferring
}

TEST_F (FirmletConnectionOnFakePorts, AnUnknownModelForgetsTheDeviceAndClosesItsPorts)
{
    ASSERT_TRUE (connection.SelectDevice (0x10, "unit:1", "unit:1"));
    // No registered device has an entry for model 0x33. The call fails, yet it still drops the
    // earlier selection and closes what that had opened.
    EXPECT_FALSE (connection.SelectDevice (0x33, "unit:1", "unit:1"));
    EXPECT_EQ (connection.GetDevice(), nullptr);
    EXPECT_FALSE (connection.IsModelSelected());
    EXPECT_FALSE (ports.IsOpen (true));
    EXPECT_FALSE (ports.IsOpen (false));
    EXPECT_FALSE (connection.DescribeStatus (false, false).shown);
}

TEST_F (FirmletConnectionOnFakePorts, TheEditorsRunningPortsAreKeptWhenTheyAreTheOnesAsked)
{
    // As the editor leaves them when it opens the updater.
    ports.OpenByIdentifier (true, "unit:1");
    ports.OpenByIdentifier (false, "unit:1");
    ports.Start (true, true);
    // Cleared, so that the checks below see only what SelectDevice does to the ports.
    ports.log.clearQuick();
    connection.SetManagePorts (false);

    ASSERT_TRUE (connection.SelectDevice (0x10, "unit:1", "unit:1"));
    EXPECT_EQ (connection.GetDevice(), &vortane);
    EXPECT_FALSE (ports.log.contains ("Stop")) << ports.log.joinIntoString (", ");
    EXPECT_FALSE (ports.log.contains ("Close in"));
    EXPECT_FALSE (ports.log.contains ("Close out"));
    // Taking over open ports still counts as a new connection, and the unit is asked for its
    // version.
    EXPECT_TRUE (Tick());
    EXPECT_EQ (host.Count ("AskVersion 16"), 1);

    // Other ports than the running ones: closed, and the asked ones opened.
    ports.log.clearQuick();
    // Selecting succeeds although the port does not exist: the result speaks for the model, and
    // the failed opening shows in the log and in the tick.
    ASSERT_TRUE (connection.SelectDevice (0x10, "other:1", "other:1"));
    EXPECT_TRUE (ports.log.contains ("Stop"));
    EXPECT_TRUE (ports.log.contains ("Open in other:1 failed"));
    EXPECT_FALSE (Tick());
}

TEST_F (FirmletConnectionOnFakePorts, TheFeedCheckWaitsForTheVersionAndGoesAgainOnlyWhenTenSecondsPassUnsettled)
{
    ASSERT_TRUE (connection.SelectDevice (0x10, "unit:1", "unit:1"));
    Tick();
    EXPECT_FALSE (connection.IsFeedCheckDue (clock.Now())); // the version is not known yet
    connection.TakeFirmwareVersion (Version (0x10), true);
    ASSERT_TRUE (connection.IsFeedCheckDue (clock.Now()));

    // Starts the ten seconds, which must be exceeded: 10000 ms is still too early, 10001 ms is
    // due.
    connection.MarkFeedCheckSent (clock.Now());
    clock.Advance (10000);
    EXPECT_FALSE (connection.IsFeedCheckDue (clock.Now()));
    clock.Advance (1);
    EXPECT_TRUE (connection.IsFeedCheckDue (clock.Now())); // unanswered: once more
    connection.MarkFeedCheckSent (clock.Now());
    // Settling lifts the wait at once; the clock has not moved since the check was marked as sent.
    connection.OnFeedCheckSettled();
    EXPECT_TRUE (connection.IsFeedCheckDue (clock.Now())); // settled: the window's offer says whether it is done

    // A unit of a description that offers no feed firmware is never checked.
    SendOnlyDevice sender;
    connection.AddDevice (&sender);
    ASSERT_TRUE (connection.SelectModelEntry (0x21));
    // The reply matches the selected model, so an unknown version is not what holds the check
    // back.
    connection.TakeFirmwareVersion (Version (0x21), true);
    EXPECT_FALSE (connection.IsFeedCheckDue (clock.Now()));
}
