/*
 * Lays panels over the window's main controls and decides when those controls may be seen again.
 * Showing a panel records it, gives it the listener, adds it to the window and hides the controls.
 * Closing detaches it, clears its slot and only then asks IsPanelOpen whether the controls may
 * return; RemoveAll skips that last step. The backup and install slots are plain pointers, so
 * closing leaves those panels alive for reuse, while a closed firmware offer or release notes
 * panel is destroyed.
 */
#include "updater/window/FirmletPanelHost.h"

#include "updater/ui/VortaneIIIBackupDialog.h"
#include "updater/ui/VortaneIIIMultiFirmwarePanel.h"
#include "updater/ui/firmletMultiFirmwarePanel.h"

namespace
{
// The main controls, which a panel hides.
constexpr const char* kMainControls[] = { "btnTabSend", "btnTabRecv", "labelModeDescription", "labelStep1", "labelStep2",
                                          "labelStep3", "labelDescription1", "labelDescription2", "labelDescription3",
                                          "labelDevice", "labelIn", "labelOut", "ddDevice", "ddInput", "ddOutput",
                                          "btnBrowse", "editorDirectory", "btnShowFile", "btnBegin", "progressBar",
                                          "btnCancel" };
} // namespace

FirmletPanelHost::FirmletPanelHost (juce::Component& window, firmletPanel::Listener& listener,
                                    std::function<juce::Component* (const char*)> widget)
    : m_window (window), m_listener (listener), m_widget (std::move (widget))
{
}

// Defined here because the header only forward-declares the backup dialog and the install set, and
// their unique_ptr members need the complete types to delete them.
FirmletPanelHost::~FirmletPanelHost() = default;

void FirmletPanelHost::ShowBackupQuestion (SkinManager* skin, int presetNumberOffset, const DEVICE_INFO& info,
                                           const DEVICE_CAPS& caps)
{
    // The dialog outlives its closing, so a later call refreshes the same object and the skin
    // matters only at the first one.
    if (m_backupQuestion == nullptr)
        m_backupQuestion = std::make_unique<VortaneIIIBackupDialog> (skin);
    m_backupQuestion->setBounds (229, 8, 610, 502);
    m_backupQuestion->SetPresetNumberOffset (presetNumberOffset);
    m_backupQuestion->SetDeviceInfo (info, caps);
    ShowBackupPanel (m_backupQuestion.get());
}

bool FirmletPanelHost::ReadBackupSelection (BACKUP_SELECTION& selection) const
{
    // The dialog may exist without being shown, since ClosePanels clears m_backupPanel but keeps
    // the dialog. On false, `selection` is left untouched.
    if (m_backupQuestion == nullptr || m_backupPanel != m_backupQuestion.get())
        return false;
    m_backupQuestion->GetSelection (selection);
    return true;
}

void FirmletPanelHost::ShowInstallSet (const firmletDevice* device, SkinManager* skin, MidiProcessing* transport,
                                       const DEVICE_INFO& info, const DEVICE_CAPS& caps, const juce::MemoryBlock& archive,
                                       const FIRMWARE_INFO& offer)
{
    if (m_installSet == nullptr)
    {
        // The device and the skin are used only on this first call; the device picks the kind of
        // panel.
        m_installSet = MakeMultiFirmwarePanel (device);
        m_installSet->LoadSkin (skin);
    }
    // Refreshed at each call and before the panel is laid over the window, so a reused panel does
    // not appear with the previous set.
    m_installSet->SetDeviceState (info, caps);
    m_installSet->SetFirmwareSet (archive, offer);
    m_installSet->SetTransferSource (transport);
    ShowInstallPanel (m_installSet.get());
    m_installSet->toFront (false);
    // JUCE expects a component to be on screen when it grabs the focus, so a window not yet
    // showing skips this.
    if (m_installSet->isShowing())
        m_installSet->grabKeyboardFocus();
}

firmletMultiFirmwarePanel* FirmletPanelHost::GetShownInstallSet() const
{
    return m_installSet != nullptr && m_installPanel == m_installSet.get() ? m_installSet.get() : nullptr;
}

bool FirmletPanelHost::IsPanelOpen() const
{
    // The release notes have no test of their own: ShowOverlay records them in m_overlay, which
    // the last test covers.
    return m_backupPanel != nullptr || m_firmwarePanel != nullptr || m_installPanel != nullptr || m_overlay != nullptr;
}

void FirmletPanelHost::SetMainControlsVisible (bool show)
{
    bool changed = false;
    // A name the window does not know is passed over, and the window repaints only when at least
    // one control really changed.
    for (const auto* name : kMainControls)
        if (auto* c = m_widget (name))
            if (c->isVisible() != show)
            {
                c->setVisible (show);
                changed = true;
            }
    if (changed)
        m_window.repaint();
}

