/*
 * Checks how searches are written as form bodies and how the exchange's replies, file names and
 * origins are read, all without a network. Presets supplies a search with default settings, and
 * FormOf puts a built body into a request so that the test server's own parser takes it apart
 * again. A test can therefore compare decoded fields, and one test pins the raw text as well. Much
 * of the input is malformed, because readers must turn it into defaults and name or origin checks
 * must refuse it.
 */
#include "exchange/flows/SharewellWire.h"

#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace
{
// Sets just the first member and leaves the rest at their defaults, such as the 15 items a page
// seen in the body below.
SHAREWELL_SEARCH Presets()
{
    return SHAREWELL_SEARCH { "preset" };
}

LoopbackHttpServer::Request FormOf (const juce::String& body)
{
    LoopbackHttpServer::Request request;
    request.body = body.toStdString();
    return request;
}
} // namespace

// 0 means no product code. Models 16 and 17 have codes for presets but none for cabs, 20 and 5 use
// one code for both, and an unknown model such as 9 gets 0 twice.
TEST (SharewellWire, ProductCodesFollowTheModelAndKind)
{
    struct CASE
    {
        uint8_t model;
        int preset, cab;
    };
    for (const auto& c : { CASE { 16, 11, 0 }, { 17, 12, 0 }, { 20, 14, 14 }, { 9, 0, 0 }, { 5, 4, 4 }, { 3, 3, 0 }, { 0, 0, 0 } })
    {
        EXPECT_EQ (GetSharewellProductCode (c.model, false), c.preset) << (int) c.model;
        EXPECT_EQ (GetSharewellProductCode (c.model, true), c.cab) << (int) c.model;
    }
}

// Compares the whole string, so an added, missing or moved field fails. Values left at their
// defaults are still sent: empty terms, and 0 for the field and setup.
TEST (SharewellWire, AnEmptyBoxSendsEveryFieldInOrder)
{
    auto search = Presets();
    search.pageNumber = 1;
    SHAREWELL_QUERY query;
    query.productCode = 11;
    EXPECT_EQ (BuildSharewellSearchBody (search, query),
               "terms=&field=0&setup=0&product=11&searchType=preset&itemsPerPage=15&pageNumber=1");
}

TEST (SharewellWire, TermsArriveWholeHoweverTheyAreWritten)
{
    auto search = Presets();
    search.pageNumber = 2;
    // Each text would break a body that was not escaped: "&" and "=" split fields, "+" reads as a
    // space, and "%" starts an escape. The two spaces must arrive untrimmed.
    for (const auto& terms : juce::StringArray { juce::String ("a&b=c+d 50%"), juce::String::fromUTF8 ("ümlaut ☃"), "?#/..", "  " })
    {
        SHAREWELL_QUERY query;
        query.terms = terms;
        const auto form = FormOf (BuildSharewellSearchBody (search, query));
        EXPECT_EQ (juce::String::fromUTF8 (form.FormField ("terms").c_str()), terms);
        // Still the seven standard fields, so nothing in the terms was taken for a field of its
        // own.
        EXPECT_EQ (form.FormFields().size(), 7u) << terms;
    }
}

TEST (SharewellWire, AllSortAndFilterGoOutOnlyWhenSet)
{
    auto search = Presets();
    search.itemsPerPage = kSharewellAllItems;
    search.pageNumber = 1;
    SHAREWELL_QUERY query;
    auto form = FormOf (BuildSharewellSearchBody (search, query));
    // The constant for all items goes out as 0, whatever number the program uses for it.
    EXPECT_EQ (form.FormField ("itemsPerPage"), "0");
    for (const auto& [key, value] : form.FormFields())
        EXPECT_TRUE (key != "sortBy" && key != "isSortedForwards" && key != "filterText") << key;

    // A sort needs both a column and sortChosen. The direction is then sent even when it is false,
    // as "0".
    search.sortBy = "name";
    search.isSortedForwards = false;
    search.filterText = "lead & rhythm";
    query.sortChosen = true;
    form = FormOf (BuildSharewellSearchBody (search, query));
    const auto fields = form.FormFields();
    ASSERT_EQ (fields.size(), 10u);
    // The optional fields follow the seven standard ones, hence the indexes 7 to 9.
    EXPECT_EQ (fields[7], (std::pair<std::string, std::string> ("sortBy", "name")));
    EXPECT_EQ (fields[8], (std::pair<std::string, std::string> ("isSortedForwards", "0")));
    EXPECT_EQ (fields[9], (std::pair<std::string, std::string> ("filterText", "lead & rhythm")));
}

