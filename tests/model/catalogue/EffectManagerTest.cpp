/*
 * Tests the catalogue in memory: value lists, parameter definitions, stored values, and the
 * display texts and names made from them. Helpers build device replies, definitions, values and a
 * small set of amplifier layouts. Blocks of the same type share their lists, so several tests
 * store under one block id and look up under the next. For names, a stored value gives the block's
 * type or a modifier's target, and the layout then turns a parameter id into a label. One test
 * clears and refills the lists on a second thread while the main thread reads them.
 */
#include "model/catalogue/Vort3EffectManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
    juce::MemoryBlock DefinitionReply (size_t size, uint32_t bits, float low, float high, float multiplier,
                                       float resolution, uint32_t nameWord, uint16_t flags)
    {
        // Seven words of four bytes and two of two make 32 bytes, and the extra float after the
        // limits makes 36. The first word and the last two bytes hold striking values that must
        // not show up in the definition.
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        out.writeInt (0x11111111);
        out.writeInt ((int) bits);
        out.writeFloat (low);
        out.writeFloat (high);
        if (size == 36)
            out.writeFloat (99.0f); // not read
        out.writeFloat (multiplier);
        out.writeFloat (resolution);
        out.writeInt ((int) nameWord);
        out.writeShort ((short) flags);
        out.writeShort (0x2222);
        // Until the flush the block may be larger than what was written, and the reader accepts a
        // reply by its exact size.
        out.flush();
        return block;
    }

    PARAM_DEFINITION Def (uint16_t paramId, int kind, int units, int precision, float low, float high,
                          float multiplier, float resolution)
    {
        PARAM_DEFINITION d;
        d.paramId = paramId;
        // The precision takes bits 0 to 3, the kind bits 4 to 7 and the units start at bit 8:
        // precision 2, kind 3 and units 1 give 0x132.
        d.bits = (uint32_t) (precision | (kind << 4) | (units << 8));
        d.lowLimit = low;
        d.highLimit = high;
        d.multiplier = multiplier;
        d.resolution = resolution;
        return d;
    }

    PARAM_VALUE Value (uint16_t effectId, uint16_t paramId, int32_t intValue, const char* text = "")
    {
        PARAM_VALUE v;
        v.effectId = effectId;
        v.paramId = paramId;
        v.intValue = intValue;
        v.text = text;
        return v;
    }
}

TEST (EffectManager, ValueListLookupRefusesNullAndShuntAndFoldsRepeatedRanges)
{
    Vort3EffectManager catalogue;
    // Definitions are also stored for ids inside the ranges, such as 50 and 1000, so the test can
    // tell folding from an exact match.
    for (uint16_t p : { 0, 50, 107, 108, 972, 1000, 6979, 6985, 6986, 7010, 7020 })
    {
        catalogue.StoreParamDefinition (199, Def (p, B_INT, 0, 0, 0, 1, 1, 1));
        catalogue.StoreParamDefinition (1, Def (p, B_INT, 0, 0, 0, 1, 1, 1));
    }
    catalogue.StoreParamDefinition (200, Def (216, B_INT, 0, 0, 0, 1, 1, 1));

    // Block ids 0 and 1030 are refused as such, while 70 is a usable id whose type has no lists
    // yet.
    EXPECT_EQ (catalogue.GetValueList (0, 0), nullptr);
    EXPECT_EQ (catalogue.GetValueList (1030, 0), nullptr);
    EXPECT_EQ (catalogue.GetValueList (70, 0), nullptr); // no Delay group

    struct Case { uint16_t effectId, paramId, expected; };
    // For blocks 199 and 200 a range starts at a multiple of 108: 107 folds to 0, 108 stays, 230
    // goes to 216 and 1000 to 9 * 108 = 972. Block 1 folds other ids: 6984 goes back to 6979, 7009
    // to 6986 and 7033 to 7010, while 6985 and 50 stand for themselves.
    const Case cases[] = {
        { 199, 50, 0 }, { 199, 107, 0 }, { 199, 108, 108 }, { 199, 1000, 972 }, { 200, 230, 216 },
        { 1, 6984, 6979 }, { 1, 6985, 6985 }, { 1, 7009, 6986 }, { 1, 7033, 7010 }, { 1, 50, 50 },
    };
    for (auto& c : cases)
    {
        auto list = catalogue.GetValueList (c.effectId, c.paramId);
        ASSERT_NE (list, nullptr) << c.effectId << "/" << c.paramId;
        EXPECT_EQ (list->GetParamId(), c.expected) << c.effectId << "/" << c.paramId;
    }
}

