/*
 * Turns calls about blocks, parameters, scenes and presets into SysEx request frames, and the
 * device's replies back into values. Builders fill m_records[0] through Send, which hands the
 * record to BuildParamMessageFrame; readers go through Parse, which decodes the reply into
 * m_records[1], and then pick out the fields they need. m_model decides both the action codes and
 * the frame. The two records are overwritten by later calls, and one reader looks back at the
 * request record, so finish reading a reply before building the next request on the same codec.
 * Most readers return the device's result code and fill their outputs when it is zero.
 */
#include "device/link/ParamMessageCodec.h"

#include "core/GeneralHelpers.h"
#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"

#include <cstring>

namespace
{
// Six bytes of frame header plus the 15 of kFixedPayload, so a field at payload offset n sits at n
// + 6 in the whole message: the value is written at 6 and read at 12. Change both constants and
// the offsets in ReadParamMessage together.
constexpr int kHeaderBytes = 21; // frame header + the fixed fields
constexpr int kFixedPayload = 15;

// Eight bits per byte spread over seven-bit groups, rounded up: 0 bytes give 0, 1 gives 2, 7 give
// 8 and 32 give 37.
int PackedSize (int count) { return (count * 8 + 6) / 7; }

// The bytes need no closing zero: the scan stops at count, so a completely filled field yields all
// its characters.
juce::String TextUpToZero (const uint8_t* bytes, int count)
{
    int n = 0;
    while (n < count && bytes[n] != 0)
        ++n;
    return Latin1ToString (bytes, n);
}

// At most 31 characters: the first 32 bytes with the last forced to 0.
void Text31Buffer (const PARAM_MESSAGE& r, char (&buffer)[32])
{
    // Cleared first, so data shorter than 32 bytes is followed by zeros instead of whatever was on
    // the stack.
    std::memset (buffer, 0, sizeof (buffer));
    std::memcpy (buffer, r.data, (size_t) juce::jlimit (0, 32, r.dataLength));
    buffer[31] = 0;
}

// The readers that call this take a set top bit in the first data byte to mean that there is no
// text, and give an empty string with a successful result. Empty data counts as not high.
bool FirstByteHigh (const PARAM_MESSAGE& r) { return r.dataLength > 0 && (r.data[0] & 0x80) != 0; }
} // namespace

ParamMessageCodec::ParamMessageCodec() = default;

ParamMessageCodec::~ParamMessageCodec() = default;

// MIDI data bytes may not have the top bit set, hence the regrouping. The caller provides
// PackedSize (count) bytes at out. Traced for FF 01: three groups, 7F, then 40 (the last bit of FF
// and six bits of 01), then 20 (the remaining bits 01 followed by five zeros).
void ParamMessageCodec::PackData (const uint8_t* data, int count, uint8_t* out)
{
    // The bytes as one bit stream, most significant bit first, seven bits to a byte;
    // the last one is filled up with zeros.
    const int groups = PackedSize (count);
    uint32_t bits = 0;
    int held = 0, next = 0;
    for (int g = 0; g < groups; ++g)
    {
        // After seven input bytes seven bits are left over, so the eighth group is served from
        // them without taking another byte.
        if (held < 7)
        {
            // Past the end zeros are shifted in instead of reading beyond data; this fills up the
            // last group.
            bits = bits << 8 | (next < count ? data[next] : 0u);
            ++next;
            held += 8;
        }
        held -= 7;
        out[g] = (uint8_t) ((bits >> held) & 0x7F);
        bits &= (1u << held) - 1;
    }
}

// The reverse of PackData: 7F 40 20 gives back FF 01.
void ParamMessageCodec::UnpackData (const uint8_t* packed, int packedCount, uint8_t* out, int maxOut)
{
    // Rounded down, which drops the filler bits: 37 packed bytes give 259 / 8 = 32. For a count
    // made by PackedSize this is exactly the original length, and it also keeps the loop from
    // reading past packedCount.
    const int outCount = juce::jmin (maxOut, packedCount * 7 / 8);
    uint32_t bits = 0;
    int held = 0, next = 0;
    for (int i = 0; i < outCount; ++i)
    {
        while (held < 8)
        {
            bits = bits << 7 | (packed[next++] & 0x7Fu);
            held += 7;
        }
        held -= 8;
        out[i] = (uint8_t) (bits >> held);
        bits &= (1u << held) - 1;
    }
}

