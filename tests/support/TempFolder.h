#pragma once

#include <juce_core/juce_core.h>

/** A fresh folder under the system's temporary folder, deleted with its content
    when the object goes. */
class TempFolder
{
public:
    TempFolder()
        : m_folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                        // ctest runs tests in parallel processes: the name must be unique.
                        .getChildFile ("rigwright_test_" + juce::Uuid().toDashedString()))
    {
        m_folder.createDirectory();
    }
    ~TempFolder() { m_folder.deleteRecursively(); }

    const juce::File& Get() const { return m_folder; }
    juce::File operator/ (const char* child) const { return m_folder.getChildFile (child); }

private:
    juce::File m_folder;
};
