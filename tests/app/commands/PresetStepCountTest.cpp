#include "app/commands/PresetStepCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** One thing that happens: a click ('+' next, '-' previous) with the status on `status`,
    the running load's end ('E' reached, 'F' failed) or its refusal ('R'); `load` is the
    preset the counter asks for then, -1 for none. */
struct EVENT
{
    char what;
    int status;
    int load;
};

std::string Play (PresetStepCount& count, const std::vector<EVENT>& events, int presets)
{
    std::string out;
    for (size_t i = 0; i < events.size(); ++i)
    {
        const auto& e = events[i];
        std::optional<int> load;
        if (e.what == '+' || e.what == '-')
            load = count.Step (e.what == '+' ? 1 : -1, e.status, presets);
        else if (e.what == 'E' || e.what == 'F')
            load = count.LoadEnded (e.what == 'E', presets);
        else
            count.LoadRefused();
        if (load.value_or (-1) != e.load)
            out += "event " + std::to_string (i) + " '" + e.what + "' loads " + std::to_string (load.value_or (-1))
                   + ", not " + std::to_string (e.load) + "\n";
    }
    return out;
}

std::vector<EVENT> Clicks (char what, int status, int n)
{
    return std::vector<EVENT> ((size_t) n, EVENT { what, status, -1 });
}

std::vector<EVENT> Join (std::initializer_list<std::vector<EVENT>> parts)
{
    std::vector<EVENT> all;
    for (const auto& p : parts)
        all.insert (all.end(), p.begin(), p.end());
    return all;
}
} // namespace

// Issue 138: ten Next Preset clicks 50 ms apart moved one preset, five at 400 ms three: a
// click during a load was dropped, and one just after it stepped from the old status.
TEST (PresetStepCount, EveryClickCountsAndTheClicksDuringALoadBecomeOneLoad)
{
    const struct { const char* name; int presets; std::vector<EVENT> events; } cases[] = {
        { "one click, one load", 512, { { '+', 7, 8 }, { 'E', 7, -1 } } },
        { "ten fast clicks from 20 end on 30, in two loads", 512,
          Join ({ { { '+', 20, 21 } }, Clicks ('+', 20, 9), { { 'E', 20, 30 }, { 'E', 20, -1 } } }) },
        { "ten fast Previous clicks from 5 wrap to 507", 512,
          Join ({ { { '-', 5, 4 } }, Clicks ('-', 5, 9), { { 'E', 5, 507 }, { 'E', 5, -1 } } }) },
        { "Next wraps from the last preset", 512, { { '+', 511, 0 }, { 'E', 511, -1 } } },
        { "the count's own ends: 384 presets", 384,
          Join ({ { { '+', 380, 381 } }, Clicks ('+', 380, 4), { { 'E', 380, 1 }, { 'E', 380, -1 } } }) },
        { "clicks that cancel out load nothing more", 512,
          { { '+', 9, 10 }, { '+', 9, -1 }, { '-', 9, -1 }, { 'E', 9, -1 } } },
        { "a whole turn of clicks lands where the load did", 4,
          Join ({ { { '+', 0, 1 } }, Clicks ('+', 0, 4), { { 'E', 0, -1 } } }) },
        // The status is read a moment after a load: until it shows the new preset, a click
        // steps from where the loads went, not from the old status.
        { "a click before the status caught up steps from the loaded preset", 512,
          { { '+', 40, 41 }, { 'E', 40, -1 }, { '+', 40, 42 }, { 'E', 40, -1 }, { '+', 41, 43 }, { 'E', 43, -1 },
            { '+', 43, 44 } } },
        { "slow clicks, each after its load, step once each", 512,
          { { '+', 1, 2 }, { 'E', 1, -1 }, { '+', 2, 3 }, { 'E', 2, -1 }, { '+', 3, 4 }, { 'E', 4, -1 },
            { '+', 4, 5 }, { 'E', 4, -1 }, { '+', 5, 6 } } },
        { "a preset chosen on the unit itself is stepped from", 512,
          { { '+', 40, 41 }, { 'E', 40, -1 }, { '+', 100, 101 } } },
        { "a failed load forgets its clicks and steps from the status next", 512,
          { { '+', 40, 41 }, { '+', 40, -1 }, { 'F', 40, -1 }, { '+', 40, 41 } } },
        { "a refused load counts nothing and the next click loads", 512,
          { { '+', 40, 41 }, { 'R', 40, -1 }, { '+', 40, 41 }, { 'E', 40, -1 } } },
        { "no presets, no load", 0, { { '+', 0, -1 }, { 'E', 0, -1 } } },
    };
    for (const auto& c : cases)
    {
        PresetStepCount count;
        EXPECT_EQ (Play (count, c.events, c.presets), "") << c.name;
    }
}
