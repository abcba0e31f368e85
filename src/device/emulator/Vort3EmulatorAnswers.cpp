#include "device/emulator/Vort3EmulatorAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorBlockAnswers.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCabAnswers.h"
#include "device/emulator/Vort3EmulatorIrCaptureAnswers.h"

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/emulator/Vort3EmulatorGridEditing.h"
#include "device/emulator/Vort3EmulatorEditorTools.h"
#include "device/emulator/Vort3EmulatorNamAnswers.h"
#include "device/emulator/Vort3EmulatorParamAnswers.h"
#include "device/emulator/Vort3EmulatorPerformAnswers.h"
#include "device/emulator/Vort3EmulatorLevelAnswers.h"
#include "device/emulator/Vort3EmulatorModifierAnswers.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/emulator/Vort3EmulatorStripAnswers.h"
#include "device/emulator/Vort3EmulatorPedlAnswers.h"
#include "device/emulator/Vort3EmulatorSongAnswers.h"
#include "device/emulator/Vort3EmulatorSystemAnswers.h"
#include "device/emulator/Vort3EmulatorUpdateAnswers.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/family/BlockIds.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"

#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;

// Messages of the dumps the device takes (presets, cab IRs, high-resolution cab IRs,
// block data, NAM models, firmware): each one is acknowledged with a status reply.
constexpr uint8_t kDumpFunctions[] = {
    FUNC_NAM_HEADER,         FUNC_NAM_DATA,         FUNC_NAM_END,
    FUNC_HIGHRES_CAB_HEADER, FUNC_HIGHRES_CAB_DATA, FUNC_HIGHRES_CAB_END,
    FUNC_SPHEROVA_CAB,
    FUNC_BLOCK_DATA_HEADER,  FUNC_BLOCK_DATA_CHUNK, FUNC_BLOCK_DATA_END,
    FUNC_PRESET_HEADER,      FUNC_PRESET_DATA,      FUNC_PRESET_END,
    FUNC_CAB_HEADER,         FUNC_CAB_DATA,         FUNC_CAB_END,
    FUNC_FIRMWARE_HEADER,    FUNC_FIRMWARE_DATA,    FUNC_FIRMWARE_END,
    // The updater's data image, the rest of Spherova's and the foot controller's start.
    0x6D, 0x6E, 0x6F, 0x5E, 0x5F, 0x04,
};

juce::MidiMessage Frame (uint8_t model, uint8_t function, const juce::MemoryBlock& payload)
{
    juce::MidiMessage m;
    BuildSysExMessage (m, function, static_cast<const uint8_t*> (payload.getData()), (int) payload.getSize(), model);
    return m;
}

Replies AnswerStatusQuery (const juce::MidiMessage&, VORT3_EMULATOR_STATE& s)
{
    // The device answers the broadcast query with a status reply in its own model byte.
    return { BuildVort3EmulatorStatusReply (s.model, FUNC_DEVICE_QUERY, kStatusAccepted) };
}

Replies AnswerFirmwareVersion (const juce::MidiMessage&, VORT3_EMULATOR_STATE& s)
{
    juce::MemoryBlock payload (7 + 32, true);
    auto* p = static_cast<uint8_t*> (payload.getData());
    p[0] = (uint8_t) ((s.firmwareMajor & 0x3F) | (s.firmwareBeta ? kFirmwareBetaBit : 0));
    p[1] = (uint8_t) (s.firmwareMinor & 0x7F);
    for (int i = 0; i < 5; ++i)
        p[2 + i] = (uint8_t) (s.firmwareExtra[i] & 0x7F);
    const auto text = s.firmwareText.toRawUTF8();
    for (int i = 0; i < 32 && text[i] != 0; ++i)
        p[7 + i] = (uint8_t) (text[i] & 0x7F);
    return { Frame (s.model, FUNC_FIRMWARE_VERSION, payload) };
}

Replies AnswerDeviceLimits (const juce::MidiMessage&, VORT3_EMULATOR_STATE& s)
{
    juce::MemoryBlock payload;
    for (int i = 0; i < 5; ++i)
        WriteSeptets (payload, 2 * i, s.caps[i], 2);
    return { Frame (s.model, FUNC_DEVICE_CAPS, payload) };
}

Replies AnswerGetParamValue (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    PARAM_MESSAGE asked {};
    if (! codec.ReadParamMessage (&request, &asked))
        return {};

    PARAM_MESSAGE reply {};
    reply.action = asked.action;
    reply.effectId = asked.effectId;
    reply.paramId = asked.paramId;
    const auto it = s.params.find ({ asked.effectId, asked.paramId });
    if (s.blocks.count (asked.effectId) == 0)
        reply.result = RESULT_REFUSED; // no such block on this device
    else if (it != s.params.end())
    {
        const float value = it->second.value;
        std::memcpy (&reply.value, &value, sizeof (value));
        char text[32];
        EmulatorTextField (it->second.text, text);
        std::memcpy (reply.data, text, sizeof (text));
        reply.dataLength = 32;
    }
    juce::MidiMessage m;
    codec.BuildParamMessageFrame (&m, &reply);
    return { m };
}

/** The message with its action code replaced, framed for the model; empty when it does
    not parse. */
juce::MidiMessage WithAction (uint8_t model, const juce::MidiMessage& message, int32_t action)
{
    ParamMessageCodec codec;
    codec.SetModel (model);
    PARAM_MESSAGE m {};
    juce::MidiMessage out;
    if (codec.ReadParamMessage (&message, &m))
    {
        m.action = action;
        codec.BuildParamMessageFrame (&out, &m);
    }
    return out;
}

