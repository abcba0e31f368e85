// Tone3000View: the tone detail page, the audition guidance, the model downloads and the
// saving of models the host does not take.
#include "t3b/Tone3000View.h"

#include "content/NamFileReader.h"
#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"
#include "t3b/AssetPage.h"
#include "t3b/DownloadPanel.h"
#include "t3b/GearStyles.h"
#include "t3b/GuidancePanel.h"
#include "t3b/KitText.h"
#include "t3b/Nav.h"
#include "t3b/ScrollArea.h"
#include "t3k/DisplayTexts.h"

void Tone3000View::OpenAsset (const t3k::Tone& tone)
{
    const int w = m_scrollArea->getWidth();
    HideFlyout();
    m_returnPage = m_page == DISCOVER_PAGE || m_page == YOUR_TONES_PAGE ? m_page : SEARCH_PAGE;
    m_assetScope.reset();
    if (m_page == ASSET_PAGE)
        m_scrollArea->setViewedComponent (nullptr, false);
    m_assetPage = std::make_unique<t3b::AssetPage>();
    m_assetPage->onSearchTag = [this] (const juce::String& tag) { SearchFor (tag); };
    m_assetPage->onAudition = [this] (const t3k::Model& model) { RequestAudition (model); };
    m_assetPage->onInstall = [this] (const juce::Array<t3k::Model>& models) { InstallModels (models); };
    m_assetPage->onLayoutChanged = [this] { ScrollChanged(); };
    m_assetPage->setSize (juce::jmax (1, w - 14), 100);
    m_assetPage->SetTone (tone);
    m_nav->SetBreadcrumb ({ "Home", "Browse", t3k::formatLabel (tone.format), t3b::GearLabel (tone.gear) },
                          m_assetPage->GetContentRight());
    ShowPage (ASSET_PAGE);
    ScrollTo (0);
    m_client.getToneWithModels (tone.id, m_assetScope.wrap ([this] (t3k::Result<t3k::ToneWithModels> result) {
        if (m_assetPage == nullptr)
            return;
        if (result.ok())
        {
            m_assetPage->SetTone (result.value->tone);
            m_assetPage->SetModels (result.value->models);
        }
        else
            m_assetPage->ShowModelsMessage (t3k::describeError (result.error, "Loading the models"));
        m_nav->SetBackRight (m_assetPage->GetContentRight());
        ScrollChanged();
    }));
}

void Tone3000View::CloseAsset()
{
    if (m_assetPage == nullptr)
        return;
    m_assetScope.reset();
    RetireAsset();
}

void Tone3000View::RetireAsset()
{
    if (m_assetPage == nullptr)
        return;
    if (m_scrollArea->getViewedComponent() == m_assetPage.get())
        m_scrollArea->setViewedComponent (nullptr, false);
    m_assetPage->setVisible (false);
    // The page may be on the stack (a tag click): it goes on a later turn.
    m_closedPages.push_back (std::move (m_assetPage));
    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<Tone3000View> (this)] {
        if (self != nullptr)
            self->m_closedPages.clear();
    });
}

void Tone3000View::GoBack()
{
    if (m_returnPage == DISCOVER_PAGE)
        ShowDiscoverPage();
    else if (m_returnPage == YOUR_TONES_PAGE)
        ShowYourTonesPage();
    else
        ShowSearchPage();
}

void Tone3000View::RequestAudition (const t3k::Model& model)
{
    if (busy || m_guidancePanel != nullptr)
        return;
    if (auditionGuidance == EVERY || (auditionGuidance == SESSION && ! m_guidanceShown))
        ShowAuditionGuidance (model);
    else
        DownloadAudition (model);
}

void Tone3000View::ShowAuditionGuidance (const t3k::Model& model)
{
    HideFlyout();
    m_pendingModel = model;
    m_guidancePanel = std::make_unique<GuidancePanel>();
    if (auditionGuidance >= 0 && auditionGuidance <= 2)
        m_guidancePanel->choices[(size_t) auditionGuidance]->setToggleState (true, juce::dontSendNotification);
    m_guidancePanel->onCancel = [this] { CloseGuidance (false); };
    m_guidancePanel->onAudition = [this] { CloseGuidance (true); };
    m_guidancePanel->setBounds (getLocalBounds());
    addAndMakeVisible (*m_guidancePanel);
    m_guidancePanel->toFront (false);
    if (m_guidancePanel->isShowing())
        m_guidancePanel->auditionButton.grabKeyboardFocus();
}

void Tone3000View::CloseGuidance (bool proceed)
{
    const auto model = m_pendingModel;
    int choice = auditionGuidance;
    if (m_guidancePanel != nullptr)
    {
        choice = 0;
        for (int i = 0; i < 3; ++i)
            if (m_guidancePanel->choices[(size_t) i]->getToggleState())
                choice = i;
        // Called from the panel's own button: it goes on a later turn.
        std::shared_ptr<GuidancePanel> panel (m_guidancePanel.release());
        panel->setVisible (false);
        removeChildComponent (panel.get());
        juce::MessageManager::callAsync ([panel] {});
    }
    m_pendingModel = {};
    if (isShowing())
        grabKeyboardFocus();
    if (! proceed)
        return;
    m_guidanceShown = true;
    if (choice != auditionGuidance)
    {
        auditionGuidance = (AUDITION_GUIDANCE) choice;
        if (onAuditionGuidanceChanged)
            onAuditionGuidanceChanged (auditionGuidance);
    }
    DownloadAudition (model);
}

