#include "t3k/BrowserAuthFlow.h"

#include "t3k/Client.h"

namespace t3k
{
namespace
{
/** What the browser's page says when the sign-in did not succeed. */
juce::String PageReason (const FlowResult& result)
{
    if (result.outcome == FlowResult::Canceled)
        return "The sign-in was canceled.";
    return "The sign-in did not complete (" + result.error + ").";
}
} // namespace

const char* const kSignInTimedOut = "No sign-in came back from the browser within 10 minutes. Sign in again to retry.";

BrowserAuthFlow::~BrowserAuthFlow()
{
    m_server.setRedirectHandler ({});
    m_server.setGiveUpHandler ({});
    m_server.stop();
    m_page.reset();
}

std::optional<juce::URL> BrowserAuthFlow::buildAuthorizeUrl (const FlowRequest& request, const juce::String& redirectUri)
{
    const auto pkce = makePkce();
    auto* client = Client::instance();
    if (! pkce || client == nullptr)
        return std::nullopt;
    m_pkce = *pkce;
    auto extra = filterParameters (request.filters);
    if (request.menubar)
        extra.set ("menubar", "true");
    if (request.kind == FlowRequest::SelectTone)
    {
        extra.set ("prompt", "select_tone");
    }
    else if (request.kind == FlowRequest::LoadTone)
    {
        extra.set ("prompt", "load_tone");
        extra.set ("tone_id", request.toneId);
    }
    return authorizeUrl (client->getBaseUrl(), client->getClientId(), redirectUri, m_pkce, extra);
}

void BrowserAuthFlow::start (const FlowRequest& request, std::function<void (FlowResult)> callback)
{
    // The browser waiting on the redirect is told how the sign-in ended, code exchange
    // included, before anyone else hears it.
    m_page.reset();
    beginAttempt ([this, callback = std::move (callback)] (FlowResult result) {
        m_page.reset();
        m_server.answerRedirect (result.outcome == FlowResult::Completed, PageReason (result));
        if (callback)
            callback (result);
    });
    if (Client::instance() == nullptr)
        return finish (failed (kServiceUnavailable));
    // Installed before the server accepts, so no redirect can be served without it; the
    // scope keeps a redirect posted before this flow's end from reaching it afterwards.
    m_server.setRedirectHandler (m_scope.wrap ([this] (juce::String query) { completeWithCallback (query, m_redirectUri); }));
    m_server.setGiveUpHandler (m_scope.wrap ([this] { finish (failed (kSignInTimedOut)); }));
    if (! m_server.start())
        return finish (failed ("Could not open a local port for the sign-in redirect."));
    m_redirectUri = m_server.redirectUri();
    const auto url = buildAuthorizeUrl (request, m_redirectUri);
    if (! url)
    {
        m_server.stop();
        return finish (failed ("Could not make the secrets of a safe sign-in."));
    }
    m_server.expectState (m_pkce.state);
    m_page = WebPages::Get().OpenPrivately (*url);
    if (m_page == nullptr)
    {
        m_server.stop();
        finish (failed ("Could not open your browser."));
    }
}

void BrowserAuthFlow::cancel()
{
    m_server.stop();
    finish ({ FlowResult::Canceled, {}, {} });
}
} // namespace t3k
