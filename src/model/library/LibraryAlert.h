#pragma once

#include "core/Dialogs.h"

#include <juce_events/juce_events.h>

/** Shows a warning through the dialog seam from any thread: the library is written
    from job threads too, and dialogs belong to the message thread. */
inline void ShowLibraryAlert (const juce::String& title, const juce::String& text)
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    if (mm != nullptr && mm->isThisTheMessageThread())
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title, text);
        return;
    }
    juce::MessageManager::callAsync ([title, text]
                                     { Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, title, text); });
}