void Tone3000View::DownloadAudition (const t3k::Model& model)
{
    if (busy)
        return;
    busy = true;
    setMouseCursor (juce::MouseCursor::WaitCursor);
    HideFlyout();
    ShowDownloadProgress (0, 1, model.name);
    m_client.downloadModelData (model, m_downloadScope.wrap ([this, name = model.name] (t3k::Result<juce::MemoryBlock> result) {
        EndBusy();
        RefuseIfNotNam (result);
        if (result.ok())
        {
            if (listener != nullptr)
                listener->tone3000AuditionModel (*this, name, *result.value);
        }
        else
            Alert ("Could not download from TONE3000:\n\"" + name + "\": " + t3k::describeError (result.error, "Download"));
    }));
}

void Tone3000View::InstallModels (const juce::Array<t3k::Model>& models)
{
    if (busy || models.isEmpty())
        return;
    busy = true;
    setMouseCursor (juce::MouseCursor::WaitCursor);
    HideFlyout();
    auto downloads = std::make_shared<DOWNLOADS>();
    for (const auto& model : models)
    {
        downloads->names.add (model.name);
        downloads->data.add ({});
        downloads->ok.add (false);
    }
    downloads->remaining = models.size();
    const int n = models.size();
    ShowDownloadProgress (0, n, downloads->names[0]);
    for (int i = 0; i < n; ++i)
    {
        m_client.downloadModelData (models[i], m_downloadScope.wrap ([this, downloads, i, n] (t3k::Result<juce::MemoryBlock> result) {
            RefuseIfNotNam (result);
            if (result.ok())
            {
                downloads->data.set (i, *result.value);
                downloads->ok.set (i, true);
            }
            else
                downloads->errors.add ("\"" + downloads->names[i] + "\": " + t3k::describeError (result.error, "Download"));
            if (--downloads->remaining > 0)
            {
                ShowDownloadProgress (n - downloads->remaining, n, downloads->names[0]);
                return;
            }
            EndBusy();
            juce::StringArray names;
            juce::Array<juce::MemoryBlock> data;
            for (int k = 0; k < n; ++k)
                if (downloads->ok[k])
                {
                    names.add (downloads->names[k]);
                    data.add (downloads->data[k]);
                }
            if (! downloads->errors.isEmpty())
                Alert ("Could not download from TONE3000:\n" + downloads->errors.joinIntoString ("\n"));
            if (names.isEmpty())
                return;
            if (listener != nullptr && listener->tone3000InstallModels (*this, names, data))
                return;
            SaveModels (names, data);
        }));
    }
}

void Tone3000View::ShowDownloadProgress (int done, int total, const juce::String& name)
{
    if (m_downloadPanel == nullptr)
    {
        m_downloadPanel = std::make_unique<DownloadPanel>();
        m_downloadPanel->onCancel = [this] { CancelDownloads(); };
        m_downloadPanel->setBounds (getLocalBounds());
        addAndMakeVisible (*m_downloadPanel);
    }
    if (total == 1)
    {
        m_downloadPanel->status = "Downloading \"" + name + "\" from TONE3000...";
        m_downloadPanel->progress = -1.0;
    }
    else
    {
        m_downloadPanel->status = "Downloading " + juce::String (total) + " captures from TONE3000...\n" + juce::String (done)
                                  + " of " + juce::String (total) + " downloaded";
        m_downloadPanel->progress = (double) done / (double) total;
    }
    m_downloadPanel->repaint();
    m_downloadPanel->toFront (false);
}

void Tone3000View::EndBusy()
{
    busy = false;
    setMouseCursor (juce::MouseCursor::NormalCursor);
    if (m_downloadPanel != nullptr)
    {
        // Cancel is the panel's own button: it goes on a later turn.
        std::shared_ptr<DownloadPanel> panel (m_downloadPanel.release());
        panel->setVisible (false);
        removeChildComponent (panel.get());
        juce::MessageManager::callAsync ([panel] {});
    }
}

void Tone3000View::CancelDownloads()
{
    m_downloadScope.reset();
    EndBusy();
}

void Tone3000View::RefuseIfNotNam (t3k::Result<juce::MemoryBlock>& result)
{
    if (result.ok() && ! IsNamModelFile (*result.value))
        result = t3k::Result<juce::MemoryBlock>::failure ({ 0, kNotNamText, {} });
}

void Tone3000View::Alert (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, m_title, text);
}

void Tone3000View::SaveModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
{
    const auto downloads = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads");
    const auto start = downloads.isDirectory() ? downloads : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    auto write = m_lifeScope.wrap ([this, names, data] (juce::File chosen) {
        if (chosen == juce::File())
            return;
        bool ok = true;
        for (int i = 0; i < names.size(); ++i)
        {
            const auto file = names.size() == 1 ? chosen : OutsideNameFile (chosen, names[i], ".nam", "model").getNonexistentSibling (false);
            const auto& block = i < data.size() ? data.getReference (i) : juce::MemoryBlock();
            // Through the safe write: a failed or refused save keeps the file that was there.
            ok = IsNamModelFile (block) && ReplaceFileSafely (file, block).wasOk() && ok;
        }
        if (! ok)
            Alert ("Could not save the NAM models to " + chosen.getFullPathName());
    });
    if (names.size() == 1)
        Dialogs::Get().ChooseFile (true, "Save NAM model", OutsideNameFile (start, names[0], ".nam", "model"), "*.nam", write);
    else
        Dialogs::Get().ChooseFolder ("Choose a folder for the NAM models", start, write);
}
