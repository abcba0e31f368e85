/*
 * Checks the tables from which the emulator answers: effect parameters and their value names,
 * presets, cabs and NAM slots. Most tests call the lookups directly, with a state made of a
 * firmware version and a preset count, since those decide which banks and slots exist. One test
 * sends requests through the transport to see that a lookup that fails becomes a refusal. Names
 * are held to 31 characters where presets, cabs and value lists are concerned, while a NAM name
 * may fill all its 32 bytes.
 */
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"

#include "device/link/ParamMessageCodec.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectValueList.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// Only the firmware and the preset count in caps[4] are set; the rest keeps its defaults.
VORT3_EMULATOR_STATE State (int major, int minor, uint16_t presets)
{
    VORT3_EMULATOR_STATE s;
    s.firmwareMajor = major;
    s.firmwareMinor = minor;
    s.caps[4] = presets;
    return s;
}

// True as soon as one character is 0x80 or above, which is how the tests below find Latin-1
// letters.
bool HasNonAscii (const juce::String& s)
{
    for (auto c : s)
        if (c >= 0x80)
            return true;
    return false;
}
} // namespace

TEST (Vort3EmulatorCatalogue, EveryEffectTypeWithABlockHasItsTablesParameters)
{
    int types = 0, lists = 0;
    for (int t = 1; t <= 60; ++t)
    {
        const int id = GetEffectIdOfType (t);
        // A negative id means that the type has no block. Such types must report no parameters at
        // all.
        if (id < 0 || t == 6) // shunts have no parameters
        {
            EXPECT_EQ (GetVort3EmulatorParamCount (t), 0) << t;
            continue;
        }
        ++types;
        const int count = GetVort3EmulatorParamCount (t);
        EXPECT_GT (count, 0) << t;
        VORT3_EMULATOR_PARAM p;
        // Valid indexes run from 0 to count - 1, so count and -1 are the nearest ones that must
        // fail.
        EXPECT_FALSE (GetVort3EmulatorParam (t, count, p)) << t;
        EXPECT_FALSE (GetVort3EmulatorParam (t, -1, p)) << t;
        // Stops at 400 parameters to keep the run short for types that have more.
        for (int i = 0; i < juce::jmin (count, 400); ++i)
        {
            ASSERT_TRUE (GetVort3EmulatorParam (t, i, p)) << t << "/" << i;
            EXPECT_LE (p.lowLimit, p.highLimit);
            if (! p.deviceNames)
                continue;
            ++lists;
            juce::String name;
            // Both limits belong to the list: a range of 0 to 6 needs seven names, and 7 must have
            // none.
            for (int v = (int) p.lowLimit; v <= (int) p.highLimit; ++v)
            {
                ASSERT_TRUE (GetVort3EmulatorValueName (t, i, v, name)) << t << "/" << i << "/" << v;
                EXPECT_TRUE (name.isNotEmpty());
                EXPECT_LE (name.length(), 31);
            }
            EXPECT_FALSE (GetVort3EmulatorValueName (t, i, (int) p.highLimit + 1, name));
        }
    }
    // These lower bounds catch a table that has shrunk, since the loop above would pass with few
    // types or lists.
    EXPECT_GE (types, 55);
    EXPECT_GT (lists, 300);
}

TEST (Vort3EmulatorCatalogue, BothDefinitionFormsReadBackAsTheSameDefinition)
{
    EXPECT_EQ (GetVort3EmulatorDefinitionSize (11), 36);
    EXPECT_EQ (GetVort3EmulatorDefinitionSize (10), 32);
    // Types 10 and 11 stand for the two record sizes, 32 and 36 bytes. Each record is built by the
    // emulator and parsed by the editor's own catalogue, so a field at the wrong offset shows up
    // as a wrong value.
    for (const int type : { 10, 11 })
    {
        const int id = GetEffectIdOfType (type);
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (type, 0, p));
        const auto bytes = BuildVort3EmulatorDefinition (type, 0, p);
        EXPECT_EQ ((int) bytes.getSize(), GetVort3EmulatorDefinitionSize (type));
        Vort3EffectManager catalogue;
        ASSERT_TRUE (catalogue.AddParamDefinition ((uint16_t) id, 0, bytes));
        const auto d = catalogue.GetValueList ((uint16_t) id, 0)->GetDefinition();
        EXPECT_EQ (d.bits, p.bits);
        EXPECT_EQ (d.lowLimit, p.lowLimit);
        EXPECT_EQ (d.highLimit, p.highLimit);
        EXPECT_EQ (d.multiplier, p.multiplier);
        EXPECT_EQ (d.resolution, p.resolution);
        // Bit 0x8000 of the flags tells the editor to ask the device for value names. The other
        // flags are not compared.
        EXPECT_EQ ((d.flags & 0x8000) != 0, p.deviceNames);
    }
}

