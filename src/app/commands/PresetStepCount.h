#pragma once

#include <optional>
#include <vector>

/** Counts the Next and Previous Preset clicks, so that none is lost while a preset loads:
    the clicks made during a load become one load of the preset they add up to once it
    ends, wrapped at the device's ends as its own stepping wraps. The command target owns
    it; message thread. Pure. */
class PresetStepCount
{
public:
    /** A click of `direction` (+1 next, -1 previous) with the device's status on `current`
        of `count` presets: the preset to load now, or none while a load runs (the click
        is counted) or when there is nothing to step through. */
    std::optional<int> Step (int direction, int current, int count);

    /** The load asked for last ended; `reached` whether the device is on its preset now.
        The preset the clicks counted meanwhile add up to, to be loaded next; none when
        they add up to where the device is, and none after a load that failed (the device
        may be anywhere). */
    std::optional<int> LoadEnded (bool reached, int count);

    /** The load asked for last was not started (another load runs, or the user kept the
        edited preset): its clicks are forgotten. */
    void LoadRefused();

    bool IsLoading() const { return m_loading; }

private:
    /** The preset the clicks step from: the device's status, unless it still shows a
        preset the loads have left (the status is read a moment after a load ends). */
    int Base (int current);
    std::optional<int> Load (int preset);

    bool m_loading = false;
    int m_target = 0;  // the preset the running load goes to
    int m_counted = 0; // the net steps clicked while it runs
    /** The preset the last loads reached and those they left, until the status shows it. */
    std::optional<int> m_reached;
    std::vector<int> m_left;
};
