/*
 * Forwards the updater's port calls to the borrowed transport, which must outlive this object. No
 * state is kept here: every query asks the transport afresh, so a port opened or closed by another
 * user of the same transport shows up at once. The `input` flag picks the direction, either by
 * choosing between paired transport calls or by being passed on.
 */
#include "updater/device/TransportPorts.h"

#include "device/link/MidiProcessing.h"

bool TransportPorts::IsOpen (bool input) const
{
    return input ? m_transport.IsInputOpen() : m_transport.IsOutputOpen();
}

bool TransportPorts::IsRunning() const
{
    return m_transport.IsRunning();
}

bool TransportPorts::Start (bool useInput, bool useOutput)
{
    return m_transport.Start (useInput, useOutput);
}

void TransportPorts::Stop()
{
    m_transport.Stop();
}

bool TransportPorts::OpenByName (bool input, const juce::String& name)
{
    return input ? m_transport.OpenMidiInput (name, true) : m_transport.OpenMidiOutput (name, true);
}

bool TransportPorts::OpenByIdentifier (bool input, const juce::String& identifier)
{
    return m_transport.OpenMidiPortByIdentifier (input, identifier);
}

// Closes one direction and leaves the other alone. Stop is not called here, so a caller that wants
// the transport halted first must do that itself.
void TransportPorts::Close (bool input)
{
    if (input)
        m_transport.CloseMidiInput();
    else
        m_transport.CloseMidiOutput();
}

bool TransportPorts::GetOpenName (bool input, juce::String& name) const
{
    return input ? m_transport.GetInputPortName (true, name) : m_transport.GetOutputPortName (true, name);
}

bool TransportPorts::GetOpenIdentifier (bool input, juce::String& identifier) const
{
    return m_transport.GetPortIdentifier (input, identifier);
}

void TransportPorts::ListPorts (bool input, juce::Array<MIDI_PORT_INFO>& ports) const
{
    if (input)
        m_transport.GetMidiInputPorts (ports);
    else
        m_transport.GetMidiOutputPorts (ports);
}

void TransportPorts::SetSerialBaudRate (int baud)
{
    m_transport.SetCommPortBaudRate (baud);
}

void TransportPorts::SetPortRefreshMode (bool serialPorts)
{
    m_transport.SetPortRefreshMode (serialPorts);
}
