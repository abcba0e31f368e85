/*
 * Replaces the global operator new and delete and interposes the pthread mutex lock calls, so that
 * work done inside the emulated audio callback can be tallied. Each replacement first goes through
 * Count, then does the real job through malloc or glibc. The armed flag and both totals are
 * atomics, shared between the test's thread and the audio threads. Under a sanitizer the
 * replacements are left out, and the totals stay at zero.
 */
#include "support/AudioThreadGuard.h"

#include "device/emulator/EmulatedUsbAudioDevice.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <pthread.h>

// gcc names its sanitizers by macro, clang by feature.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define RW_AUDIO_GUARD 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define RW_AUDIO_GUARD 0
#endif
#endif
#ifndef RW_AUDIO_GUARD
#define RW_AUDIO_GUARD 1
#endif

namespace
{
std::atomic<bool> g_armed { false };
std::atomic<long> g_allocations { 0 };
std::atomic<long> g_locks { 0 };

[[maybe_unused]] void Count (std::atomic<long>& counter) noexcept
{
    // This runs inside operator new and the mutex lock itself, so it must neither allocate nor
    // lock, or it would call itself again.
    if (g_armed.load (std::memory_order_relaxed) && EmulatedUsbAudioDevice::IsInAudioCallback())
        counter.fetch_add (1, std::memory_order_relaxed);
}
} // namespace

bool AudioThreadGuard::IsAvailable()
{
    return RW_AUDIO_GUARD != 0;
}

void AudioThreadGuard::Arm()
{
    // The totals are cleared before the flag goes up, so nothing counted after arming is wiped.
    g_allocations = 0;
    g_locks = 0;
    g_armed = true;
}

void AudioThreadGuard::Disarm()
{
    // The totals stay readable until the next Arm.
    g_armed = false;
}

long AudioThreadGuard::Allocations()
{
    return g_allocations.load();
}

long AudioThreadGuard::Locks()
{
    return g_locks.load();
}

#if RW_AUDIO_GUARD
// glibc's own entry points, bound by version: the plain names are ours now.
__asm__ (".symver RealMutexLock,__pthread_mutex_lock@GLIBC_2.2.5");
// GLIBC_2.2.5 is the base symbol version on x86-64; other architectures use another.
__asm__ (".symver RealMutexTryLock,__pthread_mutex_trylock@GLIBC_2.2.5");
extern "C" int RealMutexLock (pthread_mutex_t* mutex);
extern "C" int RealMutexTryLock (pthread_mutex_t* mutex);

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    Count (g_locks);
    return RealMutexLock (mutex);
}

extern "C" int pthread_mutex_trylock (pthread_mutex_t* mutex)
{
    // An attempt counts even when the mutex turns out to be busy.
    Count (g_locks);
    return RealMutexTryLock (mutex);
}

namespace
{
void* Allocate (std::size_t size)
{
    Count (g_allocations);
    // malloc may return null for zero bytes, which the loop below would take for exhausted memory.
    if (size == 0)
        size = 1;
    for (;;)
    {
        if (void* p = std::malloc (size))
            return p;
        auto handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        // The handler may free memory for another try, or throw to end the loop.
        handler();
    }
}

void* AllocateAligned (std::size_t size, std::align_val_t alignment)
{
    Count (g_allocations);
    const auto align = (std::size_t) alignment;
    // Rounds up to a multiple of the alignment: 100 bytes at 64 become 128, and 0 bytes take one
    // whole unit of 64 below.
    const auto rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc (align, rounded == 0 ? align : rounded))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size) { return Allocate (size); }
void* operator new[] (std::size_t size) { return Allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return Allocate (size); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return Allocate (size); } catch (...) { return nullptr; }
}
void* operator new (std::size_t size, std::align_val_t a) { return AllocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return AllocateAligned (size, a); }
// Blocks from malloc and aligned_alloc both go back through free, so every form ignores size and
// alignment.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
#endif
