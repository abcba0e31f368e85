/*
 * Checks how the device description sorts incoming files, what it derives from a unit's firmware
 * and capabilities, and how it rewrites preset, NAM and cab banks for new slots. Most tests first
 * hand the device a made-up version and capabilities through Connect, since the limits and refusal
 * texts depend on them. The files are SysEx images built in memory, some from bare messages with a
 * dummy payload and others from real dumps that are decoded again after the rewrite. Broken images
 * must be refused, or for cabs counted, without spoiling what is returned.
 */
#include "updater/device/VortaneIIIDevice.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/NamDumpCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "support/SharedData.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The two facts about a unit that the cases vary: its major firmware version and its number of
// presets.
struct DEVICE_SETUP
{
    int firmwareMajor;
    int presets; // 1024: the second hardware revision
};

const DEVICE_SETUP kMarkI { 33, 512 }, kMarkII { 33, 1024 };

// Puts the device in the state it has after a unit's version and capabilities have arrived. It can
// be called again to turn the same object into another unit.
void Connect (VortaneIIIDevice& device, const DEVICE_SETUP& setup)
{
    DEVICE_INFO info;
    info.model = 0x10;
    info.major = (uint32_t) setup.firmwareMajor;
    DEVICE_CAPS caps;
    caps.words[4] = (uint16_t) setup.presets;
    device.UpdateDeviceInfo (0x10, info, caps);
}

// A row of equal messages. The model defaults to 0x10, the connected unit; the cases with 0x11
// make files for the other model.
struct RUN
{
    uint8_t function;
    int count;
    uint8_t model = 0x10;
};

// Writes the leading bytes as they are and then the runs in order, each message with a valid
// frame.
juce::MemoryBlock Image (std::initializer_list<RUN> runs, std::initializer_list<uint8_t> leading = {})
{
    juce::MemoryBlock image;
    for (const auto byte : leading)
        image.append (&byte, 1);
    for (const auto& run : runs)
        for (int i = 0; i < run.count; ++i)
        {
            // The same dummy payload everywhere: only function byte, model and count set the
            // messages of the cases apart.
            const uint8_t payload[] = { 0x00, 0x01 };
            juce::MidiMessage m;
            BuildSysExMessage (m, run.function, payload, 2, run.model);
            image.append (m.getRawData(), (size_t) m.getRawDataSize());
        }
    return image;
}

// The expected type is a plain number, compared with the cast FILE_TYPE; the message is empty for
// files that are not refused with a text.
struct CLASSIFY_CASE
{
    const char* what;
    DEVICE_SETUP device;
    juce::MemoryBlock image;
    int type;
    const char* message;
};

