/*
 * Checks the tables and rules that depend on the device model: names, version text, preset and cab
 * slot counts, which models can exchange data, and what a SysEx file contains. Most lookups take
 * the firmware version and optional caps the device reported, and the rows cover caps that are
 * present, absent and zero. File images are put together from single messages, because the kind of
 * a file is told by which functions occur in it and how often. Several rows sit on either side of
 * a firmware limit, so changing a threshold by one step makes a row fail.
 */
#include "device/link/DeviceModelTables.h"
#include "device/link/TransferMessages.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

namespace
{
DEVICE_INFO Info (uint8_t model, uint32_t major, uint32_t minor)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    info.minor = minor;
    // The minor number counts hundredths: 1 and 14 give 1.14.
    info.version = (float) major + (float) minor / 100.0f;
    return info;
}

Bytes PresetHeader (uint8_t model, int bank)
{
    juce::MidiMessage m;
    BuildPresetDumpHeader (m, model, bank, 0, 1);
    return ToBytes (m);
}

Bytes Image (uint8_t model, std::initializer_list<int> functions)
{
    Bytes out;
    for (int f : functions)
    {
        // The preset header goes through the real builder because its bank matters to the file
        // kind; the other messages count by function alone, so zeros will do as their payload.
        const auto m = f == 0x77 ? PresetHeader (model, 0) : Frame (model, (uint8_t) f, { 0, 0, 0, 0, 0 });
        out.insert (out.end(), m.begin(), m.end());
    }
    return out;
}
} // namespace

TEST (DeviceModelTables, FirmwareVersionTextNamesTheModelAndMarksBetas)
{
    DEVICE_CAPS big;
    big.words[4] = 1024;
    struct Case { DEVICE_INFO info; const DEVICE_CAPS* caps; const char* name; const char* version; bool known; };
    // On model 16, bit 0x40 of the major number marks a beta: 0x61 is 0x40 + 33, shown as "33.09 -
    // beta". Some majors get a name and lose an offset: 25 on model 6 becomes 5 and 31 on model 3
    // becomes 1, while exactly 20 on model 6 stays plain. Caps with word 4 at 1024 change the name
    // of model 16 but not of 17. An unknown model still gets its version text, though the result
    // is false.
    const Case cases[] = {
        { Info (16, 0x61, 9), &big, "Vortane III mk II", "33.09 - beta", true },
        { Info (16, 1, 14), nullptr, "Vortane III", "1.14", true },
        { Info (16, 0x41, 5), nullptr, "Vortane III", "1.05 - beta", true },
        { Info (17, 2, 3), &big, "Kova3", "2.03", true },
        { Info (6, 25, 40), nullptr, "Vortane II XL", "Glimra 5.40", true },
        { Info (6, 20, 0), nullptr, "Vortane II XL", "20.00", true },
        { Info (3, 31, 3), nullptr, "Vortane II Original/MK II", "Tesmo 1.03", true },
        { Info (8, 4, 2), nullptr, "Ulme8", "4.02", true },
        { Info (19, 1, 2), nullptr, "Device Id 19", "1.02", false },
    };
    for (const auto& c : cases)
    {
        juce::String name, version;
        EXPECT_EQ (FormatFirmwareVersion (c.info, name, version, c.caps), c.known);
        EXPECT_EQ (name, c.name);
        EXPECT_EQ (version, c.version);
    }
}