// Lays the record out as 15 bytes of fixed fields followed by the packed data. False for a null
// argument or when BuildSysExMessage gives no length; the record itself is not changed.
bool ParamMessageCodec::BuildParamMessageFrame (juce::MidiMessage* message, const PARAM_MESSAGE* record) const
{
    if (message == nullptr || record == nullptr)
        return false;
    // Both the length field and the packed size use this clamped length, so the two agree even
    // when the record's own dataLength is out of range.
    const int length = juce::jlimit (0, kParamMessageMaxData, record->dataLength);
    juce::MemoryBlock payload ((size_t) (kFixedPayload + PackedSize (length)), true);
    WriteSeptets (payload, 0, (uint32_t) record->action, 2);
    WriteSeptets (payload, 2, (uint32_t) record->effectId, 2);
    WriteSeptets (payload, 4, (uint32_t) record->paramId, 2);
    // Five septets carry 35 bits, enough for any 32-bit pattern, including negative numbers and
    // the raw bits of a float. The two-septet fields around it reach only 16383.
    WriteSeptets (payload, 6, (uint32_t) record->value, 5);
    WriteSeptets (payload, 11, (uint32_t) record->result, 2);
    WriteSeptets (payload, 13, (uint32_t) length, 2);
    auto* bytes = static_cast<uint8_t*> (payload.getData());
    PackData (record->data, length, bytes + kFixedPayload);
    return BuildSysExMessage (*message, FUNC_PARAM_MESSAGE, bytes, (int) payload.getSize(), m_model) > 0;
}

// There are two kinds of failure. A null argument, a short frame or another function leaves the
// record as it was; a bad length is noticed after the fields were read, so those are already
// replaced and the result is then set to refused.
bool ParamMessageCodec::ReadParamMessage (const juce::MidiMessage* message, PARAM_MESSAGE* record) const
{
    if (message == nullptr || record == nullptr)
        return false;
    const int size = message->getRawDataSize();
    // The size is checked before any field is read: the last fixed field ends at byte 20, so the
    // reads below stay inside the message.
    if (size <= kHeaderBytes || GetSysExFunction (*message) != FUNC_PARAM_MESSAGE)
        return false;

    record->action = (int32_t) ReadSeptets (*message, 6, 2);
    record->effectId = (int32_t) ReadSeptets (*message, 8, 2);
    record->paramId = (int32_t) ReadSeptets (*message, 10, 2);
    record->value = (int32_t) ReadSeptets (*message, 12, 5);
    record->result = (int32_t) ReadSeptets (*message, 17, 2);
    record->dataLength = (int32_t) ReadSeptets (*message, 19, 2);

    const int length = record->dataLength;
    // The length comes from the wire and can be as high as 16383. Without this check UnpackData
    // could read behind the end of the message. A length of 32, for example, needs at least 21 +
    // 37 = 58 bytes.
    if (length > kParamMessageMaxData || size < kHeaderBytes + PackedSize (length))
    {
        record->result = RESULT_REFUSED;
        record->dataLength = 0;
        return false;
    }
    // With no data the old bytes stay in record->data, so whoever reads the data must go by
    // dataLength. Otherwise the buffer is cleared first and nothing of a longer earlier reply
    // remains behind a shorter one.
    if (length != 0)
    {
        std::memset (record->data, 0, sizeof (record->data));
        UnpackData (message->getRawData() + kHeaderBytes, PackedSize (length), record->data, kParamMessageMaxData);
    }
    return true;
}

// Looks at the action alone and touches neither record, so it can be used on a message without
// disturbing an exchange. The action is left unchanged when this returns false.
bool ParamMessageCodec::ReadParamMessageAction (const juce::MidiMessage& message, int32_t& action)
{
    if (! IsSysExMessage (message) || message.getRawDataSize() <= 8 || message.getRawData()[5] != FUNC_PARAM_MESSAGE)
        return false;
    action = (int32_t) ReadSeptets (message, 6, 2);
    return true;
}

