/*
 * Runs the device manager against the real settings and effect catalogue, with just the transport,
 * clock, dialogs and home folder under test control. A responder answers whatever is requested,
 * and each loop ticks the manager and then pumps the transport, so that replies are there for the
 * next tick. The tests follow effects that leave the manager: polling pauses in the settings,
 * values in the catalogue and calls to the events watch.
 */
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/FakeDeviceReplies.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTransport.h"
#include "support/TempFolder.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

namespace FR = FakeDeviceReplies;

namespace
{
/** The device manager with the real settings and effect catalogue behind it. */
struct WithServices : ::testing::Test
{
    WithServices()
    {
        // Each request is answered under its own ids with 0.75, so any operation finds a matching
        // reply.
        transport.SetResponder ([] (const juce::MidiMessage& request) -> juce::Array<juce::MidiMessage> {
            const auto r = FR::Decode (request);
            return { FR::ParamText (r.action, r.effectId, r.paramId, 0.75f, "75 %") };
        });
    }

    static DEVICE_MANAGER_SERVICES Services (ScriptedTransport& t, Vort3GlobalConfiguration& c, Vort3EffectManager& e)
    {
        DEVICE_MANAGER_SERVICES s;
        s.transport = &t;
        s.config = &c;
        s.effectManager = &e;
        return s;
    }

    // dm gets pointers to the transport, settings and effects, so it comes last and is destroyed
    // first.
    ManualClock clock;
    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    Vort3EffectManager effects;
    ScriptedTransport transport;
    TestDeviceManager dm { Services (transport, config, effects) };
};
} // namespace

TEST_F (WithServices, QueuedOperationsPauseTheSettingsPolling)
{
    config.m_globalRefreshRate = 2;
    // The intervals are derived from the refresh rate, so they are worked out again after the
    // field is set. Rate 2 gives 200 ms for interval 2.
    config.UpdatePollIntervals();
    EXPECT_EQ (dm.GetPollInterval (2), 200u);

    dm.QueueOperation (&dm.m_opSetTempo);
    dm.QueueOperation (&dm.m_opChangeScene);
    // Each queued operation adds its own pause, and intervals read 0 until the last one has ended.
    EXPECT_EQ (config.GetPollingPauseCount(), 2);
    EXPECT_EQ (dm.GetPollInterval (0), 0u);

    // The limit of 50 ticks lets a stuck operation fail the checks below instead of hanging the
    // test.
    for (int i = 0; i < 50 && dm.GetNumQueuedOperations() > 0; ++i)
    {
        dm.TakeNotificationPending();
        dm.ProcessOperations (false);
        transport.Pump();
    }
    EXPECT_EQ (config.GetPollingPauseCount(), 0);
    EXPECT_EQ (dm.GetPollInterval (0), 750u);
    EXPECT_EQ (dm.GetPollInterval (1), 500u);
}

TEST_F (WithServices, ReportedValuesReachTheEffectCatalogue)
{
    dm.EditStatus ([] (PRESET_STATUS& s) { s.cells[3] = 58; });
    dm.m_polledState.StoreBlockState (BlockStateOf (58, 2));

    juce::MidiMessage m;
    ParamMessageCodec codec;
    codec.BuildGetParamValue (m, 58, 7);
    dm.SendRequest (m, 0, 3000);
    transport.Pump();
    dm.DispatchReply();

    PARAM_VALUE value;
    ASSERT_TRUE (effects.FindParameter (58, 7, 2, value));
    // The value is filed under channel 2, taken from the block's state, so a lookup on channel 0
    // finds nothing.
    EXPECT_EQ (value.floatValue, 0.75f);
    EXPECT_EQ (value.text, "75 %");
    EXPECT_FALSE (effects.FindParameter (58, 7, 0, value));
}

TEST_F (WithServices, QueueingAnOperationTellsTheEventsWatch)
{
    int told = 0;
    dm.GetEvents().SetWatch ([&] { ++told; });
    dm.QueueOperation (&dm.m_opSetTempo);
    EXPECT_EQ (told, 1) << "before any step runs";
    for (int i = 0; i < 50 && dm.GetNumQueuedOperations() > 0; ++i)
    {
        dm.TakeNotificationPending();
        dm.ProcessOperations (false);
        transport.Pump();
    }
    // The watch refers to the local variable told, while dm outlives this function, so it has to
    // be removed before the test returns.
    dm.GetEvents().SetWatch ({});
    EXPECT_GT (told, 1) << "and the events it posts";
}
