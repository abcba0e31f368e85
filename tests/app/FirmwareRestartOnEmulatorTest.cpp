#include "app/EditorAboutInfo.h"
#include "app/MainAppWindow.h"
#include "device/link/SysExUtils.h"
#include "device/manager/Era3DeviceManager.h"

#include "support/DispatchUntil.h"
#include "support/FirmwareImages.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/AppOnEmulator.h"

namespace
{
/** The application on the emulated unit, which restarts quickly after new firmware. */
struct FirmwareRestartOnEmulator : ::testing::Test, AppOnEmulator
{
    FirmwareRestartOnEmulator()
        : AppOnEmulator ([] (VORT3_EMULATOR_STATE& s) {
              s.firmware.programmingDelayMs = 0;
              s.firmware.restartMs = 1500;
          })
    {
    }

    juce::String EditorVersion() const { return EditorAboutInfo::Make (services->m_deviceManager, {}).firmwareText; }
};
} // namespace

// issue 112: after new firmware the unit restarts and the editor reads its version anew.
// The emulator took the image but stayed on its ports, so the editor kept showing 33.04.
TEST_F (FirmwareRestartOnEmulator, TheEditorShowsTheNewVersionOnceTheUnitIsBack)
{
    if (! CanShowWindow())
        GTEST_SKIP() << "the main window needs a display";
    ASSERT_TRUE (started);
    ASSERT_TRUE (ShowWindow());
    ASSERT_TRUE (DispatchUntil ([&] { return window->GetTick().IsCommunicating() && EditorVersion().isNotEmpty(); }));
    EXPECT_EQ (EditorVersion(), "33.04");

    // The image as the updater sends it, message by message on the device's port.
    std::vector<juce::MemoryBlock> messages;
    SplitSysExMessages (MakeFirmwareImage ({ 34, 1 }), 0xFF, 0x10, messages);
    for (const auto& m : messages)
        emulator->Receive (MakeSysExMessage (m), emulator->GetGeneration());

    ASSERT_TRUE (DispatchUntil ([&] { return ! emulator->IsPlugged(); }));
    ASSERT_TRUE (DispatchUntil ([&] { return emulator->IsPlugged(); }, 60000));
    // Back on its ports, the unit is found again, named and read from the start, also when
    // it came back before the port lists were read again (issue 118: a loaded machine's
    // timing put the whole restart between two reads one run in four, and the editor kept
    // the dead ports). The long waits only give a loaded machine room.
    EXPECT_TRUE (DispatchUntil ([&] { return window->GetTick().IsCommunicating() && EditorVersion() == "34.01"; }, 90000))
        << "the editor shows " << EditorVersion();
}
