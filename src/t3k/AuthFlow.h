#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/Pkce.h"

#include <functional>
#include <memory>

namespace t3k
{
/** What a sign-in asks the service's page for. */
struct FlowRequest
{
    enum Kind
    {
        SignIn = 0,
        SelectTone = 1,
        LoadTone = 2
    };
    int kind = SignIn;
    /** The tone to open; LoadTone only. */
    juce::String toneId;
    FlowFilters filters;
    bool menubar = false;
};

struct FlowResult
{
    enum Outcome
    {
        Completed = 0,
        Canceled = 1,
        Failed = 2
    };
    int outcome = Completed;
    /** On Completed, the tone the page sent back, if any. */
    juce::String toneId;
    /** On Failed, the reason ("state_mismatch", "missing_code", the service's error...). */
    juce::String error;
};

/** One sign-in to TONE3000 at a time: checks the redirect's state (again: the browser flow's
    server lets only the expected one through), has the process-wide
    client exchange the code (which stores the tokens and announces the change), and reports
    how it ended, once per start that is not superseded. Owned by the view that signs in;
    message thread only. */
class AuthFlow
{
public:
    virtual ~AuthFlow() = default;

    /** Begins a sign-in; a callback still held from an earlier start is dropped uncalled. The
        callback may run from within start. */
    virtual void start (const FlowRequest& request, std::function<void (FlowResult)> callback) = 0;
    /** Ends the sign-in under way as Canceled; without one, calls nothing. */
    virtual void cancel() = 0;

    /** The redirect's raw query arrived for `redirectUri`. Ignored when idle, and while a
        code is being exchanged: a second redirect then must not undo a sign-in that is
        storing its tokens. */
    void completeWithCallback (const juce::String& query, const juce::String& redirectUri);
    /** Delivers `result` unless idle. */
    void finish (FlowResult result);

    bool isActive() const { return m_active; }
    bool isExchanging() const { return m_exchanging; }

protected:
    /** Idle again: no secrets held, pending replies dropped. */
    void beginAttempt (std::function<void (FlowResult)> callback);
    static FlowResult failed (const juce::String& error) { return { FlowResult::Failed, {}, error }; }

    Pkce m_pkce;
    std::function<void (FlowResult)> m_callback;
    bool m_active = false;
    bool m_exchanging = false;
    /** Guards the exchange's reply and the server's posted redirect. */
    AsyncScope m_scope;
};

/** A new browser flow, idle. */
std::unique_ptr<AuthFlow> createAuthFlow();

/** Said when no t3k::Client exists to sign in to. */
extern const char* const kServiceUnavailable;
/** Said when the browser's redirect did not come within LoopbackServer::kGiveUpMs. */
extern const char* const kSignInTimedOut;
} // namespace t3k
