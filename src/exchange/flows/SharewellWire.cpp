/*
 * Turns search state into a form body, JSON replies into plain records, and service file names
 * into download paths. BuildSharewellSearchBody sends each field through SharewellFormField, and
 * thus through PercentEncode. On the way back ParseSharewellReply hands each array element to
 * ReadSharewellResult, which reads properties through the tolerant IntOf, TextOf and FlagOf
 * conversions, so a wrong JSON type yields a default instead of an error. The functions share only
 * constant tables and identifiers, so they need no call order.
 */
#include "exchange/flows/SharewellWire.h"

#include "core/HttpClient.h"
#include "core/UntrustedJson.h"

namespace
{
// Everything but the unreserved characters goes out as %XX of its UTF-8 bytes, which is
// right for a form value and for one path segment alike.
juce::String PercentEncode (const juce::String& text)
{
    static const char* hex = "0123456789ABCDEF";
    juce::String out;
    const auto utf8 = text.toStdString();
    // Worst case is three characters per byte: "é" is the two bytes C3 A9 and becomes "%C3%A9".
    out.preallocateBytes (utf8.size() * 3);
    for (const unsigned char c : utf8)
    {
        if (juce::CharacterFunctions::isLetterOrDigit ((char) c) && c < 0x80)
            out << (char) c;
        else if (c == '-' || c == '_' || c == '.' || c == '~')
            out << (char) c;
        else
            out << '%' << hex[c >> 4] << hex[c & 15];
    }
    return out;
}

struct PRODUCT_CODES
{
    uint8_t model;
    int preset, cab;
};

// One row per model byte. A 0 in the cab column is the same value GetSharewellProductCode returns
// for an unknown model.
constexpr PRODUCT_CODES kProductCodes[] = {
    { 3, 3, 0 },  { 5, 4, 4 },   { 6, 10, 0 },  { 7, 10, 0 },  { 8, 5, 0 },
    { 10, 4, 4 }, { 16, 11, 0 }, { 17, 12, 0 }, { 18, 13, 0 }, { 20, 14, 14 },
};
} // namespace

juce::String SharewellWireWord (int kind)
{
    return kind == SHAREWELL_CABS ? "cab" : "preset";
}

// Linear search of the table: model 5 gives 4 for both kinds, model 16 gives 11 for presets and 0
// for cabs, and a model with no row gives 0.
int GetSharewellProductCode (uint8_t modelByte, bool cab)
{
    for (const auto& row : kProductCodes)
        if (row.model == modelByte)
            return cab ? row.cab : row.preset;
    return 0;
}

// The key goes out as it stands, so callers must pass one that needs no encoding.
juce::String SharewellFormField (const juce::String& key, const juce::String& value)
{
    return key + "=" + PercentEncode (value);
}

juce::String BuildSharewellSearchBody (const SHAREWELL_SEARCH& search, const SHAREWELL_QUERY& query)
{
    // The page size 1 means "All" inside the program, but the wire says that with 0; 15 goes out
    // as 15.
    const int perPage = search.itemsPerPage == kSharewellAllItems ? 0 : search.itemsPerPage;
    juce::StringArray fields;
    fields.add (SharewellFormField ("terms", query.terms));
    // Menu ids start at 1 and the wire at 0, so the default fieldId 1 is sent as "0".
    fields.add (SharewellFormField ("field", juce::String (query.fieldId - 1)));
    fields.add (SharewellFormField ("setup", juce::String (query.setupId - 1)));
    fields.add (SharewellFormField ("product", juce::String (query.productCode)));
    fields.add (SharewellFormField ("searchType", search.searchType));
    fields.add (SharewellFormField ("itemsPerPage", juce::String (perPage)));
    fields.add (SharewellFormField ("pageNumber", juce::String (search.pageNumber)));
    // Until the user has sorted, both sort fields are left out entirely, not sent empty.
    if (query.sortChosen)
    {
        fields.add (SharewellFormField ("sortBy", search.sortBy));
        fields.add (SharewellFormField ("isSortedForwards", search.isSortedForwards ? "1" : "0"));
    }
    if (search.filterText.isNotEmpty())
        fields.add (SharewellFormField ("filterText", search.filterText));
    return fields.joinIntoString ("&");
}

// Text is trimmed and read up to its first non-digit, so " 12 " gives 12 and "abc" gives 0. Void,
// objects and arrays give 0 too.
int SharewellIntOf (const juce::var& value)
{
    if (value.isString())
        return value.toString().trim().getIntValue();
    if (value.isInt() || value.isInt64() || value.isBool())
        return (int) value;
    if (value.isDouble())
    {
        const double d = (double) value;
        // A wild number must not be cast out of range (undefined behaviour).
        if (! std::isfinite (d))
            return 0;
        // The fraction is dropped and the range clamped: 3.9 gives 3, 1e12 gives 2147483647.
        return (int) juce::jlimit (-2147483648.0, 2147483647.0, d);
    }
    return 0;
}

// Containers and missing values become empty text; numbers and booleans keep their text form.
juce::String SharewellTextOf (const juce::var& value)
{
    if (value.isVoid() || value.isUndefined() || value.isObject() || value.isArray())
        return {};
    return value.toString();
}