// The number sent for an action depends on the model, so builders pass the enumerator through here
// and not as a number of its own.
int32_t ParamMessageCodec::Code (PARAM_ACTION action) const { return GetActionCode (m_model, action); }

// The common path of the builders. A null value leaves the record's value as the previous request
// set it, and that is what is sent; a builder that needs a 0 on the wire therefore passes a
// pointer to one. The request is kept in m_records[0] after it is built.
bool ParamMessageCodec::Send (juce::MidiMessage& m, int32_t action, int effectId, int paramId, const int* value,
                              const uint8_t* data, int dataLength)
{
    auto& r = m_records[0];
    r.action = action;
    r.effectId = effectId;
    r.paramId = paramId;
    if (value != nullptr)
        r.value = *value;
    r.result = 0;
    // Null data counts as empty whatever dataLength says, and data that is too long is cut off
    // silently at kParamMessageMaxData.
    r.dataLength = data != nullptr ? juce::jlimit (0, kParamMessageMaxData, dataLength) : 0;
    if (r.dataLength > 0)
        std::memcpy (r.data, data, (size_t) r.dataLength);
    return BuildParamMessageFrame (&m, &r);
}

// The field is sent at its full 32 bytes however short the text is, which makes 37 packed bytes.
// paramId carries the scene number for scene names and is 0 for the other texts.
bool ParamMessageCodec::SendWithField (juce::MidiMessage& m, int32_t action, int paramId, const juce::String& text)
{
    // Names travel as a space-filled 7-bit field; trailing white space would show on
    // the device as part of the name (issue 46).
    uint8_t field[32];
    CopyToAsciiField (text, field, 32);
    return Send (m, action, 0, paramId, nullptr, field, 32);
}

// Gives the device's result code, zero meaning success. A SysEx reply that does not decode becomes
// RESULT_REFUSED here, because ReadParamMessage leaves the record untouched for a frame of another
// function.
int ParamMessageCodec::Parse (const juce::MidiMessage* reply)
{
    // A device refuses some requests with a status reply instead: that must not leave
    // the previous reply's result to be read as this one's.
    if (reply != nullptr && IsSysExMessage (*reply) && ! ReadParamMessage (reply, &m_records[1]))
    {
        m_records[1].result = RESULT_REFUSED;
        m_records[1].dataLength = 0;
        return RESULT_REFUSED;
    }
    return Reply().result;
}

// The value field holds the bits of the float, not a rounded number: 0x3F800000 reads as 1.0.
// Copying the bytes avoids the undefined behaviour of a pointer cast.
float ParamMessageCodec::ReplyFloat() const
{
    float f;
    std::memcpy (&f, &Reply().value, sizeof (f));
    return f;
}

// On an error data keeps its former content; a successful reply without data empties it.
int ParamMessageCodec::ReplyBlock (const juce::MidiMessage* reply, juce::MemoryBlock& data)
{
    if (const int result = Parse (reply))
        return result;
    data.replaceAll (Reply().data, (size_t) juce::jlimit (0, kParamMessageMaxData, Reply().dataLength));
    return 0;
}

int ParamMessageCodec::ReplyTriple (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value)
{
    if (const int result = Parse (reply))
        return result;
    effectId = Reply().effectId;
    paramId = Reply().paramId;
    value = Reply().value;
    return 0;
}

// The action is sent as given, without the model's translation in Code, so the caller must pass a
// code that is already right for the model.
bool ParamMessageCodec::BuildParamMessage (juce::MidiMessage& m, int action, int effectId, int paramId, int value)
{
    return Send (m, action, effectId, paramId, &value);
}

// Sends the float's bits as the value, the counterpart of ReplyFloat. The action is again the
// final code, but note that it comes after the ids here and before them in BuildParamMessage.
bool ParamMessageCodec::BuildParamAction (juce::MidiMessage& m, int effectId, int paramId, int action, float value)
{
    int bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return Send (m, action, effectId, paramId, &bits);
}

int ParamMessageCodec::ReadSetParamReply (const juce::MidiMessage* reply, int& effectId, int& paramId, float& value, juce::String& text)
{
    if (const int result = Parse (reply))
        return result;
    effectId = Reply().effectId;
    paramId = Reply().paramId;
    value = ReplyFloat();
    char buffer[32];
    Text31Buffer (Reply(), buffer);
    // The buffer ends in a zero, so at most 31 characters come out although 32 bytes are passed.
    text = FirstByteHigh (Reply()) ? juce::String() : TextUpToZero (reinterpret_cast<const uint8_t*> (buffer), 32);
    return 0;
}

