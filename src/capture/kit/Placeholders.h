#pragma once

#include <juce_core/juce_core.h>

// The capture tool's texts before they reach its markup: outside text escaped, the device's
// and the application's names filled in. Message thread (the names may be set from any
// thread, but are set once at start-up).
namespace ncu
{
/** Control characters of the markup (FormattedText). */
constexpr juce::juce_wchar kParagraphBreak = 0x01;
constexpr juce::juce_wchar kMarkupEscape = 0x02;

/** Outside text (a typed name, a message of TONE3000) made safe to put into markup: the
    markup's own control characters removed, an escape before every `*`, `[`, `{` and `}`. */
juce::String EscapeMarkup (const juce::String& text);

/** The text with "{device}", "{unit}", "{UNIT}", "{usb78}" and "{app}" filled in; "{app}"
    stays while there is no application object. The C string is UTF-8. */
juce::String ExpandPlaceholders (const char* text);
juce::String ExpandPlaceholders (const juce::String& text);

/** Replace the names the placeholders use for the whole process. */
void SetDeviceNames (const juce::String& device, const juce::String& unit);
void SetUsbOutputName (const juce::String& name);

/** The unit's own drawing, "<unit in lower case>-<name>", when the tool has one, else name. */
juce::String UnitAssetName (const juce::String& name);
} // namespace ncu