TEST (EffectManager, DefinitionRepliesOfBothSizesAreRead)
{
    Vort3EffectManager catalogue;
    // A name word of 1 sets the top bit of the flags, so 0x0001 is read as 0x8001. The second
    // reply has 0 in both places and stays 0.
    ASSERT_TRUE (catalogue.AddParamDefinition (58, 7, DefinitionReply (32, 0x132, 0, 10, 2, 0.5f, 1, 0x0001)));
    auto d = catalogue.GetValueList (59, 7)->GetDefinition();
    EXPECT_EQ (d.bits, 0x132u);
    EXPECT_EQ (d.highLimit, 10.0f);
    EXPECT_EQ (d.multiplier, 2.0f);
    EXPECT_EQ (d.resolution, 0.5f);
    EXPECT_EQ (d.flags, 0x8001);

    // The longer reply has 99 just before the multiplier, so a multiplier of 3 shows that the
    // extra float was skipped.
    ASSERT_TRUE (catalogue.AddParamDefinition (70, 3, DefinitionReply (36, 0x31, -1, 1, 3, 0.25f, 0, 0x0000)));
    d = catalogue.GetValueList (70, 3)->GetDefinition();
    EXPECT_EQ (d.lowLimit, -1.0f);
    EXPECT_EQ (d.multiplier, 3.0f);
    EXPECT_EQ (d.resolution, 0.25f);
    EXPECT_EQ (d.flags, 0);

    // A reply of 33 bytes and one for block 500 are refused. The refused reply for block 66 must
    // not leave an empty group of type 12 behind.
    EXPECT_FALSE (catalogue.AddParamDefinition (66, 1, juce::MemoryBlock (33, true)));
    EXPECT_FALSE (catalogue.AddParamDefinition (500, 1, DefinitionReply (32, 0, 0, 1, 1, 1, 0, 0)));
    EXPECT_EQ (catalogue.FindValueListGroup (12), nullptr);

    // The device reports too high a limit for the modifier's parameter 17.
    ASSERT_TRUE (catalogue.AddParamDefinition (5, 17, DefinitionReply (32, 0x10, 0, 9, 1, 1, 0, 0)));
    EXPECT_EQ (catalogue.GetValueList (5, 17)->GetDefinition().highLimit, 4.0f);
}

TEST (EffectManager, NewDefinitionKeepsTheValueNames)
{
    Vort3EffectManager catalogue;
    // The name comes first, so the list already exists when the definition is stored; the
    // definition then fills in the limits without starting a new list.
    catalogue.AppendValueString (70, 0, "Digital Mono");
    catalogue.StoreParamDefinition (70, Def (0, B_INT, 0, 0, 0, 5, 1, 1));
    auto list = catalogue.GetValueList (71, 0);
    EXPECT_EQ (list->GetNumStrings(), 1);
    EXPECT_EQ (list->GetDefinition().highLimit, 5.0f);
}

