/*
 * Plays a capture through s.irCapture without keeping any audio: the IR series, raw dumps, curves
 * and stored cabs are built when asked for, from the number of sweeps started so far. A sweep is
 * just an end time on the clock, and it ends when a later capture request finds that time passed.
 * Storing takes two requests: function 63 leaves a destination and a name, then kind 3 writes the
 * cab into s.cabs. Line and curve requests are taken over for the capture block and passed to the
 * earlier handler for other blocks.
 */
#include "device/emulator/Vort3EmulatorIrCaptureAnswers.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/IrCipher.h"
#include "core/Clock.h"
#include "core/Utf8Text.h"
#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCaptureResponse.h"
#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/family/BlockIds.h"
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

constexpr int kCaptureBlock = 36;
constexpr int kStandardSamples = 8192, kPlenixSamples = 65536;
constexpr int kCurvePoints = 128;

Replies Status (const State& s, uint8_t function, uint8_t status) { return { BuildVort3EmulatorStatusReply (s.model, function, status) }; }

/** Ends a sweep whose time is up; true while one runs. */
bool Sweeping (State& s)
{
    auto& c = s.irCapture;
    // The signed difference keeps working when the 32-bit clock wraps: with the end at 0x00000100
    // and the time at 0xFFFFFF00 it is -512, so the sweep still runs, where a plain comparison
    // would end it at once.
    if (c.sweeping && (int32_t) (Clock::Get().Now() - c.sweepEnd) >= 0)
        c.sweeping = false;
    return c.sweeping;
}

juce::String NameOf (const State& s)
{
    // The name may fill all 31 bytes with no terminator, so the field's size is passed along.
    return TextOfField (s.irCapture.name, sizeof (s.irCapture.name));
}

/** The capture as the device keeps it: a cab block of the IR type with the capture's name. */
juce::MemoryBlock CaptureBlock (const State& s, bool plenix)
{
    const int words = plenix ? kCabPlenixWords : kCabStandardWords;
    juce::MemoryBlock block ((size_t) words * 4, true);
    auto* w = static_cast<uint32_t*> (block.getData());
    // Filler that depends on the position and the sweep count, so two captures differ in their
    // words; the product may wrap, which is defined for unsigned numbers.
    for (int i = 0; i < words; ++i)
        w[i] = (uint32_t) i * 2246822519u + (uint32_t) s.irCapture.sweeps;
    // The name and the type byte go in after the fill, which would otherwise overwrite them.
    PackCabName (block, NameOf (s));
    static_cast<uint8_t*> (block.getData())[31] = plenix ? kCabTypePlenix : kCabTypeStandard;
    return block;
}

Replies IrSeries (const State& s, int kind, int count)
{
    const auto ir = GetVort3EmulatorCaptureIr (count, s.irCapture.sweeps);
    juce::MemoryBlock words (ir.data(), ir.size() * sizeof (float));
    // Enciphers the copy in place; the header, data and end messages must then follow in that
    // order.
    EncipherIrSamples (static_cast<uint8_t*> (words.getData()), count);
    const auto* w = static_cast<const uint32_t*> (words.getData());
    Replies replies;
    juce::MidiMessage m;
    BuildGCabIrHeader (m, s.model, kind, count);
    replies.add (m);
    uint32_t sum = 0;
    // The sum is the exclusive or of the enciphered words, the same words the data messages carry.
    for (int i = 0; i < count; ++i)
        sum ^= w[i];
    for (int first = 0; first < count; first += kGCabChunkWords)
    {
        // The last chunk carries just the words that remain, and a count that divides evenly sends
        // no empty chunk.
        BuildGCabIrData (m, s.model, w + first, juce::jmin (kGCabChunkWords, count - first));
        replies.add (m);
    }
    BuildGCabIrEnd (m, s.model, sum);
    replies.add (m);
    return replies;
}

