// Bytes from outside (network, files, the device, libraries such as curl or libsecret)
// become text only through the checked decoder (src/core/Utf8Text.h), which tells its caller
// the bytes were bad: the framework's own reading, patched so that it no longer writes past its
// buffer on them, turns them into U+FFFD without a word. This reads src/ and
// names, with file and line, every unchecked way of making a string of bytes that is not
// listed below as the program's own text.
#include "support/SourceTree.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
/** A use of an unchecked maker that reads the program's own text, and why it may stay. */
struct OWN_TEXT
{
    const char* file;
    const char* line; // a piece of the line's text
    const char* reason;
};

const OWN_TEXT kOwnText[] = {
    { "app/LanguageTextTables.cpp", "fromUTF8 (table->name)", "the built-in language tables, literals of this program" },
    { "t3b/KitDrawing.cpp", "fromUTF8 (data, size)", "an SVG resource compiled into the program" },
    { "capture/kit/KitDrawing.cpp", "fromUTF8 (svg)", "an SVG compiled into the program (FindCaptureSvg)" },
    { "contentui/IrCaptureHelp.cpp", "fromUTF8 (micPlusDi ? kMicPlusDi : kMicOnly)", "help literals of this file" },
    { "contentui/IrCaptureHelp.cpp", "fromUTF8 (help.text)", "help literals of this file's table" },
    { "skin/MenuItemDef.cpp", "fromUTF8 (row->text)", "the built-in menu tables, literals of this program" },
    { "skin/MenuItemDef.cpp", "fromUTF8 (row->description)", "the built-in menu tables, literals of this program" },
    { "skin/MenuItemDef.cpp", "fromUTF8 (row->category)", "the built-in menu tables, literals of this program" },
    { "capture/kit/Placeholders.cpp", "CharPointer_UTF8 (text != nullptr", "callers pass literals of the capture tool" },
    { "capture/tabs/SetupNotesContent.cpp", "CharPointer_UTF8 (kTipBase)", "a literal of this file" },
    { "capture/view/TrainingLog.cpp", "CharPointer_UTF8 (text + start)", "lines cut at line breaks out of a string already checked" },
    { "capture/kit/OwnText.cpp", "CharPointer_UTF8 (literal)", "the capture tool's shorthand for its own literals" },
};

bool IsWordChar (juce::juce_wchar c) { return juce::CharacterFunctions::isLetterOrDigit (c) || c == '_'; }

/** Where `word` stands as a whole word in `text`, from `from`; -1 when nowhere. */
int FindWord (const juce::String& text, const juce::String& word, int from = 0)
{
    for (int at = text.indexOf (from, word); at >= 0; at = text.indexOf (at + 1, word))
        if (at == 0 || ! IsWordChar (text[at - 1]))
            return at;
    return -1;
}

/** Names the file declares of a type (`MemoryBlock data`, `char name[32]`). */
std::set<juce::String> NamesDeclared (const juce::String& text, const juce::StringArray& types, bool arrays)
{
    std::set<juce::String> names;
    for (const auto& type : types)
        for (int at = FindWord (text, type); at >= 0; at = FindWord (text, type, at + 1))
        {
            auto p = text.getCharPointer() + at + type.length();
            if (! juce::CharacterFunctions::isWhitespace (*p) && *p != '&')
                continue;
            while (juce::CharacterFunctions::isWhitespace (*p) || *p == '&')
                ++p;
            juce::String name;
            while (IsWordChar (*p))
                name += *p++;
            if (name.isNotEmpty() && (! arrays || *p == '['))
                names.insert (name);
        }
    return names;
}

/** The line with only the spaces that part two words: "String (x)" reads as "String(x)". */
juce::String Squeezed (const juce::String& line)
{
    juce::String out;
    bool space = false;
    for (auto p = line.getCharPointer(); ! p.isEmpty(); ++p)
    {
        if (juce::CharacterFunctions::isWhitespace (*p))
        {
            space = true;
            continue;
        }
        if (space && out.isNotEmpty() && IsWordChar (out.getLastCharacter()) && IsWordChar (*p))
            out += ' ';
        out += *p;
        space = false;
    }
    return out;
}

