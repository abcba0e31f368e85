/*
 * Answers the messages that read or change the emulated device's edit buffer: block states,
 * parameter values, bypass and channel per scene, scenes and presets, and the grid.
 * InstallVort3EmulatorEditAnswers registers one handler for each group of action numbers. A
 * handler decodes the message, checks it against the shared VORT3_EMULATOR_STATE, reads or changes
 * that state and builds a single reply. A message that can't be decoded gets no reply at all,
 * while a refused one is sent back with RESULT_REFUSED. Edits raise s.edit.edited, storing a
 * preset clears it, and the preset status record reports it.
 */
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorBlockStateWords.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"

#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/emulator/Vort3EmulatorPresetRecord.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "device/family/PedlParamMap.h"

#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

// A decoded message with the outcome of decoding; m has meaning only when ok is true, so handlers
// test ok before anything else.
struct Request
{
    PARAM_MESSAGE m {};
    bool ok = false;
};

Request Decode (const juce::MidiMessage& request)
{
    Request r;
    ParamMessageCodec codec;
    r.ok = codec.ReadParamMessage (&request, &r.m);
    return r;
}

// The asked message goes into the builder along with the new value and result, so a reply is
// formed from the request it answers. The optional data is the payload, such as a record or a text
// field.
juce::MidiMessage Reply (const State& s, const PARAM_MESSAGE& asked, int32_t value, int result,
                         const void* data = nullptr, int length = 0)
{
    return BuildEmulatorParamReply (s.model, asked, value, result, data, length);
}

// Returns the request's own value, both for refusals and for changes that have no other value to
// report.
juce::MidiMessage Echo (const State& s, const PARAM_MESSAGE& asked, int result = RESULT_OK)
{
    return Reply (s, asked, asked.value, result);
}

// The message's integer value carries a float's bit pattern, not a rounded number: 0x3F000000
// gives 0.5. Copying the bytes avoids the undefined behaviour of reading an int through a float
// pointer.
float AsFloat (int32_t bits)
{
    float f;
    std::memcpy (&f, &bits, sizeof (f));
    return f;
}

int32_t Bits (float f)
{
    int32_t b;
    std::memcpy (&b, &f, sizeof (b));
    return b;
}

// Text ends at the first zero, at 32 bytes or at the end of the data, whichever comes first, so a
// full field without a terminator is read correctly. Trailing spaces are taken as padding and
// dropped; a message without data gives an empty string.
juce::String FieldText (const PARAM_MESSAGE& m)
{
    int n = 0;
    while (n < juce::jmin (32, m.dataLength) && m.data[n] != 0)
        ++n;
    return Latin1ToString (m.data, n).trimEnd();
}

void CopyName (const juce::String& text, char* out, size_t size)
{
    // Latin-1, and a full field carries no terminating zero, as the device sends it.
    std::memset (out, 0, size);
    // Characters beyond Latin-1 are clamped to 0xFF. A plain cast would keep the low byte and turn
    // U+0141 into 0x41, an unrelated "A".
    for (int i = 0; i < (int) size && i < text.length(); ++i)
        out[i] = (char) (uint8_t) juce::jmin<juce::juce_wchar> (text[i], 0xFF);
}

bool IsGridCell (int cell) { return cell >= 0 && cell < kGridCells; }

// The low 16 bits of a cell are the block id and the high 16 bits the mask of input rows, so the
// mask is stripped before comparing. Block 62 fed from row 1 is stored as 0x0002003E and is found
// as 62. Gives -1 when the block is not placed.
int FindInGrid (const State& s, int blockId)
{
    for (int i = 0; i < kGridCells; ++i)
        if ((int) (s.edit.current.cells[i] & 0xFFFF) == blockId)
            return i;
    return -1;
}