Replies RawCapture (const State& s, bool plenix)
{
    juce::MemoryBlock dump;
    const auto block = CaptureBlock (s, plenix);
    if (plenix)
        EncodeCabDump (block, s.model, 5, 0, dump);
    else
    {
        const auto info = Vort3EmulatorDeviceInfo (s);
        const auto caps = Vort3EmulatorDeviceCaps (s);
        // The slot value written into the standard dump is the device's number of cab slots,
        // worked out from its info and caps.
        EncodeCabDumpWithSlotValue (block, s.model, GetNumCabSlots (info, &caps), dump);
    }
    return SplitVort3EmulatorDump (dump, s.model);
}

/** Kind 3: the destination function 63 left, as the device's firmware numbers it. */
Replies Store (State& s)
{
    const auto info = Vort3EmulatorDeviceInfo (s);
    // The low ten bits are the slot and the rest the bank: 2053 is 2 x 1024 + 5, so part 2, slot
    // 5.
    const int part = s.irCapture.destination >> 10, slot = s.irCapture.destination & 1023;
    int bank = part;
    // Here the upper part counts user banks, not banks: 1029 (part 1, slot 5) goes to bank 3,
    // while elsewhere it would mean bank 1 and be refused. Parts above 2 become -1, which no user
    // bank matches.
    if (s.model == 16 && FirmwareMajor (info) > 16)
        bank = part == 0 ? 2 : part == 1 ? 3 : part == 2 ? 6 : -1;
    const bool user = bank == 2 || bank == 3 || bank == 6;
    // The starting destination -1 is refused here, so a store needs function 63 first. The bank's
    // size is asked for user banks alone.
    if (s.irCapture.destination < 0 || ! user || slot >= GetVort3EmulatorCabBankSize (s, bank))
        return Status (s, FUNC_REQUEST_CAPTURE, kEmulatorCaptureRefused);
    // Bank 6 takes the high-resolution form, banks 2 and 3 the standard one. The destination stays
    // set, so another kind 3 stores to the same slot again.
    s.cabs.stored[{ bank, slot }] = std::make_shared<juce::MemoryBlock> (CaptureBlock (s, bank == 6));
    ++s.irCapture.stores;
    return Status (s, FUNC_REQUEST_CAPTURE, kStatusAccepted);
}

Replies AnswerCaptureRequest (const juce::MidiMessage& request, State& s)
{
    if (request.getRawDataSize() < 10)
        return {};
    const int kind = (int) ReadSeptets (request, 6, 1);
    // Checked before the kind is looked at, so an elapsed sweep is closed by whichever request
    // comes next.
    const bool busy = Sweeping (s);
    switch (kind)
    {
        case 1:
        case 2:
            // A second start is refused and leaves the running sweep's end time and count alone.
            if (busy)
                return Status (s, FUNC_REQUEST_CAPTURE, kEmulatorCaptureRefused);
            s.irCapture.sweeping = true;
            s.irCapture.sweepEnd = Clock::Get().Now() + (uint32_t) s.irCapture.sweepMs;
            // Counted at the start, not the end: data read while the sweep runs already belongs to
            // the new count.
            ++s.irCapture.sweeps;
            return Status (s, FUNC_REQUEST_CAPTURE, kStatusAccepted);
        case 3: return busy ? Status (s, FUNC_REQUEST_CAPTURE, kEmulatorCaptureRefused) : Store (s);
        case 4: return RawCapture (s, false);
        case 10: return RawCapture (s, true);
        case 5: return IrSeries (s, kind, kStandardSamples);
        case 8: return IrSeries (s, kind, kPlenixSamples);
        // The 1 for busy has the same value as kEmulatorCaptureRefused, so a caller must read the
        // status by the kind it asked for.
        case 6: return Status (s, FUNC_REQUEST_CAPTURE, busy ? 1 : 0);
        default: return Status (s, FUNC_REQUEST_CAPTURE, kEmulatorCaptureRefused);
    }
}

Replies AnswerSaveCapture (const juce::MidiMessage& request, State& s)
{
    const int size = request.getRawDataSize();
    // At least 41 bytes: eight up to the name, 31 of name and two after it. This check keeps the
    // copy below inside the message.
    if (size < 8 + 31 + 2)
        return Status (s, FUNC_SAVE_CAPTURE, kEmulatorCaptureRefused);
    // Two septets reach at most 16383, so once a save is accepted the destination is no longer
    // negative.
    s.irCapture.destination = (int) ReadSeptets (request, 6, 2);
    std::memcpy (s.irCapture.name, request.getRawData() + 8, sizeof (s.irCapture.name));
    return Status (s, FUNC_SAVE_CAPTURE, kStatusAccepted);
}

