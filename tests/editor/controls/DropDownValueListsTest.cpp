/*
 * Checks the rows a drop-down offers for a given block and parameter. ValueListRig stores
 * definitions, value names and current values in a real effect manager, pairs it with a fake
 * device whose abilities are plain fields, and returns what DropDownValueLists::Build fills in.
 * Most tests walk a table of cases with a fresh rig for each, so no definition or value leaks from
 * one case into the next. The last two leave the rig aside and check the control manager's refusal
 * and the adapter over real device managers.
 */
#include "editor/controls/DropDownValueLists.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/manager/Vort3DeviceManager.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Starts as a device with every cab bank and no NAM slots; a test changes just the fields its rule
// depends on.
struct FakeListDevice : DropDownListDevice
{
    // Gives the same channel for every block. ValueListRig::SetValue stores under that same
    // channel, so a stored value is found where the device says the block is.
    int GetBlockChannel (uint16_t) const override { return channel; }
    bool KnowsCabBanks() const override { return vort3; }
    bool HasTwoUserCabBanks() const override { return twoUserBanks; }
    bool HasPlenixCabBank() const override { return plenixBank; }
    int GetNamSlotCount() const override { return namSlots; }
    bool CanInstallNamModels() const override { return installsModels; }

    int channel = 0;
    bool vort3 = true, twoUserBanks = true, plenixBank = true;
    int namSlots = 0;
    bool installsModels = false;
};

uint16_t BlockOf (int effectType) { return (uint16_t) GetEffectIdOfType (effectType); }

// The arrays run in parallel: index i in each belongs to the same row.
struct LISTS
{
    // Kept because an empty list is not the same as a refusal: MIDI block parameter 300 is built
    // and has no rows, while sorted names without a definition are not built at all.
    bool built = false;
    juce::StringArray captions, texts;
    juce::Array<int> ids;
};

struct ValueListRig
{
    void Define (uint16_t block, uint16_t param, float low, float high, const juce::StringArray& names = {},
                 float multiplier = 1.0f)
    {
        PARAM_DEFINITION d;
        d.paramId = param;
        d.lowLimit = low;
        d.highLimit = high;
        d.multiplier = multiplier;
        // A failed ASSERT leaves only this function, not the test that called it; the names are
        // then not appended.
        ASSERT_TRUE (effects.StoreParamDefinition (block, d));
        for (const auto& name : names)
            effects.AppendValueString (block, param, name);
    }

    void SetValue (uint16_t block, uint16_t param, int value)
    {
        PARAM_VALUE v;
        v.effectId = block;
        v.paramId = param;
        v.intValue = value;
        // Uses the fake's channel, so a test that changes device.channel has to do so before
        // storing values.
        effects.StoreParamValue (device.channel, v);
    }

    LISTS Build (uint16_t block, uint16_t param) const
    {
        LISTS out;
        out.built = DropDownValueLists (effects, device).Build (block, param, out.captions, out.texts, out.ids);
        return out;
    }

    Vort3EffectManager effects;
    FakeListDevice device;
};

// Both ends are included, so Numbered (1, 32) has 32 entries.
juce::StringArray Numbered (int first, int last)
{
    juce::StringArray out;
    for (int n = first; n <= last; ++n)
        out.add (juce::String (n));
    return out;
}

// Both ends are included and the start may be negative: Ids (-3, 3) has seven entries.
juce::Array<int> Ids (int first, int last)
{
    juce::Array<int> out;
    for (int n = first; n <= last; ++n)
        out.add (n);
    return out;
}
} // namespace

