#pragma once

#include <juce_core/juce_core.h>

/** Parses XML that comes from outside (archive entries, layout files). The
    framework's parser recurses once per nesting level, so text nested deeper than
    kMaxXmlDepth is refused before it is parsed. Null when the text is not XML.
    Any thread. */
std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::String& text);

/** Whether no element of the text nests deeper than kMaxXmlDepth (an estimate that
    errs on the deep side), the text declares no DTD entities and no processing
    instruction stands inside an element. */
bool IsXmlNestingBounded (const juce::String& text);

constexpr int kMaxXmlDepth = 256;
