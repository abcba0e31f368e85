#pragma once

#include "device/link/DeviceProtocol.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <memory>

constexpr int kParamMessageMaxData = 1024;

/** A parameter message (function 0x01) in decoded form. */
struct PARAM_MESSAGE
{
    int32_t action;
    int32_t effectId;
    int32_t paramId;
    int32_t value;  // an integer, or a float's bit pattern
    int32_t result; // 0 = success in replies
    int32_t dataLength;
    uint8_t data[kParamMessageMaxData];
};

/** Builds the parameter-message request of every action the system sends and reads
    the replies. Keeps the last request built and the last reply parsed, so each owner
    has its own and uses it from one thread at a time. */
class ParamMessageCodec
{
public:
    ParamMessageCodec();
    ~ParamMessageCodec();

    uint8_t GetModel() const { return m_model; }
    void SetModel (uint8_t model) { m_model = model; }
    const PARAM_MESSAGE& GetRequestRecord() const { return m_records[0]; }
    const PARAM_MESSAGE& GetReplyRecord() const { return m_records[1]; }

    bool BuildParamMessageFrame (juce::MidiMessage* message, const PARAM_MESSAGE* record) const;
    bool ReadParamMessage (const juce::MidiMessage* message, PARAM_MESSAGE* record) const;
    static bool ReadParamMessageAction (const juce::MidiMessage& message, int32_t& action);

    // Generic builders: the caller's action code goes out whatever the model.
    bool BuildParamMessage (juce::MidiMessage& m, int action, int effectId, int paramId, int value);
    bool BuildParamAction (juce::MidiMessage& m, int effectId, int paramId, int action, float value);
    int ReadSetParamReply (const juce::MidiMessage* reply, int& effectId, int& paramId, float& value, juce::String& text);

