/*
 * Runs the client against a real OAuth peer process. Begin() starts the peer, installs a service
 * record that points at it and makes the client, so it must come before SignIn() or
 * UserOnWorker(), which use that client. Tokens are gathered after each sign-in or request, and
 * TearDown() searches the captured log lines for them. The free functions judge what happened from
 * the peer's own event log, fetched over HTTP.
 */
#pragma once

// A TONE3000 client on the OAuth peer of tests/support/t3k-peer/, signed in through the
// browser flow with curl as the browser.
#include "t3k/BrowserAuthFlow.h"

#include "support/CurlRun.h"
#include "support/T3kClientRig.h"
#include "support/T3kPeer.h"
#include "t3k/Client.h"
#include "t3k/Service.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

inline juce::var PeerLog (const T3kPeer& peer)
{
    return juce::JSON::parse (juce::String (RunCurl ({ "-sS", peer.Url() + "/peer/log" }).output));
}

// The log must hold a JSON array: getArray() gives null for any other value and is dereferenced
// here.
inline int CountOf (const juce::var& log, const char* event)
{
    int count = 0;
    for (const auto& entry : *log.getArray())
        count += entry["event"].toString() == event ? 1 : 0;
    return count;
}

/** The PUTs the peer's S3 stand-in saw. */
inline int StoragePuts (const T3kPeer& peer)
{
    int puts = 0;
    const auto log = PeerLog (peer);
    for (const auto& entry : *log.getArray())
        puts += entry["event"].toString() == "s3" && entry["method"].toString() == "PUT" ? 1 : 0;
    return puts;
}

/** Skips without Node.js 20.19 or curl; Begin() starts the peer and the client. */
class T3kPeerFixture : public ::testing::Test
{
protected:
    void Begin (const std::vector<std::string>& options)
    {
        peer = std::make_unique<T3kPeer> (options);
        // A failed assertion leaves Begin() alone, not the test, so a caller checks
        // HasFatalFailure() before it uses the client, which is still null then.
        ASSERT_GT (peer->Port(), 0) << "the OAuth peer did not start: run npm ci in " << T3kPeer::Folder().getFullPathName();
        service = { peer->Url() + "/", T3kClientRig::kClientId, "https://www.example.invalid" };
        t3k::Service::install (&service);
        client = std::make_unique<t3k::Client>();
        client->addChangeListener (&changes);
    }

    void SetUp() override
    {
        const auto unavailable = T3kPeer::Unavailable();
        if (unavailable.isNotEmpty())
            GTEST_SKIP() << unavailable;
        if (! CurlInstalled())
            GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    }

    void TearDown() override
    {
        flow.reset();
        // Null when SetUp() skipped, when Begin() was not called or failed, or when a derived
        // fixture has already dropped the client.
        if (client != nullptr)
            client->removeChangeListener (&changes);
        client.reset();
        t3k::Service::install (nullptr);
        for (const auto& token : issued)
            for (const auto& line : logger.Lines())
                EXPECT_FALSE (line.contains (token)) << line;
    }

    // No value means that the flow gave no answer within 60 seconds. A flow that ended in some
    // other way than Completed still returns its result, so callers check the outcome too.
    std::optional<t3k::FlowResult> SignIn (const t3k::FlowRequest& request = {})
    {
        std::optional<t3k::FlowResult> result;
        flow->start (request, [&] (t3k::FlowResult r) { result = r; });
        if (! DispatchUntil ([&] { return result.has_value(); }, 60000))
            return std::nullopt;
        Remember();
        return result;
    }

    /** Every token seen, so that the logs can be searched for them. */
    void Remember()
    {
        const auto tokens = client->getTokens();
        for (const auto& token : { tokens.accessToken, tokens.refreshToken })
            if (token.isNotEmpty())
                issued.addIfNotAlreadyThere (token);
    }

    // The request runs on a thread of its own while the caller waits in join(), so the outcome is
    // read only after the worker has written it.
    t3k::AuthorizedResponse UserOnWorker()
    {
        t3k::AuthorizedResponse outcome;
        std::thread worker ([&] { outcome = client->performAuthorized ("GET", "/api/v1/user", {}, 30000); });
        worker.join();
        Remember();
        return outcome;
    }

    CapturingLogger logger;
    ManualWallClock clock { juce::Time::currentTimeMillis() };
    CurlPages pages;
    std::unique_ptr<T3kPeer> peer;
    t3k::Service service;
    ChangeCounter changes;
    std::unique_ptr<t3k::Client> client;
    std::unique_ptr<t3k::AuthFlow> flow = t3k::createAuthFlow();
    juce::StringArray issued;
};
