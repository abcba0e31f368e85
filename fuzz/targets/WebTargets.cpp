// The web gate's reading of an address (a request's, a redirect's Location, a setting's
// base URL). Registered in Targets.inc as
//   RW_FUZZ_TARGET (web_address, FuzzWebAddress)
#include "fuzz/targets/FuzzTargets.h"

#include "core/HttpClient.h"
#include "core/Utf8Text.h"

void FuzzWebAddress (const uint8_t* data, size_t size)
{
    // Text as a server or a setting gives it; what curl decodes ("%80") is the gate's to read.
    const auto text = TextOfField (data, size);
    const juce::URL url (text);
    const bool web = IsPermittedWebAddress (url);
    const bool request = IsPermittedRequestAddress (url);
    FUZZ_CHECK (! request || web);

    // A base URL a setting names opens its origin only when the gate reads it as permitted.
    const PlainHttpBase base (text);
    const juce::URL trimmed (text.trim());
    FUZZ_CHECK (! base.IsOpen() || (IsPermittedWebAddress (trimmed) && IsPermittedRequestAddress (trimmed)));
}
