// Shows the foot-controller switch editor on a real display, polling the emulated device:
// layout 1 with a tuner, three scenes, an amp bypass, the looper, a per-preset switch and an
// overridden switch, each tile with its mini-display texts and ring. Grabs the screen into
// the output path once the tiles show the device's texts; without one it stays up.
#include "../support/EmulatorRig.h"
#include "../support/FakePedlEditorDevice.h"
#include "../support/ShowcaseLoop.h"
#include "device/emulator/Vort3Emulator.h"
#include "footctl/PedlSwitchEditor.h"
#include "skin/LookAndFeelSkins.h"

namespace
{
// Fills the emulated device's state before the transport starts, so the editor's polls find a
// complete layout. Values are stored under a pair of block and parameter number.
void PlaceSwitches (VORT3_EMULATOR_STATE& s)
{
    const auto set = [&s] (int block, int param, int value) { s.params[{ block, param }] = { (float) value, {} }; };
    struct SWITCH { int category, function, value1, holdCategory, holdFunction, ring; };
    // The row number is the switch number, counted from 0; the loop below runs to 12 and has to
    // match the number of rows.
    const SWITCH switches[12] = {
        { 3, 0, 1, 5, 0, 0 }, { 3, 0, 2, 0, 0, 0 }, { 3, 0, 3, 0, 0, 0 }, { 4, 0, 0, 4, 1, 0 },
        { 8, 0, 0, 8, 1, 0 }, { 9, 0, 3, 0, 0, 0 }, { 2, 4, 0, 1, 2, 0 }, { 5, 1, 0, 0, 0, 7 },
        { 6, 0, 2, 0, 0, 0 }, { 5, 0, 0, 0, 0, 0 }, { 4, 1, 2, 0, 0, 11 }, { 7, 0, 0, 0, 0, 10 },
    };
    for (int sw = 0; sw < 12; ++sw)
    {
        // Every field has its own run of parameters in block 199, one per switch, except `value1`,
        // whose entries lie 6 apart. Switch 3 writes 3, 111, 342, 975, 1083 and 4621, so its
        // `holdCategory` of 4 lands in 975 and its `holdFunction` of 1 in 1083.
        const auto& w = switches[sw];
        set (199, sw, w.category);
        set (199, 108 + sw, w.function);
        set (199, 324 + 6 * sw, w.value1);
        set (199, 972 + sw, w.holdCategory);
        set (199, 1080 + sw, w.holdFunction);
        set (199, 4618 + sw, w.ring);
    }
    // The value written on each of these lines is the offset added on the next: 5 leads to 1069 +
    // 5, and the 2 stored there leads to 1069 + 2, which holds 9.
    set (200, 960 + 6, 5);
    set (200, 1069 + 5, 2);
    set (200, 1069 + 2, 9);
    const juce::String name = "Main Stage";
    // One character code per parameter: 'M' (77) goes to 1944 and the last of the ten characters
    // to 1953. No terminator is written.
    for (int i = 0; i < name.length(); ++i)
        set (199, 1944 + i, (int) name[i]);
    s.firmwareMajor = 33;
    s.firmwareMinor = 4;
}

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay ("pedl_switch_editor_showcase"))
        return 1;
    BuiltInLook skin;
    if (! skin.Loaded())
        return 1;
    juce::LookAndFeel::setDefaultLookAndFeel (&skin.look);
    int status = 0;
    {
        EmulatorRig rig (false);
        // The state is put in place before StartTransport, so nothing is polled from a half-filled
        // device.
        rig.emulator.WithState (PlaceSwitches);
        rig.StartTransport();
        FakePedlEditorDevice device;
        FakePedlEditorOwner owner;
        // Carries plain pointers to the skin store, the fakes and the transport. All of them are
        // declared before the editor and therefore outlive it.
        PedlSwitchEditor::SERVICES services;
        services.skin = &skin.store;
        services.device = &device;
        services.owner = &owner;
        services.comm.transport = &rig.transport;

        juce::DocumentWindow window ("Switch editor", juce::Colours::black, juce::DocumentWindow::allButtons);
        PedlSwitchEditor editor (services);
        editor.setTopLeftPosition (0, 0);
        window.setUsingNativeTitleBar (true);
        // The window does not own the editor, which is a local here, so it must be detached again
        // before both are destroyed.
        window.setContentNonOwned (&editor, true);
        window.setTopLeftPosition (0, 0);
        window.setVisible (true);
        editor.ShowDialog();

        // Stands in for the application's periodic call, about 30 times a second; the wait below
        // relies on it to bring the device's texts into the tiles. Declared after the editor, so
        // it is destroyed first and cannot call into a dead one.
        struct Tick final : juce::Timer
        {
            explicit Tick (PedlSwitchEditor& e) : editor (e) { startTimer (33); }
            void timerCallback() override { editor.PeriodicUpdate(); }
            PedlSwitchEditor& editor;
        } tick (editor);

        const auto* tile = editor.GetWidgets().TileOfSwitch (0);
        // A missing tile skips the wait and passes false on. Otherwise the window, the tile's tap
        // text and the layout name must all be there, as the texts arrive later than the window.
        const bool up = tile != nullptr
                     && showcase::PumpUntil ([&] {
                            return window.isShowing() && tile->GetLabel (FootswitchCtrl::LCD_TAP)->getText().isNotEmpty()
                                && editor.GetLayoutName (0).isNotEmpty();
                        }, 1500, 20000);
        status = showcase::GrabOrRun (output, "pedl_switch_editor_showcase", up);
        editor.CloseDialog();
        window.clearContentComponent();
    }
    // Reset after the inner scope, when the window and editor are gone, but while `skin`, which
    // owns the look, still exists.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return status;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