// Most limits come in pairs on both sides of the edge: 1024 cabs are a bank and 1025 are refused,
// and one Plenix cab passes at firmware 17 but not at 16. The number of 0x77 messages grades
// presets: 1 gives type 3, 128 give 4 and 129 give 5.
std::vector<CLASSIFY_CASE> ClassifyCases()
{
    // Some cases pin which rule wins. A system file that also holds presets stays type 10, one
    // stray byte ahead of the first message makes a file unknown, and a cab of the other model is
    // accepted where its presets are refused.
    return {
        { "leading garbage", kMarkI, Image ({ { 0x77, 1 } }, { 0x00 }), 0, "" },
        { "header only", kMarkI, Image ({}, { 0xF0, 0x00, 0x01, 0x74, 0x10 }), 0, "" },
        { "bundle marker beside presets", kMarkI, Image ({ { 0x77, 3 }, { 0x46, 1 } }), 1,
          "The selected file is not supported by Firmlet. Please use Rigwright to transfer this file." },
        { "standard and Plenix cabs", kMarkII, Image ({ { 0x7A, 1 }, { 0x5A, 1 }, { 0x77, 2 } }), 1,
          "The seleted Cab Bank file contains both standard and Plenix IRs. This file can not be imported." },
        { "one cab", kMarkI, Image ({ { 0x7A, 1 } }), 7, "" },
        { "1024 cabs", kMarkI, Image ({ { 0x7A, 1024 } }), 8, "" },
        { "1025 cabs", kMarkI, Image ({ { 0x7A, 1025 } }), 1,
          "The Vortane III Mark I does not support Cab bank files with more than 1024 IRs." },
        { "64 Plenix on Mark II", kMarkII, Image ({ { 0x5A, 64 } }), 8, "" },
        { "65 Plenix on Mark II", kMarkII, Image ({ { 0x5A, 65 } }), 1,
          "The Vortane III Mark II does not support Plenix(tm) IR bank files with more than 64 IRs." },
        { "Plenix bank on Mark I", kMarkI, Image ({ { 0x5A, 2 } }), 1,
          "The Vortane III Mark I does not support Plenix(tm) Bank files." },
        { "one Plenix above 16", { 17, 512 }, Image ({ { 0x5A, 1 } }), 7, "" },
        { "one Plenix at 16", { 16, 512 }, Image ({ { 0x5A, 1 } }), 1,
          "The Vortane III Mark I does not support Plenix(tm) IR files. Please install firmware 17.00 or greater." },
        { "one preset", kMarkI, Image ({ { 0x77, 1 }, { 0x78, 1 }, { 0x79, 1 } }), 3, "" },
        { "128 presets", kMarkI, Image ({ { 0x77, 128 } }), 4, "" },
        { "129 presets", kMarkI, Image ({ { 0x77, 129 } }), 5, "" },
        { "one NAM model", kMarkI, Image ({ { 0x54, 1 }, { 0x55, 3 } }), 18, "" },
        { "129 NAM models on Mark I", kMarkI, Image ({ { 0x54, 129 } }), 1,
          "The Vortane III Mark I does not support NAM bank files with more than 128 models." },
        { "129 NAM models on Mark II", kMarkII, Image ({ { 0x54, 129 } }), 19, "" },
        { "NAM at 32", { 32, 512 }, Image ({ { 0x54, 1 } }), 1,
          "The connected Vortane III Mark I version does not support NAM files. Please install firmware 33.00 or greater." },
        { "Spherova at 21", { 21, 512 }, Image ({ { 0x5D, 1 } }), 1,
          "The connected Vortane III Mark I version does not support Spherova(tm) files. Please install firmware 22.00 or greater." },
        { "Spherova at 22", { 22, 512 }, Image ({ { 0x5D, 1 } }), 14, "" },
        { "Kova3 preset", kMarkI, Image ({ { 0x77, 1, 0x11 } }), 2,
          "The selected file is for the Kova3 and is not valid for the Vortane III Mark I." },
        { "Kova3 cab", kMarkI, Image ({ { 0x7A, 1, 0x11 } }), 7, "" },
        { "Kova3 file of nothing known", kMarkI, Image ({ { 0x01, 1, 0x11 } }), 2,
          "The selected file is for the Kova3 and is not valid for the Vortane III Mark I." },
        { "system", kMarkI, Image ({ { 0x51, 1 }, { 0x52, 2 }, { 0x77, 4 } }), 10, "" },
        { "firmware", kMarkI, Image ({ { 0x7D, 1 }, { 0x7E, 5 }, { 0x7F, 1 } }), 11, "" },
        { "data image", kMarkI, Image ({ { 0x6D, 1 } }), 12, "" },
        { "foot controller firmware", kMarkI, Image ({ { 0x04, 1 } }), 13, "" },
        { "nothing known", kMarkI, Image ({ { 0x01, 2 } }), 0, "" },
    };
}

// Returns the message from its F0 at the given offset up to and including the next F7, hence the +
// 1 in the length.
juce::MidiMessage MessageAt (const juce::MemoryBlock& image, size_t at)
{
    const auto* data = static_cast<const uint8_t*> (image.getData());
    size_t end = at;
    while (end < image.getSize() && data[end] != 0xF7)
        ++end;
    return MakeSysExMessage (data + at, end - at + 1);
}

/** Offsets of every message of the image (each starts with F0). */
std::vector<size_t> MessageStarts (const juce::MemoryBlock& image)
{
    std::vector<size_t> starts;
    const auto* data = static_cast<const uint8_t*> (image.getData());
    // Scanning for F0 is enough because the data bytes inside a SysEx message stay below 0x80.
    for (size_t i = 0; i < image.getSize(); ++i)
        if (data[i] == 0xF0)
            starts.push_back (i);
    return starts;
}

bool ChecksumHolds (const juce::MidiMessage& m)
{
    const int n = m.getRawDataSize();
    // The shortest message has 8 bytes: F0, three id bytes, model, function, checksum and F7. The
    // checksum sits just before F7 and covers all that precedes it, the model byte included, so
    // changing the model or a slot calls for a new one.
    return n >= 8 && m.getRawData()[n - 2] == ComputeSysExChecksum (m.getRawData(), n - 2);
}

