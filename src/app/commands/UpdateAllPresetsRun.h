#pragma once

#include "app/commands/CommandContext.h"

#include <memory>

class UpdateAllPresetsPopup;

/** Command 2558: asks, queues "Update all presets" and covers the main content with its
    progress popup until the operation ends or is cancelled. Owns at most one popup.
    Owned by the command target; message thread. */
class UpdateAllPresetsRun
{
public:
    explicit UpdateAllPresetsRun (const COMMAND_CONTEXT& context);
    ~UpdateAllPresetsRun();

    void Run();
    /** A new popup over the main content (an old one goes first). */
    void ShowPopup();
    /** Cancel and Escape: the operation is cancelled and the popup leaves now, deleted
        on a later turn (this runs inside the popup's own handler). */
    void HandleCancel();
    /** Takes the popup down at once (the operation's end, code 1, the target's end). */
    void ClosePopup();
    UpdateAllPresetsPopup* GetPopup() const { return m_popup.get(); }

private:
    const COMMAND_CONTEXT& m_context;
    std::unique_ptr<UpdateAllPresetsPopup> m_popup;

    JUCE_DECLARE_WEAK_REFERENCEABLE (UpdateAllPresetsRun)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpdateAllPresetsRun)
};
