/*
 * Keeps the account's session with TONE3000 and makes the catalogue calls in its name. An
 * authorized call goes through performAuthorized, which gets a token from getAccessToken,
 * refreshed if it is near its end, sends the request, and on a 401 refreshes and sends once more.
 * The token pair and its generation are guarded by m_tokenMutex; the generation lets a sign-in or
 * sign-out win over a refresh or keyring read still under way. What sign-in, sign-out and refresh
 * leave behind is handed to the keyring worker. Network calls that block belong on the pool, and
 * m_running lets the destructor abort them.
 */
#include "t3k/Client.h"

#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/UntrustedJson.h"
#include "core/UserFolders.h"
#include "core/Utf8Text.h"
#include "core/SafeFileWrite.h"
#include "t3k/ModelCache.h"
#include "t3k/PrivateFolder.h"
#include "t3k/Service.h"
#include "t3k/WallClock.h"

#include <atomic>
#include <cmath>

namespace t3k
{
namespace
{
// Does not own the client: the constructor registers it and the destructor takes it out.
std::atomic<Client*> g_instance { nullptr };

const char* const kNotConnected = "Not connected to TONE3000.";
const char* const kTokenPath = "/api/v1/oauth/token";
const char* const kSessionOnly = "No desktop keyring could keep your TONE3000 sign-in, so it lasts only until you quit the app.";
const char* const kNotYetKept = "The desktop keyring had not yet answered when TONE3000 closed, so your sign-in may last only until you quit the app.";
// A keyring that never answers must not hold a request for good.
constexpr int kKeyringWaitMs = 30000;

bool sameOrigin (const juce::URL& a, const juce::URL& b)
{
    return a.getScheme().equalsIgnoreCase (b.getScheme()) && a.getDomain().equalsIgnoreCase (b.getDomain()) && a.getPort() == b.getPort();
}

/** A body that is not well-formed UTF-8 or not JSON gives void, and so a record of defaults. */
juce::var parseBody (const juce::MemoryBlock& body)
{
    juce::var parsed;
    juce::String text;
    if (DecodeUtf8 (body, text).wasOk())
        ParseUntrustedJson (text, parsed);
    return parsed;
}

/** A header value fit for one line of the terminal. */
juce::String withoutControlCharacters (const juce::String& text)
{
    juce::String clean;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        // Drops the characters below 0x20, DELETE, and 0x80 to 0x9f, which some terminals also
        // obey. Only the control character itself goes: an escape followed by "[31mOld" leaves
        // "[31mOld". Line breaks go too, so a header cannot start a second line in the log.
        if (c >= 0x20 && c != 0x7f && ! (c >= 0x80 && c < 0xa0))
            clean += juce::String::charToString (c);
    }
    return clean;
}

// A 3xx is not a success, so a redirect that is not followed counts as a failure.
bool isSuccess (int status)
{
    return status >= 200 && status <= 299;
}

// A sign-out whose revocation was lost leaves live tokens at the service: an exchange that
// got no answer, or the service's own failure, goes again a few times; a refusal never.
constexpr int kRevocationAttempts = 3;
// Multiplied by the number of the attempt: 500 ms after the first and 1000 ms after the second,
// before the third and last.
constexpr int kRevocationPauseMs = 500;

// Any 4xx is final, since the same request would be refused again.
bool mayGoAgain (const HttpResponse& response)
{
    return response.status == 0 || response.status >= 500;
}
} // namespace

// Names and values are escaped one by one before the joining, so a "&" or "=" inside a value
// cannot split it: "token" with "a+b=" gives "token=a%2Bb%3D".
juce::String formEncode (const std::vector<std::pair<juce::String, juce::String>>& pairs)
{
    juce::StringArray parts;
    for (const auto& [name, value] : pairs)
        parts.add (juce::URL::addEscapeChars (name, true, true) + "=" + juce::URL::addEscapeChars (value, true, true));
    return parts.joinIntoString ("&");
}

