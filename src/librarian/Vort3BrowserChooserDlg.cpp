/*
 * Gives the NAM models mode its title and description and leaves the other modes to the base
 * class.
 */
#include "librarian/Vort3BrowserChooserDlg.h"

void Vort3BrowserChooserDlg::GetModeTexts (int mode, juce::String& title, juce::String& description) const
{
    if (mode != BROWSE_NAM_MODELS)
    {
        BrowserChooserDlg::GetModeTexts (mode, title, description);
        return;
    }
    title = LanguageText (110);
    description = LanguageText (111);
}
