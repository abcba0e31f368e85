#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/link/MidiPortBackend.h"

/** The emulated device's port pair, listed under one name in both directions while
    the emulator is plugged in ("Vortane III Emulator" unless given another, so several
    units can stand side by side in a combined back end). Owns the emulator; any thread. */
class Vort3EmulatorPortBackend final : public MidiPortBackend
{
public:
    static constexpr const char* kPortName = "Vortane III Emulator";
    static constexpr const char* kPortIdentifier = "rigwright:vortane-iii-emulator";

    /** Another name gives the pair the identifier "rigwright:" + that name. */
    explicit Vort3EmulatorPortBackend (const juce::String& portName = kPortName);

    const juce::String& GetPortName() const { return m_portName; }
    const juce::String& GetPortIdentifier() const { return m_identifier; }

    Vort3Emulator& GetEmulator() { return m_emulator; }

    juce::Array<MIDI_PORT_INFO> ListInputs() override;
    juce::Array<MIDI_PORT_INFO> ListOutputs() override;

    std::unique_ptr<MidiInputPort> OpenInput (const juce::String& identifier,
                                              juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> OpenOutput (const juce::String& identifier) override;

    /** The system's MIDI devices followed by the emulator's pair: the ports a user's
        machine offers. */
    static std::unique_ptr<MidiPortBackend> CreateStandardBackend();

private:
    juce::Array<MIDI_PORT_INFO> List() const;

    const juce::String m_portName;
    const juce::String m_identifier;
    Vort3Emulator m_emulator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3EmulatorPortBackend)
};
