// The imports' wiring: what was dropped on the slot list goes to the import flow, and the
// IR import thread is followed on the progress bar.
#include "librarian/RackholdDialog.h"

#include "librarian/Vort3BrowserList.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VexlScrollableListCtrl.h"

void RackholdDialog::DropFilesOnSlot()
{
    if (m_slotList == nullptr)
        return;
    const int target = m_slotList->GetDropIndex();
    auto* cell = target >= 0 ? m_slotList->GetCell (target) : nullptr;
    if (cell == nullptr)
        return;
    juce::StringArray paths;
    cell->GetDroppedFiles (paths);
    m_import.DropFiles (target, paths);
}

void RackholdDialog::DropBrowserEntries()
{
    if (m_browser == nullptr || m_browser->GetListCtrl() == nullptr || m_slotList == nullptr)
        return;
    juce::Array<BROWSER_DATA*> entries;
    m_browser->GetSelectedEntries (entries);
    m_import.DropBrowserEntries (m_slotList->GetDropIndex(), m_browser->GetEntryCount (true), entries);
}

void RackholdDialog::ShowProgress (bool on, double progress, const juce::String& text)
{
    if (m_progressBar == nullptr)
        return;
    m_progressBar->SetProgressFromAnyThread (progress);
    m_progressBar->SetText (text);
    m_progressBar->setVisible (on);
    if (on)
        m_progressBar->toFront (false);
}

void RackholdDialog::OnIrImportStarted()
{
    SetControlsEnabled (false);
    ShowProgress (true, 0.0, {});
    startTimer (33);
}

void RackholdDialog::FollowIrImport()
{
    double progress = 0.0;
    juce::String text;
    if (m_import.FollowIrImport (progress, text))
    {
        if (m_progressBar != nullptr)
        {
            m_progressBar->SetProgressFromAnyThread (progress);
            m_progressBar->SetText (text);
        }
        return;
    }
    stopTimer();
    SetControlsEnabled (true);
    m_import.FinishIrImport();
    ShowProgress (false, 0.0, {});
}
