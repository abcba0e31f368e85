/*
 * Builds preset bundles in memory, saves them as zip archives in a temporary folder and loads them
 * back to check the contents or the exact error text. Fill supplies the common starting map and
 * SysEx its checksummed messages. The failure tests bypass Save and assemble archives with
 * juce::ZipFile::Builder, so that the map and its members can disagree. The sharing tests depend
 * on the shared flag, which decides whether an entry's file goes into the archive, so it has to be
 * settled before Save runs.
 */
#include "device/presets/BUNDLE_MAP.h"

#include "core/UntrustedXml.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// The message is 8 bytes longer than the payload: a 6-byte header, the checksum and the closing
// 0xF7. A payload of 40 gives 48 bytes, with the checksum at index 46 and 0xF7 at 47. Different
// seeds give different payloads, which lets a test tell two members apart.
juce::MemoryBlock SysEx (uint8_t function, size_t payload, uint8_t seed)
{
    juce::MemoryBlock m (payload + 8, true);
    auto* d = static_cast<uint8_t*> (m.getData());
    d[0] = 0xF0; d[1] = 0x00; d[2] = 0x01; d[3] = 0x74; d[4] = 0x10; d[5] = function;
    // The mask keeps payload bytes below 0x80, as MIDI requires of data bytes, so none of them can
    // look like the 0xF7 that ends the message.
    for (size_t i = 0; i < payload; ++i)
        d[6 + i] = uint8_t ((seed + i * 7) & 0x7F);
    // The checksum covers the header and the payload, so it can be computed only after both are in
    // place.
    d[6 + payload] = ComputeSysExChecksum (d, (int) (6 + payload));
    d[7 + payload] = 0xF7;
    return m;
}

void Fill (BUNDLE_MAP& map, bool withNam)
{
    map.deviceId = 16;
    map.deviceMajor = 33;
    map.deviceMinor = 2;
    map.presetLocation = 12;
    // The slash is deliberate: it may stand in a preset name but not in a file name.
    // createLegalFileName drops it for the archive member, while the map has to bring the name
    // back unchanged.
    map.presetName = "Crunch/Lead";
    map.presetFile = juce::File::createLegalFileName (map.presetName) + ".syx";
    map.presetData = SysEx (0x77, 40, 1);
    auto addCab = [&map] (int id, int slot, const char* name, int bank, int number, uint8_t seed)
    {
        // The map's array owns the new object, and the pointer is used only to fill it in.
        auto* c = map.cabs.add (new BUNDLE_CAB());
        c->cabId = id; c->slotIndex = slot; c->bank = bank; c->number = number; c->name = name;
        if (seed != 0)
        {
            c->data = SysEx (0x7A, 100, seed);
            // The file name depends on the cabs already in the map. The first "My IR" gets the
            // plain name, and the second gets a suffix because that name is taken, so each cab
            // needs its file set before the next one is added.
            c->file = map.MakeCabFileName (name);
        }
    };
    addCab (62, 0, "My IR", 3, 5, 2);
    addCab (62, 1, "My IR", 3, 6, 3);   // a different IR with the same name
    addCab (63, 0, "Factory", 0, 1, 0); // factory cab: no data, not in the map
    if (withNam)
    {
        // A single NAM entry is enough to raise the saved map from version 1 to version 2.
        auto* n = map.nams.add (new BUNDLE_NAM());
        n->namId = 206; n->slot = 4; n->name = "Tube"; n->data = SysEx (0x54, 60, 4);
        n->file = map.MakeNamFileName (n->name);
    }
}
} // namespace

