/*
 * Keeps the updater's settings in one XML properties file, with the skipped firmware list and the
 * window state also held in memory. The constructor settles the folder, opens the file, repairs
 * the two folder keys and loads the list. Window state and folders go into the properties as soon
 * as they are set. Changes to the skipped list stay in memory until SaveSkippedFirmware, which
 * Save calls, and the destructor calls Save.
 */
#include "updater/window/FirmletSettings.h"

#include "core/UserFolders.h"
#include "model/settings/SettingsPlace.h"

#include <map>

namespace
{
/** The folder to use: the settings are moved once a run, at Firmlet's first opening, as
    the editor's are at its start; later openings use what that move left. A failure's
    words go to `failure`, at the first opening only. Message thread. */
juce::File SettledFolder (const juce::File& oldFolder, const juce::File& newFolder, const juce::String& title,
                          juce::String& failure)
{
    // Lives as long as the process and is keyed by both paths, so each pair of folders is settled
    // once and a different pair gets its own entry.
    static std::map<juce::String, juce::File> settled;
    const auto key = oldFolder.getFullPathName() + "\n" + newFolder.getFullPathName();
    if (const auto found = settled.find (key); found != settled.end())
        return found->second;
    SettingsPlace place (oldFolder, newFolder, title);
    place.TellThrough ([&failure] (const juce::String& text) { failure = text; });
    return settled[key] = place.Settle();
}
} // namespace

FirmletSettings::FirmletSettings()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Firmlet";
    options.folderName = juce::String ("Korrin Audio") + juce::File::getSeparatorString() + "Firmlet";
    options.filenameSuffix = ".settings";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    // The framework writes a change by timer after 3 seconds without a further one, so a burst of
    // changes costs one write. Save does not wait for it.
    options.millisecondsBeforeSaving = 3000;
    options.ignoreCaseOfKeyNames = false;
    // The framework's names, in the config folder rather than the home (its default on Linux).
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto folder = SettledFolder (home.getChildFile (options.folderName),
                                       userfolders::ConfigHome().getChildFile (options.folderName), options.applicationName,
                                       m_moveFailure);
    // The file is named outright, so its place comes from the settled folder and not from the
    // folder options above.
    m_settings = std::make_unique<juce::PropertiesFile> (
        folder.getChildFile (options.applicationName + options.filenameSuffix), options);

    auto* file = GetSettings();
    if (file == nullptr)
        return;
    m_windowState = file->getValue (kWindowState, {});
    for (const auto* key : { kSendDir, kReceiveDir })
    {
        const auto last = file->getValue (key, {});
        // The absolute path test comes before the File is built, because JUCE asserts on a File
        // made from a relative path. A replaced value is stored, so the earlier folder is not
        // tried again next time.
        if (last.isEmpty() || ! juce::File::isAbsolutePath (last) || ! juce::File (last).exists())
            file->setValue (key, home.getFullPathName());
    }
    LoadSkippedFirmware();
}

FirmletSettings::~FirmletSettings()
{
    Save();
}

juce::PropertiesFile* FirmletSettings::GetSettings()
{
    return m_settings.get();
}

void FirmletSettings::Save()
{
    // The list must enter the properties first, since saveIfNeeded writes what they hold at that
    // moment, and only if something changed.
    SaveSkippedFirmware();
    if (auto* file = GetSettings())
    {
        file->removeValue (kHideLegacy);
        file->saveIfNeeded();
    }
}

void FirmletSettings::SaveWindowState (const juce::String& state)
{
    // Kept in memory as well, so GetWindowState answers without going to the file.
    m_windowState = state;
    if (auto* file = GetSettings())
        file->setValue (kWindowState, state);
}

juce::String FirmletSettings::LoadLastFolder (bool sendMode)
{
    auto* file = GetSettings();
    return file != nullptr ? file->getValue (sendMode ? kSendDir : kReceiveDir, {}) : juce::String();
}

void FirmletSettings::SaveLastFolder (bool sendMode, const juce::String& folder)
{
    if (auto* file = GetSettings())
        file->setValue (sendMode ? kSendDir : kReceiveDir, folder);
}

void FirmletSettings::LoadSkippedFirmware()
{
    // Whatever was in memory is dropped, including entries set since the last SaveSkippedFirmware.
    m_skippedFirmware.clear();
    if (auto* file = GetSettings())
        m_skippedFirmware = ParseSkippedFirmware (file->getValue (kSkippedFirmware, {}));
}

void FirmletSettings::SaveSkippedFirmware()
{
    // Written also when empty, so that a removed entry leaves the file too.
    if (auto* file = GetSettings())
        file->setValue (kSkippedFirmware, FormatSkippedFirmware (m_skippedFirmware));
}

void FirmletSettings::SetSkippedFirmware (uint8_t model, int32_t major, int32_t minor)
{
    // An entry of the same model is overwritten whatever its version, even by a lower one;
    // otherwise a new one is appended.
    const int i = FindSkippedFirmware (model);
    if (i >= 0)
    {
        m_skippedFirmware[(size_t) i].major = major;
        m_skippedFirmware[(size_t) i].minor = minor;
    }
    else
        m_skippedFirmware.push_back ({ model, major, minor });
}

void FirmletSettings::RemoveSkippedFirmware (uint8_t model)
{
    const int i = FindSkippedFirmware (model);
    if (i >= 0)
        m_skippedFirmware.erase (m_skippedFirmware.begin() + i);
}

int FirmletSettings::FindSkippedFirmware (uint8_t model) const
{
    // The first entry of a model wins, and -1 means none.
    for (size_t i = 0; i < m_skippedFirmware.size(); ++i)
        if (m_skippedFirmware[i].model == model)
            return (int) i;
    return -1;
}

bool FirmletSettings::IsVersionSkipped (uint8_t model, int32_t major, int32_t minor) const
{
    const int i = FindSkippedFirmware (model);
    if (i < 0)
        return false;
    const auto& e = m_skippedFirmware[(size_t) i];
    // The parts are compared as numbers, major first. With 1.20 stored, 1.9 and 1.20 are skipped,
    // while 1.21 and 2.0 are not.
    return e.major > major || (e.major == major && e.minor >= minor);
}

juce::String FirmletSettings::FormatSkippedFirmware (const std::vector<SKIPPED_FIRMWARE>& list)
{
    juce::String text;
    // Model 5 at version 1.20 becomes "[5,1,20];", and an empty list gives an empty text.
    for (const auto& e : list)
        text << "[" << (int) e.model << "," << e.major << "," << e.minor << "];";
    return text;
}

std::vector<FirmletSettings::SKIPPED_FIRMWARE> FirmletSettings::ParseSkippedFirmware (const juce::String& text)
{
    std::vector<SKIPPED_FIRMWARE> list;
    auto pieces = juce::StringArray::fromTokens (text, ";", {});
    for (const auto& piece : pieces)
    {
        // "[5,1,20]" loses its brackets and splits into 5, 1 and 20. Any piece without exactly
        // three parts is passed over, the empty one after a final semicolon included.
        const auto numbers = juce::StringArray::fromTokens (piece.removeCharacters ("[]"), ",", {});
        if (numbers.size() != 3)
            continue;
        // Only the low 8 bits count, so 261 reads as 5. Text that is no number reads as 0 and,
        // like 256, is dropped below.
        const auto model = (uint8_t) (numbers[0].trim().getIntValue() & 0xff);
        if (model == 0)
            continue;
        list.push_back ({ model, numbers[1].trim().getIntValue(), numbers[2].trim().getIntValue() });
    }
    return list;
}
