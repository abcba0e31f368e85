/*
 * Builds the control strip and its amp popup on one shared device adapter, then links them by raw
 * pointer. Ticks and edits go down to the strip, while its questions about the window come back
 * through the host interface and are answered from the content's panels. The popup is also
 * reachable through a separate slot that does not own it, so either side may go first.
 */
#include "app/panels/ControlStripSlot.h"

#include "app/panels/MainContentPanels.h"
#include "device/manager/Era3DeviceManager.h"

namespace
{
/** The popup in its slot. The strip's slot owns the popup; should a test put another
    strip in place, this one finds it gone and does nothing. */
class AmpInfoPopupAdapter final : public AmpInfoPopupSlot
{
public:
    explicit AmpInfoPopupAdapter (AmpInfoPopup& popup) : m_popup (&popup) {}
    juce::Component* GetComponent() override { return m_popup.getComponent(); }
    void Close() override
    {
        if (auto* popup = Popup())
            popup->setVisible (false);
    }
    void PeriodicUpdate() override
    {
        if (auto* popup = Popup())
            popup->UpdateFromDevice();
    }
    void ProcessReplies() override
    {
        if (auto* popup = Popup())
            popup->ProcessReplies();
    }

private:
    // Called on every tick: a pointer typed as the popup would cast on each look, and
    // this one was made from the popup.
    AmpInfoPopup* Popup() { return static_cast<AmpInfoPopup*> (m_popup.getComponent()); }

    // Becomes null by itself when the popup is deleted, which is why each call looks it up afresh.
    juce::Component::SafePointer<juce::Component> m_popup;
};
} // namespace

ControlStripSlot::ControlStripSlot (const WIRING& wiring)
    : m_wiring (wiring), m_menuModel (std::make_unique<Vort3MenuBarModel>())
{
    // Without a device manager this stays null, and the popup and the strip are both handed a null
    // device.
    if (wiring.deviceManager != nullptr)
        m_device = std::make_unique<ControlUnitDeviceManager> (RolesOf (wiring.deviceManager));
    const auto comm = VORT3_COMM_SERVICES::FromProcess();
    AmpInfoPopup::SERVICES popupServices { EditorServices::Current(), m_device.get(), comm };
    m_popup = std::make_unique<AmpInfoPopup> (popupServices);
    ControlUnitContent::SERVICES services;
    services.editor = EditorServices::Current();
    services.device = m_device.get();
    // The strip gets this object while it is still being constructed. The wiring and the menu
    // model are already set by the initialiser list, so the host's menu bar calls can be answered
    // by now.
    services.host = this;
    services.snapshots = wiring.snapshots;
    services.comm = comm;
    m_strip = std::make_unique<Vort3ControlUnitContent> (services);
    m_strip->SetAmpInfoPopup (m_popup.get());
}

ControlStripSlot::~ControlStripSlot()
{
    // The strip holds a raw pointer to the popup, so it goes first. The device adapter and menu
    // model, which both are built on, are members destroyed after this body.
    m_strip.reset();
    m_popup.reset();
}

std::unique_ptr<AmpInfoPopupSlot> ControlStripSlot::CreateAmpInfoPopupSlot()
{
    return std::make_unique<AmpInfoPopupAdapter> (*m_popup);
}

void ControlStripSlot::UpdateFromDevice (bool connected)
{
    // Without a connection the tick only handles replies.
    if (connected)
        m_strip->UpdateFromDevice();
    else
        m_strip->ProcessReplies();
}

void ControlStripSlot::SetNameCharMask (bool on)
{
    // The block editor and the scene manager each get the setting if present; a missing one does
    // not keep it from the other.
    if (auto* p = m_wiring.panels; p != nullptr && p->blockEditor != nullptr)
        p->blockEditor->SetNameCharMask (on);
    if (auto* p = m_wiring.panels; p != nullptr && p->sceneManager != nullptr)
        p->sceneManager->SetSceneNameCharMask (on);
}

STRIP_PANEL_STATE ControlStripSlot::GetPanelState() const
{
    STRIP_PANEL_STATE s;
    auto* p = m_wiring.panels;
    if (p == nullptr)
        return s;
    const auto shows = [p] (auto& slot) { return p->Shows (slot.get()); };
    s.quickBuild = shows (p->quickBuild);
    s.perform = shows (p->performControls);
    s.footControl = shows (p->switchEditor);
    s.perPresetPedl = shows (p->presetSwitchEditor);
    s.sceneManager = shows (p->sceneManager);
    s.setlists = shows (p->songs);
    // With no block editor in the slot the edited block is -1.
    s.editedBlock = p->blockEditor != nullptr ? p->blockEditor->GetBlockId() : -1;
    return s;
}

void ControlStripSlot::ShowBundleExport()
{
    // Needs the panels, the export slot and the device manager; if one is missing, nothing is
    // shown.
    if (m_wiring.panels != nullptr && m_wiring.panels->bundleExport != nullptr && m_wiring.deviceManager != nullptr)
        m_wiring.panels->bundleExport->ShowForPreset (&m_wiring.deviceManager->GetBundleMap());
}
