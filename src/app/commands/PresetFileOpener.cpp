/*
 * Routes a chosen file to whatever can take it: OpenFile decides by extension, and OpenSysEx
 * decides by the SysEx type found in the data. Chooser and snapshot commands both end in OpenFile,
 * which turns a refusal into one warning. A single preset passes through ImportPreset and
 * ImportCarriedPreset, each of which may ask a question before the paste. A bank stays in m_dumps
 * with its model in m_bankModel while the picker is open; ImportBankDump then feeds one dump into
 * the same import path, and ForgetBank ends that state.
 */
#include "app/commands/PresetFileOpener.h"

#include "app/panels/PickerSlot.h"
#include "core/Dialogs.h"
#include "core/SkinArchive.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/presets/BUNDLE_MAP.h"
#include "device/presets/PresetCarryCheck.h"
#include "device/presets/PresetDumpCheck.h"
#include "device/presets/PresetTranslator.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/SnapshotList.h"

namespace
{
constexpr const char* kTitle = "Rigwright III";
constexpr int kEditBuffer = 127;
constexpr uint8_t kPresetHeaderFunction = 0x77;
// A firmware image, the largest SysEx file of these units, stays below this; describing a
// file means reading all of it, so a larger one is not read.
constexpr juce::int64 kMaxSysExFileBytes = 256LL * 1024 * 1024;

// Language text ids.
constexpr int kImportPickerTitle = 17;
constexpr int kImportTitle = 22;
constexpr int kTemplateTitle = 23;
constexpr int kWarnSystemBank = 26;
constexpr int kWarnCabIr = 27;
constexpr int kWarnInvalid = 30;
constexpr int kWarnWrongModel = 31;
constexpr int kWarnUnsupported = 67;
} // namespace

// Callers pass the file's model, not the unit's, so the warning names the model the file was made
// for.
juce::String PresetFileOpener::WrongModelText (uint8_t model) const
{
    return m_context.Text (kWarnWrongModel).replace ("<VEXLMODEL>", GetDeviceModelName (model));
}

// Each branch returns true once the file is taken; falling through means refusal, with the reason
// in message if the branch had one. Without a device the result is false and no warning appears.
bool PresetFileOpener::OpenFile (const juce::File& file, bool rememberFolder)
{
    auto* device = m_context.device;
    if (device == nullptr)
        return false;
    DEVICE_INFO info;
    device->GetDeviceVersion (info);
    // Stored before the file is examined, so a refused file still moves the import folder.
    // Templates and snapshots pass false and leave it alone.
    if (rememberFolder && m_context.settings != nullptr)
        m_context.settings->m_mruDirImport = file.getParentDirectory().getFullPathName();

    auto& panels = *m_context.panels;
    juce::String message;
    // Lower case makes the comparison independent of spelling: the chooser's own filter says
    // .vexlBundle, which would not match below otherwise. Any extension other than these two is
    // tried as SysEx.
    const auto extension = file.getFileExtension().toLowerCase();
    if (extension == ".xml")
    {
        if (panels.HasBlockEditor())
        {
            if (panels.ImportParamScript (file))
                return true;
            message = m_context.Text (kWarnUnsupported);
        }
    }
    else if (extension == ".vexlbundle")
    {
        if (device->SupportsPresetBundles (message))
        {
            BUNDLE_MAP map;
            // Whatever the support check wrote is dropped, so a message after this point can only
            // come from the load.
            message = {};
            if (map.Load (file, message))
            {
                panels.OpenBundle (map);
                return true;
            }
        }
    }
    else if (OpenSysEx (file, info.model, message))
        return true;

    // Some refusals give no reason, such as an .xml file while there is no block editor; they get
    // the general invalid-file text.
    if (message.isEmpty())
        message = m_context.Text (kWarnInvalid);
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, message);
    return false;
}