juce::String errorMessageFromBody (const HttpResponse& response)
{
    const auto json = parseBody (response.body);
    const auto* object = json.getDynamicObject();
    if (object == nullptr)
        return {};
    const auto& description = object->getProperty ("error_description");
    // A null description counts as missing and gives way to "error"; an empty one is returned as
    // it is. Both keys absent, or a body that is no JSON object, give an empty text.
    if (object->hasProperty ("error_description") && ! description.isVoid())
        return description.toString();
    const auto& error = object->getProperty ("error");
    return object->hasProperty ("error") && ! error.isVoid() ? error.toString() : juce::String();
}

TOKENS tokensFromReply (const juce::var& reply)
{
    TOKENS tokens;
    tokens.accessToken = stringProperty (reply, "access_token");
    tokens.refreshToken = stringProperty (reply, "refresh_token");
    const auto* object = reply.getDynamicObject();
    // A reply that names no lifetime is taken as one hour: 3600 seconds put expiresAt 3,600,000 ms
    // from now. A value that is not finite becomes 0, so the token counts as expired at once and
    // the next call refreshes it.
    const double seconds = object != nullptr && object->hasProperty ("expires_in") ? (double) object->getProperty ("expires_in") : 3600.0;
    // A lifetime past a year, or not a number, is the service's mistake: a year at most.
    const double bounded = std::isfinite (seconds) ? juce::jlimit (0.0, 31536000.0, seconds) : 0.0;
    // A year is 31,536,000,000 ms, more than 32 bits hold, hence the 64-bit cast. The bound above
    // keeps the product within its range.
    tokens.expiresAt = WallClock::get().nowMs() + (juce::int64) (bounded * 1000.0);
    return tokens;
}

Client::Client()
{
    const auto service = Service::get();
    // Paths are appended with their own leading slash; one left here would give "//api/v1".
    m_baseUrl = service.baseUrl.trimCharactersAtEnd ("/");
    m_clientId = service.clientId;
    // Decided once, here. From then on sendToService answers for a refused address without
    // touching the network.
    m_baseUrlRefused = ! Service::isAcceptableBaseUrl (m_baseUrl);
    // The calls get their own copy of the store: they may outlive the client.
    const TokenStore store = m_tokenStore;
    // Both callbacks use this client through a bare pointer, which is why the destructor detaches
    // the worker before anything else.
    m_keyring = std::make_unique<KeyringWorker> (
        KeyringWorker::CALLS { [store] { return store.load(); }, [store] (const juce::String& secret) { return store.store (secret); },
                               [store] { store.clear(); } },
        [this] (const juce::String& held) { takeStoredTokens (held); }, [this] (bool kept) { tokensStored (kept); });
    // A client made while another is registered never becomes the instance.
    Client* none = nullptr;
    g_instance.compare_exchange_strong (none, this);
}

Client::~Client()
{
    // The keyring may answer in seconds, or never: its thread goes on alone, and a pool job
    // waiting for its load is let go.
    m_keyring->Detach();
    // A sign-in whose write is still waiting on the keyring may never be kept.
    if (m_tellIfNotKept.load() && m_keyring->IsWriting() && ! m_toldNotKept.exchange (true))
        juce::MessageManager::callAsync ([] { Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "TONE3000", kNotYetKept); });
    // The pool kills a job still busy when its wait ends: abort the network first.
    m_running.CancelAll();
    // Jobs use this client through a bare pointer. Queued ones are dropped; running ones get up to
    // 5 seconds to end, which the cancel above makes short.
    m_pool.removeAllJobs (true, 5000);
    // Clears the instance only if it is this client; the end of one that was never registered
    // leaves the registered one in place.
    Client* self = this;
    g_instance.compare_exchange_strong (self, nullptr);
}

// Null before the first client is made and after the registered one is gone, so callers have to
// test it.
Client* Client::instance()
{
    return g_instance.load();
}

// Gives a copy made under the lock, so the two tokens and the expiry belong together even if
// another thread assigns new ones right after.
TOKENS Client::getTokens() const
{
    const juce::ScopedLock lock (m_tokenMutex);
    return m_tokens;
}

// Looks only at the pair held here and asks nobody. An access token past its expiry still counts,
// because the refresh token can replace it. While the keyring is still loading the answer is
// false.
bool Client::isConnected() const
{
    const juce::ScopedLock lock (m_tokenMutex);
    return m_tokens.accessToken.isNotEmpty() && m_tokens.refreshToken.isNotEmpty();
}

