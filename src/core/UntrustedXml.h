#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The one way in for XML from outside: settings and language files, layout files,
    the skin, bundle maps, and whatever later readers take from files, archives or the
    network. The bytes are decoded as UTF-8 (refused when damaged), the text is checked
    by CheckUntrustedXml, and only then does the framework's parser see it. Null when
    any step refuses; `whyRefused`, when given, then says why. Any thread. */
std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const void* data, size_t size, juce::String* whyRefused = nullptr);

inline std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::MemoryBlock& data, juce::String* whyRefused = nullptr)
{
    return ParseUntrustedXml (data.getData(), data.getSize(), whyRefused);
}

/** For text already in hand; its bytes are checked as any others. */
std::unique_ptr<juce::XmlElement> ParseUntrustedXml (const juce::String& text, juce::String* whyRefused = nullptr);

/** Whether the framework's parser reads the text as the well-formed document it looks
    like, so that it can neither loop, nor read past the end, nor recurse without bound.
    The framework's parser is lax and differs from an estimate on damaged input, so
    this check is strict: one root element whose tags match by name and nest at most
    kMaxXmlDepth deep, quoted attributes, only the five predefined entities and
    character references to real characters, each terminated; comments and CDATA
    sections closed; no DTD, and processing instructions only before the root. */
juce::Result CheckUntrustedXml (const juce::String& text);

constexpr int kMaxXmlDepth = 256;

/** Lookups of child elements by exact tag name, for documents from outside. The
    framework's own (getChildByName, getChildWithTagNameIterator, hasTagName) ignore
    case and assert when only the case differs, which any damaged file can bring
    about. Any thread. */
juce::XmlElement* FirstChildTagged (const juce::XmlElement& parent, const juce::String& tag);
std::vector<juce::XmlElement*> ChildrenTagged (const juce::XmlElement& parent, const juce::String& tag);
