#pragma once

#include "app/panels/PanelSlot.h"

class NamCaptureView;

/** The capture tool's window as the main content holds it: made by the capture tool's
    factory when the tool opens, deleted after its view reports closing. Its factory
    puts the overlay picker in as the window's content. Owned by the side tools;
    message thread. */
class NamCaptureWindowSlot : public WindowSlot
{
public:
    virtual NamCaptureView& GetView() = 0;
    /** The picker inside the window; null until it lands. */
    virtual juce::Component* GetPicker() = 0;
    /** Shows the window anchored on the component. */
    virtual void Show (juce::Component& anchor) = 0;
};
