#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/flows/CaptureModelHost.h"
#include "capture/kit/Session.h"
#include "t3k/AsyncScope.h"
#include "t3k/Records.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <vector>

namespace ncu
{
class Uploader;

/** Where a capture's model goes once asked for: downloaded from TONE3000 and handed to the
    host's model slots or Scratch Pad, or saved as a ".nam" file where the user chooses (or
    into Downloads when the host declines several). Owns the save chooser's generation and
    last folder and the audition's generation, so only the newest answer of each counts;
    reaches TONE3000 through the process's `t3k::Client` and the chooser through `Dialogs`.
    Owned by the capture view; message thread. */
class CaptureDeliveryFlow
{
public:
    /** One batch of InstallModels, shared by its dialog's Cancel and every download's answer. */
    struct BATCH
    {
        juce::StringArray names;
        juce::Array<juce::MemoryBlock> data;
        std::vector<bool> ok;
        juce::StringArray errors;
        int remaining = 0;
        bool done = false;
        /** (arrived, total, first name) while downloads remain; `onDone` once all answered. */
        std::function<void (int, int, const juce::String&)> onProgress;
        std::function<void()> onDone;
    };

    CaptureDeliveryFlow (const SESSION& session, Uploader& uploader, CaptureModelHost& host, CaptureDialogs& dialogs)
        : m_session (session), m_uploader (uploader), m_host (host), m_dialogs (dialogs)
    {
    }

    /** The model of a new row or of a capture already in the pack; an empty one when the index
        is outside its list. */
    t3k::Model ModelForRow (int index, bool existing) const;
    void DownloadRowModel (int row);
    void DownloadExistingModel (int index);
    /** A batch for the models; null when there is nothing to fetch or no client. */
    std::shared_ptr<BATCH> MakeBatch (const juce::Array<t3k::Model>& models) const;
    /** Downloads the batch's models together, then hands them to the host in list order, or
        saves them into Downloads when it declines. */
    void Download (const std::shared_ptr<BATCH>& batch, const juce::Array<t3k::Model>& models);
    void InstallCapture (int index, bool existing);
    /** Downloads the model and hands it to the host; only the newest request's answer counts. */
    void SendAudition (const t3k::Model& model);
    /** Whether the audition's guidance shows before the model is sent. */
    bool IsGuidanceDue() const { return m_auditionGuidance == 0 || (m_auditionGuidance == 1 && ! m_guidanceShown); }
    /** The guidance's choice (0 every time, 1 once per session, 2 never again); `auditioned`
        when it went on to the audition. */
    void OnGuidanceAnswered (int guidance, bool auditioned);
    int GetAuditionGuidance() const { return m_auditionGuidance; }
    /** Asks where to save the capture, then writes it there as a ".nam" file. */
    void DownloadModel (const t3k::Model& model);
    /** Writes each model into ~/Downloads under a name no file has yet, then says so. */
    void SaveModelsToDownloads (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data);
    /** One capture where the user chooses, as DownloadModel asks, several into Downloads. */
    void SaveModelsToFile (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data);

private:
    void OnModelDownloaded (const std::shared_ptr<BATCH>& batch, int index, const juce::MemoryBlock* data,
                            const juce::String& error);
    void OnCaptureDownloaded (const t3k::Model& model, const juce::MemoryBlock* data, const juce::String& error);
    /** Asks where to save the capture named so ("Save the capture"), asking again when the
        name with its extension is taken. */
    void AskWhereToSave (const juce::String& name, std::function<void (const juce::File&)> save);
    void SaveModelAs (const t3k::Model& model, const juce::File& file);
    void OnModelSaved (const juce::File& file, bool ok, const juce::String& error);

    const SESSION& m_session;
    Uploader& m_uploader;
    CaptureModelHost& m_host;
    CaptureDialogs& m_dialogs;
    int m_auditionGuidance = 1;
    bool m_guidanceShown = false;
    /** Counts audition requests: an older download landing late is dropped. */
    int m_auditionGeneration = 0;
    /** Counts save choosers: only the newest one's answer is used. */
    int m_chooserGeneration = 0;
    juce::File m_lastSaveFolder;
    t3k::AsyncScope m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureDeliveryFlow)
};
} // namespace ncu
