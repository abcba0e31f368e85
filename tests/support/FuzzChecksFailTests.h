#pragma once

#include "fuzz/targets/FuzzTargets.h"

#include <gtest/gtest.h>

/** While it lives, a broken promise a fuzz target checks fails the running test
    instead of stopping the process. */
class FuzzChecksFailTests
{
public:
    FuzzChecksFailTests() { SetFuzzFailureHandler ([] (const char* what) { ADD_FAILURE() << what; }); }
    ~FuzzChecksFailTests() { SetFuzzFailureHandler (nullptr); }

    FuzzChecksFailTests (const FuzzChecksFailTests&) = delete;
    FuzzChecksFailTests& operator= (const FuzzChecksFailTests&) = delete;
};
