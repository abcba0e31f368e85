/*
 * Pins the fixed texts and codes the session derives from its fields: the capture type's names,
 * the pack's gear, the metadata and the automatic capture name. Most tests are tables that set a
 * session's fields, call one method and compare the exact string. Reading a gear code is checked
 * in both directions, so a code written for a pack gives the same session type again. The rest
 * covers limits such as the name's length, blank input and row indices out of range.
 */
#include "capture/kit/CaptureTypes.h"
#include "capture/kit/Session.h"

#include <gtest/gtest.h>

using ncu::SESSION;

TEST (CaptureTypes, EveryKindAndFlagGivesItsCodesTitleAndLabel)
{
    struct CASE
    {
        int kind;
        bool pedal, cab;
        const char *code, *title, *label, *packGear, *gearType;
    };
    // The pack's gear tells less than the gear type: an amp with a pedal is plain "amp" for the
    // pack but "pedal_amp" as gear type. The two also spell the cab differently, "amp-cab" against
    // "amp_cab".
    const CASE cases[] = {
        { 0, false, false, "amp", "Amp Only", "Amp", "amp", "amp" },
        { 0, true, false, "amp+pedal", "Amp with Pedal", "Amp + Pedal", "amp", "pedal_amp" },
        { 0, false, true, "amp+cab", "Amp with Cab", "Amp with Cab", "amp-cab", "amp_cab" },
        { 0, true, true, "amp+pedal+cab", "Amp with Pedal and Cab", "Amp + Pedal with Cab", "amp-cab", "amp_pedal_cab" },
        { 1, false, false, "pedal", "Pedal Only", "Pedal", "pedal", "pedal" },
        { 2, false, false, "outboard", "Outboard Gear", "Outboard", "outboard", "outboard" },
        { 3, false, false, "experimental", "Experimental", "Experimental", "experimental", "experimental" },
        // Only the amp takes the flags; an unknown kind counts as amp.
        { 1, true, true, "pedal", "Pedal Only", "Pedal", "pedal", "pedal" },
        { 3, true, false, "experimental", "Experimental", "Experimental", "experimental", "experimental" },
        { 7, false, true, "amp+cab", "Amp with Cab", "Amp with Cab", "amp-cab", "amp_cab" },
    };
    for (const auto& c : cases)
    {
        SESSION s;
        s.captureKind = c.kind;
        s.withPedal = c.pedal;
        s.withCab = c.cab;
        SCOPED_TRACE (c.code);
        EXPECT_EQ (s.TypeCode(), c.code);
        EXPECT_EQ (s.TypeTitle(), c.title);
        EXPECT_EQ (s.TypeLabel(), c.label);
        EXPECT_EQ (s.PackGear(), c.packGear);
        EXPECT_EQ (s.GearType(), c.gearType);
    }
}

// The pack's gear has no word for a pedal, so reading one always clears that flag. Unknown or
// empty codes end as a plain amp.
TEST (CaptureTypes, PackGearReadsBackIntoKindAndFlags)
{
    struct CASE
    {
        const char* gear;
        int kind;
        bool cab;
    };
    const CASE cases[] = {
        { "amp", 0, false },          { "amp-cab", 0, true },        { "pedal", 1, false },
        { "outboard", 2, false },     { "experimental", 3, false },  { "amp_cab", 0, false },
        { "", 0, false },
    };
    for (const auto& c : cases)
    {
        SESSION s;
        // Starts from another kind with both flags set, so a field that the reading fails to
        // overwrite shows up.
        s.captureKind = 2;
        s.withPedal = true;
        s.withCab = true;
        s.ReadPackGear (c.gear);
        SCOPED_TRACE (c.gear);
        EXPECT_EQ (s.captureKind, c.kind);
        EXPECT_FALSE (s.withPedal);
        EXPECT_EQ (s.withCab, c.cab);
        // What went up comes back: the pack's gear of the read session is the one read.
        if (ncu::GearLabel (c.gear).isNotEmpty())
        {
            // Only codes from the gear table are compared. An unknown one such as "amp_cab" is
            // read as an amp and would come back as "amp".
            EXPECT_EQ (s.PackGear(), c.gear);
        }
    }
}

// The look-up is exact: an underscore in place of the dash, or a capital letter, gives no label.
TEST (CaptureTypes, GearLabelsAreThePackGearsOnly)
{
    EXPECT_EQ (ncu::GearLabel ("amp"), "Amp");
    EXPECT_EQ (ncu::GearLabel ("amp-cab"), "Amp + Cab");
    EXPECT_EQ (ncu::GearLabel ("experimental"), "Experimental");
    EXPECT_EQ (ncu::GearLabel ("amp_cab"), "");
    EXPECT_EQ (ncu::GearLabel ("Amp"), "");

    int count = 0;
    const auto* gears = ncu::GetPackGears (count);
    // An ASSERT, because the entries are read by index right after it.
    ASSERT_EQ (count, 5);
    EXPECT_STREQ (gears[3].icon, "gear-outboard");
    EXPECT_EQ (gears[1].colour, 0xffc95a4au);

    const auto* tones = ncu::GetToneTypes (count);
    ASSERT_EQ (count, 6);
    EXPECT_STREQ (tones[0].code, "");
    EXPECT_STREQ (tones[4].code, "hi_gain");
    EXPECT_STREQ (tones[4].label, "Hi-gain");
}

