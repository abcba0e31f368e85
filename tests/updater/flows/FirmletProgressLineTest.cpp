#include "updater/flows/FirmletProgressLine.h"

#include <gtest/gtest.h>

namespace
{
using STATE = FirmletProgressLine::STATE;

STATE Send (bool transferring, double progress = 0.0)
{
    STATE s;
    s.transferring = transferring;
    s.sendProgress = progress;
    return s;
}

STATE Receive (bool transferring, bool beginEnabled = true)
{
    STATE s;
    s.sendMode = false;
    s.transferring = transferring;
    s.beginEnabled = beginEnabled;
    s.backupText = "Now receiving presets (3 of 8)";
    s.backupProgress = 0.375;
    return s;
}
} // namespace

// What the line says and where the bar stands, for each state it can be asked in; the bar
// the window showed before stands at 0.6.
TEST (FirmletProgressLine, SaysWhatTheTransferDoesAndHowTheLastOneEnded)
{
    struct CASE
    {
        const char* what;
        STATE state;
        const char* outcome;
        const char* text;
        double progress;
        bool percentage;
    };
    STATE programming;
    programming.programming = true;
    programming.shortModelName = "Vortane III";
    STATE dropping = Send (true, 0.25);
    dropping.dropHighlight = true;
    const CASE cases[] = {
        { "a running send", Send (true, 0.25), "", "Transferring SysEx...", 0.25, true },
        { "a running send over an old outcome", Send (true, 0.25), "Transfer cancelled.", "Transferring SysEx...", 0.25, true },
        { "a cancelled send keeps the bar where it stopped", Send (false), "Transfer cancelled.", "Transfer cancelled.", 0.6, true },
        { "an idle send tab", Send (false), "", "", 0.0, true },
        { "the device programming", programming, "", "Please wait \xe2\x80\x94 the Vortane III is programming the new firmware\xe2\x80\xa6", 1.0, false },
        { "a running backup", Receive (true), "", "Now receiving presets (3 of 8)", 0.375, true },
        { "a finished backup", Receive (false), "Backup complete.", "Backup complete.", 1.0, true },
        { "a backup that ended otherwise", Receive (false), "Backup cancelled.", "Backup cancelled.", 0.0, true },
        { "an idle receive tab", Receive (false), "", "Ready to receive. Click Begin to continue.", 0.0, true },
        { "a receive tab that cannot begin", Receive (false, false), "", "", 0.0, true },
        { "a file dragged over", dropping, "", "Drop the file to choose it.", 0.25, true },
    };
    for (const auto& c : cases)
    {
        FirmletProgressLine line;
        line.SetOutcome (c.outcome);
        const auto shown = line.Describe (c.state, 0.6);
        EXPECT_EQ (shown.text, juce::String (juce::CharPointer_UTF8 (c.text))) << c.what;
        EXPECT_DOUBLE_EQ (shown.progress, c.progress) << c.what;
        EXPECT_EQ (shown.percentage, c.percentage) << c.what;
    }
}

// Under a backup's notice the line says the notice's first line, not that another may begin.
TEST (FirmletProgressLine, KeepsTheFirstLineOfABackupsNoticeUntilCleared)
{
    FirmletProgressLine line;
    line.SetOutcome ("Backup complete.\n\nThe files were saved to /tmp/backups.");
    EXPECT_EQ (line.Describe (Receive (false), 0.0).text, "Backup complete.");
    line.Clear();
    EXPECT_EQ (line.Describe (Receive (false), 0.0).text, "Ready to receive. Click Begin to continue.");
}