void FirmletPanelHost::ShowOverlay (juce::Component* component, bool show)
{
    if (component == nullptr)
        return;
    if (show)
    {
        // Only a pointer is kept, so the caller still owns the component and has to take it off
        // before deleting it.
        m_overlay = component;
        m_window.addAndMakeVisible (component);
        component->toFront (false);
        SetMainControlsVisible (false);
        if (component->isShowing())
            component->grabKeyboardFocus();
    }
    else
    {
        m_window.removeChildComponent (component);
        // Taking off a component that is no longer the current overlay leaves the newer one
        // counted as open. The slot must be cleared before IsPanelOpen is asked below, or the
        // controls would stay hidden.
        if (component == m_overlay)
            m_overlay = nullptr;
        SetMainControlsVisible (! IsPanelOpen());
    }
    m_window.repaint();
}

void FirmletPanelHost::RemovePanel (firmletPanel* panel)
{
    // Callers pass their slots unchecked, so null is fine. The panel is neither deleted nor is its
    // slot emptied here; that stays with the caller.
    if (panel == nullptr)
        return;
    panel->ClearListener();
    m_window.removeChildComponent (panel);
}

void FirmletPanelHost::LayOverControls (firmletPanel& panel)
{
    panel.SetListener (&m_listener);
    m_window.addAndMakeVisible (panel);
    SetMainControlsVisible (false);
}

void FirmletPanelHost::ShowBackupPanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    m_backupPanel = panel;
    LayOverControls (*panel);
}

void FirmletPanelHost::ShowInstallPanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    m_installPanel = panel;
    LayOverControls (*panel);
}

void FirmletPanelHost::ShowFirmwarePanel (std::unique_ptr<firmletPanel> panel)
{
    if (panel == nullptr)
        return;
    // The previous offer is detached while it still exists, because the assignment below deletes
    // it.
    RemovePanel (m_firmwarePanel.get());
    m_firmwarePanel = std::move (panel);
    LayOverControls (*m_firmwarePanel);
}

void FirmletPanelHost::ClosePanels()
{
    if (m_backupPanel == nullptr && m_firmwarePanel == nullptr)
        return;
    RemovePanel (m_backupPanel);
    m_backupPanel = nullptr;
    RemovePanel (m_firmwarePanel.get());
    m_firmwarePanel.reset();
    // If the offer closes while the install panel is still up, IsPanelOpen stays true and the
    // controls remain hidden.
    SetMainControlsVisible (! IsPanelOpen());
    m_window.repaint();
}

void FirmletPanelHost::CloseInstallPanel()
{
    if (m_installPanel == nullptr)
        return;
    RemovePanel (m_installPanel);
    m_installPanel = nullptr;
    m_window.repaint();
    SetMainControlsVisible (! IsPanelOpen());
}

void FirmletPanelHost::ShowReleaseNotes (const juce::String& versionLine, const juce::String& notes)
{
    // Notes already open are replaced: `old` keeps the panel alive until ShowOverlay has taken it
    // off the window and out of m_overlay.
    if (m_releaseNotesPanel != nullptr)
    {
        m_releaseNotesPanel->ClearListener();
        auto old = std::move (m_releaseNotesPanel);
        ShowOverlay (old.get(), false);
    }
    auto panel = std::make_unique<firmletTextPanel>();
    panel->SetTitle ("RELEASE NOTES");
    panel->AddLine (versionLine, juce::Colour (0xffd2d2d2), 58);
    panel->SetTextField (notes, { 25, 94, 560, 346 });
    panel->SetButtons ("Close", {}, true);
    // ShowOverlay attaches no listener, unlike LayOverControls, so it is set by hand.
    panel->SetListener (&m_listener);
    m_releaseNotesPanel = std::move (panel);
    ShowOverlay (m_releaseNotesPanel.get(), true);
}

void FirmletPanelHost::CloseReleaseNotes()
{
    // One owner, cleared as it goes: nothing deletes the panel twice.
    auto panel = std::move (m_releaseNotesPanel);
    if (panel == nullptr)
        return;
    RemovePanel (panel.get());
    // Another overlay may have taken the slot since; it then stays recorded and keeps the controls
    // hidden.
    if (m_overlay == panel.get())
        m_overlay = nullptr;
    SetMainControlsVisible (! IsPanelOpen());
    m_window.repaint();
}

void FirmletPanelHost::RemoveAll()
{
    auto notes = std::move (m_releaseNotesPanel);
    RemovePanel (notes.get());
    RemovePanel (m_backupPanel);
    m_backupPanel = nullptr;
    RemovePanel (m_firmwarePanel.get());
    m_firmwarePanel.reset();
    RemovePanel (m_installPanel);
    m_installPanel = nullptr;
    // `notes` lives until the method ends, so the comparison is with a live panel. RemovePanel has
    // already detached it, which leaves only a foreign overlay to remove.
    if (m_overlay != nullptr && m_overlay != notes.get())
        m_window.removeChildComponent (m_overlay);
    m_overlay = nullptr;
}
