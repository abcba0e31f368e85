#pragma once

#include "capture/kit/DialogPanel.h"
#include "capture/kit/KitButton.h"
#include "capture/flows/CaptureAccountFlow.h"
#include "capture/flows/CaptureDeliveryFlow.h"
#include "capture/flows/CapturePackFlow.h"
#include "capture/flows/CaptureSessionFlow.h"
#include "capture/flows/CaptureSettingsFlow.h"
#include "capture/flows/CaptureSteps.h"
#include "capture/flows/CaptureSuggestions.h"
#include "capture/flows/CaptureTabsFlow.h"
#include "capture/flows/CaptureTrainingFlow.h"
#include "capture/flows/NewPackDraft.h"
#include "capture/kit/Session.h"
#include "capture/roles/CaptureTabDevice.h"
#include "capture/tabs/TonePackPage.h"
#include "capture/view/CaptureDialogStack.h"
#include "capture/view/CaptureModelHostOfView.h"
#include "capture/view/CaptureSettingsDeviceOfView.h"
#include "t3k/AsyncScope.h"
#include "t3b/RemoteArt.h"
#include "t3k/AuthFlow.h"
#include "t3k/Records.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

class NamCaptureEngine;

namespace t3k
{
struct Model;
}

namespace ncu
{
class CapturePage;
class SaveUploadPage;
class SetupPage;
class TonePackPage;
class Uploader;
class YourCapturesPage;
} // namespace ncu

/** The NAM capture tool: a 1280 x 932 view with its header, five step tabs over the
    session's pages and a stack of dialog panels laid over itself. Owns the session, the
    pages, the uploader, the flows that decide what its clicks and answers do (capture/flows/)
    and the roles that give them its host; reaches the device only through its host
    (`Listener`) and the Capture tab's device role it is handed, and TONE3000 only through
    the process's `t3k::Client`, acting signed out without one.
    Made by its window; message thread only. */
class NamCaptureView : public juce::Component, private juce::ChangeListener
{
public:
    /** The host: the view passes itself first in every call. Operations with a body
        answer as a view without a host would. */
    class Listener
    {
    public:
        using ApplyCompletion = std::function<void (bool ok, const juce::String& error)>;

        virtual ~Listener() = default;
        /** The completion comes once, later or at once, on the message thread. */
        virtual void namCaptureApplySettings (NamCaptureView& view, ApplyCompletion completion) = 0;
        virtual void namCaptureRestoreSettings (NamCaptureView& view) = 0;
        /** Called from inside the view's own handling: the host defers what it deletes. */
        virtual void namCaptureClosed (NamCaptureView& view) = 0;
        /** From 0; -1 when not known. */
        virtual int namCaptureGetScene (NamCaptureView&) { return -1; }
        virtual void namCaptureSelectScene (NamCaptureView&, int /*scene*/) {}
        /** Whether the device offers the recording gain with the capture settings in place. */
        virtual bool namCaptureSettingsApplied (NamCaptureView&) { return false; }
        /** False asks the view to save the file itself. */
        virtual bool namCaptureInstallModel (NamCaptureView&, const juce::String& /*name*/,
                                             const juce::MemoryBlock& /*model*/)
        {
            return false;
        }
        virtual bool namCaptureInstallModels (NamCaptureView&, const juce::StringArray& /*names*/,
                                              const juce::Array<juce::MemoryBlock>& /*models*/)
        {
            return false;
        }
        virtual void namCaptureAuditionModel (NamCaptureView&, const juce::String& /*name*/,
                                              const juce::MemoryBlock& /*model*/)
        {
        }
    };

    enum TAB
    {
        SETUP = ncu::CaptureSteps::SETUP,
        CAPTURE = ncu::CaptureSteps::CAPTURE,
        TONE_PACK = ncu::CaptureSteps::TONE_PACK,
        SAVE_UPLOAD = ncu::CaptureSteps::SAVE_UPLOAD,
        YOUR_CAPTURES = ncu::CaptureSteps::YOUR_CAPTURES,
        TAB_COUNT = ncu::CaptureSteps::STEP_COUNT
    };

