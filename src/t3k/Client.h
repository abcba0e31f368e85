#pragma once

#include "t3k/CataloguePaths.h"
#include "t3k/Http.h"
#include "t3k/KeyringWorker.h"
#include "t3k/Records.h"
#include "t3k/Result.h"
#include "t3k/TokenStore.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace t3k
{
/** What performAuthorized gives back: the last attempt's answer, and an error only when no
    request could be sent for want of a token or no answer arrived. */
struct AuthorizedResponse
{
    HttpResponse response;
    Error error;
};

/** "a=b&c=d", each name and value escaped as a URL parameter. */
juce::String formEncode (const std::vector<std::pair<juce::String, juce::String>>& pairs);
/** The body's "error_description" (unless absent or null), else its "error", else "". */
juce::String errorMessageFromBody (const HttpResponse& response);
/** Tokens of a token reply; "expires_in" seconds (3600 when absent) from the wall clock. */
TOKENS tokensFromReply (const juce::var& reply);

/** The one TONE3000 client of the process: keeps the account's tokens (keyring, refresh),
    performs every authorised request on its pool of 4 and answers on the message thread.
    The keyring is read and written on a thread of its own, which nothing waits for: the
    tokens it held arrive with a change message. Without a keyring, or when the client is
    destroyed before the keyring answered a sign-in's write, the user is told once that the
    sign-in may last only this run.
    Sends a change message when a sign-in stores tokens, on sign-out and when the service
    refuses a refresh. Made, destroyed and called on the message thread, except
    performAuthorized, which worker threads call. */
class Client : public juce::ChangeBroadcaster
{
public:
    Client();
    /** Aborts running requests and drops queued ones (their callbacks never run). */
    ~Client() override;

    /** The first client constructed while none was registered, or null. */
    static Client* instance();

    TOKENS getTokens() const;
    /** Both tokens present; the expiry plays no part. */
    bool isConnected() const;
    /** Replaces the tokens (a refresh running meanwhile does not undo it), keeps them in the
        keyring, or clears it when either is empty. Any thread. */
    void setTokens (const TOKENS& tokens, bool notify);
    /** Forgets the tokens at once; when the service's OAuth metadata names a revocation
        endpoint on its own origin, they are revoked there (on the pool) first, from a copy. */
    void signOut();

    /** How the last session ended; none while signed in or before any session. */
    enum class SessionEnd
    {
        none,
        signedOut,
        refused
    };
    SessionEnd lastSessionEnd() const { return m_sessionEnd.load(); }

    /** The revocation endpoint the service's metadata names, or "" (none, or not on the
        service's origin). Blocks; worker threads only. */
    juce::String findRevocationEndpoint();

    /** Exchanges a sign-in code for tokens; the callback runs on the message thread, not at
        all when the client is gone first. A reply without both tokens fails. */
    void redeemCode (const juce::String& code, const juce::String& codeVerifier, const juce::String& redirectUri,
                     std::function<void (Result<Nothing>)> callback);

    /** One request with the current access token, refreshed first when it has under a
        minute left and once more after a 401. Blocks; worker threads only. */
    AuthorizedResponse performAuthorized (const juce::String& method, const juce::String& path, const juce::String& body, int timeoutMs,
                                          juce::int64 maxBodyBytes = kMaxAnswerBytes);

    /** The service's base URL (no trailing "/") and public client id, as the sign-in's
        authorize page needs them. */
    const juce::String& getBaseUrl() const { return m_baseUrl; }
    const juce::String& getClientId() const { return m_clientId; }

    /** Queues one request; the parser turns the reply into T on the pool thread. */
    template <typename T>
    void request (const juce::String& method, const juce::String& path, const juce::String& body,
                  std::function<T (const juce::var&)> parser, std::function<void (Result<T>)> callback)
    {
        addJob ([this, method, path, body, parser = std::move (parser), callback = std::move (callback)]() mutable {
            deliver (std::move (callback), toResult<T> (performAuthorized (method, path, body, 30000), parser));
        });
    }

    /** Runs `job` on the client's pool (requests and downloads share its 4 threads). */
    void addJob (std::function<void()> job);
    /** Posts `call` to the message thread unless the client is being destroyed. Any thread. */
    void post (std::function<void()> call);
    /** The exchanges the destructor aborts; downloads pass it to the HTTP layer. */
    HttpCancelGroup& runningExchanges() { return m_running; }

    // The catalogue: each call queues a request and returns at once.
    void getUser (std::function<void (Result<User>)> callback);
    void searchUsers (const ListQuery& query, std::function<void (Result<Page<PublicUser>>)> callback);
    void getTone (int toneId, std::function<void (Result<Tone>)> callback);
    void searchTones (const ToneSearch& search, std::function<void (Result<Page<Tone>>)> callback);
    void listCreatedTones (const ListQuery& query, std::function<void (Result<Page<Tone>>)> callback);
    void listFavoritedTones (const ListQuery& query, std::function<void (Result<Page<Tone>>)> callback);
    void listDownloadedTones (const ListQuery& query, std::function<void (Result<Page<Tone>>)> callback);
    void getLatestTones (std::function<void (Result<juce::Array<Tone>>)> callback);
    void getTrendingTones (const juce::String& gear, std::function<void (Result<juce::Array<Tone>>)> callback);
    void favoriteTone (int toneId, std::function<void (Result<Nothing>)> callback);
    void unfavoriteTone (int toneId, std::function<void (Result<Nothing>)> callback);
    void getToneDownload (int toneId, std::function<void (Result<ToneDownload>)> callback);
    /** Every page of the tone's models, joined. */
    void listModels (int toneId, std::function<void (Result<juce::Array<Model>>)> callback);
    void listMakes (const ListQuery& query, std::function<void (Result<Page<Taxonomy>>)> callback);
    void listTags (const ListQuery& query, std::function<void (Result<Page<Taxonomy>>)> callback);
    /** The tone, then its models; one callback. */
    void getToneWithModels (int toneId, std::function<void (Result<ToneWithModels>)> callback);

    /** A model file into memory, fetched from the service's host under model_url's path and
        query, with the account's token. An answer without bytes is a failure (status 0,
        kEmptyModelText), as it is for the file below. */
    void downloadModelData (const Model& model, std::function<void (Result<juce::MemoryBlock>)> callback);
    /** The model's file in the cache folder: a non-empty one already there is handed out
        without a request; otherwise it is downloaded and written there. */
    void downloadModelFile (const Model& model, std::function<void (Result<juce::File>)> callback);
    /** The user's cache folder for models (not created here). */
    static juce::File modelCacheFolder();

    static constexpr juce::int64 kMaxAnswerBytes = 8 * 1024 * 1024;
    /** The bundle reader's bound on a model: no larger one is kept in memory. */
    static constexpr juce::int64 kMaxModelBytes = 16 * 1024 * 1024;
    /** Why a model download that answered with no bytes was refused. */
    static constexpr const char* kEmptyModelText = "TONE3000 sent an empty file.";

    /** Pages of models fetched at most, however many the service claims. */
    static constexpr int kMaxModelPages = 50;

private:
    template <typename T>
    static Result<T> toResult (const AuthorizedResponse& outcome, const std::function<T (const juce::var&)>& parser)
    {
        if (! outcome.error.isEmpty())
            return Result<T>::failure (outcome.error);
        if (const auto failure = statusFailure (outcome.response))
            return Result<T>::failure (*failure);
        return Result<T>::success (parser (replyJson (outcome.response)));
    }

    template <typename T>
    void deliver (std::function<void (Result<T>)> callback, Result<T> result)
    {
        post ([callback = std::move (callback), result = std::move (result)]() mutable { callback (std::move (result)); });
    }

    static std::optional<Error> statusFailure (const HttpResponse& response);
    static juce::var replyJson (const HttpResponse& response);

    Result<juce::MemoryBlock> fetchModel (const juce::String& path);
    juce::String getAccessToken (bool force);
    bool refreshTokens();
    HttpResponse buildRequest (const juce::String& method, const juce::String& path, const juce::String& body, int timeoutMs,
                               juce::int64 maxBodyBytes, const juce::String& accessToken);
    HttpRequest tokenRequest (const std::vector<std::pair<juce::String, juce::String>>& form) const;
    HttpResponse sendToService (const HttpRequest& request);
    /** The sign-out's exchanges: again, a few times, while there is no answer or a 5xx. */
    HttpResponse sendUntilAnswered (const HttpRequest& request);
    /** Assigns the tokens unless `onlyInGeneration` is given and no longer current; a new
        generation starts with every sign-in and sign-out. */
    bool assignTokens (const TOKENS& tokens, bool newGeneration, const juce::uint64* onlyInGeneration);
    /** Has the keyring keep the tokens as they are now. */
    void persistTokens();
    /** On the keyring's thread: a write of tokens ended; a sign-in's refused is told. */
    void tokensStored (bool kept);
    /** On the keyring's thread: takes what the keyring held unless a sign-in or sign-out
        came first. */
    void takeStoredTokens (const juce::String& held);
    void revokeTokens (const TOKENS& tokens);

    juce::String m_baseUrl;
    juce::String m_clientId;
    bool m_baseUrlRefused = false;
    Http m_http;
    TokenStore m_tokenStore { "Korrin Audio/TONE3000", "oauth-tokens" };
    mutable juce::CriticalSection m_tokenMutex;
    TOKENS m_tokens;
    juce::uint64 m_generation = 0;
    std::mutex m_refreshMutex;
    std::atomic<SessionEnd> m_sessionEnd { SessionEnd::none };
    // Set by a sign-in: a write the keyring refuses then is told to the user.
    std::atomic<bool> m_tellIfNotKept { false };
    // Told once: the client is the process's one.
    std::atomic<bool> m_toldNotKept { false };
    std::shared_ptr<int> m_alive = std::make_shared<int> (0);
    HttpCancelGroup m_running;
    juce::ThreadPool m_pool { 4 };
    // Detached first in the destructor: its handlers use the members above.
    std::unique_ptr<KeyringWorker> m_keyring;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Client)
};
} // namespace t3k