TEST (SharewellWire, ValuesConvertAsTheExchangeWritesThem)
{
    juce::var json;
    // Numbers may come as text, with spaces round them or with a fraction, which is cut and not
    // rounded: 17.9 gives 17. The value of 1e300 does not fit an int and is held at the largest
    // one, and text that is no number gives 0.
    ASSERT_TRUE (juce::JSON::parse (R"({"a": "17", "b": 17, "c": 17.9, "d": " 42 ", "e": true, "f": "x", "g": 1e300})", json).wasOk());
    EXPECT_EQ (SharewellIntOf (json["a"]), 17);
    EXPECT_EQ (SharewellIntOf (json["b"]), 17);
    EXPECT_EQ (SharewellIntOf (json["c"]), 17);
    EXPECT_EQ (SharewellIntOf (json["d"]), 42);
    EXPECT_EQ (SharewellIntOf (json["e"]), 1);
    EXPECT_EQ (SharewellIntOf (json["f"]), 0);
    EXPECT_EQ (SharewellIntOf (json["g"]), 2147483647);
    EXPECT_EQ (SharewellIntOf (json["absent"]), 0);

    ASSERT_TRUE (juce::JSON::parse (R"([ "yes", "TRUE", " 1 ", true, 2, "no", "0", false, 0, "", null, {} ])", json).wasOk());
    // Lines up with the JSON array item by item. Case and outer spaces do not matter and the
    // number 2 counts as true, while empty text, null and an object are false.
    const bool expected[] = { true, true, true, true, true, false, false, false, false, false, false, false };
    for (int i = 0; i < (int) std::size (expected); ++i)
        EXPECT_EQ (SharewellFlagOf (json[i]), expected[i]) << i;
    EXPECT_FALSE (SharewellFlagOf (juce::var()));
}

// One element carries the fields of both kinds, so each reading must leave the other kind's at
// their defaults. `live` and `brillix` are set in the input and yet are false for a preset.
TEST (SharewellWire, ResultsReadTheirKindsFieldsOnly)
{
    juce::var element;
    ASSERT_TRUE (juce::JSON::parse (R"({"id": "17", "name": 1234, "author": "Ann", "downloads": "5", "timbrex": "yes",
        "live": 1, "brillix": "TRUE", "cabtype": "4x12", "fw": "12.0", "genre": "Rock", "artist": "Band",
        "song": "Tune", "instrument": "Guitar", "filename": "x.syx", "description": "d", "date": "2026-01-02"})", element).wasOk());
    const auto preset = ReadSharewellResult (element, false);
    EXPECT_EQ (preset.id, 17);
    EXPECT_EQ (preset.name, "1234");
    EXPECT_EQ (preset.downloads, 5);
    EXPECT_TRUE (preset.timbrex);
    EXPECT_FALSE (preset.live);
    EXPECT_FALSE (preset.brillix);
    EXPECT_EQ (preset.cabtype, "");
    EXPECT_EQ (preset.genre, "Rock");
    EXPECT_EQ (preset.song, "Tune");

    const auto cab = ReadSharewellResult (element, true);
    EXPECT_TRUE (cab.live);
    EXPECT_TRUE (cab.brillix);
    EXPECT_EQ (cab.cabtype, "4x12");
    // The joined text is empty only if all five preset fields are.
    EXPECT_EQ (cab.fw + cab.genre + cab.artist + cab.song + cab.instrument, "");
    EXPECT_EQ (cab.filename, "x.syx");

    // An array where an object is expected gives a default result, not an error.
    const auto empty = ReadSharewellResult (juce::var (juce::Array<juce::var>()), false);
    EXPECT_EQ (empty.id, 0);
    EXPECT_EQ (empty.name, "");
}

