/*
 * Keeps user cabs for the emulated device, taking them in as multi-message dumps and giving them
 * back on request. A dump gathers in the state's single incoming record from header to end
 * message, and moves to the stored map only once it decodes and names a slot the device has.
 * Requests read through GetVort3EmulatorCabBlock, which prefers a stored block and otherwise makes
 * one up from the cab's table entry. Refusals are status replies.
 */
#include "device/emulator/Vort3EmulatorCabAnswers.h"

#include "content/CabDump.h"
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/family/CabSlots.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <cmath>
#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kScratchpadBank = 5;
// The largest dump the device takes: a Plenix block, at five bytes a word and a frame a chunk.
constexpr size_t kMaxDumpBytes = (size_t) kCabPlenixWords * 5 + 300 * 16;

/** The two dump families the device takes, each header, data and end. */
struct FAMILY
{
    uint8_t header, data, end;
};
// Both the handler registration and FamilyOf walk this table, so a family added here is routed to
// TakeDumpMessage without further changes.
constexpr FAMILY kFamilies[] = {
    { FUNC_CAB_HEADER, FUNC_CAB_DATA, FUNC_CAB_END },
    { FUNC_HIGHRES_CAB_HEADER, FUNC_HIGHRES_CAB_DATA, FUNC_HIGHRES_CAB_END },
};

Replies Status (const State& s, uint8_t function, uint8_t status) { return { BuildVort3EmulatorStatusReply (s.model, function, status) }; }

DEVICE_INFO InfoOf (const State& s) { return Vort3EmulatorDeviceInfo (s); }

// Bank numbers other than these four are refused whatever size they have, so the callers can pass
// bank and slot straight from a message.
bool HasSlot (const State& s, int bank, int slot)
{
    const bool writable = bank == 2 || bank == 3 || bank == kScratchpadBank || bank == 6;
    return writable && slot >= 0 && slot < GetVort3EmulatorCabBankSize (s, bank);
}

/** Bank and slot of a standard header's slot value, as the live family numbers them:
    2048 + s is bank 2, 3072 + s bank 3, the user slot count + s the scratchpad. */
bool SlotOfValue (const State& s, int value, int& bank, int& slot)
{
    // On other models a standard header finds no slot; its dump is still collected and is refused
    // at the end message.
    if (s.model < 16 || s.model > 18)
        return false;
    const auto caps = Vort3EmulatorDeviceCaps (s);
    const int user = GetNumCabSlots (InfoOf (s), &caps);
    // The scratchpad range is tried first and wins over the two bank ranges below wherever they
    // overlap. Outside it, value 3080 is bank 3, slot 8.
    if (value >= user && value - user < GetVort3EmulatorCabBankSize (s, kScratchpadBank))
    {
        bank = kScratchpadBank;
        slot = value - user;
    }
    else if (value >= 2048 && value < 4096)
    {
        bank = value < 3072 ? 2 : 3;
        slot = value - (value < 3072 ? 2048 : 3072);
    }
    else
        return false;
    return HasSlot (s, bank, slot);
}

/** Bank and slot of a cab number of request 0x19. */
bool SlotOfCabNumber (const State& s, int number, int& bank, int& slot)
{
    // The scratchpad starts at 4096 here, unlike in a header's slot value, so the two numberings
    // need separate functions. Number 3077 is bank 3, slot 5; a number below 2048 would give a
    // negative slot and is refused.
    bank = number >= 4096 ? kScratchpadBank : number >= 3072 ? 3 : 2;
    slot = number - (bank == kScratchpadBank ? 4096 : bank == 3 ? 3072 : 2048);
    return number >= 2048 && HasSlot (s, bank, slot);
}

const FAMILY* FamilyOf (uint8_t function)
{
    for (const auto& f : kFamilies)
        if (function == f.header || function == f.data || function == f.end)
            return &f;
    return nullptr;
}

void Append (juce::MemoryBlock& block, const juce::MidiMessage& m) { block.append (m.getRawData(), (size_t) m.getRawDataSize()); }

