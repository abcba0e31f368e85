#pragma once

#include "t3k/Records.h"

#include <juce_core/juce_core.h>

namespace ui
{
/** What a host that embeds the screens implements (on an ancestor of the model rows) to take
    a NAM model's bytes instead of saving them. Message thread. */
class ModelInstaller
{
public:
    virtual ~ModelInstaller() = default;
    /** True when the host took the model; false sends the row on to the save dialog. */
    virtual bool installModel (const t3k::Model& model, const t3k::Tone& tone, const juce::MemoryBlock& data) = 0;
};
} // namespace ui
