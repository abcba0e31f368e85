#pragma once

#include "core/Dialogs.h"

/** The switch editor's warnings and OK/Cancel questions, under the program's title,
    through the Dialogs seam. Message thread. */
namespace PedlSwitchDialogs
{
inline const char* const kTitle = "Rigwright III";

inline void Warn (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, text);
}

/** onOk runs once the user answers OK. */
inline void Confirm (const juce::String& text, std::function<void()> onOk)
{
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, text, "OK", "Cancel", [onOk = std::move (onOk)] (bool ok) {
        if (ok)
            onOk();
    });
}
} // namespace PedlSwitchDialogs
