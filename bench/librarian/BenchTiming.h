#pragma once

#include "device/link/SysExMultiMsgTimer.h"

#include <algorithm>
#include <chrono>
#include <vector>

// Timing helpers of the benchmarks: each turn timed on the steady clock, the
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
/** Plays the image through the bare multi-message sender and waits for its end: the
    baseline a sender's driver is measured against. */
inline bool SendAlone (SysExMultiMsgTimer& sender, const juce::MemoryBlock& image)
{
    if (! sender.SetData (image.getData(), (int) image.getSize(), 0x10) || ! sender.Start (1))
        return false;
    for (;;)
    {
        const int s = sender.GetState();
        if (s == MULTI_MSG_ALL_SENT)
            return true;
        if (s != MULTI_MSG_RUNNING && s != MULTI_MSG_PAUSED)
            return false;
        juce::Thread::yield();
    }
}
} // namespace benchtiming
