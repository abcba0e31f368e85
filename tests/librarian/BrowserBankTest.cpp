/*
 * Checks how a list of browser entries becomes the bytes of a bank file. Preset and cab dumps pass
 * through unchanged in list order, while NAM entries are decoded or read as records and encoded
 * again for consecutive slots. The NAM test splits the finished bank back into messages and
 * decodes each one, so it checks the round trip and not just the size. The fixtures supply the
 * dumps, and the two helpers below wrap them as entries.
 */
#include "librarian/BrowserBank.h"
#include "device/link/DeviceProtocol.h"
#include "librarian/BrowserFixtures.h"

#include <gtest/gtest.h>

using namespace browserfix;

namespace
{
std::unique_ptr<BROWSER_DATA> Entry (int kind, const juce::MemoryBlock& data)
{
    auto e = std::make_unique<BROWSER_DATA>();
    e->kind = kind;
    e->data = data;
    return e;
}

juce::MemoryBlock NamFileRecord (const juce::String& name)
{
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    // The result is not looked at here, so a test that needs the real model skips first when the
    // shared file is absent.
    ReadNamRecord (SharedDataFile ("nam/A2.nam"), *record);
    CopyToNamTextField (name, kNamTextLength, record->name);
    return { record.get(), sizeof (NAM_MODEL_RECORD) };
}
} // namespace

TEST (BrowserBank, PresetsAndCabsConcatenateByteForByteAndWavsAddNothing)
{
    BrowserEntries entries;
    const auto a = Preset ("A"), b = Preset ("B"), cab = CabDump ("C");
    entries.push_back (Entry (BROWSER_KIND_PRESET, a));
    entries.push_back (Entry (BROWSER_KIND_WAV_MONO, {}));
    entries.push_back (Entry (BROWSER_KIND_PRESET, b));
    entries.push_back (Entry (BROWSER_KIND_CAB_DUMP, cab));
    // Starting at -1 shows that the call itself sets the count to 0.
    int failed = -1;
    EXPECT_EQ (BuildBrowserBank (entries, BROWSE_PRESETS, kModel, failed), Join ({ a, b, cab }));
    EXPECT_EQ (failed, 0);
    BrowserEntries none;
    EXPECT_EQ (BuildBrowserBank (none, BROWSE_CABS, kModel, failed).getSize(), 0u);
}

TEST (BrowserBank, NamEntriesTakeTheNextSlotsAndUnusableOnesAreCounted)
{
    RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
    BrowserEntries entries;
    entries.push_back (Entry (BROWSER_KIND_NAM_FILE, NamFileRecord ("First")));
    entries.push_back (Entry (BROWSER_KIND_NAM_FILE, juce::MemoryBlock (100, true))); // too short for a record
    // The dumps carry slots 9 and 40, yet slots 1 and 2 are expected below, so the bank must
    // renumber them.
    entries.push_back (Entry (BROWSER_KIND_NAM_DUMP, NamDump ("Second", "M", 9)));
    entries.push_back (Entry (BROWSER_KIND_WAV_MONO, {}));
    entries.push_back (Entry (BROWSER_KIND_NAM_DUMP, NamDump ("Third", "M", 40)));

    int failed = 0;
    // NamDump encodes for kModel, 0x10. Asking for 0x11 proves that the header's model is replaced
    // too.
    const auto bank = BuildBrowserBank (entries, BROWSE_NAM_MODELS, 0x11, failed);
    EXPECT_EQ (failed, 2);
    EXPECT_EQ (FormatUnusableNamText (failed), "2 items do not contain a valid NAM model and will not be saved.");
    EXPECT_EQ (FormatUnusableNamText (1), "1 item does not contain a valid NAM model and will not be saved.");

    std::vector<juce::MemoryBlock> dumps;
    SplitSysExMessages (bank, FUNC_NAM_HEADER, 0x11, dumps);
    ASSERT_EQ (dumps.size(), 3u);
    const char* names[] = { "First", "Second", "Third" };
    for (int i = 0; i < 3; ++i)
    {
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        // Both values start at 99, which no expected result equals, so a decode that leaves them
        // untouched fails.
        uint8_t bankNumber = 99;
        uint16_t slot = 99;
        ASSERT_TRUE (DecodeNamDump (dumps[(size_t) i], *record, bankNumber, slot)) << i;
        EXPECT_EQ (bankNumber, 0);
        EXPECT_EQ (slot, i);
        EXPECT_EQ (GetNamTextField (record->name), names[i]);
        uint8_t model = 0;
        ASSERT_TRUE (ParseSysExHeaderModel (dumps[(size_t) i], model));
        EXPECT_EQ (model, 0x11);
    }
}

TEST (BrowserBank, ConversionRefusesOtherKindsAndLeavesNothing)
{
    // Old contents make the size checks meaningful: a refusal must also empty the block.
    juce::MemoryBlock out ("junk", 4);
    EXPECT_FALSE (ConvertNamEntryToSysEx (*Entry (BROWSER_KIND_PRESET, Preset ("P")), 0, kModel, out));
    EXPECT_EQ (out.getSize(), 0u);
    // The right kind is not enough, as the data must also decode as a NAM dump.
    EXPECT_FALSE (ConvertNamEntryToSysEx (*Entry (BROWSER_KIND_NAM_DUMP, Preset ("P")), 0, kModel, out));
    EXPECT_EQ (out.getSize(), 0u);
}