    static constexpr int kSensitivityKnob = 0;
    static constexpr int kGainKnob = 1;
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 932;
    static constexpr int kHeaderHeight = 118;
    /** The name in the header's logo frame, and where it is drawn. */
    static constexpr const char* kLogoText = "NAM CAPTURE";
    static juce::Rectangle<int> GetLogoTextArea() { return { 32, 24, 138, 34 }; }

    class TabButton;
    class TextLinkButton;
    class AccountChip;
    class ViewLookAndFeel;
    class ViewTooltipWindow;

    NamCaptureView();
    ~NamCaptureView() override;

    /** Stops a test, countdown, capture or playback that runs. */
    virtual void StopActivity();
    /** The override text of the sensitivity (0) or gain (1) knob. */
    virtual void SetKnobText (int knob, const juce::String& text);
    /** The device and audio engine the Capture tab (and the view's audio settings and exit)
        use; not owned, null without one. The host sets it with the listener and clears it
        before the device goes. */
    void SetCaptureDevice (ncu::CaptureTabDevice* device);

    /** The window showed the view: it takes the keyboard focus so Escape reaches it. */
    void Shown();
    /** Restores the device through the host, hides the view, runs m_onClose and tells the host. */
    void CloseNow();
    /** The window's close button. `answered`, when given, learns whether the user chose
        Exit (the view closed and the device's restore began) or kept the tool open. */
    void ShowExit (std::function<void (bool exited)> answered = {});
    void ShowHelp();
    void CancelSignIn() { m_accountFlow->CancelSignIn(); }
    int RowOfTraining (int trainingId) const { return m_training->RowOfTraining (trainingId); }

    // Tabs and gates.
    void ShowTab (int tab);
    void RequestTab (int tab) { m_tabsFlow->RequestTab (tab); }
    void GoToTab (int tab) { m_tabsFlow->GoToTab (tab); }
    void NextStep (int step) { m_tabsFlow->NextStep (step); }
    void RefreshTabs();
    void RefreshPages();
    void FlashStep (int step);
    /** A step as the tab buttons' check marks count it. */
    bool IsStepDone (int step) const { return m_steps->IsStepDone (step); }
    /** The earlier steps let the tab open (its button is not locked). */
    bool IsTabLocked (int tab) const { return m_steps->IsTabLocked (tab); }
    int GetCurrentTab() const { return m_currentTab; }

    // Dialog stack.
    void ShowDialog (std::unique_ptr<ncu::DialogPanel> panel) { m_dialogStack.Show (std::move (panel)); }
    void ShowMessage (const juce::String& title, const juce::String& text, int width = 500)
    {
        m_dialogStack.ShowMessage (title, text, width);
    }
    void ShowConfirm (const juce::String& title, const juce::String& text, const juce::String& confirmLabel,
                      std::function<void()> confirm, std::function<void()> cancel = nullptr)
    {
        m_dialogStack.ShowConfirm (title, text, confirmLabel, std::move (confirm), std::move (cancel));
    }
    /** While the Capture tab works, a notice with the title says so and the answer is true. */
    bool WarnIfCaptureBusy (const juce::String& title) { return m_sessionFlow->WarnIfCaptureBusy (title); }
    int GetDialogCount() const { return m_dialogStack.Count(); }
    ncu::DialogPanel* GetDialog (int index) const { return m_dialogStack.Get (index); }
    ncu::DialogPanel* GetTopDialog() const { return m_dialogStack.Top(); }

    // Settings on the device (NamCaptureViewDevice.cpp).
    class SceneCheckBody;
    class SettingLevelsBody;
    void ApplySettings() { m_settings->Apply(); }
    void ResetSettings() { m_sessionFlow->ResetSettings(); }
    /** Before a capture: runs `then` once the scene is right or the user goes on anyway. */
    void CheckScene (std::function<void()> then);
    void ShowSettingLevels();

