/*
 * Sorts a dropped file into preset, cab, NAM model or firmware and returns the fixed text for that
 * kind. The SysEx type found in the bytes decides first. The name's extension is looked at only
 * when the bytes settle nothing, and an empty string comes back when neither tells.
 */
#include "editor/grid/flows/BlockDropWords.h"

#include "device/link/DeviceModelTables.h"

namespace
{
const char* const kPreset = "This is a preset file, not a block file.\n"
                            "To open it, drop it on the preset name above the grid, or use Preset > Import Preset...";
const char* const kCab = "This is a cab IR, not a block file.\n"
                         "It goes into a user cab slot: drop it on a cab's name in a CAB block's page, "
                         "or use Tools > Manage Cabs.";
const char* const kNam = "This is a NAM model, not a block file.\n"
                         "A NAM model is installed from a NAM Player block: drop it on a NAM Player, "
                         "or use Tools > Manage NAM.";
const char* const kFirmware = "This is a firmware or system file, not a block file.\n"
                              "It is sent to the unit with Tools > Firmlet...";
} // namespace

juce::String WhereADroppedFileGoes (const juce::String& fileName, const juce::MemoryBlock& bytes)
{
    switch (GetSysExFileType (bytes))
    {
        case SYSEX_FILE_PRESET:
        case SYSEX_FILE_PRESET_BANK:
        case SYSEX_FILE_PRESET_BUNDLE:
        case SYSEX_FILE_PRESET_BUNDLE_BANK: return kPreset;
        case SYSEX_FILE_CAB:
        case SYSEX_FILE_CAB_BANK: return kCab;
        case SYSEX_FILE_NAM_MODEL:
        case SYSEX_FILE_NAM_MODEL_BANK: return kNam;
        case SYSEX_FILE_SYSTEM:
        case SYSEX_FILE_FIRMWARE:
        case SYSEX_FILE_SPHEROVA: return kFirmware;
        // Leaving the switch instead of returning is what lets a file that is no known SysEx, such
        // as a .wav, reach the extension test below.
        case SYSEX_FILE_UNKNOWN: break;
    }
    // The last extension counts, in any case: "Amp.v2.NAM" gives ".nam". The dot is checked first
    // because fromLastOccurrenceOf returns the whole name when there is none.
    const auto extension = fileName.containsChar ('.') ? fileName.fromLastOccurrenceOf (".", true, false).toLowerCase()
                                                       : juce::String();
    if (extension == ".wav" || extension == ".ir")
        return kCab;
    if (extension == ".nam")
        return kNam;
    if (extension == ".vexlbundle")
        return kPreset;
    return {};
}