TEST (Vort3EmulatorCatalogue, NameListsHaveEmptySlotsLatin1AndFullLengthNames)
{
    bool empty = false, latin1 = false, full = false;
    for (int p = 0; p < 1024; ++p)
    {
        // At most the 31 characters a preset's dump holds, so that list and dump agree.
        const auto name = GetVort3EmulatorPresetName (p);
        EXPECT_LE (name.length(), 31);
        // An empty preset has the name "<EMPTY>", whereas an empty cab is marked by its empty
        // field.
        empty |= name == "<EMPTY>";
        latin1 |= HasNonAscii (name);
        full |= name.length() == 31;
    }
    EXPECT_TRUE (empty && latin1 && full);

    const auto s = State (20, 0, 512);
    int emptyCabs = 0;
    bool latin1Cab = false, fullCab = false;
    // Numbers 2048 to 3071 are the 1024 slots of user bank 1.
    for (int i = 0; i < 1024; ++i)
    {
        VORT3_EMULATOR_CAB cab;
        ASSERT_TRUE (GetVort3EmulatorCab (s, 2048 + i, cab));
        emptyCabs += cab.empty ? 1 : 0;
        latin1Cab |= HasNonAscii (cab.name);
        fullCab |= cab.name.length() == 31;
        EXPECT_LE (cab.name.length(), 31);
    }
    EXPECT_GT (emptyCabs, 0);
    EXPECT_TRUE (latin1Cab && fullCab);

    const auto nam = State (33, 0, 1024);
    NAM_SLOT_INFO slot;
    // Slot 3 is an empty one: its name is blank and its first value is NaN rather than 0.
    ASSERT_TRUE (GetVort3EmulatorNamSlot (nam, 3, slot));
    EXPECT_TRUE (juce::String (slot.name, 32).trim().isEmpty());
    EXPECT_TRUE (std::isnan (slot.values[0]));
    ASSERT_TRUE (GetVort3EmulatorNamSlot (nam, 5, slot));
    // This name fills all 32 bytes and has no closing zero, so readers must limit the length, as
    // strnlen does here.
    EXPECT_EQ (strnlen (slot.name, 32), 32u);
}

// Issue 138: a NAM slot's metadata was a run of counting bytes, which the librarian's gear
// type column showed as raw characters.
TEST (Vort3EmulatorCatalogue, ANamSlotsMetadataHoldsWordsAndAnEmptySlotNone)
{
    const auto nam = State (33, 0, 1024);
    // An empty text passes too, because nothing in it is outside the list. Whether a field may be
    // empty is checked apart from this.
    const auto isWords = [] (const std::string& text) {
        return text.find_first_not_of ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _") == std::string::npos;
    };
    for (int index = 0; index < GetVort3EmulatorNamSlotCount (nam); ++index)
    {
        NAM_SLOT_INFO slot;
        ASSERT_TRUE (GetVort3EmulatorNamSlot (nam, index, slot));
        const std::string name (slot.name, strnlen (slot.name, 32));
        // A name of spaces only counts as empty, as does one of no length.
        const bool empty = name.find_first_not_of (' ') == std::string::npos;
        for (int field = 0; field < 6; ++field)
        {
            // The metadata is six fields of 32 bytes each, so field 5 starts at byte 160. Unlike
            // the name, a field must end with a zero inside its 32 bytes.
            const auto* bytes = reinterpret_cast<const char*> (slot.metadata + 32 * field);
            const auto length = strnlen (bytes, 32);
            ASSERT_LT (length, 32u) << "slot " << index << " field " << field << " ends with its zero";
            const std::string text (bytes, length);
            EXPECT_EQ (text.empty(), empty) << "slot " << index << " field " << field << ": " << text;
            EXPECT_TRUE (isWords (text)) << "slot " << index << " field " << field << ": " << text;
        }
    }
}