bool ParamMessageCodec::BuildAction1 (juce::MidiMessage& m, int blockId) { return Send (m, Code (ACTION_READ_BLOCK_STATE), blockId, 0); }
int ParamMessageCodec::ReadAction1Reply (const juce::MidiMessage* reply, juce::MemoryBlock& data) { return ReplyBlock (reply, data); }

bool ParamMessageCodec::BuildSetBlockBypass (juce::MidiMessage& m, int blockId, int state) { return Send (m, Code (ACTION_SET_BLOCK_BYPASS), blockId, 0, &state); }
// Fetches just the value field, which is why the channel and scene readers share it: their replies
// carry the answer in the same place.
int ParamMessageCodec::ReadSetBlockBypassReply (const juce::MidiMessage* reply, int& state)
{
    if (const int result = Parse (reply))
        return result;
    state = Reply().value;
    return 0;
}

bool ParamMessageCodec::BuildToggleBlockBypass (juce::MidiMessage& m, int blockId) { return Send (m, Code (ACTION_TOGGLE_BLOCK_BYPASS), blockId, 0); }

bool ParamMessageCodec::BuildSetBlockChannel (juce::MidiMessage& m, int blockId, int channel) { return Send (m, Code (ACTION_SET_BLOCK_CHANNEL), blockId, 0, &channel); }
int ParamMessageCodec::ReadSetBlockChannelReply (const juce::MidiMessage* reply, int& channel) { return ReadSetBlockBypassReply (reply, channel); }
bool ParamMessageCodec::BuildGetBlockChannel (juce::MidiMessage& m, int blockId) { return Send (m, Code (ACTION_GET_BLOCK_CHANNEL), blockId, 0); }
int ParamMessageCodec::ReadBlockChannelReply (const juce::MidiMessage* reply, int& channel) { return ReadSetBlockBypassReply (reply, channel); }

bool ParamMessageCodec::BuildAction25 (juce::MidiMessage& m, int effectId, int paramId) { return Send (m, Code (ACTION_GET_PARAM_FLOAT), effectId, paramId); }
int ParamMessageCodec::ReadAction25Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, float& value)
{
    if (const int result = Parse (reply))
        return result;
    effectId = Reply().effectId;
    paramId = Reply().paramId;
    value = ReplyFloat();
    return 0;
}

bool ParamMessageCodec::BuildGetParamValue (juce::MidiMessage& m, int effectId, int paramId) { return Send (m, Code (ACTION_GET_PARAM_VALUE), effectId, paramId); }
// text may be null; otherwise it must have room for 32 bytes, since all of them are written, the
// last one zero. The bytes are copied raw, without the high-bit test that ReadSetParamReply makes.
int ParamMessageCodec::ReadParamValueReply (const juce::MidiMessage* reply, int& effectId, int& paramId, float& value, char* text)
{
    if (const int result = ReadAction25Reply (reply, effectId, paramId, value))
        return result;
    if (text != nullptr)
    {
        char buffer[32];
        Text31Buffer (Reply(), buffer);
        std::memcpy (text, buffer, sizeof (buffer));
    }
    return 0;
}

bool ParamMessageCodec::BuildGetParamValueEx (juce::MidiMessage& m, int effectId, int paramId) { return Send (m, Code (ACTION_GET_PARAM_VALUE_EX), effectId, paramId); }
int ParamMessageCodec::ReadParamValueExReply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value)
{
    return ReplyTriple (reply, effectId, paramId, value);
}

bool ParamMessageCodec::BuildGetParamInfo (juce::MidiMessage& m, int effectId, int paramId) { return Send (m, Code (ACTION_GET_PARAM_INFO), effectId, paramId); }
// ReplyBlock has already parsed the reply, so the ids can be taken from the record without
// decoding it again.
int ParamMessageCodec::ReadParamInfoReply (const juce::MidiMessage* reply, int& effectId, int& paramId, juce::MemoryBlock& data)
{
    if (const int result = ReplyBlock (reply, data))
        return result;
    effectId = Reply().effectId;
    paramId = Reply().paramId;
    return 0;
}

