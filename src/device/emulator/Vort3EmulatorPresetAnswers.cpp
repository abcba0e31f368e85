/*
 * Sends whole presets as dumps and takes them back as a header, data and an end message. A request
 * finds the preset's words, encodes them and answers with the dump cut into its messages. In the
 * other direction the messages gather in the one incoming dump of the state, which a header opens
 * and the end message has decoded and stored. Only presets written this way are kept by number;
 * the others are generated when read.
 */
#include "device/emulator/Vort3EmulatorPresetAnswers.h"

#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/TransferMessages.h"
#include "device/presets/PresetTranslatorEra3.h"

namespace
{
using Replies = juce::Array<juce::MidiMessage>;

constexpr int kEditBufferBank = 127;
constexpr int kBankSize = 128;

// Bank 1, number 5 is preset 1 * 128 + 5 = 133. Here only 127 with 127 means the edit buffer: bank
// 127 with number 5 is slot 16261 and is held against the preset count like other slots.
int NumberOf (int bank, int number)
{
    return bank == kEditBufferBank && number == kEditBufferBank ? kVort3EmulatorEditBuffer : bank * kBankSize + number;
}

// Acceptance goes through here too, as the two replies differ only in the status byte.
Replies Refuse (const VORT3_EMULATOR_STATE& s, uint8_t function, uint8_t status)
{
    return { BuildVort3EmulatorStatusReply (s.model, function, status) };
}

Replies Accept (const VORT3_EMULATOR_STATE& s, uint8_t function) { return Refuse (s, function, kStatusAccepted); }

// The longest dump the device takes: its own presets' size.
int MaxDumpWords (uint8_t model)
{
    // The packed size is in bytes and a word takes two; a model without a packed size falls back
    // to the codec's own limit.
    const int packed = PresetTranslatorEra3::GetPackedSize (model);
    return packed > 0 ? packed / 2 : PresetTranslator::kMaxDumpWords;
}

void Append (juce::MemoryBlock& block, const juce::MidiMessage& m)
{
    block.append (m.getRawData(), (size_t) m.getRawDataSize());
}

Replies AnswerPresetRequest (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    // Bank, number and a third value the device does not need; the frame takes 8 bytes.
    if (request.getRawDataSize() < 8 + 2)
        return Refuse (s, FUNC_REQUEST_PRESET, EMULATOR_PRESET_NO_SUCH_SLOT);
    const int bank = request.getRawData()[6];
    const int number = request.getRawData()[7];
    // Bank 127 asks for the edit buffer, whatever the number.
    const bool editBuffer = bank == kEditBufferBank;

    juce::MemoryBlock words, dump;
    // Generating a preset can succeed and still yield no words, hence the size test besides the
    // result.
    if (! GetVort3EmulatorPreset (s, editBuffer ? kVort3EmulatorEditBuffer : NumberOf (bank, number), words)
        || words.getSize() == 0)
        return Refuse (s, FUNC_REQUEST_PRESET, EMULATOR_PRESET_NO_SUCH_SLOT);
    // An edit buffer dump is marked 127/127 even when asked for under another number, so that
    // sending it back lands in the edit buffer again.
    if (! EncodeVort3EmulatorPresetDump (words, s.model, editBuffer ? kEditBufferBank : bank,
                                         editBuffer ? kEditBufferBank : number, dump))
        return Refuse (s, FUNC_REQUEST_PRESET, EMULATOR_PRESET_NO_SUCH_SLOT);

    Replies replies;
    // The walker hands out pointers into `dump`, and each MidiMessage copies its bytes before the
    // buffer goes.
    SysExMessageWalker walker (dump.getData(), (int) dump.getSize(), s.model);
    const uint8_t* message = nullptr;
    int size = 0;
    while (walker.Next (message, size))
        replies.add (juce::MidiMessage (message, size));
    return replies;
}

Replies TakeDumpHeader (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s)
{
    // The reset comes before the checks, so even a refused header ends a dump under way.
    auto& in = s.presets.incoming;
    in = {}; // a new header starts the dump afresh
    int bank = 0, number = 0, count = 0;
    if (! ReadPresetDumpHeader (m, bank, number, count))
        return Refuse (s, FUNC_PRESET_HEADER, EMULATOR_PRESET_BAD_DUMP);
    // With 512 presets, say, bank 3, number 127 is slot 511 and passes, while bank 4, number 0 is
    // slot 512 and is refused.
    const int at = NumberOf (bank, number);
    if (at != kVort3EmulatorEditBuffer && at >= GetVort3EmulatorPresetCount (s))
        return Refuse (s, FUNC_PRESET_HEADER, EMULATOR_PRESET_NO_SUCH_SLOT);
    if (count <= 0 || count > MaxDumpWords (s.model))
        return Refuse (s, FUNC_PRESET_HEADER, EMULATOR_PRESET_BAD_DUMP);

    // Opened only once the checks have passed, so data and end messages that follow a refused
    // header are refused as well.
    in.open = true;
    in.wordCount = count;
    Append (in.messages, m);
    return Accept (s, FUNC_PRESET_HEADER);
}

Replies TakeDumpData (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s)
{
    auto& in = s.presets.incoming;
    int count = 0;
    juce::MemoryBlock words;
    // If 100 words were announced and 64 have come, another 64 would make 128: the message is
    // refused and the whole dump dropped, so the sender has to start again with a header. `count`
    // is used only after the message has been read.
    if (! in.open || ! ReadPresetDumpData (m, count, words) || in.wordsSoFar + count > in.wordCount)
    {
        in = {};
        return Refuse (s, FUNC_PRESET_DATA, EMULATOR_PRESET_BAD_DUMP);
    }
    in.wordsSoFar += count;
    Append (in.messages, m);
    return Accept (s, FUNC_PRESET_DATA);
}

Replies TakeDumpEnd (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s)
{
    // Moved out and cleared at once, so the dump is over whatever the checks below find, and a
    // second end message is refused.
    auto in = std::move (s.presets.incoming);
    s.presets.incoming = {};
    if (! in.open)
        return Refuse (s, FUNC_PRESET_END, EMULATOR_PRESET_BAD_DUMP);

    // The codec checks what the device checks: the count and the words' checksum.
    Append (in.messages, m);
    PresetTranslator reader;
    juce::MemoryBlock words;
    if (! reader.ParsePresetDump (in.messages, s.model) || ! reader.GetData (words))
        return Refuse (s, FUNC_PRESET_END, EMULATOR_PRESET_BAD_DUMP);

    // The destination comes from the gathered messages, whose header was held against the preset
    // count on arrival.
    int32_t bank = 0, number = 0;
    reader.GetDestination (bank, number);
    // The dump is the whole preset: names, grid, blocks, values and modifiers alike.
    VORT3_EMULATOR_PRESET record;
    ReadVort3EmulatorPresetRecord (s.model, words, record);
    // A stored record replaces the generated preset in later reads. A dump to the edit buffer
    // leaves the stored presets as they are.
    const int at = NumberOf (bank, number);
    if (at == kVort3EmulatorEditBuffer)
    {
        LoadVort3EmulatorEditBuffer (s, record);
        s.edit.edited = true; // it no longer is the preset as stored
    }
    else
        s.edit.stored[at] = std::move (record);
    return Accept (s, FUNC_PRESET_END);
}
} // namespace

