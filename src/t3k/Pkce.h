#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The pure parts of the browser sign-in: the PKCE secrets (RFC 7636, S256), the authorize
// URL and the redirect's query. No state, no network; any thread.
namespace t3k
{
struct Pkce
{
    /** 43 characters of base64url. */
    juce::String verifier;
    /** base64url of the verifier's SHA-256, 43 characters. */
    juce::String challenge;
    /** 22 characters of base64url. */
    juce::String state;
};

struct RedirectParams
{
    juce::String code;
    juce::String state;
    juce::String error;
    juce::String toneId;
    bool canceled = false;
};

/** Browse filters handed to the authorize page; each sent only when set. */
struct FlowFilters
{
    juce::String gears;
    juce::String format;
    bool calibrated = false;
    bool preview = false;
    juce::String locale;
    int architecture = 0;
};

/** RFC 4648 section 5, without padding. */
juce::String base64Url (const void* bytes, size_t size);
/** base64url of `size` bytes from the OS generator; nothing when it failed. */
std::optional<juce::String> randomBase64Url (size_t size);
/** A fresh verifier, challenge and state; nothing when the OS gave no random bytes. */
std::optional<Pkce> makePkce();

juce::StringPairArray filterParameters (const FlowFilters& filters);
/** base + "/api/v1/oauth/authorize" with client_id, redirect_uri, response_type,
    code_challenge, code_challenge_method and state, then `extra` in its order. */
juce::URL authorizeUrl (const juce::String& baseUrl, const juce::String& clientId, const juce::String& redirectUri, const Pkce& pkce,
                        const juce::StringPairArray& extra);

/** The fields of a redirect's query (or of a URL: what follows its first "?"); "#" and what
    follows are dropped; the last of a repeated name wins. */
RedirectParams parseRedirect (const juce::String& text);
} // namespace t3k
