#pragma once

#include "app/panels/AmpInfoPopupSlot.h"
#include "app/panels/ControlUnitSlot.h"
#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "editor/block/Vort3ControlUnitContent.h"
#include "editor/Vort3MenuBarModel.h"

#include <functional>
#include <memory>

class Era3DeviceManager;
class MainContentPanels;
class SnapshotList;

/** The control strip in the main content's slot: owns the strip, answers what the strip
    asks of the window from the content's other slots, and forwards the tick. The menu
    bar's model comes from the shell when it has one. Message thread. */
class ControlStripSlot final : public ControlUnitSlot, public ControlUnitHost
{
public:
    /** What the content hands the strip; `isDialogOpen` answers for the content. */
    struct WIRING
    {
        Era3DeviceManager* deviceManager = nullptr;
        SnapshotList* snapshots = nullptr;
        MainContentPanels* panels = nullptr;
        std::function<bool()> isDialogOpen;
        /** Another menu bar than the strip's own (tests); none: the strip's own. */
        juce::MenuBarModel* menuBarModel = nullptr;
        std::function<void()> releaseMenus;
        juce::Rectangle<int> menuBarBounds;
    };

    explicit ControlStripSlot (const WIRING& wiring);
    ~ControlStripSlot() override;

    Vort3ControlUnitContent& GetStrip() { return *m_strip; }
    AmpInfoPopup& GetAmpInfoPopup() { return *m_popup; }
    /** The popup's own slot; the content holds it while this slot lives. */
    std::unique_ptr<AmpInfoPopupSlot> CreateAmpInfoPopupSlot();

    // ControlUnitSlot
    juce::Component* GetComponent() override { return m_strip.get(); }
    void SetConnected (bool connected) override { m_strip->SetConnected (connected); }
    void UpdateFromDevice (bool connected) override;
    void ProcessReplies() override { m_strip->ProcessReplies(); }
    void EditPresetName() override { m_strip->EditPresetName(); }
    void EditPresetNumber() override { m_strip->EditPresetNumber(); }
    void EditSceneName() override { m_strip->EditSceneName(); }
    void EditSceneNumber() override { m_strip->EditSceneNumber(); }
    void CancelEditing() override { m_strip->CancelEditing(); }
    bool IsPresetNameBeingEdited() override { return m_strip->IsPresetNameBeingEdited(); }
    OpCompletion PresetFileWriter (int kind) override { return m_strip->PresetFileWriter (kind); }

    // ControlUnitHost
    bool IsDialogOpen() const override { return m_wiring.isDialogOpen && m_wiring.isDialogOpen(); }
    STRIP_PANEL_STATE GetPanelState() const override;
    bool IsShowingBlockInfo() const override { return false; }
    void SetNameCharMask (bool on) override;
    juce::MenuBarModel* GetMenuBarModel() override
    {
        return m_wiring.menuBarModel != nullptr ? m_wiring.menuBarModel : m_menuModel.get();
    }
    void ReleaseMenus() override
    {
        if (m_wiring.menuBarModel == nullptr)
            m_menuModel->ReleaseMenus();
        else if (m_wiring.releaseMenus)
            m_wiring.releaseMenus();
    }
    juce::Rectangle<int> GetMenuBarBounds() const override
    {
        return m_wiring.menuBarModel == nullptr ? m_menuModel->GetMenuBarBounds() : m_wiring.menuBarBounds;
    }
    /** The device manager's exported map to the export dialog. */
    void ShowBundleExport() override;

private:
    WIRING m_wiring;
    std::unique_ptr<Vort3MenuBarModel> m_menuModel; // outlives the strip's bar that shows it
    std::unique_ptr<ControlUnitDeviceManager> m_device;
    std::unique_ptr<AmpInfoPopup> m_popup;
    std::unique_ptr<Vort3ControlUnitContent> m_strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlStripSlot)
};
