#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Timing helpers of the librarian's benchmarks: each turn timed on the steady clock, the
// median of the turns reported.
namespace benchtiming
{
inline double Median (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return v[v.size() / 2];
}

inline double Seconds (std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - since).count();
}
} // namespace benchtiming
