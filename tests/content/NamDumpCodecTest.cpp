/*
 * Turns NAM_MODEL_RECORDs into SysEx dumps and back, and edits the messages in between to pin down
 * what the decoder accepts. Record builds a filled record, Messages splits its dump into single
 * messages, a test changes some of them, and Join and Decode take the result back in. Reseal makes
 * the checksum right again after an edit, so that a deeper check is the one under test.
 * Retargeting and the conversion from a .nam file are then tested against the same layout. The
 * last two tests read model files from the shared data.
 */
#include "content/NamDumpCodec.h"

#include "content/NamFileReader.h"
#include "device/link/SysExUtils.h"
#include "support/SharedData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Held on the heap because the record carries both weight blocks. Fields not set here keep what
// SetDefaultNamRecord gave them.
std::unique_ptr<NAM_MODEL_RECORD> Record()
{
    auto r = std::make_unique<NAM_MODEL_RECORD>();
    SetDefaultNamRecord (*r);
    CopyToNamTextField ("Plexi Jump", kNamTextLength, r->name);
    CopyToNamTextField ("Someone", kNamTextLength, r->modeledBy);
    CopyToNamTextField ("Lead", kNamTextLength, r->channel);
    r->loudness = -20.0f;
    r->gain = 0.5f;
    for (int i = 0; i < kNamSmallWeights; ++i)
        r->smallModelWeights[i] = (float) i * 0.25f - 100.0f;
    // For i = 0 this gives -0.0, so the byte comparison in Same also checks that the sign of a
    // zero survives the trip.
    for (int i = 0; i < kNamLargeWeights; ++i)
        r->largeModelWeights[i] = -(float) i * 0.125f;
    r->weightsHash[0] = 0xEE;
    r->sens = 3.0f;
    r->inUse = 1;
    return r;
}

/** The record as it comes back from a dump: the image carries neither channel nor options. */
std::unique_ptr<NAM_MODEL_RECORD> AsReturned (const NAM_MODEL_RECORD& r)
{
    auto back = std::make_unique<NAM_MODEL_RECORD> (r);
    std::memset (back->channel, 0, 32);
    std::memset (back->options, 0, 32);
    back->inUse = 1;
    return back;
}

// Compares bytes, not values, so a float has to return with the very same bits.
bool Same (const NAM_MODEL_RECORD& a, const NAM_MODEL_RECORD& b) { return std::memcmp (&a, &b, sizeof (a)) == 0; }

// One entry per message, so that a test can drop, repeat or alter a single one before Join.
std::vector<Bytes> Messages (const NAM_MODEL_RECORD& r, uint8_t bank, uint16_t slot, uint8_t model)
{
    juce::OwnedArray<juce::MidiMessage> built;
    BuildNamUploadMessages (r, bank, slot, model, built);
    std::vector<Bytes> out;
    for (const auto* m : built)
        out.emplace_back (m->getRawData(), m->getRawData() + m->getRawDataSize());
    return out;
}

juce::MemoryBlock Join (const std::vector<Bytes>& messages)
{
    juce::MemoryBlock block;
    for (const auto& m : messages)
        block.append (m.data(), m.size());
    return block;
}

// The checksum is the last byte but one and covers everything before it. An edit that changes the
// length must be finished before this is called.
void Reseal (Bytes& m) { m[m.size() - 2] = ComputeSysExChecksum (m.data(), (int) m.size() - 2); }

// 0xAA and 0xBBBB are values no test sends, so finding them after a decode means that no header
// was taken.
struct DECODED
{
    bool ok = false;
    uint8_t bank = 0xAA;
    uint16_t slot = 0xBBBB;
    std::unique_ptr<NAM_MODEL_RECORD> record = std::make_unique<NAM_MODEL_RECORD>();
};

DECODED Decode (const juce::MemoryBlock& dump)
{
    DECODED d;
    // Filled with junk first, so a field the decoder fails to write shows up both on success and
    // on refusal.
    std::memset (d.record.get(), 0x33, sizeof (NAM_MODEL_RECORD));
    d.ok = DecodeNamDump (dump, *d.record, d.bank, d.slot);
    return d;
}