// Raw value to display text, for every value kind and with every unit code: the unit
// never shows in the text (controls add their own suffix).
TEST (EffectManager, RawValuesBecomeDisplayTextForEveryKindWithoutTheUnit)
{
    struct Case { int kind, units, precision; float low, high, mult, res; uint16_t raw; const char* text; };
    // Integer kinds hold the raw value within the limits and then multiply: raw 0 with limits 2 to
    // 10 becomes 2, and times 0.5 that is 1.0. Scaled kinds spread the 16-bit range over the
    // limits: 52427 is about 0.8 of it, so -80 + 0.8 * 100 gives 0.0. B_LOGLOG moves by ratio, so
    // half way from 1 to 100 is 10. B_SKIP, B_DUMMY and the codes 6 and 14 give 0 with the
    // decimals of the precision.
    const Case cases[] = {
        { B_SKIP,   B_NONE,  2, 0, 10, 1, 0.1f, 32767, "0.00" },
        { B_INT,    B_DB,    0, 0, 10, 1, 1, 7, "7" },
        { B_INT,    B_DB,    0, 0, 10, 1, 1, 20, "10" },        // above the high limit
        { B_INT,    B_HZ,    1, 2, 10, 0.5f, 1, 0, "1.0" },     // below the low limit, times 0.5
        { B_INTXL,  B_SEC,   0, 0, 1000, 1, 1, 999, "999" },
        { B_LIN,    B_MSEC,  2, 0, 10, 1, 0.1f, 32767, "5.00" },
        { B_LIN,    B_PRC,   1, 0, 100, 1, 1, 65534, "100.0" },
        { B_LIN,    B_DEG,   1, 0, 10, 1, 0, 16383, "2.5" },     // zero step: unstepped
        { B_LOG,    B_HZ,    0, 20, 20000, 1, 1, 0xFFFF, "20000" },
        { B_LOG,    B_HZ,    0, 20, 20000, 1, 1, 0, "20" },
        { B_LOG,    B_SEC,   3, 0, 2, 1, 1, 32767, "1.000" },    // range from zero: linear
        { B_LOGLOG, B_CENTS, 1, 1, 100, 1, 1, 32767, "10.0" },
        { 6,        B_PF,    2, 0, 10, 1, 1, 100, "0.00" },
        { B_MIX,    B_PRC,   0, 0, 100, 1, 1, 32767, "50" },
        { B_LEVEL,  B_DB,    1, -80, 20, 1, 0.1f, 52427, "0.0" },
        { B_PAN,    B_NONE,  0, -100, 100, 1, 1, 0, "-100" },
        { B_BYP1,   B_NONE,  0, 0, 1, 1, 1, 1, "1" },
        { B_BYP2,   B_NONE,  0, 0, 2, 1, 1, 5, "2" },
        { B_BYP3,   B_NONE,  0, 0, 3, 1, 1, 3, "3" },
        { B_GMIX,   B_PRC,   0, 0, 100, 1, 1, 40, "40" },
        { 14,       B_NONE,  1, 0, 10, 1, 1, 5, "0.0" },
        { B_DUMMY,  B_NONE,  0, 0, 10, 1, 1, 5, "0" },
    };
    for (auto& c : cases)
    {
        // A fresh catalogue for the case keeps the previous definition of parameter 4 out of it.
        Vort3EffectManager catalogue;
        catalogue.StoreParamDefinition (70, Def (4, c.kind, c.units, c.precision, c.low, c.high, c.mult, c.res));
        juce::String text ("untouched");
        ASSERT_TRUE (catalogue.GetValueDisplayText (70, 4, c.raw, text)) << GetValueKindName (c.kind);
        EXPECT_EQ (text, c.text) << GetValueKindName (c.kind) << " " << GetUnitsName (c.units) << " raw " << c.raw;
    }
}

TEST (EffectManager, KindAndUnitNamesAreTheDumpNames)
{
    // Codes 6 and 14 are gaps among the kinds and 16 lies past the last one. They give an empty
    // name, as does units code 9.
    const char* kinds[] = { "B_SKIP", "B_INT", "B_INTXL", "B_LIN", "B_LOG", "B_LOGLOG", "", "B_MIX",
                            "B_LEVEL", "B_PAN", "B_BYP1", "B_BYP2", "B_BYP3", "B_GMIX", "", "B_DUMMY", "" };
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ (GetValueKindName (k), kinds[k]) << k;
    const char* units[] = { "B_NONE", "B_DB", "B_HZ", "B_SEC", "B_MSEC", "B_PRC", "B_DEG", "B_CENTS", "B_PF", "" };
    for (int u = 0; u < 10; ++u)
        EXPECT_EQ (GetUnitsName (u), units[u]) << u;
}

TEST (EffectManager, DisplayTextPrefersValueNamesAndRefusesUnknownBlocks)
{
    Vort3EffectManager catalogue;
    catalogue.StoreParamDefinition (58, Def (0, B_INT, 0, 0, 0, 5, 1, 1));
    catalogue.AppendValueString (58, 0, "Clean");
    catalogue.AppendValueString (58, 0, "Plexi");
    juce::String text ("kept");
    EXPECT_TRUE (catalogue.GetValueDisplayText (58, 0, 1, text));
    EXPECT_EQ (text, "Plexi");
    // Value 4 is within the limits but past the two names, so it is formatted as a number.
    EXPECT_TRUE (catalogue.GetValueDisplayText (58, 0, 4, text));
    EXPECT_EQ (text, "4");

    text = "kept";
    // Blocks 0 and 1024 and a parameter without a list are refused, and the caller's text has to
    // stay as it was.
    EXPECT_FALSE (catalogue.GetValueDisplayText (0, 0, 1, text));
    EXPECT_FALSE (catalogue.GetValueDisplayText (1024, 0, 1, text));
    EXPECT_FALSE (catalogue.GetValueDisplayText (58, 9, 1, text));
    EXPECT_EQ (text, "kept");
}

