#pragma once

#include "device/link/MidiPortBackend.h"

#include <juce_core/juce_core.h>

/** The ports the updater opens, closes and watches: one input and one output, the
    transport that runs over them, and the serial settings of a device on a COM port. The
    updater's connection holds it; `TransportPorts` gives it over the editor's transport
    and a test puts a fake in its place. Message thread. */
class FirmletPorts
{
public:
    virtual ~FirmletPorts() = default;

    virtual bool IsOpen (bool input) const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool Start (bool useInput, bool useOutput) = 0;
    virtual void Stop() = 0;
    /** By the port's exact name. */
    virtual bool OpenByName (bool input, const juce::String& name) = 0;
    virtual bool OpenByIdentifier (bool input, const juce::String& identifier) = 0;
    virtual void Close (bool input) = 0;
    /** The open port's name; false when none is open. */
    virtual bool GetOpenName (bool input, juce::String& name) const = 0;
    virtual bool GetOpenIdentifier (bool input, juce::String& identifier) const = 0;
    virtual void ListPorts (bool input, juce::Array<MIDI_PORT_INFO>& ports) const = 0;
    virtual void SetSerialBaudRate (int baud) = 0;
    /** Serial ports are listed instead of MIDI ones. */
    virtual void SetPortRefreshMode (bool serialPorts) = 0;
};