/** The character arrays of each record type the tree declares (`struct NAM_MODEL_RECORD
    { char name[32]; ... }`), by type name. */
std::map<juce::String, std::set<juce::String>> RecordFields (const std::map<juce::String, juce::String>& tree)
{
    std::map<juce::String, std::set<juce::String>> records;
    for (const auto& entry : tree)
    {
        const auto& text = entry.second;
        for (const auto* keyword : { "struct", "class" })
            for (int at = FindWord (text, keyword); at >= 0; at = FindWord (text, keyword, at + 1))
            {
                auto p = text.getCharPointer() + at + (int) strlen (keyword);
                while (juce::CharacterFunctions::isWhitespace (*p))
                    ++p;
                juce::String type;
                while (IsWordChar (*p))
                    type += *p++;
                while (! p.isEmpty() && *p != '{' && *p != ';' && *p != '(')
                    ++p;
                if (type.isEmpty() || *p != '{')
                    continue;
                // The body, up to its matching brace.
                const auto open = p;
                int depth = 0;
                for (; ! p.isEmpty(); ++p)
                {
                    depth += *p == '{' ? 1 : *p == '}' ? -1 : 0;
                    if (depth == 0)
                        break;
                }
                const juce::String body (open, p);
                for (const auto& field : NamesDeclared (body, { "char", "uint8_t", "uint8" }, true))
                    records[type].insert (field);
            }
    }
    return records;
}

/** The record type the file gives a variable (`NAM_MODEL_RECORD record`, `const REC& r`,
    `auto r = std::make_unique<REC>()`); empty when it gives it none of `records`. */
juce::String TypeOfVariable (const juce::String& text, const juce::String& variable,
                             const std::map<juce::String, std::set<juce::String>>& records)
{
    for (int at = FindWord (text, variable); at >= 0; at = FindWord (text, variable, at + 1))
    {
        const auto after = text.substring (at + variable.length()).trimStart();
        if (after.startsWith ("= std::make_unique<"))
        {
            const auto made = after.fromFirstOccurrenceOf ("<", false, false).upToFirstOccurrenceOf (">", false, false).trim();
            if (records.count (made) != 0)
                return made;
            continue;
        }
        auto before = text.substring (0, at).trimEnd();
        while (before.endsWithChar ('&') || before.endsWithChar ('*'))
            before = before.dropLastCharacters (1).trimEnd();
        int start = before.length();
        while (start > 0 && IsWordChar (before[start - 1]))
            --start;
        if (const auto type = before.substring (start); records.count (type) != 0)
            return type;
    }
    return {};
}

/** Whether the line makes a framework string of a record's character array: `String (r->name)`,
    `String (r.names[2], 8)`, where the file's `r` is of a record type with that array. */
bool MakesStringOfField (const juce::String& line, const juce::String& text,
                         const std::map<juce::String, std::set<juce::String>>& records)
{
    for (const auto* open : { "String(", "String{" })
        for (int at = FindWord (line, open); at >= 0; at = FindWord (line, open, at + 1))
        {
            auto p = line.getCharPointer() + at + (int) strlen (open);
            juce::String variable, field;
            while (IsWordChar (*p))
                variable += *p++;
            if (*p == '.')
                ++p;
            else if (*p == '-' && p[1] == '>')
                p += 2;
            else
                continue;
            while (IsWordChar (*p))
                field += *p++;
            while (*p == '[')
            {
                while (! p.isEmpty() && *p != ']')
                    ++p;
                if (*p == ']')
                    ++p;
            }
            if (variable.isEmpty() || field.isEmpty() || (*p != ')' && *p != '}' && *p != ','))
                continue;
            const auto record = records.find (TypeOfVariable (text, variable, records));
            if (record != records.end() && record->second.count (field) != 0)
                return true;
        }
    return false;
}