TEST (EffectManager, ValueStoreKeepsOneRecordPerParameterAndChannel)
{
    Vort3EffectManager catalogue;
    catalogue.AppendValueString (70, 2, "Off");
    catalogue.AppendValueString (70, 2, "On");

    EXPECT_FALSE (catalogue.StoreParamValue (0, Value (0, 1, 1)));
    EXPECT_FALSE (catalogue.StoreParamValue (0, Value (1050, 1, 1)));
    // The call returns true for channel 4, yet the lookup below finds no record there.
    EXPECT_TRUE (catalogue.StoreParamValue (4, Value (70, 1, 1)));
    EXPECT_TRUE (catalogue.StoreParamValue (1, Value (70, 2, 0, "Off")));
    // Same block, parameter and channel as the line before, so this replaces that record.
    EXPECT_TRUE (catalogue.StoreParamValue (1, Value (70, 2, 1)));

    PARAM_VALUE out;
    EXPECT_FALSE (catalogue.FindParameter (70, 1, 4, out));
    EXPECT_FALSE (catalogue.FindParameter (70, 2, 0, out));
    ASSERT_TRUE (catalogue.FindParameter (70, 2, 1, out));
    EXPECT_EQ (out.intValue, 1);
    EXPECT_EQ (out.text, "On"); // stored empty: the value name fills it
}

TEST (EffectManager, FirmwareChangeDropsEveryList)
{
    Vort3EffectManager catalogue;
    catalogue.SetFirmwareVersion (24, 5);
    catalogue.AppendValueString (1, 0xFFFF, "Preset 0");
    catalogue.AppendValueNumber (62, 0xFFF0, 12);
    // Setting the version already held is no change, so the lists stay.
    catalogue.SetFirmwareVersion (24, 5);
    EXPECT_TRUE (catalogue.HasValueLists());
    catalogue.SetFirmwareVersion (24, 6);
    EXPECT_FALSE (catalogue.HasValueLists());

    catalogue.AppendValueString (1, 0xFFFF, "Preset 0");
    const char build[] = "Build 1234";
    // The size includes the terminating zero, 11 bytes for ten characters, which lets the stored
    // text be read back as a C string below.
    catalogue.SetFirmwareBuildText (build, (int) sizeof (build));
    EXPECT_FALSE (catalogue.HasValueLists());
    catalogue.AppendValueString (1, 0xFFFF, "Preset 0");
    catalogue.SetFirmwareBuildText (build, (int) sizeof (build));
    EXPECT_TRUE (catalogue.HasValueLists());
    EXPECT_EQ (juce::String (static_cast<const char*> (catalogue.GetFirmwareBuild().getData())), "Build 1234");
}

TEST (EffectManager, ModifiedMarksFollowChanges)
{
    Vort3EffectManager catalogue;
    EXPECT_FALSE (catalogue.AreValueListsModified());
    EXPECT_FALSE (catalogue.AppendValueString (500, 0, "no type"));
    catalogue.AppendValueString (206, 0, "Model A");
    EXPECT_TRUE (catalogue.AreValueListsModified());
    catalogue.ClearValueListsModified();
    EXPECT_FALSE (catalogue.AreValueListsModified());
    // The change is made on the list and not through the catalogue, and the catalogue still has to
    // report it.
    catalogue.GetValueList (207, 0)->SetString (0, "Model B");
    EXPECT_TRUE (catalogue.AreValueListsModified());
    EXPECT_FALSE (catalogue.GetValueList (207, 0)->SetString (1, "out of range"));
}

