#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The frame of the editor's small tool windows (preset leveling, I/O meters): black,
    a close button only, fixed size, the look-and-feel's title bar, and a place kept in a
    settings string between openings. Made hidden and off the desktop, so it can be
    built without a display. Owned by its subclass's owner; message thread. */
class EditorToolWindow : public juce::DocumentWindow
{
public:
    explicit EditorToolWindow (const juce::String& title);
    ~EditorToolWindow() override;

protected:
    /** Shows `content` (not owned) at its size, at the saved place when there is one. */
    void Adopt (juce::Component& content, const juce::String* savedPlace);
    /** Puts the window on the desktop at the saved place, or centred without one, and shows it. */
    void ShowAtSavedPlace (const juce::String* savedPlace);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorToolWindow)
};
