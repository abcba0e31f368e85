#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/ops/OpResult.h"
#include "editor/EditorPicker.h"
#include "exchange/Sharewell.h"

#include <memory>
#include <vector>

class Era3ControlManager;
class SharewellDevice;
class SkinManager;

/** The exchange's browser for the connected device: a downloaded preset goes to the edit
    buffer (audition) or to a preset slot picked in its own picker window, a cab to a
    scratchpad (audition) or a picked user cab slot. While an audition's transfer runs the
    controls are disabled; its end, a time-out, a reset or a close enables them again.
    Owned by the Sharewell window; message thread only. */
class Vort3SharewellDlg : public Sharewell, private DeviceEvents::Listener
{
public:
    /** `device` and `controls` may be null (nothing is sent, no badges); a null picker
        makes the dialog's own picker window ("PickerWindowSharewell", the dialog's size). */
    Vort3SharewellDlg (SkinManager* skin, GlobalConfiguration* settings, SharewellDevice* device,
                       Era3ControlManager* controls, std::unique_ptr<EditorPicker> picker = nullptr);
    ~Vort3SharewellDlg() override;

    void ResetSearch (bool reset) override;
    void ShowContent (bool show) override;
    void SendPresetToDevice (const juce::MemoryBlock& preset, bool audition) override;
    void SendCabToDevice (const juce::MemoryBlock& cab, bool audition, juce::uint16 scratchpadIndex) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void ChoosePresetTarget();
    void ChooseCabTarget();
    /** The number the device shows for its first preset. */
    void SetPresetNumberBase (int base) { m_presetNumberBase = base; }
    /** Forgets both transfers and enables the controls (close, disconnect). */
    void ClearSendMarks();

    bool IsPresetSendPending() const { return m_presetSendPending; }
    bool IsCabSendPending() const { return m_cabSendPending; }
    EditorPicker& GetPicker() { return *m_picker; }

    /** The picker's preset items: labels from `base`, zero-filled, two spaces after. */
    static std::vector<SLC_ITEM> MakePresetItems (const juce::StringArray& names, int base);
    /** The user cab slots as picker items (kind x 1024 + slot) and their banks. */
    static void MakeCabItems (SharewellDevice& device, const Era3ControlManager* controls,
                              std::vector<SLC_ITEM>& items, std::vector<PICKER_BANK>& banks);

private:
    void OnDeviceEvent (const DeviceEvent& event) override;
    void OnPickerResult();
    void TransferEnded (bool preset);
    void Listen (bool on);
    OpCompletion EndOf (bool preset);

    SharewellDevice* m_device;
    Era3ControlManager* m_controls;
    std::unique_ptr<EditorPicker> m_picker;
    DeviceEvents* m_listeningTo = nullptr;
    int m_presetNumberBase = 0;
    bool m_presetSendPending = false, m_cabSendPending = false;
    juce::MemoryBlock m_presetData, m_cabData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3SharewellDlg)
};