// Returns true when the data was imported, a picker was requested or a question was put to the
// user. On false, message holds the reason or stays empty for OpenFile to fill.
bool PresetFileOpener::OpenSysEx (const juce::File& file, uint8_t deviceModel, juce::String& message)
{
    juce::MemoryBlock data;
    if (! file.existsAsFile() || ! file.loadFileAsData (data))
    {
        message = "Unable to locate file: " + file.getFullPathName();
        return false;
    }
    uint8_t fileModel = 0;
    ParseSysExHeaderModel (data, fileModel);
    const auto kind = GetSysExFileType (data);
    switch (kind)
    {
        case SYSEX_FILE_CAB:
        case SYSEX_FILE_CAB_BANK: message = m_context.Text (kWarnCabIr); return false;
        case SYSEX_FILE_PRESET:
        case SYSEX_FILE_PRESET_BANK:
        {
            bool differs = false;
            // Compatible models pass even when they are not the same; what cannot be carried
            // between them is left to the question in ImportPreset.
            if (! AreModelsCompatible (deviceModel, fileModel, differs))
            {
                message = WrongModelText (fileModel);
                return false;
            }
            // The old dumps go only after the model check, so a file refused for its model leaves
            // an open bank picker's list intact.
            m_dumps.clear();
            m_bankModel = fileModel;
            SplitSysExMessages (data, kPresetHeaderFunction, fileModel, m_dumps);
            // A damaged preset is refused here, before it reaches the edit buffer.
            if (m_dumps.size() == 1 && ! ArePresetDumpsWhole (m_dumps.front(), fileModel))
            {
                m_dumps.clear();
                message = juce::String ("Unable to import file.\n") + kDamagedPresetText;
                return false;
            }
            // The number of dumps decides, not the file type: a bank file with just one preset is
            // imported directly, without a picker.
            if (m_dumps.size() == 1)
            {
                // Clearing m_dumps right after this call is possible because the questions in the
                // import path capture their own copy of the dump.
                ImportPreset (m_dumps.front());
                m_dumps.clear();
            }
            else
                ShowBankPicker();
            return true;
        }
        case SYSEX_FILE_SYSTEM: message = m_context.Text (kWarnSystemBank); return false;
        case SYSEX_FILE_FIRMWARE:
        case SYSEX_FILE_SPHEROVA:
        {
            // Leaves message empty, so OpenFile shows its general text.
            if (m_context.panels->GetContentComponent() == nullptr)
                return false;
            // Stricter than for presets: the models must be equal, compatible ones are not enough.
            if (fileModel != deviceModel)
            {
                message = WrongModelText (fileModel);
                return false;
            }
            const bool firmware = kind == SYSEX_FILE_FIRMWARE;
            auto* panels = m_context.panels;
            // The answer comes through a callback, which therefore holds its own copy of the path
            // instead of the caller's file reference.
            const auto path = file.getFullPathName();
            Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kTitle,
                                     juce::String (firmware ? "A firmware file" : "A Spherova file")
                                         + " was detected. Firmlet will launch with this file pre-loaded and "
                                           "ready to send to your device.",
                                     "OK", "Cancel", [panels, path] (bool ok) {
                                         if (ok)
                                             panels->OpenUpdaterWithFile (path);
                                     });
            return true;
        }
        default: message = m_context.Text (kWarnUnsupported); return false;
    }
}

// First of two possible questions. With blocks that cannot be carried, the user must choose Import
// before ImportCarriedPreset runs; with none, it runs at once and may still ask about an edited
// preset.
void PresetFileOpener::ImportPreset (const juce::MemoryBlock& dump)
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    // A preset of another model may hold blocks whose settings cannot be carried: the user
    // hears which before anything reaches the unit.
    DEVICE_INFO info;
    device->GetDeviceVersion (info);
    if (PRESET_CARRY carry; FindPresetBlocksNotCarried (dump, info.model, carry) && ! carry.blocks.empty())
    {
        // The lambda copies dump because the reference may point into m_dumps, which can be
        // cleared before the answer. It also uses this, so the opener must outlive the question.
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, FormatPresetCarryQuestion ({ carry }, info.model), "Import",
                                 "Cancel", [this, dump] (bool ok) {
                                     if (ok)
                                         ImportCarriedPreset (dump);
                                 });
        return;
    }
    ImportCarriedPreset (dump);
}

// The device is read from the context again, since this may run from an answer given after
// ImportPreset returned.
void PresetFileOpener::ImportCarriedPreset (const juce::MemoryBlock& dump)
{
    auto* device = m_context.device;
    if (device == nullptr)
        return;
    PRESET_STATUS status;
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (m_context.settings);
    // The question needs all three: settings of the Era3 class with the prompt switched on, a
    // status that could be read, and an edited preset. If the status cannot be read, the paste
    // goes ahead unasked.
    const bool ask = settings != nullptr && settings->m_promptEdited && device->GetPresetStatus (status)
                     && status.edited != 0;
    if (! ask)
    {
        device->PastePreset (kEditBuffer, kEditBuffer, dump);
        return;
    }
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, "The current preset is edited.\nDo you want to import the preset?",
                             "OK", "Cancel", [device, dump] (bool ok) {
                                 if (ok)
                                     device->PastePreset (kEditBuffer, kEditBuffer, dump);
                             });
}