/** Why a line (squeezed) makes a string of bytes unchecked, or empty. */
juce::String Offence (const juce::String& line, const std::set<juce::String>& blocks, const std::set<juce::String>& arrays,
                      const juce::String& text, const std::map<juce::String, std::set<juce::String>>& records)
{
    // A string literal as the argument is the program's own text.
    for (const auto* maker : { "fromUTF8", "CharPointer_UTF8" })
        for (int at = FindWord (line, maker); at >= 0; at = FindWord (line, maker, at + 1))
        {
            const auto after = line.substring (at + (int) strlen (maker));
            if ((after.startsWithChar ('(') || after.startsWithChar ('{')) && after[1] != '"')
                return maker;
        }
    for (const auto* cast : { "String(reinterpret_cast<const char*>", "String(static_cast<const char*>", "String((const char*)" })
        if (FindWord (line, cast) >= 0)
            return "String (const char*) of a buffer";
    // The framework's readers of bytes make their text with its unchecked reading.
    for (const auto* reader : { "createStringFromData", "loadFileAsString", "readEntireStreamAsString", "readString",
                                "readNextLine", "readLines", "readEntireTextStream", "getEnvironmentVariable" })
        if (FindWord (line, juce::String (reader) + "(") >= 0)
            return reader;
    if (line.contains ("getMemoryBlock().toString("))
        return "MemoryBlock::toString";
    for (const auto& name : blocks)
        if (FindWord (line, name + ".toString(") >= 0 || FindWord (line, name + "->toString(") >= 0)
            return "MemoryBlock::toString";
    for (const auto& name : arrays)
        for (const auto* open : { "String(", "String{" })
            if (FindWord (line, open + name + ")") >= 0 || FindWord (line, open + name + ",") >= 0)
                return "String (const char*) of a buffer";
    if (MakesStringOfField (line, text, records))
        return "String (const char*) of a record's field";
    return {};
}

/** Every offence in a tree given as path (relative to src/) -> file text, as "file:line: what",
    and each entry of the own-text list that matched nothing, as "unused: file: line". */
std::vector<std::string> FindUncheckedText (const std::map<juce::String, juce::String>& tree)
{
    std::vector<std::string> faults;
    std::set<const OWN_TEXT*> used;
    const auto records = RecordFields (tree);
    for (const auto& [path, text] : tree)
    {
        if (path == "core/Utf8Text.cpp")
            continue; // the decoder itself
        auto blocks = NamesDeclared (text, { "MemoryBlock" }, false);
        blocks.insert ("body"); // HttpResponse::body
        const auto arrays = NamesDeclared (text, { "char", "uint8_t", "uint8" }, true);
        const auto lines = juce::StringArray::fromLines (text);
        for (int n = 0; n < lines.size(); ++n)
        {
            const auto trimmed = lines[n].trim();
            if (trimmed.startsWith ("//") || trimmed.startsWith ("*") || trimmed.startsWith ("/*"))
                continue;
            const auto what = Offence (Squeezed (trimmed), blocks, arrays, text, records);
            if (what.isEmpty())
                continue;
            const OWN_TEXT* own = nullptr;
            for (const auto& entry : kOwnText)
                if (path == entry.file && trimmed.contains (entry.line))
                    own = &entry;
            if (own != nullptr)
                used.insert (own);
            else
                faults.push_back ((path + ":" + juce::String (n + 1) + ": " + what + ": " + trimmed).toStdString());
        }
    }
    for (const auto& entry : kOwnText)
        if (used.count (&entry) == 0 && tree.count (entry.file) != 0)
            faults.push_back (std::string ("unused: ") + entry.file + ": " + entry.line);
    return faults;
}
} // namespace

