/*
 * Routes a capture's model from TONE3000 to the host or to a ".nam" file. A request first becomes
 * a t3k::Model with a download address, and its bytes are then fetched and checked before anything
 * receives them. Batches collect their answers in shared state and are delivered once the last one
 * is in, while single captures and auditions are handled as they arrive. When the host declines a
 * model, the saving code takes over: a chooser for one, the Downloads folder for several. Answers
 * come back later through m_alive, and generation counters discard those that a newer chooser or
 * audition has replaced.
 */
#include "capture/flows/CaptureDeliveryFlow.h"

#include "capture/kit/Placeholders.h"
#include "capture/upload/Uploader.h"
#include "content/NamFileReader.h"
#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"
#include "core/SaveFileChoice.h"
#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"

namespace ncu
{
namespace
{
juce::String Quoted (const juce::String& text)
{
    // The marks are not ASCII, so they go through CharPointer_UTF8: juce::String's plain char
    // constructor expects ASCII.
    return juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9c")) + text + juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9d"));
}

/** Why a model download gives no model: it failed, or its bytes are no NAM model file; empty
    for a model. */
juce::String DownloadFailure (const t3k::Result<juce::MemoryBlock>& result, const juce::String& what)
{
    // Callers read an empty return as permission to dereference result.value, so a failed result
    // must always yield some text here.
    return result.ok() ? NamDownloadRefusal (*result.value) : t3k::describeError (result.error, what);
}

juce::File DownloadsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads");
}
} // namespace

// An index outside the list gives a default model, whose empty model_url is what InstallCapture
// and SendAudition test before they download.
t3k::Model CaptureDeliveryFlow::ModelForRow (int index, bool existing) const
{
    t3k::Model model;
    if (existing)
    {
        if (! juce::isPositiveAndBelow (index, (int) m_session.existing.size()))
            return model;
        const auto& entry = m_session.existing[(size_t) index];
        model.id = entry.modelId;
        model.tone_id = m_session.existingToneId;
        model.name = entry.name;
        model.model_url = entry.modelUrl;
        return model;
    }
    if (! juce::isPositiveAndBelow (index, (int) m_session.captures.size()))
        return model;
    const auto& row = m_session.captures[(size_t) index];
    model.id = row.modelId;
    model.name = m_session.CaptureName (index);
    model.model_url = row.modelUrl;
    return model;
}

void CaptureDeliveryFlow::DownloadRowModel (int row)
{
    // Checked here because DownloadModel opens the chooser without looking at the model, so a bad
    // index would ask where to save nothing.
    if (juce::isPositiveAndBelow (row, (int) m_session.captures.size()))
        DownloadModel (ModelForRow (row, false));
}

void CaptureDeliveryFlow::DownloadExistingModel (int index)
{
    if (juce::isPositiveAndBelow (index, (int) m_session.existing.size()))
        DownloadModel (ModelForRow (index, true));
}

// ---- several models --------------------------------------------------------------------

std::shared_ptr<CaptureDeliveryFlow::BATCH> CaptureDeliveryFlow::MakeBatch (const juce::Array<t3k::Model>& models) const
{
    // Nothing to fetch: no dialog that no answer would ever close.
    if (models.isEmpty() || t3k::Client::instance() == nullptr)
        return nullptr;
    auto batch = std::make_shared<BATCH>();
    for (const auto& model : models)
        batch->names.add (model.name);
    // names, data and ok are parallel: slot i of each belongs to models[i], whatever order the
    // answers arrive in.
    batch->data.resize (models.size());
    batch->ok.assign ((size_t) models.size(), false);
    batch->remaining = models.size();
    return batch;
}

// The list must be the one MakeBatch was given, in the same order, since each answer writes to its
// slot by index. Each callback holds the shared pointer, so the batch lives until its last answer.
void CaptureDeliveryFlow::Download (const std::shared_ptr<BATCH>& batch, const juce::Array<t3k::Model>& models)
{
    auto* client = t3k::Client::instance();
    if (batch == nullptr || client == nullptr)
        return;
    for (int i = 0; i < models.size(); ++i)
        client->downloadModelData (models.getReference (i), m_alive.wrap ([this, batch, i] (t3k::Result<juce::MemoryBlock> result) {
            const auto failure = DownloadFailure (result, "Download");
            OnModelDownloaded (batch, i, failure.isEmpty() ? &*result.value : nullptr, failure);
        }));
}

