#include "device/link/JuceMidiPortBackend.h"

#include <gtest/gtest.h>

namespace
{
struct NullCallback final : juce::MidiInputCallback
{
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override {}
};
} // namespace

// This machine has no MIDI sequencer; listing and opening must still fail gracefully.
TEST (JuceMidiPortBackend, AnUnknownPortDoesNotOpen)
{
    JuceMidiPortBackend backend;
    NullCallback cb;
    EXPECT_EQ (backend.OpenInput ("no such port", cb), nullptr);
    EXPECT_EQ (backend.OpenOutput ("no such port"), nullptr);
}
