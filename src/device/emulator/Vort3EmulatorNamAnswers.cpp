/*
 * Receives, stores and returns NAM models as dumps. A header clears the incoming buffer, data
 * messages add to it, and the end message decodes the whole buffer and files the record under its
 * slot. Requests and GetVort3EmulatorNamModel read a written record if there is one, and otherwise
 * build one from the slot's listed metadata. The buffer and the records live in the emulator's
 * state, so the handlers themselves hold nothing.
 */
#include "device/emulator/Vort3EmulatorNamAnswers.h"

#include "content/NamDumpCodec.h"
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;

// GetVort3EmulatorNamModel copies a slot record over the start of a model record, which is right
// only while the two layouts agree up to the weights.
static_assert (sizeof (NAM_SLOT_INFO) == offsetof (NAM_MODEL_RECORD, smallModelWeights), "the slot record is the head");

// Beyond two dumps' worth the device stops keeping what it is sent; the end refuses it.
constexpr size_t kMaxIncoming = 2 * (size_t) kNamDumpBytes;

Replies Status (const VORT3_EMULATOR_STATE& s, uint8_t function, uint8_t status)
{
    return { BuildVort3EmulatorStatusReply (s.model, function, status) };
}

int KeyOf (const VORT3_EMULATOR_STATE& s, int index)
{
    // The scratch pad's index equals the slot count, which depends on the device's firmware and
    // capabilities; a fixed key keeps its model findable if that count changes.
    return index == GetVort3EmulatorNamSlotCount (s) ? VORT3_EMULATOR_NAMS::kScratchPad : index;
}

bool IsBlankName (const NAM_SLOT_INFO& slot)
{
    // Stops at the first zero byte or the field's end, so a name that fills the field needs no
    // terminator, and an empty one counts as blank.
    for (size_t i = 0; i < sizeof (slot.name) && slot.name[i] != 0; ++i)
        if (slot.name[i] != ' ')
            return false;
    return true;
}

void Append (juce::MemoryBlock& block, const juce::MidiMessage& m)
{
    block.append (m.getRawData(), (size_t) m.getRawDataSize());
}

Replies TakeHeader (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s)
{
    s.nams.incoming.reset(); // a new header starts the dump afresh
    Append (s.nams.incoming, m);
    return Status (s, FUNC_NAM_HEADER, kStatusAccepted);
}

Replies TakeData (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s)
{
    // The size is tested before appending, so the buffer can pass the limit by one message.
    // Messages dropped after that are still acknowledged.
    if (s.nams.incoming.getSize() < kMaxIncoming)
        Append (s.nams.incoming, m);
    return Status (s, FUNC_NAM_DATA, kStatusAccepted);
}

Replies TakeEnd (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s)
{
    // The buffer is emptied before decoding, so neither a refused dump nor a stored one leaves
    // messages behind for the next.
    auto dump = std::move (s.nams.incoming);
    s.nams.incoming = {};
    Append (dump, m);

    auto record = std::make_shared<NAM_MODEL_RECORD>();
    uint8_t bank = 0;
    uint16_t slot = 0;
    if (! DecodeNamDump (dump, *record, bank, slot))
        return Status (s, FUNC_NAM_END, EMULATOR_NAM_BAD_DUMP);
    const int index = GetVort3EmulatorNamIndex (s, bank, slot);
    if (index < 0)
        return Status (s, FUNC_NAM_END, EMULATOR_NAM_NO_SUCH_SLOT);
    // Replaces the pointer, not the record it points to, so a copy of the state keeps the model it
    // had.
    s.nams.written[KeyOf (s, index)] = std::move (record);
    return Status (s, FUNC_NAM_END, kStatusAccepted);
}

Replies AnswerDumpRequest (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    const int bank = (int) ReadSeptets (request, 6, 1);
    const int slot = (int) ReadSeptets (request, 7, 2);
    // Eleven bytes hold the six before the bank, the bank, two for the slot and two to close the
    // message; a shorter request is refused as an unknown slot.
    const int index = request.getRawDataSize() >= 8 + 3 ? GetVort3EmulatorNamIndex (s, bank, slot) : -1;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    if (index < 0 || ! GetVort3EmulatorNamModel (s, index, *record))
        return Status (s, FUNC_REQUEST_NAM_MODEL, EMULATOR_NAM_NO_SUCH_SLOT);

    std::vector<uint32_t> words;
    PackNamWordImage (*record, words);
    if (record->inUse == 0)
        words[7] &= ~0xFF000000u; // an empty slot: no in-use marker
    juce::OwnedArray<juce::MidiMessage> messages;
    BuildNamImageMessages (words.data(), (uint8_t) bank, (uint16_t) slot, s.model, messages);
    Replies replies;
    for (const auto* message : messages)
        replies.add (*message);
    return replies;
}
} // namespace

int GetVort3EmulatorNamIndex (const VORT3_EMULATOR_STATE& state, int bank, int slot)
{
    const int count = GetVort3EmulatorNamSlotCount (state);
    // Without slots there is no scratch pad either, so this comes before the scratch pad test,
    // which would return 0.
    if (count <= 0)
        return -1;
    if (bank == kNamScratchBank && slot == kNamScratchSlot)
        return count;
    return bank == 0 && slot >= 0 && slot < count ? slot : -1;
}

bool GetVort3EmulatorNamModel (const VORT3_EMULATOR_STATE& state, int index, NAM_MODEL_RECORD& out)
{
    // The listing is asked first even for a written slot, so a model stored beyond the present
    // slot count is not returned.
    NAM_SLOT_INFO listed;
    if (! GetVort3EmulatorNamSlot (state, index, listed))
        return false;
    const auto it = state.nams.written.find (KeyOf (state, index));
    if (it != state.nams.written.end())
    {
        out = *it->second;
        return true;
    }
    // Defaults go in first, as they would otherwise overwrite the listed metadata copied over the
    // head.
    SetDefaultNamRecord (out);
    std::memcpy (&out, &listed, sizeof (listed));
    out.inUse = IsBlankName (listed) ? 0 : 1;
    return true;
}

void InstallVort3EmulatorNamAnswers (Vort3Emulator& emulator)
{
    emulator.SetHandler (FUNC_NAM_HEADER, TakeHeader);
    emulator.SetHandler (FUNC_NAM_DATA, TakeData);
    emulator.SetHandler (FUNC_NAM_END, TakeEnd);
    emulator.SetHandler (FUNC_REQUEST_NAM_MODEL, AnswerDumpRequest);
}