TEST (Vort3EmulatorCatalogue, BanksAndSlotsFollowTheFirmwareAndHardware)
{
    // Both inputs matter. At 33.0 a unit with 512 presets has no second user bank and 128 NAM
    // slots, while one with 1024 has that bank, a third bank of 64 and 256 NAM slots. The legacy
    // bank grows from 189 to 199 between 17.0 and 17.1.
    const struct { int major, minor; uint16_t presets; int user2, legacy, third, nam; } cases[] = {
        { 16, 9, 1024, 1024, 189, 0, 0 },  { 17, 0, 1024, 1024, 189, 64, 0 }, { 17, 1, 512, 1024, 199, 0, 0 },
        { 33, 0, 512, 0, 199, 0, 128 },    { 33, 0, 1024, 1024, 199, 64, 256 },
    };
    for (const auto& c : cases)
    {
        const auto s = State (c.major, c.minor, c.presets);
        EXPECT_EQ (GetVort3EmulatorCabBankSize (s, 3), c.user2) << c.major << "." << c.minor;
        EXPECT_EQ (GetVort3EmulatorCabBankSize (s, 4), c.legacy) << c.major << "." << c.minor;
        EXPECT_EQ (GetVort3EmulatorCabBankSize (s, 6), c.third) << c.major << "." << c.minor;
        EXPECT_EQ (GetVort3EmulatorNamSlotCount (s), c.nam) << c.major << "." << c.minor;
        VORT3_EMULATOR_CAB cab;
        // The legacy bank starts at 4096, so with 189 cabs the last number is 4284 and 4285 must
        // fail.
        EXPECT_EQ (GetVort3EmulatorCab (s, 4096 + c.legacy - 1, cab), true);
        EXPECT_FALSE (GetVort3EmulatorCab (s, 4096 + c.legacy, cab));
        NAM_SLOT_INFO slot;
        // The scratchpad comes right after the slots, at index 128 when there are 128, and exists
        // only if the unit has NAM slots at all.
        EXPECT_EQ (GetVort3EmulatorNamSlot (s, c.nam, slot), c.nam > 0); // the scratchpad
        EXPECT_FALSE (GetVort3EmulatorNamSlot (s, c.nam + 1, slot));
    }
    EXPECT_EQ (GetVort3EmulatorCabBankSize (State (20, 0, 512), 7), 0);
}

TEST (Vort3EmulatorCatalogue, TheDeviceRefusesWhatItDoesNotHave)
{
    EmulatorRig rig;
    ASSERT_TRUE (rig.StartTransport());
    ParamMessageCodec codec;
    // Each entry is a request that can be built but not met: a parameter or value past its list,
    // an effect id or cab bank that doesn't exist, or a feature the firmware lacks.
    const struct { std::function<bool (juce::MidiMessage&)> build; } requests[] = {
        { [&] (juce::MidiMessage& m) { return codec.BuildGetParamInfo (m, 58, 5000); } },
        { [&] (juce::MidiMessage& m) { return codec.BuildGetParamInfo (m, 999, 0); } },
        { [&] (juce::MidiMessage& m) { return codec.BuildGetBlockString (m, 58, 0, 99); } },
        { [&] (juce::MidiMessage& m) { return codec.BuildGetCabName (m, 7 * 1024); } },
        { [&] (juce::MidiMessage& m) { return codec.BuildGetNamModelName (m, 0); } }, // firmware 1.00
    };
    for (const auto& r : requests)
    {
        juce::MidiMessage request;
        ASSERT_TRUE (r.build (request));
        auto t = rig.Queue (request);
        ASSERT_TRUE (EmulatorRig::Finished (*t));
        // A refusal is no failure of the transport. The transaction completes as usual and the
        // reason stands in the record's result, which is 0 on success.
        ASSERT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
        juce::MidiMessage reply;
        ASSERT_TRUE (t->GetResponse (0, reply));
        PARAM_MESSAGE record {};
        ASSERT_TRUE (codec.ReadParamMessage (&reply, &record));
        EXPECT_NE (record.result, 0);
    }
}

TEST (Vort3EmulatorCatalogue, TheTunerAndSequencerParametersHaveTheirOwnDefinitions)
{
    const struct { int block, param, kind; float low, high; } cases[] = {
        { 35, 3, B_LIN, -1000.0f, 1000.0f }, { 1, 8, B_INT, 0.0f, 1.0f }, { 1, 7500, B_INT, 0.0f, 2.0f },
        { 2, 36, B_INT, 1.0f, 32.0f },       { 2, 38, B_LIN, 0.0f, 1.0f }, { 2, 69, B_LIN, 0.0f, 1.0f },
        { 2, 175, B_INT, 0.0f, 1.0f },
    };
    for (const auto& c : cases)
    {
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (GetEffectType ((uint16_t) c.block), c.param, p)) << c.block << "/" << c.param;
        // The kind is held in bits 4 to 7 of the bits field, so it is shifted down and masked
        // before the comparison.
        EXPECT_EQ ((int) ((p.bits >> 4) & 0x0F), c.kind) << c.block << "/" << c.param;
        EXPECT_EQ (p.lowLimit, c.low);
        EXPECT_EQ (p.highLimit, c.high);
    }
}