// Appends one whole preset dump: a header with bank and number, the data words, and an end message
// with their XOR checksum.
void AppendPreset (juce::MemoryBlock& image, uint8_t model, int bank, int number)
{
    std::vector<uint16_t> words (40);
    // The words depend on the number, so two presets differ in their data and not only in their
    // headers.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = (uint16_t) (i * 31 + (size_t) number);
    juce::MidiMessage header, data, end;
    // An assert here leaves only this helper, not the test that called it; the image then lacks
    // the preset and the later checks fail.
    ASSERT_TRUE (BuildPresetDumpHeader (header, model, bank, number, (int) words.size()));
    ASSERT_TRUE (BuildPresetDumpData (data, model, words.data(), (int) words.size()));
    ASSERT_TRUE (BuildPresetDumpEnd (end, model, ComputeXorChecksum16 (words.data(), (int) words.size())));
    for (const auto* m : { &header, &data, &end })
        image.append (m->getRawData(), (size_t) m->getRawDataSize());
}
} // namespace

TEST (VortaneIIIDevice, ClassifiesFilesAndRefusesWithTheirTexts)
{
    for (const auto& c : ClassifyCases())
    {
        SCOPED_TRACE (c.what);
        VortaneIIIDevice device;
        Connect (device, c.device);
        // Starts with a text so that an accepted file shows whether the message is cleared and not
        // just left alone.
        juce::String message ("stale");
        EXPECT_EQ ((int) device.ClassifyFile (c.image, message), c.type);
        EXPECT_EQ (message, juce::String (c.message));
        // The device also remembers the type it returned.
        EXPECT_EQ ((int) device.GetFileType(), c.type);
    }
}

TEST (VortaneIIIDevice, DeviceInfoSetsTheFlagsAndBankLists)
{
    VortaneIIIDevice device;
    // The bank lists are there before any unit has been connected.
    EXPECT_EQ (device.GetPresetBanks4().size(), 4);
    EXPECT_EQ (device.GetPresetBanks8()[0], "Bank A (Presets 000 - 127)");
    EXPECT_EQ (device.GetPresetBanks8()[7], "Bank H (Presets 896 - 1023)");

    Connect (device, kMarkI);
    EXPECT_FALSE (device.IsRevision2());
    EXPECT_FALSE (device.HasSecondCabBank());
    EXPECT_EQ (device.GetNamSlots(), 128);
    EXPECT_EQ (device.GetCabBankTargets(), juce::StringArray ({ "User Bank 1 (1-1024)" }));
    EXPECT_EQ (device.GetPlenixBankTargets(), juce::StringArray ({ "User Bank PX (1-64)" }));

    // The same object again, without a reset: the flags and lists must follow the new unit and
    // keep nothing of the Mark I.
    Connect (device, kMarkII);
    EXPECT_TRUE (device.IsRevision2() && device.HasPlenixBank() && device.SupportsNam() && device.SupportsSpherova());
    EXPECT_EQ (device.GetNamSlots(), 256);
    EXPECT_EQ (device.GetUserCabBanks(), juce::StringArray ({ "User 1", "User 2" }));
}

TEST (VortaneIIIDevice, RenumberedBankStartsAtTheFirstPresetAndLeavesOtherModelsAlone)
{
    juce::MemoryBlock image;
    AppendPreset (image, 0x10, 0, 7);
    // A preset of the other model sits between two of the connected one, to show that it is
    // neither changed nor counted.
    AppendPreset (image, 0x11, 0, 8);
    AppendPreset (image, 0x10, 0, 9);
    VortaneIIIDevice device;
    Connect (device, kMarkI);

    juce::MemoryBlock out;
    // The target is an absolute preset number: 4 * 128 = 512 is bank 4, number 0.
    ASSERT_TRUE (device.RenumberPresetBank (image, 4 * 128, out));
    // Renumbering keeps every length, so an offset found in the result also points at the same
    // message in the source; the comparison below relies on that.
    ASSERT_EQ (out.getSize(), image.getSize());

    std::vector<std::pair<int, int>> headers;
    int otherModel = 0;
    for (const auto at : MessageStarts (out))
    {
        const auto m = MessageAt (out, at);
        EXPECT_TRUE (ChecksumHolds (m));
        int bank = 0, number = 0, words = 0;
        // Only headers carry bank and number; data and end messages make this return false and get
        // just the checksum check.
        if (ReadPresetDumpHeader (m, bank, number, words))
        {
            EXPECT_EQ (words, 40); // the dump still reads
            if (m.getRawData()[4] == 0x10)
                headers.emplace_back (bank, number);
            else
            {
                ++otherModel;
                EXPECT_EQ (m.getRawDataSize(), MessageAt (image, at).getRawDataSize());
                EXPECT_EQ (0, memcmp (m.getRawData(), MessageAt (image, at).getRawData(), (size_t) m.getRawDataSize()));
            }
        }
    }
    // The old numbers 7 and 9 become 0 and 1: the foreign preset between them uses up no number.
    EXPECT_EQ (headers, (std::vector<std::pair<int, int>> { { 4, 0 }, { 4, 1 } }));
    EXPECT_EQ (otherModel, 1);
}

