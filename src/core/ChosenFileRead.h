#pragma once

#include <juce_core/juce_core.h>

/* The words in which an import says why the file the user chose was not read. Every
   import of the editor's own files (songs, set lists, layouts) names the cause with them,
   after its own first words ("Bad file."). */

/** The cause of an XML document that did not parse: cut short, random or not XML. */
extern const char* const kNotXmlDocumentCause;

/** Reads the chosen file whole into `bytes`, refusing a folder, a missing file, an empty
    one and one larger than `maxBytes` (looked at before anything is read, so a large one
    is never held in memory). On a refusal the result's message is its cause, a sentence
    ("It is a folder."). Any thread. */
juce::Result ReadChosenFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& bytes);
