/*
 * Tests how blocks saved on other models or firmware are accepted, refused or translated for a
 * model 16 device. The first tests check the decision alone, the next run translations through
 * FakeLink, whose hooks log the messages they are asked to build, and the last use the device
 * link's own hooks and layouts. A translation parses stored messages into values, converts them
 * per channel and rebuilds a header, chunks of at most 256 values and an end. Data whose layout
 * cannot be carried over is kept and marked.
 */
#include "model/library/Vort3BlockLibraryManager.h"

#include "device/link/SysExMessageSplitter.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "device/presets/Era3PresetFamilyInfo.h"

#include <gtest/gtest.h>

namespace
{
const LIBRARY_MODEL_ROW* const kModel16 = Vort3BlockLibraryManager::kConnectedModelRows;
const LIBRARY_MODEL_ROW* const kOtherModels = Vort3BlockLibraryManager::kFamilyModelRows;

struct Library : Vort3BlockLibraryManager
{
    Library (int major, int minor)
    {
        AddSupportedModels (kModel16);
        AddSupportedModels (kOtherModels);
        SetDeviceVersion (16, (uint8_t) major, (uint8_t) minor);
    }

    int Check (int model, int major, int minor, int type, bool& translate)
    {
        const LIBRARY_BLOCK_HEADER h { model, major, minor };
        // Cleared first, so a true left from an earlier call cannot be taken for the result.
        translate = false;
        return CheckBlockCompatibility (&h, type, translate);
    }
};

DEVICE_INFO Version (uint32_t major, uint32_t minor, uint8_t model)
{
    DEVICE_INFO info;
    info.major = major;
    info.minor = minor;
    info.model = model;
    return info;
}

/** Fake block-data messages: "B" model blockId then the values, one record per message kind. */
struct FakeLink
{
    static juce::MemoryBlock Encode (uint8_t model, int blockId, const std::vector<uint16_t>& values)
    {
        juce::MemoryOutputStream out;
        out.writeByte ('B');
        out.writeByte ((char) model);
        out.writeShort ((short) blockId);
        for (auto v : values)
            out.writeShort ((short) v);
        return out.getMemoryBlock();
    }

    // The hooks capture this, so the FakeLink must live as long as they are called. In return, a
    // test may change channels or targetParams after handing the hooks over.
    BLOCK_TRANSLATION_HOOKS Hooks()
    {
        BLOCK_TRANSLATION_HOOKS h;
        h.parse = [] (const juce::MemoryBlock& m, uint8_t& model, int& blockId, std::vector<uint16_t>& values)
        {
            // The head takes 4 bytes and each value 2, so an odd size means that a value was cut.
            if (m.getSize() < 4 || m[0] != 'B' || m.getSize() % 2 != 0)
                return false;
            juce::MemoryInputStream in (m, false);
            in.readByte();
            model = (uint8_t) in.readByte();
            blockId = (uint16_t) in.readShort();
            values.clear();
            while (! in.isExhausted())
                values.push_back ((uint16_t) in.readShort());
            return true;
        };
        h.channelCount = [this] (uint8_t, int) { return channels; };
        h.paramCount = [this] (uint8_t, int) { return targetParams; };
        // Folds model and firmware into one number that a test can check: 16 with 31.4 gives
        // 1600000 + 7936 + 4 = 1607940.
        h.paramSpace = [] (uint8_t model, uint32_t major, uint32_t minor) { return (int) (model * 100000 + major * 256 + minor); };
        h.convert = [this] (const juce::String&, uint8_t, uint8_t, int ts, int ss, int, int n, const uint16_t* src, uint16_t* dst, int targetCount)
        {
            spaces = { ts, ss };
            // Adding 1 tells converted values from copied ones. Targets beyond the source are not
            // written here, so they show what the caller had put there.
            for (int i = 0; i < juce::jmin (n, targetCount); ++i)
                dst[i] = (uint16_t) (src[i] + 1);
        };
        // The log keeps block id and count for a header, and count and first value for a chunk.
        // The returned letter is enough to check the order of the joined messages.
        h.buildHeader = [this] (uint8_t, int blockId, int count) { layout.add ("H" + juce::String (blockId) + ":" + juce::String (count)); return juce::MemoryBlock ("H", 1); };
        h.buildChunk = [this] (uint8_t, const uint16_t* v, int count) { layout.add ("C" + juce::String (count) + ":" + juce::String (v[0])); return juce::MemoryBlock ("C", 1); };
        h.buildEnd = [this] (uint8_t) { layout.add ("E"); return juce::MemoryBlock ("E", 1); };
        return h;
    }

