/*
 * Passes the main window tick's port and run-state calls to the MIDI transport and keeps no state
 * of its own. Opening by name may take two tries, and refreshing the port lists only files a
 * request, so the lists may still be the old ones when it returns.
 */
#include "app/TransportForTick.h"

#include "device/link/MidiProcessing.h"

bool TransportForTick::IsInputOpen() const { return m_transport.IsInputOpen(); }
bool TransportForTick::IsOutputOpen() const { return m_transport.IsOutputOpen(); }
bool TransportForTick::IsRunning() const { return m_transport.IsRunning(); }
bool TransportForTick::ArePortsOpen() const { return m_transport.ArePortsOpen(); }
int TransportForTick::GetPortReopenings() const { return m_transport.GetPortReopenings(); }
bool TransportForTick::IsCommunicationPaused() const { return m_transport.IsCommunicationPaused(); }
bool TransportForTick::ClosePorts() { return m_transport.ClosePorts(); }
// Off the message thread: the system's listing can be slow, and the tick waits for nothing.
void TransportForTick::RefreshPortLists() { m_transport.RequestPortListRefresh(); }

bool TransportForTick::OpenMidiInput (const juce::String& name)
{
    // "Vortane III" alone must not pick "Vortane III Emulator" over a port named exactly.
    return m_transport.OpenMidiInput (name, true) || m_transport.OpenMidiInput (name, false);
}

bool TransportForTick::OpenMidiOutput (const juce::String& name)
{
    // With "Vortane III Emulator" and "Vortane III" both present, the exact try takes the second
    // for "Vortane III"; with the emulator alone, the looser try takes that.
    return m_transport.OpenMidiOutput (name, true) || m_transport.OpenMidiOutput (name, false);
}

// One try only: an index has no looser match to fall back on.
bool TransportForTick::OpenMidiInputByIndex (int index) { return m_transport.OpenMidiInputByIndex (index); }
bool TransportForTick::OpenMidiOutputByIndex (int index) { return m_transport.OpenMidiOutputByIndex (index); }
bool TransportForTick::CloseMidiInput() { return m_transport.CloseMidiInput(); }
bool TransportForTick::CloseMidiOutput() { return m_transport.CloseMidiOutput(); }
bool TransportForTick::Start (bool useInput, bool useOutput) { return m_transport.Start (useInput, useOutput); }
void TransportForTick::Stop() { m_transport.Stop(); }
void TransportForTick::PauseCommunication (bool pause) { m_transport.PauseCommunication (pause); }

juce::String TransportForTick::GetInputPortName() const
{
    // Filled by the transport; it stays empty, and is returned so, if nothing is written.
    juce::String name;
    m_transport.GetInputPortName (true, name);
    return name;
}

juce::String TransportForTick::GetOutputPortName() const
{
    juce::String name;
    m_transport.GetOutputPortName (true, name);
    return name;
}
