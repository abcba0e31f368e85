#pragma once

#include "support/T3kClientRig.h"
#include "t3k/CaptureClient.h"

#include <gtest/gtest.h>

/** A signed-in client on a loopback server with a capture client on it; the logs are
    searched for the tokens at the end. */
class T3kCaptureFixture : public ::testing::Test
{
protected:
    void SetUp() override { rig.SignIn (3600000); }

    void TearDown() override
    {
        capture.reset();
        rig.client.reset();
        for (const auto& line : rig.logger.Lines())
            EXPECT_FALSE (line.contains ("SECRET")) << line;
    }

    /** Runs `call` with a callback and the message loop until it answers. */
    template <typename T, typename CALL>
    t3k::Result<T> Await (CALL call)
    {
        auto [slot, callback] = T3kClientRig::Slot<T>();
        call (callback);
        EXPECT_TRUE (T3kClientRig::Await (slot));
        return slot->value_or (t3k::Result<T> {});
    }

    T3kClientRig rig;
    std::unique_ptr<t3k::CaptureClient> capture = std::make_unique<t3k::CaptureClient> (*rig.client);
};