TEST (DropDownValueLists, ListsFollowTheRulesOfTheirParameter)
{
    const uint16_t amp = BlockOf (10), modifier = BlockOf (3), midi = BlockOf (53), drive = BlockOf (25);
    struct Case
    {
        const char* what;
        uint16_t block, param;
        float low, high;
        juce::StringArray names;
        juce::StringArray texts;
        juce::Array<int> ids;
    };
    // A name's id is the low limit plus its position before sorting. "B", "a10", "a2" stand at 0,
    // 1, 2 and sort without regard to case and with numbers compared as numbers, giving ids 2, 1,
    // 0, or 7, 6, 5 when the low limit is 5. The fixed lists do not look at the limits: Global 96
    // is defined from 0 to 0 and still has 32 rows, its text "1" having id 0.
    const Case cases[] = {
        { "names sorted naturally, each keeping its own id", amp, 0, 0, 2, { "B", "a10", "a2" },
          { "a2", "a10", "B" }, { 2, 1, 0 } },
        { "ids start at the scaled low limit", amp, 0, 5, 7, { "B", "a10", "a2" }, { "a2", "a10", "B" }, { 7, 6, 5 } },
        { "Global 96 numbers the ids from 0", 1, 96, 0, 0, {}, Numbered (1, 32), Ids (0, 31) },
        { "Global 72", 1, 72, 0, 0, {}, { "0", "1" }, { 0, 1 } },
        { "Global 774 scene choice", 1, 800, 0, 0, {}, { "As Saved", "1", "2", "3", "4", "5", "6", "7", "8" },
          Ids (0, 8) },
        { "Modifier 17 channel letters", modifier, 17, 0, 4, {}, { "All", "Chan A", "Chan B", "Chan C", "Chan D" },
          Ids (0, 4) },
        { "MIDI block command column", midi, 3, 0, 0, {}, { "--", "CC", "PC" }, { 0, 1, 2 } },
        { "MIDI block channel column", midi, 64, 0, 0, {}, Numbered (1, 16), Ids (0, 15) },
        { "MIDI block number column", midi, 200, 0, 0, {}, Numbered (0, 127), Ids (0, 127) },
        { "MIDI block beyond its columns", midi, 300, 0, 0, {}, {}, {} },
        { "Drive 33 unscaled range", drive, 33, -2, 2, {}, { "-2", "-1", "0", "1", "2" }, Ids (-2, 2) },
        { "Global scaled range", 1, 3602, 1, 3, {}, { "1", "2", "3" }, Ids (1, 3) },
    };
    for (const auto& c : cases)
    {
        ValueListRig rig;
        rig.Define (c.block, c.param, c.low, c.high, c.names);
        const auto lists = rig.Build (c.block, c.param);
        EXPECT_TRUE (lists.built) << c.what;
        EXPECT_EQ (lists.texts, c.texts) << c.what;
        EXPECT_EQ (lists.ids, c.ids) << c.what;
        // Captions have their own test; here it is enough that they stay parallel to the texts.
        EXPECT_EQ (lists.captions.size(), lists.texts.size()) << c.what;
    }
}

TEST (DropDownValueLists, CaptionsAreNumberedToTheWidthOfTheCount)
{
    ValueListRig rig;
    rig.Define (BlockOf (10), 0, 0, 2, { "B", "a10", "a2" });
    // Captions count rows in displayed order and say nothing about ids: the first row here is "a2"
    // with id 2, yet its caption is "1". The digits are padded with zeros to the width of the row
    // count, so 3 rows need one digit and 32 rows need two.
    EXPECT_EQ (rig.Build (BlockOf (10), 0).captions, juce::StringArray ({ "1  ", "2  ", "3  " }));
    rig.Define (1, 96, 0, 0);
    const auto global = rig.Build (1, 96);
    ASSERT_EQ (global.captions.size(), 32);
    EXPECT_EQ (global.captions[0], "01  ");
    EXPECT_EQ (global.captions[31], "32  ");
}

// Issue 32: values whose names repeat an earlier one kept the first one's id, so they
// could never be chosen.
TEST (DropDownValueLists, RepeatedNamesEachKeepTheIdOfTheirPosition)
{
    ValueListRig rig;
    rig.Define (BlockOf (10), 0, 0, 3, { "Same", "Other", "Same", "Alpha" });
    const auto lists = rig.Build (BlockOf (10), 0);
    EXPECT_EQ (lists.texts, juce::StringArray ({ "Alpha", "Other", "Same", "Same" }));
    // The ids are positions in the defined order. The two equal names stay in that order after
    // sorting, 0 before 2, so both values can be picked.
    EXPECT_EQ (lists.ids, juce::Array<int> ({ 3, 1, 0, 2 }));
}

TEST (DropDownValueLists, CabBanksTheDeviceLacksAreLeftOutAndTheRestRenumbered)
{
    const uint16_t cab = BlockOf (11);
    const juce::StringArray banks { "Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel" };
    struct Case
    {
        const char* what;
        bool vort3, twoUserBanks, plenix;
        uint16_t param;
        juce::Array<int> ids;
    };
    // Position 3 goes when there is no second user bank and position 6 when there is no Plenix
    // bank. The remaining ids keep their gaps, because they are the values of the parameter.
    // Parameter 4 of the same block is not filtered, and neither is a device that does not know
    // cab banks, even with both bank flags off.
    const Case cases[] = {
        { "one user bank, no Plenix bank", true, false, false, 0, { 0, 1, 2, 4, 5, 7 } },
        { "no Plenix bank", true, true, false, 2, { 0, 1, 2, 3, 4, 5, 7 } },
        { "every bank", true, true, true, 3, Ids (0, 7) },
        { "not a bank parameter", true, false, false, 4, Ids (0, 7) },
        { "a device of another family", false, false, false, 0, Ids (0, 7) },
    };
    for (const auto& c : cases)
    {
        ValueListRig rig;
        rig.device.vort3 = c.vort3;
        rig.device.twoUserBanks = c.twoUserBanks;
        rig.device.plenixBank = c.plenix;
        rig.Define (cab, c.param, 0, 7, banks);
        const auto lists = rig.Build (cab, c.param);
        EXPECT_EQ (lists.ids, c.ids) << c.what;
        ASSERT_EQ (lists.captions.size(), c.ids.size()) << c.what;
        // Captions close the gaps that the ids keep: in the first case the last row has id 7 but
        // is numbered 6.
        EXPECT_EQ (lists.captions[c.ids.size() - 1], juce::String (c.ids.size()) + "  ") << c.what;
    }
}