Bytes Of (std::initializer_list<int> bytes)
{
    Bytes b;
    for (int x : bytes)
        b.push_back ((uint8_t) x);
    return b;
}
} // namespace

TEST (NamDumpCodec, ARecordTravelsAsHeaderDataAndEnd)
{
    const auto r = Record();
    const auto messages = Messages (*r, 0, 5, 0x10);
    ASSERT_EQ (messages.size(), (size_t) kNamDumpMessages);
    // From byte 6 on: bank, slot as two 7-bit groups with the low one first, and the word count as
    // three. 00 00 01 is 1 << 14 = 16384 words. The checksum is the XOR of bytes 0 to 11 cut to
    // seven bits: 0xC5 becomes 0x45.
    EXPECT_EQ (messages.front(), Of ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x54, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x45, 0xF7 }));
    // 128 messages of 128 words make the 16384. A word takes five bytes of seven bits, so a
    // message has 8 + 640 + 2 = 650 bytes. The bytes 00 01 at 6 and 7 are the count, 128; there is
    // no position, so the order of the messages places the words.
    for (size_t k = 1; k <= 128; ++k)
    {
        ASSERT_EQ (messages[k].size(), 650u) << k;
        EXPECT_EQ (Bytes (messages[k].begin(), messages[k].begin() + 8), Of ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x55, 0x00, 0x01 }));
    }
    // Six leading bytes, a 32-bit XOR in five 7-bit groups, the checksum and F7.
    EXPECT_EQ (messages.back().size(), 13u);
    EXPECT_EQ (messages.back()[5], 0x56);
    const auto dump = Join (messages);
    EXPECT_EQ ((int) dump.getSize(), kNamDumpBytes);

    // The two bytes already there must stay, since the dump is added behind them.
    juce::MemoryBlock appended ("ab", 2);
    AppendNamDump (*r, 0, 5, 0x10, appended);
    EXPECT_EQ (appended.getSize(), 2u + dump.getSize());

    const auto d = Decode (dump);
    ASSERT_TRUE (d.ok);
    EXPECT_EQ (d.bank, 0);
    EXPECT_EQ (d.slot, 5);
    EXPECT_TRUE (Same (*d.record, *AsReturned (*r)));
    juce::String name;
    EXPECT_TRUE (GetNamDumpName (dump, name));
    EXPECT_EQ (name, "Plexi Jump");
}

TEST (NamDumpCodec, OnlyTheLowBitsOfBankAndSlotAreSent)
{
    // The bank has 7 bits and the slot 14. So 200 is sent as 200 - 128 = 72, and 20000 as 20000 -
    // 16384 = 3616.
    const struct { uint8_t bank; uint16_t slot; uint8_t sentBank; uint16_t sentSlot; } cases[] = {
        { 127, 0, 127, 0 }, { 200, 20000, 72, 3616 }, { 0, 16383, 0, 16383 }, { 128, 16384, 0, 0 },
    };
    for (const auto& c : cases)
    {
        juce::MidiMessage header;
        BuildNamHeaderMessage (header, c.bank, c.slot, 0x12);
        ASSERT_EQ (header.getRawDataSize(), 14);
        EXPECT_EQ (header.getRawData()[4], 0x12);
        EXPECT_EQ (ReadSeptets (header, 6, 1), c.sentBank);
        EXPECT_EQ (ReadSeptets (header, 7, 2), c.sentSlot);
        EXPECT_EQ (ReadSeptets (header, 9, 3), (uint32_t) kNamImageWords);
        const auto d = Decode (Join (Messages (*Record(), c.bank, c.slot, 0x12)));
        EXPECT_TRUE (d.ok);
        EXPECT_EQ (d.bank, c.sentBank);
        EXPECT_EQ (d.slot, c.sentSlot);
    }
}

