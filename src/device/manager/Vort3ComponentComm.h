#pragma once

#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExTransaction.h"
#include "device/link/TransferMessages.h"
#include "device/family/DeviceRecords.h"
#include "device/manager/ParameterAction.h"
#include "model/catalogue/EffectValueSet.h"
#include "model/containers/ObjectSetCnt.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>
#include <vector>

class EffectManager;
class Era3GlobalConfiguration;
class MidiProcessing;
class Vort3CommDevice;

/** The services a panel's requests use; none is owned, any may be missing. */
struct VORT3_COMM_SERVICES
{
    MidiProcessing* transport = nullptr;
    EffectManager* effects = nullptr;
    Era3GlobalConfiguration* config = nullptr;
    Vort3CommDevice* device = nullptr;

    /** The services the application installed; the process-wide transport when it
        installed none. */
    static VORT3_COMM_SERVICES FromProcess();
    /** The application's container installs its services while they live (null to
        take them back). Message thread. */
    static void Install (const VORT3_COMM_SERVICES* services);
};

/** One slot of a performance control, as WritePerformControl writes it. */
struct PERFORM_ASSIGNMENT
{
    uint32_t slot = 0;           // 0..9
    bool global = false;         // the global row, else the per-preset row
    int32_t controlKind = 0;     // 0 none, 1 knob or slider, 2 drop-down, 7 toggle
    int32_t blockId = 0;
    int32_t paramId = 0;
    juce::String blockName;      // callers cut both names to 15 characters
    juce::String paramName;
};

/** The mixin through which an editor panel talks to the device on its own: senders that
    queue one transaction each on the transport, the reply pump that hands the panel its
    finished transactions in sending order, parameter sets that coalesce while a set of
    the same parameter is in flight, undoable sets and the polling of watched blocks.
    Everything here runs on the message thread; the transport thread only ends the
    transactions through their own locked state. */
class Vort3ComponentComm
{
public:
    static constexpr int kTimeoutMs = 3000;
    static constexpr int kGraphPoints = 128;

    enum OWNER_FLAGS
    {
        OWNER_KEEPS = 1,
        OWNER_HANDLED = 2,
        OWNER_ALERT_ON_TIMEOUT = 4
    };

    explicit Vort3ComponentComm (const VORT3_COMM_SERVICES& services = VORT3_COMM_SERVICES::FromProcess());
    virtual ~Vort3ComponentComm();

    ParamMessageCodec& GetCodec() { return m_codec; }
    int GetNumPending() const { return m_pending.size(); }

    // Senders: each queues one transaction with a 3000 ms time-out; without a transport
    // nothing is created.
    void RequestParamValue (int effectId, int paramId);
    void RequestParamValueEx (int effectId, int paramId);
    void RequestParamAction25 (int effectId, int paramId);
    void RequestParamAction34 (int effectId, int secondId);
    void RequestGraphData (int effectId, int curveIndex);
    void RequestParamAction57 (int effectId, int paramId);
    void RequestParamAction58 (int effectId, int paramId);
    void SendParamAction59 (int effectId);
    void RequestParamInfo (int effectId, int paramId);
    void SendParamAction114 (int first, int second, int third);
    void RequestParamAction115 (int value);
    void RequestBlockString (int effectId, int paramId, int stringIndex);
    void RequestParamAction81();
    void SendParamAction80 (const juce::String& text);
    void RequestCabName (int slot);
    void RequestBlockState (int blockId);
    void SendParamMessage (int action, int effectId, int paramId, int value);
    void SendParamSet (const PARAM_SET& set);
    void SendFunction18 (uint8_t byte);
    void RequestBlockData (int blockId);
    void SendControlChange (int controller, int value);
    SysExTransaction* SendMessage (const juce::MidiMessage& message);
    SysExTransaction* SendRequest (const juce::MidiMessage& message, int32_t ownerFlags);
    /** Queues the caller's transaction; once queued it is freed here unless the flags
        keep it. Null, with the transaction still the caller's, when nothing was queued. */
    SysExTransaction* QueueTransaction (SysExTransaction* transaction, int32_t ownerFlags);

    // Parameter writes
    virtual void SetParamValue (const PARAM_SET& set, bool coalesce, juce::UndoManager* undoManager);
    void SetParamValueSlot (const PARAM_SET& set, int slot);
    /** An undo record's step: puts the block on the channel (0-5) when it plays another
        one now; nothing for -1 or without the device's channels. */
    void ReturnToChannel (int effectId, int channel);
    void SendPendingSets();
    /** slot 0 or 1, below 0 for both. */
    void ClearPendingSets (int slot);
    virtual void WritePerformControl (const PERFORM_ASSIGNMENT& assignment);
    void SetStringParam (int effectId, int firstParamId, const uint8_t* text, int size);