Replies AnswerBlockState (const juce::MidiMessage& request, State& s)
{
    const auto r = Decode (request);
    if (! r.ok)
        return {};
    // A block counts as present when the state has an entry for it; whether it is placed in the
    // grid plays no part here.
    const auto it = s.blocks.find (r.m.effectId);
    if (it == s.blocks.end())
        return { Echo (s, r.m, RESULT_REFUSED) };
    const auto record = BuildVort3EmulatorBlockState (r.m.effectId, it->second, s.edit.oldBlockStateForm, &s);
    return { Reply (s, r.m, 0, RESULT_OK, record.getData(), (int) record.getSize()) };
}

Replies AnswerPresetStatus (const juce::MidiMessage& request, State& s)
{
    const auto r = Decode (request);
    if (! r.ok)
        return {};
    const auto status = BuildVort3EmulatorPresetStatus (s);
    return { Reply (s, r.m, 0, RESULT_OK, &status, (int) sizeof (status)) };
}

Replies AnswerSetParam (const juce::MidiMessage& request, State& s)
{
    const auto r = Decode (request);
    if (! r.ok)
        return {};
    // This check has to precede the lookup below, which creates a missing entry: a refused request
    // must not leave a parameter behind for a block the device lacks.
    if (s.blocks.count (r.m.effectId) == 0)
        return { Echo (s, r.m, RESULT_REFUSED) };
    auto& param = s.params[{ r.m.effectId, r.m.paramId }];
    // The step and jump actions are relative to the held value and ignore the value in the
    // message; the default case takes that value as float bits. A parameter at 0.50 that is
    // stepped up becomes 0.51, and the reply carries the bits of 0.51 with the text "0.51".
    switch (r.m.action)
    {
        case ACTION_PARAM_STEP_UP: param.value += 0.01f; break;
        case ACTION_PARAM_STEP_DOWN: param.value -= 0.01f; break;
        case ACTION_PARAM_JUMP_UP: param.value += 0.1f; break;
        case ACTION_PARAM_JUMP_DOWN: param.value -= 0.1f; break;
        case ACTION_RESET_PARAM: param.value = 0.0f; break;
        default: param.value = AsFloat (r.m.value); break;
    }
    param.text = juce::String (param.value, 2);
    // The global block (1) and the foot controller's layouts (199) are the device's own.
    if (r.m.effectId != PedlParamMap::kGlobal && r.m.effectId != PedlParamMap::kFootController)
        s.edit.edited = true;
    // One byte less than the field is offered to CopyName, so the last byte stays zero and the
    // text is terminated even at full length.
    char text[32] = {};
    CopyName (param.text, text, sizeof (text) - 1);
    return { Reply (s, r.m, Bits (param.value), RESULT_OK, text, 32) };
}

Replies AnswerBlockSetting (const juce::MidiMessage& request, State& s)
{
    const auto r = Decode (request);
    if (! r.ok)
        return {};
    const auto it = s.blocks.find (r.m.effectId);
    if (it == s.blocks.end())
        return { Echo (s, r.m, RESULT_REFUSED) };
    auto& block = it->second;
    // The reply reports the state after the change, so a toggle tells the asker where it landed:
    // an engaged block toggled once answers 1. A reset answers 0. Reading the channel leaves the
    // edited flag alone.
    int value = 0;
    switch (r.m.action)
    {
        case ACTION_SET_BLOCK_BYPASS: block.bypassed = r.m.value != 0; value = block.bypassed ? 1 : 0; s.edit.edited = true; break;
        case ACTION_TOGGLE_BLOCK_BYPASS: block.bypassed = ! block.bypassed; value = block.bypassed ? 1 : 0; s.edit.edited = true; break;
        case ACTION_SET_BLOCK_CHANNEL: block.channel = r.m.value; value = block.channel; s.edit.edited = true; break;
        case ACTION_GET_BLOCK_CHANNEL: value = block.channel; break;
        case ACTION_RESET_BLOCK: block.channel = 0; block.bypassed = false; s.edit.edited = true; break;
        default: break;
    }
    return { Reply (s, r.m, value, RESULT_OK) };
}

