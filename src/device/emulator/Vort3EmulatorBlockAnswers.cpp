/*
 * Answers requests about whole blocks, scenes, grid connections and label texts out of the shared
 * VORT3_EMULATOR_STATE. Each handler decodes one request, checks the block, scene or cell it
 * names, then reads or changes the state and returns the replies to send. An image write spans
 * several calls: header, chunks and end gather in s.blockData.write, and only the end message puts
 * the image into effect. A request that cannot be decoded gets no reply, while a refusal is a
 * reply of its own. The text read wraps the handler registered before it, so it has to be
 * installed after that one.
 */
#include "device/emulator/Vort3EmulatorBlockAnswers.h"
#include "device/emulator/EmulatorParamReply.h"

#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorParamAnswers.h"
#include "device/link/DeviceMessages.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/family/PedlParamIds.h"

#include <cmath>
#include <cstring>
#include <set>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kModifierType = 3;
// An image written to this block leaves the preset's edited flag alone, see AnswerWriteImage.
constexpr int kGlobalBlockId = 1;
// Counts of consecutive parameters that spell one text, one character each. Neither may exceed the
// 32-byte buffer that AnswerTextRead fills.
constexpr int kLabelLength = 11, kLayoutNameLength = 32;
constexpr int kRefreshBlockAction = 86, kRefreshBlockParam = 16301; // what Vort3DeviceManager::RequestBlockRefresh sends

bool Decode (const juce::MidiMessage& request, PARAM_MESSAGE& out)
{
    ParamMessageCodec codec;
    return codec.ReadParamMessage (&request, &out);
}

juce::MidiMessage Reply (const State& s, const PARAM_MESSAGE& asked, int32_t value, int result,
                         const void* data = nullptr, int length = 0)
{
    return BuildEmulatorParamReply (s.model, asked, value, result, data, length);
}

// ---- Block-data images --------------------------------------------------------------------

Replies AnswerReadImage (const juce::MidiMessage& request, State& s)
{
    // The length is checked before the block id is read from offset 6. A short request or an
    // unknown block gets an empty list, not a refusal.
    if (request.getRawDataSize() < 10)
        return {};
    const int blockId = (int) ReadSeptets (request, 6, 2);
    if (s.blocks.count (blockId) == 0)
        return {};
    const auto values = GetVort3EmulatorBlockImage (s, blockId);
    Replies replies;
    juce::MidiMessage m;
    // The header announces the total number of values, so it goes out before the chunks. An empty
    // image would still send header and end.
    BuildBlockDataHeader (m, s.model, blockId, (int) values.size());
    replies.add (m);
    for (size_t i = 0; i < values.size(); i += kBlockChunkValues)
    {
        // The last chunk carries only what is left: if a chunk held 64 values, 150 of them would
        // go out as 64, 64 and 22.
        const int n = (int) juce::jmin ((size_t) kBlockChunkValues, values.size() - i);
        BuildBlockDataChunk (m, s.model, values.data() + i, n, n);
        replies.add (m);
    }
    BuildBlockDataEnd (m, s.model);
    replies.add (m);
    return replies;
}

// Every message is acknowledged, as the device does; only a whole image for a block
// it has replaces that block's settings.
Replies AnswerWriteImage (const juce::MidiMessage& request, State& s)
{
    const auto function = GetSysExFunction (request);
    auto& write = s.blockData.write;
    if (function == FUNC_BLOCK_DATA_HEADER)
    {
        BLOCK_DATA header;
        // A new header drops whatever an unfinished transfer had gathered, so its values cannot
        // run into this one. The target is set only for a readable header that names a known
        // block; the later messages take a negative blockId to mean that no transfer is open.
        write = {};
        if (ReadBlockDataHeader (request, header) && s.blocks.count (header.blockId) != 0)
        {
            write.blockId = header.blockId;
            write.count = header.count;
        }
    }
    else if (function == FUNC_BLOCK_DATA_CHUNK)
    {
        // One unreadable chunk abandons the transfer. The chunks and the end that follow are still
        // acknowledged but change nothing.
        if (write.blockId >= 0 && ! ReadBlockDataChunk (request, write.values))
            write = {};
    }
    else
    {
        // The number of values must match the header exactly: with 40 announced and 39 received,
        // nothing is stored.
        if (write.blockId >= 0 && (int) write.values.size() == write.count)
        {
            // A pasted block or channel is the block's settings from then on, as its
            // knobs read them, and the preset is edited.
            if (TakeVort3EmulatorChannelImage (s, write.blockId, write.values))
            {
                // GetVort3EmulatorBlockImage prefers a stored image, so an older one left here
                // would hide the values just taken.
                s.blockData.images.erase (write.blockId);
                if (write.blockId != kGlobalBlockId)
                    s.edit.edited = true;
            }
            else
                s.blockData.images[write.blockId] = write.values;
        }
        write = {};
    }
    return { BuildVort3EmulatorStatusReply (s.model, function, 0) };
}

