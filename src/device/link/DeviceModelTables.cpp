/*
 * Answers questions about a device from its model id: its name, version text, preset and cab
 * capacities, and which other models it can share data with. Capacities combine fixed numbers with
 * the limits the device reported, and the limits may be null. It also tells what a sysex file
 * holds: the image is split into messages, these are counted by function, and the counts are
 * matched against a chain of rules whose order matters. Beyond constant tables there is no shared
 * state.
 */
#include "device/link/DeviceModelTables.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

// The rows are not in id order (10 stands before 6), so look a model up by id and not by index.
// The -1 row ends the search and must stay last.
const ID_NAME DEVICE_MODEL_NAMES[] = {
    { 0, "Vortane Standard" },  { 1, "Vortane Ultra" }, { 2, "Plektron Original/MK II" }, { 3, "Vortane II Original/MK II" },
    { 4, "Plektron MK3" },      { 5, "Vessa8" },        { 10, "Vessa8 MK II" },           { 6, "Vortane II XL" },
    { 7, "Vortane II XL+" },    { 8, "Ulme8" },         { 16, "Vortane III" },            { 17, "Kova3" },
    { 18, "Kova9" },            { 20, "Plek4" },        { 21, "Tarn4" },                  { -1, nullptr },
};

namespace
{
// Indexed by the value of SYSEX_FILE_TYPE, so the order must follow that enum; entry 0 also serves
// values out of range.
const char* const kFileTypeTexts[] = { "<unknown file type>", "Cab File",           "Cab-Bank File",           "Preset File",
                                       "Preset-Bank File",    "System File",        "Preset Bundle File",      "Preset Bundle Bank File",
                                       "Firmware File",       "NAM Model File",     "NAM Model-Bank File",     "Spherova File" };

const ID_NAME* FindModel (int model)
{
    for (const auto* row = DEVICE_MODEL_NAMES; row->id != -1; ++row)
        if (row->id == model)
            return row;
    return nullptr;
}

bool IsEra3Model (int model) { return model == 16 || model == 17 || model == 18 || model == 20 || model == 21; }

// Messages found in a file: f bundle markers, w preset headers, y preset ends, z and e cab headers
// and ends, t and v NAM headers and ends, r Spherova cabs, n and m firmware headers and ends. The
// system flag overrides the counts.
struct FunctionCounts
{
    int f = 0, w = 0, y = 0, z = 0, e = 0, t = 0, v = 0, r = 0, n = 0, m = 0;
    bool system = false;
};

FunctionCounts CountFunctions (const juce::MemoryBlock& image, uint8_t model)
{
    FunctionCounts c;
    SysExMessageSplitter splitter;
    splitter.SetData (image.getData(), (int) image.getSize(), model);
    juce::MemoryBlock bytes;
    while (splitter.GetNextMessage (bytes))
    {
        const auto message = MakeSysExMessage (bytes);
        switch (GetSysExFunction (message))
        {
            case FUNC_BUNDLE_MARKER: ++c.f; break;
            case FUNC_PRESET_HEADER:
            {
                int bank = 0, number = 0, words = 0;
                // An unreadable preset header stops the count; what was found before it still
                // decides the type.
                if (! ReadPresetDumpHeader (message, bank, number, words))
                    return c;
                ++c.w;
                // With 128 programs to a bank, the 384 presets of model 3 fill banks 0 to 2 and
                // the 768 of models 6 and 7 banks 0 to 5. The bank tested here is the first one
                // past them and marks a system file.
                if ((model == 3 && bank == 3) || ((model == 6 || model == 7) && bank == 6))
                    c.system = true;
                break;
            }
            case FUNC_PRESET_END: ++c.y; break;
            case FUNC_CAB_HEADER: case FUNC_HIGHRES_CAB_HEADER: ++c.z; break;
            case FUNC_CAB_END: case FUNC_HIGHRES_CAB_END: ++c.e; break;
            case FUNC_NAM_HEADER: ++c.t; break;
            case FUNC_NAM_END: ++c.v; break;
            case FUNC_SPHEROVA_CAB: ++c.r; break;
            case FUNC_FIRMWARE_HEADER: ++c.n; break;
            case FUNC_FIRMWARE_END: ++c.m; break;
            case FUNC_TRANSFER_COUNT_LEGACY: c.system = true; break;
            default: break;
        }
    }
    return c;
}
} // namespace

