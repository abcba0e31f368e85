#pragma once

#include "capture/flows/CaptureRunEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The capture tool's audio engine as its host holds it: one per process, made on
    first use and kept. It tests levels, records a capture and plays recordings back
    (ncu::CaptureRunEngine, which its flows use), and offers its audio settings page.
    Message thread. */
class NamCaptureEngine : public ncu::CaptureRunEngine
{
public:
    /** The audio settings page of this engine; none when it has none or a run goes. */
    virtual std::unique_ptr<juce::Component> CreateSettingsPanel (int width)
    {
        juce::ignoreUnused (width);
        return nullptr;
    }
    /** The tool has closed: the test signals a run loaded go, loaded again by the next
        run. Nothing while a run goes. */
    virtual void ReleaseSignals() {}
};