// Checks the generation and writes the tokens under one lock, so nothing can come between. A
// sign-in or sign-out raises the generation; a refresh passes the one it began with and is turned
// away if that is no longer current. False means nothing was changed.
bool Client::assignTokens (const TOKENS& tokens, bool newGeneration, const juce::uint64* onlyInGeneration)
{
    const juce::ScopedLock lock (m_tokenMutex);
    if (onlyInGeneration != nullptr && *onlyInGeneration != m_generation)
        return false;
    if (newGeneration)
        ++m_generation;
    m_tokens = tokens;
    return true;
}

void Client::takeStoredTokens (const juce::String& held)
{
    const auto stored = tokensFromJson (held);
    if (stored.accessToken.isEmpty() || stored.refreshToken.isEmpty())
        return;
    // The stored pair is taken only while the generation is still 0. If the user signs in or out
    // before the keyring has answered, setTokens has raised it, and the older pair is dropped.
    const juce::uint64 first = 0;
    if (assignTokens (stored, false, &first))
        sendChangeMessage();
}

void Client::persistTokens()
{
    // Under the tokens' lock: the last secret kept is of the last tokens assigned, whichever
    // thread assigned them.
    const juce::ScopedLock lock (m_tokenMutex);
    const bool whole = m_tokens.accessToken.isNotEmpty() && m_tokens.refreshToken.isNotEmpty();
    // Half a pair is no session, so unless both tokens are there the worker gets an empty text.
    m_keyring->Keep (whole ? tokensToJson (m_tokens) : juce::String());
}

void Client::tokensStored (bool kept)
{
    // The order of the tests matters. The first exchange uses up the request to tell, whatever the
    // outcome of the write; m_toldNotKept is set only when the write failed, so a client shows the
    // message once at most.
    if (m_tellIfNotKept.exchange (false) && ! kept && ! m_toldNotKept.exchange (true))
        post ([] { Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "TONE3000", kSessionOnly); });
}

void Client::setTokens (const TOKENS& tokens, bool notify)
{
    // The assignment comes first because persistTokens reads m_tokens. Raising the generation
    // makes a refresh still under way lose its result.
    assignTokens (tokens, true, nullptr);
    // Empty tokens leave m_sessionEnd alone, so the reason signOut has just stored survives this
    // call.
    if (tokens.accessToken.isNotEmpty() && tokens.refreshToken.isNotEmpty())
        m_sessionEnd.store (SessionEnd::none);
    persistTokens();
    if (notify)
        sendChangeMessage();
}

void Client::signOut()
{
    // The copy is taken before setTokens clears the pair, since the revocation needs the old
    // tokens.
    const auto tokens = getTokens();
    const bool wasConnected = tokens.accessToken.isNotEmpty() && tokens.refreshToken.isNotEmpty();
    m_sessionEnd.store (SessionEnd::signedOut);
    // The user is signed out here at once. The revocation that follows runs on the pool, and its
    // failure does not bring the session back.
    setTokens ({}, true);
    if (wasConnected && ! m_baseUrlRefused)
        addJob ([this, tokens] { revokeTokens (tokens); });
}

// Gives an empty text when no document names an endpoint or the named one may not be used;
// revokeTokens then sends nothing.
juce::String Client::findRevocationEndpoint()
{
    const juce::URL base (m_baseUrl);
    // RFC 8414's metadata first, then OpenID Connect's, which many servers serve instead.
    for (const char* path : { "/.well-known/oauth-authorization-server", "/.well-known/openid-configuration" })
    {
        HttpRequest request;
        request.url = juce::URL (m_baseUrl + path);
        request.headers.set ("Accept", "application/json");
        request.timeoutMs = 10000;
        request.deadlineMs = 20000;
        request.maxBodyBytes = 256 * 1024;
        // With redirects off, the metadata can come only from the address the client was set up
        // with.
        request.maxRedirects = 0;
        const auto response = sendUntilAnswered (request);
        if (! isSuccess (response.status))
            continue;
        const auto endpoint = stringProperty (parseBody (response.body), "revocation_endpoint");
        // Only a missing endpoint leads on to the second document. The first one named decides: if
        // it fails the test below, the search ends with an empty text.
        if (endpoint.isEmpty())
            continue;
        // The tokens go only where they came from.
        return sameOrigin (juce::URL (endpoint), base) && IsPermittedRequestAddress (juce::URL (endpoint)) ? endpoint : juce::String();
    }
    return {};
}

