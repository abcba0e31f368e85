#pragma once

#include "content/NamFileReader.h"
#include "t3k/AsyncScope.h"
#include "t3k/Records.h"
#include "t3k/Result.h"

#include <juce_core/juce_core.h>

#include <functional>

/*  The browser's model downloads: one model for an audition or several for an install, what
    each reply means (a download that is no NAM model file is a failure), the progress, the
    errors told, and what goes on to the host; also how picked models are written as files.
    Message thread only; the download seam answers there. */

namespace t3b
{
class ModelDownloadFlow
{
public:
    using Download = std::function<void (const t3k::Model& model, std::function<void (t3k::Result<juce::MemoryBlock>)> reply)>;

    explicit ModelDownloadFlow (Download download);

    /** What the progress panel shows; `progress` is -1 for one model (it has no steps). */
    std::function<void (const juce::String& status, double progress)> onProgress;
    /** The job is over, before its outcome is handed on. */
    std::function<void()> onEnded;
    std::function<void (const juce::String& text)> onAlert;
    std::function<void (const juce::String& name, const juce::MemoryBlock& data)> onAudition;
    /** The models that arrived, in the order asked; never called with none. */
    std::function<void (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)> onInstall;

    void Audition (const t3k::Model& model);
    void Install (const juce::Array<t3k::Model>& models);
    /** Every answer still under way is dropped. */
    void Cancel() { m_scope.reset(); }

    /** The panel's text while `done` of `total` have arrived; `name` is the first model's. */
    static juce::String StatusText (int done, int total, const juce::String& name);

    /** A download that arrived but is no NAM model becomes a failure that says so. */
    static void RefuseIfNotNam (t3k::Result<juce::MemoryBlock>& result);
    /** Writes the models into the chosen file (one) or folder (several), each through the
        safe write; only NAM model files are written. False when any was not. */
    static bool WriteModels (const juce::File& chosen, const juce::StringArray& names,
                             const juce::Array<juce::MemoryBlock>& data);

    /** Why a download that is not a NAM model file was neither installed nor saved. */
    static constexpr const char* kNotNamText = kNotNamDownloadText;
    /** What the user hears of such a download: it did arrive, and was not used. */
    static juce::String RefusedText (const juce::String& name);

private:
    struct DOWNLOADS;

    void Arrived (DOWNLOADS& downloads, int index, t3k::Result<juce::MemoryBlock> result);
    void Progress (int done, int total, const juce::String& name);

    Download m_download;
    t3k::AsyncScope m_scope;
};
} // namespace t3b