TEST (SourceTextFromBytes, NoStringIsMadeOfOutsideBytesButByTheCheckedDecoder)
{
    const auto tree = ReadSourceTree();
    ASSERT_GT (tree.size(), 100u);
    for (const auto& fault : FindUncheckedText (tree))
        ADD_FAILURE() << fault;
}

TEST (SourceTextFromBytes, EachUncheckedMakerIsNamedWithItsLine)
{
    const std::map<juce::String, juce::String> tree = {
        { "core/Utf8Text.cpp", "text = juce::String (juce::CharPointer_UTF8 (chars), juce::CharPointer_UTF8 (end));\n" },
        { "core/Web.cpp", "auto host = juce::String::fromUTF8 (value);\nauto ok = juce::String::fromUTF8 (\"\\xc3\\x97\");\n" },
        { "device/Names.cpp", "char name[33] = {};\nuint8_t clean[32];\nreturn juce::String (name).trim();\n"
                              "x = juce::String (reinterpret_cast<const char*> (clean), 32);\nAppendString (name);\n" },
        { "t3k/Reply.cpp", "void F (const juce::MemoryBlock& reply)\n{\n    return reply.toString();\n}\n"
                           "// body.toString() in a comment\nauto t = response.body.toString();\nauto u = url.toString (true);\n" },
        { "app/Files.cpp", "auto a = file.loadFileAsString();\nauto b = in->readEntireStreamAsString();\n"
                           "auto c = juce::SystemStats::getEnvironmentVariable (\"HOME\", {});\nauto d = juce::String (juce::CharPointer_UTF8 (p));\n" },
        { "skin/MenuItemDef.cpp", "text = juce::String::fromUTF8 (row->text);\n" },
        { "device/Record.h", "struct REC\n{\n    char name[32];\n    char scenes[8][32];\n    int count;\n};\n" },
        { "librarian/Slots.cpp", "return juce::String (record->name).trim();\nauto a = String (rec.scenes[2], 32);\n"
                                 "auto b = juce::String (rec.count);\nauto c = Latin1OfField (rec.name, sizeof (rec.name));\n"
                                 "auto d = juce::String (row->name);\n"
                                 "auto record = std::make_unique<REC>();\nvoid F (const REC& rec, const ROW* row);\n" },
        { "librarian/Rows.h", "struct ROW\n{\n    const char* name;\n};\n" },
    };
    EXPECT_EQ (FindUncheckedText (tree), (std::vector<std::string> {
                                             "app/Files.cpp:1: loadFileAsString: auto a = file.loadFileAsString();",
                                             "app/Files.cpp:2: readEntireStreamAsString: auto b = in->readEntireStreamAsString();",
                                             "app/Files.cpp:3: getEnvironmentVariable: auto c = juce::SystemStats::getEnvironmentVariable (\"HOME\", {});",
                                             "app/Files.cpp:4: CharPointer_UTF8: auto d = juce::String (juce::CharPointer_UTF8 (p));",
                                             "core/Web.cpp:1: fromUTF8: auto host = juce::String::fromUTF8 (value);",
                                             "device/Names.cpp:3: String (const char*) of a buffer: return juce::String (name).trim();",
                                             "device/Names.cpp:4: String (const char*) of a buffer: x = juce::String (reinterpret_cast<const char*> (clean), 32);",
                                             "librarian/Slots.cpp:1: String (const char*) of a record's field: return juce::String (record->name).trim();",
                                             "librarian/Slots.cpp:2: String (const char*) of a record's field: auto a = String (rec.scenes[2], 32);",
                                             "t3k/Reply.cpp:3: MemoryBlock::toString: return reply.toString();",
                                             "t3k/Reply.cpp:6: MemoryBlock::toString: auto t = response.body.toString();",
                                             "unused: skin/MenuItemDef.cpp: fromUTF8 (row->description)",
                                             "unused: skin/MenuItemDef.cpp: fromUTF8 (row->category)",
                                         }));
}
