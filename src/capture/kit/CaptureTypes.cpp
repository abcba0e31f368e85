/*
 * Holds the fixed tables of tone types, knobs and pack gears, and derives from a session the
 * codes, labels, automatic names and metadata built on them. The amp, pedal and cab choices are
 * written in several spellings, one per use, so a new kind of gear has to be added to each switch
 * as well as to the tables. Automatic names are made in two stages: the gear settings give a base
 * name, then a number is added if that name is taken.
 */
#include "capture/kit/CaptureTypes.h"

#include "capture/engine/CaptureNames.h"
#include "capture/kit/Session.h"

namespace ncu
{
namespace
{
// The empty first entry stands for no tone type, which is why the naming loop starts at index 1.
const TONE_TYPE kToneTypes[] = {
    { "", "" },
    { "clean", "Clean" },
    { "overdrive", "Overdrive" },
    { "crunch", "Crunch" },
    { "hi_gain", "Hi-gain" },
    { "fuzz", "Fuzz" },
};

// The first text is the metadata key, the second the short form used in names. The position is the
// index into a capture's knobs, so reordering entries would attach stored values to the wrong
// knob.
const KNOB kKnobs[] = {
    { "Drive 1", "D" }, { "Drive 2", "D2" },         { "Bass", "B" },   { "Mid", "M" },
    { "Treble-Tone", "T" }, { "Depth", "Dp" }, { "Pres_Hi-Cut", "P" }, { "Master", "Ms" },
};
// Loops run to kKnobCount and index this table, so a shorter table would be read past its end.
static_assert (std::size (kKnobs) == SESSION::kKnobCount);

const PACK_GEAR kPackGears[] = {
    { "amp", "gear-amp", 0xffc9893d, "Amp" },
    { "amp-cab", "gear-amp-cab", 0xffc95a4a, "Amp + Cab" },
    { "pedal", "gear-pedal", 0xff6fbf73, "Pedal" },
    { "outboard", "gear-outboard", 0xff5d8fd0, "Outboard" },
    { "experimental", "gear-experimental", 0xffa87fd8, "Experimental" },
};

// These match the session's captureKind; 0 has no constant and falls to the default branches,
// which mean an amp.
constexpr int kPedal = 1, kOutboard = 2, kExperimental = 3;

// At most this many knobs make it into an automatic name, the earliest given first.
constexpr int kNameKnobs = 5;
} // namespace

const TONE_TYPE* GetToneTypes (int& count)
{
    // The returned pointer refers to a static table: it stays valid and must not be freed.
    count = (int) std::size (kToneTypes);
    return kToneTypes;
}

const KNOB* GetKnobs() { return kKnobs; }

const PACK_GEAR* GetPackGears (int& count)
{
    count = (int) std::size (kPackGears);
    return kPackGears;
}

juce::String GearLabel (const juce::String& code)
{
    for (const auto& gear : kPackGears)
        if (code == gear.code)
            return gear.label;
    return {};
}

// Finds the longest known make that the text equals or begins with, ignoring case. If both "Ab"
// and "Ab Cd" are known, "ab cd 50" gives "Ab Cd". The blank required after the make keeps "Abc"
// from matching "Ab", and no match gives an empty string.
juce::String FindMake (const juce::String& text)
{
    // Fetched on the first call and kept for the life of the program.
    static const juce::StringArray makers = GetGearMakes();
    const auto wanted = text.trim();
    juce::String best;
    for (const auto& maker : makers)
    {
        if (maker.length() <= best.length())
            continue;
        if (wanted.equalsIgnoreCase (maker) || wanted.startsWithIgnoreCase (maker + " "))
            best = maker;
    }
    return best;
}

juce::String SESSION::TypeCode() const
{
    switch (captureKind)
    {
        case kPedal: return "pedal";
        case kOutboard: return "outboard";
        case kExperimental: return "experimental";
        // The pedal part comes before the cab part, so both give "amp+pedal+cab"; the table in
        // TypeTitle relies on exactly this order.
        default: return juce::String ("amp") + (withPedal ? "+pedal" : "") + (withCab ? "+cab" : "");
    }
}

juce::String SESSION::TypeTitle() const
{
    static const char* const titles[][2] = {
        { "amp", "Amp Only" },
        { "amp+pedal", "Amp with Pedal" },
        { "amp+cab", "Amp with Cab" },
        { "amp+pedal+cab", "Amp with Pedal and Cab" },
        { "pedal", "Pedal Only" },
        { "outboard", "Outboard Gear" },
    };
    const auto code = TypeCode();
    for (const auto& row : titles)
        if (code == row[0])
            return row[1];
    // The "experimental" code has no row of its own and ends here.
    return "Experimental";
}

juce::String SESSION::TypeLabel() const
{
    switch (captureKind)
    {
        case kPedal: return "Pedal";
        case kOutboard: return "Outboard";
        case kExperimental: return "Experimental";
        default: return juce::String ("Amp") + (withPedal ? " + Pedal" : "") + (withCab ? " with Cab" : "");
    }
}

juce::String SESSION::PackGear() const
{
    switch (captureKind)
    {
        case kPedal: return "pedal";
        case kOutboard: return "outboard";
        case kExperimental: return "experimental";
        // A pack's gear has no form for an amp with a pedal, so withPedal does not show in this
        // code.
        default: return withCab ? "amp-cab" : "amp";
    }
}

juce::String SESSION::GearType() const
{
    switch (captureKind)
    {
        case kPedal: return "pedal";
        case kOutboard: return "outboard";
        case kExperimental: return "experimental";
        default:
            // The word order is not regular: a pedal alone gives "pedal_amp", but with a cab it is
            // "amp_pedal_cab".
            if (withPedal)
                return withCab ? "amp_pedal_cab" : "pedal_amp";
            return withCab ? "amp_cab" : "amp";
    }
}

void SESSION::ReadPackGear (const juce::String& gearCode)
{
    // The reverse of PackGear. An unknown code is read as a plain amp, and the pedal flag is
    // cleared because the code cannot carry it.
    captureKind = gearCode == "pedal" ? kPedal : gearCode == "outboard" ? kOutboard : gearCode == "experimental" ? kExperimental : 0;
    withPedal = false;
    withCab = gearCode == "amp-cab";
}

namespace
{
// The form in which names are compared: two that differ only in case or outer blanks count as the
// same.
juce::String Folded (const juce::String& name)
{
    return name.trim().toLowerCase();
}

/** The name, or the first "<name> <n>" from 2 on that none of `taken` (folded) is; "" stays "". */
juce::String FreeName (const juce::String& name, const juce::StringArray& taken)
{
    if (name.isEmpty() || ! taken.contains (Folded (name)))
        return name;
    // Ends because the taken list is finite and each n gives a different suffix. With "Crunch" and
    // "crunch 2" taken, "Crunch" becomes "Crunch 3".
    for (int n = 2;; ++n)
    {
        const auto suffix = " " + juce::String (n);
        // The base is shortened to make room for the number, so the result keeps within
        // kMaxNameLength and the cut never removes the suffix.
        const auto candidate = name.substring (0, SESSION::kMaxNameLength - suffix.length()).trimEnd() + suffix;
        if (! taken.contains (Folded (candidate)))
            return candidate;
    }
}
/** The prefix and gear settings of a row alone. */
juce::String GearName (const SESSION& session, int row)
{
    // Channel "Lead", Drive 1 at 5, Bass at 6 and tone type crunch give "Lea D5 B6 Crunch",
    // preceded by the session's prefix if there is one.
    const auto& capture = session.captures[(size_t) row];

    juce::StringArray parts;
    // Empty knobs are skipped without counting towards the limit of five.
    for (int i = 0; i < SESSION::kKnobCount && parts.size() < kNameKnobs; ++i)
        if (const auto value = capture.knobs[(size_t) i].trim(); value.isNotEmpty())
            parts.add (kKnobs[i].label + value);

    // "Hi Gain" gives "Hi", not "Hi " and a second blank.
    const auto channel = capture.channel.trim();
    const auto descriptorHead = channel.isNotEmpty() ? channel.substring (0, 3).trimEnd() + " " : juce::String();
    auto descriptor = (descriptorHead + parts.joinIntoString (" ")).trim();
    for (int i = 1; i < (int) std::size (kToneTypes); ++i)
        if (capture.toneType == kToneTypes[i].code)
            descriptor = (descriptor + " " + kToneTypes[i].label).trim();

    auto head = session.namePrefix.trim();
    if (head.isNotEmpty())
        head += " ";
    // Trimmed again after the cut: a blank at the end would reach the file name and TONE3000.
    return (head + descriptor).trim().substring (0, SESSION::kMaxNameLength).trimEnd();
}
} // namespace

juce::String SESSION::AutoName (int row) const
{
    if (row < 0 || row >= (int) captures.size())
        return {};
    // A row added after another copies its gear settings, and so its name: each row takes the
    // first free "<name> <n>" after the pack's kept captures, the named rows and the rows above.
    juce::StringArray taken;
    // Removed captures give their names free again.
    for (const auto& entry : existing)
        if (! entry.removed)
            taken.add (Folded (entry.ShownName()));
    // Typed names are reserved before any automatic one, even those of rows further down, so an
    // automatic name gives way to them.
    for (int i = 0; i < (int) captures.size(); ++i)
        if (i != row && captures[(size_t) i].name.isNotEmpty())
            taken.add (Folded (captures[(size_t) i].name));
    // Replays the naming of the unnamed rows above, adding each result before the next is worked
    // out. Three unnamed rows with base "D5" thus become "D5", "D5 2" and "D5 3". The names are
    // not stored, so removing a row can renumber those below.
    for (int i = 0; i < row; ++i)
        if (captures[(size_t) i].name.isEmpty())
            taken.add (Folded (FreeName (GearName (*this, i), taken)));
    return FreeName (GearName (*this, row), taken);
}

// Writes only what was filled in: blank texts and negative switch values are left out, so a
// missing key means not given. All knobs are included under their full keys, not just the five
// that fit a name.
juce::var SESSION::CAPTURE::MetadataJson() const
{
    auto object = juce::DynamicObject::Ptr (new juce::DynamicObject());
    if (const auto text = channel.trim(); text.isNotEmpty())
        object->setProperty ("Channel", text);
    if (const auto text = options.trim(); text.isNotEmpty())
        object->setProperty ("Options", text);
    if (input >= 0)
        object->setProperty ("Input", input == 1 ? "HI" : "LO");
    if (bright >= 0)
        object->setProperty ("Bright", bright == 1 ? "ON" : "OFF");
    for (int i = 0; i < kKnobCount; ++i)
        if (const auto value = knobs[(size_t) i].trim(); value.isNotEmpty())
            object->setProperty (kKnobs[i].key, value);
    // The var takes its own reference, so the object outlives the local pointer.
    return juce::var (object.get());
}
} // namespace ncu
