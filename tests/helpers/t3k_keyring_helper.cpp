// A second process for the keyring tests: libsecret keeps the first session bus it meets
// for the whole process, so each bus (private, missing) gets a process of its own.
//   t3k_keyring_helper [--library <so>] store <secret>   prints "stored" or "refused"
//   t3k_keyring_helper [--library <so>] load              prints the secret (nothing when none)
//   t3k_keyring_helper [--library <so>] clear
//   t3k_keyring_helper refused-refresh                    a client whose refresh is refused;
//       prints "connected=<0|1> status=<n> keyring=<secret>"
//   t3k_keyring_helper peer-sign-in <url>                 signs in to the OAuth peer at <url>
//       with curl as the browser; prints "outcome=<n> connected=<0|1> keyring=<0|1>"
//   t3k_keyring_helper --library <so> keyring-threads   a client signs in and out on the
//       message thread; the library notes the threads
//   t3k_keyring_helper --library <so> close-while-storing <gate> <log>   a client signs in
//       and is destroyed while the library's store waits for the file <gate>; prints
//       "closed-while-storing=<0|1> told=<text>", then makes <gate> and waits for the store
//   t3k_keyring_helper peer-user <url>                    a client made from the keyring asks
//       for the user; prints "status=<n> rotated=<0|1>" (the keyring's refresh token changed)
#include "support/CurlRun.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitFor.h"
#include "t3k/AuthFlow.h"
#include "t3k/Client.h"
#include "t3k/Service.h"
#include "t3k/TokenStore.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <thread>

