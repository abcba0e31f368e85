/*
 * Downloads models through the seam and turns each reply into data for the host or a text for the
 * user. Audition handles one reply by itself; Install sends all its requests at once and gathers
 * the replies in a shared DOWNLOADS until the last one lands. Both pass replies through
 * RefuseIfNotNam first, so data that is no NAM model takes the failure path. The callbacks are
 * called without a check, so they must be set before a job starts.
 */
#include "t3b/flows/ModelDownloadFlow.h"

#include "content/NamFileReader.h"
#include "core/OutsideFileName.h"
#include "t3k/DisplayTexts.h"
#include "t3k/NamDownloadSave.h"

namespace t3b
{
namespace
{
/** The failure RefuseIfNotNam made of a download that did arrive. */
bool IsRefusal (const t3k::Result<juce::MemoryBlock>& result)
{
    // Status and text must both match; any other failure is told as a download error.
    return ! result.ok() && result.error.status == 0 && result.error.message == ModelDownloadFlow::kNotNamText;
}
} // namespace

// One install's state, kept alive by the reply callbacks that share it. names, data and ok run
// parallel, one slot per model asked for; errors and refused grow as replies fail.
struct ModelDownloadFlow::DOWNLOADS
{
    juce::StringArray names;
    juce::Array<juce::MemoryBlock> data;
    juce::Array<bool> ok;
    juce::StringArray errors;
    juce::StringArray refused; // arrived, but no NAM model
    int remaining = 0;
};

ModelDownloadFlow::ModelDownloadFlow (Download download) : m_download (std::move (download))
{
}

void ModelDownloadFlow::Audition (const t3k::Model& model)
{
    Progress (0, 1, model.name);
    m_download (model, m_scope.wrap ([this, name = model.name] (t3k::Result<juce::MemoryBlock> result) {
        onEnded();
        RefuseIfNotNam (result);
        if (result.ok())
            onAudition (name, *result.value);
        else if (IsRefusal (result))
            onAlert (RefusedText (name));
        else
            onAlert ("Could not download from TONE3000:\n\"" + name + "\": " + t3k::describeError (result.error, "Download"));
    }));
}

void ModelDownloadFlow::Install (const juce::Array<t3k::Model>& models)
{
    if (models.isEmpty())
        return;
    auto downloads = std::make_shared<DOWNLOADS>();
    for (const auto& model : models)
    {
        downloads->names.add (model.name);
        downloads->data.add ({});
        downloads->ok.add (false);
    }
    // Set in full before the first request, so a reply that lands while the loop still runs cannot
    // end the job early.
    downloads->remaining = models.size();
    Progress (0, models.size(), downloads->names[0]);
    for (int i = 0; i < models.size(); ++i)
        m_download (models[i], m_scope.wrap ([this, downloads, i] (t3k::Result<juce::MemoryBlock> result) {
                        Arrived (*downloads, i, std::move (result));
                    }));
}

void ModelDownloadFlow::Arrived (DOWNLOADS& downloads, int index, t3k::Result<juce::MemoryBlock> result)
{
    const int n = downloads.names.size();
    RefuseIfNotNam (result);
    if (result.ok())
    {
        // Stored by index, because replies may land in a different order from the requests.
        downloads.data.set (index, *result.value);
        downloads.ok.set (index, true);
    }
    else if (IsRefusal (result))
        downloads.refused.add (downloads.names[index]);
    else
        downloads.errors.add ("\"" + downloads.names[index] + "\": " + t3k::describeError (result.error, "Download"));
    // Failures count down as well, so one bad download cannot keep the job open. With four models
    // and one reply in, remaining is 3 and the progress is 1 of 4, or 0.25.
    if (--downloads.remaining > 0)
    {
        Progress (n - downloads.remaining, n, downloads.names[0]);
        return;
    }
    onEnded();
    juce::StringArray names;
    juce::Array<juce::MemoryBlock> data;
    // Walks the slots in the order asked and leaves out the failed ones, so names and data stay
    // paired.
    for (int k = 0; k < n; ++k)
        if (downloads.ok[k])
        {
            names.add (downloads.names[k]);
            data.add (downloads.data[k]);
        }
    juce::StringArray told;
    if (! downloads.errors.isEmpty())
        told.add ("Could not download from TONE3000:\n" + downloads.errors.joinIntoString ("\n"));
    for (const auto& name : downloads.refused)
        told.add (RefusedText (name));
    // Everything that failed goes into a single alert, and the models that did arrive are still
    // installed after it.
    if (! told.isEmpty())
        onAlert (told.joinIntoString ("\n\n"));
    if (! names.isEmpty())
        onInstall (names, data);
}

juce::String ModelDownloadFlow::StatusText (int done, int total, const juce::String& name)
{
    if (total == 1)
        return "Downloading \"" + name + "\" from TONE3000...";
    return "Downloading " + juce::String (total) + " captures from TONE3000...\n" + juce::String (done) + " of "
           + juce::String (total) + " downloaded";
}

void ModelDownloadFlow::Progress (int done, int total, const juce::String& name)
{
    onProgress (StatusText (done, total, name), total == 1 ? -1.0 : (double) done / (double) total);
}

juce::String ModelDownloadFlow::RefusedText (const juce::String& name)
{
    return "\"" + name + "\" was downloaded from TONE3000, but it is not a NAM model, so it was not used.";
}

void ModelDownloadFlow::RefuseIfNotNam (t3k::Result<juce::MemoryBlock>& result)
{
    // Replaces a good result in place with a failure of status 0, the form IsRefusal looks for.
    if (result.ok())
        if (const auto refusal = NamDownloadRefusal (*result.value); refusal.isNotEmpty())
            result = t3k::Result<juce::MemoryBlock>::failure ({ 0, refusal, {} });
}

bool ModelDownloadFlow::WriteModels (const juce::File& chosen, const juce::StringArray& names,
                                     const juce::Array<juce::MemoryBlock>& data)
{
    bool ok = true;
    for (int i = 0; i < names.size(); ++i)
    {
        // A single model goes to exactly the chosen file. With several, each takes a free name in
        // the folder, so two models of the same name do not overwrite each other.
        const auto file = names.size() == 1 ? chosen : OutsideNameFile (chosen, names[i], ".nam", "model").getNonexistentSibling (false);
        const auto& block = i < data.size() ? data.getReference (i) : juce::MemoryBlock();
        // Through the safe write: a failed or refused save keeps the file that was there.
        ok = t3k::SaveNamDownload (file, block) == t3k::NamSave::written && ok;
    }
    return ok;
}
} // namespace t3b
