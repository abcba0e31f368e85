#pragma once

namespace juce
{
class Component;
}

/** Gives the keyboard focus to a field of a dialog that opens over its window, so that
    the dialog has the keys from the first one typed, also when it opens after a popup
    menu took them. Message thread only. */
void GiveDialogKeyboardFocus (juce::Component& field);
