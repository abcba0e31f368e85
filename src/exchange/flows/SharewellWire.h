#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/*  What crosses the wire to the preset-exchange service: the search form, its JSON reply,
    the file paths of downloads and the checks a downloaded file must pass. Pure values, no
    network and no GUI; any thread. */

/** Kind codes of the exchange's operations. */
enum SHAREWELL_KIND
{
    SHAREWELL_CURRENT_KIND = 0,
    SHAREWELL_PRESETS = 1,
    SHAREWELL_CABS = 2,
};

/** The page size that stands for "All". */
constexpr int kSharewellAllItems = 1;
constexpr int kSharewellDefaultItemsPerPage = 15;
/** Bounds of what the service may send: searches of "All" can be large, a preset or cab dump is not. */
constexpr juce::int64 kSharewellMaxSearchBytes = 16 * 1024 * 1024;
constexpr juce::int64 kSharewellMaxDownloadBytes = 4 * 1024 * 1024;
constexpr int kSharewellDefaultTimeoutMs = 15000;
constexpr const char* kSharewellDefaultOrigin = "https://sharewell.korrin-audio.example";
constexpr const char* kSharewellSearchPath = "/rigwright/search2.php";
constexpr const char* kSharewellCountPath = "/rigwright/dl-count.php";

/** One kind's search state, owned by the dialog. */
struct SHAREWELL_SEARCH
{
    juce::String searchType; // "preset" or "cab"
    int itemsPerPage = kSharewellDefaultItemsPerPage;
    int pageNumber = 0; // 1-based; 0 only before the first search
    juce::String sortBy;
    bool isSortedForwards = false;
    juce::String filterText;
};

/** One search result as the details pane and the downloads read it. */
struct SHAREWELL_RESULT
{
    int id = 0;
    juce::String author, name, date;
    int downloads = 0;
    juce::String fw, genre, artist, song, instrument; // presets
    juce::String cabtype;                             // cabs
    bool brillix = false;                             // cabs
    bool timbrex = false;
    bool live = false; // cabs
    juce::String description, filename;
};

/** The dialog-wide inputs of one search besides the kind's own state. */
struct SHAREWELL_QUERY
{
    juce::String terms;
    int fieldId = 1; // menu ids from 1; the wire carries id - 1
    int setupId = 1;
    int productCode = 0;
    bool sortChosen = false; // the user has sorted: sortBy and isSortedForwards go out
};

/** A reply applied to one kind. */
struct SHAREWELL_REPLY
{
    int totalResults = 0;
    juce::var results; // the reply's "results" value as it came, or void
    std::vector<SHAREWELL_RESULT> records;
};

juce::String SharewellWireWord (int kind); // "preset" for presets, "cab" for cabs

/** The product code of a device model byte for the given kind. */
int GetSharewellProductCode (uint8_t modelByte, bool cab);

/** The form body of a search, fields in the service's order, every value percent-encoded. */
juce::String BuildSharewellSearchBody (const SHAREWELL_SEARCH& search, const SHAREWELL_QUERY& query);

/** One "key=value" pair, the value percent-encoded as a form needs. */
juce::String SharewellFormField (const juce::String& key, const juce::String& value);

/** Reads a reply text for a kind whose page size is itemsPerPage. Text that is not JSON,
    or not an object, gives a total of 0 and no records. */
SHAREWELL_REPLY ParseSharewellReply (const juce::String& replyText, int itemsPerPage, bool cab);

/** One element of the "results" array, with the conversions of the exchange. */
SHAREWELL_RESULT ReadSharewellResult (const juce::var& element, bool cab);

int SharewellIntOf (const juce::var& value);
juce::String SharewellTextOf (const juce::var& value);
bool SharewellFlagOf (const juce::var& value);

/** A file name the service gave that may go into a download path: not empty, no "/" or
    "\", no ".." part and no control characters. */
bool IsSafeSharewellFileName (const juce::String& fileName);

/** "/presets/<name>" or "/cabs/<name>", the name percent-encoded as one segment; empty
    for a name IsSafeSharewellFileName refuses. */
juce::String SharewellDownloadPath (int kind, const juce::String& fileName);

/** A preset or cab file: a SysEx body, F0 first and F7 last. */
bool IsSharewellSysExFile (const juce::MemoryBlock& data);

/** An origin the exchange may use: https, or http to 127.0.0.1 or localhost; no path beyond "/". */
bool IsUsableSharewellOrigin (const juce::String& origin);