void Client::revokeTokens (const TOKENS& tokens)
{
    const auto endpoint = findRevocationEndpoint();
    if (endpoint.isEmpty())
        return;
    // The refresh token first: revoking it ends the grant, and with it the access token.
    for (const auto& [token, hint] : { std::pair { tokens.refreshToken, "refresh_token" }, std::pair { tokens.accessToken, "access_token" } })
    {
        // The cancel is looked at before each token, so a closing client does not start the second
        // exchange.
        if (token.isEmpty() || m_running.IsCancelled())
            continue;
        // tokenRequest points at the token path; the address is replaced below, while the form
        // encoding and the ban on redirects are kept.
        auto request = tokenRequest ({ { "token", token }, { "token_type_hint", hint }, { "client_id", m_clientId } });
        request.url = juce::URL (endpoint);
        request.deadlineMs = 20000;
        sendUntilAnswered (request);
    }
}

HttpResponse Client::sendUntilAnswered (const HttpRequest& request)
{
    auto response = sendToService (request);
    // The first send has already happened, so the loop adds at most two: three sends in all. It
    // ends early on any answer below 500.
    for (int attempt = 1; attempt < kRevocationAttempts && mayGoAgain (response); ++attempt)
    {
        // On the pool, never the message thread; the destructor's cancel ends the pause.
        if (m_running.WaitForCancel (kRevocationPauseMs * attempt))
            break;
        response = sendToService (request);
    }
    // Nothing is logged when the client is closing, where a missing answer is expected. The line
    // names only the path, status or error, not the form with its token.
    if (mayGoAgain (response) && ! m_running.IsCancelled())
        juce::Logger::writeToLog ("[TONE3000] Sign-out gave up on /" + request.url.getSubPath() + ": "
                                  + (response.status != 0 ? juce::String (response.status) : response.error));
    return response;
}

// Gives a token fit for use now, or an empty text without a session. It may block on the keyring
// and then on an exchange, so it belongs on a pool thread.
juce::String Client::getAccessToken (bool force)
{
    // A client just made may still be reading the keyring.
    m_keyring->WaitForLoad (kKeyringWaitMs);
    auto tokens = getTokens();
    if (tokens.accessToken.isEmpty() || tokens.refreshToken.isEmpty())
        return {};
    if (force)
    {
        const juce::ScopedLock lock (m_tokenMutex);
        // Zero makes the expiry test in refreshTokens fail. A token the service has just answered
        // with 401 is therefore exchanged though its time has not run out.
        m_tokens.expiresAt = 0;
    }
    else if (WallClock::get().nowMs() < tokens.expiresAt - 59999)
    {
        return tokens.accessToken;
    }
    if (! refreshTokens())
        return {};
    // Read again, since the refresh has put a new pair in place. It is empty if a sign-out came
    // meanwhile.
    return getTokens().accessToken;
}