bool ParamMessageCodec::BuildGetBlockString (juce::MidiMessage& m, int effectId, int paramId, int index)
{
    return Send (m, Code (ACTION_GET_BLOCK_STRING), effectId, paramId, &index);
}

int ParamMessageCodec::ReadBlockStringReply (const juce::MidiMessage* reply, int& effectId, int& paramId, juce::String& text)
{
    if (const int result = Parse (reply))
        return result;
    effectId = Reply().effectId;
    paramId = Reply().paramId;
    const int n = Reply().dataLength;
    // More than 32 bytes is not taken as a string: the text is emptied, yet the call succeeds and
    // the ids are set.
    if (n > 32)
    {
        text = {};
        return 0;
    }
    text = TextUpToZero (Reply().data, n); // Latin-1, as the unit's other names are read
    return 0;
}

bool ParamMessageCodec::BuildAction34 (juce::MidiMessage& m, int effectId, int paramId)
{
    // Passed by pointer so that a real 0 goes out instead of the value left by the last request.
    const int zero = 0;
    return Send (m, Code (ACTION_GET_PARAM_34), effectId, paramId, &zero);
}
int ParamMessageCodec::ReadAction34Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value)
{
    return ReplyTriple (reply, effectId, paramId, value);
}

bool ParamMessageCodec::BuildGetGraphData (juce::MidiMessage& m, int effectId, int paramId)
{
    const int zero = 0;
    return Send (m, Code (ACTION_GET_GRAPH_DATA), effectId, paramId, &zero);
}

int ParamMessageCodec::ReadGraphDataReply (const juce::MidiMessage* reply, int& effectId, int& paramId, uint8_t* buffer, int bufferSize)
{
    if (const int result = Parse (reply))
        return result;
    effectId = Reply().effectId;
    paramId = Reply().paramId;
    // The smallest of three limits counts: 256 bytes of data and a bufferSize of 100 copy 100. The
    // rest of the buffer is left as it is and the number copied is not reported, so a caller that
    // needs to tell them apart should clear the buffer first.
    const int n = juce::jmin (Reply().dataLength, 512, bufferSize);
    if (buffer != nullptr && n > 0)
        std::memcpy (buffer, Reply().data, (size_t) n);
    return 0;
}

// The scene travels as the value, while second takes the place of the parameter id.
bool ParamMessageCodec::BuildChangeScene (juce::MidiMessage& m, int second, int scene) { return Send (m, Code (ACTION_CHANGE_SCENE), 0, second, &scene); }
int ParamMessageCodec::ReadChangeSceneReply (const juce::MidiMessage* reply, int& scene) { return ReadSetBlockBypassReply (reply, scene); }
bool ParamMessageCodec::BuildGetCurrentScene (juce::MidiMessage& m) { return Send (m, Code (ACTION_GET_CURRENT_SCENE), 0, 0); }
int ParamMessageCodec::ReadCurrentSceneReply (const juce::MidiMessage* reply, int& scene) { return ReadSetBlockBypassReply (reply, scene); }

bool ParamMessageCodec::BuildStorePreset (juce::MidiMessage& m, int preset) { return Send (m, Code (ACTION_STORE_PRESET), 0, 0, &preset); }
int ParamMessageCodec::ReadStorePresetReply (const juce::MidiMessage* reply) { return Parse (reply); }
bool ParamMessageCodec::BuildChangePreset (juce::MidiMessage& m, int preset) { return Send (m, Code (ACTION_CHANGE_PRESET), 0, 0, &preset); }
int ParamMessageCodec::ReadChangePresetReply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildSetPresetName (juce::MidiMessage& m, const juce::String& name) { return SendWithField (m, Code (ACTION_SET_PRESET_NAME), 0, name); }
bool ParamMessageCodec::BuildGetPresetName (juce::MidiMessage& m, int preset) { return Send (m, Code (ACTION_GET_PRESET_NAME), 0, 0, &preset); }