TEST (DropDownValueLists, NamModelListEndsWithTheTempSlotWhenModelsCanBeInstalled)
{
    const uint16_t nam = BlockOf (60);
    juce::StringArray names;
    // One name more than the 128 slots of the first two cases, so the entry behind the last slot,
    // index 128, has a name of its own.
    for (int i = 0; i < 129; ++i)
        names.add ("MODEL " + juce::String (i));
    struct Case
    {
        const char* what;
        int slots;
        bool installs;
        int count;
        bool temp;
    };
    // The list is cut to the slot count, plus one when models can be installed, and never exceeds
    // the names there are. TEMP marks only that extra row: with 200 slots all 129 names are
    // ordinary slots, and with an unknown count no row is known to be the extra one.
    const Case cases[] = {
        { "128 slots, installs", 128, true, 129, true },
        { "128 slots, cannot install", 128, false, 128, false },
        { "more slots than names", 200, true, 129, false },
        { "unknown slot count lists every name", -1, true, 129, false },
    };
    for (const auto& c : cases)
    {
        ValueListRig rig;
        rig.device.namSlots = c.slots;
        rig.device.installsModels = c.installs;
        rig.Define (nam, 0, 0, 128, names);
        const auto lists = rig.Build (nam, 0);
        ASSERT_EQ (lists.texts.size(), c.count) << c.what;
        EXPECT_EQ (lists.texts[0], "MODEL 0") << c.what << ": model names keep their case";
        EXPECT_EQ (lists.captions[0], "001  ") << c.what;
        EXPECT_EQ (lists.captions[c.count - 1] == "TEMP  ", c.temp) << c.what;
        // The list is not sorted, so ids equal row numbers, and the TEMP row has id 128.
        EXPECT_EQ (lists.ids[c.count - 1], c.count - 1) << c.what;
    }
}

TEST (DropDownValueLists, Global127OffersMinimumPhaseUnlessGlobal37IsTwo)
{
    // The definition stays at 0 to 2 throughout; only the stored value of parameter 37 decides
    // whether the third row is offered.
    for (const int global37 : { 0, 1, 2 })
    {
        ValueListRig rig;
        rig.Define (1, 127, 0, 2);
        rig.SetValue (1, 37, global37);
        const auto lists = rig.Build (1, 127);
        EXPECT_TRUE (lists.built);
        const juce::StringArray expected = global37 == 2 ? juce::StringArray ({ "None", "Auto-Trim" })
                                                         : juce::StringArray ({ "None", "Auto-Trim", "Minimum-Phase" });
        EXPECT_EQ (lists.texts, expected) << global37;
    }
    ValueListRig named;
    // Here the parameter has value names, which replace the fixed texts. They are also recased,
    // "OFF" to "Off", unlike the NAM model names.
    named.Define (1, 127, 0, 1, { "OFF", "ON" });
    EXPECT_EQ (named.Build (1, 127).texts, juce::StringArray ({ "Off", "On" })) << "its own names win";
    ValueListRig undefined;
    // Without a definition the list is refused, in contrast to fixed lists such as Global 96.
    EXPECT_FALSE (undefined.Build (1, 127).built);
}

TEST (DropDownValueLists, ControllerSourcesAreListedAsTheyStand)
{
    ValueListRig rig;
    const auto lists = rig.Build (1, 134);
    // The total is 128 controllers, then "None" at 128, two pedals, and four groups of eight from
    // 131 on: 131 + 32 = 163. No definition is stored, so the list does not depend on one.
    ASSERT_EQ (lists.texts.size(), 163);
    EXPECT_EQ (lists.ids, Ids (0, 162));
    struct Expected { int id; const char* text; };
    // Ids equal row numbers here, which is why an id can index the texts. The samples sit on the
    // edges of the groups: 131 opens the first, 139 the second, and 162 closes the fourth.
    for (const auto& e : { Expected { 0, "CC #0" }, Expected { 127, "CC #127" }, Expected { 128, "None" },
                           Expected { 130, "Pedal 2" }, Expected { 131, "Pedl 1 Pedal 1" },
                           Expected { 135, "Pedl 1 Sw 1" }, Expected { 139, "Pedl 2 Pedal 1" },
                           Expected { 162, "Pedl 4 Sw 4" } })
        EXPECT_EQ (lists.texts[e.id], e.text) << e.id;
    EXPECT_EQ (rig.Build (1, 1300).texts, lists.texts) << "the second source range";
}

