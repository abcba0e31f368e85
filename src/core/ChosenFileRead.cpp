/*
 * Turns away an unsuitable file by its kind and size before reading its content, and words each
 * refusal for the user.
 */
#include "core/ChosenFileRead.h"

#include "core/SkinArchive.h"

const char* const kNotXmlDocumentCause = "It is not a well-formed XML document.";

juce::Result ReadChosenFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& bytes)
{
    bytes.reset();
    if (file.isDirectory())
        return juce::Result::fail ("It is a folder.");
    if (! file.existsAsFile())
        return juce::Result::fail ("There is no such file.");
    const auto size = file.getSize();
    if (size == 0)
        return juce::Result::fail ("It is empty.");
    if (size > maxBytes)
    {
        // Whole megabytes, rounded down: a limit of 5000000 bytes is shown as 4 MB.
        const auto limit = maxBytes >= 1024 * 1024 ? juce::String (maxBytes / (1024 * 1024)) + " MB"
                                                   : juce::String (maxBytes) + " bytes";
        return juce::Result::fail ("It is larger than " + limit + ", more than such a file holds.");
    }
    // The limit is passed on because the file can grow after getSize.
    if (ReadFileBounded (file, maxBytes, bytes).failed())
    {
        bytes.reset();
        return juce::Result::fail ("It could not be read.");
    }
    return juce::Result::ok();
}