TEST (VortaneIIIDevice, RenumberingRefusesAPresetHeaderCutShort)
{
    // issue 78: a header at the end of the image without its end byte was written past the buffer.
    juce::MemoryBlock image;
    // A complete preset comes first, so the refusal has to arise while the walk is already under
    // way.
    AppendPreset (image, 0x10, 0, 0);
    juce::MidiMessage header;
    ASSERT_TRUE (BuildPresetDumpHeader (header, 0x10, 0, 1, 40));
    // Takes away F7, the checksum and the last payload byte.
    image.append (header.getRawData(), (size_t) header.getRawDataSize() - 3);

    VortaneIIIDevice device;
    Connect (device, kMarkI);
    // Not empty at the start, so the size of 0 below shows that a refusal clears the result.
    juce::MemoryBlock out ("x", 1);
    EXPECT_FALSE (device.RenumberPresetBank (image, 0, out));
    EXPECT_EQ (out.getSize(), 0u);
}

namespace
{
/** NAM banks made from the shared NAM A2 model file. */
struct VortaneIIINamBank : ::testing::Test
{
    void SetUp() override { RW_SKIP_WITHOUT_SHARED_FILE (file); }

    /** The model's dump in slots 0 to count - 1, for the model byte. */
    juce::MemoryBlock Bank (uint8_t model, int count) const
    {
        juce::MemoryBlock image;
        int status = 0;
        // Each dump is appended to the image. The check is an EXPECT because gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        for (int slot = 0; slot < count; ++slot)
            EXPECT_TRUE (ConvertNamFileToSysEx (file, 0, (uint16_t) slot, model, image, &status));
        return image;
    }

    const juce::File file = SharedDataFile ("nam/A2.nam");
};
} // namespace

TEST_F (VortaneIIINamBank, TakesTheConnectedModelSlotsAndValidChecksums)
{
    // Made for model 0x11, so the connected unit refuses it until it has been renumbered.
    const auto image = Bank (0x11, 2);

    VortaneIIIDevice device;
    Connect (device, kMarkI);
    juce::String message;
    EXPECT_EQ (device.ClassifyFile (image, message), firmletDevice::FT_WRONG_MODEL);

    juce::MemoryBlock out;
    // Unlike the preset renumbering, which leaves other models alone, this one also puts the
    // connected unit's model byte into each message.
    ASSERT_TRUE (device.RenumberNamBank (image, 129, out));
    EXPECT_EQ (device.ClassifyFile (out, message), firmletDevice::FT_NAM_BANK);
    for (const auto at : MessageStarts (out))
    {
        const auto m = MessageAt (out, at);
        ASSERT_EQ (m.getRawData()[4], 0x10);
        ASSERT_TRUE (ChecksumHolds (m));
    }

    std::vector<juce::MemoryBlock> dumps;
    SplitSysExMessages (out, 0x54, 0x10, dumps);
    ASSERT_EQ (dumps.size(), 2u);
    const std::pair<int, int> expected[] = { { 1, 1 }, { 1, 2 } }; // 129 and 130 of 128 slots a bank
    // The slots are read back by decoding: 129 = 1 * 128 + 1 gives bank 1, slot 1, and the second
    // dump follows in slot 2.
    for (size_t i = 0; i < dumps.size(); ++i)
    {
        NAM_MODEL_RECORD record;
        uint8_t bank = 0;
        uint16_t slot = 0;
        ASSERT_TRUE (DecodeNamDump (dumps[i], record, bank, slot));
        EXPECT_EQ (std::make_pair ((int) bank, (int) slot), expected[i]);
    }
}

