/*
 * Saves the dump of a finished preset read. Writer returns a completion that goes either to
 * SaveSnapshot, which writes into the fixed folder, or to SaveAs, which hands over a title and a
 * starting folder for the export.
 */
#include "editor/block/flows/StripPresetSaving.h"

#include "editor/block/StripPresetFiles.h"
#include "editor/block/flows/StripStatus.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/SnapshotList.h"

juce::String StripPresetSaving::Text (int id) const
{
    juce::String text;
    if (m_language != nullptr && m_language->LookupText (id, text))
        return text;
    return {};
}

OpCompletion StripPresetSaving::Writer (int kind)
{
    if (kind != 0 && kind != 3 && kind != 4)
        return {};
    // The completion may run after this object is gone; the weak reference then reads as null and
    // nothing is saved.
    juce::WeakReference<StripPresetSaving> self (this);
    return [self, kind] (const OpResult& result) {
        // Only a completed read saves: one that failed or was cancelled has no dump.
        if (self == nullptr || result.outcome != OPERATION_COMPLETED)
            return;
        if (kind == 3)
            self->SaveSnapshot (result.dump);
        else
            self->SaveAs (kind == 4, result.dump);
    };
}

void StripPresetSaving::SaveSnapshot (const juce::MemoryBlock& dump)
{
    const auto folder = m_settings != nullptr ? m_settings->m_snapshotsDir : juce::String();
    const auto path = StripPresetFiles::WriteSnapshot (dump, folder, m_status.FileName());
    // An empty path means nothing was written, so neither the bubble nor a list entry may follow.
    if (path.isEmpty())
        return;
    m_view.ShowSnapshotSaved();
    if (m_snapshots != nullptr)
        m_snapshots->Add (juce::File (path).getFileNameWithoutExtension(), path);
}

void StripPresetSaving::SaveAs (bool asTemplate, const juce::MemoryBlock& dump)
{
    const auto title = Text (asTemplate ? 38 : 37);
    juce::String folder;
    // The callback captures this copy instead of the object, so it does not depend on the flow
    // still existing; the settings must outlive it.
    auto* settings = m_settings;
    if (settings != nullptr)
    {
        if (asTemplate)
            settings->GetTemplatesDirectory (folder);
        else
            settings->GetMruDirectory (folder);
    }
    StripPresetFiles::ExportDump (dump, title, folder, m_status.FileName(), [settings] (const juce::File& written) {
        if (settings != nullptr)
            settings->m_mruDirectory = written.getParentDirectory().getFullPathName();
    });
}
