/*
 * Offers an emulator as a pair of MIDI ports that act like those of a device that can be
 * unplugged. Opening a port records the emulator's current generation, which the port passes along
 * when it attaches its callback or sends a message. Once the generation has changed, the port
 * reports itself gone and a new one must be opened. Ports refer to the emulator inside the back
 * end, so the back end must outlive them.
 */
#include "device/emulator/Vort3EmulatorPortBackend.h"

#include "device/link/CombinedPortBackend.h"
#include "device/link/JuceMidiPortBackend.h"

namespace
{
class EmulatorInputPort final : public MidiInputPort
{
public:
    EmulatorInputPort (Vort3Emulator& emulator, juce::MidiInputCallback& callback, int generation)
        : m_emulator (emulator), m_callback (callback), m_generation (generation) {}
    // Detaches the callback, so the emulator is not left with a pointer that may outlive its
    // target.
    ~EmulatorInputPort() override { Stop(); }

    // A port opened before an unplug stays dead, as a vanished USB port does.
    void Start() override { m_emulator.AttachInput (&m_callback, m_generation); }
    void Stop() override { m_emulator.DetachInput (&m_callback); }
    bool IsGone() const override { return m_emulator.GetGeneration() != m_generation; }

private:
    Vort3Emulator& m_emulator;
    juce::MidiInputCallback& m_callback;
    const int m_generation;
};

class EmulatorOutputPort final : public MidiOutputPort
{
public:
    EmulatorOutputPort (Vort3Emulator& emulator, int generation) : m_emulator (emulator), m_generation (generation) {}

    void SendMessageNow (const juce::MidiMessage& message) override { m_emulator.Receive (message, m_generation); }
    bool IsGone() const override { return m_emulator.GetGeneration() != m_generation; }

private:
    Vort3Emulator& m_emulator;
    const int m_generation;
};
} // namespace

// The identifier follows from the name alone, so two back ends of the same name cannot be told
// apart by it.
Vort3EmulatorPortBackend::Vort3EmulatorPortBackend (const juce::String& portName)
    : m_portName (portName),
      m_identifier (portName == kPortName ? juce::String (kPortIdentifier) : "rigwright:" + portName)
{
}

// Both directions list this same entry, so one identifier opens either port.
juce::Array<MIDI_PORT_INFO> Vort3EmulatorPortBackend::List() const
{
    if (! m_emulator.IsPlugged())
        return {};
    // Each process holds an emulator of its own, so its ports are never another's.
    return { MIDI_PORT_INFO { m_portName, m_portName, m_identifier, 0, true } };
}

juce::Array<MIDI_PORT_INFO> Vort3EmulatorPortBackend::ListInputs() { return List(); }
juce::Array<MIDI_PORT_INFO> Vort3EmulatorPortBackend::ListOutputs() { return List(); }

std::unique_ptr<MidiInputPort> Vort3EmulatorPortBackend::OpenInput (const juce::String& identifier,
                                                                    juce::MidiInputCallback& callback)
{
    // Read once, so the port carries the very generation tested here; if it changes right
    // afterwards, the port is gone from the start. A generation of 0 opens nothing.
    const int generation = m_emulator.GetGeneration();
    if (identifier != m_identifier || generation == 0)
        return nullptr;
    return std::make_unique<EmulatorInputPort> (m_emulator, callback, generation);
}

std::unique_ptr<MidiOutputPort> Vort3EmulatorPortBackend::OpenOutput (const juce::String& identifier)
{
    // Read anew for the output: after a replug between the two calls, the input is gone while this
    // port works.
    const int generation = m_emulator.GetGeneration();
    if (identifier != m_identifier || generation == 0)
        return nullptr;
    return std::make_unique<EmulatorOutputPort> (m_emulator, generation);
}

std::unique_ptr<MidiPortBackend> Vort3EmulatorPortBackend::CreateStandardBackend()
{
    auto combined = std::make_unique<CombinedPortBackend>();
    combined->Add (std::make_unique<JuceMidiPortBackend>());
    // Each call makes a back end with an emulator of its own.
    combined->Add (std::make_unique<Vort3EmulatorPortBackend>());
    return combined;
}
