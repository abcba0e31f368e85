#pragma once

#include "device/family/DeviceRecords.h"
#include "device/family/PedlRecords.h"

#include <juce_core/juce_core.h>

#include <functional>

class Era3GlobalConfiguration;
class PedlEditorDevice;

/** The switch editor's layout files: the export of what the device copied (the file name
    proposed, the chooser, the question before replacing), and the import (the chooser,
    the read, the compatibility questions, the paste through the device's PedlOps). Asks
    through the Dialogs seam and keeps the settings' last folders. Owned by
    PedlSwitchEditor; message thread. */
class PedlLayoutFiles
{
public:
    static constexpr int kAllLayouts = -1;

    /** config may be null; layout answers the layout shown when an import pastes. */
    PedlLayoutFiles (PedlEditorDevice* device, Era3GlobalConfiguration* config, std::function<int()> layout);

    /** The connected device's identity: files are read for it and written under it. */
    void SetDeviceInfo (const DEVICE_INFO& info) { m_info = info; }

    /** Asks where to save the layouts, then writes them and says where. */
    void Export (const juce::Array<PEDL_LAYOUT>& layouts);
    /** Asks for a file, then imports it; all: a file of all layouts. */
    void Import (bool all);
    /** The import after its file was chosen: read, the compatibility questions, the paste. */
    void ImportFile (const juce::File& file, bool all);

    /** A newer firmware: majors without the beta bit compared as 16-bit numbers, then minors. */
    static bool IsNewerFirmware (const DEVICE_INFO& file, const DEVICE_INFO& device);
    /** The question before importing a layout saved from another model: its name, or that
        it is unknown. */
    static juce::String ModelQuestion (int model);

private:
    /** The settings' last folder of exports or imports; the documents folder without settings. */
    juce::String LastFolder (bool import);
    void Paste (bool all, const juce::Array<PEDL_LAYOUT>& layouts);

    PedlEditorDevice* m_device;
    Era3GlobalConfiguration* m_config;
    std::function<int()> m_layout;
    DEVICE_INFO m_info;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PedlLayoutFiles)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlLayoutFiles)
};
