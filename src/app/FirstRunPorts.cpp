/*
 * Chooses input and output independently from the transport's current lists, storing port names in
 * the settings.
 */
#include "app/FirstRunPorts.h"

#include "device/link/MidiProcessing.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
juce::String PickPort (const juce::Array<MIDI_PORT_INFO>& ports)
{
    // The emulator's name also contains the device name, so the substring test alone would accept
    // it.
    for (const auto& port : ports)
        if (port.name.contains (FirstRunPorts::kDeviceName) && port.name != FirstRunPorts::kEmulatorName)
            return port.name;
    // An empty list ends here too.
    return FirstRunPorts::kEmulatorName;
}
} // namespace

void FirstRunPorts::Choose (GlobalConfiguration& settings, MidiProcessing& transport)
{
    juce::Array<MIDI_PORT_INFO> inputs, outputs;
    transport.GetMidiInputPorts (inputs);
    transport.GetMidiOutputPorts (outputs);
    settings.m_midiIn = PickPort (inputs);
    settings.m_midiOut = PickPort (outputs);
}
