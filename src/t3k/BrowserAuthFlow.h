#pragma once

#include "core/WebPages.h"
#include "t3k/AuthFlow.h"
#include "t3k/LoopbackServer.h"

#include <optional>

namespace t3k
{
/** The sign-in in the system's browser (opened privately through WebPages: the state and
    the challenge show in no program's argument list) with its redirect to a loopback server
    of its own, which shows the browser how the sign-in ended (code exchange included) and
    gives up after LoopbackServer::kGiveUpMs. Message thread only. */
class BrowserAuthFlow final : public AuthFlow
{
public:
    BrowserAuthFlow() = default;
    /** Drops the redirect handler, then stops the server; a pending reply is dropped. */
    ~BrowserAuthFlow() override;

    void start (const FlowRequest& request, std::function<void (FlowResult)> callback) override;
    void cancel() override;

    /** The authorize URL for `request`, with fresh PKCE secrets kept for the redirect's
        check; nothing when the OS gave no random bytes. */
    std::optional<juce::URL> buildAuthorizeUrl (const FlowRequest& request, const juce::String& redirectUri);

    /** The port the redirect is awaited on; 0 when none. */
    int getPort() const { return m_server.getPort(); }
    /** True from the moment the server took the redirect, before the flow hears it. */
    bool hasRedirect() const { return m_server.hasRedirect(); }

private:
    LoopbackServer m_server;
    juce::String m_redirectUri;
    /** What the browser was handed, until the sign-in ends. */
    std::unique_ptr<WebPages::Handed> m_page;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserAuthFlow)
};
} // namespace t3k