int ParamMessageCodec::ReadPresetNameReply (const juce::MidiMessage* reply, int& preset, juce::String& name)
{
    if (const int result = Parse (reply))
        return result;
    // Taken from the request, not from the reply: this is the number passed to BuildGetPresetName,
    // provided no other request with a value was built on this codec in between.
    preset = m_records[0].value;
    // Reads the data directly, so a name may use all 32 bytes, one more than through Text31Buffer.
    name = FirstByteHigh (Reply()) ? juce::String() : TextUpToZero (Reply().data, juce::jlimit (0, 32, Reply().dataLength));
    return 0;
}

bool ParamMessageCodec::BuildSetSceneName (juce::MidiMessage& m, int scene, const juce::String& name)
{
    return SendWithField (m, Code (ACTION_SET_SCENE_NAME), scene, name);
}

bool ParamMessageCodec::BuildAction46 (juce::MidiMessage& m) { return Send (m, Code (ACTION_GET_PRESET_STATUS), 0, 0); }
int ParamMessageCodec::ReadAction46Reply (const juce::MidiMessage* reply, juce::MemoryBlock& data) { return ReplyBlock (reply, data); }

bool ParamMessageCodec::BuildSelectBlock (juce::MidiMessage& m, int cell) { return Send (m, Code (ACTION_SELECT_CELL), 0, 0, &cell); }
bool ParamMessageCodec::BuildInsertBlock (juce::MidiMessage& m, int blockId) { return Send (m, Code (ACTION_INSERT_BLOCK), blockId, 0); }
int ParamMessageCodec::ReadInsertBlockReply (const juce::MidiMessage* reply) { return Parse (reply); }
bool ParamMessageCodec::BuildDeleteSelectedBlock (juce::MidiMessage& m) { return Send (m, Code (ACTION_DELETE_SELECTED_BLOCK), 0, 0); }
bool ParamMessageCodec::BuildResetBlock (juce::MidiMessage& m, int blockId) { return Send (m, Code (ACTION_RESET_BLOCK), blockId, 0); }
int ParamMessageCodec::ReadResetBlockReply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildAction53 (juce::MidiMessage& m, int first, int second, int third)
{
    // The first two numbers travel as one data byte each and keep only their low eight bits, so
    // 256 would arrive as 0; the third goes in the value field, which has no such limit.
    const uint8_t data[] = { (uint8_t) first, (uint8_t) second };
    return Send (m, Code (ACTION_CONNECT_CELLS), 0, 0, &third, data, 2);
}
int ParamMessageCodec::ReadAction53Reply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildMoveSelectedBlock (juce::MidiMessage& m, int cell) { return Send (m, Code (ACTION_MOVE_SELECTED_BLOCK), 0, 0, &cell); }
bool ParamMessageCodec::BuildInsertBlockType (juce::MidiMessage& m, int blockId)
{
    // What is sent is the type derived from the block id, not the id itself.
    const int effectType = GetEffectType ((uint16_t) blockId);
    return Send (m, Code (ACTION_INSERT_BLOCK_TYPE), 0, 0, &effectType);
}

// Unlike the other readers this sets its output on one error too: -1 for RESULT_NONE_FREE. Any
// other error leaves value alone, so check the returned result before using it.
int ParamMessageCodec::ReadInsertBlockTypeReply (const juce::MidiMessage* reply, int& value)
{
    const int result = Parse (reply);
    if (result == RESULT_NONE_FREE)
        value = -1;
    else if (result == RESULT_OK)
        value = Reply().value;
    return result;
}

bool ParamMessageCodec::BuildAction57 (juce::MidiMessage& m, int effectId, int paramId) { return Send (m, Code (ACTION_GET_MODIFIER), effectId, paramId); }
int ParamMessageCodec::ReadAction57Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value)
{
    return ReplyTriple (reply, effectId, paramId, value);
}
bool ParamMessageCodec::BuildAction58 (juce::MidiMessage& m, int effectId, int paramId) { return Send (m, Code (ACTION_ASSIGN_MODIFIER), effectId, paramId); }
int ParamMessageCodec::ReadAction58Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value)
{
    return ReplyTriple (reply, effectId, paramId, value);
}
bool ParamMessageCodec::BuildAction59 (juce::MidiMessage& m, int effectId) { return Send (m, Code (ACTION_59), effectId, 0); }
int ParamMessageCodec::ReadAction59Reply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildUploadBegin (juce::MidiMessage& m)
{
    const int zero = 0;
    return Send (m, Code (ACTION_UPLOAD_BEGIN), 0, 0, &zero);
}
int ParamMessageCodec::ReadUploadBeginReply (const juce::MidiMessage* reply) { return Parse (reply); }

