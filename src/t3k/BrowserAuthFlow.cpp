#include "t3k/BrowserAuthFlow.h"

#include "core/WebPages.h"
#include "t3k/Client.h"

namespace t3k
{
BrowserAuthFlow::~BrowserAuthFlow()
{
    m_server.setRedirectHandler ({});
    m_server.stop();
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
    beginAttempt (std::move (callback));
    if (Client::instance() == nullptr)
        return finish (failed (kServiceUnavailable));
    // Installed before the server accepts, so no redirect can be served without it; the
    // scope keeps a redirect posted before this flow's end from reaching it afterwards.
    m_server.setRedirectHandler (m_scope.wrap ([this] (juce::String query) {
        m_server.stop();
        completeWithCallback (query, m_redirectUri);
    }));
    if (! m_server.start())
        return finish (failed ("Could not open a local port for the sign-in redirect."));
    m_redirectUri = m_server.redirectUri();
    const auto url = buildAuthorizeUrl (request, m_redirectUri);
    if (! url)
    {
        m_server.stop();
        return finish (failed ("Could not make the secrets of a safe sign-in."));
    }
    if (! WebPages::Get().Open (*url))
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
