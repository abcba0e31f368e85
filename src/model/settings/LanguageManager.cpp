/*
 * Finds texts by number, taking each from a language file when the file has its key and from a
 * built-in table otherwise. The constructor opens the file, SetLanguage saves it and opens
 * another, and the destructor saves it. Lookups fail until SetTextTables has supplied both tables,
 * whose rows are matched by id.
 */
#include "model/settings/LanguageManager.h"

namespace
{
// The row with id -1 ends the table and has to stay last.
const ID_NAME kLanguageFiles[] = { { 1, "english.laxml" }, { -1, nullptr } };
} // namespace

LanguageManager::LanguageManager (const juce::File& folder) : m_folder (folder)
{
    LoadLanguageFile();
}

LanguageManager::~LanguageManager()
{
    CloseLanguageFile();
}

void LanguageManager::SetLanguage (int index)
{
    if (index == m_language)
        return;
    m_language = index;
    CloseLanguageFile();
    LoadLanguageFile();
}

void LanguageManager::GetLanguageFolder (juce::String& folder) const
{
    folder = m_folder != juce::File() ? m_folder.getFullPathName() : GetExecutableFolder();
    if (! folder.endsWith (juce::File::getSeparatorString()))
        folder << juce::File::getSeparatorString();
}

void LanguageManager::LoadLanguageFile()
{
    juce::String folder;
    GetLanguageFolder (folder);
    auto name = LookupIdName (kLanguageFiles, m_language);
    if (name.isEmpty())
        name = juce::String ("default") + ".laxml";

    const juce::File dir (folder);
    if (! dir.isDirectory())
        dir.createDirectory();

    // A missing or damaged file opens as an empty set: the built-in texts then apply.
    m_file = std::make_unique<SettingsFile> (dir.getChildFile (name));
    m_file->LoadKeepingDamageAside ("language", "The built-in texts are used.");
}

void LanguageManager::SetTextTables (const ID_NAME* keys, const ID_NAME* texts)
{
    // Only the pointers are kept, so both tables have to outlive their use here.
    m_keyTable = keys;
    m_textTable = texts;
}

bool LanguageManager::LookupText (int id, juce::String& text) const
{
    if (m_keyTable == nullptr || m_textTable == nullptr)
        return false;
    const auto key = LookupIdName (m_keyTable, id);
    const auto builtIn = LookupIdName (m_textTable, id);
    if (key.isEmpty() || builtIn.isEmpty() || m_file == nullptr)
        return false;
    // A key stored with an empty text gives false, not the built-in text.
    text = m_file->getValue (key, builtIn);
    return text.isNotEmpty();
}

void LanguageManager::WriteDefaultTexts()
{
    if (m_file == nullptr || m_keyTable == nullptr || m_textTable == nullptr)
        return;
    // Overwrites texts already in the file under these keys; rows without a key name are skipped.
    for (auto* row = m_keyTable; row->id != -1; ++row)
        if (row->name != nullptr)
            m_file->setValue (row->name, LookupIdName (m_textTable, row->id));
}

void LanguageManager::CloseLanguageFile()
{
    if (m_file != nullptr)
        m_file->SaveIfNeeded();
    m_file.reset();
}
