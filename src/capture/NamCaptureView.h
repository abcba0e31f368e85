#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <functional>

class NamCaptureEngine;

/** The capture tool's view, as far as its host needs it today: the host interface
    through which the tool reaches the device, the pointer the host sets and the two
    calls the host makes. The tool itself grows around it. Message thread. */
class NamCaptureView : public juce::Component
{
public:
    /** The host: the view passes itself first in every call. Operations with a body
        answer as a view without a host would. */
    class Listener
    {
    public:
        using ApplyCompletion = std::function<void (bool ok, const juce::String& error)>;

        virtual ~Listener() = default;
        /** The completion comes once, later or at once, on the message thread. */
        virtual void namCaptureApplySettings (NamCaptureView& view, ApplyCompletion completion) = 0;
        virtual void namCaptureRestoreSettings (NamCaptureView& view) = 0;
        /** Called from inside the view's own handling: the host defers what it deletes. */
        virtual void namCaptureClosed (NamCaptureView& view) = 0;
        virtual NamCaptureEngine* namCaptureGetEngine (NamCaptureView&) { return nullptr; }
        /** From 0; -1 when not known. */
        virtual int namCaptureGetScene (NamCaptureView&) { return -1; }
        virtual void namCaptureSelectScene (NamCaptureView&, int /*scene*/) {}
        virtual void namCaptureSetInputSensitivity (NamCaptureView&, float /*value*/) {}
        virtual void namCaptureSetRecordingGain (NamCaptureView&, float /*decibels*/) {}
        virtual bool namCaptureGetLevelRange (NamCaptureView&, bool /*gain*/, float& /*minimum*/, float& /*maximum*/)
        {
            return false;
        }
        virtual void namCaptureMonitorLevel (NamCaptureView&, bool /*on*/) {}
        /** NaN when none was read. */
        virtual float namCaptureGetMonitoredLevel (NamCaptureView&) { return std::nanf (""); }
        /** Whether the device offers the recording gain with the capture settings in place. */
        virtual bool namCaptureSettingsApplied (NamCaptureView&) { return false; }
        /** False asks the view to save the file itself. */
        virtual bool namCaptureInstallModel (NamCaptureView&, const juce::String& /*name*/,
                                             const juce::MemoryBlock& /*model*/)
        {
            return false;
        }
        virtual bool namCaptureInstallModels (NamCaptureView&, const juce::StringArray& /*names*/,
                                              const juce::Array<juce::MemoryBlock>& /*models*/)
        {
            return false;
        }
        virtual void namCaptureAuditionModel (NamCaptureView&, const juce::String& /*name*/,
                                              const juce::MemoryBlock& /*model*/)
        {
        }
    };

    static constexpr int kSensitivityKnob = 0;
    static constexpr int kGainKnob = 1;

    NamCaptureView() = default;

    /** Stops a test, countdown, capture or playback that runs. */
    virtual void StopActivity() {}
    /** The override text of the sensitivity (0) or gain (1) knob. */
    virtual void SetKnobText (int knob, const juce::String& text) { juce::ignoreUnused (knob, text); }

    /** Not owned; set by the host. */
    Listener* m_listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureView)
};
