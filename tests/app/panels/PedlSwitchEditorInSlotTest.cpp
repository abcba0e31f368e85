#include "app/panels/PedlSwitchEditorInSlot.h"
#include "device/manager/Era3DeviceManager.h"

#include "support/AppWindowOnEmulator.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

namespace
{
/** The application's services over the emulator and its main window (hidden), with the
    switch editor the main content built: what the user reaches through "Pedl Edit". */
struct SwitchEditorInTheApp : ::testing::Test, AppWindowOnEmulator
{
    void SetUp() override
    {
        Open();
        if (window == nullptr)
            return;
        slot = dynamic_cast<PedlSwitchEditorInSlot*> (window->GetContent()->GetPanels().switchEditor.get());
        ASSERT_NE (slot, nullptr);
    }

    PedlSwitchEditorInSlot* slot = nullptr;
};
} // namespace

// issue 66
TEST_F (SwitchEditorInTheApp, ShowsTheDevicesLayoutNameAndSwitchesThroughTheAppsWiring)
{
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.params[{ 199, 1944 }] = { (float) 'S', {} };
        s.params[{ 199, 1945 }] = { (float) 'T', {} };
        s.params[{ 199, 2 }] = { 2.0f, {} };   // tap category of switch 3: Preset
    });
    // As the user does: connected and identified first (a new device closes the panels).
    DEVICE_INFO info;
    ASSERT_TRUE (DispatchUntil ([&] { return services->m_deviceManager->GetDeviceVersion (info, true); }, 60000));
    slot->ShowDialog();
    auto& editor = slot->GetEditor();
    ASSERT_TRUE (editor.isVisible());
    // The window does not tick its panels while it reads the device's definitions (a
    // minute on the emulator): the test ticks the editor itself, as the window would.
    EXPECT_TRUE (DispatchUntil ([&] {
        slot->PeriodicUpdate();
        return editor.GetLayoutName (0) == "ST" && editor.GetSwitchState (2).tapCategory.text == "Preset"
               && editor.GetSide (true).category.replyCount > 0;
    }, 60000)) << "layout name '" << editor.GetLayoutName (0) << "', category '"
               << editor.GetSwitchState (2).tapCategory.text << "', pending " << editor.GetNumPending();
    EXPECT_EQ (editor.GetCodec().GetModel(), services->m_deviceManager->GetModel());
    slot->Close();
}
