/*
 * Turns the strip's state into the texts, warning flag, meter level and lit button it shows, and
 * turns pairs of taps into a tempo. The formatting functions keep no state and depend on their
 * arguments alone; the two helpers at the top give them the same output as printf. Only
 * StripTapTempo remembers anything between calls, namely whether a first tap is waiting and when
 * it came.
 */
#include "editor/block/ControlUnitTexts.h"

#include "core/OutsideFileName.h"

#include <cmath>

namespace
{
// The strip re-forms its texts on every tick: these avoid a printf each time.
juce::String ZeroPadded (int value, int digits)
{
    // printf puts the sign before the zeros: -5 in three digits is "-05", where padding the text
    // would give "0-5".
    if (value < 0)
        return juce::String::formatted ("%0*d", digits, value);
    // Padding never shortens: 1000 in three digits stays "1000".
    return juce::String (value).paddedLeft ('0', digits);
}

// As "%.1f" gives it. A float times ten is exact in a double, so rounding half to even
// there is printf's rounding of the float itself.
juce::String OneDecimal (float value)
{
    // NaN and infinity have no integer form, and the bound keeps the tenths below about 1e10, well
    // inside a long long.
    if (! std::isfinite (value) || std::abs (value) >= 1.0e9f)
        return juce::String::formatted ("%.1f", (double) value);
    // Under the default rounding mode, 0.25 becomes 2.5, then 2, and is shown as "0.2".
    const auto tenths = (long long) std::nearbyint ((double) value * 10.0);
    const auto whole = std::llabs (tenths);
    // The sign comes from the float, since the tenths can lose it: -0.04 has 0 tenths but prints
    // "-0.0" as printf does.
    const bool negative = std::signbit (value);
    return (negative ? "-" : "") + juce::String ((juce::int64) (whole / 10)) + "." + juce::String ((int) (whole % 10));
}
} // namespace

juce::String FormatStripPresetNumber (bool valid, int preset, int offset, bool fourDigits)
{
    if (! valid)
        return {};
    return ZeroPadded (preset + offset, fourDigits ? 4 : 3);
}

juce::String FormatStripSceneNumber (int scene)
{
    return scene < 0 ? juce::String() : "S" + ZeroPadded (scene + 1, 2);
}

bool IsStripCpuWarning (float fraction) { return fraction >= 0.85f; }

STRIP_CPU_DISPLAY MakeStripCpuDisplay (float loadPercent)
{
    STRIP_CPU_DISPLAY d;
    // The fraction is rounded to the shown tenth first, so 85.0 % warns however the
    // device's float falls.
    const float shown = std::round (loadPercent * 10.0f) / 10.0f;
    d.text = "CPU " + OneDecimal (loadPercent) + "%";
    // A load of 84.96 is shown as 85.0, and 85.0 / 100 reaches the limit, so the label and the
    // warning agree.
    d.warning = IsStripCpuWarning (shown / 100.0f);
    // The meter stays within 0 to 1: a load of 120 fills it, and NaN or infinity leaves it empty.
    d.meterLevel = juce::jlimit (0.0f, 1.0f, std::isfinite (loadPercent) ? loadPercent / 100.0f : 0.0f);
    return d;
}

juce::String FormatStripAmpLabel (int ampNumber, int cell, int channel, const juce::String& name)
{
    const juce::String prefix = "Amp " + juce::String (ampNumber) + ": ";
    if (cell < 0)
        return prefix + "Not Used";
    // Channel 0 is A and 3 is D; values outside 0 to 25 are held at A or Z, so the label always
    // has a letter.
    return prefix + "(" + juce::String::charToString ((juce::juce_wchar) ('A' + juce::jlimit (0, 25, channel))) + ") " + name;
}

int ChooseStripPanelButton (const STRIP_PANEL_STATE& s)
{
    enum { kControllers = 10, kQuickBuild = 11, kSetup = 13, kFootControl = 15, kPerPresetPedl = 16,
           kSetlists = 17, kPerform = 18, kSceneManager = 19 };
    // The row order is the priority. With quickBuild and setlists both set the result is 11, and
    // the editedBlock rows count only when no flag is set.
    const std::pair<bool, int> table[] = {
        { s.quickBuild, kQuickBuild },       { s.perform, kPerform },
        { s.footControl, kFootControl },     { s.perPresetPedl, kPerPresetPedl },
        { s.sceneManager, kSceneManager },   { s.setlists, kSetlists },
        { s.editedBlock == 2, kControllers }, { s.editedBlock == 1, kSetup },
        { s.editedBlock == 201, kPerform },
    };
    for (const auto& row : table)
        if (row.first)
            return row.second;
    return -1;
}

juce::String MakeStripFileBaseName (const juce::String& presetName, bool unnamedWhenEmpty)
{
    const auto legal = OutsideFileName (presetName, {});
    // Without unnamedWhenEmpty the result can be empty, which the caller must handle.
    return legal.isEmpty() && unnamedWhenEmpty ? juce::String ("unnamed") : legal;
}

juce::String WithSysExExtension (const juce::String& path)
{
    return path.endsWithIgnoreCase (".syx") ? path : path + ".syx";
}

int StripTapTempo::Tap (double nowMs)
{
    if (m_armed)
    {
        const double d = nowMs - m_previous;
        // A tap that comes 2000 ms or more after the waiting one, or not later than it, sets no
        // tempo but becomes the new first tap.
        if (d < kWindowMs && d > 0.0)
        {
            // A measured pair is used up, so the next tap starts a new one: taps at 0, 500, 1000
            // and 1500 ms return 0, 120, 0 and 120.
            m_armed = false;
            return (int) std::lround (60000.0 / d);
        }
        m_previous = nowMs;
        return 0;
    }
    m_armed = true;
    m_previous = nowMs;
    return 0;
}
