#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives the keyboard to a field clicked in a window that did not have it yet.

    A press in a newly opened window (a file chooser, a question) asks the X server for the
    window's focus; when the focus arrives the framework hands it to the window itself, not
    to the field pressed, and the keys typed next go nowhere. When a window gets the keyboard
    and keeps it itself, this gives it to the field of that window the last press was on, if
    that press came while another window held the keyboard. It watches focus changes only (a
    global mouse listener would poll the pointer ten times a second). Message thread only; the
    main window keeps one for the program's life. */
class FirstClickFocus final : private juce::FocusChangeListener
{
public:
    FirstClickFocus();
    ~FirstClickFocus() override;

private:
    void globalFocusChanged (juce::Component* focused) override;

    juce::WeakReference<juce::Component> m_focusedWindow; // the window holding the keyboard, as last told
    juce::int64 m_focusedSince = 0;                        // when it got it, in ms

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirstClickFocus)
};