TEST_F (VortaneIIINamBank, IsRefusedWithoutSlotsOrWhenCutShort)
{
    // issue 78: no slots divided by zero, and a walk without an end byte read past the image.
    const auto image = Bank (0x10, 1);

    VortaneIIIDevice device;
    juce::MemoryBlock out;
    // Firmware 32 comes before NAM support, so the device has no slots to spread the bank over.
    Connect (device, { 32, 512 });
    EXPECT_FALSE (device.RenumberNamBank (image, 0, out));

    Connect (device, kMarkI);
    // Only the final F7 is missing here; the cut further down ends inside the first message.
    const juce::MemoryBlock cut (image.getData(), image.getSize() - 1);
    EXPECT_FALSE (device.RenumberNamBank (cut, 0, out));
    const juce::MemoryBlock headerCut (image.getData(), 10);
    EXPECT_FALSE (device.RenumberNamBank (headerCut, 0, out));
    EXPECT_EQ (out.getSize(), 0u);
    // The same image uncut is accepted, so the two refusals before it were due to the cuts alone.
    EXPECT_TRUE (device.RenumberNamBank (image, 0, out));
}

TEST (VortaneIIIDevice, CabBankConvertsWhatDecodesAndCountsTheRest)
{
    // A short decaying response of alternating sign serves as the cab; the test compares slots and
    // counts, not sound.
    std::vector<double> samples (2040);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::exp (-(double) i / 50.0) * (i % 2 == 0 ? 0.5 : -0.4);
    juce::MemoryBlock cabData;
    ASSERT_TRUE (SamplesToCabData (samples.data(), (int) samples.size(), kCabTypeStandard, "Room", 2048, cabData));

    juce::MemoryBlock image;
    for (int i = 0; i < 3; ++i)
    {
        juce::MemoryBlock dump;
        ASSERT_TRUE (EncodeCabDumpWithSlotValue (cabData, 0x10, i, dump));
        // Flipping the lowest bit of a data byte keeps it below 0x80, so the dump still has its
        // frame and fails only on its checksum.
        if (i == 1)
            static_cast<uint8_t*> (dump.getData())[dump.getSize() / 2] ^= 0x01; // its checksum no longer holds
        image.append (dump.getData(), dump.getSize());
    }

    VortaneIIIDevice device;
    Connect (device, kMarkI);
    juce::MemoryBlock out;
    juce::String failure;
    // False reports that something was lost, but the cabs that did convert are still in the
    // result.
    EXPECT_FALSE (device.ConvertCabBank (image, 2, out, failure));
    EXPECT_EQ (failure, "An error occurred while processing the cab bank.\n\n1 of 3 IRs could not be converted.");

    std::vector<juce::MemoryBlock> dumps;
    SplitSysExMessages (out, 0x5A, 0x10, dumps);
    ASSERT_EQ (dumps.size(), 2u);
    std::vector<int> slots;
    for (const auto& dump : dumps)
    {
        juce::MemoryBlock decoded;
        uint16_t slot = 0;
        ASSERT_TRUE (DecodeCabDump (dump, decoded, &slot));
        slots.push_back (slot);
    }
    // A failed cab keeps its place: the first and third go to 2048 + 0 and 2048 + 2, and 2049
    // stays out instead of the third moving up.
    EXPECT_EQ (slots, (std::vector<int> { 2048, 2050 }));

    juce::MemoryBlock whole;
    // The result of the first pass holds only sound dumps and converts in full, which also clears
    // the failure text left from before.
    EXPECT_TRUE (device.ConvertCabBank (out, 3, whole, failure));
    EXPECT_EQ (failure, "");
}

TEST (VortaneIIIDevice, TransferModeAndOffsetQueryAreParameterMessagesOfTheGlobalBlock)
{
    // Not connected to anything: both messages can be built before a unit has reported itself.
    VortaneIIIDevice device;
    juce::MidiMessage on, query;
    ASSERT_TRUE (device.BuildTransferModeMessage (true, on));
    ASSERT_TRUE (device.BuildPresetOffsetQuery (query));
    ParamMessageCodec codec;
    // The codec is set to the model that the device writes into its messages.
    codec.SetModel (0x10);
    PARAM_MESSAGE m {};
    ASSERT_TRUE (codec.ReadParamMessage (&on, &m));
    float value = 0.0f;
    // The value field holds the bits of a float; memcpy reads them without converting the number.
    std::memcpy (&value, &m.value, sizeof (value));
    EXPECT_EQ (std::make_tuple (m.action, m.effectId, m.paramId, value), std::make_tuple (9, 1, 114, 1.0f));
    // The same record is filled again. Its value is not compared this time, because a query only
    // names the parameter it asks about.
    ASSERT_TRUE (codec.ReadParamMessage (&query, &m));
    EXPECT_EQ (std::make_tuple (m.action, m.effectId, m.paramId), std::make_tuple (27, 1, 72));
}
