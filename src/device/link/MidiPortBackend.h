#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

/** One available MIDI port as the port lists show it. Kind 0 is a MIDI device;
    no other kind is ever listed. A process-local port exists inside this process
    only (the emulated device), so no other application can be using it. */
struct MIDI_PORT_INFO
{
    juce::String name;
    juce::String secondName;
    juce::String identifier;
    int32_t kind = 0;
    bool processLocal = false;

    bool operator== (const MIDI_PORT_INFO& other) const
    {
        return name == other.name && secondName == other.secondName
            && identifier == other.identifier && kind == other.kind && processLocal == other.processLocal;
    }
    bool operator!= (const MIDI_PORT_INFO& other) const { return ! operator== (other); }
};

/** An open MIDI input. It delivers complete messages (and partial SysEx fragments)
    to the callback it was opened with, on its own thread, between Start and Stop;
    once Stop or the destructor returns no callback is running or will run. */
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /** True once the port's device has left, even if it came back between two reads
        of the lists: such a port delivers nothing again and must be opened anew. A back
        end that cannot tell says false, and the lists alone show the port gone. */
    virtual bool IsGone() const { return false; }
};

/** An open MIDI output. Sending is immediate; any thread. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual void SendMessageNow (const juce::MidiMessage& message) = 0;
    /** As MidiInputPort::IsGone. */
    virtual bool IsGone() const { return false; }
};

/** Where MIDI ports come from: the system's MIDI devices, the device emulator, or a
    test's fake. Every call may come from any thread. Opening returns nullptr when the
    identifier is unknown to this back end or the port refuses to open. */
class MidiPortBackend
{
public:
    virtual ~MidiPortBackend() = default;

    virtual juce::Array<MIDI_PORT_INFO> ListInputs() = 0;
    virtual juce::Array<MIDI_PORT_INFO> ListOutputs() = 0;

    virtual std::unique_ptr<MidiInputPort> OpenInput (const juce::String& identifier,
                                                      juce::MidiInputCallback& callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> OpenOutput (const juce::String& identifier) = 0;
};
