#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/kit/Session.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace ncu
{
class CapturePageFlow;
class CaptureRunFlow;

/** What the Capture tab's row edits ask and do: Delete (the row's playback stopped first),
    a recorded row renamed or given another tone type, each confirmed first and found again
    by its place once confirmed, and the metadata menu's Clear All and Copy from Row Above.
    Holds the view's session, the tab's rules and its runs; asks through CaptureDialogs and
    tells the tab through its callbacks. Owned by the Capture tab; message thread. */
class CaptureRowEdits
{
public:
    enum MENU
    {
        CLEAR_ALL = 1,
        COPY_FROM_ABOVE = 2
    };

    CaptureRowEdits (SESSION& session, CapturePageFlow& rules, CaptureRunFlow& run, CaptureDialogs& dialogs)
        : m_session (session), m_rules (rules), m_run (run), m_dialogs (dialogs)
    {
    }
    ~CaptureRowEdits() { *m_alive = false; }

    /** A row's edit was stored. */
    std::function<void()> onEdited;
    /** A row went. */
    std::function<void()> onDeleted;
    /** An edit was declined or changed nothing: the rows show what is stored. */
    std::function<void()> onUnchanged;

    void Delete (int row);
    void Rename (int row, const juce::String& text);
    void SetToneType (int row, const juce::String& code);
    /** The metadata menu's choice (MENU; anything else does nothing). */
    void OnMenu (int row, int choice);

private:
    bool RowExists (int row) const { return row >= 0 && row < (int) m_session.captures.size(); }
    /** Runs `edit` now, or once confirmed when `question` asks something. */
    void ConfirmEdit (const juce::String& title, const juce::String& question, const juce::String& label,
                      std::function<void()> edit);
    void Edited();

    SESSION& m_session;
    CapturePageFlow& m_rules;
    CaptureRunFlow& m_run;
    CaptureDialogs& m_dialogs;
    std::shared_ptr<bool> m_alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureRowEdits)
};
} // namespace ncu