void CaptureDeliveryFlow::OnModelDownloaded (const std::shared_ptr<BATCH>& batch, int index, const juce::MemoryBlock* data,
                                             const juce::String& error)
{
    auto& d = *batch;
    // Once done is set, by the last answer or by whoever else holds the batch, late answers change
    // nothing and nothing is installed.
    if (d.done)
        return;
    if (data != nullptr)
    {
        // Copied because the pointer refers to the result of this one callback, while the batch
        // waits for the others.
        d.data.getReference (index) = *data;
        d.ok[(size_t) index] = true;
    }
    else
    {
        d.errors.add (Quoted (EscapeMarkup (d.names[index])) + ": " + EscapeMarkup (error));
    }
    const int total = d.names.size();
    // Failures count as answers too, or one lost model would hold the batch open. With three
    // models, the first answer leaves remaining at 2 and reports 1 of 3.
    if (--d.remaining > 0)
    {
        if (d.onProgress)
            d.onProgress (total - d.remaining, total, d.names[0]);
        return;
    }
    // Set before onDone runs, so the callback already sees a finished batch.
    d.done = true;
    if (d.onDone)
        d.onDone();
    juce::StringArray names;
    juce::Array<juce::MemoryBlock> arrived;
    // Packs the successes together in list order, keeping names and blocks paired: if the second
    // of three failed, slots 0 and 2 become entries 0 and 1.
    for (int i = 0; i < total; ++i)
        if (d.ok[(size_t) i])
        {
            names.add (d.names[i]);
            arrived.add (d.data.getReference (i));
        }
    // A partial failure is reported, but the models that did arrive still go on to the host.
    if (! d.errors.isEmpty())
        m_dialogs.ShowMessage ("INSTALL", "Could not download from TONE3000:\n" + d.errors.joinIntoString ("\n"), 560);
    if (names.isEmpty())
        return;
    if (! m_host.InstallModels (names, arrived))
        SaveModelsToDownloads (names, arrived);
}