    // Replies and housekeeping
    virtual void ProcessReplies();
    virtual void OnParameterReply (SysExTransaction& transaction);
    void HandleBlockDataReply (SysExTransaction& transaction);
    virtual void CancelPendingRequests();

    // Watched blocks, polled in the order they were added
    void AddWatchedBlock (int16_t blockId, int64_t timeoutMs = kTimeoutMs);
    BlockSetCnt& GetWatchedBlocks() { return m_watched; }
    void PollWatchedBlocks();

    const ParameterAction& GetLastUndoRecord() const { return m_lastUndo; }

    // Reply hooks
    virtual void OnParamValue (const PARAM_VALUE&) {}
    virtual void OnParamAction25 (const PARAM_VALUE&) {}
    virtual void OnParamValueEx (const PARAM_VALUE&) {}
    virtual void OnParamAction34 (int /*effectId*/, int /*secondId*/, int /*value*/) {}
    virtual void OnGraphData (int /*effectId*/, int /*curveIndex*/, const float* /*points*/, int /*count*/) {}
    virtual void OnParamAction57 (int /*effectId*/, int /*paramId*/, int /*value*/) {}
    virtual void OnParamInfo (int /*effectId*/, int /*paramId*/) {}
    virtual void OnParamAction115 (int /*effectIdField*/, int /*value*/) {}
    virtual void OnParamAction81 (int /*result*/) {}
    virtual void OnBlockData (int /*blockId*/, const BLOCK_DATA&, const juce::MemoryBlock& /*rawReplies*/) {}
    virtual void OnBlockString (int /*effectId*/, int /*paramId*/, int /*zero*/, const juce::String&) {}
    virtual void OnCabName (const juce::String& /*name*/, int /*value*/) {}
    virtual void OnParamAction88 (int /*blockId*/, int /*channel*/) {}
    virtual void OnParamAction90 (int /*blockId*/, int /*bypass*/) {}
    virtual void OnBlockState (int /*blockId*/, int /*state*/) {}
    virtual void OnOtherReply (SysExTransaction&) {}

    /** The report of a timed-out transaction with its received and expected counts. */
    static juce::String TimeoutText (const SysExTransaction& transaction);

protected:
    MidiProcessing* m_transport = nullptr;
    EffectManager* m_effects = nullptr;
    Era3GlobalConfiguration* m_config = nullptr;
    Vort3CommDevice* m_device = nullptr;

private:
    struct SET_SLOT
    {
        bool pausedPolling = false;
        PARAM_SET waiting;
        SysExTransaction* inFlight = nullptr;
        PARAM_SET inFlightValue;
    };

    SysExTransaction* Queue (const juce::MidiMessage& message, int expected = 1);
    /** Queues a transaction made here; freed again when it cannot be queued. */
    SysExTransaction* Adopt (std::unique_ptr<SysExTransaction> transaction, int32_t ownerFlags);
    template <typename Build>
    SysExTransaction* Send (Build&& build);
    void SetParamSlot (const PARAM_SET& set, int slot, bool coalesce);
    SysExTransaction* SendSet (const PARAM_SET& set);
    void SetWithUndo (const PARAM_SET& set, bool coalesce, juce::UndoManager& undoManager);
    void GivePollingPauseBack (SET_SLOT& slot);
    static void ClearWaiting (SET_SLOT& slot);
    void WriteName (int effectId, int base, uint32_t slot, const juce::String& name);

    // Reply decoding
    bool IsLeftBehind (const SysExTransaction& t) const;
    void HandleSetParamReply (const juce::MidiMessage& reply);
    void HandleParamValueReply (const juce::MidiMessage& reply);
    void HandleAction25Reply (const juce::MidiMessage& reply);
    void HandleParamValueExReply (const juce::MidiMessage& reply);
    void HandleParamInfoReply (const juce::MidiMessage& reply);
    void HandleBlockStateReply (const juce::MidiMessage& reply);
    /** The reply's float, but for the device's per-preset level texts the number the
        text begins with, over 100. */
    static float ReplyValue (int effectId, int paramId, float value, const juce::String& text);
    /** The list position of the value when the parameter's type is one of the codes; a
        gated mix reads 1 from half up when asked for. */
    int ScaledPosition (int effectId, int paramId, float value, std::initializer_list<int> typeCodes,
                        bool gatedMix = false) const;
    static PARAM_VALUE MakeValue (int effectId, int paramId);

    juce::Array<SysExTransaction*> m_pending;
    ParamMessageCodec m_codec;
    SET_SLOT m_slots[2];
    float m_graph[kGraphPoints] = {};
    BlockSetCnt m_watched;
    std::vector<int16_t> m_watchedOrder;
    ParameterAction m_lastUndo;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ComponentComm)
};