juce::String GetSysExFileTypeText (SYSEX_FILE_TYPE type)
{
    const int index = juce::isPositiveAndBelow ((int) type, (int) std::size (kFileTypeTexts)) ? (int) type : 0;
    return kFileTypeTexts[index];
}

juce::String GetDeviceModelName (int model)
{
    const auto* row = FindModel (model);
    return row != nullptr ? juce::String (row->name) : juce::String();
}

bool FormatFirmwareVersion (const DEVICE_INFO& info, juce::String& deviceName, juce::String& versionText, const DEVICE_CAPS* caps)
{
    const auto* row = FindModel (info.model);
    if (row == nullptr)
    {
        // Both texts are filled for an unknown model too; the false answer just says that the name
        // is a substitute.
        deviceName = juce::String::formatted ("Device Id %d", (int) info.model);
        versionText = juce::String::formatted ("%.2f", (double) info.version);
        return false;
    }

    deviceName = row->name;
    if (info.model == 16 && caps != nullptr && caps->words[4] == 1024)
        deviceName << " mk II";

    const int major = (int) info.major;
    const int minor = (int) info.minor;
    if (IsEra3Model (info.model))
    {
        // The beta bit is taken out of the number and shown as a suffix; %02d keeps minor 4 as
        // ".04".
        versionText = juce::String::formatted ("%d.%02d", major & ~(int) kFirmwareBetaBit, minor);
        if (major & (int) kFirmwareBetaBit)
            versionText << " - beta";
    }
    else if (info.model == 3 || info.model == 6 || info.model == 7)
    {
        // The higher range is tested first. Major 31 with minor 5 reads "Tesmo 1.05" and major 21
        // "Glimra 1.05"; major 30 still belongs to the second range and gives "Glimra 10.05".
        if (major > 30)
            versionText = "Tesmo" + juce::String::formatted (" %.2f", major - 30 + minor / 100.0);
        else if (major >= 21)
            versionText = "Glimra" + juce::String::formatted (" %.2f", major - 20 + minor / 100.0);
        else
            versionText = juce::String::formatted ("%.2f", (double) info.version);
    }
    else
        versionText = juce::String::formatted ("%.2f", (double) info.version);
    return true;
}

SYSEX_FILE_TYPE GetSysExFileType (const juce::MemoryBlock& image)
{
    uint8_t model = 0;
    if (image.getSize() <= 5 || ! ParseSysExHeaderModel (image, model))
        return SYSEX_FILE_UNKNOWN;

    const auto c = CountFunctions (image, model);

    if (c.system)
        return SYSEX_FILE_SYSTEM;
    // The bundle rules come before the preset and cab rules and ignore the cab counts, so a bundle
    // that carries cabs is still a bundle.
    if (c.f == 1 && c.w == 1 && c.y == 1)
        return SYSEX_FILE_PRESET_BUNDLE;
    if (c.f >= 2 && c.w > 0 && c.y == c.w)
        return SYSEX_FILE_PRESET_BUNDLE_BANK;
    if (! (c.f == 1 && c.w == 1))
    {
        if (c.w == 1 && c.y == 1 && c.z == 0 && c.e == 0)
            return SYSEX_FILE_PRESET;
        // Three headers with three ends and no cab messages make a bank; with two ends the counts
        // differ and the file ends up unknown.
        if (c.f < 2 && c.w > 0 && c.y == c.w && c.z == 0 && c.e == 0)
            return SYSEX_FILE_PRESET_BANK;
        if (c.w == 0 && c.y == 0 && c.z == 1 && c.e == 1)
            return SYSEX_FILE_CAB;
        if (c.w == 0 && c.y == 0 && c.z == c.e && c.z > 0)
            return SYSEX_FILE_CAB_BANK;
    }
    if (c.n == 1 && c.m == 1)
    {
        if (c.w == 0 && c.z == 0)
            return SYSEX_FILE_FIRMWARE;
        if (c.t == 1 && c.v == 1)
            return SYSEX_FILE_UNKNOWN;
    }
    else if (c.t == 1 && c.v == 1)
        return c.w == 0 && c.n == 0 && c.z == 0 ? SYSEX_FILE_NAM_MODEL : SYSEX_FILE_UNKNOWN;

    // With fewer than two NAM headers or ends, Spherova is the one type left, and it allows no
    // preset, firmware, cab or NAM header beside it.
    if (c.t < 2 || c.v < 2)
        return c.r > 0 && c.w == 0 && c.n == 0 && c.z == 0 && c.t == 0 ? SYSEX_FILE_SPHEROVA : SYSEX_FILE_UNKNOWN;
    if (c.t == c.v)
        return c.w == 0 && c.y == 0 && c.z == 0 && c.e == 0 ? SYSEX_FILE_NAM_MODEL_BANK : SYSEX_FILE_UNKNOWN;
    return SYSEX_FILE_UNKNOWN;
}

