#pragma once

#include "content/NamModelRecord.h"
#include "device/family/DeviceRecords.h"
#include "librarian/picker/PickerWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class ImageDepot;

namespace VEXL_NAM
{
class NamDevice;
}

/** Where a run of the NAM model installer stands. */
enum NAM_INSTALL_STATE : uint32_t
{
    INSTALL_IDLE = 0,
    INSTALL_CHECKING = 1,
    INSTALL_WAITING_FOR_DEVICE = 2,
    INSTALL_CHOOSING_SLOTS = 3,
    INSTALL_READY_TO_SEND = 4,
    INSTALL_SENDING = 5,
    INSTALL_FINISHING = 6
};

/** One model to write; slot 0 in a scratch-pad run, where the device manager picks the target. */
struct NAM_INSTALL_JOB
{
    std::unique_ptr<NAM_MODEL_RECORD> record;
    uint16_t slot = 0;
};

/** Puts NAM models the user got outside the editor onto the device: checks the files on
    its "NAM model check" thread, lets the user choose slots in the caller's picker, asks
    before overwriting and writes one model at a time, with a progress overlay over the
    owner; or auditions one model in the NAM Scratch Pad. Owned by its caller; every call
    on the message thread, the rest driven by its 100 ms timer and the picker's answer. */
class NamModelInstaller final : public juce::ChangeListener,
                                public juce::Timer
{
public:
    class ProgressPanel;
    class ParseThread;

    /** Any pointer may be null: without a device or picker nothing is installed, without
        an owner no progress is shown. */
    NamModelInstaller (VEXL_NAM::NamDevice* device, PickerWindow* picker, ImageDepot* images, juce::Component* owner);
    ~NamModelInstaller() override;

    /** False only when the user chose to save the models to files instead (the caller
        saves them). Dialogs that answer later make it true, and a later "Save to File"
        calls onSaveToFile. */
    bool InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& contents);
    bool InstallModel (const juce::String& name, const juce::MemoryBlock& content);
    /** False when no connected device can audition (after saying so). */
    bool AuditionModel (const juce::String& name, const juce::MemoryBlock& content);
    /** Stops the run; a transfer the device has accepted finishes on the device. */
    void Cancel();

    /** After a scratch-pad audition has been written. */
    std::function<void()> onScratchPadLoaded;
    /** The user chose "Save to File" after InstallModels had returned. */
    std::function<void (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& contents)> onSaveToFile;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    NAM_INSTALL_STATE GetState() const { return m_state; }
    bool IsTransferModeOn() const { return m_transferModeOn; }
    bool IsPickerOpen() const { return m_pickerOpen; }
    /** The overlay's text and bar; empty and -1 without an overlay. */
    juce::String GetProgressText() const;
    double GetProgress() const;
    ProgressPanel* GetProgressPanel() const { return m_progressPanel.get(); }

    /** "1 capture", "2 captures". */
    static juce::String FormatCaptureCount (int count);

private:
    bool CanInstallToSlots() const;
    bool CanAudition() const;
    bool CanSendCurrentRun() const;
    void StartCheck (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& contents);
    void PollParseThread();
    void AfterCheck();
    void ShowSlotPickerWhenIdle();
    void ShowSlotPicker();
    void OpenPicker();
    void ConfirmAndInstall (juce::Array<int32_t> slots);
    void WriteChosenSlots (juce::Array<int32_t> slots);
    void StartScratchPadWrite();
    void WriteNextModel();
    bool SendCurrentModel();
    void RefuseSend();
    void TransferEnded();
    void Finish();
    void StopParseThread();
    void HidePicker();
    void SetCaptureMode (bool on);
    void ShowProgress (const juce::String& text);
    void SetProgress (double fraction);
    juce::String JobName (size_t index) const;
    /** Runs `step` unless the run it belongs to has ended or the installer is gone. */
    std::function<void()> InThisRun (std::function<void()> step);

    VEXL_NAM::NamDevice* m_device = nullptr;
    juce::Component::SafePointer<PickerWindow> m_picker;
    ImageDepot* m_imageDepot = nullptr;
    juce::Component::SafePointer<juce::Component> m_owner;
    NAM_INSTALL_STATE m_state = INSTALL_IDLE;
    std::vector<std::unique_ptr<NAM_MODEL_RECORD>> m_parsedModels;
    std::vector<NAM_INSTALL_JOB> m_jobs;
    size_t m_jobIndex = 0;
    int m_queuedCount = 0;
    std::unique_ptr<ProgressPanel> m_progressPanel;
    std::unique_ptr<ParseThread> m_parseThread;
    int m_lastCheckedIndex = -1;
    bool m_pickerOpen = false;
    bool m_scratchPadMode = false;
    bool m_transferModeOn = false;
    bool m_asking = false;   // a question of this run waits for its answer
    int m_offeredSlots = 0;  // slots the open picker shows
    juce::Array<bool> m_occupiedSlots; // of those, the ones holding a capture
    int m_runId = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (NamModelInstaller)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamModelInstaller)
};

/** The overlay over the owner while the installer works: a dimmed backdrop, a box with
    the text and a bar. Owned by the installer; message thread. */
class NamModelInstaller::ProgressPanel final : public juce::Component
{
public:
    ProgressPanel();

    void SetMessage (const juce::String& text);
    const juce::String& GetMessage() const { return m_message; }
    void SetProgress (double fraction) { m_progress = fraction; }
    double GetProgress() const { return m_progress; }
    juce::ProgressBar& GetBar() { return m_progressBar; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    double m_progress = -1.0; // -1: indeterminate
    juce::ProgressBar m_progressBar { m_progress };
    juce::String m_message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgressPanel)
};

/** Checks the model files on its own thread: each becomes a NAM record or an error text.
    The installer reads the index while it runs and the results once it has ended. */
class NamModelInstaller::ParseThread final : public juce::Thread
{
public:
    ParseThread (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& contents);
    ~ParseThread() override;

    void run() override;

    int GetCurrentIndex() const { return m_currentIndex.load(); }
    bool IsDone() const { return m_done.load(); }
    int GetTotal() const { return juce::jmin (m_names.size(), m_contents.size()); }
    const juce::String& GetName (int index) const { return m_names.getReference (index); }
    /** Only after the thread has ended. */
    std::vector<std::unique_ptr<NAM_MODEL_RECORD>>& GetResults() { return m_results; }
    const juce::StringArray& GetErrors() const { return m_errors; }

private:
    juce::StringArray m_names;
    juce::Array<juce::MemoryBlock> m_contents;
    std::atomic<int> m_currentIndex { 0 };
    std::atomic<bool> m_done { false };
    std::vector<std::unique_ptr<NAM_MODEL_RECORD>> m_results;
    juce::StringArray m_errors;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParseThread)
};
