/*
 * Turns a run of preset clicks into few loads. When idle, Step starts a load at once; while one
 * runs it only adds to a net count, which LoadEnded turns into a single follow-up load. Base
 * corrects a device status that still lags behind those loads, so the next click starts from the
 * right preset.
 */
#include "app/commands/PresetStepCount.h"

#include <algorithm>

namespace
{
// The second remainder lifts a negative result back into range: with 128 presets, -1 becomes 127
// and 128 becomes 0. The count must be above zero, which the callers check first.
int Wrap (int preset, int count) { return (preset % count + count) % count; }
} // namespace

int PresetStepCount::Base (int current)
{
    if (m_reached.has_value())
    {
        const bool stale = std::find (m_left.begin(), m_left.end(), current) != m_left.end();
        if (stale)
            return *m_reached;
        // The status has caught up, or the preset was changed on the unit itself.
        m_reached.reset();
        m_left.clear();
    }
    return current;
}

std::optional<int> PresetStepCount::Load (int preset)
{
    m_loading = true;
    m_target = preset;
    m_counted = 0;
    return preset;
}

std::optional<int> PresetStepCount::Step (int direction, int current, int count)
{
    if (count <= 0)
        return std::nullopt;
    if (m_loading)
    {
        m_counted += direction;
        return std::nullopt;
    }
    const int from = Base (current);
    m_left.push_back (from);
    return Load (Wrap (from + direction, count));
}

std::optional<int> PresetStepCount::LoadEnded (bool reached, int count)
{
    if (! m_loading)
        return std::nullopt;
    m_loading = false;
    if (! reached || count <= 0)
    {
        m_reached.reset();
        m_left.clear();
        m_counted = 0;
        return std::nullopt;
    }
    m_reached = m_target;
    // Stepping 4, 5 and back to 4 can leave 4 in the list. If it stayed, a status of 4 would look
    // stale and the list would not be cleared.
    std::erase (m_left, m_target);
    const int next = Wrap (m_target + m_counted, count);
    m_counted = 0;
    if (next == m_target)
        return std::nullopt;
    m_left.push_back (m_target);
    return Load (next);
}

void PresetStepCount::LoadRefused()
{
    if (! m_loading)
        return;
    m_loading = false;
    m_counted = 0;
    // Step and LoadEnded push the preset being left just before calling Load, so the list has an
    // entry here and its last one belongs to this load.
    m_left.pop_back(); // the preset the refused load would have left
}
