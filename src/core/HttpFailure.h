#pragma once

#include <juce_core/juce_core.h>

/** Why an HTTP exchange gave no 2xx answer, in words for the user: "the server could not be
    reached" without an HTTP answer (status 0), "the server answered HTTP <status>" otherwise;
    "" for a 2xx status. Any thread. */
juce::String DescribeHttpFailure (int status);
