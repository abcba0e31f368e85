/*
 * Hosts the songs and set lists dialog behind its slot interface. The constructor wraps the device
 * manager when there is one, fills the dialog's services and builds it; the slot's calls then go
 * straight to the dialog.
 */
#pragma once

#include "app/panels/SongSetListSlot.h"
#include "tools/setlists/roles/SongSetListDevice.h"
#include "tools/setlists/SongSetListDlg.h"

#include <memory>

/** The songs and set lists dialog in its slot, with the device manager in the dialog's
    role. Owned by the main content; message thread. */
class SongSetListInSlot final : public SongSetListSlot
{
public:
    SongSetListInSlot (SkinManager* skin, Era3DeviceManager* manager, std::function<EditorPicker*()> presetPicker,
                       const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess())
        : m_device (manager != nullptr ? std::make_unique<SongSetListDeviceOfManager> (*manager) : nullptr),
          m_dialog (ServicesOf (skin, m_device.get(), std::move (presetPicker)), comm)
    {
    }

    SongSetListDlg& GetDialog() { return m_dialog; }
    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    /* The cast keeps the low eight bits, so a model must lie in 0..255 to arrive unchanged; 300
       would arrive as 44. */
    void ShowDialog (int model) override { m_dialog.ShowDialog ((uint8_t) model); }

private:
    static SongSetListDlg::SERVICES ServicesOf (SkinManager* skin, SongSetListDevice* device,
                                                std::function<EditorPicker*()> presetPicker)
    {
        SongSetListDlg::SERVICES s;
        s.skin = skin;
        s.device = device;
        s.presetPicker = std::move (presetPicker);
        s.searchWhenShown = true;
        return s;
    }

    /* Has to precede m_dialog, whose services carry a raw pointer to it. */
    std::unique_ptr<SongSetListDeviceOfManager> m_device;
    SongSetListDlg m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongSetListInSlot)
};