TEST (DeviceModelTables, FileKindIsToldByTheMessagesOfTheFirstModel)
{
    struct Case { Bytes image; SYSEX_FILE_TYPE type; };
    // One start and one end message make a single item and two of each a bank; 0x5A and 0x5C count
    // together with 0x7A and 0x7C. Starts and ends that do not match, as in 7A 7A 7C, give the
    // unknown kind. A preset header makes a system file when its bank lies past the presets: at
    // 128 a bank, model 3 with 384 ends at bank 2 and model 7 with 768 at bank 5, so banks 3 and 6
    // are system data there, but bank 3 on model 16 is not.
    const Case cases[] = {
        { Image (16, { 0x77, 0x78, 0x78, 0x78, 0x79 }), SYSEX_FILE_PRESET },
        { Image (16, { 0x46, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C }), SYSEX_FILE_PRESET_BUNDLE },
        { Image (16, { 0x46, 0x77, 0x79, 0x46, 0x77, 0x79 }), SYSEX_FILE_PRESET_BUNDLE_BANK },
        { Image (16, { 0x77, 0x79, 0x77, 0x79 }), SYSEX_FILE_PRESET_BANK },
        { Image (16, { 0x7A, 0x7B, 0x7C }), SYSEX_FILE_CAB },
        { Image (16, { 0x5A, 0x5B, 0x5C }), SYSEX_FILE_CAB },
        { Image (16, { 0x7A, 0x7C, 0x5A, 0x5C }), SYSEX_FILE_CAB_BANK },
        { Image (16, { 0x7A, 0x7A, 0x7C }), SYSEX_FILE_UNKNOWN },
        { Image (16, { 0x7D, 0x01, 0x7F }), SYSEX_FILE_FIRMWARE },
        { Image (16, { 0x54, 0x55, 0x56 }), SYSEX_FILE_NAM_MODEL },
        { Image (16, { 0x54, 0x56, 0x54, 0x56 }), SYSEX_FILE_NAM_MODEL_BANK },
        { Image (16, { 0x5D, 0x5D }), SYSEX_FILE_SPHEROVA },
        { Image (16, { 0x61 }), SYSEX_FILE_SYSTEM },
        { Concat ({ PresetHeader (3, 3), Frame (3, 0x79, { 0, 0, 0 }) }), SYSEX_FILE_SYSTEM },
        { Concat ({ PresetHeader (7, 6), Frame (7, 0x79, { 0, 0, 0 }) }), SYSEX_FILE_SYSTEM },
        { Concat ({ PresetHeader (16, 3), Frame (16, 0x79, { 0, 0, 0 }) }), SYSEX_FILE_PRESET },
        // Messages of another model than the first are not counted.
        { Concat ({ Image (16, { 0x7A, 0x7C }), Image (17, { 0x7A, 0x7C }) }), SYSEX_FILE_CAB },
        { { 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07 }, SYSEX_FILE_UNKNOWN },
        { { 0xF0, 0x00, 0x01, 0x74, 0x10 }, SYSEX_FILE_UNKNOWN },
        { {}, SYSEX_FILE_UNKNOWN },
    };
    int i = 0;
    for (const auto& c : cases)
        EXPECT_EQ (GetSysExFileType (ToBlock (c.image)), c.type) << "case " << i++;
}

TEST (DeviceModelTables, EveryFileKindHasItsTextAndUnknownKindsTheUnknownOne)
{
    // The position in this array is the numeric value of the file type, so reordering the enum
    // breaks this test.
    const char* texts[] = { "<unknown file type>", "Cab File", "Cab-Bank File", "Preset File", "Preset-Bank File", "System File",
                            "Preset Bundle File", "Preset Bundle Bank File", "Firmware File", "NAM Model File",
                            "NAM Model-Bank File", "Spherova File" };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (GetSysExFileTypeText ((SYSEX_FILE_TYPE) i), texts[i]);
    EXPECT_EQ (GetSysExFileTypeText ((SYSEX_FILE_TYPE) 99), "<unknown file type>");
}

TEST (DeviceModelTables, DescribesFilesInTwoLines)
{
    juce::String text;
    DescribeSysExFile (ToBlock (Image (16, { 0x77, 0x78, 0x79 })), text);
    EXPECT_EQ (text, "Device:        Vortane III\nFile Type:    Preset File");
    DescribeSysExFile (ToBlock ({ 1, 2, 3, 4, 5, 6, 7 }), text);
    EXPECT_EQ (text, "Device:        <unknown device>\nFile Type:    <unknown file type>");
    // Model 19 has no name, so the device part stays empty, yet the file kind is still found;
    // "<unknown device>" is kept for data with no readable message.
    DescribeSysExFile (ToBlock (Image (19, { 0x7A, 0x7C })), text);
    EXPECT_EQ (text, "Device:        \nFile Type:    Cab File");
}

TEST (DeviceModelTables, EveryModelIdHasItsNameAndGapsHaveNone)
{
    const std::pair<int, const char*> names[] = {
        { 0, "Vortane Standard" }, { 1, "Vortane Ultra" }, { 2, "Plektron Original/MK II" }, { 3, "Vortane II Original/MK II" },
        { 4, "Plektron MK3" }, { 5, "Vessa8" }, { 10, "Vessa8 MK II" }, { 6, "Vortane II XL" }, { 7, "Vortane II XL+" },
        { 8, "Ulme8" }, { 16, "Vortane III" }, { 17, "Kova3" }, { 18, "Kova9" }, { 20, "Plek4" }, { 21, "Tarn4" }, { 9, "" },
    };
    for (const auto& [id, name] : names)
        EXPECT_EQ (GetDeviceModelName (id), name);
}

