/*
 * Drives a control strip slot through a WIRING of callbacks and pointers, filling in only what
 * each case needs. The slot reads the dialog state through a callback, hands its popup to a
 * separately owned slot, and passes export and name-mask calls on to what sits in the wired
 * panels. Recording fakes stand in those panels, so the arrival of a call can be checked.
 */
#include "app/panels/ControlStripSlot.h"
#include "app/panels/MainContentPanels.h"
#include "app/panels/BundleExportSlot.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

TEST (ControlStripSlot, HoldsTheStripAndHandsItsPopupToASlotOfItsOwn)
{
    bool dialogOpen = false;
    ControlStripSlot::WIRING wiring;
    wiring.isDialogOpen = [&] { return dialogOpen; };
    ControlStripSlot slot (wiring);
    EXPECT_EQ (slot.GetComponent(), &slot.GetStrip());
    EXPECT_FALSE (slot.IsDialogOpen());
    // The callback reads the captured variable at each call, so a change made after construction
    // must show in the next query; a value cached at construction would fail here.
    dialogOpen = true;
    EXPECT_TRUE (slot.IsDialogOpen()) << "the strip asks the content";

    auto popupSlot = slot.CreateAmpInfoPopupSlot();
    EXPECT_EQ (popupSlot->GetComponent(), &slot.GetAmpInfoPopup());
    slot.GetAmpInfoPopup().setVisible (true);
    popupSlot->Close();
    EXPECT_FALSE (slot.GetAmpInfoPopup().isVisible());
}

TEST (ControlStripSlot, PanelStateWithoutPanelsLightsNothing)
{
    MainContentPanels panels;
    ControlStripSlot::WIRING wiring;
    wiring.panels = &panels;
    ControlStripSlot slot (wiring);
    const auto state = slot.GetPanelState();
    EXPECT_EQ (ChooseStripPanelButton (state), -1);
    EXPECT_EQ (state.editedBlock, -1);
}

TEST (ControlStripSlot, ThePopupsSlotOutlivingTheStripDoesNothing)
{
    std::unique_ptr<AmpInfoPopupSlot> popupSlot;
    {
        ControlStripSlot slot ({});
        popupSlot = slot.CreateAmpInfoPopupSlot();
    }
    // The inner scope has destroyed the strip, while the test still owns this slot. It must report
    // no component and let each later call pass without effect.
    EXPECT_EQ (popupSlot->GetComponent(), nullptr);
    popupSlot->Close();
    popupSlot->PeriodicUpdate();
    popupSlot->ProcessReplies();
}

namespace
{
struct RecordingExport final : BundleExportPlaceholder
{
    void ShowForPreset (const BUNDLE_MAP* map) override { shown.push_back (map); }
    std::vector<const BUNDLE_MAP*> shown;
};
} // namespace

TEST (ControlStripSlot, TheEndOfAnExportShowsTheManagersMapInTheExportDialog)
{
    MainContentPanels panels;
    auto recording = std::make_unique<RecordingExport>();
    // Taken before the move: the panels own the fake from then on, and this pointer is good only
    // while they keep it.
    auto* exportDialog = recording.get();
    panels.bundleExport = std::move (recording);
    TestDeviceManager dm (nullptr);
    ControlStripSlot::WIRING wiring;
    wiring.panels = &panels;
    wiring.deviceManager = &dm;
    ControlStripSlot slot (wiring);
    slot.ShowBundleExport();
    ASSERT_EQ (exportDialog->shown.size(), 1u);
    EXPECT_EQ (exportDialog->shown[0], &dm.GetBundleMap());

    ControlStripSlot unwired ({}); // no panels, no manager: nothing to show
    unwired.ShowBundleExport();
}

TEST (ControlStripSlot, TheNameMaskReachesTheSceneManagersRows)
{
    struct Scenes final : SceneManagerPlaceholder
    {
        void SetSceneNameCharMask (bool on) override { masks.push_back (on); }
        std::vector<bool> masks;
    };
    MainContentPanels panels;
    auto scenes = std::make_unique<Scenes>();
    // Refers into the heap object, which stays put when its unique_ptr is moved into the panels.
    auto& seen = scenes->masks;
    panels.sceneManager = std::move (scenes);
    ControlStripSlot::WIRING wiring;
    wiring.panels = &panels;
    ControlStripSlot slot (wiring);
    slot.SetNameCharMask (true);
    slot.SetNameCharMask (false);
    EXPECT_EQ (seen, (std::vector<bool> { true, false }));
}