/** The current scene's values live in the block itself, the other scenes' beside it. */
void ChangeSceneOfBlocks (State& s, int scene)
{
    // The scene being left is read from the state, so the caller must set currentScene only after
    // this function has run.
    const int old = s.edit.currentScene;
    if (scene == old)
        return;
    for (auto& [id, block] : s.blocks)
    {
        // The outgoing scene is put away before the new one is looked up. Going from scene 0 to 2
        // with channel 1 active saves channel 1 under 0; if scene 2 holds channel 3, values switch
        // from 1 to 3 and entry 2 is removed.
        block.otherScenes[old] = { block.channel, block.bypassed };
        const auto it = block.otherScenes.find (scene);
        // A block with no entry for the new scene keeps its present channel and bypass there.
        if (it != block.otherScenes.end())
        {
            // Each channel keeps its own values: a scene that selects another channel
            // brings that channel's values in and puts the old one's away.
            SwitchVort3EmulatorChannel (s, id, block.channel, it->second.channel);
            block.channel = it->second.channel;
            block.bypassed = it->second.bypassed;
            // Once its values live in the block, the scene's entry must go, or there would be two
            // copies of the current scene that could drift apart.
            block.otherScenes.erase (it);
        }
    }
}

Replies AnswerSceneBlockSetting (const juce::MidiMessage& request, State& s)
{
    const auto r = Decode (request);
    if (! r.ok)
        return {};
    const auto it = s.blocks.find (r.m.effectId);
    // The scene number is the first data byte, 0 to 7. The length is tested before that byte is
    // read.
    if (it == s.blocks.end() || r.m.dataLength < 1 || r.m.data[0] > 7)
        return { Echo (s, r.m, RESULT_REFUSED) };
    auto& block = it->second;
    const int scene = r.m.data[0];
    const bool current = scene == s.edit.currentScene;
    // A scene with no entry yet starts from the block's present channel and bypass. Without this,
    // the indexing below would create an entry with its own initial values instead. Even a read
    // request creates the entry.
    if (! current && block.otherScenes.find (scene) == block.otherScenes.end())
        block.otherScenes[scene] = { block.channel, block.bypassed };
    // Both references point at wherever the scene's values live, the block itself or its entry
    // beside it, so the cases below need not tell the two apart.
    int& channel = current ? block.channel : block.otherScenes[scene].channel;
    bool& bypassed = current ? block.bypassed : block.otherScenes[scene].bypassed;
    int value = 0;
    switch (r.m.action)
    {
        case ACTION_SET_SCENE_CHANNEL:
            if (r.m.value < 0 || r.m.value > 3)
                return { Echo (s, r.m, RESULT_REFUSED) };
            // Only the current scene's channel has its parameter values in use, so only then are
            // they exchanged. For another scene just the number is noted, and ChangeSceneOfBlocks
            // exchanges the values when that scene is selected. The call comes before the
            // assignment because `channel` must still hold the old number.
            if (current)
                SwitchVort3EmulatorChannel (s, r.m.effectId, channel, r.m.value);
            channel = r.m.value; value = channel; s.edit.edited = true; break;
        case ACTION_GET_SCENE_CHANNEL: value = channel; break;
        case ACTION_SET_SCENE_BYPASS: bypassed = r.m.value != 0; value = bypassed ? 1 : 0; s.edit.edited = true; break;
        case ACTION_GET_SCENE_BYPASS: value = bypassed ? 1 : 0; break;
        default: break;
    }
    return { Reply (s, r.m, value, RESULT_OK) };
}

