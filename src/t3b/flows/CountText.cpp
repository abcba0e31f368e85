/*
 * Writes an integer with a comma between groups of three digits.
 */
#include "t3b/flows/CountText.h"

#include <cstdlib>

namespace t3b
{
juce::String FormatCount (int n)
{
    const auto magnitude = std::llabs ((long long) n);
    const juce::String digits (magnitude);
    juce::String out;
    for (int i = 0; i < digits.length(); ++i)
    {
        out << digits[i];
        const int after = digits.length() - 1 - i;
        // For 1234567, six digits follow the 1 and three follow the 4.
        if (after > 0 && after % 3 == 0)
            out << ",";
    }
    return n < 0 ? "-" + out : out;
}
} // namespace t3b
