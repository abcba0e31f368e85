/*
 * Feeds hand-made device replies to a StripPolling object and checks where each one ends up: in an
 * amp's name, in the global configuration, in a per-poll reply count, or nowhere. Each test builds
 * its own PollingRig and reads the outcome back from the status, the configuration or a return
 * value. In the two table-driven tests every row gets a fresh rig, so names and counts cannot
 * carry over to the next row.
 */
#include "editor/block/flows/StripPolling.h"

#include "device/manager/Vort3ComponentComm.h"
#include "editor/block/flows/StripStatus.h"
#include "model/settings/Vort3GlobalConfiguration.h"

#include <gtest/gtest.h>

namespace
{
PARAM_VALUE Reply (int effectId, int paramId, float floatValue, int intValue, const char* text)
{
    PARAM_VALUE v;
    v.effectId = (uint16_t) effectId;
    v.paramId = (uint16_t) paramId;
    v.floatValue = floatValue;
    v.intValue = intValue;
    v.text = text;
    return v;
}

// The order of the members matters: status is built from comm, and polling from comm, status and
// the address of config, so each must be declared after what it uses.
struct PollingRig
{
    Vort3GlobalConfiguration config;
    Vort3ComponentComm comm { VORT3_COMM_SERVICES {} };
    StripStatus status { nullptr, comm };
    StripPolling polling { comm, nullptr, status, &config, nullptr };
};
} // namespace

TEST (StripPolling, EachReplyGoesToTheValueItAnswers)
{
    struct Case
    {
        const char* what;
        PARAM_VALUE reply;
        StripPolling::REPLY kind;
        const char* amp1;
        const char* amp2;
        int poll; // the poll the reply counts for, -1 none
    };
    // Effect and parameter id have to match together: 2 with 32 is the tempo, but 3 with 32 is not
    // polled, and 58 with 1 is not an amp name although 58 with 0 is.
    const Case cases[] = {
        { "the first amp's name", Reply (58, 0, 0.0f, 0, "Plexi"), StripPolling::kAmpName, "Plexi", "", 0 },
        { "the second amp's name", Reply (59, 0, 0.0f, 0, "Deluxe"), StripPolling::kAmpName, "", "Deluxe", 1 },
        { "the tempo", Reply (2, 32, 120.0f, 0, "120 bpm"), StripPolling::kTempo, "", "", 2 },
        { "another amp parameter", Reply (58, 1, 0.0f, 0, "Gain"), StripPolling::kNotPolled, "", "", -1 },
        { "another block's tempo id", Reply (3, 32, 0.0f, 0, "x"), StripPolling::kNotPolled, "", "", -1 },
    };
    for (const auto& c : cases)
    {
        PollingRig rig;
        EXPECT_EQ (rig.polling.OnParamValue (c.reply), c.kind) << c.what;
        EXPECT_EQ (rig.status.GetAmp (0).name, juce::String (c.amp1)) << c.what;
        EXPECT_EQ (rig.status.GetAmp (1).name, juce::String (c.amp2)) << c.what;
        // Reads every counter, so a reply credited to a second poll fails as well. With poll -1 no
        // index matches and all counts must stay 0.
        for (int p = 0; p < StripPolling::kNumPolls; ++p)
            EXPECT_EQ (rig.polling.GetReplies (p), p == c.poll ? 1 : 0) << c.what << ", poll " << p;
    }
}

TEST (StripPolling, GlobalRepliesSetTheNumberingOffsetAndPresetsPerBank)
{
    struct Case
    {
        const char* what;
        PARAM_VALUE reply;
        int offset, perBank;
    };
    // The expected numbers are the low 16 bits of the integer: 0x10001 gives 1 and 0x20005 gives
    // 5. The last two rows send 9 and expect both fields to stay 0.
    const Case cases[] = {
        { "offset", Reply (1, 72, 0.0f, 0x10001, ""), 1, 0 },
        { "presets per bank", Reply (1, 67, 0.0f, 0x20005, ""), 0, 5 },
        { "another Global parameter", Reply (1, 70, 0.0f, 9, ""), 0, 0 },
        { "another block's offset id", Reply (2, 72, 0.0f, 9, ""), 0, 0 },
    };
    for (const auto& c : cases)
    {
        PollingRig rig;
        rig.polling.OnParamValueEx (c.reply);
        EXPECT_EQ ((int) rig.config.m_presetNumberOffset, c.offset) << c.what;
        EXPECT_EQ ((int) rig.config.m_deviceValue2, c.perBank) << c.what;
    }
}

TEST (StripPolling, TheTempoLedLightsOnEachBeatAndGoesDarkAfterATenthOfASecond)
{
    PollingRig rig;
    rig.polling.OnParamValue (Reply (2, 32, 120.0f, 0, "120"));
    // At 120 bpm a beat lasts 60000 / 120 = 500 ms. The result is 1 on the beat, -1 during the
    // next 100 ms and 0 from then until the following beat. The steps share one rig and run in
    // rising time.
    const std::pair<uint32_t, int> steps[] = {
        { 500, 1 }, { 550, -1 }, { 600, 0 }, { 999, 0 }, { 1000, 1 }, { 1099, -1 }, { 1100, 0 },
    };
    for (const auto& [now, lit] : steps)
        EXPECT_EQ (rig.polling.TempoLed (now), lit) << "at " << now;
}
