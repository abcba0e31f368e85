// The framework's text holds only what it reads back: a value no encoding can hold (past
// U+10FFFF, negative) becomes U+FFFD where it is written, UTF-16 reads only a lead and a trail
// surrogate as a pair, and every function that sizes text and then copies it sizes what it
// copies. The framework makes such values itself: character references in XML it parses, UTF-16
// and UTF-32 text, charToString.
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
std::u32string CharsOf (const juce::String& text)
{
    std::u32string chars;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        chars += (char32_t) p.getAndAdvance();
    return chars;
}

std::string Hex (const std::u32string& chars)
{
    std::string hex;
    for (const auto c : chars)
    {
        char unit[16];
        std::snprintf (unit, sizeof (unit), "%X ", (unsigned) c);
        hex += unit;
    }
    return hex;
}

/** Its size is the bytes it holds, and they read back as the same text. */
void ExpectHoldsItsBytes (const juce::String& text)
{
    const auto* raw = text.toRawUTF8();
    const auto held = std::strlen (raw);
    EXPECT_EQ (text.getNumBytesAsUTF8(), held);
    EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (raw, (int) held));
    EXPECT_EQ (juce::String (juce::CharPointer_UTF8 (raw)), text);
}

juce::String FromUtf16 (const std::vector<uint16_t>& units)
{
    std::vector<juce::CharPointer_UTF16::CharType> ended;
    for (const auto unit : units)
        ended.push_back (static_cast<juce::CharPointer_UTF16::CharType> (unit));
    ended.push_back (0);
    return juce::String (juce::CharPointer_UTF16 (ended.data()));
}

juce::String FromUtf32 (std::vector<juce::juce_wchar> units)
{
    units.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (units.data()));
}

juce::String AttributeOfParsedXml (const char* value)
{
    const auto xml = juce::XmlDocument::parse (juce::String ("<a v=\"") + value + "\"/>");
    return xml != nullptr ? xml->getStringAttribute ("v") : juce::String ("(not parsed)");
}

/** A text the framework makes, and the characters it should read as. */
struct MADE_TEXT
{
    const char* how;
    std::function<juce::String()> make;
    std::u32string reads;
};

const std::vector<MADE_TEXT>& MadeTexts()
{
    static const std::vector<MADE_TEXT> texts = {
        { "an XML attribute", [] { return AttributeOfParsedXml ("x&#x110000;&#xFFFFFFFF;&#4294967295;y"); },
          U"x\uFFFD\uFFFD\uFFFDy" },
        // Led by a trail, closed by E000: each unit alone. A real pair still reads as one.
        { "UTF-16", [] { return FromUtf16 ({ 'x', 0xdc00, 0xdc00, 0xdbff, 0xe000, 0xd83c, 0xdfb8, 'y' }); },
          std::u32string (U"x") + char32_t (0xdc00) + char32_t (0xdc00) + char32_t (0xdbff) + U"\uE000\U0001F3B8y" },
        { "UTF-32", [] { return FromUtf32 ({ 'x', 0x110000, -1, 0x7fffffff, 0x10ffff, 'y' }); },
          U"x\uFFFD\uFFFD\uFFFD\U0010FFFFy" },
        { "charToString", [] { return juce::String::charToString (0x110000); }, U"\uFFFD" },
    };
    return texts;
}

/** A function of the framework that sizes a text and copies it, and what its result reads as. */
struct USE
{
    const char* name;
    std::function<juce::String (const juce::String&)> apply;
    std::function<std::u32string (const std::u32string&)> reads;
};

void PrintTo (const USE& use, std::ostream* out) { *out << use.name; }

std::u32string Times3 (const std::u32string& chars) { return chars + chars + chars; }

juce::String Streamed (const juce::String& text, bool asText)
{
    juce::MemoryOutputStream out;
    if (asText)
        out.writeText (text, false, false, nullptr);
    else
        out.writeString (text);
    EXPECT_EQ (out.getDataSize(), text.getNumBytesAsUTF8() + (asText ? 0 : 1));
    if (asText)
        return juce::String::fromUTF8 (static_cast<const char*> (out.getData()), (int) out.getDataSize());
    juce::MemoryInputStream in (out.getData(), out.getDataSize(), false);
    return in.readString();
}

juce::String Posted (const juce::String& text)
{
    const auto data = juce::URL ("http://127.0.0.1/").withPOSTData (text).getPostDataAsMemoryBlock();
    EXPECT_EQ (data.getSize(), text.getNumBytesAsUTF8());
    return juce::String::fromUTF8 (static_cast<const char*> (data.getData()), (int) data.getSize());
}

