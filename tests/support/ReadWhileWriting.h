#pragma once

#include <atomic>
#include <functional>
#include <thread>

/** What the reader of ReadWhileWriting saw. */
struct CONCURRENT_READS
{
    int reads = 0;
    int mixed = 0;
};

/** Calls write (round) on this thread for `rounds` rounds, and on until the reader has
    read a thousand times (at most a hundred times as many rounds), while another thread
    calls readIsWhole as often as it can: how often it read, and how often what it read
    mixed two writes. For the locking contracts of the device manager's members. */
inline CONCURRENT_READS ReadWhileWriting (const std::function<bool()>& readIsWhole,
                                          const std::function<void (int round)>& write, int rounds)
{
    std::atomic<bool> done { false };
    std::atomic<int> reads { 0 }, mixed { 0 };
    std::thread reader ([&] {
        while (! done)
        {
            mixed += readIsWhole() ? 0 : 1;
            ++reads;
        }
    });
    for (int round = 0; round < rounds || (reads.load() < 1000 && round < 100 * rounds); ++round)
        write (round);
    done = true;
    reader.join();
    return { reads.load(), mixed.load() };
}