TEST (BUNDLE_MAP, SavesAndLoadsEveryMember)
{
    TempFolder tmp;
    const auto path = tmp.Get().getChildFile ("x.vexlBundle");
    BUNDLE_MAP map;
    Fill (map, true);
    EXPECT_EQ (map.cabs[0]->file, "cabs/My IR.syx");
    EXPECT_TRUE (map.cabs[1]->file.startsWith ("cabs/My IR-"));
    juce::String error;
    ASSERT_TRUE (map.Save (path, error)) << error;

    juce::ZipFile zip (path);
    // Five entries are the map, the preset, two cabs and one NAM. The archive keeps that order, so
    // the NAM is at index 4, and the factory cab adds nothing.
    ASSERT_EQ (zip.getNumEntries(), 5);
    EXPECT_EQ (zip.getEntry (0)->filename, ".bundle");
    EXPECT_EQ (zip.getEntry (1)->filename, map.presetFile);
    EXPECT_EQ (zip.getEntry (4)->filename, "nam/Tube.syx");

    BUNDLE_MAP back;
    ASSERT_TRUE (back.Load (path, error)) << error;
    EXPECT_EQ (back.version, 2);
    EXPECT_EQ (back.deviceId, 16);
    EXPECT_EQ (back.deviceMajor, 33);
    EXPECT_EQ (back.presetLocation, 12);
    EXPECT_EQ (back.presetName, "Crunch/Lead");
    EXPECT_EQ (back.presetData, map.presetData);
    ASSERT_EQ (back.cabs.size(), 2); // the factory cab is not carried
    EXPECT_EQ (back.cabs[1]->data, map.cabs[1]->data);
    EXPECT_EQ (back.cabs[1]->number, 6);
    ASSERT_EQ (back.nams.size(), 1);
    EXPECT_EQ (back.nams[0]->slot, 4);
    EXPECT_EQ (back.nams[0]->data, map.nams[0]->data);
}

TEST (BUNDLE_MAP, VersionFollowsNamEntries)
{
    BUNDLE_MAP map;
    Fill (map, false);
    juce::MemoryBlock xml;
    // ToXml is called directly, without an archive, so the attributes and the order of the
    // elements can be checked on their own.
    ASSERT_TRUE (map.ToXml (xml));
    auto root = juce::parseXML (xml.toString());
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getTagName(), "Bundle-Map");
    EXPECT_EQ (root->getIntAttribute ("version"), 1);
    EXPECT_EQ (root->getChildElement (0)->getTagName(), "Device");
    EXPECT_EQ (root->getChildElement (1)->getTagName(), "Preset");
    EXPECT_EQ (root->getChildElement (1)->getStringAttribute ("File"), map.presetFile);

    struct CASE { int version; bool ok; };
    // The same document is parsed four times with only the version changed, which makes the
    // version the sole reason for a rejection. 1 and 2 are accepted, and their neighbours 0 and 3
    // mark both ends of the range.
    for (auto c : { CASE { 0, false }, CASE { 1, true }, CASE { 2, true }, CASE { 3, false } })
    {
        root->setAttribute ("version", c.version);
        BUNDLE_MAP parsed;
        juce::String error;
        EXPECT_EQ (parsed.ParseXml (*root, error), c.ok) << c.version;
        if (! c.ok)
        {
            EXPECT_EQ (error, "Bundle map contains invalid version number");
        }
    }
}

TEST (BUNDLE_MAP, SharedIrIsStoredOnce)
{
    TempFolder tmp;
    BUNDLE_MAP map;
    Fill (map, false);
    // The copy takes over the file name and the data of the first cab and differs only in its
    // channel, so both entries refer to one archive member.
    auto* copy = map.cabs.add (new BUNDLE_CAB (*map.cabs[0]));
    copy->channel = 1;
    // This has to come before Save, which leaves out the file of a flagged entry. The first entry
    // with a file stays unflagged and the later ones are marked.
    map.MarkSharedFiles();
    EXPECT_TRUE (copy->shared);
    EXPECT_FALSE (map.cabs[1]->shared);
    juce::String error;
    const auto path = tmp.Get().getChildFile ("s.vexlBundle");
    ASSERT_TRUE (map.Save (path, error));
    // Four entries are the map, the preset and two cab files, since the copy adds no file of its
    // own.
    EXPECT_EQ (juce::ZipFile (path).getNumEntries(), 4);
    BUNDLE_MAP back;
    ASSERT_TRUE (back.Load (path, error)) << error;
    ASSERT_EQ (back.cabs.size(), 3);
    // The copy was at index 3 before saving and is at 2 now, because the factory cab between them
    // is not carried. Its data comes from the member it shares with cab 0.
    EXPECT_EQ (back.cabs[2]->data, back.cabs[0]->data);
    EXPECT_NE (back.FindCab (62, 1, 0), nullptr);
    back.RemoveCab (62, 1, 0);
    EXPECT_EQ (back.FindCab (62, 1, 0), nullptr);
}

