#pragma once

#include "support/DispatchUntil.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>

// Steps on the text fields of a component in a real window, each returning once what it
// posted has run: a field reports changes, Return and focus loss on a later turn, in order.
namespace fieldsteps
{
/** Runs what is already posted: a marker posted now comes after it. */
inline void RunPosted()
{
    // Shared, so that a marker still queued after a failed wait has somewhere to write.
    auto reached = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([reached] { *reached = true; });
    ASSERT_TRUE (DispatchUntil ([&] { return *reached; }));
}

/** The whole text set as an edit of the user's: the change is reported. */
inline void SetText (juce::TextEditor& editor, const juce::String& text)
{
    editor.setText (text, true);
    RunPosted();
}

inline void PressKey (juce::TextEditor& editor, int key)
{
    editor.keyPressed (juce::KeyPress (key));
    RunPosted();
}
} // namespace fieldsteps
