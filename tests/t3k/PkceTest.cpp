/*
 * Checks the helpers behind the browser sign-in: base64url text, the fresh verifier, challenge and
 * state, the authorize URL that carries them and the reading of the redirect that comes back.
 * Fixed inputs are compared with fixed strings. The random values are checked by length and
 * alphabet, and the challenge is computed again from its verifier.
 */
#include "t3k/Pkce.h"

#include <juce_cryptography/juce_cryptography.h>

#include <gtest/gtest.h>

namespace
{
// An empty text passes as well, so callers check the length separately.
bool IsBase64UrlOnly (const juce::String& text)
{
    return text.containsOnly ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
}
} // namespace

TEST (T3kPkce, Base64UrlMeetsTheRfcVectorsUnpadded)
{
    struct CASE
    {
        std::string bytes;
        const char* expected;
    };
    // The last case covers the two characters that differ from plain base64: the bytes fb ff split
    // into 62, 63 and 60, which are "-", "_" and "8".
    const CASE cases[] = {
        { "", "" },          { "f", "Zg" },         { "fo", "Zm8" },         { "foo", "Zm9v" },
        { "foob", "Zm9vYg" }, { "fooba", "Zm9vYmE" }, { "foobar", "Zm9vYmFy" }, { "\xfb\xff", "-_8" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (t3k::base64Url (c.bytes.data(), c.bytes.size()), c.expected) << c.bytes;
}

TEST (T3kPkce, TheRfc7636VerifierGivesItsChallenge)
{
    const juce::String verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
    const auto utf8 = verifier.toUTF8();
    // sizeInBytes counts the terminating NUL, which must stay out of the hash, hence the minus
    // one.
    const auto digest = juce::SHA256 (utf8.getAddress(), utf8.sizeInBytes() - 1).getRawData();
    EXPECT_EQ (t3k::base64Url (digest.getData(), digest.getSize()), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST (T3kPkce, FreshSecretsHaveTheirLengthsAlphabetAndDiffer)
{
    const auto first = t3k::makePkce();
    const auto second = t3k::makePkce();
    ASSERT_TRUE (first && second);
    for (const auto* pkce : { &*first, &*second })
    {
        // Without padding, 32 bytes encode to 43 characters (256 bits in groups of six) and 16
        // bytes to 22.
        EXPECT_EQ (pkce->verifier.length(), 43);
        EXPECT_EQ (pkce->challenge.length(), 43);
        EXPECT_EQ (pkce->state.length(), 22);
        for (const auto& text : { pkce->verifier, pkce->challenge, pkce->state })
            EXPECT_TRUE (IsBase64UrlOnly (text)) << text;
        const auto utf8 = pkce->verifier.toUTF8();
        const auto digest = juce::SHA256 (utf8.getAddress(), utf8.sizeInBytes() - 1).getRawData();
        EXPECT_EQ (pkce->challenge, t3k::base64Url (digest.getData(), digest.getSize()));
    }
    EXPECT_NE (first->verifier, second->verifier);
    EXPECT_NE (first->state, second->state);
    // The state travels in the authorize URL while the verifier is held back until the code is
    // redeemed, so the state must not be the verifier's beginning.
    EXPECT_NE (first->verifier.substring (0, 22), first->state);
}

TEST (T3kPkce, TheAuthorizeUrlCarriesItsParametersInOrder)
{
    // The verifier "v" has no place in the expected URL; the challenge and the state do.
    const t3k::Pkce pkce { "v", "CHALLENGE", "STATE" };
    t3k::FlowFilters filters;
    filters.architecture = 2;
    auto extra = t3k::filterParameters (filters);
    extra.set ("menubar", "true");
    const auto url = t3k::authorizeUrl ("https://api.example.invalid", "client-1", "http://127.0.0.1:5123/callback", pkce, extra);
    EXPECT_EQ (url.toString (true),
               "https://api.example.invalid/api/v1/oauth/authorize?client_id=client-1&redirect_uri=http%3A%2F%2F127.0.0.1%3A5123%2Fcallback"
               "&response_type=code&code_challenge=CHALLENGE&code_challenge_method=S256&state=STATE&architecture=2&menubar=true");
}

TEST (T3kPkce, FiltersBecomeParametersOnlyWhenSet)
{
    EXPECT_EQ (t3k::filterParameters ({}).size(), 0);
    t3k::FlowFilters all { "amp,cab", "nam", true, true, "de", 2 };
    const auto parameters = t3k::filterParameters (all);
    EXPECT_EQ (parameters.getAllKeys().joinIntoString (","), "gears,format,calibrated,preview,locale,architecture");
    // Seven pieces for six parameters, because "amp,cab" is one value with a comma in it.
    EXPECT_EQ (parameters.getAllValues().joinIntoString (","), "amp,cab,nam,true,true,de,2");
}

TEST (T3kPkce, RedirectQueriesAreDecodedAsTheRulesSay)
{
    struct CASE
    {
        const char* text;
        const char* code;
        const char* state; // UTF-8
        const char* error;
        const char* toneId;
        bool canceled;
    };
    // A plus sign becomes a space, and the last of two equal keys wins. Keys are case-sensitive,
    // and so is the value "true" for canceled. Text without a question mark is read as the query
    // itself, and whatever follows a "#" is dropped, so "code=1#&state=2" gives a code and no
    // state. A broken escape such as "%zz" stays as text.
    const CASE cases[] = {
        { "code=a%2Fb&state=x+y", "a/b", "x y", "", "", false },
        { "code=1&code=2", "2", "", "", "", false },
        { "canceled=TRUE&code=1", "1", "", "", "", false },
        { "canceled=true", "", "", "", "", true },
        { "/cb#code=1", "", "", "", "", false },
        { "/callback?code=1#&state=2", "1", "", "", "", false },
        { "code=1#&state=2", "1", "", "", "", false },
        { "code=%zz&state=50%", "%zz", "50%", "", "", false },
        { "error=access%20denied&tone_id=77", "", "", "access denied", "77", false },
        { "code&state=", "", "", "", "", false },
        { "CODE=1&Code=2&other=3", "", "", "", "", false },
        { "state=%C3%A9", "", "\xc3\xa9", "", "", false },
        // Bytes that are not UTF-8, or a NUL, are left as they came.
        { "state=%ff%fe&code=a%00b", "a%00b", "%ff%fe", "", "", false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto got = t3k::parseRedirect (c.text);
        EXPECT_EQ (got.code, c.code);
        EXPECT_EQ (got.state, juce::String::fromUTF8 (c.state));
        EXPECT_EQ (got.error, c.error);
        EXPECT_EQ (got.toneId, c.toneId);
        EXPECT_EQ (got.canceled, c.canceled);
    }
}