Replies AnswerPresetAction (const juce::MidiMessage& request, State& s)
{
    const auto r = Decode (request);
    if (! r.ok)
        return {};
    // The meaning of the value depends on the action: a scene for the scene change, a preset
    // number for store, load, name reading and preset information.
    const int v = r.m.value;
    const int presets = GetVort3EmulatorPresetCount (s);
    switch (r.m.action)
    {
        case ACTION_CHANGE_SCENE:
            if (v < 0 || v > 7)
                return { Echo (s, r.m, RESULT_REFUSED) };
            ChangeSceneOfBlocks (s, v);
            s.edit.currentScene = v;
            return { Reply (s, r.m, v, RESULT_OK) };
        case ACTION_GET_CURRENT_SCENE:
            return { Reply (s, r.m, s.edit.currentScene, RESULT_OK) };
        case ACTION_STORE_PRESET: // the edit buffer becomes the preset's record, dump words and all
        {
            if (v < 0 || v >= presets)
                return { Echo (s, r.m, RESULT_REFUSED) };
            auto record = TakeVort3EmulatorEditBuffer (s);
            juce::MemoryBlock words;
            // The dump words are replaced only when the record could be written out; otherwise the
            // record keeps the words it came with.
            if (WriteVort3EmulatorPresetRecord (s.model, record, words))
                record.words = std::make_shared<const juce::MemoryBlock> (std::move (words));
            // Must come before the move on the next line, which empties `record`. The edit buffer
            // and the stored preset then share one immutable block of words.
            s.edit.current.words = record.words;
            s.edit.stored[v] = std::move (record);
            s.presets.current = v;
            s.edit.edited = false;
            return { Echo (s, r.m) };
        }
        case ACTION_CHANGE_PRESET: // the preset's record replaces the edit buffer whole
        {
            if (v < 0 || v >= presets)
                return { Echo (s, r.m, RESULT_REFUSED) };
            LoadVort3EmulatorEditBuffer (s, GetVort3EmulatorPresetRecord (s, v));
            s.presets.current = v;
            return { Echo (s, r.m) };
        }
        case ACTION_SET_PRESET_NAME:
            s.edit.current.name = FieldText (r.m);
            s.edit.edited = true;
            return { Echo (s, r.m) };
        case ACTION_GET_PRESET_NAME:
        {
            // For the current preset the edit buffer's name is given, so a rename shows before it
            // is stored. Other presets answer with their stored name. The field is padded with
            // spaces here, not with zeros as CopyName does.
            const auto name = v == s.presets.current ? s.edit.current.name : GetVort3EmulatorStoredPresetName (s, v);
            char field[32];
            std::memset (field, ' ', sizeof (field));
            for (int i = 0; i < 32 && i < name.length(); ++i) // the device's names are Latin-1
                field[i] = (char) (uint8_t) juce::jmin<juce::juce_wchar> (name[i], 0xFF);
            return { Reply (s, r.m, v, RESULT_OK, field, 32) };
        }
        case ACTION_READ_DATA_104:
        {
            // A preset's information as the store holds it, laid out as the status record's
            // first bytes: number, stored scene, name, scene names.
            if (v < 0 || v >= presets)
                return { Echo (s, r.m, RESULT_REFUSED) };
            // A preset without a stored record still gets its number and name; its scene and scene
            // names stay as PRESET_STATUS initialises them. Unlike the name request above, this
            // one gives the stored name even for the current preset.
            const auto it = s.edit.stored.find (v);
            PRESET_STATUS info;
            info.preset = v;
            CopyName (GetVort3EmulatorStoredPresetName (s, v), info.name, sizeof (info.name));
            if (it != s.edit.stored.end())
            {
                info.scene = (uint32_t) it->second.scene;
                for (int i = 0; i < 8; ++i)
                    CopyName (it->second.sceneNames[i], info.sceneNames[i], sizeof (info.sceneNames[i]));
            }
            // Only the first kPresetInfoBytes of the status record are sent, not the whole
            // structure.
            return { Reply (s, r.m, v, RESULT_OK, &info, kPresetInfoBytes) };
        }
        case ACTION_SET_SCENE_NAME:
            // Here paramId carries the scene number and the data carries the text, so the index is
            // checked before it reaches the array of eight names.
            if (r.m.paramId < 0 || r.m.paramId > 7)
                return { Echo (s, r.m, RESULT_REFUSED) };
            s.edit.current.sceneNames[r.m.paramId] = FieldText (r.m);
            s.edit.edited = true;
            return { Echo (s, r.m) };
        default:
            return { Echo (s, r.m) };
    }
}

