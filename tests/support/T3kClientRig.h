#pragma once

#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualWallClock.h"
#include "t3k/Client.h"
#include "t3k/Service.h"
#include "t3k/WallClock.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

/** Keeps every logged line while it is installed, and fails the test on a JUCE assertion
    as the test main's logger, which it stands in for, does. */
class CapturingLogger final : public juce::Logger
{
public:
    CapturingLogger() : m_previous (juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger (this); }
    ~CapturingLogger() override { juce::Logger::setCurrentLogger (m_previous); }

    juce::StringArray Lines() const
    {
        const std::lock_guard lock (m_mutex);
        return m_lines;
    }

private:
    void logMessage (const juce::String& message) override
    {
        {
            const std::lock_guard lock (m_mutex);
            m_lines.add (message);
        }
        std::fprintf (stderr, "%s\n", message.toRawUTF8());
        if (message.startsWith ("JUCE Assertion failure"))
            ADD_FAILURE() << message;
    }

    juce::Logger* m_previous;
    mutable std::mutex m_mutex;
    juce::StringArray m_lines;
};

/** Counts the client's change messages. */
class ChangeCounter final : public juce::ChangeListener
{
public:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    std::atomic<int> count { 0 };
};

/** A TONE3000 client on a loopback server and a manual wall clock. Every token the tests
    use starts with "SECRET", so that the logs can be searched for them. */
struct T3kClientRig
{
    static constexpr const char* kClientId = "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST";

    T3kClientRig()
    {
        service = { server.Url() + "/", kClientId, "https://www.example.invalid" };
        t3k::Service::install (&service);
        client = std::make_unique<t3k::Client>();
        client->addChangeListener (&changes);
    }
    ~T3kClientRig()
    {
        if (client != nullptr)
            client->removeChangeListener (&changes);
        client.reset();
        t3k::Service::install (nullptr);
    }

    /** Signed in with a token that has `leftMs` before it expires. */
    void SignIn (juce::int64 leftMs, juce::String access = "SECRET-access", juce::String refresh = "SECRET-refresh")
    {
        client->setTokens ({ access, refresh, clock.nowMs() + leftMs }, false);
    }

    /** Runs the message loop until the result arrives. */
    template <typename T>
    static bool Await (const std::shared_ptr<std::optional<t3k::Result<T>>>& slot)
    {
        return DispatchUntil ([&] { return slot->has_value(); });
    }

    template <typename T>
    static std::pair<std::shared_ptr<std::optional<t3k::Result<T>>>, std::function<void (t3k::Result<T>)>> Slot()
    {
        auto slot = std::make_shared<std::optional<t3k::Result<T>>>();
        return { slot, [slot] (t3k::Result<T> result) { *slot = std::move (result); } };
    }

    /** The server's requests but those a sign-out sends on its own (the OAuth metadata that
        names a revocation endpoint, the revocation). */
    size_t ServiceRequestCount() const
    {
        size_t count = 0;
        for (const auto& request : server.Requests())
            count += request.Path().rfind ("/.well-known/", 0) == 0 || request.Path() == "/api/v1/oauth/revoke" ? 0 : 1;
        return count;
    }

    LoopbackHttpServer server;
    ManualWallClock clock;
    CapturingLogger logger;
    t3k::Service service;
    ChangeCounter changes;
    std::unique_ptr<t3k::Client> client;
};

/** A token reply. */
inline LoopbackHttpServer::Reply TokenReply (const std::string& access, const std::string& refresh, const std::string& expiresIn = "3600")
{
    std::string body = "{\"access_token\": \"" + access + "\", \"refresh_token\": \"" + refresh + "\"";
    if (! expiresIn.empty())
        body += ", \"expires_in\": " + expiresIn;
    return LoopbackHttpServer::Reply::Json (200, body + "}");
}
