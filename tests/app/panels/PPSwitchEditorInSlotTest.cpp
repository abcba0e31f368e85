#include "app/panels/PPSwitchEditorInSlot.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/CommandInvoker.h"
#include "editor/EditorServices.h"

#include "support/AppWindowOnEmulator.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
/** The application's services over the emulator and its main window (hidden), with the
    per-preset switch editor the main content built: what the user reaches with command
    2513. */
struct PPSwitchEditorInTheApp : ::testing::Test, AppWindowOnEmulator
{
    void SetUp() override
    {
        Open ([] (VORT3_EMULATOR_STATE& state) {
            // A firmware the editor accepts: below it the first exchange forgets the
            // ports and the device manager never polls the preset.
            state.firmwareMajor = 33;
            state.firmwareMinor = 4;
        });
        if (window == nullptr)
            return;
        slot = dynamic_cast<PPSwitchEditorInSlot*> (window->GetContent()->GetPanels().presetSwitchEditor.get());
        ASSERT_NE (slot, nullptr);
    }

    /** The device steps to another preset on its own, as a footswitch would, with that
        preset's per-preset values. */
    bool StepToPreset (int preset, std::map<std::pair<int, int>, float> values)
    {
        emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) {
            s.edit.current = s.edit.stored[preset];
            s.presets.current = preset;
            for (const auto& [key, value] : values)
                s.params[key] = { value, {} };
        });
        return DispatchUntil ([&] {
            PRESET_STATUS status;
            return services->m_deviceManager->GetPresetStatus (status) && status.preset == preset;
        }, 60000);
    }

    /** Ticks the editor as the window would, until the condition holds. */
    bool TickUntil (const std::function<bool()>& condition)
    {
        auto& editor = slot->GetEditor();
        return DispatchUntil ([&] {
            editor.PeriodicUpdate();
            return condition();
        }, 60000);
    }

    PPSwitchEditorInSlot* slot = nullptr;
};
} // namespace

TEST_F (PPSwitchEditorInTheApp, BothPagesFollowThePresetThroughTheCommand)
{
    DEVICE_INFO info;
    ASSERT_TRUE (DispatchUntil ([&] { return services->m_deviceManager->GetDeviceVersion (info, true); }, 60000));
    // The first preset overrides switch 1 of layout 1 by PP# 3.
    emulator->WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ 200, 960 }] = { 2.0f, {} }; });

    auto* commands = EditorServices::Current().commands;
    ASSERT_NE (commands, nullptr);
    commands->InvokeCommand (2513);
    auto& editor = slot->GetEditor();
    ASSERT_TRUE (editor.isVisible());
    editor.ShowPage (0);
    const auto& w = editor.GetWidgets();
    const auto shown = [&] (int L, int s) {
        juce::String text;
        w.overrideDropDowns[(size_t) L][(size_t) s]->GetSelectedItemText (text);
        return text;
    };
    EXPECT_TRUE (TickUntil ([&] { return shown (0, 0) == "PP# 3" && editor.GetRow (0, 1).override.replyCount > 0; }))
        << shown (0, 0);
    EXPECT_EQ (shown (0, 1), "None");

    // The second overrides switch 2 by PP# 6 instead and makes PP# 1 a preset switch.
    ASSERT_TRUE (StepToPreset (1, { { { 200, 960 }, -1.0f }, { { 200, 961 }, 5.0f }, { { 200, 0 }, 2.0f } }));
    EXPECT_TRUE (TickUntil ([&] { return shown (0, 1) == "PP# 6" && shown (0, 0) == "None"; }))
        << shown (0, 0) << " / " << shown (0, 1);
    EXPECT_TRUE (w.editLabels[0][1]->isVisible());
    EXPECT_FALSE (w.editLabels[0][0]->isVisible());
    editor.setBounds (0, 0, 1280, 789);
    lfrender::KeepForALook (lfrender::Render (editor), "pp-switch-editor-overrides.png");

    editor.ShowPage (1);
    EXPECT_TRUE (TickUntil ([&] {
        for (int p = 0; p < 24; ++p)
            if (editor.GetSwitch (p).holdFunction.replyCount == 0)
                return false;
        return editor.GetSwitch (0).tapCategory.value == 2 && editor.GetSide (true).display.replyCount > 0
               && editor.GetSide (false).display.replyCount > 0;
    }));
    EXPECT_EQ (editor.GetSide (true).category.value, 2) << "PP# 1 is selected and read";
    EXPECT_TRUE (w.tiles[23]->GetLine (false)->getText().startsWith ("HOLD: "));
    juce::String category;
    w.tap.category->GetSelectedItemText (category);
    EXPECT_EQ (category, editor.GetSwitch (0).tapCategory.text) << "the drop-down shows the tile's category";
    lfrender::KeepForALook (lfrender::Render (editor), "pp-switch-editor-definitions.png");

    // The command again closes it.
    commands->InvokeCommand (2513);
    EXPECT_FALSE (editor.isVisible());
}