// The id is the index in dumps, not in the returned list, because ImportBankDump looks the dump up
// by it. If the second of three dumps does not parse, the items have ids 0 and 2 and numbers 1 and
// 3.
std::vector<SLC_ITEM> PresetFileOpener::MakeBankItems (const std::vector<juce::MemoryBlock>& dumps, uint8_t model)
{
    std::vector<SLC_ITEM> items;
    // The width comes from the dump count: with 12 dumps it is 2, so the third item reads "03"
    // followed by two spaces.
    const int digits = juce::String ((int) dumps.size()).length();
    PresetTranslator translator;
    for (size_t i = 0; i < dumps.size(); ++i)
    {
        if (! translator.ParsePresetDump (dumps[i], model))
            continue;
        SLC_ITEM item;
        item.id = (int) i;
        item.number = juce::String ((int) i + 1).paddedLeft ('0', digits) + "  ";
        translator.GetPresetName (item.name);
        item.name = item.name.trim();
        items.push_back (std::move (item));
    }
    return items;
}

void PresetFileOpener::ShowBankPicker()
{
    auto* picker = m_context.panels->GetPicker();
    if (picker == nullptr)
        return;
    // This integer is shared with PresetPicker, whose OnPickerResult compares it with
    // MODE_BANK_IMPORT to send the choice back here. Both constants must stay 5.
    m_pickerMode = kBankPickerMode;
    picker->ShowPicker (&m_pickerListener, MakeBankItems (m_dumps, m_bankModel), {}, 0, true, {});
    // Managing and refreshing in PresetPicker concern the unit's own presets, not a bank from a
    // file, so these buttons are hidden.
    picker->ShowManageButton (false);
    picker->ShowSaveCancelButtons (false);
    picker->ShowRefreshButton (false);
    picker->SetTitle (true, m_context.Text (kImportPickerTitle), 0);
}

// The bank is kept after an import, so a pinned picker can import several dumps in turn. The range
// check makes a choice that arrives after ForgetBank do nothing.
void PresetFileOpener::ImportBankDump (int index)
{
    if (juce::isPositiveAndBelow (index, (int) m_dumps.size()))
        ImportPreset (m_dumps[(size_t) index]);
}

void PresetFileOpener::ForgetBank()
{
    m_dumps.clear();
    m_bankModel = kNoModel;
}

// Without settings the folder stays empty and the chooser gets an empty File as its start. Only an
// import, not a template, updates the remembered folder.
void PresetFileOpener::ChooseAndOpen (bool fromTemplates)
{
    juce::String folder;
    if (auto* settings = m_context.settings)
        fromTemplates ? settings->GetTemplatesDirectory (folder) : settings->GetMruImportDirectory (folder);
    const auto title = m_context.Text (fromTemplates ? kTemplateTitle : kImportTitle);
    Dialogs::Get().ChooseFile (false, title, juce::File (folder), fromTemplates ? "*.syx" : "*.syx;*.vexlBundle",
                               [this, fromTemplates] (juce::File file) {
                                   if (file != juce::File())
                                       OpenFile (file, ! fromTemplates);
                               });
}

// Uses the same route as any other file, without touching the import folder. OpenFile returns true
// as soon as a question is asked, so answering Cancel there does not remove the snapshot.
void PresetFileOpener::LoadSnapshot (int index)
{
    auto* snapshots = m_context.snapshots;
    if (snapshots == nullptr)
        return;
    juce::String path;
    if (snapshots->GetPath (index, path))
    {
        if (! OpenFile (juce::File (path), false))
            snapshots->Remove (index);
        return;
    }
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Load Snapshot", "Unable to locate snapshot file:\n" + path);
    snapshots->Remove (index);
}

void PresetFileOpener::ShowSysexFileInfo()
{
    juce::String folder;
    if (auto* settings = m_context.settings)
        settings->GetMruSysexInfoDirectory (folder);
    auto* settings = m_context.settings;
    // Captures the settings pointer rather than this; nothing here needs the device, so a file can
    // be described without a unit.
    Dialogs::Get().ChooseFile (false, "Select File", juce::File (folder), "*.syx", [settings] (juce::File file) {
        if (file == juce::File())
            return;
        if (settings != nullptr)
            settings->m_mruSysexInfo = file.getParentDirectory().getFullPathName();
        juce::String description;
        if (const auto size = file.getSize(); size > kMaxSysExFileBytes)
        {
            description << "The file is " << juce::String (size / (1024 * 1024)) << " MB, larger than any Vortane III SysEx file ("
                        << juce::String (kMaxSysExFileBytes / (1024 * 1024)) << " MB at most), so it was not read.";
        }
        else
        {
            juce::MemoryBlock data;
            // The limit is passed again although the size was just checked, as the file could grow
            // between the check and the read.
            if (! ReadFileBounded (file, kMaxSysExFileBytes, data).wasOk())
                return;
            DescribeSysExFile (data, description);
        }
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Sysex Information",
                                    file.getFullPathName() + "\n\n" + description);
    });
}
