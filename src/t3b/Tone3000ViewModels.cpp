// Tone3000View: the tone detail page, the audition guidance's panel (its decisions in
// AuditionGuidanceFlow), the model downloads and the saving of models the host does not take.
#include "t3b/Tone3000View.h"

#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SaveFileChoice.h"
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
    // Only Discover and the user's tones are remembered as origins. A tone opened from anywhere
    // else, another detail page included, goes back to the search.
    m_returnPage = m_page == DISCOVER_PAGE || m_page == YOUR_TONES_PAGE ? m_page : SEARCH_PAGE;
    // The flow was handed the old page by reference, so it stops before that page is replaced. The
    // viewport lets go of it too; false means it must not delete a page that m_assetPage owns.
    m_detail->Stop();
    if (m_page == ASSET_PAGE)
        m_scrollArea->setViewedComponent (nullptr, false);
    m_assetPage = std::make_unique<t3b::AssetPage>();
    m_assetPage->onSearchTag = [this] (const juce::String& tag) { SearchFor (tag); };
    m_assetPage->onAudition = [this] (const t3k::Model& model) { RequestAudition (model); };
    m_assetPage->onInstall = [this] (const juce::Array<t3k::Model>& models) { InstallModels (models); };
    m_assetPage->onLayoutChanged = [this] { ScrollChanged(); };
    // Before the first layout w can be 0, which would give -14; jmax keeps the width at 1 or more.
    m_assetPage->setSize (juce::jmax (1, w - 14), 100);
    m_assetPage->SetTone (tone);
    m_nav->SetBreadcrumb ({ "Home", "Browse", t3k::formatLabel (tone.format), t3b::GearLabel (tone.gear) },
                          m_assetPage->GetContentRight());
    ShowPage (ASSET_PAGE);
    ScrollTo (0);
    // The page already shows the tone it was given; the load by id starts once the page is in
    // place.
    m_detail->Load (*m_assetPage, tone.id);
}

void Tone3000View::CloseAsset()
{
    if (m_assetPage == nullptr)
        return;
    m_detail->Stop();
    RetireAsset();
}

// Moving the page out leaves m_assetPage null, so a second call returns at once. The SafePointer
// covers a view destroyed before the queued call runs; that call then does nothing.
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

// Refuses while a download runs or the guidance is open, so a second click can't replace the model
// being held.
void Tone3000View::RequestAudition (const t3k::Model& model)
{
    if (busy || m_guidancePanel != nullptr)
        return;
    if (m_guidance.IsDue())
        ShowAuditionGuidance (model);
    else
        DownloadAudition (model);
}

void Tone3000View::ShowAuditionGuidance (const t3k::Model& model)
{
    HideFlyout();
    // The model waits in the flow while the panel is open; CloseGuidance gets it back from Answer.
    m_guidance.Hold (model);
    m_guidancePanel = std::make_unique<GuidancePanel>();
    // The setting is used as an index into choices, so a value outside 0 to 2 leaves every button
    // unselected instead of reading past the end.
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

// Takes the panel down and returns the keyboard focus before the answer can start a download. With
// no panel open, the current setting stands in for the choice.
void Tone3000View::CloseGuidance (bool proceed)
{
    int choice = auditionGuidance;
    if (m_guidancePanel != nullptr)
    {
        choice = m_guidancePanel->GetChoice();
        // Called from the panel's own button: it goes on a later turn.
        std::shared_ptr<GuidancePanel> panel (m_guidancePanel.release());
        panel->setVisible (false);
        removeChildComponent (panel.get());
        // The empty lambda owns a copy of the pointer, which outlives this method and deletes the
        // panel once the button's callback has returned. It is a shared_ptr because callAsync
        // needs a copyable function.
        juce::MessageManager::callAsync ([panel] {});
    }
    if (isShowing())
        grabKeyboardFocus();
    if (const auto model = m_guidance.Answer (proceed, choice))
        DownloadAudition (*model);
}

void Tone3000View::BeginBusy()
{
    busy = true;
    setMouseCursor (juce::MouseCursor::WaitCursor);
    HideFlyout();
}

void Tone3000View::DownloadAudition (const t3k::Model& model)
{
    // Checked again because an open guidance panel does not set busy, so an install may have begun
    // in the meantime.
    if (busy)
        return;
    // Busy is set before the flow starts; the other way round, a download that ended inside the
    // call would leave the view marked busy.
    BeginBusy();
    m_downloads->Audition (model);
}

void Tone3000View::InstallModels (const juce::Array<t3k::Model>& models)
{
    if (busy || models.isEmpty())
        return;
    BeginBusy();
    m_downloads->Install (models);
}

// The first report creates the panel and later ones update it, until EndBusy takes it away.
void Tone3000View::ShowDownloadProgress (const juce::String& status, double progress)
{
    if (m_downloadPanel == nullptr)
    {
        m_downloadPanel = std::make_unique<DownloadPanel>();
        m_downloadPanel->onCancel = [this] { CancelDownloads(); };
        m_downloadPanel->setBounds (getLocalBounds());
        addAndMakeVisible (*m_downloadPanel);
    }
    m_downloadPanel->status = status;
    m_downloadPanel->progress = progress;
    m_downloadPanel->repaint();
    m_downloadPanel->toFront (false);
}

// Can be called twice: release() empties m_downloadPanel, so the second call only resets the flag
// and the cursor.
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
    m_downloads->Cancel();
    EndBusy();
}

void Tone3000View::Alert (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, m_title, text);
}

void Tone3000View::SaveModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data)
{
    const auto downloads = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads");
    const auto start = downloads.isDirectory() ? downloads : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    // Names and data are captured by value because the chooser can answer after this method has
    // returned. An empty File means the user cancelled, which raises no alert.
    auto write = m_lifeScope.wrap ([this, names, data] (juce::File chosen) {
        if (chosen != juce::File() && ! t3b::ModelDownloadFlow::WriteModels (chosen, names, data))
            Alert ("Could not save the NAM models to " + chosen.getFullPathName());
    });
    // A single model gets a file chooser with a suggested name, several get a folder chooser.
    // WriteModels receives either kind of choice.
    if (names.size() == 1)
        ChooseFileToSave ("Save NAM model", OutsideNameFile (start, names[0], ".nam", "model"), "*.nam", write);
    else
        Dialogs::Get().ChooseFolder ("Choose a folder for the NAM models", start, write);
}
