#pragma once

#include "app/MainWindowTick.h"

class MidiProcessing;

/** The transport behind the main window tick. Message thread. */
class TransportForTick final : public MainWindowTick::Transport
{
public:
    explicit TransportForTick (MidiProcessing& transport) : m_transport (transport) {}

    bool IsInputOpen() const override;
    bool IsOutputOpen() const override;
    bool IsRunning() const override;
    bool ArePortsOpen() const override;
    int GetPortReopenings() const override;
    bool IsCommunicationPaused() const override;
    bool ClosePorts() override;
    void RefreshPortLists() override;
    /** The exact name first; else the first port whose name contains it. */
    bool OpenMidiInput (const juce::String& name) override;
    bool OpenMidiOutput (const juce::String& name) override;
    bool OpenMidiInputByIndex (int index) override;
    bool OpenMidiOutputByIndex (int index) override;
    bool CloseMidiInput() override;
    bool CloseMidiOutput() override;
    bool Start (bool useInput, bool useOutput) override;
    void Stop() override;
    void PauseCommunication (bool pause) override;
    juce::String GetInputPortName() const override;
    juce::String GetOutputPortName() const override;

private:
    MidiProcessing& m_transport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportForTick)
};
