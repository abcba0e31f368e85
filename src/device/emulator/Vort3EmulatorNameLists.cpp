// The emulated device's preset, cab and NAM model names: full banks with empty slots,
// Latin-1 names and names that fill their whole field.
#include "device/emulator/Vort3EmulatorCatalogue.h"

#include "content/CabData.h"
#include "device/family/CabSlots.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
// Indexed by the preset number modulo the list's length, so words can be added freely, though that
// renames the generated presets.
const char* const kPresetWords[] = { "Clean", "Crunch", "Lead", "Rhythm", "Ambient", "Blues", "Metal", "Funk", "Jazz",
                                     "Country", "Shoegaze", "Fuzz" };
const char* const kCabWords[] = { "4x12 Brit V30", "2x12 Blue Alnico", "1x12 Open Back", "4x10 Bass", "2x10 Tweed",
                                  "1x15 Jazz", "4x12 Greenback", "2x12 Cream", "1x12 Studio", "8x10 Fridge" };
const char* const kNamWords[] = { "Plexi Jump", "Dumble ODS", "Recto Modern", "AC Top Boost", "5150 Block",
                                  "Twin Reverb", "JCM800 Stock", "Klon Pedal" };

// Names with characters above 0x7F, written with Latin-1 escapes.
const juce::String kLatin1Preset = juce::CharPointer_UTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e");
// The literal is split before the 7 because a hex escape takes in all hex digits that follow;
// joined, the 7 would become part of the escape.
const juce::String kLatin1Cab = juce::CharPointer_UTF8 ("B\xc3\xb6hm 2x12 \xc2\xa7" "7");
const juce::String kLatin1Nam = juce::CharPointer_UTF8 ("\xc3\x86ther Dr\xc3\xaeve");

// Pads to exactly the given length with a dash and a digit per round, then cuts any excess.
// "Preset 5 Full" has 13 characters; nine rounds, starting with "-4", bring it to 31. A head that
// is already too long is cut as well.
juce::String FullLength (const juce::String& head, int length)
{
    juce::String s = head;
    while (s.length() < length)
        s << "-" << juce::String (s.length() % 10);
    return s.substring (0, length);
}
} // namespace

DEVICE_INFO Vort3EmulatorDeviceInfo (const VORT3_EMULATOR_STATE& state)
{
    DEVICE_INFO info;
    // The mask keeps the major number within 0 to 63, so it cannot spill into higher bits of the
    // word that also carries the beta flag.
    info.major = (uint32_t) (state.firmwareMajor & 0x3F) | (state.firmwareBeta ? kFirmwareBetaBit : 0u);
    info.minor = (uint32_t) state.firmwareMinor;
    info.model = state.model;
    return info;
}

DEVICE_CAPS Vort3EmulatorDeviceCaps (const VORT3_EMULATOR_STATE& state)
{
    DEVICE_CAPS caps;
    for (int i = 0; i < 5; ++i)
        caps.words[i] = state.caps[i];
    return caps;
}

juce::String GetVort3EmulatorPresetName (int preset)
{
    if (preset == 0)
        return "New Preset";
    // The order of these tests decides overlaps: preset 107 satisfies both this one and the
    // Latin-1 one below (107 % 13 is 3), and is empty.
    if (preset % 9 == 8)
        return kVort3EmulatorEmptySlotName;
    if (preset % 13 == 3)
        return kLatin1Preset + " " + juce::String (preset);
    if (preset % 17 == 5)
        return FullLength ("Preset " + juce::String (preset) + " Full", 31);
    // Preset 1 becomes "001 Crunch"; preset 12 wraps round to the first word, "012 Clean".
    return juce::String::formatted ("%03d ", preset) + kPresetWords[preset % (int) std::size (kPresetWords)];
}

int GetVort3EmulatorCabBankSize (const VORT3_EMULATOR_STATE& state, int bank)
{
    const auto info = Vort3EmulatorDeviceInfo (state);
    const auto caps = Vort3EmulatorDeviceCaps (state);
    const auto major = FirmwareMajor (info);
    // A size of 0 means the device lacks the bank, which makes GetVort3EmulatorCab refuse all its
    // slots.
    switch (bank)
    {
        case 0: case 1: case 2: return 1024;
        case 3:  return GetUserCabBankCount (info, caps) >= 2 ? 1024 : 0;
        case 4:  return major > 17 || (major == 17 && info.minor >= 1) ? 199 : 189;
        case 5:  return 16;
        case 6:  return IsRevision2Hardware (info, caps) && major >= 17 ? 64 : 0;
        default: return 0;
    }
}

