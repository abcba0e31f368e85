#pragma once

#include "model/layout/EffectLayoutManager.h"

/** Reads the editor layout files of the skin archive into the layout manager at
    start-up. Message thread only (a failed check shows an alert). */

struct LAYOUT_FILE
{
    const char* fileName; // null ends the table
    int kind;             // 0 block layouts, 1 amplifier layouts
};

/** The five layout files, in reading order. */
extern const LAYOUT_FILE LAYOUT_FILES[];

/** The parsed root of the named archive entry when it passes its check; nothing for
    a missing entry or text that is not XML (silently) or a failed check (with the
    warning alert naming the file and the reason). */
std::unique_ptr<juce::XmlElement> LoadLayoutFile (juce::ZipFile& archive, const juce::String& fileName);

/** The start-up read: the name lists, then every layout file that passes its check. */
void ReadLayoutFiles (EffectLayoutManager& manager, juce::ZipFile& archive);
