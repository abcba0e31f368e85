#pragma once

#include "updater/flows/UpdateJobs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class SkinManager;
class firmletDownloadPopup;
class firmletPanel;
class firmletTextPanel;

/** The updater window's side of its offer flows: the downloads with their skin's progress
    views, the popup that frames them over the window, the firmware offer panel (laid over
    the controls through the window's panel hosting) and the sheets the flows ask. Owned by
    the window; message thread. */
class FirmletUpdateViews final : public FirmletOfferViews
{
public:
    /** Runs a question's sheet and gives its result (1 for yes); a test answers it instead. */
    using SheetRunner = std::function<int (firmletTextPanel&)>;

    FirmletUpdateViews (juce::Component& window, const SkinManager* skin,
                        std::function<void (std::unique_ptr<firmletPanel>)> showPanel, std::function<void()> closePanels);
    ~FirmletUpdateViews() override;

    void SetSheetRunner (SheetRunner runner) { m_runSheet = std::move (runner); }
    firmletDownloadPopup* GetDownloadPopup() const { return m_popup.get(); }

    std::unique_ptr<FirmwareDownloadJob> MakeFirmwareDownload (juce::uint8 model, juce::uint32 major, juce::uint32 minor,
                                                               const juce::String& versionText, juce::PropertySet* settings,
                                                               const juce::String& feedHost) override;
    std::unique_ptr<InstallerDownloadJob> MakeInstallerDownload (int product, const UPDATE_VERSION& running,
                                                                 juce::PropertySet* settings,
                                                                 const juce::String& feedHost) override;
    void ShowOfferPanel (const DEVICE_INFO& device, const FIRMWARE_INFO& offer) override;
    void CloseOfferPanel() override { m_closePanels(); }
    void ShowDownload (UpdateDownloadJob& job, std::function<void()> onEscape) override;
    void RemoveDownload() override;
    bool IsSaveKeyDown() const override;
    bool Ask (const QUESTION& question) override;

    /** The notice that the unit is back after an install, any sheet of the install closed
        under it; OK runs `onOk`. False, and nothing shown, when no sheet can show. */
    bool TellUnitBack (const juce::String& text, std::function<void()> onOk);
    juce::Component* GetUnitBackSheet() const { return m_backSheet.getComponent(); }

private:
    juce::Component& m_window;
    const SkinManager* const m_skin;
    std::function<void (std::unique_ptr<firmletPanel>)> m_showPanel;
    std::function<void()> m_closePanels;
    std::unique_ptr<firmletDownloadPopup> m_popup;
    SheetRunner m_runSheet;
    juce::Component::SafePointer<juce::Component> m_backSheet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletUpdateViews)
};
