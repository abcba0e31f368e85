#pragma once

#include "app/panels/RackholdSlot.h"
#include "device/manager/Vort3ComponentComm.h"
#include "librarian/RackholdDialog.h"
#include "librarian/flows/RackholdDevice.h"
#include "librarian/flows/RackholdDialogDevice.h"

#include <functional>
#include <memory>

class Era3CommandTarget;
class Era3ControlManager;
class Era3DeviceManager;
class MidiProcessing;

/** The librarian in its slot: the live model's window over the device manager, with
    the command target as its listener. Without a device manager the slot stays empty.
    Owned by the main content; message thread. */
class RackholdInSlot final : public RackholdSlot, private RackholdDialog::Listener
{
public:
    struct WIRING
    {
        Era3DeviceManager* device = nullptr;
        Era3CommandTarget* target = nullptr;
        Era3ControlManager* controls = nullptr;
        RACKHOLD_DIALOG_SERVICES services; // device, badge and command filled here
        VORT3_COMM_SERVICES comm;
    };

    explicit RackholdInSlot (const WIRING& wiring);
    ~RackholdInSlot() override;

    juce::Component* GetComponent() override { return m_dialog.get(); }
    RackholdDialog* GetDialog() const { return m_dialog.get(); }
    /** The window follows the folder-scan dialog; it takes the device manager's events itself. */
    juce::ChangeListener* GetChangeListener() override { return m_dialog.get(); }
    void OnConnectionChanged (bool connected) override;
    void RefreshAll() override;
    void ProcessReplies() override;
    bool CloseManager() override;
    void ShowManager (int tab) override;
    int GetBrowserItemCount (bool selectedOnly) override;
    bool IsShowOnlyFavorites() override;
    bool CanAudition() override;
    bool IsAutoAudition() override;
    int GetAuditionScratchpad() override;
    int GetSortMode() override;
    bool RunBrowserCommand (int commandId) override;
    void ShowAuditionHelp() override;

private:
    void OnRackholdClosed() override;
    void OnRackholdContentChanged (int kind) override;

    Era3CommandTarget* m_target;
    std::unique_ptr<Vort3ComponentComm> m_comm;
    std::unique_ptr<RackholdDialogDeviceForManager> m_device;
    std::unique_ptr<RackholdDeviceForManager> m_workerDevice;
    std::unique_ptr<RackholdDialog> m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdInSlot)
};