TEST (Vort3EmulatorCatalogue, ACabsBankIsAListOfTheBankKinds)
{
    constexpr int kCabinetType = 11;
    // The first four parameters of the cabinet type are its bank choices, one after the other.
    for (int bank = 0; bank < 4; ++bank)
    {
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (kCabinetType, bank, p));
        EXPECT_TRUE (p.deviceNames) << bank;
        EXPECT_EQ (p.lowLimit, 0.0f);
        EXPECT_EQ (p.highLimit, 6.0f) << "Factory 1 to User 3, as the editor numbers cab banks";
        // Banks 3 and 6 are missing on some units, as the bank sizes tested above show, so neither
        // may be a default.
        const float start = p.defaultValue;
        EXPECT_TRUE (start == 0.0f || start == 1.0f || start == 2.0f || start == 4.0f)
            << bank << ": a bank every unit has, not " << start;
    }
    const struct { int index; const char* name; } names[] = { { 0, "Factory 1" }, { 2, "User 1" }, { 4, "Legacy" }, { 6, "User 3 (PX)" } };
    for (const auto& n : names)
    {
        juce::String out;
        ASSERT_TRUE (GetVort3EmulatorValueName (kCabinetType, 1, n.index, out));
        EXPECT_EQ (out, n.name);
    }
    juce::String none;
    EXPECT_FALSE (GetVort3EmulatorValueName (kCabinetType, 1, 7, none));
}

TEST (Vort3EmulatorCatalogue, TheIrCaptureSettingsAreListsWithTheDevicesNames)
{
    const int global = GetEffectType (1);
    const struct { int param; std::vector<const char*> names; } lists[] = {
        { 37, { "Standard", "Standard Long", "Plenix" } },
        { 38, { "Mic Only", "Mic + DI" } },
        { 127, { "None", "Auto-Trim", "Minimum-Phase" } },
        { 129, { "Conventional", "Reverse Filter" } },
    };
    for (const auto& l : lists)
    {
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (global, l.param, p)) << l.param;
        EXPECT_TRUE (p.deviceNames) << l.param;
        // The limit is the last index, not the count: three names give 2.0. The index after it
        // must have no name.
        EXPECT_EQ (p.highLimit, (float) l.names.size() - 1.0f) << l.param;
        juce::String out;
        for (size_t i = 0; i < l.names.size(); ++i)
        {
            ASSERT_TRUE (GetVort3EmulatorValueName (global, l.param, (int) i, out)) << l.param;
            EXPECT_EQ (out, l.names[i]) << l.param;
        }
        EXPECT_FALSE (GetVort3EmulatorValueName (global, l.param, (int) l.names.size(), out)) << l.param;
    }
}

// The outputs' pads and the USB mapping and buffer read "0.00" on the Global block's page.
TEST (Vort3EmulatorCatalogue, TheGlobalChoicesOfNoRangeReadAsTheirNames)
{
    const int global = GetEffectType (1);
    const struct { int param; std::vector<const char*> names; } lists[] = {
        { 56, { "Off", "On" } }, { 57, { "Off", "On" } }, { 58, { "Off", "On" } }, { 59, { "Off", "On" } },
        { 132, { "Standard", "Alternate" } }, { 99, { "32", "64", "128", "256", "512" } },
    };
    for (const auto& l : lists)
    {
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (global, l.param, p)) << l.param;
        EXPECT_EQ ((int) ((p.bits >> 4) & 0x0F), B_INT) << l.param;
        EXPECT_TRUE (p.deviceNames) << l.param;
        // ASSERT stops the test here if the list has another length, before names are compared one
        // by one.
        ASSERT_EQ (p.highLimit, (float) l.names.size() - 1.0f) << l.param;
        for (size_t i = 0; i < l.names.size(); ++i)
        {
            juce::String out;
            ASSERT_TRUE (GetVort3EmulatorValueName (global, l.param, (int) i, out)) << l.param;
            EXPECT_EQ (out, l.names[i]) << l.param;
            // The text shown for a value must be its name and not the number: value 2 of parameter
            // 99 reads "128".
            EXPECT_EQ (Vort3EmulatorValueText (global, l.param, p, (float) i), l.names[i]) << l.param;
        }
    }
}