Replies AnswerGridAction (const juce::MidiMessage& request, State& s)
{
    const auto r = Decode (request);
    if (! r.ok)
        return {};
    auto& cells = s.edit.current.cells;
    switch (r.m.action)
    {
        // Insert, delete and move use selectedCell as an index without testing it again. They rely
        // on the range check made here and on the one made by the move.
        case ACTION_SELECT_CELL:
            if (! IsGridCell (r.m.value))
                return { Echo (s, r.m, RESULT_REFUSED) };
            s.edit.selectedCell = r.m.value;
            return { Echo (s, r.m) };
        case ACTION_INSERT_BLOCK:
            // Refused when the device lacks the block, when the block is already somewhere in the
            // grid, or when the selected cell is occupied. This keeps an inserted block from
            // appearing twice or overwriting another.
            if (s.blocks.count (r.m.effectId) == 0 || FindInGrid (s, r.m.effectId) >= 0
                || (cells[s.edit.selectedCell] & 0xFFFF) != 0)
                return { Echo (s, r.m, RESULT_REFUSED) };
            // Only the id half is filled in; the cell's input rows stay, so connections made while
            // it was empty survive.
            cells[s.edit.selectedCell] = (uint32_t) r.m.effectId | (cells[s.edit.selectedCell] & 0xFFFF0000u);
            s.edit.edited = true;
            return { Echo (s, r.m) };
        case ACTION_DELETE_SELECTED_BLOCK:
            cells[s.edit.selectedCell] &= 0xFFFF0000u;
            s.edit.edited = true;
            return { Echo (s, r.m) };
        case ACTION_MOVE_SELECTED_BLOCK:
            if (! IsGridCell (r.m.value) || (cells[r.m.value] & 0xFFFF) != 0)
                return { Echo (s, r.m, RESULT_REFUSED) };
            // The id moves but the connections belong to the cells: the target keeps its own input
            // rows and the source keeps the rows it had.
            cells[r.m.value] = (cells[r.m.value] & 0xFFFF0000u) | (cells[s.edit.selectedCell] & 0xFFFF);
            cells[s.edit.selectedCell] &= 0xFFFF0000u;
            // The selection follows the block, so a second move or a delete acts on the same
            // block.
            s.edit.selectedCell = r.m.value;
            s.edit.edited = true;
            return { Echo (s, r.m) };
        case ACTION_INSERT_BLOCK_TYPE: // a free instance of this effect type, or none
        {
            // This only finds a block and places nothing: the reply's value is the first id of the
            // type that the device has and the grid does not. Placing it takes ACTION_INSERT_BLOCK
            // with that id. When all are in use the value is -1.
            juce::Array<uint16_t> ids;
            GetEffectIdsOfType (r.m.value, ids);
            for (auto id : ids)
                if (s.blocks.count (id) != 0 && FindInGrid (s, id) < 0)
                    return { Reply (s, r.m, id, RESULT_OK) };
            return { Reply (s, r.m, -1, RESULT_NONE_FREE) };
        }
        case ACTION_SWAP_CELLS:
        {
            // The two cells come as data bytes, and a missing byte counts as cell 0.
            const int a = r.m.dataLength > 0 ? r.m.data[0] : 0;
            const int b = r.m.dataLength > 1 ? r.m.data[1] : 0;
            if (! IsGridCell (a) || ! IsGridCell (b))
                return { Echo (s, r.m, RESULT_REFUSED) };
            // Both ids are read before either cell is written, so neither is lost. Cells
            // 0x0002003A and 0x0004003E become 0x0002003E and 0x0004003A: blocks 58 and 62 trade
            // places while the input rows stay put.
            const uint32_t idA = cells[a] & 0xFFFF, idB = cells[b] & 0xFFFF;
            cells[a] = (cells[a] & 0xFFFF0000u) | idB;
            cells[b] = (cells[b] & 0xFFFF0000u) | idA;
            s.edit.edited = true;
            return { Echo (s, r.m) };
        }
        default:
            return { Echo (s, r.m) };
    }
}

} // namespace

