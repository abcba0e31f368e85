/*
 * Shows a bubble while block definitions are read and a closing note afterwards. Begin opens a
 * read, Tick compares the progress with the last count shown, and End closes the read and forgets
 * that count. Shell and progress are passed in on each call, may be null and are not kept.
 */
#include "editor/block/DefinitionsReadNotice.h"

#include "device/manager/roles/DefinitionsRead.h"
#include "editor/EditorShellViews.h"

#include <utility>

juce::String DefinitionsReadNotice::ReadingText (int done, int total, bool withReason)
{
    juce::String text ("Reading Block Definitions...");
    // The count is held within the total: 130 of 120 is shown as "120 of 120".
    if (total > 0)
        text << " " << juce::jlimit (0, total, done) << " of " << total;
    if (withReason)
        text << "\n\nThis occurs when saved definitions do not match those in the connected device.\n";
    return text;
}

juce::String DefinitionsReadNotice::DoneText() { return "Block Definitions read."; }

void DefinitionsReadNotice::Begin (EditorShellViews* shell, const DefinitionsRead* progress)
{
    m_reading = true;
    // Taking the mark clears it, so it explains one read only; m_withReason keeps the reason for
    // that read's later ticks.
    m_withReason = std::exchange (m_staleReadDue, false);
    Show (shell, progress, true);
}

void DefinitionsReadNotice::Tick (EditorShellViews* shell, const DefinitionsRead* progress)
{
    if (m_reading)
        Show (shell, progress, false);
}

void DefinitionsReadNotice::End (EditorShellViews* shell)
{
    // An End without a Begin, or a second End, shows nothing.
    if (! std::exchange (m_reading, false))
        return;
    // A total left at 120 would make the next read open with "120 of 120" while its own total is
    // still 0.
    m_done = m_total = -1;
    if (shell != nullptr)
        shell->ShowBubbleMessage (DoneText(), kDoneMs);
}

void DefinitionsReadNotice::Show (EditorShellViews* shell, const DefinitionsRead* progress, bool always)
{
    int done = 0, total = 0;
    if (progress != nullptr)
        progress->GetDefinitionsProgress (done, total);
    // The names read after the definitions count nothing: the full count stays.
    if (total == 0 && m_total > 0)
        done = total = m_total;
    if (! always && done == m_done && total == m_total)
        return;
    m_done = done;
    m_total = total;
    if (shell != nullptr)
        shell->ShowBubbleMessage (ReadingText (done, total, m_withReason), kShowMs);
}
