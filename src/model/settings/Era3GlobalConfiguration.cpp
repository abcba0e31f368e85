/*
 * Moves the device family's own keys between the members and the settings file that the base class
 * opens, and turns the refresh rate into polling intervals. Load reads the family keys, lets the
 * base class read its own, then rebuilds the intervals from the rate. Save hands the family values
 * to the file object and leaves the disk write to the base Save. The pause counter stands apart:
 * loading or clearing the intervals does not change it.
 */
#include "model/settings/Era3GlobalConfiguration.h"

Era3GlobalConfiguration::Era3GlobalConfiguration (const juce::String& defaultMidiIn,
                                                  const juce::String& defaultMidiOut,
                                                  const juce::String& colourFileName, const Folders& folders)
    : GlobalConfiguration (defaultMidiIn, defaultMidiOut, colourFileName, folders)
{
}

Era3GlobalConfiguration::~Era3GlobalConfiguration() = default;

void Era3GlobalConfiguration::Load()
{
    auto& f = GetUserSettings();

    m_exportStripGlobals = f.getBoolValue ("EXPORT_STRIP_GLOBALS", false);
    m_snapshotStripGlobals = f.getBoolValue ("SNAPSHOT_STRIP_GLOBALS", false);
    m_promptEdited = f.getBoolValue ("PROMPT_EDITED", false);
    m_defaultAllBanks = f.getBoolValue ("DEFAULT_ALL_BANKS", true);
    m_pedlDevice = f.getIntValue ("PEDL_DEVICE", 0);
    m_promptPedlMlm = f.getBoolValue ("PROMPT_PEDL_MLM", true);
    m_promptManagerSave = f.getBoolValue ("PROMPT_MANAGER_SAVE", true);
    m_defaultAmpIdeal = f.getBoolValue ("DEFAULT_AMP_IDEAL", false);
    m_refreshScratchpads = f.getBoolValue ("REFRESH_SCRATCHPADS", true);
    // The fallbacks here are protected members, so a derived class has to set them before Load
    // runs. A stored key wins over them.
    m_readPresetsAtStartup = f.getBoolValue ("READ_PRESETS_AT_STARTUP", m_readPresetsDefault);
    m_readCabsAtStartup = f.getBoolValue ("READ_CABS_AT_STARTUP", m_readCabsDefault);
    m_presetPickerSort = f.getBoolValue ("PRESET_PICKER_SORT", m_presetPickerSort);
    m_presetPickerPedlBanks = f.getBoolValue ("PRESET_PICKER_PEDL_BANKS", m_presetPickerPedlBanks);
    // Clamped to the nearest bound: a stored 0 gives 1 and a stored 9 gives 3.
    m_globalRefreshRate = juce::jlimit (1, 3, f.getIntValue ("GLOBAL_REFRESH_RATE", 1));
    m_levelingWindowState = f.getValue ("LEVELING_WINDOW_STATE", m_levelingWindowState);
    m_metersWindowState = f.getValue ("METERS_WINDOW_STATE", m_metersWindowState);
    m_metersEnabledSections = f.getIntValue ("METERS_ENABLED_SECTIONS", 1);
    m_presetMru = f.getValue ("PRESET_MRU", m_presetMru);
    m_knobContrast = f.getIntValue ("KNOB_CONTRAST", 3);
    // Here a value out of range takes the default and not the nearest bound: a stored 0 gives 3.
    if (m_knobContrast < 1 || m_knobContrast > 3)
        m_knobContrast = 3;

    GlobalConfiguration::Load();
    UpdatePollIntervals();
}

bool Era3GlobalConfiguration::Save()
{
    auto& f = GetUserSettings();

    SetFlag (f, "EXPORT_STRIP_GLOBALS", m_exportStripGlobals);
    SetFlag (f, "SNAPSHOT_STRIP_GLOBALS", m_snapshotStripGlobals);
    SetFlag (f, "PROMPT_EDITED", m_promptEdited);
    SetFlag (f, "DEFAULT_ALL_BANKS", m_defaultAllBanks);
    f.setValue ("PEDL_DEVICE", m_pedlDevice);
    SetFlag (f, "PROMPT_PEDL_MLM", m_promptPedlMlm);
    SetFlag (f, "PROMPT_MANAGER_SAVE", m_promptManagerSave);
    SetFlag (f, "DEFAULT_AMP_IDEAL", m_defaultAmpIdeal);
    SetFlag (f, "REFRESH_SCRATCHPADS", m_refreshScratchpads);
    SetFlag (f, "READ_PRESETS_AT_STARTUP", m_readPresetsAtStartup);
    SetFlag (f, "READ_CABS_AT_STARTUP", m_readCabsAtStartup);
    SetFlag (f, "PRESET_PICKER_SORT", m_presetPickerSort);
    SetFlag (f, "PRESET_PICKER_PEDL_BANKS", m_presetPickerPedlBanks);
    f.setValue ("GLOBAL_REFRESH_RATE", m_globalRefreshRate);
    f.setValue ("LEVELING_WINDOW_STATE", m_levelingWindowState);
    f.setValue ("METERS_WINDOW_STATE", m_metersWindowState);
    f.setValue ("METERS_ENABLED_SECTIONS", m_metersEnabledSections);
    f.setValue ("PRESET_MRU", m_presetMru);
    f.setValue ("KNOB_CONTRAST", m_knobContrast);

    // Has to come last, because the base Save writes the file to disk; a value set after it would
    // miss that write.
    return GlobalConfiguration::Save();
}

void Era3GlobalConfiguration::ClearPollIntervals()
{
    m_pollIntervals.fill (0);
}

// Has to be called again after a direct change of m_globalRefreshRate, since the intervals do not
// follow the member by themselves.
void Era3GlobalConfiguration::UpdatePollIntervals()
{
    const int r = m_globalRefreshRate;
    // Rate 1 gives 750, 500, 100, 33, 33, 600, 100, 500. Rate 3 triples all but the first two,
    // which are fixed: 300, 99, 99, 1800, 300, 1500.
    m_pollIntervals = { 750, 500, r * 100, r * 33, r * 33, r * 600, r * 100, r * 500 };
}

void Era3GlobalConfiguration::AdjustPollingPause (bool resume)
{
    // Two pauses and one resume leave the count at 1, still paused. A resume at 0 is dropped, so
    // it cannot cancel a later pause.
    if (! resume)
        ++m_pollingPause;
    else if (m_pollingPause > 0)
        --m_pollingPause;
}