// Dispatches the parameter message by its action code. Models 0x11 and 0x12 number a few
// actions otherwise: the table holds them under model 0x10's numbers, and the replies
// carry the model's own again.
Replies AnswerParamMessage (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s,
                            const Vort3Emulator& emulator)
{
    int32_t code = 0;
    if (! ParamMessageCodec::ReadParamMessageAction (request, code))
        return {};
    const int32_t action = GetActionOfCode ((uint8_t) s.model, code);
    if (action == code)
        return emulator.AnswerWithParamHandler (action, request, s);
    const auto model = (uint8_t) s.model;
    const auto translated = WithAction (model, request, action);
    if (translated.getRawDataSize() == 0)
        return {};
    Replies replies;
    for (const auto& reply : emulator.AnswerWithParamHandler (action, translated, s))
        replies.add (WithAction (model, reply, code));
    return replies;
}

// The tuner's one-byte function 18 (30 on opening, 8 on closing): the device only
// acknowledges it.
Replies AnswerFunction18 (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    if (request.getRawDataSize() != 9) // F0, maker, model, function, the byte, checksum, F7
        return {};
    return { BuildVort3EmulatorStatusReply (s.model, FUNC_COMMAND_18, kStatusAccepted) };
}

Replies AcknowledgeDumpMessage (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    return { BuildVort3EmulatorStatusReply (s.model, (uint8_t) GetSysExFunction (request), kStatusAccepted) };
}
} // namespace

juce::MidiMessage BuildVort3EmulatorStatusReply (uint8_t model, uint8_t function, uint8_t status)
{
    const uint8_t payload[] = { function, status };
    juce::MidiMessage m;
    BuildSysExMessage (m, FUNC_STATUS_REPLY, payload, 2, model);
    return m;
}

juce::Array<juce::MidiMessage> SplitVort3EmulatorDump (const juce::MemoryBlock& dump, uint8_t model)
{
    juce::Array<juce::MidiMessage> replies;
    SysExMessageWalker walker (dump.getData(), (int) dump.getSize(), model);
    const uint8_t* message = nullptr;
    int size = 0;
    while (walker.Next (message, size))
        replies.add (juce::MidiMessage (message, size));
    return replies;
}

void InstallVort3EmulatorAnswers (Vort3Emulator& emulator)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        for (const auto id : GetAllBlockIds())
            s.blocks[id] = { GetEffectType (id), 0, false };
        s.params[{ 1, 1334 }] = { 0.0f, "Vortane III" };
    });

    emulator.SetHandler (FUNC_DEVICE_QUERY, AnswerStatusQuery);
    emulator.SetHandler (FUNC_FIRMWARE_VERSION, AnswerFirmwareVersion);
    emulator.SetHandler (FUNC_DEVICE_CAPS, AnswerDeviceLimits);
    emulator.SetHandler (FUNC_PARAM_MESSAGE, [&emulator] (const juce::MidiMessage& r, VORT3_EMULATOR_STATE& s) {
        return AnswerParamMessage (r, s, emulator);
    });
    emulator.SetParamHandler (ACTION_GET_PARAM_VALUE, AnswerGetParamValue);
    emulator.SetHandler (FUNC_COMMAND_18, AnswerFunction18);

    for (const auto function : kDumpFunctions)
        emulator.SetHandler (function, AcknowledgeDumpMessage);

    // Whole presets: replaces the plain acknowledgement of the preset dump messages.
    InstallVort3EmulatorPresetAnswers (emulator);
    InstallVort3EmulatorEditAnswers (emulator);
    InstallVort3EmulatorParamAnswers (emulator);
    InstallVort3EmulatorLevelAnswers (emulator);
    // Parameter definitions, value names and the cab and NAM model names.
    InstallVort3EmulatorCatalogue (emulator);
    InstallVort3EmulatorBlockAnswers (emulator);
    // NAM models: replaces the plain acknowledgement of the NAM dump messages.
    InstallVort3EmulatorNamAnswers (emulator);
    // User cabs: replaces the plain acknowledgement of the cab dump messages.
    InstallVort3EmulatorCabAnswers (emulator);
    // A block editor's sets, per-channel values, counters, levels and global blocks.
    InstallVort3EmulatorBlockEditing (emulator);
    // Tempo, Global numbering and the amp models: wraps the parameter reads and sets.
    InstallVort3EmulatorStripAnswers (emulator);
    InstallVort3EmulatorModifierAnswers (emulator);
    // Connect and cut, move codes and the CPU budget: wraps the grid answers.
    InstallVort3EmulatorGridEditing (emulator);
    // Timbrex export, amp soft reset and the performance slots.
    InstallVort3EmulatorEditorTools (emulator);
    // Slot labels as whole texts, block 201 as data and its paste: wraps the slot reads.
    InstallVort3EmulatorPerformAnswers (emulator);
    // The updater's system dump and transfer mode: wraps the parameter sets.
    InstallVort3EmulatorSystemAnswers (emulator);
    // Effect 1's songs and set lists: wraps the parameter sets, clears and reads.
    InstallVort3EmulatorSongAnswers (emulator);
    // Wraps the block answers' reads.
    InstallVort3EmulatorPedlAnswers (emulator);
    // Firmware, system restores and the other update images: replaces their plain acknowledgement.
    InstallVort3EmulatorUpdateAnswers (emulator);
    // The IR capture: its sweep, status, data, name and store; wraps the line-source reads.
    InstallVort3EmulatorIrCaptureAnswers (emulator);
}
