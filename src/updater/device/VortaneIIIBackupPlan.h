#pragma once

#include "device/link/SysExTransaction.h"
#include "updater/device/BackupSelection.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** What the backup plan needs to know of the connected device. */
struct BACKUP_DEVICE
{
    uint8_t model = 0x10;
    bool revision2 = false;     // 1024 presets: file names start "IIIMk2-"
    int32_t presetOffset = 0;   // the device's preset numbering offset, 0 or 1
    bool secondCabBank = false;
    int32_t namSlots = 0;
};

/** A Vortane III backup as steps of device requests, one request at a time, each with
    the file its reply goes to and a progress text. Owned by the device description;
    message thread. */
class VortaneIIIBackupPlan
{
public:
    enum BACKUP_STEP : int32_t
    {
        STEP_PRESET_BANK_A = 1, // to 8: bank H
        STEP_PRESET_BANK_H = 8,
        STEP_SINGLE_PRESET = 9,
        STEP_EDIT_BUFFER = 10,
        STEP_SYSTEM = 11,
        STEP_USER_CAB_BANK_1 = 12,
        STEP_USER_CAB_BANK_2 = 13,
        STEP_PLENIX_CAB_BANK = 14,
        STEP_SINGLE_USER_CAB = 15,
        STEP_NAM_BANK = 16,
        STEP_SINGLE_NAM_MODEL = 17
    };

    VortaneIIIBackupPlan() = default;

    /** Replaces the plan by the steps of the selection on that device, under the stamp. */
    void Build (const BACKUP_SELECTION& selection, const BACKUP_DEVICE& device, const juce::String& stamp);
    /** The next request, or null once the plan is done; see firmletDevice. */
    std::unique_ptr<SysExTransaction> Next (const BACKUP_DEVICE& device, juce::String& namePrefix, juce::String& fileName,
                                            juce::String& progressText, double& progress, bool& fileComplete);

    const std::vector<int32_t>& GetSteps() const { return m_steps; }
    const juce::String& GetStamp() const { return m_stamp; }

private:
    BACKUP_SELECTION m_selection;
    juce::String m_stamp;
    std::vector<int32_t> m_steps;
    uint16_t m_counter = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortaneIIIBackupPlan)
};
