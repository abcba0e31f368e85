#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives the keyboard to a field clicked in a window that did not have it yet.

    A press in a newly opened window (a file chooser, a question) asks the X server for the
    window's focus; when the focus arrives the framework hands it to the window itself, not
    to the field pressed, and the keys typed next go nowhere. This remembers the field a press
    in a window without the keyboard wanted, and gives it the keyboard when the window gets
    it. Message thread only; the main window keeps one for the program's life. */
class FirstClickFocus final : private juce::MouseListener,
                              private juce::FocusChangeListener
{
public:
    FirstClickFocus();
    ~FirstClickFocus() override;

private:
    void mouseDown (const juce::MouseEvent& e) override;
    void globalFocusChanged (juce::Component* focused) override;

    juce::WeakReference<juce::Component> m_pending;
    juce::WeakReference<juce::Component> m_focusedWindow; // the window holding the keyboard, as last told

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirstClickFocus)
};