TEST (NamDumpCodec, ADamagedDumpIsRefusedWhole)
{
    using Edit = std::function<void (std::vector<Bytes>&)>;
    // Each edit breaks one rule. Where Reseal follows, the message is sound by its own checksum:
    // the changed word, for instance, can then be noticed only through the XOR in the end message.
    // The count 01 01 reads as 1 + 128 = 129 words where 128 are present. headerRead says whether
    // a usable header remains.
    const struct { const char* what; Edit edit; bool headerRead; } cases[] = {
        { "a data message missing", [] (auto& m) { m.erase (m.begin() + 40); }, true },
        { "a data message twice", [] (auto& m) { m.insert (m.begin() + 40, m[40]); }, true },
        { "the end's XOR wrong", [] (auto& m) { m.back()[6] ^= 1; Reseal (m.back()); }, true },
        { "a word changed", [] (auto& m) { m[3][100] ^= 1; Reseal (m[3]); }, true },
        { "a data checksum wrong", [] (auto& m) { m[7][m[7].size() - 2] ^= 1; }, true },
        { "the header's checksum wrong", [] (auto& m) { m[0][12] ^= 1; }, false },
        { "the end's checksum wrong", [] (auto& m) { m.back()[11] ^= 1; }, true },
        { "a message of another kind", [] (auto& m) { m[2][5] = 0x57; Reseal (m[2]); }, true },
        { "no header", [] (auto& m) { m.erase (m.begin()); }, false },
        { "no end", [] (auto& m) { m.pop_back(); }, true },
        { "cut short", [] (auto& m) { m.back().resize (8); }, true },
        { "a short header", [] (auto& m) { m[0].erase (m[0].begin() + 9, m[0].begin() + 12); Reseal (m[0]); }, false },
        { "a count beyond its words", [] (auto& m) { m[5][6] = 0x01; m[5][7] = 0x01; Reseal (m[5]); }, true },
        { "a short end", [] (auto& m) { m.back().erase (m.back().begin() + 7); Reseal (m.back()); }, true },
        { "a message run into the next", [] (auto& m) { m.insert (m.begin() + 2, Of ({ 0xF0, 0x00, 0x01, 0x74, 0x10 })); }, true },
    };
    for (const auto& c : cases)
    {
        auto messages = Messages (*Record(), 3, 77, 0x10);
        c.edit (messages);
        const auto d = Decode (Join (messages));
        EXPECT_FALSE (d.ok) << c.what;
        // A refusal must not leave half a model behind, even if the fault lies in the last
        // message.
        EXPECT_TRUE (IsDefaultNamRecord (*d.record)) << c.what;
        // A header read before the fault has given its bank and slot.
        EXPECT_EQ (d.bank, c.headerRead ? 3 : 0xAA) << c.what;
        EXPECT_EQ (d.slot, c.headerRead ? 77 : 0xBBBB) << c.what;
    }
    EXPECT_FALSE (Decode ({}).ok);
    juce::String name ("kept");
    EXPECT_FALSE (GetNamDumpName (juce::MemoryBlock ("\xF0\xF7", 2), name));
    EXPECT_EQ (name, "kept");
}

TEST (NamDumpCodec, HeadersAndEndsAfterTheFirstAreSkippedAndDataMayComeFirst)
{
    const auto r = Record();
    auto messages = Messages (*r, 1, 2, 0x10);
    const auto other = Messages (*r, 9, 9, 0x10);
    // A second header for bank 9, slot 9 in the middle and a second end at the back: the first
    // ones must win.
    messages.insert (messages.begin() + 60, other.front());
    messages.push_back (other.back());
    auto d = Decode (Join (messages));
    ASSERT_TRUE (d.ok);
    EXPECT_EQ (d.bank, 1);
    EXPECT_EQ (d.slot, 2);

    messages = Messages (*r, 1, 2, 0x10);
    // Header, data 1, data 2 become data 1, data 2, header. The data messages keep their own
    // order, which decides where their words go.
    std::rotate (messages.begin(), messages.begin() + 1, messages.begin() + 3); // two data messages ahead of the header
    d = Decode (Join (messages));
    ASSERT_TRUE (d.ok);
    EXPECT_TRUE (Same (*d.record, *AsReturned (*r)));
}

