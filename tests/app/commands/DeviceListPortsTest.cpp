/*
 * Drives a real device list dialog from opening through probing, row choice and Connect, then
 * hands it to the command target and reads the ports and the changed flag from the settings.
 */
#include "app/Era3CommandTarget.h"

#include "skin/LookAndFeelSkins.h"
#include "support/CommandTargetRig.h"
#include "support/DiscoveryRig.h"
#include "widgets/Era3DeviceEnumerator.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

// Other ports may mean another device: the block editor empties the preset and cab name
// lists after the next connection only when the device list raised the settings' flag.
TEST (DeviceListPorts, ChoosingOtherPortsRaisesTheSettingsFlagAndTheSamePortsDoNot)
{
    struct Case
    {
        const char* portsBefore;
        int row;
        const char* chosen;
        bool raised;
    };
    // Row 0 is the emulator already in the settings and row 1 is the spare. Choosing row 1 changes
    // the port name and raises the flag; choosing row 0 stores the same name and leaves it down.
    const Case cases[] = { { "Vortane III Emulator", 1, "Vortane III Spare", true },
                           { "Vortane III Emulator", 0, "Vortane III Emulator", false } };
    for (const auto& c : cases)
    {
        BuiltInLook skin;
        DiscoveryRig ports;
        auto dialog = std::make_unique<Era3DeviceEnumerator> (&skin.store, &ports.transport);
        TargetRig rig;
        // The rig merely borrows the dialog, so the pointer is taken back at the end of each pass.
        rig.panels.deviceList = dialog.get();
        rig.settings.m_midiIn = rig.settings.m_midiOut = c.portsBefore;
        rig.settings.m_midiPortsChanged = false;

        dialog->Open ("Vortane III", "Vortane III");
        ASSERT_TRUE (ports.AdvanceUntil ([&] {
            // Runs the JUCE message loop for 1 ms at each check, so that posted messages are
            // handled while the test waits. The second wait needs this too, because triggerClick
            // posts the click instead of running it at once.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            return ! dialog->IsProbing();
        }));
        ASSERT_GT ((int) dialog->GetRows().size(), c.row);
        dialog->GetList().selectRow (c.row);
        ASSERT_NE (dialog->GetConnectButton(), nullptr);
        dialog->GetConnectButton()->triggerClick();
        ASSERT_TRUE (ports.AdvanceUntil ([&] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            return dialog->GetResult() == DeviceEnumerator::RESULT_CHOSEN && ! dialog->IsProbing();
        }));

        rig.target->changeListenerCallback (dialog.get());
        EXPECT_EQ (rig.settings.m_midiIn, c.chosen);
        EXPECT_EQ (rig.settings.m_midiPortsChanged, c.raised) << c.chosen;
        rig.panels.deviceList = nullptr;
    }
}
