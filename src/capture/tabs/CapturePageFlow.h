#pragma once

#include "capture/kit/Session.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace ncu
{
/** The Capture tab's rules over the view's session: when a row may be added, the summary
    line, name clashes, the questions an edit of a recorded row asks and the edits
    themselves, and the status line's prompts. Holds the session by reference and no widget
    (juce_core only, tested without a window); owned by the Capture tab, message thread. */
class CapturePageFlow
{
public:
    static constexpr int kMaxCaptures = 10;

    /** Whether a capture may be added (the tab's own business aside), and the tip that
        says why not. */
    struct ADD_STATE
    {
        bool allowed = true;
        juce::String tip;
    };

    /** What a name clashes with, the worse first. */
    enum Clash
    {
        kNoClash = 0,
        kClashInTab = 1,
        kClashWithPack = 2
    };

    explicit CapturePageFlow (SESSION& session) : m_session (session) {}

    /** The number a row is shown by: after the pack's kept captures, so a capture added to a
        pack that holds one is "Capture 2". */
    static int CaptureNumber (const SESSION& session, int row);

    ADD_STATE GetAddState() const;
    /** "3 captures · 1 ready", with the maximum said once it is reached. */
    juce::String GetSummary() const;
    /** Which of the rows' names (compared trimmed, in any case) another row or the pack's
        kept models already use; the worst clash of all. Empty names clash with nothing. */
    Clash FindClashes (const juce::StringArray& names, std::vector<bool>& clashes) const;

    /** A new row after the others, their metadata copied from the last and selected;
        false at the maximum. */
    bool Add();
    /** The question before a row is deleted ("Delete Capture 2 (Fuzz)? ..."). */
    juce::String GetDeleteQuestion (int row) const;
    /** Removes the row; the selection and `activeRow` keep to the rows they were on. */
    void Delete (int row, int& activeRow);
    /** The question before a recorded row is renamed; empty when the rename needs none. */
    juce::String GetRenameQuestion (int row, const juce::String& typed) const;
    /** A name equal to the row's automatic one clears the own name. */
    void Rename (int row, const juce::String& typed);
    /** The question before a recorded row's tone type changes; empty when none is asked. */
    juce::String GetToneTypeQuestion (int row, const juce::String& code) const;
    void ClearMetadata (int row);
    /** The row above's metadata but the row's own tone type; false for the first row. */
    bool CopyFromRowAbove (int row);

    /** What the status line asks for while Make, Model or both are empty; empty for neither. */
    static juce::String MakeModelPrompt (bool makeMissing, bool modelMissing);
    /** The status line of an idle tab by its level test. */
    static juce::String IdleStatus (bool levelsOk, bool levelsUnchecked);

private:
    bool IsRecorded (int row) const;

    SESSION& m_session;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CapturePageFlow)
};
} // namespace ncu