    // New session and leaving an existing pack: the decisions are CaptureSessionFlow's.
    void StartNewSession() { m_sessionFlow->StartNewSession(); }
    void ResetSession() { m_sessionFlow->ResetSession(); }
    void OnSetupChanged() { m_packs->OnSetupChanged(); }
    void LeaveExistingPack() { m_packs->LeaveExistingPack(); }
    void UndoSettings() { m_settings->Undo(); }

    using NEW_PACK_DRAFT = ncu::NEW_PACK_DRAFT;
    const NEW_PACK_DRAFT& GetNewPackDraft() const { return m_packs->GetDraft(); }
    void SetNewPackDraft (const NEW_PACK_DRAFT& draft) { m_packs->GetDraft() = draft; }

    // Help, information and exit (NamCaptureViewInfo.cpp).
    class HelpBody;
    /** The window's close button: the exit question. */
    void RequestClose();
    /** The required-settings note's width: 740, wider by 10 while a text laid out for the
        width less 56 ends a paragraph on a lone word, 1200 at most. */
    static int FitNoteWidth (const std::function<bool (int textWidth)>& hasOrphanWord);
    void ShowRequiredSettings();
    void ShowAudioSettings();
    void ShowTonePackInfo();
    bool CanChangeCaptureType() { return m_sessionFlow->CanChangeCaptureType(); }
    void ChooseNewTonePack() { m_sessionFlow->ChooseNewTonePack(); }

    // Sign-in and account (NamCaptureViewAccount.cpp).
    /** Starts a browser sign-in; one that runs already goes on. */
    void StartSignIn() { m_accountFlow->StartSignIn(); }
    /** The header's and the Your Captures card's button: cancels a running sign-in, else starts one. */
    void ToggleSignIn() { m_accountFlow->ToggleSignIn(); }
    void ShowAccountMenu();
    void UpdateAccount();
    bool IsSignedIn() const { return m_accountFlow->IsSignedIn(); }
    bool IsSigningIn() const { return m_accountFlow->IsSigningIn(); }
    const t3k::User& GetAccount() const { return m_accountFlow->GetAccount(); }
    /** The account the session's TONE3000 data belongs to; 0 until one was fetched. */
    int GetAccountId() const { return m_accountFlow->GetAccountId(); }
    /** The fetched account is the session's: background work may talk to TONE3000. */
    bool IsOwnerSignedIn() const { return m_accountFlow->IsOwnerSignedIn(); }
    bool IsAccountMenuOpen() const;

    // Tone Pack choice and suggestions (NamCaptureViewPacks.cpp).
    void ChooseTonePack();
    void SuggestTonePack (ncu::TonePackPage::SUGGEST kind, const juce::String& query, ncu::TonePackPage::Reply reply)
    {
        m_suggestions.Suggest ((ncu::CaptureSuggestions::KIND) kind, query, std::move (reply));
    }
    /** The Capture tab's Model field. */
    void SuggestModels (const juce::String& query, std::function<void (const juce::StringArray&)> done)
    {
        m_suggestions.SuggestModels (query, std::move (done));
    }
    class PackPickerBody;
    /** Loads the tone and its models into the session as the pack being added to; only
        the newest request's answer applies. */
    void UsePack (int toneId) { m_packs->UsePack (toneId); }
    /** The pack load on its way, if any, is not applied (Start New, leaving the pack). */
    void CancelPackLoad() { m_packs->CancelPackLoad(); }
    /** Pack loads whose answer has not come yet (applied or dropped). */
    int GetPendingPackLoads() const { return m_packs->GetPendingPackLoads(); }

