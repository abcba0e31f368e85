#include "capture/view/NamCaptureView.h"

#include "capture/kit/Placeholders.h"
#include "capture/upload/Uploader.h"
#include "capture/view/AuditionBody.h"
#include "capture/view/DownloadBody.h"
#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"
#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"

namespace
{

juce::String Utf8 (const char* text)
{
    return juce::String (juce::CharPointer_UTF8 (text));
}

juce::String Quoted (const juce::String& text)
{
    return Utf8 ("\xe2\x80\x9c") + text + Utf8 ("\xe2\x80\x9d");
}

juce::File DownloadsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads");
}

} // namespace

/** One batch of InstallModels, shared by its Cancel button and every download's answer. */
struct NamCaptureView::DOWNLOADS
{
    juce::StringArray names;
    juce::Array<juce::MemoryBlock> data;
    std::vector<bool> ok;
    juce::StringArray errors;
    int remaining = 0;
    bool done = false;
    juce::Component::SafePointer<DownloadBody> body;
    juce::Component::SafePointer<ncu::DialogPanel> dialog;
};

t3k::Model NamCaptureView::ModelForRow (int index, bool existing) const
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

void NamCaptureView::DownloadRowModel (int row)
{
    if (juce::isPositiveAndBelow (row, (int) m_session.captures.size()))
        DownloadModel (ModelForRow (row, false));
}

void NamCaptureView::DownloadExistingModel (int index)
{
    if (juce::isPositiveAndBelow (index, (int) m_session.existing.size()))
        DownloadModel (ModelForRow (index, true));
}

// ---- several models --------------------------------------------------------------------

void NamCaptureView::InstallModels (const juce::Array<t3k::Model>& models)
{
    auto* client = t3k::Client::instance();
    // Nothing to fetch: no dialog that no answer would ever close.
    if (models.isEmpty() || client == nullptr)
        return;
    auto downloads = std::make_shared<DOWNLOADS>();
    for (const auto& model : models)
        downloads->names.add (model.name);
    downloads->data.resize (models.size());
    downloads->ok.assign ((size_t) models.size(), false);
    downloads->remaining = models.size();

    auto body = std::make_unique<DownloadBody>();
    body->SetProgress (0, models.size(), downloads->names[0]);
    downloads->body = body.get();
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, [downloads] { downloads->done = true; }, true, nullptr });
    auto panel = std::make_unique<ncu::DialogPanel> ("INSTALL", std::move (body), DownloadBody::kHeight, buttons, 520, false);
    downloads->dialog = panel.get();
    ShowDialog (std::move (panel));

    for (int i = 0; i < models.size(); ++i)
        client->downloadModelData (models.getReference (i), m_alive.wrap ([this, downloads, i] (t3k::Result<juce::MemoryBlock> result) {
            if (result.ok())
                OnModelDownloaded (downloads, i, &*result.value, {});
            else
                OnModelDownloaded (downloads, i, nullptr, t3k::describeError (result.error, "Download"));
        }));
}

void NamCaptureView::OnModelDownloaded (const std::shared_ptr<DOWNLOADS>& downloads, int index,
                                        const juce::MemoryBlock* data, const juce::String& error)
{
    auto& d = *downloads;
    if (d.done)
        return;
    if (data != nullptr)
    {
        d.data.getReference (index) = *data;
        d.ok[(size_t) index] = true;
    }
    else
    {
        d.errors.add (Quoted (ncu::EscapeMarkup (d.names[index])) + ": " + ncu::EscapeMarkup (error));
    }
    const int total = d.names.size();
    if (--d.remaining > 0)
    {
        if (d.body != nullptr)
            d.body->SetProgress (total - d.remaining, total, d.names[0]);
        return;
    }
    d.done = true;
    if (d.dialog != nullptr)
        d.dialog->PressDefault();
    juce::StringArray names;
    juce::Array<juce::MemoryBlock> arrived;
    for (int i = 0; i < total; ++i)
        if (d.ok[(size_t) i])
        {
            names.add (d.names[i]);
            arrived.add (d.data.getReference (i));
        }
    if (! d.errors.isEmpty())
        ShowMessage ("INSTALL", "Could not download from TONE3000:\n" + d.errors.joinIntoString ("\n"), 560);
    if (names.isEmpty())
        return;
    if (m_listener == nullptr || ! m_listener->namCaptureInstallModels (*this, names, arrived))
        SaveModelsToDownloads (names, arrived);
}

