#pragma once

#include <juce_core/juce_core.h>

/** The updater window's progress line and where its bar stands: what a running send or
    backup does, how the last one ended (until the next one or a tab change) and what a
    device still programming says. It owns the outcome; the window asks it each tick and
    shows the answer. Message thread. */
class FirmletProgressLine
{
public:
    /** What the window knows when it asks. */
    struct STATE
    {
        bool sendMode = true;
        bool transferring = false;
        bool programming = false;
        bool beginEnabled = false;
        bool dropHighlight = false;
        double sendProgress = 0.0; // the sender's, while a send runs
        juce::String backupText;   // the backup's own line and progress, while one runs
        double backupProgress = 0.0;
        juce::String shortModelName;
    };

    struct LINE
    {
        juce::String text;
        double progress = 0.0;
        bool percentage = true;
    };

    static constexpr const char* kBackupComplete = "Backup complete.";
    static constexpr const char* kSendCancelled = "Transfer cancelled.";

    /** The line and the bar; a bar not moved by the state stays at `shownProgress`. */
    LINE Describe (const STATE& state, double shownProgress) const;

    /** A backup's notice: its first line stays under it, not that the window is ready. */
    void SetOutcome (const juce::String& notice) { m_outcome = notice.upToFirstOccurrenceOf ("\n", false, false); }
    void Clear() { m_outcome.clear(); }
    const juce::String& GetOutcome() const { return m_outcome; }

private:
    juce::String m_outcome;
};