    // Upload and training: the decisions are CaptureTrainingFlow's (NamCaptureViewTraining.cpp).
    void UploadTrain() { m_training->UploadTrain(); }
    void OnUploadError (const juce::String& markup) { m_training->OnUploadError (markup); }
    void OnChangesSaved() { m_training->OnChangesSaved(); }
    void OnTrainingFinished() { m_training->OnTrainingFinished(); }
    void ShowTrainingLog (int row);
    void CheckRunningTrainings() { m_training->CheckRunningTrainings(); }
    /** The confirmed Upload & Train or Save: unrecorded rows dropped, the uploader started. */
    void StartUpload() { m_training->StartUpload(); }
    void DropUnrecordedRows() { m_training->DropUnrecordedRows(); }
    /** A Failed row; an "inconsistent" one is confirmed first and found again by its training. */
    void RetryTraining (int row) { m_training->RetryTraining (row); }
    void RetryFromLog (int trainingId) { m_training->RetryFromLog (trainingId); }
    /** Trained rows become captures of the pack; a new pack becomes the existing one. */
    void AdoptTrainedCaptures() { m_training->AdoptTrainedCaptures(); }
    /** " N captures that haven't been recorded will be removed." for the Not captured rows. */
    juce::String RemovalNotice() const { return m_training->RemovalNotice(); }
    class Confetti;
    Confetti& GetConfetti() { return *m_confetti; }

    // Downloads, installs and auditions (NamCaptureViewDelivery.cpp).
    class DownloadBody;
    class AuditionBody;
    /** A Save / Upload row (`existing`: a capture already in the pack). */
    void DownloadRowModel (int row) { m_delivery->DownloadRowModel (row); }
    void DownloadExistingModel (int index) { m_delivery->DownloadExistingModel (index); }
    void InstallCapture (int index, bool existing) { m_delivery->InstallCapture (index, existing); }
    /** A Tone Pack's models: downloaded together under a progress dialog, then handed to the
        host in list order, or saved into Downloads when it declines. */
    void InstallModels (const juce::Array<t3k::Model>& models);
    void AuditionModel (int index, bool existing) { AuditionModel (ModelForRow (index, existing)); }
    /** Shows the guidance first when it is due, then sends the model to the Scratch Pad. */
    void AuditionModel (const t3k::Model& model);
    /** Downloads the model and hands it to the host; only the newest request's answer counts. */
    void SendAudition (const t3k::Model& model) { m_delivery->SendAudition (model); }
    /** The model of a new row or of a capture already in the pack; an empty one when the index
        is outside its list. */
    t3k::Model ModelForRow (int index, bool existing) const { return m_delivery->ModelForRow (index, existing); }
    /** Asks where to save the capture, then writes it there as a ".nam" file. */
    void DownloadModel (const t3k::Model& model) { m_delivery->DownloadModel (model); }
    /** Writes each model into ~/Downloads under a name no file has yet, then says so. */
    void SaveModelsToDownloads (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
    {
        m_delivery->SaveModelsToDownloads (names, data);
    }
    /** The host's late "Save to File": one capture where the user chooses, as DownloadModel
        asks, several into Downloads. */
    void SaveModelsToFile (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
    {
        m_delivery->SaveModelsToFile (names, data);
    }
    /** 0 every time, 1 once per session, 2 never again. */
    int GetAuditionGuidance() const { return m_delivery->GetAuditionGuidance(); }

    /** The area below the header where pages and most dialogs lie. */
    juce::Rectangle<int> ContentArea() const;

    ncu::SESSION& GetSession() { return m_session; }
    ncu::SetupPage& GetSetupPage() { return *m_setup; }
    ncu::CapturePage& GetCapturePage() { return *m_capture; }
    ncu::TonePackPage& GetTonePackPage() { return *m_tonePack; }
    ncu::SaveUploadPage& GetSaveUploadPage() { return *m_saveUpload; }
    ncu::YourCapturesPage& GetYourCapturesPage() { return *m_yourCaptures; }
    ncu::Uploader& GetUploader() { return *m_uploader; }
    TabButton& GetTabButton (int tab) { return *m_tabs[tab]; }
    juce::Button& GetSignInButton() { return m_signIn; }
    juce::Button& GetTone3000Link();
    juce::Button& GetHelpLink();
    juce::Button& GetAccountChip();
    juce::Rectangle<int> GetSignInNoteArea() const { return m_signInNoteArea; }
    juce::TooltipWindow& GetTooltipWindow();

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    /** Not owned; set by the host. */
    Listener* m_listener = nullptr;
    /** Set by the window: run when the view closes. */
    std::function<void()> m_onClose;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void WirePages();
    bool IsCaptureBusy() const;
    /** The engine of the device the view was handed; null without one. */
    NamCaptureEngine* CaptureEngine() const;
    void OnUploaderChange();

    std::unique_ptr<ViewLookAndFeel> m_lookAndFeel;
    std::unique_ptr<ViewTooltipWindow> m_tooltips;
    ncu::SESSION m_session;
    std::unique_ptr<TextLinkButton> m_tone3000Link;
    ncu::Button m_signIn { "Sign in", 4 };
    std::unique_ptr<AccountChip> m_accountChip;
    juce::OwnedArray<TabButton> m_tabs;
    juce::Rectangle<int> m_signInNoteArea;
    std::unique_ptr<TextLinkButton> m_helpLink;
    int m_currentTab = SETUP;
    std::unique_ptr<ncu::SetupPage> m_setup;
    ncu::CaptureTabDevice* m_captureDevice = nullptr;
    std::unique_ptr<ncu::CapturePage> m_capture;
    std::unique_ptr<ncu::TonePackPage> m_tonePack;
    std::unique_ptr<ncu::Uploader> m_uploader;
    std::unique_ptr<ncu::SaveUploadPage> m_saveUpload;
    std::unique_ptr<ncu::YourCapturesPage> m_yourCaptures;
    CaptureDialogStack m_dialogStack { *this, [this] { return ContentArea(); } };
    bool m_listening = false;
    // The flows over the session and the uploader: after them, so they go first.
    std::unique_ptr<ncu::CaptureSteps> m_steps;
    std::unique_ptr<ncu::CaptureTabsFlow> m_tabsFlow;
    std::unique_ptr<ncu::CapturePackFlow> m_packs;
    std::unique_ptr<ncu::CaptureAccountFlow> m_accountFlow;
    std::unique_ptr<ncu::CaptureTrainingFlow> m_training;
    CaptureModelHostOfView m_modelHost { *this };
    std::unique_ptr<ncu::CaptureDeliveryFlow> m_delivery;
    CaptureSettingsDeviceOfView m_settingsDevice { *this };
    std::unique_ptr<ncu::CaptureSettingsFlow> m_settings;
    std::unique_ptr<ncu::CaptureSessionFlow> m_sessionFlow;
    ncu::CaptureSuggestions m_suggestions;

    // Members of sign-in and the account.

    // Members of upload and training.
    std::unique_ptr<Confetti> m_confetti;

    /** Every web, host, chooser and menu answer is wrapped in it: dropped once the view goes. */
    t3k::AsyncScope m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureView)
};

/** A step tab: number badge, name and check mark; locked tabs are dimmed. */
class NamCaptureView::TabButton final : public juce::Button
{
public:
    TabButton (const juce::String& name, int index);
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    const int index;
    bool selected = false, done = false, locked = false;

