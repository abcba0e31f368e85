#pragma once

#include <juce_core/juce_core.h>

namespace t3k
{
/** Where the TONE3000 service is: its API base URL, the program's public OAuth client id and
    the web site shown to the user. Process-wide and installable like WebPages; tests point
    it at a loopback server. Any thread. */
struct Service
{
    juce::String baseUrl;
    juce::String clientId;
    juce::String webSite;

    /** The service in force: the built-in one unless another is installed. */
    static Service get();
    /** Installs a service for the process (nullptr restores the built-in one); the caller
        keeps it alive while installed. */
    static void install (const Service* service);
    static Service builtIn();

    /** False for a base URL that is neither https nor on this machine (127.0.0.1,
        localhost): nothing is sent to it. */
    static bool isAcceptableBaseUrl (const juce::String& url);
};
} // namespace t3k
