#pragma once

#include "device/link/MidiPortBackend.h"

/** The system's MIDI devices through JUCE's MidiInput and MidiOutput (ALSA on Linux).
    Stateless; any thread. The first one made sends ALSA's error reports to the log. */
class JuceMidiPortBackend final : public MidiPortBackend
{
public:
    JuceMidiPortBackend();

    juce::Array<MIDI_PORT_INFO> ListInputs() override;
    juce::Array<MIDI_PORT_INFO> ListOutputs() override;

    std::unique_ptr<MidiInputPort> OpenInput (const juce::String& identifier,
                                              juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> OpenOutput (const juce::String& identifier) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceMidiPortBackend)
};
