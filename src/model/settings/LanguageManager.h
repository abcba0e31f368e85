#pragma once

#include "core/GeneralHelpers.h"
#include "model/settings/SettingsFile.h"

#include <memory>

/** The user-interface texts looked up by number: the built-in English text unless the
    selected language file ("english.laxml" beside the executable) holds a text for
    its key. A damaged language file is kept aside and the built-in texts used. One
    instance, owned by the singleton container; message thread only. */
class LanguageManager
{
public:
    /** folder: where the language files live; empty means beside the executable. */
    explicit LanguageManager (const juce::File& folder = {});
    ~LanguageManager();

    void SetLanguage (int index);
    int GetLanguage() const { return m_language; }
    void GetLanguageFolder (juce::String& folder) const;
    void LoadLanguageFile();
    void SetTextTables (const ID_NAME* keys, const ID_NAME* texts);
    bool LookupText (int id, juce::String& text) const;
    void WriteDefaultTexts();
    void CloseLanguageFile();

private:
    int m_language = 1;
    juce::File m_folder;
    std::unique_ptr<SettingsFile> m_file;
    const ID_NAME* m_keyTable = nullptr;
    const ID_NAME* m_textTable = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LanguageManager)
};