    int channels = 2;
    int targetParams = 300;
    std::pair<int, int> spaces;
    juce::StringArray layout;
};
} // namespace

TEST (Vort3BlockLibraryManager, ConnectedModelBlocksTranslateByTypeAndFirmware)
{
    // A block newer than the device gives 8. The others here are accepted, and translated if older
    // than a limit that depends on the effect type: for type 11, 25.10 is translated and 26.0 is
    // not, since the major number counts before the minor. Bit 0x40 of the major number is the
    // beta mark and is left out of the comparison: 0x60 counts as 32 and 0x61 as 33.
    const struct { int libMajor, libMinor, type, blockMajor, blockMinor, code; bool translate; } cases[] = {
        { 31, 4, 10, 31, 3, 0, true },
        { 31, 4, 10, 31, 4, 0, false },
        { 31, 4, 10, 31, 5, 8, false },
        { 31, 4, 10, 20, 0, 0, true },
        { 28, 0, 11, 25, 10, 0, true },
        { 28, 0, 11, 26, 0, 0, false },
        { 31, 4, 23, 31, 2, 0, true },
        { 31, 4, 23, 31, 3, 0, false },
        { 31, 4, 44, 30, 9, 0, true },
        { 31, 4, 12, 1, 0, 0, false },
        { 0x60, 0, 10, 32, 0, 0, false }, // beta mark on the device is ignored
        { 32, 0, 35, 0x60, 0, 0, false }, // and on the block
        { 33, 0, 13, 0x61, 0, 0, false },
    };
    for (const auto& c : cases)
    {
        Library lib (c.libMajor, c.libMinor);
        bool translate = true;
        EXPECT_EQ (lib.Check (16, c.blockMajor, c.blockMinor, c.type, translate), c.code)
            << c.libMajor << "." << c.libMinor << " type " << c.type << " block " << c.blockMajor << "." << c.blockMinor;
        if (c.code == 0)
        {
            EXPECT_EQ (translate, c.translate) << c.type << " " << c.blockMajor << "." << c.blockMinor;
        }
    }
}

TEST (Vort3BlockLibraryManager, OtherModelsFollowTheirRows)
{
    Library lib (31, 4);
    bool translate = false;
    // Model 17 is accepted but needs translation. Model 18 is refused for its firmware 0.99, and
    // model 20 as a model, with the same code as a null header.
    EXPECT_EQ (lib.Check (17, 1, 0, 10, translate), 0);
    EXPECT_TRUE (translate);
    EXPECT_EQ (lib.Check (18, 0, 99, 10, translate), 8);
    EXPECT_EQ (lib.Check (20, 5, 0, 10, translate), 7);
    EXPECT_EQ (lib.CheckBlockCompatibility (nullptr, 10, translate), 7);
}

