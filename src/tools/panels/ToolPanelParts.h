#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

/*  Small pieces the scene manager, its rows and the quick-build panel share. Message
    thread. */

/** A skin element's "x" and "y" (or "positionX" and "positionY"). */
juce::Point<int> SkinPosition (const juce::XmlElement& e);

/** 0 .. count - 1 for names stem + "1" .. stem + count; -1 for any other name. */
int NumberedIndex (const juce::String& name, const juce::String& stem, int count);

/** Shows a tool panel and gives it the keyboard focus when it is on screen. */
void ShowToolPanel (juce::Component& panel);
/** Gives up the keyboard focus and hides the panel. */
void HideToolPanel (juce::Component& panel);

/** The owned item at the index, or null outside. */
template <typename T, size_t N>
T* ItemAt (const std::array<std::unique_ptr<T>, N>& items, int index)
{
    return index >= 0 && index < (int) N ? items[(size_t) index].get() : nullptr;
}

/** The index of the item that is the broadcaster, or -1. */
template <typename T, size_t N>
int IndexOfBroadcaster (const std::array<std::unique_ptr<T>, N>& items, const juce::ChangeBroadcaster* source)
{
    for (size_t i = 0; i < N; ++i)
        if (items[i] != nullptr && static_cast<const juce::ChangeBroadcaster*> (items[i].get()) == source)
            return (int) i;
    return -1;
}
