#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The TONE3000 browser's view, as far as its host needs it today: the host interface
    through which downloaded models reach the application, and the pointer the host
    sets. The browser itself grows around it. Message thread. */
class Tone3000View : public juce::Component
{
public:
    /** What the application does with the models the user picked. The view never calls
        it while the pointer is null. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** Stops whatever install or audition runs; harmless when none does. */
        virtual void tone3000CancelInstall (Tone3000View& view) = 0;
        /** True when the host took the models over; false asks the view to save them as
            files. */
        virtual bool tone3000InstallModels (Tone3000View& view, const juce::StringArray& names,
                                            const juce::Array<juce::MemoryBlock>& data) = 0;
        virtual void tone3000AuditionModel (Tone3000View& view, const juce::String& name,
                                            const juce::MemoryBlock& data)
        {
            juce::ignoreUnused (view, name, data);
        }
    };

    /** How often the guidance shows before an audition (the settings value). */
    enum AUDITION_GUIDANCE
    {
        EVERY = 0,
        SESSION = 1,
        NEVER = 2
    };

    // The view's look-and-feel, viewport and overlay panels, each in a file of its own.
    class BrowserLookAndFeel;
    class ScrollArea;
    class MessagePanel;
    class DownloadPanel;
    class GuidancePanel;

    Tone3000View() = default;

    /** Not owned; set by the host. */
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tone3000View)
};
