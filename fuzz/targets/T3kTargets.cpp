// The TONE3000 service's replies. Registered in Targets.inc as
//   RW_FUZZ_TARGET (t3k_reply, FuzzT3kReply)
#include "fuzz/targets/FuzzTargets.h"

#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"
#include "t3k/LoopbackServer.h"
#include "t3k/Pkce.h"
#include "t3k/Records.h"
#include "t3k/TokenStore.h"

void FuzzT3kReply (const uint8_t* data, size_t size)
{
    // The client reads a body as checked UTF-8 text, as this does; other bytes give void.
    juce::String text;
    DecodeUtf8 (data, size, text);
    juce::var json;
    const bool parsed = ParseUntrustedJson (text, json);
    FUZZ_CHECK (parsed || json.isVoid());

    // Every parser takes whatever came and gives a record.
    const auto tones = t3k::parsePage<t3k::Tone> (json, t3k::parseTone);
    FUZZ_CHECK (json.getProperty ("data", {}).isArray() || tones.data.isEmpty());
    t3k::parsePage<t3k::PublicUser> (json, t3k::parsePublicUser);
    t3k::parsePage<t3k::Taxonomy> (json, t3k::parseTaxonomy);
    t3k::parseModelList (json);
    t3k::parseToneList (json);
    t3k::parseUser (json);
    t3k::parseToneDownload (json);
    const auto tone = t3k::parseTone (json);
    FUZZ_CHECK (json.isObject() || (tone.id == 0 && tone.is_public && tone.title.isEmpty() && tone.makes.isEmpty()));

    // The keyring's secret reads back what it wrote.
    const auto tokens = t3k::tokensFromJson (text);
    const auto again = t3k::tokensFromJson (t3k::tokensToJson (tokens));
    FUZZ_CHECK (again.accessToken == tokens.accessToken && again.refreshToken == tokens.refreshToken && again.expiresAt == tokens.expiresAt);
}

// What reaches the sign-in's loopback server. Registered in Targets.inc as
//   RW_FUZZ_TARGET (t3k_redirect, FuzzT3kRedirect)
void FuzzT3kRedirect (const uint8_t* data, size_t size)
{
    // The server judges a head that is not UTF-8 as nothing, as this does.
    juce::String head;
    DecodeUtf8 (data, size, head);
    using Verdict = t3k::LoopbackServer::Verdict;
    const juce::String state = "fuzz-state";
    juce::String query;
    const bool accepted = t3k::LoopbackServer::judge (head, state, query) == Verdict::redirect;
    FUZZ_CHECK (accepted || query.isEmpty());
    // Only the expected state ends a sign-in, and without one nothing does.
    FUZZ_CHECK (! accepted || t3k::parseRedirect (query).state == state);
    juce::String none;
    FUZZ_CHECK (t3k::LoopbackServer::judge (head, {}, none) != Verdict::redirect && none.isEmpty());

    const auto redirect = t3k::parseRedirect (accepted ? query : head);
    FUZZ_CHECK (! redirect.code.containsChar ('&') || head.contains ("%26"));
}