int GetVort3EmulatorPresetCount (const VORT3_EMULATOR_STATE& s)
{
    const auto caps = Vort3EmulatorDeviceCaps (s);
    // A negative count becomes 0, which leaves no slot to read or write, only the edit buffer.
    return juce::jmax (0, GetNumPresets (Vort3EmulatorDeviceInfo (s), &caps));
}

bool GetVort3EmulatorPreset (const VORT3_EMULATOR_STATE& s, int number, juce::MemoryBlock& words)
{
    // Comes before the range test, which would turn the edit buffer's -1 away.
    if (number == kVort3EmulatorEditBuffer)
        return WriteVort3EmulatorPresetRecord (s.model, TakeVort3EmulatorEditBuffer (s), words);
    if (number < 0 || number >= GetVort3EmulatorPresetCount (s))
        return false;
    // A number missing here has not been written to. Its preset is generated afresh on each read,
    // seeded by the number, and is not added to the map.
    const auto it = s.edit.stored.find (number);
    if (it == s.edit.stored.end())
    {
        words = GenerateVort3EmulatorPreset (s.model, number);
        return true;
    }
    return WriteVort3EmulatorPresetRecord (s.model, it->second, words);
}

// These handlers call no earlier one: they answer the four functions entirely by themselves.
void InstallVort3EmulatorPresetAnswers (Vort3Emulator& emulator)
{
    emulator.SetHandler (FUNC_REQUEST_PRESET, AnswerPresetRequest);
    emulator.SetHandler (FUNC_PRESET_HEADER, TakeDumpHeader);
    emulator.SetHandler (FUNC_PRESET_DATA, TakeDumpData);
    emulator.SetHandler (FUNC_PRESET_END, TakeDumpEnd);
}