TEST (NamDumpCodec, TheDumpOfAnEmptySlotDecodesAsEmpty)
{
    std::vector<uint32_t> words;
    PackNamWordImage (*Record(), words);
    // Clearing the top byte of word 7 marks the image as an unused slot. The decoder then puts in
    // the name <EMPTY> and clears inUse, but leaves the other texts as sent.
    words[7] &= 0x00FFFFFFu;
    juce::OwnedArray<juce::MidiMessage> built;
    // Built from the altered words rather than from a record, so the XOR in the end message agrees
    // with the alteration.
    BuildNamImageMessages (words.data(), 0, 3, 0x10, built);
    juce::MemoryBlock dump;
    AppendNamMessages (built, dump);
    const auto d = Decode (dump);
    ASSERT_TRUE (d.ok);
    EXPECT_STREQ (d.record->name, "<EMPTY>");
    EXPECT_EQ (d.record->inUse, 0);
    EXPECT_STREQ (d.record->modeledBy, "Someone");
    juce::String name;
    EXPECT_TRUE (GetNamDumpName (dump, name));
    EXPECT_EQ (name, "<EMPTY>");
}

TEST (NamDumpCodec, RetargetingRewritesTheHeaderAndTheModelByte)
{
    const auto messages = Messages (*Record(), 0, 5, 0x10);
    const auto dump = Join (messages);

    juce::MemoryBlock out;
    ASSERT_TRUE (RetargetNamDump (dump, 127, 0, 0x10, out));
    ASSERT_EQ (out.getSize(), dump.getSize());
    auto* o = static_cast<const uint8_t*> (out.getData());
    // Only the bank, the slot and the checksum differ from the source header. With bank 0x7F and
    // slot 0 the XOR is 0xBF, sent as 0x3F.
    EXPECT_EQ (Bytes (o, o + 14), Of ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x54, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x01, 0x3F, 0xF7 }));
    EXPECT_EQ (std::memcmp (o + 14, static_cast<const uint8_t*> (dump.getData()) + 14, dump.getSize() - 14), 0)
        << "the rest unchanged";

    // The same output block is used again and must be replaced, not added to.
    ASSERT_TRUE (RetargetNamDump (dump, 2, 9, 0x12, out));
    o = static_cast<const uint8_t*> (out.getData());
    const auto d = Decode (out);
    ASSERT_TRUE (d.ok);
    EXPECT_EQ (d.bank, 2);
    EXPECT_EQ (d.slot, 9);
    size_t at = 14;
    for (size_t k = 1; k < messages.size(); ++k)
    {
        // The model byte is part of each message, so each checksum has to be made anew. The XOR in
        // the end message covers the words alone and stays as it was.
        auto expected = messages[k];
        expected[4] = 0x12;
        Reseal (expected);
        ASSERT_EQ (std::memcmp (o + at, expected.data(), expected.size()), 0) << k;
        at += expected.size();
    }

    // A header anywhere is rebuilt, the old one's values not carried.
    auto moved = messages;
    // The header moves from the front to index 4, behind four data messages.
    std::rotate (moved.begin(), moved.begin() + 1, moved.begin() + 5);
    // Were this count copied, the decode below would meet a header that does not match its data.
    // The right count has to be written afresh.
    moved[4][9] = 0x7F; // its word count
    Reseal (moved[4]);
    ASSERT_TRUE (RetargetNamDump (Join (moved), 4, 4, 0x10, out));
    EXPECT_EQ (Decode (out).bank, 4);
}

TEST (NamDumpCodec, RetargetingRefusesWhatIsNotOneDumpsMessagesEndToEnd)
{
    using Edit = std::function<void (std::vector<Bytes>&)>;
    // Retargeting walks the messages end to end and is stricter than the decoder in places: a
    // second header, which decoding skips, is refused here.
    const struct { const char* what; Edit edit; } cases[] = {
        { "two headers", [] (auto& m) { m.insert (m.begin() + 3, m[0]); } },
        { "no header", [] (auto& m) { m.erase (m.begin()); } },
        { "bytes between messages", [] (auto& m) { m[4].push_back (0x00); } },
        { "a message not starting with F0", [] (auto& m) { m[4].insert (m[4].begin(), 0x12); } },
        { "no F7 at the end", [] (auto& m) { m.back().pop_back(); } },
        { "a message of seven bytes", [] (auto& m) { m.insert (m.begin() + 1, Of ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x11, 0xF7 })); } },
    };
    for (const auto& c : cases)
    {
        auto messages = Messages (*Record(), 0, 5, 0x10);
        c.edit (messages);
        // Old contents show that a refusal empties the output instead of leaving an earlier dump
        // that could be taken for the new one.
        juce::MemoryBlock out ("old", 3);
        EXPECT_FALSE (RetargetNamDump (Join (messages), 127, 0, 0x10, out)) << c.what;
        EXPECT_TRUE (out.isEmpty()) << c.what;
    }
    juce::MemoryBlock out ("old", 3);
    EXPECT_FALSE (RetargetNamDump ({}, 127, 0, 0x10, out));
    EXPECT_TRUE (out.isEmpty());
}