    /** Repaints, with the cursor a locked tab has, only when something changed. */
    void SetState (bool isSelected, bool isLocked, bool isDone);
};

/** A button drawn entirely by its painter. */
class NamCaptureView::TextLinkButton final : public juce::Button
{
public:
    using Painter = std::function<void (juce::Graphics&, juce::Rectangle<int>, bool highlighted)>;
    explicit TextLinkButton (const juce::String& name) : juce::Button (name) {}
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    Painter painter;
};

/** The signed-in account: avatar, name and the menu's caret. Owned by the view. */
class NamCaptureView::AccountChip final : public juce::Button
{
public:
    AccountChip();
    ~AccountChip() override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    void resized() override;
    int GetIdealWidth() const;
    void SetMenuOpen (bool open);
    bool IsMenuOpen() const { return m_menuOpen; }
    /** The menu below the chip, its right edge on the chip's; `onSignOut` runs on its item. */
    void ShowMenu (juce::LookAndFeel* lookAndFeel, std::function<void()> onSignOut);
    /** The account's name (its user name, else its display name) and avatar; empty for none. */
    void ShowUser (const t3k::User& user);
    t3b::RemoteArt& GetAvatar() { return m_avatar; }

    juce::String accountName { "Account" };

private:
    t3b::RemoteArt m_avatar { t3b::RemoteArt::AVATAR };
    bool m_menuOpen = false;
};
