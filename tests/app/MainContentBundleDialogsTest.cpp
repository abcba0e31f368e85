// The two bundle dialogs as the main content holds them: real dialogs in their slots,
// the import's rows choosing in the content's shared picker.
#include "app/MainContentComponent.h"
#include "app/SingletonContainer.h"
#include "app/panels/BundleExportInSlot.h"
#include "app/panels/BundleImportInSlot.h"
#include "app/panels/PickerInSlot.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/BundleFixtures.h"

#include <gtest/gtest.h>

namespace
{
// The order of the members matters: content is declared last, so it is destroyed first, while the
// services and the store it was built on still exist. If the archive does not open or the skin
// does not load, the skin manager is left unset and the content is built all the same.
struct BundleContent
{
    BundleContent()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr && LoadSkinFromArchive (store, *archive).wasOk())
            services.m_skinManager = &store;
        content = std::make_unique<MainContentComponent> (nullptr, services);
    }
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
    SingletonContainer services;
    std::unique_ptr<MainContentComponent> content;
};
} // namespace

TEST (MainContentBundleDialogs, TheImportOpensOverTheContentAndItsRowsPickInTheSharedPicker)
{
    BundleContent rig;
    auto& panels = rig.content->GetPanels();
    // The cast tells the real slot from a placeholder, and only this type is used to reach the
    // dialog itself.
    auto* slot = dynamic_cast<BundleImportInSlot*> (panels.bundleImport.get());
    ASSERT_NE (slot, nullptr);
    auto& dialog = slot->GetDialog();
    EXPECT_EQ (dialog.getParentComponent(), rig.content.get());
    EXPECT_FALSE (dialog.isVisible());

    BUNDLE_MAP bundle;
    bundlefix::Preset (bundle);
    bundlefix::AddCab (bundle, 62, 0, 0, 2, 0, "Tight", "cabs/Tight.syx");
    panels.bundleImport->OpenBundle (bundle);
    EXPECT_TRUE (dialog.isVisible());
    // This is the whole of the content at its design size of 1280 by 932, so nothing beneath stays
    // uncovered.
    EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 0, 1280, 932));
    EXPECT_EQ (rig.content->GetVisibleDialog(), &dialog);
    ASSERT_EQ (dialog.GetModel().getNumRows(), 1); // no device: the IR only

    // A cast to a reference throws on the wrong type, so the test fails here instead of going on
    // with a null picker.
    auto& picker = dynamic_cast<PickerInSlot&> (*panels.picker).GetWindow();
    // The model is called directly, so choosing row 0 needs neither a window nor the keyboard
    // focus.
    dialog.GetModel().returnKeyPressed (0);
    EXPECT_TRUE (picker.isVisible());
    picker.ClosePicker();

    panels.bundleImport->Close();
    EXPECT_FALSE (dialog.isVisible());
}

TEST (MainContentBundleDialogs, TheExportShowsTheMapItIsHanded)
{
    BundleContent rig;
    auto& panels = rig.content->GetPanels();
    auto* slot = dynamic_cast<BundleExportInSlot*> (panels.bundleExport.get());
    ASSERT_NE (slot, nullptr);
    BUNDLE_MAP bundle;
    bundlefix::Preset (bundle);
    // The map goes over by address, so it is a local that outlives the Close below.
    panels.bundleExport->ShowForPreset (&bundle);
    auto& dialog = slot->GetDialog();
    EXPECT_TRUE (dialog.isVisible());
    EXPECT_EQ (dialog.getParentComponent(), rig.content.get());
    ASSERT_NE (dialog.GetPresetName(), nullptr);
    EXPECT_EQ (dialog.GetPresetName()->getText(), "0012 - Lead");
    panels.bundleExport->Close();
    EXPECT_FALSE (dialog.isVisible());
}
