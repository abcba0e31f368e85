#include "capture/kit/OwnText.h"

#include "core/Utf8Text.h"

namespace ncu
{
juce::String Utf8Literal (const char* literal)
{
    // A damaged literal trips here in the tests instead of being read past its end.
    jassert (IsWellFormedUtf8 (literal, std::strlen (literal)));
    return juce::String (juce::CharPointer_UTF8 (literal));
}
} // namespace ncu