TEST (EffectManager, ListHeldByAReaderSurvivesAClearOnAJobThread)
{
    Vort3EffectManager catalogue;
    catalogue.AppendValueString (62, 0xFFF0, "Cab 0");
    // Holding this pointer keeps the list alive after the catalogue has let go of it.
    auto held = catalogue.GetValueList (62, 0xFFF0);

    std::atomic<bool> done { false };
    std::thread job ([&] {
        for (int round = 0; round < 300; ++round)
        {
            catalogue.ClearValueLists();
            // Twenty names go round three lists. The list 0xFFF0 gets i = 0, 3, 6 and so on up to
            // 18, which makes the 7 names checked at the end.
            for (int i = 0; i < 20; ++i)
            {
                catalogue.AppendValueString (62, (uint16_t) (0xFFF0 + (i % 3)), "Cab " + juce::String (i));
                catalogue.AppendValueNumber (62, (uint16_t) (0xFFF0 + (i % 3)), i);
            }
        }
        done = true;
    });

    int reads = 0;
    // Makes at least one read even if the job has finished before the loop starts.
    while (! done || reads == 0)
    {
        juce::String name;
        // The list may be missing, empty or half filled at this moment, so the results of these
        // reads are not checked. The pointer keeps the list alive while it is read.
        if (auto list = catalogue.GetValueList (63, 0xFFF1))
            list->GetString (0, name);
        catalogue.GetValueString (62, 0xFFF2, 1, name);
        catalogue.HasValueLists();
        ++reads;
    }
    // A running thread has to be joined before its object is destroyed, so no fatal assertion may
    // stand between its start and this line.
    job.join();

    juce::String name;
    EXPECT_TRUE (held->GetString (0, name));
    EXPECT_EQ (name, "Cab 0");
    EXPECT_EQ (catalogue.GetValueList (62, 0xFFF0)->GetNumStrings(), 7);
}

TEST (EffectManager, ModifierSequencerAndTypeNamesComeFromTheStoredValues)
{
    Vort3EffectManager catalogue;
    juce::String name;
    // The number shown is the block id less 2, so blocks 3 and 34 are modifiers 1 and 32.
    EXPECT_TRUE (catalogue.GetModifierName (3, nullptr, name));
    EXPECT_EQ (name, "01 : Not Used");
    EXPECT_TRUE (catalogue.GetModifierName (34, nullptr, name));
    EXPECT_EQ (name, "32 : Not Used");

    catalogue.AppendValueString (7, 0, "None");
    catalogue.AppendValueString (7, 0, "LFO 1");
    // Parameter 0 holds the modifier's source, shown by its value name, and parameter 8 the block
    // it acts on, here 59, which is Amp 2.
    catalogue.StoreParamValue (0, Value (7, 0, 1));
    catalogue.StoreParamValue (0, Value (7, 8, 59));
    EXPECT_TRUE (catalogue.GetModifierName (7, nullptr, name));
    EXPECT_EQ (name, "05 : LFO 1 : Amp 2");

    // In block 2 the sequencer number is the parameter id less 37, so 38 gives 1 and 69 gives 32.
    // The call returns false here although it fills in the name; for 37 it leaves the name alone.
    EXPECT_FALSE (catalogue.GetParameterDisplayName (2, 38, false, nullptr, name));
    EXPECT_EQ (name, "Sequencer 1");
    EXPECT_FALSE (catalogue.GetParameterDisplayName (2, 69, true, nullptr, name));
    EXPECT_EQ (name, "Sequencer 32");
    name = "kept";
    EXPECT_FALSE (catalogue.GetParameterDisplayName (2, 37, false, nullptr, name));
    EXPECT_EQ (name, "kept");

    catalogue.StoreParamValue (0, Value (58, 0, 3, "Plexi 50W"));
    catalogue.StoreParamValue (0, Value (70, 1, 2, "Analog"));
    catalogue.StoreParamValue (0, Value (70, 0, 2, "Wrong"));
    catalogue.GetTypeValueName (58, 0, name);
    EXPECT_EQ (name, "Plexi 50W");
    catalogue.GetTypeValueName (70, 0, name);
    EXPECT_EQ (name, "Analog"); // Delay's type is its parameter 1
    // No type value is stored for block 1, so the name is emptied and does not stay at Analog.
    catalogue.GetTypeValueName (1, 0, name);
    EXPECT_EQ (name, "");
}

#include "model/layout/Vort3EffectLayoutManager.h"

namespace
{
    std::unique_ptr<EditorControl> Control (uint16_t paramId, const char* name, const char* nameLong = "",
                                            int effectIdOrMinus = -1)
    {
        auto c = std::make_unique<EditorControl>();
        c->hasParameter = true;
        c->parameterId = paramId;
        c->name = name;
        c->nameLong = nameLong;
        // The default of -1 leaves the control unbound, and it then counts for the block whose
        // layout is searched.
        if (effectIdOrMinus >= 0)
        {
            c->hasEffectId = true;
            c->effectId = (uint16_t) effectIdOrMinus;
        }
        return c;
    }