void NamCaptureView::SaveModelsToDownloads (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
{
    const auto folder = DownloadsFolder();
    folder.createDirectory();
    bool failed = false;
    juce::String lastName;
    for (int i = 0; i < names.size(); ++i)
    {
        const auto file = OutsideNameFile (folder, names[i], ".nam", "Capture").getNonexistentSibling (false);
        const auto block = i < data.size() ? data.getReference (i) : juce::MemoryBlock();
        failed = ReplaceFileSafely (file, block).failed() || failed;
        lastName = file.getFileName();
    }
    if (failed)
        ShowMessage ("DOWNLOAD", "Could not save the captures to " + ncu::EscapeMarkup (folder.getFullPathName()) + ".");
    else if (names.size() == 1)
        ShowMessage ("DOWNLOAD", "Saved " + Quoted (ncu::EscapeMarkup (lastName)) + " to Downloads.");
    else
        ShowMessage ("DOWNLOAD", "Saved " + juce::String (names.size()) + " captures to Downloads.");
}

// ---- one capture -----------------------------------------------------------------------

void NamCaptureView::InstallCapture (int index, bool existing)
{
    const auto model = ModelForRow (index, existing);
    auto* client = t3k::Client::instance();
    if (model.model_url.isEmpty() || m_listener == nullptr || client == nullptr)
        return;
    client->downloadModelData (model, m_alive.wrap ([this, model] (t3k::Result<juce::MemoryBlock> result) {
        if (result.ok())
            OnCaptureDownloaded (model, &*result.value, {});
        else
            OnCaptureDownloaded (model, nullptr, t3k::describeError (result.error, "Downloading the capture"));
    }));
}

void NamCaptureView::OnCaptureDownloaded (const t3k::Model& model, const juce::MemoryBlock* data, const juce::String& error)
{
    if (data == nullptr)
    {
        ShowMessage ("INSTALL", ncu::EscapeMarkup (error));
        return;
    }
    if (m_listener == nullptr || ! m_listener->namCaptureInstallModel (*this, model.name, *data))
        DownloadModel (model);
}

void NamCaptureView::DownloadModel (const t3k::Model& model)
{
    AskWhereToSave (model.name, [this, model] (const juce::File& file) { SaveModelAs (model, file); });
}

void NamCaptureView::SaveModelsToFile (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
{
    if (names.size() != 1)
    {
        SaveModelsToDownloads (names, data);
        return;
    }
    const auto block = data.isEmpty() ? juce::MemoryBlock() : data.getReference (0);
    AskWhereToSave (names[0], [this, block] (const juce::File& file) {
        const bool ok = ReplaceFileSafely (file, block).wasOk();
        OnModelSaved (file, ok, ok ? juce::String() : "Could not save " + Quoted (ncu::EscapeMarkup (file.getFileName())) + ".");
    });
}

void NamCaptureView::AskWhereToSave (const juce::String& name, std::function<void (const juce::File&)> save)
{
    const auto start = m_lastSaveFolder.isDirectory() ? m_lastSaveFolder : DownloadsFolder();
    // A newer chooser replaces this one: its answer is not used.
    const int generation = ++m_chooserGeneration;
    Dialogs::Get().ChooseFile (true, "Save the capture", OutsideNameFile (start, name, ".nam", "Capture"), "*.nam",
                               m_alive.wrap ([this, save = std::move (save), generation] (juce::File chosen) {
                                   if (generation != m_chooserGeneration || chosen == juce::File())
                                       return;
                                   const auto file = chosen.withFileExtension (".nam");
                                   m_lastSaveFolder = file.getParentDirectory();
                                   // The chooser only asked about the name as typed.
                                   if (file != chosen && file.exists())
                                   {
                                       ShowConfirm ("DOWNLOAD",
                                                    Quoted (ncu::EscapeMarkup (file.getFileName()))
                                                        + " already exists. Do you want to replace it?",
                                                    "Replace", [save, file] { save (file); });
                                       return;
                                   }
                                   save (file);
                               }));
}

void NamCaptureView::SaveModelAs (const t3k::Model& model, const juce::File& file)
{
    m_uploader->Download (model, file, m_alive.wrap ([this, file] (bool ok, const juce::String& error) {
        OnModelSaved (file, ok, error);
    }));
}

void NamCaptureView::OnModelSaved (const juce::File& file, bool ok, const juce::String& error)
{
    if (ok)
        ShowMessage ("DOWNLOAD", "Saved " + Quoted (ncu::EscapeMarkup (file.getFileName())) + ".");
    else
        ShowMessage ("DOWNLOAD", error);
}

// ---- auditions -------------------------------------------------------------------------

void NamCaptureView::AuditionModel (int index, bool existing)
{
    AuditionModel (ModelForRow (index, existing));
}

void NamCaptureView::AuditionModel (const t3k::Model& model)
{
    // Without a host there is nothing to audition on, and no scene to select.
    if (m_listener == nullptr || model.model_url.isEmpty())
        return;
    const int scene = m_listener->namCaptureGetScene (*this);
    if (! (m_auditionGuidance == 0 || (m_auditionGuidance == 1 && ! m_auditionGuidanceShown)))
    {
        SendAudition (model);
        return;
    }
    auto body = std::make_unique<AuditionBody> (scene < 0 ? 0 : scene + 1, m_auditionGuidance, [this] (int chosen) {
        if (m_listener != nullptr)
            m_listener->namCaptureSelectScene (*this, chosen - 1);
    });
    juce::Component::SafePointer<AuditionBody> guidance (body.get());
    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, [this, guidance] {
                      if (guidance != nullptr)
                          m_auditionGuidance = guidance->GetGuidance();
                  }, true, nullptr });
    buttons.add ({ "Audition", 1, [this, guidance, model] {
                      m_auditionGuidanceShown = true;
                      if (guidance != nullptr)
                          m_auditionGuidance = guidance->GetGuidance();
                      SendAudition (model);
                  }, false, "guitar" });
    const int height = body->getHeight();
    auto panel = std::make_unique<ncu::DialogPanel> ("", std::move (body), height, buttons, 920, true);
    panel->coverTabs = true;
    ShowDialog (std::move (panel));
}

void NamCaptureView::SendAudition (const t3k::Model& model)
{
    auto* client = t3k::Client::instance();
    if (model.model_url.isEmpty() || m_listener == nullptr || client == nullptr)
        return;
    const int generation = ++m_auditionGeneration;
    client->downloadModelData (model, m_alive.wrap ([this, model, generation] (t3k::Result<juce::MemoryBlock> result) {
        // Each audition replaces the last: an older download landing late must not.
        if (generation != m_auditionGeneration)
            return;
        if (! result.ok())
        {
            ShowMessage ("AUDITION", ncu::EscapeMarkup (t3k::describeError (result.error, "Downloading the capture")));
            return;
        }
        if (m_listener != nullptr)
            m_listener->namCaptureAuditionModel (*this, model.name, *result.value);
    }));
}