/** Where a header addresses its block; false for a slot this device lacks. */
bool PlaceOfHeader (const State& s, const juce::MidiMessage& header, int& bank, int& slot)
{
    int count = 0, value = 0;
    // The high-resolution header carries bank and slot separately, while the standard one has a
    // single value that must be mapped. The word count is read but plays no part in placing the
    // block.
    if (GetSysExFunction (header) == FUNC_HIGHRES_CAB_HEADER)
        return ReadHighResCabIrHeader (header, bank, slot, count) && HasSlot (s, bank, slot);
    return ReadCabIrHeader (header, value, count) && SlotOfValue (s, value, bank, slot);
}

// Handles all six dump functions as one sequence. Every message gets a status reply under its own
// function number, and the raw messages are kept whole because DecodeCabDump works on the complete
// dump.
Replies TakeDumpMessage (const juce::MidiMessage& m, State& s)
{
    const uint8_t function = GetSysExFunction (m);
    const auto* family = FamilyOf (function);
    auto& in = s.cabs.incoming;
    if (family == nullptr)
        return {};
    // A header always starts afresh, dropping any unfinished dump. An unknown slot is only noted
    // as -1 and the header is still accepted; the refusal comes at the end message.
    if (function == family->header)
    {
        in = {};
        in.header = function;
        if (! PlaceOfHeader (s, m, in.bank, in.slot))
            in.bank = in.slot = -1;
        Append (in.messages, m);
        return Status (s, function, kStatusAccepted);
    }
    // Data or end must belong to the family of the open header. A mismatch, or a dump growing past
    // the limit, discards everything gathered so far.
    if (in.header != family->header || in.messages.getSize() + (size_t) m.getRawDataSize() > kMaxDumpBytes)
    {
        in = {};
        return Status (s, function, EMULATOR_CAB_BAD_DUMP);
    }
    Append (in.messages, m);
    if (function == family->data)
        return Status (s, function, kStatusAccepted);

    // The end: the device checks the whole dump before it keeps anything.
    auto done = std::move (in);
    in = {};
    // The incoming record is already reset at this point, so a refused dump leaves nothing behind
    // for the next one. Decoding is checked before the slot, hence a dump failing both reports
    // EMULATOR_CAB_BAD_DUMP.
    auto block = std::make_shared<juce::MemoryBlock>();
    if (! DecodeCabDump (done.messages, *block))
        return Status (s, function, EMULATOR_CAB_BAD_DUMP);
    if (done.bank < 0)
        return Status (s, function, EMULATOR_CAB_NO_SUCH_SLOT);
    s.cabs.stored[{ done.bank, done.slot }] = std::move (block);
    return Status (s, function, kStatusAccepted);
}

Replies AnswerCabRequest (const juce::MidiMessage& request, State& s)
{
    const int number = (int) ReadSeptets (request, 6, 2);
    int bank = 0, slot = 0;
    juce::MemoryBlock block, dump;
    // The order matters: each call fills what the next one reads, and the first failure stops the
    // chain. The reply carries the requested number as its slot value.
    if (! SlotOfCabNumber (s, number, bank, slot) || ! GetVort3EmulatorCabBlock (s, bank, slot, block)
        || ! EncodeCabDumpWithSlotValue (block, s.model, number, dump))
        return Status (s, FUNC_REQUEST_CAB, EMULATOR_CAB_NO_SUCH_SLOT);
    return SplitVort3EmulatorDump (dump, s.model);
}

Replies AnswerHighResCabRequest (const juce::MidiMessage& request, State& s)
{
    const int bank = (int) ReadSeptets (request, 6, 1), slot = (int) ReadSeptets (request, 7, 2);
    juce::MemoryBlock block, dump;
    if (request.getRawDataSize() < 11 || ! HasSlot (s, bank, slot) || ! GetVort3EmulatorCabBlock (s, bank, slot, block)
        || ! EncodeCabDump (block, s.model, bank, slot, dump))
        return Status (s, FUNC_REQUEST_HIGHRES_CAB, EMULATOR_CAB_NO_SUCH_SLOT);
    return SplitVort3EmulatorDump (dump, s.model);
}