void DescribeSysExFile (const juce::MemoryBlock& image, juce::String& text)
{
    uint8_t model = 0;
    // An unreadable header gives "<unknown device>", while a readable model without a table row
    // gives an empty name.
    const juce::String device = ParseSysExHeaderModel (image, model) ? GetDeviceModelName (model) : juce::String ("<unknown device>");
    text = "Device:        " + device + "\n" + "File Type:    " + GetSysExFileTypeText (GetSysExFileType (image));
}

int GetNumPresets (const DEVICE_INFO& info, const DEVICE_CAPS* caps)
{
    switch (info.model)
    {
        case 3: return 384;
        case 5: case 10: return 128;
        // The larger count starts at 15.04: 15.03 gives 512, 15.04 and 16.00 give 768.
        case 6: case 7: return (info.major > 15 || (info.major == 15 && info.minor >= 4)) ? 768 : 512;
        case 8: case 17: case 18: return 512;
        case 16: return caps != nullptr && caps->words[4] != 0 ? caps->words[4] : 512;
        // Without the reported limits the count is unknown, so callers must expect -1.
        default: return caps != nullptr ? caps->words[4] : -1;
    }
}

int GetNumCabChannels (const DEVICE_INFO& info)
{
    switch (info.model)
    {
        case 16: return 4;
        case 8: case 17: case 18: case 20: return 2;
        default: return 0;
    }
}

int GetNumCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS* caps)
{
    // Without limits this is 0, so models 3, 6 and 7 from major 20 on then report no slots, while
    // model 8 falls back to 512.
    const int word2 = caps != nullptr ? caps->words[2] : 0;
    switch (info.model)
    {
        case 3: return info.major < 20 ? 100 : word2;
        case 6: case 7: return info.major < 20 ? 512 : word2;
        case 8: return caps != nullptr ? word2 : 512;
        default:
            if (info.model >= 16)
                return caps != nullptr ? (uint16_t) (caps->words[1] + caps->words[2]) : 4096;
            return 0;
    }
}

bool AreModelsCompatible (uint8_t deviceModel, uint8_t dataModel, bool& differs)
{
    differs = false;
    if (deviceModel == dataModel)
        return true;
    // Each pair is device model, then data model, and direction counts: devices 6 and 7 take data
    // of model 3, but model 3 does not take theirs.
    static const uint8_t pairs[][2] = { { 5, 10 }, { 10, 5 }, { 6, 3 },   { 6, 7 },   { 7, 3 },   { 7, 6 },
                                        { 16, 17 }, { 16, 18 }, { 17, 16 }, { 17, 18 }, { 18, 16 }, { 18, 17 } };
    for (const auto& pair : pairs)
    {
        if (pair[0] == deviceModel && pair[1] == dataModel)
        {
            differs = true;
            return true;
        }
    }
    return false;
}

bool AreModelsInSameFamily (uint8_t modelA, uint8_t modelB, bool& differs)
{
    differs = false;
    if (modelA == modelB)
        return true;
    // Symmetric, unlike AreModelsCompatible, and not simply wider: 3 and 21 match here but not
    // there, while 5 and 10 match there but not here.
    const auto inFamily = [] (uint8_t m) { return m == 3 || m == 6 || m == 7 || m == 8 || (m >= 16 && m <= 18) || m == 20 || m == 21; };
    if (inFamily (modelA) && inFamily (modelB))
    {
        differs = true;
        return true;
    }
    return false;
}

bool SplitBankAndProgram (int presetNumber, int& bank, int& program)
{
    if (presetNumber < 0)
        return false;
    // Preset 300 gives bank 2 and program 44, as 2 * 128 + 44 = 300. The bank has no upper limit
    // here.
    bank = presetNumber >> 7;
    program = presetNumber & 0x7F;
    return true;
}
