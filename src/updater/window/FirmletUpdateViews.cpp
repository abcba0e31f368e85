/*
 * Carries out what the update flows ask of the window: it makes download jobs, frames a running
 * one in a popup, hands the offer panel to the window's callback and puts questions in sheets. A
 * job made here belongs to the caller, who passes it back by reference to ShowDownload and ends
 * its display with RemoveDownload. Questions give their answer before returning, whereas the
 * notice that the unit is back returns at once and reports through a callback.
 */
#include "updater/window/FirmletUpdateViews.h"

#include "updater/checks/VEXLAutoUpdate.h"
#include "updater/checks/VEXLFirmwareUpdate.h"
#include "updater/ui/firmletDownloadPopup.h"
#include "updater/ui/firmletFirmwarePanel.h"
#include "updater/ui/firmletPanel.h"
#include "updater/ui/firmletSheet.h"

FirmletUpdateViews::FirmletUpdateViews (juce::Component& window, const SkinManager* skin,
                                        std::function<void (std::unique_ptr<firmletPanel>)> showPanel,
                                        std::function<void()> closePanels)
    : m_window (window), m_skin (skin), m_showPanel (std::move (showPanel)), m_closePanels (std::move (closePanels)),
      m_runSheet ([] (firmletTextPanel& panel) { return panel.RunModal(); })
{
}

FirmletUpdateViews::~FirmletUpdateViews()
{
    // The popup is taken off the window here, so the window must still exist when this object
    // goes.
    RemoveDownload();
}

std::unique_ptr<FirmwareDownloadJob> FirmletUpdateViews::MakeFirmwareDownload (juce::uint8 model, juce::uint32 major,
                                                                               juce::uint32 minor, const juce::String& versionText,
                                                                               juce::PropertySet* settings,
                                                                               const juce::String& feedHost)
{
    return std::make_unique<VEXLFirmwareUpdate> (m_skin, model, major, minor, versionText, settings, false, juce::String(),
                                                 feedHost);
}

std::unique_ptr<InstallerDownloadJob> FirmletUpdateViews::MakeInstallerDownload (int product, const UPDATE_VERSION& running,
                                                                                 juce::PropertySet* settings,
                                                                                 const juce::String& feedHost)
{
    return std::make_unique<VEXLAutoUpdate> (m_skin, product, running, settings, false, juce::String(), feedHost);
}

void FirmletUpdateViews::ShowOfferPanel (const DEVICE_INFO& device, const FIRMWARE_INFO& offer)
{
    // Ownership passes on with the callback, so the panel is filled before it is handed over.
    auto panel = std::make_unique<firmletFirmwarePanel> (m_skin);
    panel->SetInfo (device, offer);
    m_showPanel (std::move (panel));
}

void FirmletUpdateViews::ShowDownload (UpdateDownloadJob& job, std::function<void()> onEscape)
{
    // One popup at a time: an earlier one goes before the new one is made.
    RemoveDownload();
    // Each job the window's side makes is its own progress view.
    m_popup = std::make_unique<firmletDownloadPopup> (dynamic_cast<juce::Component*> (&job));
    m_popup->onEscape = std::move (onEscape);
    m_window.addAndMakeVisible (*m_popup);
    m_popup->toFront (false);
    if (m_popup->isShowing())
        m_popup->grabKeyboardFocus();
}

void FirmletUpdateViews::RemoveDownload()
{
    if (m_popup == nullptr)
        return;
    m_window.removeChildComponent (m_popup.get());
    m_popup.reset();
}

bool FirmletUpdateViews::IsSaveKeyDown() const
{
    // JUCE updates this state with the input events it handles; the keyboard is not polled here.
    return juce::ModifierKeys::currentModifiers.isCtrlDown();
}

bool FirmletUpdateViews::Ask (const QUESTION& question)
{
    // The panel lives on the stack, so the runner must be done with it when it returns. Any result
    // but 1 counts as no.
    firmletTextPanel panel;
    panel.SetTitle (question.title);
    panel.AddLine (question.line, juce::Colour (0xffd2d2d2), 58);
    panel.SetTextField (question.notes, { 25, 94, 560, 346 });
    panel.SetButtons (question.yes, question.no, false);
    return m_runSheet (panel) == 1;
}

bool FirmletUpdateViews::TellUnitBack (const juce::String& text, std::function<void()> onOk)
{
    // What the install notice said is over: the unit has restarted.
    for (auto* child : m_window.getChildren())
        if (auto* sheet = dynamic_cast<firmletSheet*> (child); sheet != nullptr && sheet != m_backSheet.getComponent())
        {
            sheet->setVisible (false); // at once: its loop lets it go only once it unwinds
            sheet->Close (1);
        }
    // The install's sheets are closed by now even if this returns false. `onOk` is then dropped
    // without being run, so the caller has to act on the result.
    if (! firmletSheet::IsHostShowing())
        return false;
    auto* sheet = new firmletSheet();
    // A SafePointer turns null when its component is deleted, so neither the loop above nor
    // GetUnitBackSheet meets a stale pointer.
    m_backSheet = sheet;
    sheet->AddMarkupText ("Rigwright III", text);
    sheet->SetButtons ("OK", {});
    // The sheet's result is ignored: `onOk` runs however the sheet ends, and must hold a function,
    // as it is called unchecked.
    sheet->ShowAsync ([onOk = std::move (onOk)] (int) { onOk(); });
    return true;
}
