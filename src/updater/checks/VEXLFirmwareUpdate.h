#pragma once

#include "updater/checks/FirmwareFeed.h"
#include "updater/checks/InstallerDownload.h"
#include "updater/checks/UpdateViews.h"
#include "updater/flows/UpdateJobs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLMultiLineLabelComponent;

/** Whether the firmware feed offers newer firmware than the device runs, the end-of-life
    notice, and the firmware's download into memory. The component is the download's progress
    view; its "Update Info" view holds the offer, both from the skin's "FirmwareUpdateSkin".
    Without a skin it only checks. Message thread. */
class VEXLFirmwareUpdate : public juce::Component,
                           public juce::Button::Listener,
                           public juce::ChangeBroadcaster,
                           public FirmwareDownloadJob,
                           private juce::MultiTimer
{
public:
    VEXLFirmwareUpdate (const SkinManager* skin, juce::PropertySet* settings, juce::String host);
    VEXLFirmwareUpdate (const SkinManager* skin, juce::uint8 model, juce::uint32 major, juce::uint32 minor,
                        juce::String versionText, juce::PropertySet* settings, bool encrypted, juce::String keyText,
                        juce::String host);
    ~VEXLFirmwareUpdate() override;

    /** 0 nothing to offer, 1 newer firmware the updater installs, 2 the end-of-life notice
        was shown, 3 newer firmware to be installed by hand. Reads the feed on this thread. */
    int RunCheck (bool force, FIRMWARE_INFO* out = nullptr);
    int OfferFirmware (const FIRMWARE_INFO& info, bool force, FIRMWARE_INFO* out = nullptr) override;
    int EvaluateOffer (FIRMWARE_INFO* out = nullptr);
    bool ShowOffer (const FIRMWARE_INFO& info);
    bool ShowOffer() { return ShowOffer (m_firmwareInfo); }
    void GetAvailableVersion (juce::String& text, int& major, int& minor) const override;

    bool StartDownload() override;
    bool GetDownloadedData (juce::MemoryBlock& out) const override;
    void SetProgressText (const juce::String& text) override;
    juce::String GetProgressText() const override;
    void CancelDownload() override;
    /** 1 in memory, 2 cancelled, 3 cut short or failed; read after the change message. */
    int GetDownloadResult() const override;
    /** Why the address was refused, in the web gate's words, when it was; read as the result. */
    juce::String GetDownloadRefusal() const override;
    /** Why a failed download failed, in words that follow a colon; read as the result. */
    juce::String GetDownloadFailure() const override;
    HttpFailureKind GetDownloadFailureKind() const override;
    juce::ChangeBroadcaster& GetEndBroadcaster() override { return *this; }

    void buttonClicked (juce::Button* button) override;
    void mouseDown (const juce::MouseEvent& event) override;

    const FIRMWARE_VERSION& GetDeviceVersion() const { return m_deviceVersion; }
    bool IsSkipCheckSet() const override { return m_skipCheck; }
    const juce::File& GetFirmwareFolder() const { return m_firmwareFolder; }
    juce::Component* GetInfoView() const { return m_infoView.get(); }
    juce::String GetHeadline() const;
    juce::String GetNotes() const;
    juce::Button* GetOkayButton() const;
    juce::Component* GetLinkLabel() const;
    juce::String GetSupportPage() const;

    /** What timer 0 does every 1000 ms while a download runs. */
    void CheckDownload();

private:
    void InitializeSkinComponents (const SkinManager* skin);
    void LoadSettings();
    void timerCallback (int timerId) override;

    juce::uint8 m_model = 0;
    juce::String m_versionText;
    FIRMWARE_VERSION m_deviceVersion;
    FIRMWARE_INFO m_firmwareInfo;
    juce::PropertySet* m_settings;
    const juce::String m_keyText;
    const juce::String m_host;
    juce::File m_firmwareFolder;
    bool m_skipCheck = false;

    std::unique_ptr<juce::Component> m_infoView;
    std::unique_ptr<VEXLLabelComponent> m_infoLabel, m_linkLabel, m_infoButtonLabel;
    std::unique_ptr<VEXLMultiLineLabelComponent> m_additionalInfo;
    std::unique_ptr<juce::TextEditor> m_infoNotes;
    std::unique_ptr<juce::ToggleButton> m_releaseNotesToggle;
    updateviews::OfferButtons m_offerButtons;
    updateviews::ProgressView m_progressView;

    std::atomic<double> m_progress { 0.0 };
    double m_progressShown = 0.0;
    std::unique_ptr<VEXLFirmwareUpdateDownloadThread> m_download;
    mutable juce::CriticalSection m_lock;
    int m_downloadResult = 0;
    juce::String m_downloadRefusal, m_downloadFailure;
    HttpFailureKind m_downloadFailureKind = HttpFailureKind::none;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLFirmwareUpdate)
};
