/*
 * Gathers the filled panel slots into one list, so that callers can treat the different panels
 * alike through their common base.
 */
#include "app/panels/MainContentPanels.h"

MainContentPanels::MainContentPanels() = default;

MainContentPanels::~MainContentPanels() = default;

juce::Array<PanelSlot*> MainContentPanels::All() const
{
    juce::Array<PanelSlot*> all;
    // Written out by hand in declaration order: a slot added to the struct must be added here too,
    // or All() misses it. The explicit element type converts the differing slot pointers to
    // PanelSlot*.
    for (PanelSlot* slot : std::initializer_list<PanelSlot*> {
             bubble.get(), controlStrip.get(), blockEditor.get(), grid.get(), quickBuild.get(), sceneManager.get(),
             switchEditor.get(), presetSwitchEditor.get(), performControls.get(), ampInfo.get(), preferences.get(),
             tuner.get(), librarian.get(), fileBrowser.get(), pausedOverlay.get(), recordingOverlay.get(),
             sequencer.get(), blockLibrarySave.get(), deviceList.get(), pedlDevices.get(), pedlConfig.get(),
             pedlCsMidi.get(), pedlLayoutLinks.get(), irCapture.get(), bundleExport.get(), bundleImport.get(),
             songs.get(), modifier.get(), picker.get(), presetExchange.get(), presetLeveling.get(), meters.get() })
        if (slot != nullptr)
            all.add (slot);
    return all;
}