// One chunk holds at most kParamMessageMaxData bytes; Send drops what lies beyond, so the caller
// must split longer data. Nothing here tracks an upload: the begin, chunk and end builders each
// make one independent request.
bool ParamMessageCodec::BuildUploadChunk (juce::MidiMessage& m, const uint8_t* data, int length)
{
    const int zero = 0;
    return Send (m, Code (ACTION_UPLOAD_CHUNK), 0, 0, &zero, data, length);
}
int ParamMessageCodec::ReadUploadChunkReply (const juce::MidiMessage* reply) { return Parse (reply); }
bool ParamMessageCodec::BuildUploadEnd (juce::MidiMessage& m, int target) { return Send (m, Code (ACTION_UPLOAD_END), 0, 0, &target); }
int ParamMessageCodec::ReadUploadEndReply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildGetCabName (juce::MidiMessage& m, int slot) { return Send (m, Code (ACTION_GET_CAB_NAME), 0, 0, &slot); }

int ParamMessageCodec::ReadCabNameReply (const juce::MidiMessage* reply, juce::String& name, int& value)
{
    if (const int result = Parse (reply))
        return result;
    // A reply without a name still counts as success but returns before value is set, so the
    // caller's own value remains.
    if (FirstByteHigh (Reply()))
    {
        name = {};
        return 0;
    }
    // Latin-1, as the unit's other names are read.
    char buffer[32];
    Text31Buffer (Reply(), buffer);
    name = Latin1OfField (buffer, sizeof (buffer));
    value = Reply().value;
    return 0;
}

// The meter id takes the place of the parameter id, with the effect id 0; the reader below gets it
// back from the same field.
bool ParamMessageCodec::BuildAction76 (juce::MidiMessage& m, int meterId)
{
    const int zero = 0;
    return Send (m, Code (ACTION_GET_METER), 0, meterId, &zero);
}
int ParamMessageCodec::ReadAction76Reply (const juce::MidiMessage* reply, int& meterId, float& value)
{
    if (const int result = Parse (reply))
        return result;
    meterId = Reply().paramId;
    value = ReplyFloat();
    return 0;
}

bool ParamMessageCodec::BuildCopyChannel (juce::MidiMessage& m, int blockId, int fromChannel, int toChannel)
{
    // Source first, then destination. BuildCopyScene puts its two bytes the other way round,
    // target before source.
    const uint8_t data[] = { (uint8_t) fromChannel, (uint8_t) toChannel };
    return Send (m, Code (ACTION_COPY_CHANNEL), blockId, 0, nullptr, data, 2);
}

bool ParamMessageCodec::BuildCopyScene (juce::MidiMessage& m, int target, int source)
{
    const uint8_t data[] = { (uint8_t) target, (uint8_t) source };
    return Send (m, Code (ACTION_COPY_SCENE), 0, 0, nullptr, data, 2);
}
int ParamMessageCodec::ReadCopySceneReply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildAction80 (juce::MidiMessage& m, const juce::String& text) { return SendWithField (m, Code (ACTION_SEND_TEXT_80), 0, text); }
bool ParamMessageCodec::BuildAction81 (juce::MidiMessage& m) { return Send (m, Code (ACTION_81), 0, 0); }
int ParamMessageCodec::ReadAction81Reply (const juce::MidiMessage* reply) { return Parse (reply); }

