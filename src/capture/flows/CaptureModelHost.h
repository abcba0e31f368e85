#pragma once

#include <juce_core/juce_core.h>

namespace ncu
{
/** Where the capture tool's downloaded models go: the unit's model slots and its Scratch Pad
    audition, as the host offers them. The capture view gives its host's; tests fake one.
    Message thread. */
class CaptureModelHost
{
public:
    virtual ~CaptureModelHost() = default;

    /** False while there is no host: nothing is installed nor auditioned. */
    virtual bool IsPresent() = 0;
    /** False asks the tool to save the file itself. */
    virtual bool InstallModel (const juce::String& name, const juce::MemoryBlock& model) = 0;
    virtual bool InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models) = 0;
    virtual void AuditionModel (const juce::String& name, const juce::MemoryBlock& model) = 0;
};
} // namespace ncu