TEST (Vort3BlockLibraryManager, TranslatedBlockIsRechunkedIn256Values)
{
    Library lib (31, 4);
    FakeLink link;
    lib.SetTranslationHooks (link.Hooks());

    // 560 values over 2 channels are 280 per channel, each widened to 300, so 600 in all: 256 +
    // 256 + 88. The last chunk starts at index 512, which is channel 1, parameter 212: source
    // value 280 + 212 = 492, plus 1 from the conversion.
    std::vector<uint16_t> source (2 * 280);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (uint16_t) i;
    auto data = FakeLink::Encode (17, 58, source);
    DEVICE_INFO header;
    // 0x41 is major 1 with the beta mark; the source space expected below is computed from the
    // bare 1.
    header.major = 0x41;
    header.model = 17;
    ASSERT_EQ (lib.TranslateToModel (header, 16, data), 0);

    EXPECT_EQ (link.layout, juce::StringArray ({ "H58:600", "C256:1", "C256:257", "C88:493", "E" }));
    EXPECT_EQ (data, juce::MemoryBlock ("HCCCE", 5));
    EXPECT_EQ (link.spaces, (std::pair<int, int> { 1600000 + 31 * 256 + 4, 1700000 + 1 * 256 }));
}

TEST (Vort3BlockLibraryManager, ExactMultipleOf256GivesNoEmptyChunk)
{
    Library lib (31, 4);
    FakeLink link;
    link.channels = 1;
    link.targetParams = 512;
    lib.SetTranslationHooks (link.Hooks());
    // Ten source values meet 512 targets: the first chunk starts with 7 + 1 = 8, the second lies
    // past the source and starts with 0. After two full chunks nothing is left, so the end must
    // follow at once.
    auto data = FakeLink::Encode (16, 3, std::vector<uint16_t> (10, 7));
    ASSERT_EQ (lib.TranslateToModel (Version (31, 3, 16), 16, data), 0);
    EXPECT_EQ (link.layout, juce::StringArray ({ "H3:512", "C256:8", "C256:0", "E" }));
}

TEST (Vort3BlockLibraryManager, UnconvertibleBlocksGive9AndStayAsTheyWere)
{
    Library lib (31, 4);
    FakeLink link;
    link.channels = 4;
    lib.SetTranslationHooks (link.Hooks());
    // 10 values cannot be shared evenly among 4 channels, so the block is refused, and its data
    // must still be what it was before the call.
    auto uneven = FakeLink::Encode (17, 58, std::vector<uint16_t> (10, 1));
    const auto before = uneven;
    EXPECT_EQ (lib.TranslateToModel (Version (1, 0, 17), 16, uneven), 9);
    EXPECT_EQ (uneven, before);

    juce::MemoryBlock empty;
    EXPECT_EQ (lib.TranslateToModel (Version (1, 0, 17), 16, empty), 9);
    // With 0 channels there is no size per channel to work out, so this too has to end in 9.
    link.channels = 0;
    auto none = FakeLink::Encode (17, 58, {});
    EXPECT_EQ (lib.TranslateToModel (Version (1, 0, 17), 16, none), 9);
}

TEST (Vort3BlockLibraryManager, EntryNeedingTranslationWithoutDataIsRejected)
{
    Library lib (31, 4);
    FakeLink link;
    lib.SetTranslationHooks (link.Hooks());
    auto entry = std::make_unique<BlockLibraryEntry> (10);
    entry->SetDeviceVersion (17, 1, 0);
    int32_t result = 0;
    // A model 17 block must be translated, but this entry has no messages yet. A refused entry
    // stays with the caller, which is why it can be completed and added again below.
    EXPECT_EQ (lib.AddLoadedEntry (entry, result), 0);
    EXPECT_EQ (result, 9);

    entry->SetBlockData (FakeLink::Encode (17, 58, std::vector<uint16_t> (4, 1)), false);
    // Records are translated like the block data. These 2 values are one per channel, padded to
    // 300 each, so the record ends up as the same five messages.
    entry->AddRecord (3, FakeLink::Encode (17, 59, std::vector<uint16_t> (2, 1)));
    EXPECT_NE (lib.AddLoadedEntry (entry, result), 0);
    EXPECT_EQ (result, 0);
    auto* added = lib.GetEntry (0);
    juce::MemoryBlock translated;
    ASSERT_TRUE (added->GetBlockData (translated));
    EXPECT_EQ (translated, juce::MemoryBlock ("HCCCE", 5));
    EXPECT_EQ (added->GetRecord (0)->data, juce::MemoryBlock ("HCCCE", 5));
}

