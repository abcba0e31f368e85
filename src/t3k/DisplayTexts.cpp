/*
 * Builds display strings from errors, ids, counts and model URLs, keeping no state beyond constant
 * label tables.
 */
#include "t3k/DisplayTexts.h"

#include <map>

namespace t3k
{
namespace
{
using LabelTable = std::map<juce::String, juce::String>;

// The match is case-sensitive, and an id missing from the table comes back unchanged, so it still
// shows as raw text.
juce::String lookUp (const LabelTable& table, const juce::String& id)
{
    const auto found = table.find (id);
    return found != table.end() ? found->second : id;
}
} // namespace

juce::String describeError (const Error& error, const juce::String& context)
{
    if (error.status == 429)
        return "Too many requests. Wait a moment and try again.";
    if (error.status == 401)
        return "Your TONE3000 session has ended. Sign in again.";
    // Status 0 carries no HTTP answer to quote, so the message stands alone, as with
    // Client::kEmptyModelText; the context is dropped.
    if (error.status == 0)
        return error.message.isNotEmpty() ? error.message : juce::String ("Could not reach TONE3000.");
    // Status 500 with no context and message "busy" gives "Request failed (HTTP 500): busy".
    auto line = (context.isNotEmpty() ? context : juce::String ("Request")) + " failed (HTTP " + juce::String (error.status) + ")";
    if (error.message.isNotEmpty())
        line << ": " << error.message;
    return line;
}

juce::String gearLabel (const juce::String& id)
{
    // Two ids share "Amp + Cab", so a label can't be mapped back to its id.
    static const LabelTable table {
        { "amp", "Amp Head" },       { "amp-cab", "Amp + Cab" },   { "full-rig", "Amp + Cab" },
        { "pedal", "Pedal" },        { "outboard", "Outboard" },   { "cab", "Cabinet" },
        { "space", "Spaces" },       { "experimental", "Experimental" }, { "ir", "Impulse Response" },
    };
    return lookUp (table, id);
}

juce::String formatLabel (const juce::String& id)
{
    static const LabelTable table {
        { "nam", "NAM" }, { "ir", "IR" }, { "aida-x", "AIDA-X" }, { "aa-snapshot", "Snapshot" }, { "proteus", "Proteus" },
    };
    return lookUp (table, id);
}

juce::String licenseLabel (const juce::String& id)
{
    if (id == "t3k")
        return "TONE3000";
    // The id ends in a letter o; upper-casing alone would give "CCO" instead of a zero.
    if (id == "cco")
        return "CC0";
    return id.toUpperCase();
}

juce::String pluralize (int count, const juce::String& singular, const juce::String& plural)
{
    // Zero takes the plural too: 0 with "IR" and an empty plural gives "0 IRs".
    const auto word = count == 1 ? singular : (plural.isNotEmpty() ? plural : singular + "s");
    return juce::String (count) + " " + word;
}

juce::String modelCountText (const Tone& tone)
{
    if (tone.format == "ir")
        return pluralize (tone.irs_count, "IR", {});
    return pluralize (tone.models_count, "model", {});
}

juce::String modelFileExtension (const Model& model)
{
    const juce::URL url (model.model_url);
    if (url.getScheme().isEmpty() || url.getDomain().isEmpty())
        return {};
    // Leaving out the query and earlier folders keeps their dots from counting:
    // "/v1.2/amp.nam?x=3.4" gives ".nam", "/v1.2/amp" gives "".
    const auto path = url.getSubPath (false);
    const auto last = path.fromLastOccurrenceOf ("/", false, false);
    return last.containsChar ('.') ? "." + last.fromLastOccurrenceOf (".", false, false) : juce::String();
}
} // namespace t3k
