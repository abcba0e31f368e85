#include "core/HttpFailure.h"

juce::String DescribeHttpFailure (int status)
{
    if (status >= 200 && status < 300)
        return {};
    if (status == 0)
        return "the server could not be reached";
    return "the server answered HTTP " + juce::String (status);
}
