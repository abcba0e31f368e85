/*
 * Carries a sign-in from its start to one result: beginAttempt arms it, completeWithCallback
 * checks the redirect and has the code exchanged, and finish delivers the outcome. m_active and
 * m_exchanging decide which calls count. The secrets in m_pkce must be filled in after
 * beginAttempt, which wipes them.
 */
#include "t3k/AuthFlow.h"

#include "t3k/BrowserAuthFlow.h"
#include "t3k/Client.h"

namespace t3k
{
const char* const kServiceUnavailable = "TONE3000 is not available.";

void AuthFlow::beginAttempt (std::function<void (FlowResult)> callback)
{
    m_callback = std::move (callback);
    m_active = true;
    m_exchanging = false;
    m_pkce = {};
    // A superseded attempt's exchange must not complete this one.
    m_scope.reset();
}

void AuthFlow::completeWithCallback (const juce::String& query, const juce::String& redirectUri)
{
    if (! m_active || m_exchanging)
        return;
    const auto redirect = parseRedirect (query);
    // Compared first, so a redirect with another state fails as a mismatch whatever code or error
    // it carries.
    if (redirect.state != m_pkce.state)
        return finish (failed ("state_mismatch"));
    // A canceled redirect that still brings a code goes on towards the exchange.
    if (redirect.canceled && redirect.code.isEmpty())
        return finish ({ FlowResult::Canceled, {}, {} });
    if (redirect.error.isNotEmpty())
        return finish (failed (redirect.error));
    if (redirect.code.isEmpty())
        return finish (failed ("missing_code"));

    const auto verifier = m_pkce.verifier;
    m_pkce = {};
    auto* client = Client::instance();
    if (client == nullptr)
        return finish (failed (kServiceUnavailable));
    // Set before the call, so a reply that comes at once finds the flag up and lowers it for good.
    m_exchanging = true;
    client->redeemCode (redirect.code, verifier, redirectUri, m_scope.wrap ([this, toneId = redirect.toneId] (Result<Nothing> result) {
        if (! m_active)
            return;
        m_exchanging = false;
        if (result.ok())
            finish ({ FlowResult::Completed, toneId, {} });
        else
            finish (failed (result.error.message));
    }));
}

void AuthFlow::finish (FlowResult result)
{
    if (! m_active)
        return;
    m_active = false;
    m_exchanging = false;
    m_pkce = {};
    // The callback is moved out and the state cleared before it runs: it may begin a new attempt
    // or destroy this flow, so no member is touched afterwards.
    auto callback = std::move (m_callback);
    m_callback = nullptr;
    if (callback)
        callback (result);
}

std::unique_ptr<AuthFlow> createAuthFlow()
{
    return std::make_unique<BrowserAuthFlow>();
}
} // namespace t3k