TEST (BUNDLE_MAP, BrokenBundlesFailWithClearMessages)
{
    TempFolder tmp;
    auto write = [&tmp] (const char* name, std::function<void (juce::ZipFile::Builder&)> fill)
    {
        juce::ZipFile::Builder zip;
        fill (zip);
        juce::MemoryBlock bytes;
        {
            // The stream trims the block to the bytes written only when it is flushed or
            // destroyed. The inner scope ends it before the block's size is used below.
            juce::MemoryOutputStream out (bytes, false);
            zip.writeToStream (out, nullptr);
        }
        auto f = tmp.Get().getChildFile (name);
        f.replaceWithData (bytes.getData(), bytes.getSize());
        return f;
    };
    // The stream keeps its own copy of the data because the builder reads it later, in
    // writeToStream, when a temporary passed in here no longer exists. The builder owns the
    // stream.
    auto entry = [] (juce::ZipFile::Builder& z, const juce::String& name, const juce::MemoryBlock& data)
    { z.addEntry (new juce::MemoryInputStream (data, true), 9, name, juce::Time()); };
    auto text = [] (const char* s) { return juce::MemoryBlock (s, strlen (s)); };
    // This map names two members. Cases d to g use it and supply them step by step: no preset, a
    // junk preset, an intact preset without the cab, then both with a damaged cab. Each case
    // therefore gets one check further than the one before.
    const char* map = "<Bundle-Map version=\"1\"><Device deviceId=\"16\"/><Preset Location=\"1\" Name=\"P\" File=\"p.syx\"/>"
                      "<CabData CabID=\"62\" Name=\"IR\" File=\"cabs/IR.syx\"/></Bundle-Map>";
    auto damaged = SysEx (0x7A, 50, 9);
    // Index 20 lies inside the payload, which runs from 6 to 55. The header and the final 0xF7
    // stay as they were, so only the checksum can reveal the change.
    static_cast<uint8_t*> (damaged.getData())[20] ^= 1;

    struct CASE { juce::File file; const char* error; };
    // In case j the literal is split after \x80 because a hex escape would otherwise take in the
    // following A characters as digits. The bad byte comes after "<" and "a", hence offset 2 in
    // the message.
    const CASE cases[] = {
        { tmp.Get().getChildFile ("none.vexlBundle"), "File does not exist" },
        { write ("a", [&] (auto& z) { entry (z, "p.syx", SysEx (0x77, 5, 1)); }), "Bundle map file not found" },
        { write ("b", [&] (auto& z) { entry (z, ".bundle", {}); }), "Unable to read bundle map file - file contained zero bytes" },
        { write ("c", [&] (auto& z) { entry (z, ".bundle", text ("not xml")); }),
          "Unable to read bundle map file - text before the document element (line 1)" },
        // Damaged maps once hung the load: an instruction with text after it inside an element.
        { write ("h", [&] (auto& z) { entry (z, ".bundle", text ("<?xml version=\"1.0\"?><Bundle-Map><P n=\"\"><?a?>3</P></Bundle-Map>")); }),
          "Unable to read bundle map file - processing instruction inside the document (line 1)" },
        { write ("i", [&] (auto& z) { entry (z, ".bundle", text ("<?xml version=\"1.0\"?><Bundle-Map><N a  <N<?b c=\"3\" d=\"</=\"U\"?>-e9")); }),
          "Unable to read bundle map file - attribute a without a value (line 1)" },
        // Issue 47: text that is not UTF-8 was read past its end.
        { write ("j", [&] (auto& z) { entry (z, ".bundle", text ("<a\x80" "AA")); }),
          "Unable to read bundle map file - not UTF-8 at offset 2" },
        { write ("d", [&] (auto& z) { entry (z, ".bundle", text (map)); }), "Preset file not found" },
        { write ("e", [&] (auto& z) { entry (z, ".bundle", text (map)); entry (z, "p.syx", text ("junk")); }), "Preset file is damaged" },
        { write ("f", [&] (auto& z) { entry (z, ".bundle", text (map)); entry (z, "p.syx", SysEx (0x77, 5, 1)); }), "Cab file not found: cabs/IR.syx" },
        { write ("g", [&] (auto& z) { entry (z, ".bundle", text (map)); entry (z, "p.syx", SysEx (0x77, 5, 1)); entry (z, "cabs/IR.syx", damaged); }), "Cab file is damaged: cabs/IR.syx" },
    };
    for (const auto& c : cases)
    {
        BUNDLE_MAP loaded;
        juce::String error;
        EXPECT_FALSE (loaded.Load (c.file, error)) << c.error;
        EXPECT_EQ (error, c.error);
        // Nothing half-read is left behind.
        EXPECT_TRUE (loaded.presetFile.isEmpty() && loaded.cabs.isEmpty() && loaded.presetData.isEmpty()) << c.error;
    }
}