// Describes the edit buffer, not the stored preset, so names, scene and cells include changes not
// yet stored.
PRESET_STATUS BuildVort3EmulatorPresetStatus (const VORT3_EMULATOR_STATE& s)
{
    PRESET_STATUS status;
    status.preset = s.presets.current;
    status.edited = s.edit.edited ? 1 : 0;
    status.scene = (uint32_t) s.edit.currentScene;
    status.value = s.strip.cpuLoad;
    CopyName (s.edit.current.name, status.name, sizeof (status.name));
    for (int i = 0; i < 8; ++i)
        CopyName (s.edit.current.sceneNames[i], status.sceneNames[i], sizeof (status.sceneNames[i]));
    std::memcpy (status.cells, s.edit.current.cells, sizeof (status.cells));
    return status;
}

juce::MemoryBlock BuildVort3EmulatorBlockState (int blockId, const VORT3_EMULATOR_STATE::BLOCK& block, bool oldForm,
                                               const VORT3_EMULATOR_STATE* device)
{
    BLOCK_STATE state;
    state.words[0] = (uint32_t) blockId;
    FillVort3EmulatorBlockStateWords (state, blockId, block, device);
    // Written after the other words are filled, so the catalogue's count is what word 7 finally
    // holds.
    state.words[7] = (uint32_t) GetVort3EmulatorParamCount (block.effectType);
    if (! oldForm)
        return { &state, sizeof (state) };

    // The older record keeps words 1-6 as single bytes at its end.
    uint8_t old[56] = {};
    // The 56 bytes are word 0 at 0-3, words 7 to 17 at 4-47, words 1 to 6 as bytes at 48-53, and
    // words 18 and 19 as bytes at 54 and 55. A word stored as a byte keeps only its low 8 bits, so
    // 0x102 would arrive as 2.
    std::memcpy (old, &state.words[0], 4);
    std::memcpy (old + 4, &state.words[7], 44);
    for (int i = 0; i < 6; ++i)
        old[48 + i] = (uint8_t) state.words[1 + i];
    old[54] = (uint8_t) state.words[18];
    old[55] = (uint8_t) state.words[19];
    return { old, sizeof (old) };
}

void InstallVort3EmulatorEditAnswers (Vort3Emulator& emulator)
{
    emulator.SetParamHandler (ACTION_READ_BLOCK_STATE, AnswerBlockState);
    emulator.SetParamHandler (ACTION_GET_PRESET_STATUS, AnswerPresetStatus);
    // Both ends of the range are included, but numbers inside it that are not parameter changes
    // are skipped and get no handler from this loop.
    for (int action = ACTION_FIRST_PARAM_CHANGE; action <= ACTION_SET_PARAM_VALUE; ++action)
        if (IsParamChangeAction (action))
            emulator.SetParamHandler (action, AnswerSetParam);
    for (int action : { ACTION_SET_BLOCK_BYPASS, ACTION_TOGGLE_BLOCK_BYPASS, ACTION_SET_BLOCK_CHANNEL, ACTION_GET_BLOCK_CHANNEL,
                        ACTION_RESET_BLOCK })
        emulator.SetParamHandler (action, AnswerBlockSetting);
    for (int action : { ACTION_SET_SCENE_CHANNEL, ACTION_GET_SCENE_CHANNEL, ACTION_SET_SCENE_BYPASS, ACTION_GET_SCENE_BYPASS })
        emulator.SetParamHandler (action, AnswerSceneBlockSetting);
    for (int action : { ACTION_CHANGE_SCENE, ACTION_GET_CURRENT_SCENE, ACTION_STORE_PRESET, ACTION_CHANGE_PRESET,
                        ACTION_SET_PRESET_NAME, ACTION_GET_PRESET_NAME, ACTION_SET_SCENE_NAME, ACTION_COPY_CHANNEL,
                        ACTION_READ_DATA_104 })
        emulator.SetParamHandler (action, AnswerPresetAction);
    for (int action : { ACTION_SELECT_CELL, ACTION_INSERT_BLOCK, ACTION_DELETE_SELECTED_BLOCK, ACTION_MOVE_SELECTED_BLOCK,
                        ACTION_INSERT_BLOCK_TYPE, ACTION_SWAP_CELLS })
        emulator.SetParamHandler (action, AnswerGridAction);
}
