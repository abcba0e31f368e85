#pragma once

#include <juce_core/juce_core.h>

/*  What the control strip shows, as pure functions of its state, what its readouts
    accept, and the tap-tempo clock. No UI; any thread. */

/** The preset number shown: preset + offset in three digits, four on the second
    hardware revision; empty without a valid status. */
juce::String FormatStripPresetNumber (bool valid, int preset, int offset, bool fourDigits);

/** "S01" to "S08" for scene 0-7; empty for no scene. */
juce::String FormatStripSceneNumber (int scene);

/** The CPU readout for a load in percent. */
struct STRIP_CPU_DISPLAY
{
    juce::String text;      // "CPU 12.5%"
    bool warning = false;   // the warning label and the INFO button instead of the meter
    float meterLevel = 0.0f;
};
STRIP_CPU_DISPLAY MakeStripCpuDisplay (float loadPercent);
/** The warning starts at 85 % of the limit. */
bool IsStripCpuWarning (float fraction);

/** "Amp 1: (A) name", "Amp 1: Not Used" without the block in the grid. */
juce::String FormatStripAmpLabel (int ampNumber, int cell, int channel, const juce::String& name);

/** What the main window shows, for the lit panel button. */
struct STRIP_PANEL_STATE
{
    bool quickBuild = false, perform = false, footControl = false, perPresetPedl = false;
    bool sceneManager = false, setlists = false;
    int editedBlock = -1;
};
/** The panel button to light, as an index of the strip's button array (10 Controllers
    to 19 Scene Mgr), or -1: the first matching condition wins. */
int ChooseStripPanelButton (const STRIP_PANEL_STATE& state);

/** The preset name as a file name: trimmed, the characters a file name may not hold
    removed; "unnamed" when nothing is left and `unnamedWhenEmpty`. */
juce::String MakeStripFileBaseName (const juce::String& presetName, bool unnamedWhenEmpty);

/** The chosen export path with ".syx" unless it ends so in any letter case. */
juce::String WithSysExExtension (const juce::String& path);

/** Tap tempo: every second tap within 2000 ms sets the tempo from the interval.
    Times in ms from any monotonic clock. */
class StripTapTempo
{
public:
    static constexpr double kWindowMs = 60000.0 / 30.0; // the beat of 30 BPM
    /** The BPM to set, or 0 when this tap sets none. */
    int Tap (double nowMs);

private:
    bool m_armed = false;
    double m_previous = 0.0;
};
