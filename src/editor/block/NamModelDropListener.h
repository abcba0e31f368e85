#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Hears a NAM model drop-down that turned a dropped model file into the SysEx
    messages of its target slot. Message thread. */
class NamModelDropListener
{
public:
    virtual ~NamModelDropListener() = default;
    virtual void NamModelDataReady (const juce::Array<juce::MidiMessage>* messages) = 0;
};