void CaptureDeliveryFlow::SaveModelsToDownloads (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
{
    const auto folder = DownloadsFolder();
    folder.createDirectory();
    bool failed = false;
    juce::String lastName;
    for (int i = 0; i < names.size(); ++i)
    {
        // The name is picked just before each write, so two captures with the same name in one
        // call do not collide: with "Clean.nam" taken, the next becomes "Clean2.nam".
        const auto file = OutsideNameFile (folder, names[i], ".nam", "Capture").getNonexistentSibling (false);
        const auto block = i < data.size() ? data.getReference (i) : juce::MemoryBlock();
        // The write stands left of the ||, so short-circuiting cannot skip the remaining files
        // after one failure.
        failed = ReplaceFileSafely (file, block).failed() || failed;
        lastName = file.getFileName();
    }
    if (failed)
        m_dialogs.ShowMessage ("DOWNLOAD", "Could not save the captures to " + EscapeMarkup (folder.getFullPathName()) + ".");
    else if (names.size() == 1)
        m_dialogs.ShowMessage ("DOWNLOAD", "Saved " + Quoted (EscapeMarkup (lastName)) + " to Downloads.");
    else
        m_dialogs.ShowMessage ("DOWNLOAD", "Saved " + juce::String (names.size()) + " captures to Downloads.");
}

// ---- one capture -----------------------------------------------------------------------

void CaptureDeliveryFlow::InstallCapture (int index, bool existing)
{
    const auto model = ModelForRow (index, existing);
    auto* client = t3k::Client::instance();
    if (model.model_url.isEmpty() || ! m_host.IsPresent() || client == nullptr)
        return;
    client->downloadModelData (model, m_alive.wrap ([this, model] (t3k::Result<juce::MemoryBlock> result) {
        const auto failure = DownloadFailure (result, "Downloading the capture");
        OnCaptureDownloaded (model, failure.isEmpty() ? &*result.value : nullptr, failure);
    }));
}

void CaptureDeliveryFlow::OnCaptureDownloaded (const t3k::Model& model, const juce::MemoryBlock* data,
                                               const juce::String& error)
{
    if (data == nullptr)
    {
        m_dialogs.ShowMessage ("INSTALL", EscapeMarkup (error));
        return;
    }
    // When the host declines, the bytes held here are dropped: DownloadModel asks for a place and
    // the uploader fetches the model again.
    if (! m_host.InstallModel (model.name, *data))
        DownloadModel (model);
}

void CaptureDeliveryFlow::DownloadModel (const t3k::Model& model)
{
    AskWhereToSave (model.name, [this, model] (const juce::File& file) { SaveModelAs (model, file); });
}

void CaptureDeliveryFlow::SaveModelsToFile (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
{
    if (names.size() != 1)
    {
        SaveModelsToDownloads (names, data);
        return;
    }
    // Held by value because the chooser answers after this call has returned, when the caller's
    // array may be gone.
    const auto block = data.isEmpty() ? juce::MemoryBlock() : data.getReference (0);
    AskWhereToSave (names[0], [this, block] (const juce::File& file) {
        const bool ok = ReplaceFileSafely (file, block).wasOk();
        OnModelSaved (file, ok, ok ? juce::String() : "Could not save " + Quoted (EscapeMarkup (file.getFileName())) + ".");
    });
}

void CaptureDeliveryFlow::AskWhereToSave (const juce::String& name, std::function<void (const juce::File&)> save)
{
    const auto start = m_lastSaveFolder.isDirectory() ? m_lastSaveFolder : DownloadsFolder();
    // A newer chooser replaces this one: its answer is not used.
    const int generation = ++m_chooserGeneration;
    // The question is the window's own.
    auto ask = m_alive.wrap ([this] (const juce::File& file, std::function<void (bool)> answer) {
        m_dialogs.ShowConfirm ("DOWNLOAD", Quoted (EscapeMarkup (file.getFileName())) + " already exists. Do you want to replace it?",
                               "Replace", [answer] { answer (true); }, [answer] { answer (false); });
    });
    ChooseFileToSave ("Save the capture", OutsideNameFile (start, name, ".nam", "Capture"), "*.nam",
                      m_alive.wrap ([this, save = std::move (save), generation] (juce::File file) {
                          // An empty file means the chooser was dismissed.
                          if (generation != m_chooserGeneration || file == juce::File())
                              return;
                          m_lastSaveFolder = file.getParentDirectory();
                          save (file);
                      }),
                      std::move (ask), ExtensionRule::replace);
}

void CaptureDeliveryFlow::SaveModelAs (const t3k::Model& model, const juce::File& file)
{
    m_uploader.Download (model, file, m_alive.wrap ([this, file] (bool ok, const juce::String& error) {
        // A refused or failed save leaves the user's file as it was: said, so it is not feared lost.
        const auto kept = file.existsAsFile() ? "\n\n" + Quoted (EscapeMarkup (file.getFileName())) + " was left as it was."
                                              : juce::String();
        OnModelSaved (file, ok, ok ? juce::String() : EscapeMarkup (error) + kept);
    }));
}

// The error is shown as it stands, so callers must already have escaped any outside text in it.
void CaptureDeliveryFlow::OnModelSaved (const juce::File& file, bool ok, const juce::String& error)
{
    if (ok)
        m_dialogs.ShowMessage ("DOWNLOAD", "Saved " + Quoted (EscapeMarkup (file.getFileName())) + ".");
    else
        m_dialogs.ShowMessage ("DOWNLOAD", error);
}

// ---- auditions -------------------------------------------------------------------------

void CaptureDeliveryFlow::OnGuidanceAnswered (int guidance, bool auditioned)
{
    // Stays true once set. Backing out of the guidance leaves it unset, so with choice 1 the
    // guidance is still due next time.
    m_guidanceShown = m_guidanceShown || auditioned;
    m_auditionGuidance = guidance;
}

void CaptureDeliveryFlow::SendAudition (const t3k::Model& model)
{
    auto* client = t3k::Client::instance();
    if (model.model_url.isEmpty() || ! m_host.IsPresent() || client == nullptr)
        return;
    // Counted only after the checks above, so a request that cannot start does not cancel a
    // download already under way.
    const int generation = ++m_auditionGeneration;
    client->downloadModelData (model, m_alive.wrap ([this, model, generation] (t3k::Result<juce::MemoryBlock> result) {
        // Each audition replaces the last: an older download landing late must not.
        if (generation != m_auditionGeneration)
            return;
        if (const auto failure = DownloadFailure (result, "Downloading the capture"); failure.isNotEmpty())
        {
            m_dialogs.ShowMessage ("AUDITION", EscapeMarkup (failure));
            return;
        }
        m_host.AuditionModel (model.name, *result.value);
    }));
}
} // namespace ncu
