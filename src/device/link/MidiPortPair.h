#pragma once

#include "device/link/MidiPortBackend.h"

#include <juce_audio_basics/juce_audio_basics.h>

class MidiPortPair;
class SysExTransaction;

/** The pair's receiver on the input's MIDI thread. Partial SysEx fragments are
    ignored: the input hands over each message whole once it is complete. */
class VEXLMidiInputCallback final : public juce::MidiInputCallback
{
public:
    explicit VEXLMidiInputCallback (MidiPortPair& owner) : m_owner (owner) {}

    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) override {}

private:
    MidiPortPair& m_owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLMidiInputCallback)
};

/** Takes each message an open input delivers, on that input's thread, as it arrives. */
class MidiPortReceiver
{
public:
    virtual ~MidiPortReceiver() = default;
    virtual void OnMidiReceived (const juce::MidiMessage& message) = 0;
};

/** The transport's hold on the MIDI ports: the port lists, the one open input and
    output, the receiver of what arrives, and the activity flags. Owned by
    MidiProcessing, which alone receives and sends. Every method may be called from any
    thread. */
class MidiPortPair
{
public:
    /** The back end is not owned and must outlive the pair. */
    explicit MidiPortPair (MidiPortBackend& backend);
    ~MidiPortPair();

    bool OpenInput (int index);
    bool OpenOutput (int index);
    bool OpenInputByName (const juce::String& text, bool exact);
    bool OpenOutputByName (const juce::String& text, bool exact);
    bool OpenByIdentifier (bool isInput, const juce::String& identifier);
    bool CloseInput();
    bool CloseOutput();

    bool GetOpenInputName (bool useName, juce::String& name) const;
    bool GetOpenOutputName (bool useName, juce::String& name) const;
    bool GetOpenPortIdentifier (bool isInput, juce::String& identifier) const;
    bool GetOpenPortKind (bool isInput, int32_t& kind) const;
    bool IsInputOpen() const;
    bool IsOutputOpen() const;

    bool IsInputListed (const juce::String& name) const;
    bool IsOutputListed (const juce::String& name) const;
    /** The open port is listed and its device has not left since it was opened: a
        device that went and came back between two list reads leaves a dead port. */
    bool IsOpenInputListed() const;
    bool IsOpenOutputListed() const;

    void GetInputPorts (juce::Array<MIDI_PORT_INFO>& ports) const;
    void GetOutputPorts (juce::Array<MIDI_PORT_INFO>& ports) const;
    void SetInputPorts (const juce::Array<MIDI_PORT_INFO>& ports);
    void SetOutputPorts (const juce::Array<MIDI_PORT_INFO>& ports);

    /** Re-reads both lists from the back end. */
    void RefreshPortLists();

    /** Sends the transaction's request at once. The output flag is set even when no
        output is open, as the traffic light shows attempts. */
    void Send (const SysExTransaction& transaction);
    void Send (const juce::MidiMessage& message);

    bool CheckInputActivity();
    bool CheckOutputActivity();

    /** Gets every message that arrives from now on; nullptr for none (they are dropped).
        Returns once no call to the previous receiver is running. */
    void SetReceiver (MidiPortReceiver* receiver);

private:
    friend class VEXLMidiInputCallback;
    void HandleIncoming (const juce::MidiMessage& message);

    bool OpenPortAt (bool isInput, int index);
    bool OpenByName (bool isInput, const juce::String& text, bool exact);
    bool ClosePort (bool isInput);
    bool HasPort (bool isInput) const; // caller holds the pair lock
    static bool NameMatches (const juce::String& portName, const juce::String& text, bool exact);

    MidiPortBackend& m_backend;

    juce::CriticalSection m_pairLock;
    std::unique_ptr<MidiInputPort> m_input;
    std::unique_ptr<MidiOutputPort> m_output;

    VEXLMidiInputCallback m_callback { *this };

    // Held while the receiver is called, so that SetReceiver waits for a call under way.
    juce::CriticalSection m_receiverLock;
    MidiPortReceiver* m_receiver = nullptr;

    juce::CriticalSection m_inputActivityLock, m_outputActivityLock;
    bool m_inputActivity = false;
    bool m_outputActivity = false;

    mutable juce::CriticalSection m_inputInfoLock, m_outputInfoLock;
    MIDI_PORT_INFO m_inputInfo, m_outputInfo;

    mutable juce::CriticalSection m_inputListLock, m_outputListLock;
    juce::Array<MIDI_PORT_INFO> m_inputPorts, m_outputPorts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiPortPair)
};
