#pragma once

#include "app/panels/BrowserChooserSlot.h"
#include "librarian/Vort3BrowserChooserDlg.h"

/** The librarian's folder-scan dialog in its slot over the main content; the librarian
    is handed the dialog (GetDialog) and follows its closing. Message thread. */
class BrowserChooserInSlot final : public BrowserChooserSlot
{
public:
    BrowserChooserInSlot (LanguageManager* language, GlobalConfiguration* settings, const SkinManager* skin)
        : m_dialog (language, settings, skin) {}

    Vort3BrowserChooserDlg& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return &m_dialog; }
    void Close (bool discardResults) override
    {
        if (m_dialog.isVisible())
            m_dialog.Close (discardResults);
    }

private:
    Vort3BrowserChooserDlg m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserChooserInSlot)
};