TEST (Vort3BlockLibraryManager, DeviceLinkMessagesAreParsedAndRebuilt)
{
    // The device link's own messages for a block of 600 values come back out of the
    // default hooks as header, chunks of 256, 256 and 88, and end.
    auto hooks = Era3BlockLibraryManager::DefaultTranslationHooks();
    std::vector<uint16_t> values (600);
    // The values go up to 599 * 7 = 4193, more than one 7-bit MIDI data byte can hold.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = (uint16_t) (i * 7);

    juce::MemoryBlock messages = hooks.buildHeader (16, 42, 600);
    for (size_t at = 0; at < values.size(); at += 256)
    {
        const auto chunk = hooks.buildChunk (16, values.data() + at, (int) juce::jmin ((size_t) 256, values.size() - at));
        messages.append (chunk.getData(), chunk.getSize());
    }
    const auto end = hooks.buildEnd (16);
    messages.append (end.getData(), end.getSize());

    uint8_t model = 0;
    int blockId = 0;
    std::vector<uint16_t> back;
    ASSERT_TRUE (hooks.parse (messages, model, blockId, back));
    EXPECT_EQ (model, 16);
    EXPECT_EQ (blockId, 42);
    EXPECT_EQ (back, values);

    std::vector<int> chunkSizes;
    SysExMessageSplitter splitter;
    splitter.SetData (messages.getData(), (int) messages.getSize(), 0xFF);
    juce::MemoryBlock one;
    while (splitter.GetNextMessage (one))
    {
        std::vector<int32_t> chunk;
        // The header and end messages do not read as data chunks, so they add no size to the list.
        if (ReadBlockDataChunk (juce::MidiMessage (one.getData(), (int) one.getSize()), chunk))
            chunkSizes.push_back ((int) chunk.size());
    }
    EXPECT_EQ (chunkSizes, (std::vector<int> { 256, 256, 88 }));
}

TEST (Vort3BlockLibraryManager, ModelSeventeenBlockIsTranslatedIntoModelSixteen)
{
    // A Chorus: its layout is one on both models (an Amp's is not, and stays as saved).
    const int amp = GetEffectIdOfType (16);
    const int channels = GetChannelCountForModel (17, amp);
    const int sourceParams = GetParamCountForModel (17, amp);
    ASSERT_GT (channels, 0);
    ASSERT_GT (sourceParams, 0);

    juce::MemoryBlock messages;
    {
        auto hooks = Era3BlockLibraryManager::DefaultTranslationHooks();
        std::vector<uint16_t> values ((size_t) (channels * sourceParams), 3);
        messages = hooks.buildHeader (17, amp, (int) values.size());
        for (size_t at = 0; at < values.size(); at += 256)
        {
            const auto chunk = hooks.buildChunk (17, values.data() + at, (int) juce::jmin ((size_t) 256, values.size() - at));
            messages.append (chunk.getData(), chunk.getSize());
        }
        const auto end = hooks.buildEnd (17);
        messages.append (end.getData(), end.getSize());
    }

    // No hooks are set here, so the translation runs with the manager's own.
    Library lib (31, 4);
    auto entry = std::make_unique<BlockLibraryEntry> (16);
    entry->SetDeviceVersion (17, 1, 0);
    entry->SetBlockData (messages, false);
    int32_t result = -1;
    ASSERT_NE (lib.AddLoadedEntry (entry, result), 0);
    EXPECT_EQ (result, 0);

    juce::MemoryBlock translated;
    ASSERT_TRUE (lib.GetEntry (0)->GetBlockData (translated));
    uint8_t model = 0;
    int blockId = 0;
    std::vector<uint16_t> values;
    ASSERT_TRUE (Era3BlockLibraryManager::DefaultTranslationHooks().parse (translated, model, blockId, values));
    EXPECT_EQ (model, 16);
    EXPECT_EQ (blockId, amp);
    // The channel count is the same as before, while each channel now has as many values as model
    // 16 has parameters for this effect.
    EXPECT_EQ ((int) values.size(), channels * GetParamCountForModel (16, amp));
}