// A field that was never set is left out, while a switch set to 0 is a real answer and is written
// as OFF or LO. Blank text counts as not given, and other text is trimmed.
TEST (CaptureTypes, MetadataHoldsWhatWasGivenInTableOrder)
{
    SESSION::CAPTURE c;
    EXPECT_TRUE (c.MetadataJson().getDynamicObject()->getProperties().isEmpty());

    c.bright = 0;
    c.channel = "   ";
    // Knob 7 is filled before knob 0 and the options last, so the key order checked below can only
    // come from the table and not from the order of setting.
    c.knobs[7] = " 4 ";
    c.knobs[0] = "7";
    c.options = " Boost on ";
    auto json = c.MetadataJson();
    // Refers into the object `json` holds at this point, so it must not be used once `json` is
    // assigned anew further down.
    auto& properties = json.getDynamicObject()->getProperties();
    juce::StringArray keys;
    for (const auto& p : properties)
        keys.add (p.name.toString());
    EXPECT_EQ (keys, juce::StringArray ("Options", "Bright", "Drive 1", "Master"));
    EXPECT_EQ (json["Bright"].toString(), "OFF");
    EXPECT_EQ (json["Options"].toString(), "Boost on");
    EXPECT_EQ (json["Master"].toString(), "4");
    EXPECT_FALSE (json.hasProperty ("Input"));

    c.input = 0;
    c.bright = 1;
    c.channel = "Lead";
    json = c.MetadataJson();
    EXPECT_EQ (json["Input"].toString(), "LO");
    EXPECT_EQ (json["Bright"].toString(), "ON");
    EXPECT_EQ (json.getDynamicObject()->getProperties().getName (0).toString(), "Channel");
    c.input = 1;
    EXPECT_EQ (c.MetadataJson()["Input"].toString(), "HI");
}

// The name joins the prefix, up to three letters of the channel, up to five knobs and the tone
// type's label, leaving out what is empty.
TEST (CaptureTypes, AutoNameFromPrefixChannelKnobsAndToneType)
{
    struct CASE
    {
        const char* what;
        const char* prefix;
        const char* channel;
        std::array<const char*, SESSION::kKnobCount> knobs;
        const char* toneType;
        const char* name;
    };
    // In the first case "Lead" becomes "Lea", the empty second knob is skipped and the third gives
    // "B6". "D22" is the knob D2 at value 2. Blank knobs do not use up one of the five places:
    // with the first and third empty, knobs 2, 4, 5, 6 and 7 are named and the eighth is left out.
    const CASE cases[] = {
        { "example", "Brand X 50", "Lead", { "7", "", "6" }, "crunch", "Brand X 50 Lea D7 B6 Crunch" },
        { "eight knobs use the first five", "P", "", { "1", "2", "3", "4", "5", "6", "7", "8" }, "", "P D1 D22 B3 M4 T5" },
        { "the earliest given five", "", "", { "", "2", "", "4", "5", "6", "7", "8" }, "", "D22 M4 T5 Dp6 P7" },
        { "tone type alone", "", "", {}, "fuzz", "Fuzz" },
        { "unknown tone type", " P ", "", {}, "metal", "P" },
        { "blank knobs and channel", "P", "  ", { " ", " 3 " }, "hi_gain", "P D23 Hi-gain" },
        { "short channel", "", "Hi", {}, "", "Hi" },
        { "channel cut before a blank", "P", "Hi Gain", { "5" }, "", "P Hi D5" },
        { "nothing", "", "", {}, "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SESSION s;
        s.namePrefix = c.prefix;
        auto& row = s.captures[0];
        row.channel = c.channel;
        // A short list in the table leaves the remaining array entries null, which are turned into
        // empty knobs here.
        for (size_t i = 0; i < c.knobs.size(); ++i)
            row.knobs[i] = c.knobs[i] != nullptr ? c.knobs[i] : "";
        row.toneType = c.toneType;
        EXPECT_EQ (s.AutoName (0), c.name);
    }
    SESSION s;
    // A new session has a single row, so 1 is just past the end and -1 is before the start. Both
    // give an empty name.
    EXPECT_EQ (s.AutoName (1), "");
    EXPECT_EQ (s.AutoName (-1), "");
}

TEST (CaptureTypes, AutoNameIsCutTo64CharactersWithoutEllipsisOrTrailingBlank)
{
    SESSION s;
    s.namePrefix = juce::String::repeatedString ("a", 70);
    EXPECT_EQ (s.AutoName (0), juce::String::repeatedString ("a", 64));

    // Issue 91: a cut that ends on a blank left the blank in the model's name.
    s.namePrefix = juce::String::repeatedString ("b", 63);
    s.captures[0].toneType = "clean";
    const auto name = s.AutoName (0);
    EXPECT_EQ (name, juce::String::repeatedString ("b", 63));
    EXPECT_EQ (name, name.trim());
}

// Case and outer blanks do not matter, but the maker has to start the text and end at a word's
// end, so "Fendertwin" finds none. Where one maker's name begins with another's, the longer match
// wins; the shorter one is found only when the longer does not fit.
TEST (CaptureTypes, FindMakeMatchesTheLongestMakerAtTheStart)
{
    struct CASE
    {
        const char* text;
        const char* make;
    };
    const CASE cases[] = {
        { "fender", "Fender" },
        { " MARSHALL JCM800 ", "Marshall" },
        { "Fender Twin Reverb", "Fender" },
        { "Fendertwin", "" },
        { "Fulltone Custom Shop OCD", "Fulltone Custom Shop" },
        { "Fulltone OCD", "Fulltone" },
        { "electro-harmonix big muff", "Electro-Harmonix" },
        { "Mesa/Boogie Mark V", "Mesa/Boogie" },
        { "Twin Reverb", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ncu::FindMake (c.text), c.make) << c.text;
}