// ---- Modifiers -------------------------------------------------------------------------

Replies AnswerModifier (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (s.blocks.count (m.effectId) == 0)
        return { Reply (s, m, 0, RESULT_REFUSED) };
    auto& modifiers = s.blockData.modifiers;
    const auto key = std::make_pair ((int) m.effectId, (int) m.paramId);
    const auto it = modifiers.find (key);
    // Assigning is repeatable: a parameter that already has a modifier answers the same id instead
    // of using up another. A get on a parameter without one answers 0 with RESULT_OK.
    if (it != modifiers.end() || m.action == ACTION_GET_MODIFIER)
        return { Reply (s, m, it != modifiers.end() ? it->second : 0, RESULT_OK) };

    // A modifier id serves one parameter at a time. The first free id in list order is taken, so
    // with ids 10, 11, 12 and 10 and 12 in use, 11 is assigned. When none is free the request is
    // refused.
    std::set<int> used;
    for (const auto& [k, id] : modifiers)
        used.insert (id);
    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (kModifierType, ids);
    for (const auto id : ids)
        if (used.count (id) == 0)
        {
            modifiers[key] = id;
            return { Reply (s, m, id, RESULT_OK) };
        }
    return { Reply (s, m, 0, RESULT_REFUSED) };
}

// ---- Scenes, connections, global links ------------------------------------------------------

Replies AnswerSceneWork (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    // A missing data byte becomes -1 and so fails the 0 to 7 range check below.
    const int a = m.dataLength > 0 ? m.data[0] : -1;
    const int b = m.dataLength > 1 ? m.data[1] : -1;
    if (a < 0 || a > 7 || b < 0 || b > 7)
        return { Reply (s, m, 0, RESULT_REFUSED) };
    if (m.action == ACTION_COPY_SCENE)
        s.blockData.sceneCopies.emplace_back (a, b);
    else
    {
        // A swap also exchanges the scene names of the current preset, whereas a copy is only
        // recorded as the pair (a, b).
        s.blockData.sceneSwaps.emplace_back (a, b);
        std::swap (s.edit.current.sceneNames[a], s.edit.current.sceneNames[b]);
    }
    s.edit.edited = true;
    return { Reply (s, m, 0, RESULT_OK) };
}

// A refresh asks the device to send the block's values again; it only acknowledges,
// as an editor that asks waits for the answer before its next request.
Replies AnswerBlockRefresh (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    const bool known = s.blocks.count (m.effectId) != 0;
    // The device re-reads the block and reports it changed, so a panel polling its state
    // asks again (the per-preset switch editor relies on this after a preset change).
    if (known && m.paramId == kRefreshBlockParam)
        ++s.editing.blockCounters[m.effectId];
    return { Reply (s, m, 0, known ? RESULT_OK : RESULT_REFUSED) };
}

// Connects two grid cells when m.value is non-zero and disconnects them when it is 0. The link is
// kept in the word of the second cell, as one bit for each row it can be fed from.
Replies AnswerConnect (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    const int first = m.dataLength > 0 ? m.data[0] : -1;
    const int second = m.dataLength > 1 ? m.data[1] : -1;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    // The second cell must lie in the column directly after the first; the rows may differ.
    if (! GridCellPosition (first, r1, c1) || ! GridCellPosition (second, r2, c2) || c2 != c1 + 1)
        return { Reply (s, m, 0, RESULT_REFUSED) };
    s.blockData.connections.push_back ({ first, second, m.value });
    auto& word = s.edit.current.cells[second];
    // The source row selects the bit from 16 upwards: row 2 gives bit 18, or 0x40000. The other
    // bits of the cell's word stay as they are.
    const uint32_t bit = 1u << (16 + r1);
    word = m.value != 0 ? (word | bit) : (word & ~bit);
    s.edit.edited = true;
    return { Reply (s, m, m.value, RESULT_OK) };
}

// Reads or removes a block's link to a global block. A read of an unlinked block answers -1 with
// RESULT_OK, so the result code alone does not tell whether a link exists.
Replies AnswerGlobalLink (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (s.blocks.count (m.effectId) == 0)
        return { Reply (s, m, -1, RESULT_REFUSED) };
    auto& links = s.blockData.globalLinks;
    if (m.action == ACTION_GET_GLOBAL_LINK)
    {
        const auto it = links.find (m.effectId);
        return { Reply (s, m, it != links.end() ? it->second : -1, RESULT_OK) };
    }
    links.erase (m.effectId);
    s.edit.edited = true;
    return { Reply (s, m, 0, RESULT_OK) };
}

// ---- Parameter reads ------------------------------------------------------------------------

