// The browser pane wired to its flows: the Browser menu and the scratchpad menu as shown,
// and the IR import followed on the progress bar.
#include "librarian/RackholdDialog.h"

#include "librarian/panels/RackholdPopupMenus.h"
#include "widgets/RectTextButton.h"

void RackholdDialog::ToggleBrowser()
{
    if (isVisible())
        m_browserPane.Toggle();
}

void RackholdDialog::ShowBrowserMenu()
{
    if (GetBrowser() == nullptr)
        return;
    juce::Component::SafePointer<RackholdDialog> self (this);
    const int choice = ShowRackholdBrowserMenu (IsCabTab(), m_services.commands ? m_services.commands() : nullptr,
                                                m_popupLookAndFeel.get(), m_buttons.BrowserMenu());
    if (self == nullptr || choice == 0)
        return;
    if (m_services.invokeCommand)
        m_services.invokeCommand (choice); // the settings groups are the command target's
    else
        RunBrowserCommand (choice);
}

void RackholdDialog::ShowScratchpadMenu (juce::Component* anchor)
{
    if (anchor == nullptr || ! anchor->isEnabled())
        return;
    juce::Component::SafePointer<RackholdDialog> self (this);
    const int command = ShowRackholdScratchpadMenu (*anchor, m_popupLookAndFeel.get());
    if (self == nullptr || command == 0)
        return;
    if (m_services.invokeCommand)
        m_services.invokeCommand (command);
    else
        RunBrowserCommand (command);
}

void RackholdDialog::OnIrImportStarted()
{
    SetControlsEnabled (false);
    m_status.ShowProgress (true, 0.0, {});
    startTimer (33);
}

void RackholdDialog::FollowIrImport()
{
    double progress = 0.0;
    juce::String text;
    if (m_import.FollowIrImport (progress, text))
        return m_status.FollowProgress (progress, text);
    stopTimer();
    SetControlsEnabled (true);
    m_import.FinishIrImport();
    m_status.ShowProgress (false, 0.0, {});
}