bool GetVort3EmulatorCab (const VORT3_EMULATOR_STATE& state, int slotId, VORT3_EMULATOR_CAB& out)
{
    // A slot id is the bank times 1024 plus the index: 4100 is bank 4, index 4. Negative ids need
    // their own test, because -1 would divide into bank 0 with index -1 and pass the size check.
    const int bank = slotId / 1024, index = slotId % 1024;
    if (slotId < 0 || index >= GetVort3EmulatorCabBankSize (state, bank))
        return false;

    out = {};
    // Older firmware flags the IR format in bits 4 and 5; later firmware numbers it.
    const bool flags = FirmwareMajor (Vort3EmulatorDeviceInfo (state)) <= 16;
    // Formats 0, 1 and 2 become 0, 0x10 and 0x20 on major version 16 and below, and stay 0, 1 and
    // 2 above it.
    auto rawCodeOf = [flags] (int format) { return flags ? (format == 0 ? 0 : 0x10 << (format - 1)) : format; };
    if (const auto it = state.cabs.stored.find ({ bank, index }); it != state.cabs.stored.end())
    {
        // A stored cab replaces the generated entry altogether. Two leading 0xFF bytes mark it
        // empty; if its name or type cannot be read, the raw code stays as reset above and the
        // slot still counts as present.
        const auto& block = *it->second;
        const auto* bytes = static_cast<const uint8_t*> (block.getData());
        out.empty = bytes[0] == 0xFF && bytes[1] == 0xFF;
        uint8_t type = 0;
        if (! out.empty && GetCabNameFromData (block, out.name) && GetCabDataTypeByte (block, type))
            out.rawCode = rawCodeOf (type == kCabTypeBrillix ? 1 : type == kCabTypePlenix ? 2 : 0);
        return true;
    }

    // Generated factory slots are never empty. In user bank 2, indices 4, 9, 14 and so on are
    // gaps, and nothing is listed from 300 up.
    const bool factory = bank == 0 || bank == 1 || bank == 4;
    // User banks fill from the front and have gaps; the scratchpad is half used.
    out.empty = (bank == 5 && index % 2 == 1) || (! factory && bank != 5 && (index % 5 == 4 || index >= 300));
    // An empty slot is still a valid answer, so this returns true; false is kept for slots the
    // device lacks.
    if (out.empty)
        return true;

    // The tag keeps generated names distinct across banks and counts from 1: bank 2, index 1 is
    // "2:0002", giving "4x10 Bass 2:0002".
    const juce::String tag = juce::String (bank) + ":" + juce::String (index + 1).paddedLeft ('0', 4);
    if (index % 11 == 6)
        out.name = kLatin1Cab + " " + tag;
    else if (index % 23 == 9)
        out.name = FullLength (tag + " Full Length Name", 31);
    else
        out.name = juce::String (kCabWords[(index + bank) % (int) std::size (kCabWords)]) + " " + tag;

    // Adding the bank makes neighbouring slots cycle through the three formats from a different
    // start in adjacent banks.
    out.rawCode = rawCodeOf ((index + bank) % 3);
    return true;
}

int GetVort3EmulatorNamSlotCount (const VORT3_EMULATOR_STATE& state)
{
    return GetPlenixCabSlots (Vort3EmulatorDeviceInfo (state), Vort3EmulatorDeviceCaps (state));
}

bool GetVort3EmulatorNamSlot (const VORT3_EMULATOR_STATE& state, int slot, NAM_SLOT_INFO& out)
{
    const int count = GetVort3EmulatorNamSlotCount (state);
    // A slot equal to the count is the scratch pad and is allowed. The count of 0 is tested
    // separately, since slot 0 would otherwise pass as one.
    if (count == 0 || slot < 0 || slot > count)
        return false;

    out = {};
    juce::String name;
    // Blank slots are decided before the special names, so slot 11 is blank although 11 % 10 is 1.
    if (slot == count)
        name = "Scratchpad Capture";
    else if (slot % 4 == 3)
        name = "        "; // blank: an empty slot
    else if (slot % 10 == 1)
        name = kLatin1Nam + " " + juce::String (slot);
    else if (slot % 10 == 5)
        name = FullLength ("NAM " + juce::String (slot) + " Full", 32);
    else
        name = juce::String (kNamWords[slot % (int) std::size (kNamWords)]) + " " + juce::String (slot);

    const auto put = [] (const juce::String& text, char* field) {
        // Writes at most 32 bytes and no terminator, so a name of 32 characters fills its field.
        // Characters above 0xFF become 0xFF instead of wrapping to an unrelated byte.
        for (int i = 0; i < 32 && i < text.length(); ++i)
            field[i] = (char) (uint8_t) juce::jmin<juce::juce_wchar> (text[i], 0xFF);
    };
    put (name, out.name);
    // The metadata is the record's text fields (who captured it, the gear, the tone, the
    // trainer), then the weights' hash; an empty slot holds none of it.
    const bool blank = slot != count && slot % 4 == 3;
    if (! blank)
    {
        // Slots with slot % 4 equal to 3 are blank, so indexing by slot % 4 alone would leave the
        // last type and tone unused in numbered slots. Adding slot / 4 shifts the cycle: slot 6
        // gives (6 + 1) % 4 = 3, "full_rig".
        const char* const types[] = { "amp", "amp_cab", "pedal", "full_rig" };
        const char* const tones[] = { "clean", "crunch", "hi_gain", "overdrive" };
        const juce::String word = kNamWords[slot % (int) std::size (kNamWords)];
        const juce::String texts[] = { "Emulated Captures", word.upToFirstOccurrenceOf (" ", false, false),
                                       word.fromFirstOccurrenceOf (" ", false, false), types[(slot + slot / 4) % 4], tones[(slot + slot / 4) % 4],
                                       "Standard" };
        // Six texts of 32 bytes each take up bytes 0 to 191, so the hash bytes below start at 192.
        for (size_t i = 0; i < std::size (texts); ++i)
            put (texts[i], reinterpret_cast<char*> (out.metadata + 32 * i));
        for (int i = 192; i < (int) sizeof (out.metadata); ++i)
            out.metadata[i] = (uint8_t) ((slot * 7 + i) & 0xFF);
    }
    // Slot 5 holds 5, 5.25, 5.5 and 5.75, so a value read from the wrong slot or position shows; a
    // blank slot holds NaN.
    for (int i = 0; i < 4; ++i)
        out.values[i] = slot % 4 == 3 ? std::numeric_limits<float>::quiet_NaN() : (float) slot + 0.25f * (float) i;
    return true;
}
