#pragma once

class GlobalConfiguration;
class MidiProcessing;

/** The MIDI ports a fresh installation starts with: the real device's when one is
    listed, else the emulated device's, so a new user sees the editor connect. Message
    thread. */
class FirstRunPorts
{
public:
    static constexpr const char* kDeviceName = "Vortane III";
    static constexpr const char* kEmulatorName = "Vortane III Emulator";

    /** Sets MIDI_IN and MIDI_OUT, each to the first listed port naming the device that
        is not the emulator, or else to the emulator's port. */
    static void Choose (GlobalConfiguration& settings, MidiProcessing& transport);
};
