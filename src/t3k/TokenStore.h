#pragma once

#include <juce_core/juce_core.h>

namespace t3k
{
/** The OAuth tokens of the signed-in account. */
struct TOKENS
{
    juce::String accessToken;
    juce::String refreshToken;
    /** Milliseconds since the Unix epoch. */
    juce::int64 expiresAt = 0;
};

/** One line of JSON: {"access_token": ..., "refresh_token": ..., "expires_at": ...}. */
juce::String tokensToJson (const TOKENS& tokens);
/** Empty tokens and 0 for a text that is not such an object. */
TOKENS tokensFromJson (const juce::String& text);

/** The secret of the tokens in the desktop keyring, through libsecret opened at run time:
    without it (or without a secret service) nothing is kept and nothing fails loudly. Holds
    no lock; each call blocks until the secret service answers. Any thread. Never logs. */
class TokenStore
{
public:
    TokenStore (juce::String service, juce::String account);

    /** True when the keyring took the secret. */
    bool store (const juce::String& secret) const;
    /** The stored secret, or "". */
    juce::String load() const;
    void clear() const;

    /** For tests: the library opened instead of libsecret ("libsecret-absent.so.0" gives a
        process without a keyring). Only before the first store operation of the process. */
    static void useLibraryForTests (const char* soName);

private:
    juce::String m_service;
    juce::String m_account;
};
} // namespace t3k