const USE kUses[] = {
    { "PaddedLeft", [] (const juce::String& t) { return t.paddedLeft ('-', t.length() + 2); },
      [] (const std::u32string& c) { return U"--" + c; } },
    { "PaddedRight", [] (const juce::String& t) { return t.paddedRight ('-', t.length() + 2); },
      [] (const std::u32string& c) { return c + U"--"; } },
    { "PaddedWithNoCharacter", [] (const juce::String& t) { return t.paddedLeft (0x110000, t.length() + 1); },
      [] (const std::u32string& c) { return U"\uFFFD" + c; } },
    { "Repeated", [] (const juce::String& t) { return juce::String::repeatedString (t, 3); }, Times3 },
    { "Joined", [] (const juce::String& t) { return juce::StringArray { t, t }.joinIntoString (t); }, Times3 },
    { "Replaced", [] (const juce::String& t) { return juce::String ("<x>").replace ("x", t); },
      [] (const std::u32string& c) { return U"<" + c + U">"; } },
    { "SectionReplaced", [] (const juce::String& t) { return juce::String ("ab").replaceSection (1, 0, t); },
      [] (const std::u32string& c) { return U"a" + c + U"b"; } },
    { "WrittenAsString", [] (const juce::String& t) { return Streamed (t, false); },
      [] (const std::u32string& c) { return c; } },
    { "WrittenAsText", [] (const juce::String& t) { return Streamed (t, true); },
      [] (const std::u32string& c) { return c; } },
    { "Escaped", [] (const juce::String& t) { return juce::URL::removeEscapeChars (juce::URL::addEscapeChars (t, true)); },
      [] (const std::u32string& c) { return c; } },
    { "Posted", Posted, [] (const std::u32string& c) { return c; } },
};

class FrameworkTextUses : public ::testing::TestWithParam<USE>
{
};
} // namespace

// Each function in a process of its own: under AddressSanitizer the first fault ends it.
TEST_P (FrameworkTextUses, GiveBackWhatTheFrameworksTextReadsAs)
{
    const auto& use = GetParam();
    for (const auto& made : MadeTexts())
    {
        SCOPED_TRACE (made.how);
        const auto text = made.make();
        ExpectHoldsItsBytes (text);
        EXPECT_EQ (Hex (CharsOf (text)), Hex (made.reads));

        const auto result = use.apply (text);
        ExpectHoldsItsBytes (result);
        EXPECT_EQ (Hex (CharsOf (result)), Hex (use.reads (made.reads)));
    }
}

INSTANTIATE_TEST_SUITE_P (FrameworkText, FrameworkTextUses, ::testing::ValuesIn (kUses),
                          [] (const ::testing::TestParamInfo<USE>& info) { return std::string (info.param.name); });

TEST (FrameworkText, EachEncodingWritesOnlyWhatItCanHoldAndCountsWhatItWrites)
{
    struct CASE
    {
        juce::juce_wchar value;
        juce::juce_wchar utf8, utf16, utf32; // as each reads it back
    };
    const CASE cases[] = {
        { 'A', 'A', 'A', 'A' },
        { 0x10ffff, 0x10ffff, 0x10ffff, 0x10ffff },
        { 0x110000, 0xfffd, 0xfffd, 0xfffd },
        { 0x1fffff, 0xfffd, 0xfffd, 0xfffd },
        { 0x7fffffff, 0xfffd, 0xfffd, 0xfffd },
        { -1, 0xfffd, 0xfffd, 0xfffd },
        // UTF-16 keeps no surrogate: the next one written could make it half of a pair.
        { 0xd800, 0xd800, 0xfffd, 0xd800 },
        { 0xdc00, 0xdc00, 0xfffd, 0xdc00 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String::toHexString ((juce::uint32) c.value).toStdString());
        {
            char buffer[16] = {};
            juce::CharPointer_UTF8 p (buffer);
            p.write (c.value);
            EXPECT_EQ ((size_t) (p.getAddress() - buffer), juce::CharPointer_UTF8::getBytesRequiredFor (c.value));
            EXPECT_EQ (juce::CharPointer_UTF8 (buffer).getAndAdvance(), c.utf8);
            EXPECT_EQ (juce::CharPointer_UTF8 (buffer).length(), 1u);
        }
        {
            juce::CharPointer_UTF16::CharType buffer[8] = {};
            juce::CharPointer_UTF16 p (buffer);
            p.write (c.value);
            EXPECT_EQ ((size_t) (p.getAddress() - buffer) * sizeof (buffer[0]),
                       juce::CharPointer_UTF16::getBytesRequiredFor (c.value));
            EXPECT_EQ (juce::CharPointer_UTF16 (buffer).getAndAdvance(), c.utf16);
            EXPECT_EQ (juce::CharPointer_UTF16 (buffer).length(), 1u);
        }
        {
            juce::CharPointer_UTF32::CharType buffer[4] = {};
            juce::CharPointer_UTF32 (buffer).write (c.value);
            EXPECT_EQ (juce::CharPointer_UTF32 (buffer).getAndAdvance(), c.utf32);
        }
    }
}

// A StringRef may point at any bytes: what a function copies of it is what they read as.
TEST (FrameworkText, AStringRefOfBytesThatAreNotUtf8IsCopiedAsItReads)
{
    const char* const bytes = "\xf4\x90\x80\x80"; // the 4-byte form of 0x110000
    const juce::StringRef raw { juce::CharPointer_UTF8 (bytes) };
    const std::u32string reads = U"\uFFFD\uFFFD\uFFFD\uFFFD";
    struct CASE
    {
        const char* name;
        juce::String result;
        std::u32string reads;
    };
    const CASE cases[] = {
        { "repeatedString", juce::String::repeatedString (raw, 2), reads + reads },
        { "joinIntoString", juce::StringArray { "a", "b" }.joinIntoString (raw), U"a" + reads + U"b" },
        { "replaceSection", juce::String ("ab").replaceSection (1, 0, raw), U"a" + reads + U"b" },
        { "replace", juce::String ("axb").replace ("x", raw), U"a" + reads + U"b" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ExpectHoldsItsBytes (c.result);
        EXPECT_EQ (Hex (CharsOf (c.result)), Hex (c.reads));
    }
}