namespace
{
t3k::TokenStore TokensEntry()
{
    return { "Korrin Audio/TONE3000", "oauth-tokens" };
}

int RefusedRefresh()
{
    juce::ScopedJuceInitialiser_GUI juce;
    LoopbackHttpServer server;
    server.Route ("/api/v1/oauth/token", LoopbackHttpServer::Reply::Json (400, "{\"error\": \"invalid_grant\"}"));
    const t3k::Service service { server.Url(), "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", {} };
    t3k::Service::install (&service);
    int status = -1;
    bool connected = false;
    {
        t3k::Client client;
        std::thread worker ([&] { status = client.performAuthorized ("GET", "/api/v1/user", {}, 30000).error.status; });
        worker.join();
        connected = client.isConnected();
    }
    t3k::Service::install (nullptr);
    // The keyring is cleared on the client's own keyring thread, which a closed client
    // leaves to finish alone: the entry is looked at until it empties, or for 20 s.
    WaitFor ([] { return TokensEntry().load().isEmpty(); }, 20000);
    std::printf ("connected=%d status=%d keyring=%s\n", connected ? 1 : 0, status, TokensEntry().load().toRawUTF8());
    return 0;
}
bool KeyringHoldsTokens()
{
    const auto tokens = t3k::tokensFromJson (TokensEntry().load());
    return tokens.accessToken.isNotEmpty() && tokens.refreshToken.isNotEmpty();
}

int PeerSignIn (const juce::String& url)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const PlainHttpBase named (url);
    const t3k::Service service { url + "/", "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", {} };
    t3k::Service::install (&service);
    const CurlPages pages;
    int outcome = -1;
    bool connected = false;
    {
        t3k::Client client;
        auto flow = t3k::createAuthFlow();
        flow->start ({}, [&] (t3k::FlowResult result) { outcome = result.outcome; });
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (outcome < 0 && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        connected = client.isConnected();
    }
    t3k::Service::install (nullptr);
    std::printf ("outcome=%d connected=%d keyring=%d\n", outcome, connected ? 1 : 0, KeyringHoldsTokens() ? 1 : 0);
    return 0;
}

/** A client made, signed in and signed out on the message thread, and destroyed; what the
    keyring was asked on which thread is the library's to note. */
int KeyringOffTheMessageThread()
{
    juce::ScopedJuceInitialiser_GUI juce;
    LoopbackHttpServer server;
    const t3k::Service service { server.Url(), "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", {} };
    t3k::Service::install (&service);
    {
        t3k::Client client;
        client.setTokens ({ "a", "r", juce::Time::currentTimeMillis() + 3600000 }, true);
        client.signOut();
        client.setTokens ({ "b", "s", juce::Time::currentTimeMillis() + 3600000 }, true);
    }
    t3k::Service::install (nullptr);
    std::printf ("done\n");
    return 0;
}

/** A sign-in whose keyring write has not ended when the client goes: the destructor must
    not wait for it. */
int CloseWhileStoring (const juce::File& gate, const juce::File& log)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ScriptedDialogs dialogs;
    LoopbackHttpServer server;
    server.Route ("/api/v1/oauth/token", LoopbackHttpServer::Reply::Json (200, "{\"access_token\": \"a\", \"refresh_token\": \"r\"}"));
    const t3k::Service service { server.Url(), "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", {} };
    t3k::Service::install (&service);
    const auto logSays = [&log] (const char* call) { return juce::StringArray::fromLines (log.loadFileAsString()).contains (juce::String (call) + " other"); };
    bool signedIn = false;
    auto client = std::make_unique<t3k::Client>();
    client->redeemCode ("code", "verifier", "http://127.0.0.1:5/cb", [&] (t3k::Result<t3k::Nothing> result) { signedIn = result.ok(); });
    const auto end = juce::Time::getMillisecondCounter() + 30000;
    while (! (signedIn && logSays ("store")) && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    client.reset();
    const bool closedWhileStoring = signedIn && logSays ("store") && ! logSays ("stored");
    const auto toldEnd = juce::Time::getMillisecondCounter() + 10000;
    while (dialogs.GetShown().empty() && juce::Time::getMillisecondCounter() < toldEnd)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    std::printf ("closed-while-storing=%d told=%s\n", closedWhileStoring ? 1 : 0, dialogs.LastText().toRawUTF8());
    std::fflush (stdout);
    gate.create();
    WaitFor ([&] { return logSays ("stored"); }, 30000);
    t3k::Service::install (nullptr);
    return 0;
}

int PeerUser (const juce::String& url)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const PlainHttpBase named (url);
    const t3k::Service service { url + "/", "rigwriteTESTTESTTESTTESTTESTTESTTESTTEST", {} };
    t3k::Service::install (&service);
    const auto before = t3k::tokensFromJson (TokensEntry().load()).refreshToken;
    int status = -1;
    {
        t3k::Client client;
        std::thread worker ([&] { status = client.performAuthorized ("GET", "/api/v1/user", {}, 30000).response.status; });
        worker.join();
    }
    t3k::Service::install (nullptr);
    const auto after = t3k::tokensFromJson (TokensEntry().load()).refreshToken;
    std::printf ("status=%d rotated=%d\n", status, after.isNotEmpty() && after != before ? 1 : 0);
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    int next = 1;
    if (argc > 2 && juce::String (argv[1]) == "--library")
    {
        t3k::TokenStore::useLibraryForTests (argv[2]);
        next = 3;
    }
    if (next >= argc)
        return 2;
    const juce::String command (argv[next]);
    if (command == "store" && next + 1 < argc)
        std::printf ("%s\n", TokensEntry().store (juce::String::fromUTF8 (argv[next + 1])) ? "stored" : "refused");
    else if (command == "load")
        std::printf ("%s", TokensEntry().load().toRawUTF8());
    else if (command == "clear")
        TokensEntry().clear();
    else if (command == "refused-refresh")
        return RefusedRefresh();
    else if (command == "peer-sign-in" && next + 1 < argc)
        return PeerSignIn (juce::String::fromUTF8 (argv[next + 1]));
    else if (command == "keyring-threads")
        return KeyringOffTheMessageThread();
    else if (command == "close-while-storing" && next + 2 < argc)
        return CloseWhileStoring (juce::File (juce::String::fromUTF8 (argv[next + 1])), juce::File (juce::String::fromUTF8 (argv[next + 2])));
    else if (command == "peer-user" && next + 1 < argc)
        return PeerUser (juce::String::fromUTF8 (argv[next + 1]));
    else
        return 2;
    return 0;
}
