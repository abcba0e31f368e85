/*
 * Thin adapters that let the preferences code reach the device manager and the MIDI transport:
 * calls are passed straight on, and port lists are reduced to their names.
 */
#include "tools/preferences/PreferencesAdapters.h"

#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"

DeviceEvents& PreferencesDeviceOfManager::GetEvents() { return m_manager.GetEvents(); }
void PreferencesDeviceOfManager::RefreshPresetNames() { m_manager.RefreshPresetNames(); }
// Cabinet names and the library belong to the manager's Content object, the other calls to the
// manager itself.
void PreferencesDeviceOfManager::RefreshCabinetNames (bool scratchpadOnly) { m_manager.Content().RefreshCabinetNames (scratchpadOnly); }
void PreferencesDeviceOfManager::QueryAllParamDefinitions() { m_manager.QueryAllParamDefinitions(); }
void PreferencesDeviceOfManager::LibraryLoad() { m_manager.Content().LibraryLoad(); }

namespace
{
// Keeps order and duplicates, so a name's index is also its port's index in the list.
juce::StringArray NamesOf (const juce::Array<MIDI_PORT_INFO>& ports)
{
    juce::StringArray names;
    for (const auto& port : ports)
        names.add (port.name);
    return names;
}
} // namespace

juce::StringArray PreferencesPortsOfTransport::GetInputPortNames() const
{
    // Filled anew on each call; nothing is cached here.
    juce::Array<MIDI_PORT_INFO> ports;
    m_midi.GetMidiInputPorts (ports);
    return NamesOf (ports);
}

juce::StringArray PreferencesPortsOfTransport::GetOutputPortNames() const
{
    juce::Array<MIDI_PORT_INFO> ports;
    m_midi.GetMidiOutputPorts (ports);
    return NamesOf (ports);
}

bool PreferencesPortsOfTransport::IsInputOpen() const { return m_midi.IsInputOpen(); }
bool PreferencesPortsOfTransport::IsOutputOpen() const { return m_midi.IsOutputOpen(); }