// Issue 32: notes below the key were dropped from the interval lists.
TEST (DropDownValueLists, KeyNotesNameEveryIntervalFromTheKey)
{
    const uint16_t pitch = BlockOf (23);
    struct Case
    {
        int key;
        juce::StringArray texts;
    };
    // The parameter runs from -3 to 3 semitones around the key and the names wrap at the octave in
    // both directions. From key 0, -3 lands on 9, "A"; from key 11, +1 lands on 12, which wraps to
    // 0, "C".
    const Case cases[] = {
        { 0, { "A", "A#", "B", "C", "C#", "D", "D#" } },
        { 2, { "B", "C", "C#", "D", "D#", "E", "F" } },
        { 11, { "G#", "A", "A#", "B", "C", "C#", "D" } },
    };
    for (const auto& c : cases)
    {
        ValueListRig rig;
        rig.Define (pitch, 64, -3, 3);
        rig.SetValue (pitch, 107, c.key);
        const auto lists = rig.Build (pitch, 64);
        EXPECT_EQ (lists.texts, c.texts) << c.key;
        // The ids are the intervals themselves, so they stay the same whatever the key.
        EXPECT_EQ (lists.ids, Ids (-3, 3)) << c.key;
    }
    ValueListRig undefined;
    undefined.SetValue (pitch, 107, 4);
    // With no limits the range shrinks to interval 0, leaving the key itself: 4 is "E". Parameter
    // 65 takes its key from 107 just as 64 does.
    EXPECT_EQ (undefined.Build (pitch, 65).texts, juce::StringArray ({ "E" })) << "no definition: the key's note";
}

TEST (DropDownValueLists, RulesThatNeedADefinitionRefuseWithoutOne)
{
    const uint16_t amp = BlockOf (10), modifier = BlockOf (3), drive = BlockOf (25);
    struct Case
    {
        const char* what;
        uint16_t block, param;
        bool built;
        juce::StringArray texts;
    };
    // Nothing is defined in these rigs. Rules that take names or limits from the definition
    // refuse, the scaled range falls back to limits of 0 and still builds one row, and a fixed
    // list needs nothing.
    const Case cases[] = {
        { "sorted names", amp, 5, false, {} },
        { "channel letters", modifier, 17, false, {} },
        { "unscaled range", drive, 33, false, {} },
        { "scaled range gives the single 0", 1, 3602, true, { "0" } },
        { "fixed list", 1, 96, true, Numbered (1, 32) },
    };
    for (const auto& c : cases)
    {
        ValueListRig rig;
        const auto lists = rig.Build (c.block, c.param);
        EXPECT_EQ (lists.built, c.built) << c.what;
        EXPECT_EQ (lists.texts, c.texts) << c.what;
        EXPECT_EQ (lists.captions.size(), c.texts.size()) << c.what;
    }
}

TEST (DropDownValueLists, TheManagerNeedsADeviceManagerAndACatalogue)
{
    Vort3EffectManager effects;
    CONTROL_MANAGER_SERVICES services;
    services.effects = &effects;
    Vort3ControlManager manager (services);
    juce::StringArray captions, texts { "kept" };
    juce::Array<int> ids, extras;
    // Global 96 can be built without a definition, so the refusal comes from the services, which
    // hold a catalogue but no device manager. The caller's arrays must be left as they were.
    EXPECT_FALSE (manager.GetDropDownItems (1, 96, captions, texts, ids, extras));
    EXPECT_EQ (texts, juce::StringArray ({ "kept" }));
}

TEST (DropDownValueLists, OnlyTheLiveFamilysManagerNarrowsTheCabBanks)
{
    // The cab role says which manager knows its banks; the lists once asked the type.
    TestDeviceManager other (nullptr);
    DEVICE_MANAGER_SERVICES services;
    Vort3DeviceManager live (services);
    // The source takes three separate roles; one manager fills all of them here.
    const DeviceManagerListSource ofOther (other, other, other);
    const DeviceManagerListSource ofLive (live, live, live);
    EXPECT_FALSE (ofOther.KnowsCabBanks());
    EXPECT_FALSE (ofOther.HasTwoUserCabBanks());
    EXPECT_TRUE (ofLive.KnowsCabBanks());
    // Knowing about cab banks comes with the manager's type, but the number of user banks depends
    // on the connected device and stays at the cautious answer until then.
    EXPECT_FALSE (ofLive.HasTwoUserCabBanks()) << "not before the device is identified";
}
