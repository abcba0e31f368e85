#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The main window's shortcut keys: each key the window's components leave is handed to
    the command manager's key mappings with the modifiers the keyboard holds, so that a
    key runs the command its menu item shows it for. Owned by the main window, which
    listens through it; message thread. */
class ShortcutKeys final : public juce::KeyListener
{
public:
    /** `altHeld` tells whether an Alt key is down; the keyboard's own by default. */
    explicit ShortcutKeys (juce::KeyPressMappingSet& mappings, std::function<bool()> altHeld = {});

    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;
    bool keyStateChanged (bool isKeyDown, juce::Component* origin) override;

    /** The key press with Alt among its modifiers when an Alt key is held. */
    static juce::KeyPress WithAlt (const juce::KeyPress& key, bool altHeld);

private:
    juce::KeyPressMappingSet& m_mappings;
    std::function<bool()> m_altHeld;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ShortcutKeys)
};