TEST (NamDumpCodec, TheRealA2FileConvertsToTheScratchPadsDump)
{
    const auto file = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (file);
    juce::MemoryBlock out;
    int status = -1;
    ASSERT_TRUE (ConvertNamFileToSysEx (file, 127, 0, 0x10, out, &status));
    EXPECT_EQ (status, 0);
    ASSERT_EQ ((int) out.getSize(), kNamDumpBytes);
    const auto* o = static_cast<const uint8_t*> (out.getData());
    EXPECT_EQ (Bytes (o, o + 14), Of ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x54, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x01, 0x3F, 0xF7 }));
    // The end message holds the XOR over the words of the model, so these fixed bytes pin the
    // packed weights and texts without listing them.
    EXPECT_EQ (Bytes (o + out.getSize() - 13, o + out.getSize()),
               Of ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x56, 0x69, 0x37, 0x3C, 0x0C, 0x03, 0x2E, 0xF7 }));

    auto parsed = std::make_unique<NAM_MODEL_RECORD>();
    ASSERT_TRUE (ParseNamFile (file.loadFileAsString(), *parsed, nullptr));
    // Parsing alone leaves the name empty; the conversion fills it in, so the expected record
    // needs the same step.
    CopyToNamTextField ("A2", kNamTextLength, parsed->name); // from the file's name
    const auto d = Decode (out);
    ASSERT_TRUE (d.ok);
    EXPECT_EQ (d.bank, 127);
    EXPECT_EQ (d.slot, 0);
    EXPECT_TRUE (Same (*d.record, *AsReturned (*parsed)));
}

TEST (NamDumpCodec, AFileWithoutANameIsNamedAfterItselfAndARefusalAppendsNothing)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    const auto wavenet = SharedDataFile ("nam/wavenet.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    RW_SKIP_WITHOUT_SHARED_FILE (wavenet);
    TempFolder folder;
    const auto text = a2.loadFileAsString();
    // The name is cut to 31 characters, counted after conversion to one byte each, so the two
    // UTF-8 bytes of the accented letter count once. Only the last extension goes: Short.v2.nam
    // gives Short.v2. The second file also starts with a UTF-8 byte order mark, which must not
    // upset the parser.
    const struct { const char* fileName; const char* name; bool bom; } cases[] = {
        { "An \xc3\xa9xtremely long file name that runs on.nam", "An \xc3\xa9xtremely long file name tha", false },
        { "Short.v2.nam", "Short.v2", true },
    };
    for (const auto& c : cases)
    {
        const auto file = folder.Get().getChildFile (juce::String::fromUTF8 (c.fileName));
        juce::MemoryBlock bytes;
        if (c.bom)
            bytes.append ("\xEF\xBB\xBF", 3);
        bytes.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        juce::MemoryBlock out ("xy", 2);
        ASSERT_TRUE (ConvertNamFileToSysEx (file, 0, 1, 0x10, out, nullptr)) << c.fileName;
        // Unlike retargeting, the conversion appends, so the two bytes put there beforehand come
        // off first.
        out.removeSection (0, 2);
        juce::String name;
        EXPECT_TRUE (GetNamDumpName (out, name));
        EXPECT_EQ (name, juce::String::fromUTF8 (c.name));
    }

    for (const auto& refused : { wavenet, folder.Get().getChildFile ("missing.nam") })
    {
        juce::MemoryBlock out ("xy", 2);
        int status = -1;
        EXPECT_FALSE (ConvertNamFileToSysEx (refused, 127, 0, 0x10, out, &status));
        // Status 2 is a readable model of another architecture, 1 a file that cannot be used at
        // all, here one that does not exist.
        EXPECT_EQ (status, refused == wavenet ? 2 : 1);
        EXPECT_EQ (out, juce::MemoryBlock ("xy", 2));
    }
}
