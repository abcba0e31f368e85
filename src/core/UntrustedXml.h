#pragma once

#include <juce_core/juce_core.h>

/** Parses XML that comes from outside (archive entries, layout files). The text is
    first walked the way the framework's parser reads it and refused (null) wherever
    that parser would stumble: a parse error, an element or attribute name that is no
    XML name, an entity other than the five built-in and the numeric ones (it expands
    DTD entities without limit and reads an unknown one's name as markup), nesting
    deeper than kMaxXmlDepth (it recurses once per level) or an instruction it would
    loop on. Null when the text is not XML. Any thread. */
std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::String& text);
/** As above for bytes, which must be UTF-8. */
std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::MemoryBlock& bytes);

constexpr int kMaxXmlDepth = 256;
