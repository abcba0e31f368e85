/*
 * Makes the secrets and the address that start a browser sign-in, and reads the query that the
 * redirect brings back. makePkce draws a verifier and a state and derives the challenge from the
 * verifier; authorizeUrl sends only the challenge and the state, so the verifier stays with the
 * caller. parseRedirect returns the state it finds without comparing it, which leaves that check
 * to the caller.
 */
#include "t3k/Pkce.h"

#include "core/Utf8Text.h"
#include "t3k/SecureRandom.h"

#include <juce_cryptography/juce_cryptography.h>

namespace t3k
{
namespace
{
int hexValue (char c)
{
    // Through unsigned char first, so that a byte of 0x80 or more does not become a negative value
    // where char is signed. The result is negative for anything but a hex digit.
    return juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) c);
}

/** "+" is a space, "%XX" a byte; a "%" without two hex digits stays as it is. Bytes that
    are not well-formed UTF-8 (or hold a NUL) leave the text undecoded. */
juce::String decodeComponent (const juce::String& text)
{
    // Works on UTF-8 bytes, not characters, because one character may be spread over several
    // escapes: "%C3%A9" is two bytes and only together "é". Decoding therefore waits until all
    // bytes are gathered.
    const std::string raw = text.toStdString();
    std::string bytes;
    bytes.reserve (raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        if (c == '+')
        {
            bytes += ' ';
        }
        else if (c == '%' && i + 2 < raw.size() && hexValue (raw[i + 1]) >= 0 && hexValue (raw[i + 2]) >= 0)
        {
            // "%2F" gives 2 * 16 + 15 = 47, the byte of "/". The loop's own step passes the "%",
            // the added 2 the digits.
            bytes += (char) (hexValue (raw[i + 1]) * 16 + hexValue (raw[i + 2]));
            i += 2;
        }
        else
        {
            bytes += c;
        }
    }
    juce::String decoded;
    return DecodeUtf8 (bytes.data(), bytes.size(), decoded).wasOk() ? decoded : text;
}
} // namespace

juce::String base64Url (const void* bytes, size_t size)
{
    // Standard base64 first, then the two characters that mean something else in a URL are swapped
    // and the padding is dropped: 32 bytes give 44 characters, 43 without the "=".
    return juce::Base64::toBase64 (bytes, size).replaceCharacter ('+', '-').replaceCharacter ('/', '_').removeCharacters ("=");
}

std::optional<juce::String> randomBase64Url (size_t size)
{
    juce::HeapBlock<unsigned char> bytes (size);
    if (! fillSecureRandom (bytes.get(), size))
        return std::nullopt;
    auto text = base64Url (bytes.get(), size);
    std::fill (bytes.get(), bytes.get() + size, (unsigned char) 0);
    return text;
}

std::optional<Pkce> makePkce()
{
    // 32 bytes: the 256 bits RFC 7636 section 7.1 asks of a verifier.
    const auto verifier = randomBase64Url (32);
    const auto state = randomBase64Url (16);
    // Both or neither: a caller never gets a verifier without a state.
    if (! verifier || ! state)
        return std::nullopt;
    const auto utf8 = verifier->toUTF8();
    // The hash is taken over the verifier's text, not the random bytes behind it. sizeInBytes
    // counts the closing NUL, hence the - 1; with it the challenge would not match the verifier.
    const juce::SHA256 digest (utf8.getAddress(), utf8.sizeInBytes() - 1);
    const auto raw = digest.getRawData();
    return Pkce { *verifier, base64Url (raw.getData(), raw.getSize()), *state };
}

juce::StringPairArray filterParameters (const FlowFilters& filters)
{
    juce::StringPairArray parameters (true);
    if (filters.gears.isNotEmpty())
        parameters.set ("gears", filters.gears);
    if (filters.format.isNotEmpty())
        parameters.set ("format", filters.format);
    if (filters.calibrated)
        parameters.set ("calibrated", "true");
    if (filters.preview)
        parameters.set ("preview", "true");
    if (filters.locale.isNotEmpty())
        parameters.set ("locale", filters.locale);
    if (filters.architecture > 0)
        parameters.set ("architecture", juce::String (filters.architecture));
    return parameters;
}

juce::URL authorizeUrl (const juce::String& baseUrl, const juce::String& clientId, const juce::String& redirectUri, const Pkce& pkce,
                        const juce::StringPairArray& extra)
{
    auto url = juce::URL (baseUrl + "/api/v1/oauth/authorize")
                   .withParameter ("client_id", clientId)
                   .withParameter ("redirect_uri", redirectUri)
                   .withParameter ("response_type", "code")
                   .withParameter ("code_challenge", pkce.challenge)
                   .withParameter ("code_challenge_method", "S256")
                   .withParameter ("state", pkce.state);
    // withParameter returns a new URL and leaves the old one as it was, so each result must be
    // assigned back.
    for (int i = 0; i < extra.size(); ++i)
        url = url.withParameter (extra.getAllKeys()[i], extra.getAllValues()[i]);
    return url;
}

RedirectParams parseRedirect (const juce::String& text)
{
    auto query = text.contains ("?") ? text.fromFirstOccurrenceOf ("?", false, false) : text;
    if (query.contains ("#"))
        query = query.upToFirstOccurrenceOf ("#", false, false);
    RedirectParams params;
    // Split at "&" and "=" before decoding, so that an escaped "%26" or "%3D" inside a value stays
    // part of it.
    for (const auto& pair : juce::StringArray::fromTokens (query, "&", {}))
    {
        const auto name = decodeComponent (pair.upToFirstOccurrenceOf ("=", false, false));
        // Only the first "=" separates: "state=a=b" gives the value "a=b". A name without "=" gets
        // an empty value.
        const auto value = pair.contains ("=") ? decodeComponent (pair.fromFirstOccurrenceOf ("=", false, false)) : juce::String();
        if (name == "code")
            params.code = value;
        else if (name == "state")
            params.state = value;
        else if (name == "error")
            params.error = value;
        else if (name == "tone_id")
            params.toneId = value;
        else if (name == "canceled")
            params.canceled = value == "true";
    }
    return params;
}
} // namespace t3k