TEST (DeviceModelTables, PresetCountFollowsModelFirmwareAndTheReportedLimit)
{
    DEVICE_CAPS caps;
    caps.words[4] = 1024;
    // Caps that arrived but report 0 must count as no report: model 16 then falls back to 512
    // instead of 0.
    DEVICE_CAPS zero;
    struct Case { DEVICE_INFO info; const DEVICE_CAPS* caps; int presets; };
    // Model 6 goes from 512 to 768 presets at firmware 15.04. Only some models follow word 4 of
    // the caps: 16 and 20 do, 8 keeps 512 whatever it says. Without caps model 20 has no number to
    // fall back on and gives -1.
    const Case cases[] = {
        { Info (3, 1, 0), nullptr, 384 },     { Info (5, 1, 0), nullptr, 128 },   { Info (10, 1, 0), nullptr, 128 },
        { Info (6, 15, 3), nullptr, 512 },    { Info (6, 15, 4), nullptr, 768 },  { Info (7, 16, 0), nullptr, 768 },
        { Info (8, 1, 0), &caps, 512 },       { Info (17, 1, 0), nullptr, 512 },  { Info (18, 1, 0), nullptr, 512 },
        { Info (16, 1, 0), &caps, 1024 },     { Info (16, 1, 0), &zero, 512 },    { Info (16, 1, 0), nullptr, 512 },
        { Info (20, 1, 0), &caps, 1024 },     { Info (20, 1, 0), nullptr, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetNumPresets (c.info, c.caps), c.presets) << (int) c.info.model;
}

TEST (DeviceModelTables, CabSlotCountFollowsModelFirmwareAndTheReportedLimits)
{
    DEVICE_CAPS caps;
    caps.words[1] = 4096;
    caps.words[2] = 256;
    // The sum of both words is kept to 16 bits: 0xFFFF + 2 is 0x10001, which leaves 1.
    DEVICE_CAPS wrap;
    wrap.words[1] = 0xFFFF;
    wrap.words[2] = 2;
    struct Case { DEVICE_INFO info; const DEVICE_CAPS* caps; int slots; };
    // Model 16 adds both words, 4096 + 256 = 4352, while models 3, 7 and 8 take word 2 alone.
    // Model 3 has a fixed 100 before firmware 20 and afterwards depends on the caps, so without
    // them it gets 0. Model 5 gives 0 even with caps.
    const Case cases[] = {
        { Info (3, 19, 0), &caps, 100 },  { Info (3, 20, 0), &caps, 256 }, { Info (3, 20, 0), nullptr, 0 },
        { Info (6, 19, 0), nullptr, 512 }, { Info (7, 20, 0), &caps, 256 }, { Info (8, 1, 0), &caps, 256 },
        { Info (8, 1, 0), nullptr, 512 },  { Info (16, 1, 0), &caps, 4352 }, { Info (16, 1, 0), nullptr, 4096 },
        { Info (21, 1, 0), &wrap, 1 },     { Info (5, 1, 0), &caps, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetNumCabSlots (c.info, c.caps), c.slots) << (int) c.info.model;
}

TEST (DeviceModelTables, OnlyListedModelPairsAreCompatibleAndTellWhetherTheyDiffer)
{
    struct Case { uint8_t device, data; bool ok, differs; };
    // The pairs have a direction: device 6 takes data of model 3, but device 3 refuses data of
    // model 6. Models 5 and 10 accept each other, and so do 16, 17 and 18.
    const Case cases[] = {
        { 16, 16, true, false }, { 5, 10, true, true }, { 10, 5, true, true }, { 6, 3, true, true }, { 6, 7, true, true },
        { 7, 3, true, true },    { 7, 6, true, true },  { 16, 17, true, true }, { 16, 18, true, true }, { 17, 16, true, true },
        { 17, 18, true, true },  { 18, 16, true, true }, { 18, 17, true, true }, { 3, 6, false, false }, { 3, 7, false, false },
        { 16, 20, false, false }, { 8, 6, false, false },
    };
    for (const auto& c : cases)
    {
        // Preset to true so that a refused or equal pair passes only if the function itself writes
        // false.
        bool differs = true;
        EXPECT_EQ (AreModelsCompatible (c.device, c.data, differs), c.ok) << (int) c.device << "/" << (int) c.data;
        EXPECT_EQ (differs, c.differs);
    }
}

TEST (DeviceModelTables, ModelsOfOneFamilyMatchAndTellWhetherTheyDiffer)
{
    struct Case { uint8_t a, b; bool ok, differs; };
    // Family is a different relation from compatibility: 5 and 10 exchange data yet are not one
    // family, while 8 and 16 are one family.
    const Case cases[] = { { 5, 5, true, false }, { 3, 21, true, true }, { 8, 16, true, true }, { 5, 10, false, false }, { 16, 19, false, false } };
    for (const auto& c : cases)
    {
        bool differs = true;
        EXPECT_EQ (AreModelsInSameFamily (c.a, c.b, differs), c.ok);
        EXPECT_EQ (differs, c.differs);
    }
}

TEST (DeviceModelTables, SplitsBankAndProgram)
{
    int bank = -1, program = -1;
    // A bank holds 128 programs: 300 is 2 * 128 + 44. A negative number is refused and leaves both
    // outputs as they were.
    EXPECT_TRUE (SplitBankAndProgram (300, bank, program));
    EXPECT_EQ (bank, 2);
    EXPECT_EQ (program, 44);
    EXPECT_FALSE (SplitBankAndProgram (-1, bank, program));
    EXPECT_EQ (bank, 2);
}