/** Function 27 {bank septet, 14-bit number}: empties a user cab slot. */
Replies AnswerClearCabSlot (const juce::MidiMessage& request, State& s)
{
    const int bank = (int) ReadSeptets (request, 6, 1), slot = (int) ReadSeptets (request, 7, 2);
    // Narrower than HasSlot, which also admits the scratchpad bank.
    const bool user = bank == 2 || bank == 3 || bank == 6;
    if (request.getRawDataSize() < 10 || ! user || ! HasSlot (s, bank, slot))
        return Status (s, FUNC_CAB_WRITE_TARGET, EMULATOR_CAB_NO_SUCH_SLOT);
    // A cleared slot is stored as a block of its own rather than erased from the map; without an
    // entry, GetVort3EmulatorCabBlock would fall back to the table's cab.
    auto block = std::make_shared<juce::MemoryBlock> ((size_t) kCabStandardWords * 4, true);
    static_cast<uint32_t*> (block->getData())[0] = 0xFFFFFFFF; // the device's mark of an empty slot
    s.cabs.stored[{ bank, slot }] = std::move (block);
    return Status (s, FUNC_CAB_WRITE_TARGET, kStatusAccepted);
}

uint8_t TypeOfCode (const State& s, int rawCode)
{
    // Firmware up to major 16 codes the format as 0x10 or 0x20, later firmware as 1 or 2. So 0x20
    // means Plenix on 16 but falls through to standard on 17.
    const int format = FirmwareMajor (InfoOf (s)) <= 16 ? (rawCode == 0x10 ? 1 : rawCode == 0x20 ? 2 : 0) : rawCode;
    return format == 1 ? kCabTypeBrillix : format == 2 ? kCabTypePlenix : kCabTypeStandard;
}
} // namespace

bool GetVort3EmulatorCabBlock (const State& s, int bank, int slot, juce::MemoryBlock& block)
{
    if (const auto it = s.cabs.stored.find ({ bank, slot }); it != s.cabs.stored.end())
    {
        // The caller gets a copy and may change it without touching the stored cab.
        block = *it->second;
        return true;
    }
    VORT3_EMULATOR_CAB cab;
    if (! GetVort3EmulatorCab (s, bank * 1024 + slot, cab))
        return false;
    block.setSize ((size_t) kCabStandardWords * 4);
    auto* words = static_cast<uint32_t*> (block.getData());
    // Filler that depends only on position and slot, so repeated reads of a slot agree and
    // different slots differ. The unsigned product wraps by design of the type.
    for (int i = 0; i < kCabStandardWords; ++i)
        words[i] = (uint32_t) i * 2654435761u + (uint32_t) (bank * 1024 + slot);
    // Returns before a name or type is written, leaving the filler in the other words.
    if (cab.empty)
    {
        words[0] = 0xFFFFFFFF; // the device's mark of an empty slot
        return true;
    }
    const uint8_t type = TypeOfCode (s, cab.rawCode);
    if (type != kCabTypeBrillix)
    {
        // Standard and Plenix samples are floats: made-up words would hold NaNs and
        // infinities that no real response has, and no IR import would take them back.
        // A decaying noise burst, its signs differing per slot.
        uint32_t seed = (uint32_t) (bank * 1024 + slot) * 2654435761u + 1u;
        // Starts after the header words, which keep the integer filler until name and type are
        // set.
        for (int i = kCabHeaderWords; i < kCabStandardWords; ++i)
        {
            seed = seed * 1664525u + 1013904223u;
            // The shift leaves 24 bits, which a float holds exactly, and the scaling maps them to
            // -1 up to just under 1: a seed of 0x80000000 gives 0.
            const float noise = (float) (seed >> 8) / (float) (1u << 24) * 2.0f - 1.0f;
            // The envelope starts at 0.5 and falls by a factor of e every 64 samples, to about
            // 0.18 at the 64th.
            const float sample = 0.5f * noise * std::exp (-(float) (i - kCabHeaderWords) / 64.0f);
            std::memcpy (words + i, &sample, sizeof (sample));
        }
    }
    PackCabName (block, cab.name);
    // Set after PackCabName, so the type byte stands whatever the name packing wrote there.
    static_cast<uint8_t*> (block.getData())[31] = type;
    return true;
}

void InstallVort3EmulatorCabAnswers (Vort3Emulator& emulator)
{
    for (const auto& family : kFamilies)
        for (const auto function : { family.header, family.data, family.end })
            emulator.SetHandler (function, TakeDumpMessage);
    emulator.SetHandler (FUNC_REQUEST_CAB, AnswerCabRequest);
    emulator.SetHandler (FUNC_REQUEST_HIGHRES_CAB, AnswerHighResCabRequest);
    emulator.SetHandler (FUNC_CAB_WRITE_TARGET, AnswerClearCabSlot);
}