Replies AnswerIntegerRead (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (s.blocks.count (m.effectId) == 0)
        return { Reply (s, m, 0, RESULT_REFUSED) };
    const auto it = s.params.find ({ m.effectId, m.paramId });
    // Rounds to the nearest whole number, halves away from zero, so 2.5 reads as 3. A parameter
    // with nothing stored reads as 0.
    const int value = it != s.params.end() ? (int) std::lround (it->second.value) : 0;
    return { Reply (s, m, value, RESULT_OK) };
}

// The first parameter of each label and layout name with the length of its group.
const std::map<std::pair<int, int>, int>& TextGroups()
{
    // Built once, on the first call, and shared by the later ones. Only the first parameter of a
    // group is a key, so a read of a later character is not taken for a whole text.
    static const auto groups = [] {
        std::map<std::pair<int, int>, int> g;
        uint16_t block = 0, param = 0;
        for (int layout = 0; layout < 9; ++layout)
        {
            if (PedlLayoutNameParam (layout, block, param))
                g[{ block, param }] = kLayoutNameLength;
            for (int sw = 0; sw < 12; ++sw)
                for (const bool tap : { true, false })
                    if (PedlSwitchLabelParam (tap, layout, sw, block, param))
                        g[{ block, param }] = kLabelLength;
        }
        for (int w = 0; w < 24; ++w)
            for (const bool tap : { true, false })
                if (PresetPedlLabelParam (tap, w, block, param))
                    g[{ block, param }] = kLabelLength;
        return g;
    }();
    return groups;
}

Replies AnswerTextRead (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    const auto group = TextGroups().find ({ m.effectId, m.paramId });
    // Anything but the start of a text group on a known block goes to the earlier handler, or gets
    // no reply if there was none.
    if (group == TextGroups().end() || s.blocks.count (m.effectId) == 0)
        return plain ? plain (request, s) : Replies();

    // The device shows a label or name parameter as the whole text its group spells.
    char text[32] = {};
    // The text ends at the first character that is missing, 0 or above 0xFF: codes 65, 66, 0, 67
    // read as "AB". The rest of the buffer stays zero, and a name of 32 characters fills it
    // without a terminator.
    for (int i = 0; i < group->second; ++i)
    {
        const auto it = s.params.find ({ m.effectId, m.paramId + i });
        const int code = it != s.params.end() ? (int) std::lround (it->second.value) : 0;
        if (code <= 0 || code > 0xFF)
            break;
        text[i] = (char) (uint8_t) code; // Latin-1, as the unit keeps its names
    }
    return { Reply (s, m, 0, RESULT_OK, text, 32) };
}
} // namespace

// A stored image exists only for a block whose values could not be taken as parameters; for the
// others the image is built from the stores on each call.
std::vector<int32_t> GetVort3EmulatorBlockImage (const VORT3_EMULATOR_STATE& s, int blockId)
{
    if (const auto it = s.blockData.images.find (blockId); it != s.blockData.images.end())
        return it->second;
    return BuildVort3EmulatorChannelImage (s, blockId);
}

void InstallVort3EmulatorBlockAnswers (Vort3Emulator& emulator)
{
    emulator.SetHandler (FUNC_REQUEST_BLOCK_DATA, AnswerReadImage);
    for (const auto function : { FUNC_BLOCK_DATA_HEADER, FUNC_BLOCK_DATA_CHUNK, FUNC_BLOCK_DATA_END })
        emulator.SetHandler ((uint8_t) function, AnswerWriteImage);
    emulator.SetParamHandler (ACTION_GET_MODIFIER, AnswerModifier);
    emulator.SetParamHandler (ACTION_ASSIGN_MODIFIER, AnswerModifier);
    emulator.SetParamHandler (ACTION_COPY_SCENE, AnswerSceneWork);
    emulator.SetParamHandler (ACTION_SWAP_SCENES, AnswerSceneWork);
    emulator.SetParamHandler (ACTION_CONNECT_CELLS, AnswerConnect);
    emulator.SetParamHandler (kRefreshBlockAction, AnswerBlockRefresh);
    emulator.SetParamHandler (ACTION_UNLINK_GLOBAL_BLOCK, AnswerGlobalLink);
    emulator.SetParamHandler (ACTION_GET_GLOBAL_LINK, AnswerGlobalLink);
    emulator.SetParamHandler (ACTION_GET_PARAM_VALUE_EX, AnswerIntegerRead);
    // The capture is evaluated before SetParamHandler replaces the entry, so plain is the earlier
    // handler and not this lambda.
    emulator.SetParamHandler (ACTION_GET_PARAM_VALUE, [plain = emulator.FindParamHandler (ACTION_GET_PARAM_VALUE)] (const juce::MidiMessage& r, State& s) {
        return AnswerTextRead (r, s, plain);
    });
}
