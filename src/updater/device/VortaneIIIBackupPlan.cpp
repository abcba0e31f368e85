/*
 * Turns a backup selection into a queue of steps and then into device requests, one per call.
 * Build fills the queue and keeps the selection and stamp; Next reads them, so Build must run
 * first. Each Next call hands out one transaction for the front step, and a counter remembers the
 * slot reached within it. When the queue is empty Next returns null and the backup is over.
 */
#include "updater/device/VortaneIIIBackupPlan.h"

#include "device/link/DeviceMessages.h"
#include "device/link/TransferMessages.h"

namespace
{
constexpr int kPresetsPerBank = 128;
constexpr int kUserCabSlots = 1024;
constexpr int kPlenixCabSlots = 64;
constexpr int kEditBufferBank = 127;
constexpr int kUserBank1 = 2, kUserBank2 = 3, kPlenixBank = 6;

/** Bank id and 0-based slot of the selection's packed, 1-based user cab. */
std::pair<int, int> UserCabBankAndSlot (int32_t userCab)
{
    if (userCab < 1)
        return { -1, -1 };
    // Number 2049 gives bank 2, slot 0, and 6145 gives bank 6, slot 0. The -1 pair returned above
    // for numbers under 1 matches no bank, so such a selection is dropped.
    return { (userCab - 1) / kUserCabSlots, (userCab - 1) % kUserCabSlots };
}

// Bank 3 counts only on a device that has the second user bank. A cab in a bank other than these
// three adds no step.
bool BacksUpUserCab (const BACKUP_SELECTION& s, const BACKUP_DEVICE& device)
{
    const int bank = UserCabBankAndSlot (s.userCab).first;
    return bank == kPlenixBank || bank == kUserBank1 || (bank == kUserBank2 && device.secondCabBank);
}
} // namespace

// The order of the pushes is the order in which the files are made. Building again drops the steps
// left from an earlier plan and restarts the counter.
void VortaneIIIBackupPlan::Build (const BACKUP_SELECTION& selection, const BACKUP_DEVICE& device, const juce::String& stamp)
{
    m_selection = selection;
    m_stamp = stamp;
    m_steps.clear();
    m_counter = 0;

    const auto& s = selection;
    if (s.system)
        m_steps.push_back (STEP_SYSTEM);
    if (s.editBuffer)
        m_steps.push_back (STEP_EDIT_BUFFER);
    // Relies on the eight preset bank steps being consecutive values, as Next does when it
    // subtracts the first one to get the bank back.
    for (int b = 0; b < 8; ++b)
        if (s.presetBank[b])
            m_steps.push_back (STEP_PRESET_BANK_A + b);
    if (s.cabBank1)
        m_steps.push_back (STEP_USER_CAB_BANK_1);
    if (s.cabBank2 && device.secondCabBank)
        m_steps.push_back (STEP_USER_CAB_BANK_2);
    if (s.cabBankPX)
        m_steps.push_back (STEP_PLENIX_CAB_BANK);
    // A number below the device's first preset names no preset.
    if (s.singlePreset && s.presetNumber - device.presetOffset >= 0)
        m_steps.push_back (STEP_SINGLE_PRESET);
    if (s.singleUserCab && BacksUpUserCab (s, device))
        m_steps.push_back (STEP_SINGLE_USER_CAB);
    // Without NAM slots (old firmware, or the limits not read yet) there is nothing to
    // read, and a bank of no slots would never end.
    if (device.namSlots > 0)
    {
        if (s.singleNamModel && s.namModel >= 1 && s.namModel <= device.namSlots)
            m_steps.push_back (STEP_SINGLE_NAM_MODEL);
        if (s.namBank)
            m_steps.push_back (STEP_NAM_BANK);
    }
}