// True means that there are tokens to go on with, not that they are new; false means that the
// session is over or there was none.
bool Client::refreshTokens()
{
    // One exchange at a time. A thread that waited here reads the pair the first one left and
    // returns at the expiry test without sending the refresh token again.
    const std::lock_guard refreshLock (m_refreshMutex);
    TOKENS tokens;
    juce::uint64 generation = 0;
    {
        // Tokens and generation are read together, so the generation surely belongs to the pair
        // being refreshed. The lock is released before the request, so getTokens and isConnected
        // do not wait for the network.
        const juce::ScopedLock lock (m_tokenMutex);
        tokens = m_tokens;
        generation = m_generation;
    }
    if (tokens.accessToken.isEmpty() || tokens.refreshToken.isEmpty())
        return false;
    if (WallClock::get().nowMs() < tokens.expiresAt - 60000)
        return true;

    const auto response = sendToService (tokenRequest ({ { "grant_type", "refresh_token" },
                                                         { "refresh_token", tokens.refreshToken },
                                                         { "client_id", m_clientId } }));
    if (isSuccess (response.status))
    {
        const auto fresh = tokensFromReply (parseBody (response.body));
        // A reply without both tokens is no reason to sign out: keep the old ones.
        if (fresh.accessToken.isEmpty() || fresh.refreshToken.isEmpty())
            return true;
        // A sign-out or a new sign-in meanwhile wins over this refresh.
        if (assignTokens (fresh, false, &generation))
            persistTokens();
        // If the assignment was turned away, the answer depends on what the newer call left: false
        // after a sign-out, true after a new sign-in.
        return isConnected();
    }
    // With these two statuses the service refuses the refresh token itself, so trying again is
    // useless and the session ends. If the generation has moved on, the refusal concerns an old
    // pair and the newer session stays.
    if (response.status == 400 || response.status == 401)
    {
        if (assignTokens ({}, true, &generation))
        {
            // The reason is stored before the change message goes out, so listeners who ask for it
            // find it.
            m_sessionEnd.store (SessionEnd::refused);
            persistTokens();
            sendChangeMessage();
            return false;
        }
        return isConnected();
    }
    // No answer, or another status such as 503, says nothing about the refresh token. The pair is
    // kept, and the caller tries the old access token, which may still be good for its last
    // minute.
    return true;
}

// Shared by the sign-in, the refresh and the revocation. Codes and tokens go in the body, which
// keeps them out of the address.
HttpRequest Client::tokenRequest (const std::vector<std::pair<juce::String, juce::String>>& form) const
{
    HttpRequest request;
    request.url = juce::URL (m_baseUrl + kTokenPath);
    request.method = "POST";
    request.headers.set ("Content-Type", "application/x-www-form-urlencoded");
    request.body = TextBody (formEncode (form));
    request.timeoutMs = 30000;
    // A redirect would carry the code verifier or refresh token to wherever it points.
    request.maxRedirects = 0;
    return request;
}

// The one gate for blocking requests. It stops those to a refused address with status 0, which
// callers treat like a missing answer, and puts the rest in m_running for the destructor to abort.
HttpResponse Client::sendToService (const HttpRequest& request)
{
    if (m_baseUrlRefused)
    {
        HttpResponse refused;
        refused.failure = HttpFailureKind::refused;
        refused.error = "Refused the address of " + request.url.getDomain();
        return refused;
    }
    return Http::perform (request, &m_running);
}

void Client::redeemCode (const juce::String& code, const juce::String& codeVerifier, const juce::String& redirectUri,
                         std::function<void (Result<Nothing>)> callback)
{
    auto request = tokenRequest ({ { "grant_type", "authorization_code" },
                                   { "code", code },
                                   { "code_verifier", codeVerifier },
                                   { "redirect_uri", redirectUri },
                                   { "client_id", m_clientId } });
    // The answer can arrive after the client is gone. The weak pointer to m_alive is tested before
    // this is used; in that case the callback is not called.
    auto finish = [this, alive = std::weak_ptr<int> (m_alive), callback = std::move (callback)] (HttpResponse response) {
        if (alive.lock() == nullptr)
            return;
        Error error;
        if (isSuccess (response.status))
        {
            const auto tokens = tokensFromReply (parseBody (response.body));
            if (tokens.accessToken.isNotEmpty() && tokens.refreshToken.isNotEmpty())
            {
                // Set before setTokens, which hands the pair to the keyring; tokensStored may then
                // report on that write from another thread and must find the flag.
                m_tellIfNotKept.store (true);
                // The pair is in place before the callback runs, so isConnected is already true
                // inside it.
                setTokens (tokens, true);
                callback (Result<Nothing>::success ({}));
                return;
            }
            // A 2xx without both tokens is a failure too. Its message stays empty here and becomes
            // "token_exchange_failed" below.
            error.status = response.status;
        }
        else
        {
            error.status = response.status;
            error.message = response.status != 0 ? errorMessageFromBody (response) : response.error;
        }
        if (error.message.isEmpty())
            error.message = "token_exchange_failed";
        callback (Result<Nothing>::failure (error));
    };
    if (m_baseUrlRefused)
    {
        // sendToService only makes up the refusal here, without any network. It is posted rather
        // than passed on directly, so the callback does not run before redeemCode has returned.
        post ([finish, response = sendToService (request)]() mutable { finish (std::move (response)); });
        return;
    }
    m_http.send (std::move (request), std::move (finish));
}

