#pragma once

#include <juce_core/juce_core.h>

/** A file of named text values in the framework's properties form
    (<PROPERTIES><VALUE name=".." val=".."/></PROPERTIES>), the settings and the language
    files. Unlike the framework's PropertiesFile it reads only through the untrusted-XML
    reader, never parses a value as XML (a value from outside, such as a port name, could
    hang that parser), and writes only when asked, through a temporary file. Owned by the
    settings or the language manager; message thread only. */
class SettingsFile : public juce::PropertySet
{
public:
    explicit SettingsFile (const juce::File& file);

    const juce::File& GetFile() const { return m_file; }

    /** Replaces the values by those of the file; a missing file holds none. A damaged
        file gives none either, and the result says why. */
    juce::Result Load();
    /** As Load, from the bytes of a file. */
    juce::Result Read (const void* data, size_t size);
    /** The bytes Save writes. */
    juce::MemoryBlock Write() const;

    /** Load for a file the user owns: a damaged one is copied aside as "<name>.damaged"
        and the user told once, through the dialogs, that `instead` applies. When no copy
        can be made the file is never written over. False when the file was damaged. */
    bool LoadKeepingDamageAside (const juce::String& kind, const juce::String& instead);

    bool NeedsSaving() const { return m_changed; }
    /** Writes every value when one changed since the last load or save. */
    juce::Result SaveIfNeeded();
    juce::Result Save();

    /** Larger files are not settings: they are refused unread. */
    static constexpr juce::int64 kMaxFileBytes = 4 * 1024 * 1024;
    /** Nor are files of more values: each value is found by a search of all the others. */
    static constexpr int kMaxValues = 4096;

protected:
    void propertyChanged() override { m_changed = true; }

private:
    juce::File m_file;
    bool m_changed = false;
    bool m_neverWrite = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsFile)
};
