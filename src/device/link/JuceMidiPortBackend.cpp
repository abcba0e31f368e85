/*
 * Wraps JUCE's MIDI devices in the port classes the rest of the link works with. The list calls
 * turn JUCE's device entries into port infos, and the identifier in such an info is what the open
 * calls hand back to JUCE. Each opened device is owned by its wrapper, so destroying the wrapper
 * closes the device.
 */
#include "device/link/JuceMidiPortBackend.h"

#include "device/link/native/AlsaErrorLog.h"

namespace
{
juce::Array<MIDI_PORT_INFO> ToPortInfos (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::Array<MIDI_PORT_INFO> ports;
    // JUCE gives one name per device; it fills both name fields, so a search by either finds the
    // port. Kind is 0 and processLocal keeps its default, false.
    for (const auto& d : devices)
        ports.add ({ d.name, d.name, d.identifier, 0 });
    return ports;
}

class JuceInputPort final : public MidiInputPort
{
public:
    explicit JuceInputPort (std::unique_ptr<juce::MidiInput> input) : m_input (std::move (input)) {}
    ~JuceInputPort() override { m_input->stop(); }

    void Start() override { m_input->start(); }
    void Stop() override { m_input->stop(); }

private:
    std::unique_ptr<juce::MidiInput> m_input;
};

class JuceOutputPort final : public MidiOutputPort
{
public:
    explicit JuceOutputPort (std::unique_ptr<juce::MidiOutput> output) : m_output (std::move (output)) {}

    void SendMessageNow (const juce::MidiMessage& message) override { m_output->sendMessageNow (message); }

private:
    std::unique_ptr<juce::MidiOutput> m_output;
};
} // namespace

JuceMidiPortBackend::JuceMidiPortBackend()
{
    AlsaErrorLog::Install();
}

juce::Array<MIDI_PORT_INFO> JuceMidiPortBackend::ListInputs()
{
    return ToPortInfos (juce::MidiInput::getAvailableDevices());
}

juce::Array<MIDI_PORT_INFO> JuceMidiPortBackend::ListOutputs()
{
    return ToPortInfos (juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiInputPort> JuceMidiPortBackend::OpenInput (const juce::String& identifier,
                                                               juce::MidiInputCallback& callback)
{
    // JUCE opens the input stopped: the callback gets nothing until Start is called on the
    // wrapper.
    auto input = juce::MidiInput::openDevice (identifier, &callback);
    if (input == nullptr)
        return nullptr;
    return std::make_unique<JuceInputPort> (std::move (input));
}

std::unique_ptr<MidiOutputPort> JuceMidiPortBackend::OpenOutput (const juce::String& identifier)
{
    auto output = juce::MidiOutput::openDevice (identifier);
    if (output == nullptr)
        return nullptr;
    return std::make_unique<JuceOutputPort> (std::move (output));
}