// Sends the request as well as building it, and blocks until the answer is there. Only the path
// comes from the caller; the host is that of m_baseUrl, so the token goes nowhere else.
HttpResponse Client::buildRequest (const juce::String& method, const juce::String& path, const juce::String& body, int timeoutMs,
                                   juce::int64 maxBodyBytes, const juce::String& accessToken)
{
    HttpRequest request;
    request.url = juce::URL (m_baseUrl + path);
    request.method = method;
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = maxBodyBytes;
    request.headers.set ("Authorization", "Bearer " + accessToken);
    request.headers.set ("Accept", "application/json");
    if (body.isNotEmpty())
        request.headers.set ("Content-Type", "application/json");
    request.body = TextBody (body);
    return sendToService (request);
}

// Callers have to look at two things: error is set when there is no session or no answer came,
// while an HTTP failure such as 404 leaves it empty and is found only in response.status.
AuthorizedResponse Client::performAuthorized (const juce::String& method, const juce::String& path, const juce::String& body, int timeoutMs,
                                              juce::int64 maxBodyBytes)
{
    AuthorizedResponse outcome;
    auto token = getAccessToken (false);
    if (token.isEmpty())
    {
        outcome.error = { 401, kNotConnected, {} };
        return outcome;
    }
    outcome.response = buildRequest (method, path, body, timeoutMs, maxBodyBytes, token);
    if (outcome.response.status == 401)
    {
        // One more attempt and no loop: a second 401 goes back to the caller. If the refresh ended
        // the session the token is empty, and the first 401 stays as the answer.
        token = getAccessToken (true);
        if (token.isNotEmpty())
            outcome.response = buildRequest (method, path, body, timeoutMs, maxBodyBytes, token);
    }
    if (outcome.response.status == 0)
        outcome.error = { 0, outcome.response.error, {} };

    const auto deprecation = outcome.response.headers["x-tone3000-deprecations"];
    if (deprecation.isNotEmpty())
        juce::Logger::writeToLog ("[TONE3000] Deprecated API usage on " + path + ": " + withoutControlCharacters (deprecation));
    return outcome;
}

// No value for a 2xx. For other statuses the message is empty when the body holds no error text.
std::optional<Error> Client::statusFailure (const HttpResponse& response)
{
    if (isSuccess (response.status))
        return std::nullopt;
    return Error { response.status, errorMessageFromBody (response), {} };
}

juce::var Client::replyJson (const HttpResponse& response)
{
    return parseBody (response.body);
}

void Client::addJob (std::function<void()> job)
{
    m_pool.addJob (std::move (job));
}

void Client::post (std::function<void()> call)
{
    // Once the destructor has cancelled, nothing more is queued. A call queued earlier still runs,
    // so it has to guard itself against a client that is gone.
    if (m_running.IsCancelled())
        return;
    juce::MessageManager::callAsync (std::move (call));
}

void Client::getUser (std::function<void (Result<User>)> callback)
{
    request<User> ("GET", "/api/v1/user", {}, parseUser, std::move (callback));
}

void Client::searchUsers (const ListQuery& query, std::function<void (Result<Page<PublicUser>>)> callback)
{
    // parsePage also needs the parser for a single item, so a lambda binds it; the other paged
    // lists do the same.
    request<Page<PublicUser>> ("GET", usersPath (query), {}, [] (const juce::var& json) { return parsePage<PublicUser> (json, parsePublicUser); },
                               std::move (callback));
}

void Client::getTone (int toneId, std::function<void (Result<Tone>)> callback)
{
    request<Tone> ("GET", tonePath (toneId), {}, parseTone, std::move (callback));
}

void Client::searchTones (const ToneSearch& search, std::function<void (Result<Page<Tone>>)> callback)
{
    request<Page<Tone>> ("GET", toneSearchPath (search), {}, [] (const juce::var& json) { return parsePage<Tone> (json, parseTone); },
                         std::move (callback));
}