std::unique_ptr<SysExTransaction> VortaneIIIBackupPlan::Next (const BACKUP_DEVICE& device, juce::String& namePrefix,
                                                              juce::String& fileName, juce::String& progressText,
                                                              double& progress, bool& fileComplete)
{
    // Every output is reset before the empty-queue return, so no text from the previous call
    // survives. Progress stays at -1 for steps of a single request, which have no fraction to
    // show.
    namePrefix = {};
    fileName = {};
    progressText = {};
    progress = -1.0;
    fileComplete = false;

    const juce::String modelPrefix (device.revision2 ? "IIIMk2-" : "III-");
    if (m_steps.empty())
        return nullptr;

    const int32_t step = m_steps.front();
    const int c = m_counter;
    const uint8_t model = device.model;
    auto t = std::make_unique<SysExTransaction> (3000);
    int count = 1; // requests of the step
    bool append = false;

    // One request of a step of many: the counter moves and the fraction follows it.
    const auto ofMany = [&] (int stepCount) {
        count = stepCount;
        append = true;
        // Counts the request being built as done: of 128, the first gives 1/128 and the last
        // exactly 1.
        progress = (double) (c + 1) / (double) stepCount;
    };

    if (step >= STEP_PRESET_BANK_A && step <= STEP_PRESET_BANK_H)
    {
        const int b = step - STEP_PRESET_BANK_A;
        const auto letter = (juce::juce_wchar) ('A' + b);
        BuildRequestPresetDump (*t, model, b, c, 0);
        fileName = modelPrefix + m_stamp + "-bank-" + juce::String::charToString (letter) + ".syx";
        // The patch number shown is the device's own numbering: bank B, counter 4 and offset 1
        // give 4 + 1 + 128 = 133, shown as 5 of 128.
        progressText = "Bank " + juce::String::charToString (letter) + ", patch "
                       + juce::String (c + device.presetOffset + b * kPresetsPerBank) + " (" + juce::String (c + 1)
                       + " of " + juce::String (kPresetsPerBank) + ")";
        ofMany (kPresetsPerBank);
    }
    else if (step == STEP_SINGLE_PRESET)
    {
        // Preset 300 with offset 1 becomes n = 299, which is bank 2, slot 43. Build admitted the
        // preset only for n of 0 or more, so the same offset must be passed here.
        const int n = m_selection.presetNumber - device.presetOffset;
        BuildRequestPresetDump (*t, model, n / kPresetsPerBank, n % kPresetsPerBank, 1);
        // Only a prefix is given and fileName stays empty, so the caller has to complete the name.
        namePrefix = modelPrefix;
        progressText = "Preset";
    }
    else if (step == STEP_EDIT_BUFFER)
    {
        BuildRequestPresetDump (*t, model, kEditBufferBank, 0, 0);
        namePrefix = modelPrefix;
        progressText = "Preset";
    }
    else if (step == STEP_SYSTEM)
    {
        juce::MidiMessage request;
        BuildFunction67Request (request, model);
        t->SetRequest (request);
        fileName = modelPrefix + m_stamp + "-system+gb+pedl.syx";
        progressText = "System + Global Blocks + Pedl";
    }
    else if (step == STEP_USER_CAB_BANK_1 || step == STEP_USER_CAB_BANK_2)
    {
        const int k = step - 11;
        // The request takes one flat zero-based index across banks: k = 1 starts at 2048, which is
        // bank 2, slot 0 in the split used for single cabs.
        BuildRequestCabDump (*t, model, (k + 1) * kUserCabSlots + c);
        fileName = modelPrefix + m_stamp + "-user-cab-bank-" + juce::String (k) + ".syx";
        progressText = "User Cab Bank " + juce::String (k) + ": slot " + juce::String (c + 1) + " of "
                       + juce::String (kUserCabSlots);
        ofMany (kUserCabSlots);
    }
    else if (step == STEP_PLENIX_CAB_BANK)
    {
        BuildRequestHighResCabDump (*t, model, kPlenixBank, c);
        fileName = modelPrefix + m_stamp + "-user-cab-bank-px.syx";
        progressText = "User Cab Bank PX: slot " + juce::String (c + 1) + " of " + juce::String (kPlenixCabSlots);
        ofMany (kPlenixCabSlots);
    }
    else if (step == STEP_SINGLE_USER_CAB)
    {
        // The two requests address a cab differently: the high-resolution one takes bank and slot,
        // the other the flat index, hence the one-based number less 1.
        const auto [bank, slot] = UserCabBankAndSlot (m_selection.userCab);
        if (bank == kPlenixBank)
            BuildRequestHighResCabDump (*t, model, kPlenixBank, slot);
        else
            BuildRequestCabDump (*t, model, m_selection.userCab - 1);
        namePrefix = modelPrefix;
        progressText = bank == kPlenixBank ? "Plenix(tm) User Cab" : "User Cab";
    }
    else if (step == STEP_NAM_BANK)
    {
        BuildRequestNamModelDump (*t, model, 0, c);
        fileName = modelPrefix + m_stamp + "-nam-bank.syx";
        progressText = "NAM Bank: slot " + juce::String (c + 1) + " of " + juce::String (device.namSlots);
        // Build queues this step only with slots present, but the device is passed anew on each
        // call. Should the count have dropped to 0, the floor of 1 avoids dividing by zero and
        // ends the step with this request.
        ofMany (juce::jmax (1, device.namSlots));
    }
    else // STEP_SINGLE_NAM_MODEL
    {
        // The selection counts models from 1 and the request from 0, so model 1 asks for index 0.
        BuildRequestNamModelDump (*t, model, 0, m_selection.namModel - 1);
        namePrefix = modelPrefix + "nam-";
        progressText = "NAM Model";
    }

    t->SetAppendToFile (append);
    // Moves on when the request is built, not when it is answered, so a further call asks for the
    // following slot rather than repeating this one.
    m_counter = (uint16_t) (c + 1);
    // ">=" rather than "==": a count that shrank under a running step still ends it.
    if (c + 1 >= count)
    {
        // The flag comes with the step's last request, before its reply exists, so the file is
        // complete only once the returned transaction has finished.
        m_steps.erase (m_steps.begin());
        m_counter = 0;
        fileComplete = true;
    }
    return t;
}