bool SharewellFlagOf (const juce::var& value)
{
    if (value.isBool())
        return (bool) value;
    // Compared at 64 bits, since narrowing to int first would turn 4294967296 into 0 and so into
    // false.
    if (value.isInt() || value.isInt64())
        return (juce::int64) value != 0;
    if (value.isDouble())
        return (double) value != 0.0;
    if (value.isString())
    {
        // "2", "TRUE" and " yes " count as set; "0", "no" and empty text do not.
        const auto text = value.toString().trim();
        return text.getIntValue() != 0 || text.equalsIgnoreCase ("true") || text.equalsIgnoreCase ("yes");
    }
    return false;
}

SHAREWELL_RESULT ReadSharewellResult (const juce::var& element, bool cab)
{
    // Made once: an Identifier made from text looks it up in the framework's shared pool.
    static const juce::Identifier id ("id"), author ("author"), name ("name"), date ("date"), downloads ("downloads"),
        description ("description"), filename ("filename"), timbrex ("timbrex"), cabtype ("cabtype"), brillix ("brillix"),
        live ("live"), fw ("fw"), genre ("genre"), artist ("artist"), song ("song"), instrument ("instrument");
    SHAREWELL_RESULT r;
    auto* object = element.getDynamicObject();
    if (object == nullptr)
        return r;
    // A missing property reads as a void value, which the conversions turn into 0, empty text or
    // false.
    const auto& p = object->getProperties();
    r.id = SharewellIntOf (p[id]);
    r.author = SharewellTextOf (p[author]);
    r.name = SharewellTextOf (p[name]);
    r.date = SharewellTextOf (p[date]);
    r.downloads = SharewellIntOf (p[downloads]);
    r.description = SharewellTextOf (p[description]);
    r.filename = SharewellTextOf (p[filename]);
    r.timbrex = SharewellFlagOf (p[timbrex]);
    if (cab)
    {
        r.cabtype = SharewellTextOf (p[cabtype]);
        r.brillix = SharewellFlagOf (p[brillix]);
        r.live = SharewellFlagOf (p[live]);
    }
    else
    {
        r.fw = SharewellTextOf (p[fw]);
        r.genre = SharewellTextOf (p[genre]);
        r.artist = SharewellTextOf (p[artist]);
        r.song = SharewellTextOf (p[song]);
        r.instrument = SharewellTextOf (p[instrument]);
    }
    return r;
}

SHAREWELL_REPLY ParseSharewellReply (const juce::String& replyText, int itemsPerPage, bool cab)
{
    SHAREWELL_REPLY reply;
    juce::var json;
    if (! ParseUntrustedJson (replyText, json) || ! json.isObject())
        return reply;
    static const juce::Identifier totalResults ("totalResults"), results ("results");
    reply.totalResults = SharewellIntOf (json[totalResults]);
    // With a page size of 15 and a total of 40 this is 15; for "All" it is the total, 40.
    const int expected = itemsPerPage == kSharewellAllItems ? reply.totalResults
                                                            : juce::jmin (itemsPerPage, reply.totalResults);
    // The expected rows only decide whether the array is read; its length gives the records.
    if (expected <= 0)
        return reply;
    // Kept as it came even when it is not an array; records then stays empty.
    reply.results = json[results];
    if (const auto* array = reply.results.getArray())
    {
        reply.records.reserve ((size_t) array->size());
        // An element that is not an object still adds a default record, so records and the array
        // share their indices.
        for (const auto& element : *array)
            reply.records.push_back (ReadSharewellResult (element, cab));
    }
    return reply;
}

bool IsSafeSharewellFileName (const juce::String& fileName)
{
    // PercentEncode leaves dots alone, so "." and ".." must be refused here or they would reach
    // the path as they are. A name such as "a..b" passes.
    if (fileName.isEmpty() || fileName.containsAnyOf ("/\\") || fileName == ".." || fileName == ".")
        return false;
    for (auto p = fileName.getCharPointer(); ! p.isEmpty(); ++p)
        if (*p < 0x20 || *p == 0x7F)
            return false;
    return true;
}

// For presets, "My Tone.syx" gives "/presets/My%20Tone.syx". Callers must check for an empty
// result before requesting anything.
juce::String SharewellDownloadPath (int kind, const juce::String& fileName)
{
    if (! IsSafeSharewellFileName (fileName))
        return {};
    return (kind == SHAREWELL_CABS ? "/cabs/" : "/presets/") + PercentEncode (fileName);
}

bool IsSharewellSysExFile (const juce::MemoryBlock& data)
{
    // The size test comes first: it keeps both index reads in bounds and stops a single byte from
    // serving as both start and end.
    return data.getSize() >= 2 && (uint8_t) data[0] == 0xF0 && (uint8_t) data[data.getSize() - 1] == 0xF7;
}

bool IsUsableSharewellOrigin (const juce::String& origin)
{
    const juce::URL url (origin);
    const auto path = url.getSubPath();
    // A query is refused along with a path, because request paths are meant to follow the bare
    // origin.
    return IsPermittedWebAddress (url) && (path.isEmpty() || path == "/") && url.getParameterNames().isEmpty();
}
