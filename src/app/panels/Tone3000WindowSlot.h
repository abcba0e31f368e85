#pragma once

#include "app/panels/PanelSlot.h"

class Tone3000View;

/** The TONE3000 browser's window as the main content holds it: made once by the
    browser's factory, then only shown and hidden. Its factory puts the overlay picker
    in as the window's content. Owned by the side tools; message thread. */
class Tone3000WindowSlot : public WindowSlot
{
public:
    virtual Tone3000View& GetView() = 0;
    /** The picker inside the window, where model slots are chosen; null until it lands. */
    virtual juce::Component* GetPicker() = 0;
    /** Shows the window anchored on the component. */
    virtual void Show (juce::Component& anchor) = 0;
    /** TONE3000_AUDITION_GUIDANCE changed. */
    virtual void RereadAuditionGuidance() = 0;
};
