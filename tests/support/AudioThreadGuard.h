#pragma once

/** Counts heap allocations and mutex locks made on an audio thread while armed: the
    test binary's `operator new` and an interposed `pthread_mutex_lock` count when the
    calling thread is inside an emulated USB audio device's callback (the device marks
    it). Not built under a sanitizer, whose runtime owns both; `IsAvailable` is false
    then. Arm and read on the test's thread. */
struct AudioThreadGuard
{
    static bool IsAvailable();
    static void Arm();
    static void Disarm();
    static long Allocations();
    static long Locks();
};