// The scene goes as a data byte and the channel as the value; BuildAction89 splits scene and
// bypass in the same way. The matching queries, BuildAction88 and BuildAction90, send the scene
// byte alone.
bool ParamMessageCodec::BuildAction87 (juce::MidiMessage& m, int blockId, int scene, int channel)
{
    const uint8_t data[] = { (uint8_t) scene };
    return Send (m, Code (ACTION_SET_SCENE_CHANNEL), blockId, 0, &channel, data, 1);
}
int ParamMessageCodec::ReadAction87Reply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildAction88 (juce::MidiMessage& m, int blockId, int scene)
{
    const uint8_t data[] = { (uint8_t) scene };
    return Send (m, Code (ACTION_GET_SCENE_CHANNEL), blockId, 0, nullptr, data, 1);
}
int ParamMessageCodec::ReadAction88Reply (const juce::MidiMessage* reply, int& effectId, int& channel)
{
    // ReplyTriple needs somewhere to put the parameter id, which is dropped here. The readers that
    // give just an effect id and a value all come through this one.
    int paramId = 0;
    return ReplyTriple (reply, effectId, paramId, channel);
}

bool ParamMessageCodec::BuildAction89 (juce::MidiMessage& m, int blockId, int scene, int bypass)
{
    const uint8_t data[] = { (uint8_t) scene };
    return Send (m, Code (ACTION_SET_SCENE_BYPASS), blockId, 0, &bypass, data, 1);
}
int ParamMessageCodec::ReadAction89Reply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildAction90 (juce::MidiMessage& m, int blockId, int scene)
{
    const uint8_t data[] = { (uint8_t) scene };
    return Send (m, Code (ACTION_GET_SCENE_BYPASS), blockId, 0, nullptr, data, 1);
}
int ParamMessageCodec::ReadAction90Reply (const juce::MidiMessage* reply, int& effectId, int& bypass)
{
    return ReadAction88Reply (reply, effectId, bypass);
}

bool ParamMessageCodec::BuildAction104 (juce::MidiMessage& m, int value) { return Send (m, Code (ACTION_READ_DATA_104), 0, 0, &value); }
int ParamMessageCodec::ReadAction104Reply (const juce::MidiMessage* reply, juce::MemoryBlock& data) { return ReplyBlock (reply, data); }

bool ParamMessageCodec::BuildAction114 (juce::MidiMessage& m, int first, int second, int third)
{
    // The arguments are not sent in their order: first goes out as the effect id, third as the
    // parameter id and second as the value.
    return Send (m, Code (ACTION_UNLINK_GLOBAL_BLOCK), first, third, &second);
}
int ParamMessageCodec::ReadAction114Reply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildAction115 (juce::MidiMessage& m, int blockId) { return Send (m, Code (ACTION_GET_GLOBAL_LINK), blockId, 0); }
int ParamMessageCodec::ReadAction115Reply (const juce::MidiMessage* reply, int& effectId, int& value)
{
    return ReadAction88Reply (reply, effectId, value);
}

bool ParamMessageCodec::BuildSwapBlocks (juce::MidiMessage& m, int blockId, int a, int b, int c)
{
    // Three bytes of data, which PackData spreads over four.
    const uint8_t data[] = { (uint8_t) a, (uint8_t) b, (uint8_t) c };
    return Send (m, Code (ACTION_SWAP_CELLS), blockId, 0, nullptr, data, 3);
}

bool ParamMessageCodec::BuildSwapScenes (juce::MidiMessage& m, int sceneA, int sceneB)
{
    const uint8_t data[] = { (uint8_t) sceneA, (uint8_t) sceneB };
    return Send (m, Code (ACTION_SWAP_SCENES), 0, 0, nullptr, data, 2);
}
int ParamMessageCodec::ReadSwapScenesReply (const juce::MidiMessage* reply) { return Parse (reply); }

bool ParamMessageCodec::BuildGetBlockState (juce::MidiMessage& m, int blockId) { return Send (m, Code (ACTION_GET_BLOCK_STATE), blockId, 0); }
int ParamMessageCodec::ReadBlockStateReply (const juce::MidiMessage* reply, int& effectId, int& value)
{
    return ReadAction88Reply (reply, effectId, value);
}

bool ParamMessageCodec::BuildGetNamModelName (juce::MidiMessage& m, int slot) { return Send (m, Code (ACTION_GET_NAM_MODEL_NAME), 0, 0, &slot); }
// Hands over the bytes as received; unlike ReadCabNameReply it neither converts them to text nor
// cuts them at a zero, so that is left to the caller.
int ParamMessageCodec::ReadNamModelNameReply (const juce::MidiMessage* reply, juce::MemoryBlock& name) { return ReplyBlock (reply, name); }
