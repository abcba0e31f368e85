#pragma once

#include "librarian/BrowserWorkerThread.h"
#include "skin/VEXLResizableComponent.h"

#include <memory>
#include <mutex>

class GlobalConfiguration;
class LanguageManager;
class SkinManager;
class VEXLCheckBox;
class VEXLLabelComponent;
class VEXLPaintedButton;
class VEXLProgressBar;

/** The browser's folder-scan dialog: over the whole main window, it lets the user pick a
    folder (or scans the paths it is given), runs the scanning thread, shows the count
    found and the file being read on a 50 ms timer, and keeps the entries until the
    browser takes them. Closing sends a change message; GetResult then says 2 (keep)
    or 3 (discard). One instance for the application's run, created hidden; message
    thread only. It never kills its worker: Cancel waits a while, the timer waits out
    the rest, and the destructor waits for the file in hand. */
class BrowserChooserDlg : public juce::Component,
                          public VEXLResizableComponent,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster,
                          public juce::Button::Listener,
                          public juce::Timer
{
public:
    enum : int
    {
        kResultNone = 0,
        kResultKeep = 2,
        kResultDiscard = 3
    };
    static constexpr int kTimerIntervalMs = 50;
    static constexpr int kCancelWaitMs = 3000;

    /** Each service may be null. */
    BrowserChooserDlg (LanguageManager* language, GlobalConfiguration* config, const SkinManager* skin);
    ~BrowserChooserDlg() override;

    /** Shows the dialog for a mode and scans the paths at once when there are any; false,
        leaving a running scan alone, while one runs. */
    bool Open (int mode, const DEVICE_INFO& info, const juce::StringArray& paths, bool recursive, bool append);
    void Close (bool discard);
    int GetResult() const;
    void TakeEntries (BrowserEntries& destination);
    bool GetRecursive() const;
    bool GetAppend() const { return m_append; }
    bool IsScanning() const { return m_worker.isThreadRunning(); }

    virtual void InitializeSkinComponents (const SkinManager* skin);
    virtual void GetModeTexts (int mode, juce::String& title, juce::String& description) const;

    // For tests and the showcase.
    BrowserWorkerThread& GetWorker() { return m_worker; }
    const BrowserEntries& GetEntries() const { return m_entries; }
    VEXLPaintedButton* GetBrowseButton() const { return m_btnBrowse.get(); }
    VEXLPaintedButton* GetCancelButton() const { return m_btnCancel.get(); }
    VEXLPaintedButton* GetCloseButton() const { return m_btnClose.get(); }
    VEXLCheckBox* GetRecursiveCheck() const { return m_checkRecursive.get(); }
    VEXLCheckBox* GetBankFilesCheck() const { return m_checkBankFiles.get(); }
    VEXLLabelComponent* GetTitleLabel() const { return m_labelTitle.get(); }
    VEXLLabelComponent* GetDescriptionLabel() const { return m_labelDescription.get(); }
    VEXLLabelComponent* GetDirectoryLabel() const { return m_labelDirectory.get(); }
    VEXLLabelComponent* GetProgressLabel() const { return m_progressLabel.get(); }
    VEXLProgressBar* GetProgressBar() const { return m_progressBar.get(); }
    /** How long Cancel blocks the message thread for a running worker. */
    void SetCancelWaitMs (int ms) { m_cancelWaitMs = ms; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void Rescale (bool setBounds) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;

protected:
    juce::String LanguageText (int id) const;

private:
    void StartScan (const juce::StringArray& paths);
    void Browse();
    void Cancel();
    void SetResult (int result);
    void SetButtonsEnabled (bool browse, bool cancel, bool close, bool checks);
    void Focus (juce::Component* target);
    void ReadWidget (const SkinManager* skin, const juce::XmlElement& e, juce::Point<int> offset);
    juce::String CountText (int count) const;

    LanguageManager* m_language = nullptr;
    GlobalConfiguration* m_config = nullptr;

    juce::Colour m_backdropColour { 0x7f000000 }, m_boxColour { 0xff2c2c2c };
    juce::Rectangle<int> m_backdropBounds { 0, 0, 1280, 932 }, m_boxBounds { 389, 348, 502, 235 };
    float m_cornerSize = 6.0f;

    BrowserEntries m_entries;
    DEVICE_INFO m_deviceInfo;
    int m_mode = 0;
    bool m_cancelled = false, m_recursive = true, m_includeBanks = true, m_append = false;
    mutable std::mutex m_resultLock;
    int m_result = kResultNone;
    int m_cancelWaitMs = kCancelWaitMs;

    std::unique_ptr<VEXLPaintedButton> m_btnBrowse, m_btnCancel, m_btnClose;
    std::unique_ptr<VEXLLabelComponent> m_labelTitle, m_labelDescription, m_labelDirectory, m_swatchProgress,
        m_progressLabel;
    std::unique_ptr<VEXLProgressBar> m_progressBar;
    std::unique_ptr<VEXLCheckBox> m_checkRecursive, m_checkBankFiles;

    BrowserWorkerThread m_worker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserChooserDlg)
};