void Client::listCreatedTones (const ListQuery& query, std::function<void (Result<Page<Tone>>)> callback)
{
    // The path function sends query.sort as "gear" for the three lists of the user's tones.
    request<Page<Tone>> ("GET", tonesListPath ("created", query), {}, [] (const juce::var& json) { return parsePage<Tone> (json, parseTone); },
                         std::move (callback));
}

void Client::listFavoritedTones (const ListQuery& query, std::function<void (Result<Page<Tone>>)> callback)
{
    request<Page<Tone>> ("GET", tonesListPath ("favorited", query), {}, [] (const juce::var& json) { return parsePage<Tone> (json, parseTone); },
                         std::move (callback));
}

void Client::listDownloadedTones (const ListQuery& query, std::function<void (Result<Page<Tone>>)> callback)
{
    request<Page<Tone>> ("GET", tonesListPath ("downloaded", query), {}, [] (const juce::var& json) { return parsePage<Tone> (json, parseTone); },
                         std::move (callback));
}

void Client::getLatestTones (std::function<void (Result<juce::Array<Tone>>)> callback)
{
    request<juce::Array<Tone>> ("GET", "/api/v1/tones/latest", {}, parseToneList, std::move (callback));
}

void Client::getTrendingTones (const juce::String& gear, std::function<void (Result<juce::Array<Tone>>)> callback)
{
    request<juce::Array<Tone>> ("GET", trendingPath (gear), {}, parseToneList, std::move (callback));
}

void Client::favoriteTone (int toneId, std::function<void (Result<Nothing>)> callback)
{
    // The parser ignores the body, so the callback learns only whether the call succeeded.
    request<Nothing> ("PUT", "/api/v1/tones/" + juce::String (toneId) + "/favorite", {}, [] (const juce::var&) { return Nothing {}; },
                      std::move (callback));
}

void Client::unfavoriteTone (int toneId, std::function<void (Result<Nothing>)> callback)
{
    request<Nothing> ("DELETE", "/api/v1/tones/" + juce::String (toneId) + "/favorite", {}, [] (const juce::var&) { return Nothing {}; },
                      std::move (callback));
}

void Client::getToneDownload (int toneId, std::function<void (Result<ToneDownload>)> callback)
{
    request<ToneDownload> ("GET", "/api/v1/tones/" + juce::String (toneId) + "/download", {}, parseToneDownload, std::move (callback));
}

void Client::listModels (int toneId, std::function<void (Result<juce::Array<Model>>)> callback)
{
    // All pages are fetched one after another in this one job, which keeps the models in the
    // service's order. The result is whole or a failure: an error on page 3 discards pages 1 and
    // 2.
    addJob ([this, toneId, callback = std::move (callback)]() mutable {
        const std::function<Page<Model> (const juce::var&)> parser = [] (const juce::var& json) { return parsePage<Model> (json, parseModel); };
        // Page 0 leaves the parameter out and so gets the first page, which is why the loop starts
        // at 2. With 230 models at 100 a page, total_pages is 3 and two more calls follow.
        auto first = toResult<Page<Model>> (performAuthorized ("GET", modelsPath (toneId, 0), {}, 30000), parser);
        if (! first.ok())
            return deliver (std::move (callback), Result<juce::Array<Model>>::failure (first.error));
        auto models = first.value->data;
        // The service pages its answer; a tone with more models than one page holds must not
        // lose the rest.
        const int pages = juce::jmin (first.value->total_pages, kMaxModelPages);
        for (int page = 2; page <= pages && ! m_running.IsCancelled(); ++page)
        {
            auto next = toResult<Page<Model>> (performAuthorized ("GET", modelsPath (toneId, page), {}, 30000), parser);
            if (! next.ok())
                return deliver (std::move (callback), Result<juce::Array<Model>>::failure (next.error));
            models.addArray (next.value->data);
        }
        deliver (std::move (callback), Result<juce::Array<Model>>::success (std::move (models)));
    });
}

void Client::listMakes (const ListQuery& query, std::function<void (Result<Page<Taxonomy>>)> callback)
{
    request<Page<Taxonomy>> ("GET", taxonomyPath ("/api/v1/makes", query), {},
                             [] (const juce::var& json) { return parsePage<Taxonomy> (json, parseTaxonomy); }, std::move (callback));
}

