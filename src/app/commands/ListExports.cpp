/*
 * Writes the names of presets, scenes, cabs and NAM captures to text files the user chooses. Each
 * export gathers its names from the device, has them laid out as text and hands that to
 * ChooseAndWrite, which asks for the file and reports the result. Preset and NAM names may not be
 * complete yet: the export then sets a pending flag and asks for a refresh, and the matching
 * On...Refreshed call writes the list later. The preset-scene list comes in two steps too, but
 * without a flag.
 */
#include "app/commands/ListExports.h"

#include "app/commands/NameListText.h"
#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"
#include "core/SaveFileChoice.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
constexpr const char* kTitle = "Rigwright III";
// Paired by index with the prefixes below, so both need the same length and order: bank 0 is
// "F1.", bank 1 "F2." and bank 4 "L.".
constexpr int kFactoryCabBanks[] = { 0, 1, 4 };
constexpr const char* kFactoryPrefixes[] = { "F1.", "F2.", "L." };
} // namespace

void ListExports::ChooseAndWrite (const juce::String& title, const juce::String& defaultName, const juce::String& text)
{
    juce::String folder;
    if (auto* settings = m_context.settings)
        settings->GetMruDirectory (folder);
    // The suggested name goes in only with a remembered folder; without one the chooser gets an
    // empty file.
    const auto start = folder.isNotEmpty() ? juce::File (folder).getChildFile (defaultName) : juce::File();
    auto* settings = m_context.settings;
    // Captures copies of the texts and the settings pointer, but not this, so the callback does
    // not depend on the ListExports object. The settings have to outlive the chooser.
    ChooseFileToSave (title, start, "*.txt", [settings, title, text] (juce::File file) {
        // An empty file means the user cancelled: nothing is written and the remembered folder
        // stays.
        if (file == juce::File())
            return;
        // Through a temporary file: a failed write leaves the old list as it was.
        const auto written = ReplaceFileSafely (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
        // Remembered even when the write failed, so the next chooser opens where the user last
        // went.
        if (settings != nullptr)
            settings->m_mruDirectory = file.getParentDirectory().getFullPathName();
        if (written.failed())
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle,
                                        "Unable to write the file:\n" + file.getFullPathName() + "\n\n"
                                            + written.getErrorMessage());
        else // a save chooser closes without a word otherwise
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, title, "Saved as " + file.getFullPathName() + ".");
    });
}

void ListExports::ExportPresetList()
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    juce::StringArray names;
    device->GetPresetNames (names);
    // The count alone is not enough: before the device's limits are read it is 0, and 0 names
    // would match it.
    if (names.size() == device->GetPresetCount() && names.size() > 0)
        return WritePresetList();
    // Set before the refresh is requested, so the flag is in place whenever the refresh reports
    // back.
    m_presetListPending = true;
    device->RefreshPresetNames();
}

void ListExports::WritePresetList()
{
    juce::StringArray names;
    // Uses the device unchecked; both callers test it for null first.
    m_context.device->GetPresetNames (names);
    const int base = m_context.settings != nullptr ? m_context.settings->m_presetNumberOffset : 0;
    ChooseAndWrite ("Export Preset List", "preset names.txt", NameListText::PresetList (names, base));
}

bool ListExports::OnPresetNamesRefreshed()
{
    // False tells the caller that no export was waiting for this refresh.
    if (! m_presetListPending)
        return false;
    // Cleared before writing, so one request gives one list and later refreshes write nothing.
    m_presetListPending = false;
    if (m_context.device != nullptr)
        WritePresetList();
    return true;
}

void ListExports::ExportPresetSceneNames()
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    PRESET_STATUS status;
    // Without a preset status the edit state is unknown, and the listing starts without asking.
    if (device->GetPresetStatus (status) && status.edited != 0)
    {
        Dialogs::Get().AskYesNo (Dialogs::Icon::Info, "Create Preset-Scene List",
                                 "The current preset is edited.\n\nExecuting this command requires stepping "
                                 "through all the presets of the connected device.\n\nDo you want to continue?",
                                 "OK", "Cancel", [device] (bool ok) {
                                     if (ok)
                                         device->ListPresetAndSceneNames();
                                 });
        // Leaves the start to the dialog's answer; going on would step through the presets before
        // the user agreed.
        return;
    }
    device->ListPresetAndSceneNames();
}

void ListExports::OnPresetSceneListReady()
{
    if (auto* device = m_context.device)
        ChooseAndWrite ("Export Preset-Scene Names", "preset-scene_names.txt", device->GetPresetSceneList());
}

void ListExports::ExportCabList (bool factory)
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    std::vector<NameListText::CAB_BANK> banks;
    auto collect = [&] (int bank, const juce::String& prefix) {
        NameListText::CAB_BANK names;
        names.prefix = prefix;
        device->GetCabNames (bank, names.names, names.marks);
        // Fills up missing marks with false so every name has one: 5 names with 3 marks get 2
        // more.
        while (names.marks.size() < names.names.size())
            names.marks.add (false);
        banks.push_back (names);
    };
    if (factory)
        for (size_t i = 0; i < std::size (kFactoryCabBanks); ++i)
            collect (kFactoryCabBanks[i], kFactoryPrefixes[i]);
    else
    {
        juce::Array<int> userBanks;
        device->GetUserCabBanks (userBanks);
        // Numbered by position and not by bank id: user banks 2 and 3 become "U1." and "U2.".
        for (int i = 0; i < userBanks.size(); ++i)
            collect (userBanks[i], "U" + juce::String (i + 1) + ".");
    }
    ChooseAndWrite ("Export Cab List", factory ? "factory cabs.txt" : "user cabs.txt", NameListText::CabList (banks));
}

void ListExports::ExportNamList()
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    juce::Array<NAM_SLOT_INFO> slots;
    device->GetNamSlots (slots);
    // The same completeness test as for presets: a full, non-empty list is written at once,
    // otherwise it waits for the refresh.
    if (slots.size() == device->GetNamSlotCount() && slots.size() > 0)
        return WriteNamList();
    m_namListPending = true;
    device->RefreshNamModels();
}

void ListExports::WriteNamList()
{
    juce::Array<NAM_SLOT_INFO> slots;
    m_context.device->GetNamSlots (slots);
    ChooseAndWrite ("Export NAM Captures List", "nam captures.txt", NameListText::NamList (slots));
}

bool ListExports::OnNamModelsRefreshed()
{
    if (! m_namListPending)
        return false;
    // Dropped even when the device is gone, so an old request cannot write a list after a later
    // refresh.
    m_namListPending = false;
    if (m_context.device != nullptr)
        WriteNamList();
    return true;
}
