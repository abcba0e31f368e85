#include "t3b/flows/SignInFlow.h"

#include <juce_events/juce_events.h>

namespace t3b
{
SignInFlow::SignInFlow (MakeAuthFlow make) : m_make (std::move (make))
{
}

SignInFlow::~SignInFlow()
{
    // Its owner is going: the end of the sign-in is not reported.
    m_scope.reset();
    if (m_authFlow != nullptr)
        m_authFlow->cancel();
    m_authFlow.reset();
}

juce::String SignInFlow::SignedOutText (bool wasConnected, bool signedOut)
{
    if (! wasConnected)
        return "Sign in to TONE3000 to search and install NAM captures.";
    return signedOut ? "Signed out. Sign in to TONE3000 to search and install NAM captures."
                     : "Your TONE3000 session has ended. Sign in again to search and install NAM captures.";
}

void SignInFlow::Start()
{
    if (m_authFlow != nullptr)
        return;
    m_authFlow = m_make();
    onWaiting();
    t3k::FlowRequest request;
    request.kind = t3k::FlowRequest::SignIn;
    request.filters.architecture = 2;
    request.menubar = true;
    m_authFlow->start (request, m_scope.wrap ([this] (t3k::FlowResult result) {
        // The flow is still on the stack that reports: it goes on a later turn.
        std::shared_ptr<t3k::AuthFlow> finished (m_authFlow.release());
        juce::MessageManager::callAsync ([finished] {});
        if (result.outcome == t3k::FlowResult::Failed)
            onFailed (result.error);
        else if (result.outcome == t3k::FlowResult::Canceled)
            onCanceled();
    }));
}

void SignInFlow::Cancel()
{
    if (m_authFlow != nullptr)
        m_authFlow->cancel();
}
} // namespace t3b