void Client::listTags (const ListQuery& query, std::function<void (Result<Page<Taxonomy>>)> callback)
{
    request<Page<Taxonomy>> ("GET", taxonomyPath ("/api/v1/tags", query), {},
                             [] (const juce::var& json) { return parsePage<Taxonomy> (json, parseTaxonomy); }, std::move (callback));
}

void Client::getToneWithModels (int toneId, std::function<void (Result<ToneWithModels>)> callback)
{
    // The models are asked for only once the tone has arrived, so an unknown tone costs one call.
    // The callback moves along from step to step and is called in just one of them.
    getTone (toneId, [this, toneId, alive = std::weak_ptr<int> (m_alive), callback = std::move (callback)] (Result<Tone> tone) mutable {
        // listModels is called through this, so the client must still exist.
        if (alive.lock() == nullptr)
            return;
        if (! tone.ok())
            return callback (Result<ToneWithModels>::failure (tone.error));
        listModels (toneId, [kept = std::move (*tone.value), callback = std::move (callback)] (Result<juce::Array<Model>> models) mutable {
            if (! models.ok())
                return callback (Result<ToneWithModels>::failure (models.error));
            callback (Result<ToneWithModels>::success ({ std::move (kept), std::move (*models.value) }));
        });
    });
}

juce::File Client::modelCacheFolder()
{
    return modelCacheFolderIn (userfolders::CacheHome());
}

Result<juce::MemoryBlock> Client::fetchModel (const juce::String& path)
{
    // kMaxModelBytes limits the size of the answer, as a model file is far larger than a JSON
    // reply may need to be.
    const auto outcome = performAuthorized ("GET", path, {}, 30000, kMaxModelBytes);
    if (! outcome.error.isEmpty())
        return Result<juce::MemoryBlock>::failure (outcome.error);
    // The failure carries the status and a fixed text; the body is not searched for a message.
    if (! isSuccess (outcome.response.status))
        return Result<juce::MemoryBlock>::failure ({ outcome.response.status, "Model download", {} });
    // No model is empty: a file saved from such an answer would be nothing.
    if (outcome.response.body.isEmpty())
        return Result<juce::MemoryBlock>::failure ({ 0, kEmptyModelText, {} });
    return Result<juce::MemoryBlock>::success (outcome.response.body);
}

void Client::downloadModelData (const Model& model, std::function<void (Result<juce::MemoryBlock>)> callback)
{
    // Only the path and query: the token never leaves the service's host.
    addJob ([this, path = pathAndQuery (juce::URL (model.model_url)), callback = std::move (callback)]() mutable {
        deliver (std::move (callback), fetchModel (path));
    });
}

void Client::downloadModelFile (const Model& model, std::function<void (Result<juce::File>)> callback)
{
    const auto root = userfolders::CacheHome();
    const auto folder = modelCacheFolderIn (root);
    // The name is worked out once and captured by the job, so the file looked for here is the one
    // written there.
    const auto file = OutsideNameFile (folder, modelCacheName (model), {}, "model");
    // A hit is answered without the network or a token. An empty file does not count, and neither
    // does one in a folder that fails the privacy check; both lead to a new download.
    if (isPrivateFolder (root, folder) && file.existsAsFile() && file.getSize() > 0)
        return deliver (std::move (callback), Result<juce::File>::success (file));
    addJob ([this, root, folder, file, path = pathAndQuery (juce::URL (model.model_url)), callback = std::move (callback)]() mutable {
        // The download comes first, so a failed one leaves the folder and any older file as they
        // were.
        auto data = fetchModel (path);
        if (! data.ok())
            return deliver (std::move (callback), Result<juce::File>::failure (data.error));
        // The folder is made private before the file is written into it; if that fails, the write
        // is not tried.
        if (makePrivateFolder (root, folder).failed() || ReplaceFileSafely (file, *data.value).failed())
            return deliver (std::move (callback), Result<juce::File>::failure ({ 0, "Could not write " + file.getFullPathName(), {} }));
        deliver (std::move (callback), Result<juce::File>::success (file));
    });
}
} // namespace t3k
