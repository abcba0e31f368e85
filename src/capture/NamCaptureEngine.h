#pragma once

#include <juce_core/juce_core.h>

/** The capture tool's audio engine as its host holds it: one per process, made on
    first use and kept. Its operations come with the engine itself. Message thread. */
class NamCaptureEngine
{
public:
    virtual ~NamCaptureEngine() = default;
};