    bool BuildAction1 (juce::MidiMessage& m, int blockId);
    int ReadAction1Reply (const juce::MidiMessage* reply, juce::MemoryBlock& data);
    bool BuildSetBlockBypass (juce::MidiMessage& m, int blockId, int state);
    int ReadSetBlockBypassReply (const juce::MidiMessage* reply, int& state);
    bool BuildToggleBlockBypass (juce::MidiMessage& m, int blockId);
    bool BuildSetBlockChannel (juce::MidiMessage& m, int blockId, int channel);
    int ReadSetBlockChannelReply (const juce::MidiMessage* reply, int& channel);
    bool BuildGetBlockChannel (juce::MidiMessage& m, int blockId);
    int ReadBlockChannelReply (const juce::MidiMessage* reply, int& channel);
    bool BuildAction25 (juce::MidiMessage& m, int effectId, int paramId);
    int ReadAction25Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, float& value);
    bool BuildGetParamValue (juce::MidiMessage& m, int effectId, int paramId);
    /** text, when given, receives 32 characters (the last always 0). */
    int ReadParamValueReply (const juce::MidiMessage* reply, int& effectId, int& paramId, float& value, char* text = nullptr);
    bool BuildGetParamValueEx (juce::MidiMessage& m, int effectId, int paramId);
    int ReadParamValueExReply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value);
    bool BuildGetParamInfo (juce::MidiMessage& m, int effectId, int paramId);
    int ReadParamInfoReply (const juce::MidiMessage* reply, int& effectId, int& paramId, juce::MemoryBlock& data);
    bool BuildGetBlockString (juce::MidiMessage& m, int effectId, int paramId, int index);
    int ReadBlockStringReply (const juce::MidiMessage* reply, int& effectId, int& paramId, juce::String& text);
    bool BuildAction34 (juce::MidiMessage& m, int effectId, int paramId);
    int ReadAction34Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value);
    bool BuildGetGraphData (juce::MidiMessage& m, int effectId, int paramId);
    /** Copies the first min(n, 512, bufferSize) data bytes into buffer. */
    int ReadGraphDataReply (const juce::MidiMessage* reply, int& effectId, int& paramId, uint8_t* buffer, int bufferSize);
    bool BuildChangeScene (juce::MidiMessage& m, int second, int scene);
    int ReadChangeSceneReply (const juce::MidiMessage* reply, int& scene);
    bool BuildGetCurrentScene (juce::MidiMessage& m);
    int ReadCurrentSceneReply (const juce::MidiMessage* reply, int& scene);
    bool BuildStorePreset (juce::MidiMessage& m, int preset);
    int ReadStorePresetReply (const juce::MidiMessage* reply);
    bool BuildChangePreset (juce::MidiMessage& m, int preset);
    int ReadChangePresetReply (const juce::MidiMessage* reply);
    bool BuildSetPresetName (juce::MidiMessage& m, const juce::String& name);
    bool BuildGetPresetName (juce::MidiMessage& m, int preset);
    /** preset is the number last asked for with this codec. */
    int ReadPresetNameReply (const juce::MidiMessage* reply, int& preset, juce::String& name);
    bool BuildSetSceneName (juce::MidiMessage& m, int scene, const juce::String& name);
    bool BuildAction46 (juce::MidiMessage& m);
    int ReadAction46Reply (const juce::MidiMessage* reply, juce::MemoryBlock& data);
    bool BuildSelectBlock (juce::MidiMessage& m, int cell);
    bool BuildInsertBlock (juce::MidiMessage& m, int blockId);
    int ReadInsertBlockReply (const juce::MidiMessage* reply);
    bool BuildDeleteSelectedBlock (juce::MidiMessage& m);
    bool BuildResetBlock (juce::MidiMessage& m, int blockId);
    int ReadResetBlockReply (const juce::MidiMessage* reply);
    bool BuildAction53 (juce::MidiMessage& m, int first, int second, int third);
    int ReadAction53Reply (const juce::MidiMessage* reply);
    bool BuildMoveSelectedBlock (juce::MidiMessage& m, int cell);
    /** Sends the effect type of the block id to insert. */
    bool BuildInsertBlockType (juce::MidiMessage& m, int blockId);
    int ReadInsertBlockTypeReply (const juce::MidiMessage* reply, int& value);
    bool BuildAction57 (juce::MidiMessage& m, int effectId, int paramId);
    int ReadAction57Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value);
    bool BuildAction58 (juce::MidiMessage& m, int effectId, int paramId);
    int ReadAction58Reply (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value);
    bool BuildAction59 (juce::MidiMessage& m, int effectId);
    int ReadAction59Reply (const juce::MidiMessage* reply);
    bool BuildUploadBegin (juce::MidiMessage& m);
    int ReadUploadBeginReply (const juce::MidiMessage* reply);
    bool BuildUploadChunk (juce::MidiMessage& m, const uint8_t* data, int length);
    int ReadUploadChunkReply (const juce::MidiMessage* reply);
    bool BuildUploadEnd (juce::MidiMessage& m, int target);
    int ReadUploadEndReply (const juce::MidiMessage* reply);
    bool BuildGetCabName (juce::MidiMessage& m, int slot);
    int ReadCabNameReply (const juce::MidiMessage* reply, juce::String& name, int& value);
    bool BuildAction76 (juce::MidiMessage& m, int meterId);
    int ReadAction76Reply (const juce::MidiMessage* reply, int& meterId, float& value);
    bool BuildCopyChannel (juce::MidiMessage& m, int blockId, int fromChannel, int toChannel);
    bool BuildCopyScene (juce::MidiMessage& m, int target, int source);
    int ReadCopySceneReply (const juce::MidiMessage* reply);
    bool BuildAction80 (juce::MidiMessage& m, const juce::String& text);
    bool BuildAction81 (juce::MidiMessage& m);
    int ReadAction81Reply (const juce::MidiMessage* reply);
    bool BuildAction87 (juce::MidiMessage& m, int blockId, int scene, int channel);
    int ReadAction87Reply (const juce::MidiMessage* reply);
    bool BuildAction88 (juce::MidiMessage& m, int blockId, int scene);
    int ReadAction88Reply (const juce::MidiMessage* reply, int& effectId, int& channel);
    bool BuildAction89 (juce::MidiMessage& m, int blockId, int scene, int bypass);
    int ReadAction89Reply (const juce::MidiMessage* reply);
    bool BuildAction90 (juce::MidiMessage& m, int blockId, int scene);
    int ReadAction90Reply (const juce::MidiMessage* reply, int& effectId, int& bypass);
    bool BuildAction104 (juce::MidiMessage& m, int value);
    int ReadAction104Reply (const juce::MidiMessage* reply, juce::MemoryBlock& data);
    bool BuildAction114 (juce::MidiMessage& m, int first, int second, int third);
    int ReadAction114Reply (const juce::MidiMessage* reply);
    bool BuildAction115 (juce::MidiMessage& m, int blockId);
    int ReadAction115Reply (const juce::MidiMessage* reply, int& effectId, int& value);
    bool BuildSwapBlocks (juce::MidiMessage& m, int blockId, int a, int b, int c);
    bool BuildSwapScenes (juce::MidiMessage& m, int sceneA, int sceneB);
    int ReadSwapScenesReply (const juce::MidiMessage* reply);
    bool BuildGetBlockState (juce::MidiMessage& m, int blockId);
    int ReadBlockStateReply (const juce::MidiMessage* reply, int& effectId, int& value);
    bool BuildGetNamModelName (juce::MidiMessage& m, int slot);
    int ReadNamModelNameReply (const juce::MidiMessage* reply, juce::MemoryBlock& name);

    /** Packs count bytes 8 bits into 7 (the group count is (count*8+6)/7). */
    static void PackData (const uint8_t* data, int count, uint8_t* out);
    static void UnpackData (const uint8_t* packed, int packedCount, uint8_t* out, int maxOut);

private:
    /** The action's number on this codec's model. */
    int32_t Code (PARAM_ACTION action) const;
    bool Send (juce::MidiMessage& m, int32_t action, int effectId, int paramId, const int* value = nullptr,
               const uint8_t* data = nullptr, int dataLength = 0);
    bool SendWithField (juce::MidiMessage& m, int32_t action, int paramId, const juce::String& text);
    /** Parses the reply (when given) and gives the record's result. */
    int Parse (const juce::MidiMessage* reply);
    const PARAM_MESSAGE& Reply() const { return m_records[1]; }
    float ReplyFloat() const;
    int ReplyBlock (const juce::MidiMessage* reply, juce::MemoryBlock& data);
    int ReplyTriple (const juce::MidiMessage* reply, int& effectId, int& paramId, int& value);

    uint8_t m_model = 16;
    // Held in place: a codec is made for each message read, so no allocation.
    std::array<PARAM_MESSAGE, 2> m_records {}; // request, reply

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamMessageCodec)
};
