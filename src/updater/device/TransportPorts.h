#pragma once

#include "updater/device/FirmletPorts.h"

class MidiProcessing;

/** The updater's ports over a transport it borrows (the editor's, or the standalone
    window's own); it owns nothing. Message thread. */
class TransportPorts final : public FirmletPorts
{
public:
    explicit TransportPorts (MidiProcessing& transport) : m_transport (transport) {}

    bool IsOpen (bool input) const override;
    bool IsRunning() const override;
    bool Start (bool useInput, bool useOutput) override;
    void Stop() override;
    bool OpenByName (bool input, const juce::String& name) override;
    bool OpenByIdentifier (bool input, const juce::String& identifier) override;
    void Close (bool input) override;
    bool GetOpenName (bool input, juce::String& name) const override;
    bool GetOpenIdentifier (bool input, juce::String& identifier) const override;
    void ListPorts (bool input, juce::Array<MIDI_PORT_INFO>& ports) const override;
    void SetSerialBaudRate (int baud) override;
    void SetPortRefreshMode (bool serialPorts) override;

private:
    MidiProcessing& m_transport;
};
