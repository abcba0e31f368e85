#pragma once

#include "model/settings/GlobalConfiguration.h"

#include <array>

/** The settings of the third-generation device family, the eight polling intervals
    derived from the refresh rate and the polling pause counter. Message thread. */
class Era3GlobalConfiguration : public GlobalConfiguration
{
public:
    static constexpr int kNumPollIntervals = 8;

    Era3GlobalConfiguration (const juce::String& defaultMidiIn, const juce::String& defaultMidiOut,
                             const juce::String& colourFileName, const Folders& folders);
    ~Era3GlobalConfiguration() override;

    void Load() override;
    bool Save() override;

    void ClearPollIntervals();
    void UpdatePollIntervals();
    /** false pauses, true resumes; pauses nest and the counter never goes below 0. */
    void AdjustPollingPause (bool resume);
    bool IsPollingPaused() const { return m_pollingPause > 0; }
    int GetPollingPauseCount() const { return m_pollingPause; }

    // Family keys, in file order.
    bool m_exportStripGlobals = false, m_snapshotStripGlobals = false, m_promptEdited = false;
    bool m_defaultAllBanks = true;
    int m_pedlDevice = 0;
    bool m_promptPedlMlm = true, m_promptManagerSave = true, m_defaultAmpIdeal = false;
    bool m_refreshScratchpads = true;
    bool m_readPresetsAtStartup = false, m_readCabsAtStartup = false;
    bool m_presetPickerSort = false, m_presetPickerPedlBanks = false;
    int m_globalRefreshRate = 1;
    juce::String m_levelingWindowState, m_metersWindowState;
    int m_metersEnabledSections = 1;
    juce::String m_presetMru;
    int m_knobContrast = 3;

    // Not keys of the file.
    std::array<int32_t, kNumPollIntervals> m_pollIntervals {};
    uint16_t m_deviceValue2 = 0;

protected:
    // The connected model's defaults of READ_PRESETS_AT_STARTUP and READ_CABS_AT_STARTUP.
    bool m_readPresetsDefault = false, m_readCabsDefault = false;

private:
    int32_t m_pollingPause = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3GlobalConfiguration)
};
