#pragma once

#include "app/panels/AmpInfoPopupSlot.h"
#include "app/panels/BlockLibrarySaveSlot.h"
#include "app/panels/BrowserChooserSlot.h"
#include "app/panels/BubbleMessageSlot.h"
#include "app/panels/BundleExportSlot.h"
#include "app/panels/BundleImportSlot.h"
#include "app/panels/ControlUnitSlot.h"
#include "app/panels/DeviceEnumeratorSlot.h"
#include "app/panels/EffectEditorSlot.h"
#include "app/panels/GridUnitSlot.h"
#include "app/panels/IrCaptureSlot.h"
#include "app/panels/MetersWindowSlot.h"
#include "app/panels/ModifierDialogSlot.h"
#include "app/panels/PPSwitchEditorSlot.h"
#include "app/panels/PanelSlot.h"
#include "app/panels/PausedCommSlot.h"
#include "app/panels/PedlConfigSlot.h"
#include "app/panels/PedlCsMidiSlot.h"
#include "app/panels/PedlDevicesSlot.h"
#include "app/panels/PedlLayoutLinksSlot.h"
#include "app/panels/PedlSwitchEditorSlot.h"
#include "app/panels/PerformCtrlsSlot.h"
#include "app/panels/PickerSlot.h"
#include "app/panels/PreferencesSlot.h"
#include "app/panels/PresetLevelingSlot.h"
#include "app/panels/QuickBuildSlot.h"
#include "app/panels/RackholdSlot.h"
#include "app/panels/RecordingOverlaySlot.h"
#include "app/panels/SceneManagerSlot.h"
#include "app/panels/SequencerSlot.h"
#include "app/panels/SharewellSlot.h"
#include "app/panels/SideToolWindows.h"
#include "app/panels/SongSetListSlot.h"
#include "app/panels/TunerSlot.h"
#include "app/panels/UpdaterFactory.h"
#include "app/panels/VisibleSlots.h"

#include <memory>

/** Every panel slot of the main content, in the order they are created (and so the
    reverse of the order they go). The main content fills each with its panel's adapter,
    or a placeholder until the panel lands; tests put fakes in before the panels are
    placed. Message thread. */
struct MainContentPanels
{
    MainContentPanels();
    ~MainContentPanels();

    std::unique_ptr<BubbleMessageSlot> bubble;
    std::unique_ptr<ControlUnitSlot> controlStrip;
    std::unique_ptr<EffectEditorSlot> blockEditor;
    std::unique_ptr<GridUnitSlot> grid;
    std::unique_ptr<QuickBuildSlot> quickBuild;
    std::unique_ptr<SceneManagerSlot> sceneManager;
    std::unique_ptr<PedlSwitchEditorSlot> switchEditor;
    std::unique_ptr<PPSwitchEditorSlot> presetSwitchEditor;
    std::unique_ptr<PerformCtrlsSlot> performControls;
    std::unique_ptr<AmpInfoPopupSlot> ampInfo;
    std::unique_ptr<PreferencesSlot> preferences;
    std::unique_ptr<TunerSlot> tuner;
    std::unique_ptr<RackholdSlot> librarian;
    std::unique_ptr<BrowserChooserSlot> fileBrowser;
    std::unique_ptr<PausedCommSlot> pausedOverlay;
    std::unique_ptr<RecordingOverlaySlot> recordingOverlay;
    std::unique_ptr<SequencerSlot> sequencer;
    std::unique_ptr<BlockLibrarySaveSlot> blockLibrarySave;
    std::unique_ptr<DeviceEnumeratorSlot> deviceList;
    std::unique_ptr<PedlDevicesSlot> pedlDevices;
    std::unique_ptr<PedlConfigSlot> pedlConfig;
    std::unique_ptr<PedlCsMidiSlot> pedlCsMidi;
    std::unique_ptr<PedlLayoutLinksSlot> pedlLayoutLinks;
    std::unique_ptr<IrCaptureSlot> irCapture;
    std::unique_ptr<BundleExportSlot> bundleExport;
    std::unique_ptr<BundleImportSlot> bundleImport;
    std::unique_ptr<SongSetListSlot> songs;
    std::unique_ptr<ModifierDialogSlot> modifier;
    std::unique_ptr<PickerSlot> picker;
    std::unique_ptr<SharewellSlot> presetExchange;
    std::unique_ptr<PresetLevelingSlot> presetLeveling;
    std::unique_ptr<MetersWindowSlot> meters;

    /** The TONE3000 and capture windows, made on first use. */
    std::unique_ptr<SideToolWindows> sideTools;
    /** The embedded updater's pieces; null: the updater never opens. */
    std::unique_ptr<UpdaterFactory> updater;

    /** Every slot that holds one, in creation order. */
    juce::Array<PanelSlot*> All() const;

    /** Which slots show, kept by the main content from their components' visibility
        messages; last, so it lets go of them first. */
    VisibleSlots visible;
    /** Whether the slot's panel shows (its component's own flag), without reading the
        panel when it is watched. */
    bool Shows (PanelSlot* slot) const { return visible.Shows (slot); }

    JUCE_DECLARE_NON_COPYABLE (MainContentPanels)
};
