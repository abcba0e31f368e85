#include "librarian/RackholdDialog.h"

#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/Vort3DeviceManager.h"
#include "librarian/BrowserTestRig.h"
#include "librarian/RackholdDialogDevice.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/EmulatorRig.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <gtest/gtest.h>

namespace
{
/** The model's device manager on the emulated device with its names read, and the
    librarian over it through the manager's role, as the app wires them. */
struct LibrarianOnEmulator : EmulatorRig
{
    LibrarianOnEmulator (int major, int minor)
    {
        StartTransport();
        services.transport = &link;
        services.effectManager = &catalogue;
        dm = std::make_unique<Vort3DeviceManager> (services, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        emulator.WithState ([=] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = major;
            s.firmwareMinor = minor;
        });
        dm->Resync();
        RunToIdle();
        dm->RefreshPresetNames();
        dm->RefreshCabinetNames (false);
        RunToIdle();
        comm = std::make_unique<Vort3ComponentComm> (VORT3_COMM_SERVICES { &transport, nullptr, nullptr, nullptr });
        role = std::make_unique<RackholdDialogDeviceForManager> (*dm, *comm, &transport);
        RACKHOLD_DIALOG_SERVICES s;
        s.device = role.get();
        s.skin = &ui.skin.store;
        s.settings = &ui.config;
        s.language = &ui.language;
        ui.config.m_promptManagerLoad = false;
        dialog = std::make_unique<RackholdDialog> (s);
    }

    ~LibrarianOnEmulator()
    {
        dialog.reset();
        role.reset();
        comm.reset();
        dm.reset();
        transport.Stop();
    }

    void RunToIdle()
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while ((dm->GetNumQueuedOperations() > 0 || dm->IsNotificationPending() || ! transport.IsIdle())
               && juce::Time::getMillisecondCounter() < end)
        {
            while (dm->TakeNotificationPending())
                dm->sendSynchronousChangeMessage();
            dm->ProcessOperations (false);
            if (transport.IsIdle())
                clock->Advance (33);
            else
                emulator.WaitUntilIdle (5000);
            juce::Thread::sleep (1);
        }
    }

    VORT3_EMULATOR_STATE::SYSTEM System()
    {
        VORT3_EMULATOR_STATE::SYSTEM system;
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { system = s.system; });
        return system;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    browserrig::Services ui;
    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<Vort3DeviceManager> dm;
    std::unique_ptr<Vort3ComponentComm> comm;
    std::unique_ptr<RackholdDialogDeviceForManager> role;
    std::unique_ptr<RackholdDialog> dialog;
};
} // namespace

TEST (RackholdDialogOnEmulator, TwoUserBanksOn2806AndTheTransferModeOffOnClose)
{
    LibrarianOnEmulator rig (28, 6);
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 0);
    EXPECT_EQ (d.GetSlotList()->GetNonEmptyCount(), 512);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (511)->number, "511 ");
    EXPECT_FALSE (d.GetTabButton (2)->isVisible()); // the Plenix bank only on the 1024-preset hardware
    EXPECT_FALSE (d.GetTabButton (3)->isVisible()); // NAM models from 33
    ASSERT_TRUE (d.CloseManager());

    d.ShowManager (nullptr, 1);
    ASSERT_EQ (d.GetSlotList()->GetNonEmptyCount(), 2048);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (0)->id, 2048);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (1024)->id, 3072);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (1024)->number, "U2.0001  ");
    EXPECT_EQ (d.GetCurrentPage().banks.size(), 9u);
    const int setsBefore = rig.System().transferModeSets;
    ASSERT_TRUE (d.CloseManager());
    rig.RunToIdle();
    const auto system = rig.System();
    EXPECT_EQ (system.transferModeSets, setsBefore + 1);
    EXPECT_EQ (system.transferMode, 0.0f);
}

TEST (RackholdDialogOnEmulator, OneBankOfSixteenHasNoPlenixTab)
{
    LibrarianOnEmulator rig (16, 2);
    auto& d = *rig.dialog;
    d.ShowManager (nullptr, 1);
    EXPECT_FALSE (d.GetTabButton (2)->isVisible());
    EXPECT_GT (d.GetSlotList()->GetNonEmptyCount(), 0);
    EXPECT_EQ (d.GetSlotList()->GetItemAt (0)->number.substring (0, 3), "U1.");
    d.CloseManager();
}
