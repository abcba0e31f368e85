#include "t3k/Client.h"
#include "t3k/Records.h"

#include "support/CaptureDeliveryRig.h"
#include "support/CaptureWindowRig.h"

#include <gtest/gtest.h>

// The tool in the side tools over the emulator: a Tone Pack's models, one capture and an
// audition reach the side tools' installer through the host, in list order.
TEST (NamCaptureToolDelivery, InstallsAndAuditionsReachTheSideToolsInstaller)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    ReplyGates gates; // before the server: its threads wait on the gates until it has gone
    CaptureWindowRig rig;
    rig.server.SetHandler (ModelFiles (gates, TrainedModelBytes()));
    rig.Open();
    ASSERT_NE (rig.Window(), nullptr);
    auto* client = t3k::Client::instance();
    ASSERT_NE (client, nullptr);
    client->setTokens ({ "SECRET-access", "SECRET-refresh", juce::Time::currentTimeMillis() + 24 * 3600 * 1000 }, false);
    auto& view = rig.View();
    const auto model = [&] (const char* name) {
        t3k::Model m;
        m.name = name;
        m.model_url = rig.server.Url() + "/files/" + name + ".nam";
        return m;
    };

    gates.Close ("/files/Lead.nam");
    view.InstallModels ({ model ("Clean"), model ("Lead"), model ("Crunch") });
    ASSERT_TRUE (rig.RunUntil ([&] { return gates.Waiting() == 1; }));
    gates.Open ("/files/Lead.nam");
    ASSERT_TRUE (rig.RunUntil ([&] { return rig.installs.size() == 1; }));
    EXPECT_EQ (rig.installs[0], "InstallModels Clean,Lead,Crunch");
    EXPECT_EQ (view.GetDialogCount(), 0);

    auto& row = view.GetSession().captures[0];
    row.status = 4;
    row.name = "Rhythm";
    row.modelUrl = rig.server.Url() + "/files/Rhythm.nam";
    view.InstallCapture (0, false);
    ASSERT_TRUE (rig.RunUntil ([&] { return rig.installs.size() == 2; }));
    EXPECT_EQ (rig.installs[1], "InstallModel Rhythm");

    view.SendAudition (model ("Clean"));
    ASSERT_TRUE (rig.RunUntil ([&] { return rig.installs.size() == 3; }));
    EXPECT_EQ (rig.installs[2], "AuditionModel Clean");
}
