#pragma once

#include "device/link/MidiPortBackend.h"

#include <vector>

/** Several back ends shown as one: their lists one after the other, and a port opened
    by whichever back end knows its identifier. Owns its back ends; any thread. */
class CombinedPortBackend final : public MidiPortBackend
{
public:
    CombinedPortBackend() = default;

    /** Only while no other thread uses this object (when it is being wired up). */
    void Add (std::unique_ptr<MidiPortBackend> backend);

    juce::Array<MIDI_PORT_INFO> ListInputs() override;
    juce::Array<MIDI_PORT_INFO> ListOutputs() override;

    std::unique_ptr<MidiInputPort> OpenInput (const juce::String& identifier,
                                              juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> OpenOutput (const juce::String& identifier) override;

private:
    std::vector<std::unique_ptr<MidiPortBackend>> m_backends;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CombinedPortBackend)
};
