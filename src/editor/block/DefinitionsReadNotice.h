#pragma once

#include <juce_core/juce_core.h>

class DefinitionsRead;
class EditorShellViews;

/** The bubble that tells the user every block definition is being read from the device:
    shown as the read begins, its count brought up to date on the editor's tick, and
    replaced by a short note when the read ends. Owned by the block editor; message thread. */
class DefinitionsReadNotice
{
public:
    /** How long each showing stays up; a read that stalls leaves it no longer than this. */
    static constexpr int kShowMs = 10000;
    static constexpr int kDoneMs = 3000;

    /** "Reading Block Definitions... 40 of 120", with why when the editor started the read
        itself; without a count (0 total) the words alone. */
    static juce::String ReadingText (int done, int total, bool withReason);
    static juce::String DoneText();

    /** The next read is the editor's own, for saved definitions that do not match the
        device: its bubble says so. Any other read is one the user asked for. */
    void ExpectReadForStaleDefinitions() { m_staleReadDue = true; }
    void Begin (EditorShellViews* shell, const DefinitionsRead* progress);
    /** Shows the count again when it moved; nothing unless a read was begun. */
    void Tick (EditorShellViews* shell, const DefinitionsRead* progress);
    void End (EditorShellViews* shell);

private:
    void Show (EditorShellViews* shell, const DefinitionsRead* progress, bool always);

    bool m_reading = false;
    bool m_staleReadDue = false, m_withReason = false;
    int m_done = -1, m_total = -1;
};
