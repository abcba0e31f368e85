#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/*  Writing the current preset's dump as the control strip's snapshot and export files.
    Questions and alerts go through the Dialogs seam. Message thread. */
namespace StripPresetFiles
{
/** The alert shown when the device gave no dump to save. */
extern const char* const kNoDumpText;

/** Writes the dump into the folder as "<name>_YYYYMMDD_HHMMSS.syx" (numbered when
    taken); the path written, or empty after an alert. */
juce::String WriteSnapshot (const juce::MemoryBlock& dump, const juce::String& folder, const juce::String& presetName);

/** Asks where to save the dump (proposing the preset's name in the folder) and writes
    it there with ".syx"; `onWritten` gets the file written. Nothing after a cancel; an
    alert after a failed write. */
void ExportDump (const juce::MemoryBlock& dump, const juce::String& title, const juce::String& folder,
                 const juce::String& presetName, std::function<void (const juce::File&)> onWritten);
} // namespace StripPresetFiles
