#include "device/manager/DeviceIdentity.h"

#include "support/ReadWhileWriting.h"

#include <gtest/gtest.h>

namespace
{
/** A version and limits pair whose fields all carry n, so a torn copy shows. */
void MakeRecords (uint32_t n, DEVICE_INFO& info, DEVICE_CAPS& caps)
{
    info = {};
    info.major = n;
    info.minor = n;
    info.extra5 = n;
    info.model = (uint8_t) n;
    caps = {};
    for (auto& word : caps.words)
        word = (uint16_t) n;
}

/** A copy could have come from the writes of the test below: each record whole, and
    limits, when valid, from the same identification as the version. */
bool IsConsistent (const IDENTITY_RECORDS& r)
{
    const uint32_t n = r.info.major;
    bool whole = r.info.minor == n && r.info.extra5 == n && r.info.model == (uint8_t) n;
    const uint16_t limitsOf = r.capsValid ? (uint16_t) n : 0;
    for (const auto word : r.caps.words)
        whole = whole && word == limitsOf;
    return whole && (! r.capsValid || r.infoValid);
}
} // namespace

TEST (DeviceIdentity, ANewIdentificationForgetsLimitsAndNameButKeepsTheVersionFields)
{
    DeviceIdentity identity;
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    EXPECT_FALSE (identity.GetVersion (info));
    EXPECT_FALSE (identity.IsIdentified());

    MakeRecords (33, info, caps);
    identity.SetVersion (info, true);
    EXPECT_TRUE (identity.IsVersionValid());
    EXPECT_FALSE (identity.IsIdentified());
    identity.SetLimits (caps, true);
    identity.SetName ("Stage Rig");
    identity.SetRevision2Hardware (true);
    identity.SetGlobalOption (true);
    EXPECT_TRUE (identity.IsIdentified());
    EXPECT_EQ (identity.GetModel(), 33);

    identity.Invalidate();
    EXPECT_FALSE (identity.IsVersionValid());
    EXPECT_FALSE (identity.GetLimits (caps));
    EXPECT_EQ (caps.words[4], 0);
    EXPECT_TRUE (identity.GetName().isEmpty());
    DEVICE_INFO kept;
    EXPECT_FALSE (identity.GetVersion (kept));
    EXPECT_EQ (kept.major, 33u) << "the next version reply starts from the last record";
    EXPECT_TRUE (identity.IsRevision2Hardware());
    EXPECT_TRUE (identity.IsGlobalOptionSet());
}

TEST (DeviceIdentity, AReaderOnAJobThreadGetsACopyThatWasOnceTrue)
{
    DeviceIdentity identity;
    // Identification over and over, as a resync does it: forget, the version reply,
    // then the limits reply.
    const auto seen = ReadWhileWriting ([&] { return IsConsistent (identity.Get()); },
                                        [&] (int round) {
                                            DEVICE_INFO info;
                                            DEVICE_CAPS caps;
                                            MakeRecords ((uint32_t) (1 + round % 250), info, caps);
                                            identity.Invalidate();
                                            identity.SetVersion (info, true);
                                            identity.SetLimits (caps, true);
                                        },
                                        200000);
    EXPECT_GT (seen.reads, 0);
    EXPECT_EQ (seen.mixed, 0);
}