/** Action 34 for block 36: the lines' source number changes with every sweep. */
Replies AnswerLineSource (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! DecodeEmulatorParamRequest (s.model, request, m) || m.effectId != kCaptureBlock)
        return plain ? plain (request, s) : Replies();
    return { BuildEmulatorParamReply (s.model, m, s.irCapture.sweeps * 2 + m.paramId, RESULT_OK) };
}

/** Action 35 for block 36: the curves of the capture the device holds, its last sweep's. */
Replies AnswerCaptureCurve (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! DecodeEmulatorParamRequest (s.model, request, m) || m.effectId != kCaptureBlock)
        return plain ? plain (request, s) : Replies();
    const auto curve = MakeVort3EmulatorCaptureCurve (m.paramId, kCurvePoints, s.irCapture.sweeps);
    // An empty curve means there is none for the line asked, which is refused instead of answered
    // with no data.
    if (curve.empty())
        return { BuildEmulatorParamReply (s.model, m, 0, RESULT_REFUSED) };
    // The length is in bytes: 128 points take 512.
    return { BuildEmulatorParamReply (s.model, m, 0, RESULT_OK, curve.data(), (int) (curve.size() * sizeof (float))) };
}

/** A setting the device starts with, given in its own units; the store holds what a read
    answers, the position along the parameter's range. */
void Seed (State& s, int block, int param, float own, const char* text)
{
    VORT3_EMULATOR_PARAM p;
    // Without a definition there is no range to place the value in, so it is stored in its own
    // units.
    const float value = GetVort3EmulatorParam (GetEffectType ((uint16_t) block), param, p) ? Vort3EmulatorNormalise (p, own) : own;
    // Leaves an entry that already exists untouched, so a setting written before the install
    // survives it.
    s.params.try_emplace ({ block, param }, VORT3_EMULATOR_STATE::PARAM_VALUE { value, text });
}
} // namespace

// The plain samples, as IrSeries has them before it enciphers its copy.
std::vector<float> GetVort3EmulatorCaptureIr (int count, int sweeps)
{
    return MakeVort3EmulatorCaptureResponse (count, sweeps);
}

void InstallVort3EmulatorIrCaptureAnswers (Vort3Emulator& emulator)
{
    emulator.SetHandler (FUNC_REQUEST_CAPTURE, AnswerCaptureRequest);
    emulator.SetHandler (FUNC_SAVE_CAPTURE, AnswerSaveCapture);
    // The earlier handler is captured here, so the general answers to actions 34 and 35 must be
    // installed first or other blocks get no reply.
    emulator.SetParamHandler (ACTION_GET_PARAM_34,
                              [plain = emulator.FindParamHandler (ACTION_GET_PARAM_34)] (const juce::MidiMessage& r, State& s) {
                                  return AnswerLineSource (r, s, plain);
                              });
    emulator.SetParamHandler (ACTION_GET_GRAPH_DATA,
                              [plain = emulator.FindParamHandler (ACTION_GET_GRAPH_DATA)] (const juce::MidiMessage& r, State& s) {
                                  return AnswerCaptureCurve (r, s, plain);
                              });
    emulator.WithState ([] (State& s) {
        Seed (s, 1, 37, 0.0f, "STANDARD");
        Seed (s, 1, 38, 0.0f, "MIC ONLY");
        Seed (s, 1, 127, 2.0f, "MINIMUM-PHASE");
        Seed (s, 1, 128, 0.0f, "0.00 ms");
        Seed (s, 1, 129, 0.0f, "CONVENTIONAL");
        Seed (s, kCaptureBlock, 0, 2.0f, "2");
        Seed (s, kCaptureBlock, 1, 0.0f, "1");
        Seed (s, kCaptureBlock, 4, 0.0f, "");
    });
}
