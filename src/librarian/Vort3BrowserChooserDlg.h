#pragma once

#include "librarian/BrowserChooserDlg.h"

/** The device's folder-scan dialog: adds the NAM models mode's texts. Created once by
    the main content; message thread only. */
class Vort3BrowserChooserDlg : public BrowserChooserDlg
{
public:
    using BrowserChooserDlg::BrowserChooserDlg;

    void GetModeTexts (int mode, juce::String& title, juce::String& description) const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BrowserChooserDlg)
};