    // Amp layout: variant "Plexi" with a page gated to firmware 25 and later, then an
    // ungated page; the default variant names parameter 3 otherwise.
    std::unique_ptr<Vort3EffectLayoutManager> AmpLayouts()
    {
        auto layouts = std::make_unique<Vort3EffectLayoutManager>();
        auto layout = std::make_unique<EffectLayout> (10, "Amp");

        // The first variant serves as the fallback when no variant bears the name of the block's
        // type, so this one has to be added before the other.
        auto fallback = std::make_unique<EffectVariant>();
        fallback->SetName ("Default");
        auto fallbackPage = std::make_unique<EffectPage>();
        fallbackPage->pageControls.push_back (Control (3, "Drive (default)"));
        fallback->AddPage (std::move (fallbackPage));
        layout->AddVariant (std::move (fallback));

        auto plexi = std::make_unique<EffectVariant>();
        plexi->SetName ("Plexi 50W");
        // The gated page stands before the ungated one, so from firmware 25 on its label for
        // parameter 3 is met first.
        auto gated = std::make_unique<EffectPage>();
        gated->SetLowerGate (25, 0);
        gated->pageControls.push_back (Control (3, "New Drive"));
        plexi->AddPage (std::move (gated));
        auto page = std::make_unique<EffectPage>();
        page->pageControls.push_back (Control (5, "Bass", "", 70));            // bound to a Delay: not ours
        page->parameterControls.push_back (Control (3, "Input\nDrive", "Input Drive Level"));
        page->mixerControls.push_back (Control (5, "Level"));
        plexi->AddPage (std::move (page));
        layout->AddVariant (std::move (plexi));

        layouts->AddEffectLayout (std::move (layout));
        return layouts;
    }
}

TEST (EffectManager, ParameterDisplayNameComesFromTheLayoutOfTheBlocksType)
{
    auto layouts = AmpLayouts();
    Vort3EffectManager catalogue;
    catalogue.SetFirmwareVersion (24, 5);
    // The text stored for the type parameter picks the variant, so it has to match the variant's
    // name.
    catalogue.StoreParamValue (0, Value (58, 0, 1, "Plexi 50W"));

    struct Case { uint16_t paramId; bool longName; bool found; const char* name; };
    const Case cases[] = {
        { 3, false, true, "Input Drive" },        // line feed becomes a blank; gated page skipped
        { 3, true, true, "Input Drive Level" },
        { 5, false, true, "Level" },              // the Delay-bound control does not count
        { 9, false, false, "kept" },
    };
    for (auto& c : cases)
    {
        juce::String name ("kept");
        EXPECT_EQ (catalogue.GetParameterDisplayName (58, c.paramId, c.longName, layouts.get(), name), c.found);
        EXPECT_EQ (name, c.name) << c.paramId;
    }

    juce::String name;
    catalogue.SetFirmwareVersion (25, 0);
    // The type is stored again after the firmware change, so the test does not depend on stored
    // values outlasting one.
    catalogue.StoreParamValue (0, Value (58, 0, 1, "Plexi 50W"));
    EXPECT_TRUE (catalogue.GetParameterDisplayName (58, 3, false, layouts.get(), name));
    EXPECT_EQ (name, "New Drive");

    catalogue.StoreParamValue (0, Value (58, 0, 2, "Unknown Amp")); // no such variant: the first one
    EXPECT_TRUE (catalogue.GetParameterDisplayName (58, 3, false, layouts.get(), name));
    EXPECT_EQ (name, "Drive (default)");

    // A modifier aimed at it names the parameter too.
    catalogue.SetFirmwareVersion (24, 5);
    catalogue.AppendValueString (3, 0, "None");
    catalogue.AppendValueString (3, 0, "Envelope");
    catalogue.StoreParamValue (0, Value (3, 0, 1));
    catalogue.StoreParamValue (0, Value (3, 8, 58));
    // Parameter 9 holds the target parameter within the target block, here parameter 3 of block
    // 58. Its short label goes in brackets after the block's name.
    catalogue.StoreParamValue (0, Value (3, 9, 3));
    catalogue.StoreParamValue (0, Value (58, 0, 1, "Plexi 50W"));
    EXPECT_TRUE (catalogue.GetModifierName (3, layouts.get(), name));
    EXPECT_EQ (name, "01 : Envelope : Amp 1 (Input Drive)");
}