TEST (SharewellWire, RepliesGiveOneRecordPerElementWhenRowsAreExpected)
{
    juce::String many = R"({"totalResults": 40, "results": [)";
    // Twenty rows although the page size below is 15 and the stated total 40: the number of
    // records follows the rows that came, and neither figure cuts or pads them.
    for (int i = 0; i < 20; ++i)
        many << (i > 0 ? "," : "") << R"({"id": )" << i << "}";
    many << "]}";
    struct CASE
    {
        const char* text;
        int itemsPerPage;
        int total;
        size_t records;
    };
    // A total of 0 discards rows that are there. If `results` is missing or not an array the total
    // is kept without records, and text that is not a JSON object gives 0 for both.
    const CASE cases[] = {
        { R"({"totalResults": 0, "results": [{"id": 1}]})", 15, 0, 0 },
        { R"({"totalResults": 3, "results": [{"id": 1}, {"id": 2}, {"id": 3}]})", 15, 3, 3 },
        { R"({"totalResults": 3, "results": [{"id": 1}, {"id": 2}, {"id": 3}]})", kSharewellAllItems, 3, 3 },
        { R"({"totalResults": 2, "results": {"id": 1}})", 15, 2, 0 },
        { R"({"totalResults": 2})", 15, 2, 0 },
        { "<html>Not found</html>", 15, 0, 0 },
        { "", 15, 0, 0 },
        { "[1, 2]", 15, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto reply = ParseSharewellReply (c.text, c.itemsPerPage, false);
        EXPECT_EQ (reply.totalResults, c.total) << c.text;
        EXPECT_EQ (reply.records.size(), c.records) << c.text;
    }
    const auto reply = ParseSharewellReply (many, 15, false);
    ASSERT_EQ (reply.records.size(), 20u);
    EXPECT_EQ (reply.records[19].id, 19);
}

TEST (SharewellWire, FileNamesThatLeaveTheirFolderAreRefused)
{
    // Refuses separators of both kinds, the two dot names, the empty name and control characters,
    // of which 0x7F is one. The path for a refused name is empty, so a caller can test for that.
    for (const auto& name : juce::StringArray { "", "a/b.syx", "..\\x.syx", "..", ".", "a\nb.syx", juce::String ("a") + juce::String::charToString (0x7F),
                                     "/etc/passwd" })
    {
        EXPECT_FALSE (IsSafeSharewellFileName (name)) << name;
        EXPECT_EQ (SharewellDownloadPath (SHAREWELL_PRESETS, name), "") << name;
    }
    EXPECT_EQ (SharewellDownloadPath (SHAREWELL_PRESETS, "Lead 1.syx"), "/presets/Lead%201.syx");
    // Dots inside a longer name are allowed. "?", "#" and "%" are escaped, since they would
    // otherwise end the path or begin an escape.
    EXPECT_EQ (SharewellDownloadPath (SHAREWELL_CABS, "a?b#c..d%.syx"), "/cabs/a%3Fb%23c..d%25.syx");
}

TEST (SharewellWire, OnlySysExBodiesAreFiles)
{
    const auto block = [] (std::initializer_list<int> bytes) {
        juce::MemoryBlock data;
        // Appends one byte of the int, the lowest on a little-endian machine, which holds the
        // whole value as these stay below 256.
        for (const int b : bytes)
            data.append (&b, 1);
        return data;
    };
    // A SysEx message starts with 0xF0 and ends with 0xF7, and both are required: a start without
    // an end, as in a download cut short, is refused.
    EXPECT_TRUE (IsSharewellSysExFile (block ({ 0xF0, 0x01, 0xF7 })));
    EXPECT_FALSE (IsSharewellSysExFile (block ({})));
    EXPECT_FALSE (IsSharewellSysExFile (block ({ 0xF0 })));
    EXPECT_FALSE (IsSharewellSysExFile (block ({ '<', 'h', '>' })));
    EXPECT_FALSE (IsSharewellSysExFile (block ({ 0xF0, 0x01, 0x02 })));
}

// Without encryption only the loopback names pass, with or without a closing slash. Another scheme
// is refused even for this machine.
TEST (SharewellWire, PlainHttpOnlyToThisMachine)
{
    EXPECT_TRUE (IsUsableSharewellOrigin (kSharewellDefaultOrigin));
    EXPECT_TRUE (IsUsableSharewellOrigin ("http://127.0.0.1:8080"));
    EXPECT_TRUE (IsUsableSharewellOrigin ("http://localhost:8080/"));
    EXPECT_FALSE (IsUsableSharewellOrigin ("http://sharewell.korrin-audio.example"));
    EXPECT_FALSE (IsUsableSharewellOrigin ("ftp://127.0.0.1"));
    EXPECT_FALSE (IsUsableSharewellOrigin (""));
}
