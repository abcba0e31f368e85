#pragma once

#include "updater/checks/InstallerDownload.h"
#include "updater/checks/UpdateFeed.h"
#include "updater/checks/UpdateViews.h"
#include "updater/flows/UpdateJobs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;

/** An application's update check as the user meets it: the offer with its notes (the "Update
    Info" view) and the installer's download with its progress (the component itself), both
    from the skin's "AutoUpdateSkin". Made for one check; message thread. */
class VEXLAutoUpdate : public juce::Component,
                       public juce::Button::Listener,
                       public juce::ChangeBroadcaster,
                       public InstallerDownloadJob,
                       private juce::Timer
{
public:
    using PROPERTIES = UPDATE_PROPERTIES;

    VEXLAutoUpdate (const SkinManager* skin, int product, juce::PropertySet* settings, juce::String host);
    VEXLAutoUpdate (const SkinManager* skin, int product, const UPDATE_VERSION& running, juce::PropertySet* settings,
                    bool encrypted, juce::String keyText, juce::String host);
    ~VEXLAutoUpdate() override;

    bool GetFeedUrl (juce::URL& url) const;
    bool ReadUpdateFeed (const juce::String& platformKey, PROPERTIES& properties) const;

    /** 0 nothing offered, 1 accepted, 2 declined or end-of-life notice, 3 accepted but to be
        installed by hand. Reads the feed on the calling thread. */
    int RunCheck (bool force, const juce::String& platformKey);
    /** The same for a record read elsewhere (a background check's). */
    int OfferUpdate (const PROPERTIES& properties, bool force);
    int OfferUpdate (const PROPERTIES& properties, bool force, std::function<int()> confirm) override
    {
        offerHandler = std::move (confirm);
        return OfferUpdate (properties, force);
    }
    int ShowOffer();
    /** The modal "Software Update" window on the info view; true for OK. */
    bool RunOfferDialog();
    bool IsDialogShowing() const;

    /** Asks for the folder, then downloads; `started` hears false when the user cancelled. */
    void DownloadUpdate (std::function<void (bool started)> started) override;
    void ChooseDownloadFolder (std::function<void (juce::String path)> chosen);
    juce::String GetInstallerPath() const override;
    void SetProgressText (const juce::String& text) override;
    void CancelDownload() override;
    /** 0 not written, 1 written, 2 cancelled, 3 cut short; read after the change message. */
    int GetDownloadResult() const override;
    juce::ChangeBroadcaster& GetEndBroadcaster() override { return *this; }
    /** The written installer matched the feed's SHA-256: only then may it be started. */
    bool IsInstallerVerified() const override;
    /** The download ended because its encrypted head could not be restored. */
    bool DidHeadFail() const;
    juce::String GetDownloadRefusal() const override;
    juce::String GetDownloadFailure() const override;
    HttpFailureKind GetDownloadFailureKind() const override;

    void buttonClicked (juce::Button* button) override;

    /** Replaces the built-in offer dialog when set (an owner's own sheet, or a test). */
    std::function<int()> offerHandler;

    const PROPERTIES& GetProperties() const { return m_properties; }
    juce::Component* GetInfoView() const { return m_infoView.get(); }
    juce::String GetHeadline() const;
    juce::String GetHint() const;
    juce::String GetNotes() const;
    juce::String GetProgressText() const override;
    juce::Button* GetOkayButton() const;
    juce::Button* GetCancelButton() const;
    juce::Button* GetProgressCancelButton() const;
    juce::ToggleButton* GetNoCheckToggle() const { return m_noCheckToggle.get(); }
    const juce::File& GetDownloadFolder() const { return m_downloadFolder; }
    double GetProgressShown() const { return m_progressShown; }

    /** The supervision a 1000 ms timer runs while a download goes on. */
    void CheckDownload();

protected:
    virtual std::unique_ptr<UpdateFeed> MakeFeed() const;
    const juce::String& GetHost() const { return m_host; }

private:
    void InitializeSkinComponents (const SkinManager* skin);
    void LoadSettings();
    void timerCallback() override { CheckDownload(); }

    const int m_product;
    const UPDATE_VERSION m_running;
    juce::PropertySet* m_settings;
    const juce::String m_keyText;
    const juce::String m_host;
    PROPERTIES m_properties;

    std::unique_ptr<juce::Component> m_infoView;
    std::unique_ptr<VEXLLabelComponent> m_infoLabel, m_infoButtonLabel;
    std::unique_ptr<juce::TextEditor> m_infoNotes;
    std::unique_ptr<juce::ToggleButton> m_noCheckToggle;
    updateviews::OfferButtons m_offerButtons;
    updateviews::ProgressView m_progressView;

    bool m_skipCheck = false;
    juce::File m_downloadFolder;

    std::atomic<double> m_progress { 0.0 };
    double m_progressShown = 0.0; // what the bar reads; copied from the thread's on each check
    std::unique_ptr<VEXLAutoUpdateDownloadThread> m_download;
    mutable juce::CriticalSection m_lock;
    int m_downloadResult = 0;
    bool m_verified = false;
    bool m_headFailed = false;
    juce::String m_downloadRefusal, m_downloadFailure;
    HttpFailureKind m_downloadFailureKind = HttpFailureKind::none;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLAutoUpdate)
};

/** The editor's update check: its own feed. */
class Vort3AutoUpdate : public VEXLAutoUpdate
{
public:
    Vort3AutoUpdate (const SkinManager* skin, juce::PropertySet* settings, juce::String host);
    Vort3AutoUpdate (const SkinManager* skin, const UPDATE_VERSION& running, juce::PropertySet* settings,
                     bool encrypted, juce::String keyText, juce::String host);

protected:
    std::unique_ptr<UpdateFeed> MakeFeed() const override;
};
