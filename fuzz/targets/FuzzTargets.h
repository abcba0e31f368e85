#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/** Every reader of outside input as a function that takes any bytes. The fuzzers
    (fuzz/FuzzerMain.cpp) run one each; the test suite replays every input kept under
    tests/data/fuzz/<name>/ through the same function. Whatever the bytes, a target
    must not crash, hang or leak; the promises its reader makes beyond that are
    checked with FUZZ_CHECK. Message thread (the thread that made the MessageManager). */
using FuzzFunction = void (*) (const uint8_t* data, size_t size);

struct FuzzTarget
{
    const char* name;
    FuzzFunction run;
};

/** Every target, in the order of Targets.inc. */
const std::vector<FuzzTarget>& GetFuzzTargets();
/** The target of that name, or null. */
const FuzzTarget* FindFuzzTarget (const char* name);

#define RW_FUZZ_TARGET(name, function) void function (const uint8_t* data, size_t size);
#include "fuzz/targets/Targets.inc"
#undef RW_FUZZ_TARGET

/** A broken promise of a reader. The fuzzers abort on it, which makes it a finding;
    the tests install a handler that fails the test instead. */
using FuzzFailureHandler = void (*) (const char* what);
void SetFuzzFailureHandler (FuzzFailureHandler handler);
void ReportFuzzFailure (const char* what);

#define FUZZ_STRINGIFY2(x) #x
#define FUZZ_STRINGIFY(x) FUZZ_STRINGIFY2 (x)
#define FUZZ_CHECK(condition) \
    ((condition) ? (void) 0 : ReportFuzzFailure (#condition " (" __FILE__ ":" FUZZ_STRINGIFY (__LINE__) ")"))
