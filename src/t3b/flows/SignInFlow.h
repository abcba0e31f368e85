#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/AuthFlow.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

/*  The browser's sign-in: at most one sign-in in the web browser at a time, and what its
    end means (a failure says why and offers it again; a cancel goes back to the signed-out
    text; a success shows through the client's connection). Message thread only; the auth
    flow reports there. */

namespace t3b
{
class SignInFlow
{
public:
    using MakeAuthFlow = std::function<std::unique_ptr<t3k::AuthFlow>()>;

    explicit SignInFlow (MakeAuthFlow make);
    /** Cancels a sign-in still under way without reporting its end. */
    ~SignInFlow();

    /** A sign-in began: the user finishes it in the web browser. */
    std::function<void()> onWaiting;
    std::function<void (const juce::String& why)> onFailed;
    std::function<void()> onCanceled;

    /** Starts a sign-in unless one runs. */
    void Start();
    void Cancel();
    bool IsSigningIn() const { return m_authFlow != nullptr; }

    /** What the signed-out browser says: never signed in here, signed out, or the session ended. */
    static juce::String SignedOutText (bool wasConnected, bool signedOut);

private:
    MakeAuthFlow m_make;
    std::unique_ptr<t3k::AuthFlow> m_authFlow;
    t3k::AsyncScope m_scope;
};
} // namespace t3b
