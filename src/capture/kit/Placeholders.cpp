/*
 * Prepares text for the markup: outside text gets its special characters escaped, and placeholders
 * are replaced by names held once for the whole process. The setters and readers share those names
 * under one lock, and readers copy them out before doing any string work. EscapeMarkup also
 * shields outside text from expansion: an escaped "{app}" has an escape before its closing brace,
 * so ExpandPlaceholders no longer finds it.
 */
#include "capture/kit/Placeholders.h"

#include "capture/engine/CaptureArt.h"
#include "capture/engine/CaptureNames.h"

#include <juce_events/juce_events.h>

#include <mutex>

namespace ncu
{
namespace
{
struct NAMES
{
    std::mutex lock;
    juce::String device = CaptureDeviceName();
    juce::String unit = CaptureUnitName();
    juce::String usb78 = CaptureUsbOutputSettingName();
};

NAMES& Names()
{
    // Built on the first call, which C++ makes thread-safe; the default names are read at that
    // moment.
    static NAMES names;
    return names;
}
} // namespace

juce::String EscapeMarkup (const juce::String& text)
{
    // A name ending in the escape would make the next markup character literal, and a
    // paragraph break would split the paragraph: neither may come from outside.
    const auto clean = text.removeCharacters (juce::String::charToString (kParagraphBreak)
                                              + juce::String::charToString (kMarkupEscape));
    if (! clean.containsAnyOf ("*{}["))
        return clean;
    juce::String escaped;
    // Twice the size is enough for the worst case: each character takes at least one byte and
    // gains at most a one-byte escape.
    escaped.preallocateBytes (clean.getNumBytesAsUTF8() * 2);
    for (auto p = clean.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (c == '*' || c == '[' || c == '{' || c == '}')
            escaped += juce::String::charToString (kMarkupEscape);
        escaped += juce::String::charToString (c);
    }
    return escaped;
}

juce::String ExpandPlaceholders (const char* text)
{
    return ExpandPlaceholders (juce::String (juce::CharPointer_UTF8 (text != nullptr ? text : "")));
}

juce::String ExpandPlaceholders (const juce::String& text)
{
    // Text without a brace returns early and never takes the lock.
    if (! text.containsChar ('{'))
        return text;
    juce::String device, unit, usb78;
    {
        auto& names = Names();
        const std::scoped_lock hold (names.lock);
        device = names.device;
        unit = names.unit;
        usb78 = names.usb78;
    }
    // The matching is case-sensitive, which keeps "{unit}" and "{UNIT}" apart. The names go in as
    // they are, without escaping.
    auto expanded = text.replace ("{device}", device)
                        .replace ("{unit}", unit)
                        .replace ("{UNIT}", unit.toUpperCase())
                        .replace ("{usb78}", usb78);
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        expanded = expanded.replace ("{app}", app->getApplicationName());
    return expanded;
}

void SetDeviceNames (const juce::String& device, const juce::String& unit)
{
    auto& names = Names();
    // Both names change under one lock, so no reader sees a new device with the old unit.
    const std::scoped_lock hold (names.lock);
    names.device = device;
    names.unit = unit;
}

void SetUsbOutputName (const juce::String& name)
{
    auto& names = Names();
    const std::scoped_lock hold (names.lock);
    names.usb78 = name;
}

juce::String UnitAssetName (const juce::String& name)
{
    juce::String unit;
    {
        auto& names = Names();
        const std::scoped_lock hold (names.lock);
        unit = names.unit;
    }
    // With unit "AB" and name "knob" this looks for "ab-knob" and falls back to "knob".
    const auto own = unit.toLowerCase() + "-" + name;
    return FindCaptureSvg (own.toRawUTF8()) != nullptr ? own : name;
}
} // namespace ncu
