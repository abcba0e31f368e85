/*
 * Puts panels built on Vort3ComponentComm in front of an emulated device, so a test can look at
 * both ends of the exchange: what the panel's hooks were given and what the emulator received.
 * Panels made by the rig share its transport, catalogue, settings and fake device. Requests reach
 * the emulator through the transport, and PumpUntil has the panel process the replies, which its
 * hooks record.
 */
#pragma once

#include "device/family/BlockIds.h"
#include "device/manager/Vort3CommDevice.h"
#include "device/manager/Vort3ComponentComm.h"
#include "model/ModelDeviceServices.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/EmulatorRig.h"
#include "support/TempFolder.h"

#include <memory>
#include <vector>

inline const uint16_t kAmp = (uint16_t) GetEffectIdOfType (10); // the first amplifier block

inline PARAM_SET Set (uint16_t e, uint16_t p, int action, float value)
{
    PARAM_SET s;
    s.effectId = e;
    s.paramId = p;
    s.action = action;
    s.value = value;
    return s;
}

/** The device manager's and settings' answers a panel asks for. */
struct FakeCommDevice final : public Vort3CommDevice,
                              public ModelDeviceServices
{
    // Keep one alive at a time: the destructor installs null, not whatever was installed before.
    FakeCommDevice() { ModelDeviceServices::Install (this); }
    ~FakeCommDevice() override { ModelDeviceServices::Install (nullptr); }

    // The same channel for each block; a test changes the field to move them all.
    int GetBlockChannel (uint16_t) const override { return channel; }
    int GetMidiChannel() const override { return midiChannel; }

    // Fixed answers for a known device without presets; just the channels and the block state
    // support can be varied.
    bool IsDeviceIdentified() const override { return true; }
    bool ReportsBlockStates() const override { return blockStates; }
    bool ReportsPresetStates() const override { return false; }
    int GetDevicePresetCount() const override { return 0; }
    void GetPresetName (int, juce::String&) const override {}
    int GetPresetNumberOffset() const override { return 0; }
    void ChangePreset (int, bool) override {}

    int channel = 0;
    bool blockStates = true;
    int midiChannel = 1;
};

/** A panel that records what its hooks receive and, as the block editor does, keeps
    every value reply in the catalogue. */
struct RecordingPanel : public Vort3ComponentComm
{
    using Vort3ComponentComm::Vort3ComponentComm;

    void OnParamValue (const PARAM_VALUE& v) override
    {
        values.push_back (v);
        order.push_back (v.paramId);
        // A panel built without a catalogue still records the value.
        if (m_effects != nullptr)
            m_effects->StoreParamValue (0, v);
    }
    void OnParamAction25 (const PARAM_VALUE& v) override { action25.push_back (v); }
    void OnParamValueEx (const PARAM_VALUE& v) override { valueEx.push_back (v); }
    void OnGraphData (int e, int curve, const float* points, int count) override
    {
        // Copied, because `points` is a bare pointer and the record may be read long after the
        // hook returns.
        graphs.push_back ({ e, curve, std::vector<float> (points, points + count) });
    }
    void OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock& raw) override
    {
        blockData.push_back ({ blockId, data.values, raw });
    }
    void OnBlockState (int blockId, int state) override { blockStates.push_back ({ blockId, state }); }
    void OnOtherReply (SysExTransaction&) override { ++otherReplies; }

    struct GRAPH { int effectId, curve; std::vector<float> points; };
    struct BLOCK { int blockId; std::vector<int32_t> values; juce::MemoryBlock raw; };

    std::vector<PARAM_VALUE> values, action25, valueEx;
    std::vector<int> order;
    std::vector<GRAPH> graphs;
    std::vector<BLOCK> blockData;
    std::vector<std::pair<int, int>> blockStates;
    int otherReplies = 0;
};

/** The emulated device behind a running transport on the manual clock, with the
    settings and catalogue a panel uses. Panels made here go before the transport. */
struct PanelRig
{
    PanelRig() { rig.StartTransport(); }
    ~PanelRig() { panels.clear(); }

    VORT3_COMM_SERVICES Services()
    {
        // Pointers to the rig's own members, so whatever takes them must go before the rig does.
        VORT3_COMM_SERVICES s;
        s.transport = &rig.transport;
        s.effects = &effects;
        s.config = &config;
        s.device = &device;
        return s;
    }

    RecordingPanel& MakePanel()
    {
        // Held by pointer, so the returned reference stays good when later panels make the vector
        // grow.
        panels.push_back (std::make_unique<RecordingPanel> (Services()));
        return *panels.back();
    }

    /** Pumps the panel's replies until the condition holds (a few seconds at most). */
    static bool PumpUntil (Vort3ComponentComm& panel, const std::function<bool()>& condition)
    {
        // Replies are processed before each check, so the condition sees what has just been
        // delivered.
        return WaitFor ([&] {
            panel.ProcessReplies();
            return condition();
        });
    }

    /** The parameter messages of one action the emulator has received, in order. */
    std::vector<PARAM_MESSAGE> Received (int action) const
    {
        std::vector<PARAM_MESSAGE> out;
        ParamMessageCodec codec;
        for (const auto& m : rig.emulator.GetReceived())
        {
            auto record = std::make_unique<PARAM_MESSAGE>();
            // Messages the codec cannot read as parameter messages are passed over.
            if (codec.ReadParamMessage (&m, record.get()) && record->action == action)
                out.push_back (*record);
        }
        return out;
    }

    float EmulatorValue (int effectId, int paramId) const
    {
        // A local copy, since the iterator below points into it. A parameter the emulator lacks
        // gives -1, the same as a stored -1.
        const auto state = rig.emulator.GetState();
        const auto it = state.params.find ({ effectId, paramId });
        return it != state.params.end() ? it->second.value : -1.0f;
    }

    static float FloatOf (const PARAM_MESSAGE& m)
    {
        float f;
        // Takes the bytes as they are, without converting: the bits 0x3F800000 come out as 1.0.
        std::memcpy (&f, &m.value, sizeof (f));
        return f;
    }

    // Declared before `config`, which is built from its path.
    TempFolder home;
    EmulatorRig rig;
    Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    Vort3EffectManager effects;
    FakeCommDevice device;
    // Stays last, as panels point to the members above.
    std::vector<std::unique_ptr<RecordingPanel>> panels;
};
