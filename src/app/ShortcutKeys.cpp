/*
 * Sends the window's key presses to the command manager's mappings, adding Alt first when the
 * keyboard holds it and the key press lacks it.
 */
#include "app/ShortcutKeys.h"

#include "app/native/HeldAltKey.h"

// An empty altHeld is replaced by IsAltKeyHeld, so keyPressed can call m_altHeld without a check.
ShortcutKeys::ShortcutKeys (juce::KeyPressMappingSet& mappings, std::function<bool()> altHeld)
    : m_mappings (mappings), m_altHeld (altHeld ? std::move (altHeld) : std::function<bool()> (IsAltKeyHeld))
{
}

juce::KeyPress ShortcutKeys::WithAlt (const juce::KeyPress& key, bool altHeld)
{
    if (! altHeld || key.getModifiers().isAltDown())
        return key;
    // withFlags adds to the modifiers already there: Ctrl+Shift+S becomes Ctrl+Shift+Alt+S, with
    // key code and character kept.
    return juce::KeyPress (key.getKeyCode(), key.getModifiers().withFlags (juce::ModifierKeys::altModifier),
                           key.getTextCharacter());
}

bool ShortcutKeys::keyPressed (const juce::KeyPress& key, juce::Component* origin)
{
    // Ctrl+Shift+Alt+S would otherwise reach the mappings as Ctrl+Shift+S, another command.
    return m_mappings.keyPressed (WithAlt (key, m_altHeld()), origin);
}

bool ShortcutKeys::keyStateChanged (bool isKeyDown, juce::Component* origin)
{
    return m_mappings.keyStateChanged (isKeyDown, origin);
}
