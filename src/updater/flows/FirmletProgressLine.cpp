/*
 * Picks one text and bar position per call: a running transfer comes before the stored outcome,
 * and the outcome before programming or readiness.
 */
#include "updater/flows/FirmletProgressLine.h"

#include "updater/device/firmletDevice.h"

FirmletProgressLine::LINE FirmletProgressLine::Describe (const STATE& state, double shownProgress) const
{
    LINE line;
    line.progress = shownProgress;
    if (state.sendMode)
    {
        if (state.transferring)
        {
            line.progress = state.sendProgress;
            line.text = "Transferring SysEx...";
        }
        else if (m_outcome.isNotEmpty())
            line.text = m_outcome; // the bar stays where the send stopped
        else if (state.programming)
        {
            // The state carries no progress for programming, so the bar is full and shows no
            // percentage.
            line.progress = 1.0;
            line.percentage = false;
            line.text = firmletDevice::MakeProgrammingText (state.shortModelName);
        }
        else
            line.progress = 0.0;
    }
    else if (state.transferring)
    {
        line.text = state.backupText;
        line.progress = state.backupProgress;
    }
    else if (m_outcome.isNotEmpty())
    {
        // An outcome other than the completed backup empties the bar.
        line.progress = m_outcome == kBackupComplete ? 1.0 : 0.0;
        line.text = m_outcome;
    }
    else
    {
        line.progress = 0.0;
        if (state.beginEnabled)
            line.text = "Ready to receive. Click Begin to continue.";
    }
    // Comes last to override the text chosen above; the bar keeps its place.
    if (state.dropHighlight)
        line.text = "Drop the file to choose it.";
    return line;
}
