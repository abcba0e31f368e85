#pragma once

#include "device/link/SysExMultiMsgTimer.h"

#include <juce_core/juce_core.h>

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
/** Plays the image through the bare multi-message sender and sleeps until it has ended,
    woken by the sender's state changes as the device manager's threads are: the baseline a
    sender's driver is measured against. A spinning wait would take a core from the threads
    it measures on a loaded machine. */
inline bool SendAlone (SysExMultiMsgTimer& sender, const juce::MemoryBlock& image)
{
    struct Wake final : SysExMultiMsgTimer::StateListener
    {
        void MultiMsgStateChanged() override { changed.signal(); }
        juce::WaitableEvent changed;
    } wake;
    sender.AddStateListener (&wake);
    bool sent = sender.SetData (image.getData(), (int) image.getSize(), 0x10) && sender.Start (1);
    for (; sent;)
    {
        const int s = sender.GetState();
        if (s == MULTI_MSG_ALL_SENT)
            break;
        if (s != MULTI_MSG_RUNNING && s != MULTI_MSG_PAUSED)
            sent = false;
        else
            wake.changed.wait (-1);
    }
    sender.RemoveStateListener (&wake);
    return sent;
}
} // namespace benchtiming
