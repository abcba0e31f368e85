/*
 * Builds the table of targets from Targets.inc, each entry becoming a name and function pair, and
 * keeps the one process-wide handler that a failed FUZZ_CHECK reaches through ReportFuzzFailure.
 */
#include "fuzz/targets/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
void AbortOnFailure (const char* what)
{
    std::fprintf (stderr, "FUZZ_CHECK failed: %s\n", what);
    std::abort();
}

FuzzFailureHandler g_handler = AbortOnFailure;
} // namespace

const std::vector<FuzzTarget>& GetFuzzTargets()
{
    static const std::vector<FuzzTarget> targets {
#define RW_FUZZ_TARGET(name, function) { #name, function },
#include "fuzz/targets/Targets.inc"
#undef RW_FUZZ_TARGET
    };
    return targets;
}

const FuzzTarget* FindFuzzTarget (const char* name)
{
    for (const auto& target : GetFuzzTargets())
        if (std::strcmp (target.name, name) == 0)
            return &target;
    return nullptr;
}

void SetFuzzFailureHandler (FuzzFailureHandler handler)
{
    // Null puts the aborting handler back, so g_handler can be called without a test.
    g_handler = handler != nullptr ? handler : AbortOnFailure;
}

void ReportFuzzFailure (const char* what)
{
    g_handler (what);
}
