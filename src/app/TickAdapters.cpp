/*
 * Carries the main window tick's calls to the MIDI transport, the device lock and the global
 * settings. The adapters keep nothing but a reference, so state lives in the services alone.
 * Opening a port by name and reading a port's name take a little more than a plain forward.
 */
#include "app/TickAdapters.h"

#include "device/link/DeviceInUseLock.h"
#include "device/link/MidiProcessing.h"
#include "model/settings/Era3GlobalConfiguration.h"

bool TransportForTick::IsInputOpen() const { return m_transport.IsInputOpen(); }
bool TransportForTick::IsOutputOpen() const { return m_transport.IsOutputOpen(); }
bool TransportForTick::IsRunning() const { return m_transport.IsRunning(); }
bool TransportForTick::ArePortsOpen() const { return m_transport.ArePortsOpen(); }
bool TransportForTick::IsCommunicationPaused() const { return m_transport.IsCommunicationPaused(); }
bool TransportForTick::ClosePorts() { return m_transport.ClosePorts(); }
// A direct call: the tick goes on only when the transport's refresh has returned.
void TransportForTick::RefreshPortLists() { m_transport.RefreshPortLists(); }

bool TransportForTick::OpenMidiInput (const juce::String& name)
{
    // "Vortane III" alone must not pick "Vortane III Emulator" over a port named exactly.
    return m_transport.OpenMidiInput (name, true) || m_transport.OpenMidiInput (name, false);
}

bool TransportForTick::OpenMidiOutput (const juce::String& name)
{
    // The looser match is tried only after the exact one fails, since || stops at the first
    // success. A name that fits no port costs two attempts and gives false.
    return m_transport.OpenMidiOutput (name, true) || m_transport.OpenMidiOutput (name, false);
}

bool TransportForTick::OpenMidiInputByIndex (int index) { return m_transport.OpenMidiInputByIndex (index); }
bool TransportForTick::OpenMidiOutputByIndex (int index) { return m_transport.OpenMidiOutputByIndex (index); }
bool TransportForTick::CloseMidiInput() { return m_transport.CloseMidiInput(); }
bool TransportForTick::CloseMidiOutput() { return m_transport.CloseMidiOutput(); }
bool TransportForTick::Start (bool useInput, bool useOutput) { return m_transport.Start (useInput, useOutput); }
void TransportForTick::Stop() { m_transport.Stop(); }
void TransportForTick::PauseCommunication (bool pause) { m_transport.PauseCommunication (pause); }

juce::String TransportForTick::GetInputPortName() const
{
    // The transport writes into `name`. It starts empty, so a call that leaves it alone gives the
    // caller an empty string.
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

bool DeviceLockForTick::Acquire (int model, const juce::String& input, const juce::String& output, bool showAlert)
{
    return m_lock.Acquire (model, input, output, showAlert);
}

// No destructor here calls this, so dropping the adapter does not let the lock go.
void DeviceLockForTick::Release() { m_lock.Release(); }

// Returned by value: a name the caller holds does not change with a later SetMidiPorts.
juce::String SettingsForTick::GetMidiIn() const { return m_settings.m_midiIn; }
juce::String SettingsForTick::GetMidiOut() const { return m_settings.m_midiOut; }

void SettingsForTick::SetMidiPorts (const juce::String& in, const juce::String& out)
{
    // Only the stored names change. No port is opened or closed here, so ports in use stay as they
    // are until the tick reopens them.
    m_settings.m_midiIn = in;
    m_settings.m_midiOut = out;
}

bool SettingsForTick::GetOpenByIndex (int&, int&) const { return false; }
void SettingsForTick::ClearOpenByIndex() {}
bool SettingsForTick::GetCheckForUpdate() const { return m_settings.m_checkForUpdate; }
bool SettingsForTick::IsPollingPaused() const { return m_settings.IsPollingPaused(); }
void SettingsForTick::ClearPollIntervals() { m_settings.ClearPollIntervals(); }
void SettingsForTick::UpdatePollIntervals() { m_settings.UpdatePollIntervals(); }
