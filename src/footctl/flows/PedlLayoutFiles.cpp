/*
 * Moves layouts between the device and layout files, with the user's answers in between. An export
 * proposes a name, waits for the chooser and then writes. An import reads the chosen file, asks at
 * most one compatibility question, and reaches Paste, which checks the number of layouts before
 * handing them to the device. The steps are callbacks that can run after the method that started
 * them has returned, so they carry their data by value and hold the object by a weak reference.
 * The device info must be set beforehand, as both directions use it.
 */
#include "footctl/flows/PedlLayoutFiles.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/OutsideFileName.h"
#include "core/SaveFileChoice.h"
#include "device/link/DeviceModelTables.h"
#include "device/manager/roles/PedlOps.h"
#include "footctl/PedlEditorDevice.h"
#include "footctl/PedlLayoutFile.h"
#include "footctl/flows/PedlSwitchDialogs.h"
#include "model/settings/Era3GlobalConfiguration.h"

namespace
{
/** The folder of a chosen file, ending in the separator. */
juce::String FolderOf (const juce::File& file)
{
    return file.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
}
} // namespace

PedlLayoutFiles::PedlLayoutFiles (PedlEditorDevice* device, Era3GlobalConfiguration* config, std::function<int()> layout)
    : m_device (device), m_config (config), m_layout (std::move (layout))
{
}

bool PedlLayoutFiles::IsNewerFirmware (const DEVICE_INFO& file, const DEVICE_INFO& device)
{
    // Clearing 0x40 makes major 0x42 count as 2. Against a device on 2.4, a file from 0x42.5 is
    // then newer by its minor, while one from 1.9 is not, because the minor counts only between
    // equal majors.
    const auto major = [] (const DEVICE_INFO& i) { return (uint16_t) (i.major & ~0x40u); };
    return major (file) > major (device) || (major (file) == major (device) && file.minor > device.minor);
}

juce::String PedlLayoutFiles::ModelQuestion (int model)
{
    const auto name = LookupIdName (DEVICE_MODEL_NAMES, model);
    if (name.isNotEmpty())
        return "The selected layout is from the " + name + " and may not be compatible. Continue ? ";
    return "The selected layout is from an unknown model (" + juce::String (model)
           + ") and may not be compatible. Continue?";
}

// Import and export remember separate folders, so choosing a file for one does not move the other.
juce::String PedlLayoutFiles::LastFolder (bool import)
{
    juce::String folder;
    if (m_config == nullptr)
        folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName();
    else if (import)
        m_config->GetMruImportDirectory (folder);
    else
        m_config->GetMruDirectory (folder);
    return folder;
}

void PedlLayoutFiles::Export (const juce::Array<PEDL_LAYOUT>& layouts)
{
    auto folder = LastFolder (false);
    // The remembered folder may lack its final separator, which is added because the folder is
    // passed on as text below.
    if (! folder.endsWith (juce::File::getSeparatorString()))
        folder += juce::File::getSeparatorString();
    juce::String proposal;
    // A single layout lends the file its own name; another count gets the common name
    // "all-layouts".
    if (layouts.size() == 1)
        proposal = OutsideNameFile (juce::File (folder), layouts.getFirst().name, {}, "layout").getFullPathName();
    else
        MakeUniqueFile (folder, "all-layouts", kPedlLayoutExtension, true, proposal);

    // Copied now, so the file is written under the identity the device had when the export began,
    // even if SetDeviceInfo runs while the chooser is open.
    const DEVICE_INFO device = m_info;
    auto write = [device, layouts] (juce::File file) {
        const auto result = WritePedlLayoutFile (device, file, layouts);
        if (result.failed())
            PedlSwitchDialogs::Warn (result.getErrorMessage());
        else
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, PedlSwitchDialogs::kTitle,
                                        "Saved " + juce::String (layouts.size()) + (layouts.size() == 1 ? " layout" : " layouts")
                                            + " to\n" + file.getFullPathName());
    };
    ChooseFileToSave ("Export Layout", juce::File (proposal), juce::String ("*") + kPedlLayoutExtension,
                      [weak = juce::WeakReference<PedlLayoutFiles> (this), write] (juce::File chosen) {
                          // An empty file means the user cancelled. If this object has gone
                          // meanwhile, nothing is written either.
                          if (chosen == juce::File() || weak == nullptr)
                              return;
                          if (weak->m_config != nullptr)
                              weak->m_config->m_mruDirectory = FolderOf (chosen);
                          write (chosen);
                      });
}

void PedlLayoutFiles::Import (bool all)
{
    const auto folder = LastFolder (true);
    Dialogs::Get().ChooseFile (false, "Import Layout", juce::File (folder), juce::String ("*") + kPedlLayoutExtension,
                               [weak = juce::WeakReference<PedlLayoutFiles> (this), all] (juce::File chosen) {
                                   if (chosen == juce::File() || weak == nullptr)
                                       return;
                                   if (weak->m_config != nullptr)
                                       weak->m_config->m_mruDirImport = FolderOf (chosen);
                                   weak->ImportFile (chosen, all);
                               });
}

void PedlLayoutFiles::ImportFile (const juce::File& file, bool all)
{
    juce::Array<PEDL_LAYOUT> layouts;
    DEVICE_INFO fileDevice;
    // On success this fills the layouts and the identity of the device that saved them, which the
    // questions below compare with m_info.
    const auto read = ReadPedlLayoutFile (m_info, file, layouts, fileDevice);
    if (read.failed())
    {
        PedlSwitchDialogs::Warn (read.getErrorMessage());
        return;
    }
    // Before any question: there is nothing to ask about.
    if (layouts.isEmpty())
    {
        PedlSwitchDialogs::Warn ("The selected file holds no layout: it is not a layout file.");
        return;
    }
    // Holds its own copy of the layouts: the local array ends with this method, while the answer
    // to a question can come later.
    auto paste = [weak = juce::WeakReference<PedlLayoutFiles> (this), all, layouts] {
        if (weak != nullptr)
            weak->Paste (all, layouts);
    };
    // The model is checked first, so a file from another model with newer firmware brings only the
    // model question.
    if (fileDevice.model != m_info.model)
        PedlSwitchDialogs::Confirm (ModelQuestion (fileDevice.model), paste);
    else if (IsNewerFirmware (fileDevice, m_info))
        PedlSwitchDialogs::Confirm ("The selected layout was saved from a newer firmware and may not be compatible. Continue?",
                                    paste);
    else
        paste();
}

void PedlLayoutFiles::Paste (bool all, const juce::Array<PEDL_LAYOUT>& layouts)
{
    // A single import needs exactly one layout, as it has one target; a file of three is refused
    // here before the device is touched.
    if (! all && layouts.size() != 1)
    {
        PedlSwitchDialogs::Warn ("The selected layout file is an 'All Layouts' file.\nPlease use \"Import All Layouts...\" to import this file.");
        return;
    }
    if (all && layouts.size() < 2)
    {
        PedlSwitchDialogs::Warn ("The selected layout file contains only 1 layout.\nPlease use \"Import Layout...\" to import this file.");
        return;
    }
    // The target layout is asked for only now, so a paste goes to the layout shown after the
    // questions, not the one shown when the import began. Without a device or its ops nothing is
    // sent.
    if (auto* ops = m_device != nullptr ? m_device->GetPedlOps() : nullptr)
        ops->PasteLayouts (all ? kAllLayouts : m_layout(), layouts);
}