TEST (BUNDLE_MAP, MissingEmptyCabBecomesBlankIr)
{
    TempFolder tmp;
    BUNDLE_MAP map;
    Fill (map, false);
    // Only the name changes here; the file is still "cabs/My IR.syx". The name is what turns a
    // missing member into a blank IR, whereas a cab with another name fails with "Cab file not
    // found".
    map.cabs[0]->name = "<EMPTY>";
    const auto path = tmp.Get().getChildFile ("e.vexlBundle");
    juce::String error;
    map.cabs[0]->shared = true; // keeps its file out of the archive
    ASSERT_TRUE (map.Save (path, error));
    BUNDLE_MAP back;
    ASSERT_TRUE (back.Load (path, error)) << error;
    // The blank IR is 8192 bytes that start with the 7 characters of the name, and the sample at
    // index 100 shows the 0xFF filling. The text is read with an explicit length because no
    // terminator follows it.
    ASSERT_EQ (back.cabs[0]->data.getSize(), 8192u);
    EXPECT_EQ (static_cast<const uint8_t*> (back.cabs[0]->data.getData())[100], 0xFF);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (back.cabs[0]->data.getData()), 7), "<EMPTY>");
}

TEST (BUNDLE_MAP, SurvivesMutatedArchives)
{
    TempFolder tmp;
    BUNDLE_MAP map;
    Fill (map, true);
    const auto good = tmp.Get().getChildFile ("good.vexlBundle");
    juce::String error;
    ASSERT_TRUE (map.Save (good, error));
    juce::MemoryBlock bytes;
    good.loadFileAsData (bytes);
    // The fixed seed repeats the same mutations on each run, so a failing round can be reproduced.
    std::mt19937 rng (99);
    const auto mutant = tmp.Get().getChildFile ("m.vexlBundle");
    for (int round = 0; round < 200; ++round)
    {
        juce::MemoryBlock m = bytes;
        auto* d = static_cast<uint8_t*> (m.getData());
        // The count is drawn once, in the loop's initialiser, and gives 1 to 6 overwritten bytes.
        for (int e = 0, n = 1 + int (rng() % 6); e < n; ++e)
            d[rng() % m.getSize()] = uint8_t (rng());
        // About one round in four also cuts the file short, possibly to zero bytes. Resizing may
        // move the block, so d must not be used after this.
        if (rng() % 4 == 0)
            m.setSize (rng() % m.getSize());
        mutant.replaceWithData (m.getData(), m.getSize());
        BUNDLE_MAP loaded;
        // A mutant may still load, for instance when the change hits a byte that does not matter.
        // In that case the preset it delivers has to be an intact message.
        if (! loaded.Load (mutant, error))
            EXPECT_TRUE (error.isNotEmpty());
        else
            EXPECT_TRUE (BUNDLE_MAP::IsIntactSysEx (loaded.presetData));
    }
}

