#include "device/link/CombinedPortBackend.h"

void CombinedPortBackend::Add (std::unique_ptr<MidiPortBackend> backend)
{
    if (backend != nullptr)
        m_backends.push_back (std::move (backend));
}

juce::Array<MIDI_PORT_INFO> CombinedPortBackend::ListInputs()
{
    juce::Array<MIDI_PORT_INFO> ports;
    for (auto& b : m_backends)
        ports.addArray (b->ListInputs());
    return ports;
}

juce::Array<MIDI_PORT_INFO> CombinedPortBackend::ListOutputs()
{
    juce::Array<MIDI_PORT_INFO> ports;
    for (auto& b : m_backends)
        ports.addArray (b->ListOutputs());
    return ports;
}

std::unique_ptr<MidiInputPort> CombinedPortBackend::OpenInput (const juce::String& identifier,
                                                               juce::MidiInputCallback& callback)
{
    // Only the back end that lists the identifier is asked, so one back end's
    // refusal is not covered up by another that happens to accept any name.
    for (auto& b : m_backends)
        for (const auto& p : b->ListInputs())
            if (p.identifier == identifier)
                return b->OpenInput (identifier, callback);
    return nullptr;
}

std::unique_ptr<MidiOutputPort> CombinedPortBackend::OpenOutput (const juce::String& identifier)
{
    for (auto& b : m_backends)
        for (const auto& p : b->ListOutputs())
            if (p.identifier == identifier)
                return b->OpenOutput (identifier);
    return nullptr;
}
