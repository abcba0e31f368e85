/*
 * Installs a process-wide service built from the settings' hosts.
 */
#include "app/capture/Tone3000Hosts.h"

#include "model/settings/GlobalConfiguration.h"
#include "t3k/Client.h"
#include "t3k/Service.h"

void UseTone3000Hosts (const GlobalConfiguration* settings)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (settings == nullptr || (settings->m_tone3000Host.isEmpty() && settings->m_tone3000WebSite.isEmpty()))
        return;
    // Pool threads read the installed service only through a client: none runs now.
    if (t3k::Client::instance() != nullptr)
        return;
    // Static, because install is given its address and the object has to outlive this call.
    static t3k::Service service;
    // Starting from the built-in values drops overrides of an earlier call, so a host left empty
    // falls back.
    service = t3k::Service::builtIn();
    if (settings->m_tone3000Host.isNotEmpty())
        service.baseUrl = settings->m_tone3000Host;
    if (settings->m_tone3000WebSite.isNotEmpty())
        service.webSite = settings->m_tone3000WebSite;
    t3k::Service::install (&service);
}