TEST (BUNDLE_MAP, AMapNamingOneMemberOverAndOverHitsTheBudget)
{
    TempFolder tmp;
    // The member stays 16 bytes below the limit for one member and is a well-formed message, so
    // neither its own size nor damage should stop the load. The repeated fill byte compresses well
    // and keeps the archive small.
    juce::MemoryBlock big (BUNDLE_MAP::kMaxMemberBytes - 16, false);
    big.fillWith (0x01);
    auto* d = static_cast<uint8_t*> (big.getData());
    d[0] = 0xF0; d[1] = 0x00; d[2] = 0x01; d[3] = 0x74; d[4] = 0x10; d[5] = 0x7B;
    d[big.getSize() - 2] = ComputeSysExChecksum (d, (int) (big.getSize() - 2));
    d[big.getSize() - 1] = 0xF7;

    juce::String map = "<Bundle-Map version=\"1\"><Preset File=\"p.syx\"/>";
    // The member is stored once but named 20 times, which asks for nearly 20 times kMaxMemberBytes
    // in total.
    for (int i = 0; i < 20; ++i)
        map << "<CabData CabID=\"62\" Name=\"IR\" File=\"cabs/IR.syx\"/>";
    map << "</Bundle-Map>";
    juce::ZipFile::Builder zip;
    zip.addEntry (new juce::MemoryInputStream (map.toRawUTF8(), map.getNumBytesAsUTF8(), true), 9, ".bundle", {});
    zip.addEntry (new juce::MemoryInputStream (SysEx (0x77, 5, 1), true), 9, "p.syx", {});
    zip.addEntry (new juce::MemoryInputStream (big, true), 9, "cabs/IR.syx", {});
    const auto file = tmp.Get().getChildFile ("bomb.vexlBundle");
    {
        // The scope closes the stream, so that buffered bytes reach the disk before Load opens the
        // file.
        juce::FileOutputStream out (file);
        ASSERT_TRUE (zip.writeToStream (out, nullptr));
    }
    BUNDLE_MAP loaded;
    juce::String error;
    EXPECT_FALSE (loaded.Load (file, error));
    EXPECT_EQ (error, "Bundle is too large");
}

// Issue 47: a 2 KB bundle whose map listed many NAM entries hung for minutes, each entry
// compared with every other to find the shared files (ctest's time-out is the guard).
TEST (BUNDLE_MAP, SharedFilesAmongAQuarterMillionEntriesAreFoundInOnePass)
{
    // Comparing each pair among this many entries would take about 31 billion comparisons.
    constexpr int kEntries = 250000;
    juce::MemoryOutputStream text;
    text << "<Bundle-Map version=\"2\">";
    // Even entries all name "nam/same.syx" and odd ones have a file of their own. Entry 0
    // therefore holds the common file, entry 2 shares it, and the last entry, 249999, is odd and
    // shares nothing.
    for (int i = 0; i < kEntries; ++i)
        text << "<NamData NamID=\"206\" File=\"nam/" << (i % 2 == 0 ? juce::String ("same") : juce::String (i)) << ".syx\"/>";
    text << "</Bundle-Map>";
    juce::String error;
    const auto root = ParseUntrustedXml (text.getData(), text.getDataSize(), &error);
    ASSERT_NE (root, nullptr) << error;
    BUNDLE_MAP map;
    // ParseXml sets the shared flags itself, as the checks below run before any call to
    // MarkSharedFiles.
    ASSERT_TRUE (map.ParseXml (*root, error)) << error;
    ASSERT_EQ (map.nams.size(), kEntries);
    EXPECT_FALSE (map.nams[0]->shared);
    EXPECT_FALSE (map.nams[1]->shared);
    EXPECT_TRUE (map.nams[2]->shared);
    EXPECT_FALSE (map.nams[kEntries - 1]->shared);

    // Parsing fills in names but no contents, and MarkSharedFiles takes data into account, so the
    // entries get some first.
    for (auto* n : map.nams)
        n->data = SysEx (0x54, 4, 1);
    for (int i = 0; i < kEntries; ++i)
    {
        auto* c = map.cabs.add (new BUNDLE_CAB());
        // Cabs 0 to 9 have files of their own, and all later ones name the file of cab 9, the one
        // cab left without data.
        c->file = i < 10 ? juce::String ("cabs/" + juce::String (i) + ".syx") : juce::String ("cabs/9.syx");
        if (i != 9)
            c->data = SysEx (0x7A, 4, 2);
    }
    map.MarkSharedFiles();
    EXPECT_TRUE (map.nams[kEntries - 2]->shared);
    EXPECT_FALSE (map.cabs[8]->shared);
    EXPECT_FALSE (map.cabs[10]->shared); // cab 9 has no data, so the first with data holds the file
    EXPECT_TRUE (map.cabs[11]->shared);
}
