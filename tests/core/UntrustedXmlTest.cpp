/*
 * Feeds damaged, hostile and ordinary XML to ParseUntrustedXml and checks whether a tree or a null
 * pointer comes back. The function is entered in three ways: as a juce::String, as a MemoryBlock,
 * and as a pointer with a length, the last through the helper Parse. A refusal also puts its
 * reason into an optional string, and the tests compare that text word for word, so rewording a
 * message means changing the table here. The last test takes a parsed tree and looks up children
 * with FirstChildTagged and ChildrenTagged.
 */
#include "core/UntrustedXml.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Goes in by pointer and length, so a case may hold bytes that are not UTF-8 and still reach the
// check as they are. A juce::String could not carry them there.
std::unique_ptr<juce::XmlElement> Parse (const std::string& bytes, juce::String& why)
{
    return ParseUntrustedXml (bytes.data(), bytes.size(), &why);
}
} // namespace

// Issue 46: damaged files handed the parser names it takes but no XML name allows, and
// texts on which it goes its own way; each is refused before the parser sees it.
TEST (UntrustedXml, RefusesWhatTheParserWouldStumbleOver)
{
    // Only acceptance is compared here; the wording of refusals has its own table further down.
    // These texts are plain literals that pass through a juce::String, so each has to be valid
    // UTF-8 without a NUL.
    const struct { const char* text; bool parses; } cases[] = {
        { "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<r a='1' b = \"2\">text &amp; &lt;&#60;&#x3C; more</r>", true },
        { "<r><a/> <!-- note --> <b x=\"&quot;\"/></r>", true },
        // Where the parser would manage, these are still refused: one root, no DTD, no
        // instruction inside it, a tag name right after its '<'.
        { "<!DOCTYPE r><r/>", false },
        { "<r><a/> <?note?> <b/></r>", false },
        { "<r>text</r> trailing bytes", false },
        { "< r/>", false },
        { "<1r/>", false },                                   // a name that starts with a digit
        { "<r -x=\"1\"/>", false },                           // an attribute name likewise
        { "<r><a.b/><.a/></r>", false },
        { "<r>&<1x;</r>", false },                           // an unknown entity's name is read as markup
        { "<r a=\"&bogus;\"/>", false },
        { "<r>&#0;</r>", false },
        { "<r>&#xD800;</r>", false },
        { "<r>&#x110000;</r>", false },
        { "<r>&#12a;</r>", false },
        { "<r a=\"<!--\"><1x/><b c=\"-->\"/></r>", false },  // the parser reads no comment there
        { "<r><?note?>text</r>", false },                     // the parser would loop for ever
        { "<r>text<?note?>more</r>", false },
        { "<r", false },
        { "<r a=\"1", false },
        { "<r a=1/>", false },
        { "<r a/>", false },
        { "<r><a></r", false },
        { "<r>&amp</r>", false },
        { "<r><![CDATA[ open</r>", false },
        { "<r><!-- open</r>", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseUntrustedXml (juce::String (juce::CharPointer_UTF8 (c.text))) != nullptr, c.parses) << c.text;

    // Covers single and double quotes, spaces around the equals sign, and both kinds of reference.
    // "x&amp;y" has to read as "x&y", and &#x41; is hexadecimal 41, decimal 65, the letter A,
    // which makes the element's text "t A".
    const auto parsed = ParseUntrustedXml (juce::String ("<r a='1' b = \"x&amp;y\">t &#x41;</r>"));
    ASSERT_NE (parsed, nullptr);
    EXPECT_EQ (parsed->getStringAttribute ("b"), "x&y");
    EXPECT_EQ (parsed->getAllSubText(), "t A");
}

TEST (UntrustedXml, BytesMustBeUtf8)
{
    // 0xFC is u-umlaut in Latin-1 but begins no UTF-8 sequence. The UTF-16 case needs its length
    // of 10 spelled out: built from the bare literal, the string would end at the first NUL and
    // keep three bytes.
    const struct { std::string bytes; bool parses; } cases[] = {
        { "<r name=\"Gr\xc3\xbcn\"/>", true },
        { "<r name=\"Gr\xfcn\"/>", false },
        { std::string ("\xff\xfe<\x00r\x00/\x00>\x00", 10), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseUntrustedXml (juce::MemoryBlock (c.bytes.data(), c.bytes.size())) != nullptr, c.parses) << c.bytes;
}

TEST (UntrustedXml, ParsesWhatTheFrameworkWritesAndOrdinaryDocuments)
{
    // A round trip: what the framework writes has to pass the check and come back equal. The
    // values hold what a writer must escape, namely quotes, an ampersand, angle brackets, a
    // newline and control character 1. XML 1.0 has no place for that last one, even as a
    // reference, so a stricter check would turn down the framework's own output.
    juce::XmlElement written ("PROPERTIES");
    auto* value = written.createNewChildElement ("VALUE");
    value->setAttribute ("name", "MAIN_WINDOW_STATE");
    value->setAttribute ("val", juce::String::fromUTF8 ("a\x01 \"b\" & <c> 'd'\n\xc3\xa9"));
    written.createNewChildElement ("TEXT")->addTextElement (juce::String::fromUTF8 ("x < y & z\t\xe2\x82\xac"));
    const auto text = written.toString();

    juce::String why;
    auto root = ParseUntrustedXml (text, &why);
    ASSERT_NE (root, nullptr) << why << "\n" << text;
    EXPECT_TRUE (why.isEmpty());
    // The false keeps the order of attributes part of the comparison.
    EXPECT_TRUE (root->isEquivalentTo (&written, false));

    // The limit itself is still accepted; the case tooDeep in the next test goes one level further
    // and is refused.
    const juce::String deepest = juce::String::repeatedString ("<a>", kMaxXmlDepth)
                                 + juce::String::repeatedString ("</a>", kMaxXmlDepth);
    // Ten thousand siblings, far more than the depth limit, so the depth has to fall again when an
    // element closes itself. The '<' inside the quoted value opens nothing.
    const juce::String flatButLong = "<r>" + juce::String::repeatedString ("<a/><b x=\"<\"/>", 5000) + "</r>";
    // The thousand tags inside comments would break the depth limit, and would lack end tags, if
    // they were counted as elements. The CDATA case below does the same for character data.
    const juce::String commented = "<r>" + juce::String::repeatedString ("<!-- <a> -->", 1000) + "</r>";
    // The entries are spelled out as juce::String because a braced list in a range-for needs one
    // common type.
    for (const auto& accepted : {
             deepest, flatButLong, commented,
             juce::String ("<r><![CDATA[") + juce::String::repeatedString ("<a>", 1000) + "]]></r>",
             juce::String::fromUTF8 ("\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c --><?pi x?>\r\n<r a='1' b = \"2\">t</r >\n<!-- after -->\n"),
             juce::String ("<SKIN a=\"1\"><PageLayouts/></SKIN>"),
             juce::String ("<r>&#x1F3B8;&#65;&#x10FFFF;&amp;&lt;&gt;&quot;&apos;</r>"),
             juce::String ("<a:b-c.d_e f:g=\"&#9;\"/>"),
         })
    {
        EXPECT_NE (ParseUntrustedXml (accepted, &why), nullptr) << why << "\n" << accepted.substring (0, 80);
    }
}

// Issue 47: each of these once crashed or hung the framework's parser, or fooled the
// check that stood before it.
TEST (UntrustedXml, RefusesEveryInputThatMisleadsTheParserAndSaysWhy)
{
    // As many end tags as start tags, so a check that merely compares the totals would find them
    // balanced. The order is what is wrong, and the very first tag has to be refused.
    const std::string closedFirst = [] {
        std::string s;
        for (int i = 0; i < 4000; ++i)
            s += "</a>";
        for (int i = 0; i < 4000; ++i)
            s += "<a>";
        return s;
    }();
    // The <= makes this one tag more than the limit, 257 for a limit of 256. None of them is
    // closed, so the expected message also shows that the depth is refused before the missing end
    // tags are noticed.
    std::string tooDeep;
    for (int i = 0; i <= kMaxXmlDepth; ++i)
        tooDeep += "<a>";
    // Well-formed XML, refused for the work it would cause: a value of 1,048,576 plain characters
    // followed by 100 references.
    const std::string costly = "<r a=\"" + std::string (1 << 20, 'x') + [] {
        std::string refs;
        for (int i = 0; i < 100; ++i)
            refs += "&lt;";
        return refs;
    }() + "\"/>";

    const struct { std::string bytes; const char* why; } cases[] = {
        { "<PROPERTIES><?a?>x</PROPERTIES>", "processing instruction inside the document (line 1)" },
        { "<r/><?a?>", "content after the document element (line 1)" },
        { "<a\x80" "AA", "not UTF-8 at offset 2" },
        { "\xff", "not UTF-8 at offset 0" },
        { "<S>&#x", "incomplete character reference (line 1)" },
        { "<S>&#x41", "incomplete character reference (line 1)" },
        { "<S>&#;</S>", "incomplete character reference (line 1)" },
        { "<S>&#x000000041;</S>", "incomplete character reference (line 1)" },
        { "<S>&#x</S><S>&#x</S></S>", "incomplete character reference (line 1)" },
        { "<S a=\"&#x\"/>", "incomplete character reference (line 1)" },
        { "<S>&#0;</S>", "character reference to no character (line 1)" },
        { "<S>&#xD800;</S>", "character reference to no character (line 1)" },
        { "<S>&#x110000;</S>", "character reference to no character (line 1)" },
        { "<S>&nbsp;</S>", "unknown entity (line 1)" },
        { "<S>&amp</S>", "unknown entity (line 1)" },
        { closedFirst, "end tag before the document element (line 1)" },
        { tooDeep, "elements nested deeper than 256 (line 1)" },
        { "<!DOCTYPE r [<!ENTITY a \"x\">]><r>&a;</r>", "document type declarations are not read (line 1)" },
        { "<r><!ELEMENT r ANY></r>", "declaration inside the document (line 1)" },
        { "", "no document element (line 1)" },
        { "plain text", "text before the document element (line 1)" },
        { "<r>\n<a>\n</b></r>", "</b> closes <a> (line 3)" },
        { "<r><a></r>", "</r> closes <a> (line 1)" },
        { "<r>", "<r> is not closed (line 1)" },
        { "<r a=1><c/></r>", "unquoted value of attribute a (line 1)" },
        { "<r a><c/></r>", "attribute a without a value (line 1)" },
        { "<r a=\"1\"b=\"2\"/>", "malformed tag <r> (line 1)" },
        { "<r \xc3\xa9=\"1\"/>", "malformed tag <r> (line 1)" },
        { "<r\xc3\xa9/>", "malformed tag <r> (line 1)" },
        { "< r/>", "tag name missing (line 1)" },
        { "<1r/>", "tag name missing (line 1)" },
        { "<r a=\"x", "unterminated attribute value (line 1)" },
        { "<r", "unterminated tag <r> (line 1)" },
        { "<r><!-- x</r>", "unterminated comment (line 1)" },
        { "<!-->", "unterminated comment (line 1)" },
        { "<?xml version=\"1.0\"", "unterminated processing instruction (line 1)" },
        { "<r><![CDATA[x</r>", "unterminated CDATA section (line 1)" },
        { costly, "attribute value too costly to read (line 1)" },
    };
    for (const auto& c : cases)
    {
        // A fresh string per case, so a reason left by the case before cannot pass for this one's.
        juce::String why;
        // The output is cut to 60 bytes because some cases are huge: closedFirst has 28,000 bytes
        // and costly more than a million.
        EXPECT_EQ (Parse (c.bytes, why), nullptr) << c.bytes.substr (0, 60);
        EXPECT_EQ (why, c.why) << c.bytes.substr (0, 60);
    }
}

// Issue 47: the framework's lookups ignore case and assert when only the case differs,
// which the fuzzers made happen with every reader of XML.
TEST (UntrustedXml, ChildrenAreFoundByTheirExactTag)
{
    // The lower-case element stands first, so a lookup that ignored case would return n=1 instead
    // of 2.
    auto root = ParseUntrustedXml (juce::String ("<r><value n=\"1\"/><VALUE n=\"2\"/><Other/><VALUE n=\"3\"/></r>"));
    ASSERT_NE (root, nullptr);
    auto* first = FirstChildTagged (*root, "VALUE");
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getIntAttribute ("n"), 2);
    EXPECT_EQ (FirstChildTagged (*root, "Value"), nullptr);
    // Matches come in document order, and the element between them does not end the search.
    const auto values = ChildrenTagged (*root, "VALUE");
    // Has to stop the test on a mismatch, since values[1] is read next.
    ASSERT_EQ (values.size(), 2u);
    EXPECT_EQ (values[1]->getIntAttribute ("n"), 3);
    EXPECT_TRUE (ChildrenTagged (*root, "other").empty());
}