namespace
{
/** A block's data messages for a model as the device link builds them. */
juce::MemoryBlock BlockMessages (uint8_t model, int blockId, const std::vector<uint16_t>& values)
{
    const auto h = Era3BlockLibraryManager::DefaultTranslationHooks();
    auto out = h.buildHeader (model, blockId, (int) values.size());
    for (size_t at = 0; at < values.size(); at += 256)
    {
        const auto chunk = h.buildChunk (model, values.data() + at, (int) juce::jmin<size_t> (256, values.size() - at));
        out.append (chunk.getData(), chunk.getSize());
    }
    const auto end = h.buildEnd (model);
    out.append (end.getData(), end.getSize());
    return out;
}
} // namespace

// Issue 156: a stored Amp of model 17 was fitted to model 16 with every index kept.
TEST (Vort3BlockLibraryManager, AStoredBlockOfALayoutThatCannotBeCarriedKeepsItsDataAndIsMarked)
{
    Library lib (33, 2);
    std::vector<uint16_t> amp (4 * 142), chorus (4 * 32), modifier (25);
    // Rising values differ at each position, so a shifted or reordered parameter would show.
    for (size_t i = 0; i < amp.size(); ++i)
        amp[i] = (uint16_t) (i + 1);
    for (size_t i = 0; i < chorus.size(); ++i)
        chorus[i] = (uint16_t) (i + 7);
    const auto ampData = BlockMessages (17, 58, amp), modifierData = BlockMessages (17, 3, modifier);

    auto entry = std::make_unique<BlockLibraryEntry> (10);
    entry->SetDeviceVersion (17, 13, 0);
    entry->SetBlockData (ampData, false);
    entry->AddRecord (4, modifierData);
    int32_t result = -1;
    // Accepted with 0, not refused with 9: a layout that cannot be carried over is no error. The
    // entry keeps its messages, and two separate marks tell whether the settings or the modifiers
    // were left behind.
    ASSERT_NE (lib.AddLoadedEntry (entry, result), 0);
    EXPECT_EQ (result, 0);
    const auto* added = lib.GetEntry (0);
    EXPECT_TRUE (added->AreSettingsNotCarried());
    EXPECT_TRUE (added->AreModifiersNotCarried());
    juce::MemoryBlock kept;
    ASSERT_TRUE (added->GetBlockData (kept));
    EXPECT_EQ (kept, ampData); // as saved, never sent

    // A Chorus shares its layout: fitted and sent; its Modifier's layout differs.
    auto second = std::make_unique<BlockLibraryEntry> (16);
    second->SetDeviceVersion (17, 13, 0);
    second->SetBlockData (BlockMessages (17, 78, chorus), false);
    second->AddRecord (4, modifierData);
    ASSERT_NE (lib.AddLoadedEntry (second, result), 0);
    const auto* carried = lib.GetEntry (1);
    EXPECT_FALSE (carried->AreSettingsNotCarried());
    EXPECT_TRUE (carried->AreModifiersNotCarried());
    ASSERT_TRUE (carried->GetBlockData (kept));
    // The same 128 values rebuilt for model 16; the model passed to the builder is the one
    // difference.
    EXPECT_EQ (kept, BlockMessages (16, 78, chorus));
    // Block data and records are judged separately, so a fitted block can sit beside a record left
    // as saved.
    EXPECT_EQ (carried->GetRecord (0)->data, modifierData);
}
