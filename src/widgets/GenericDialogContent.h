#pragma once

#include "skin/VexlLookAndFeel.h"

#include <memory>

class VEXLToggleButton;

/** The body of the skinned message box: a message in the skin's text font, optionally a
    logo above it, one of six icons beside it and a link under it, and a close button;
    it sizes itself to its content and never becomes narrower. Space, return and escape
    and the close button close the dialog window around it. Made and owned by the one
    who shows the dialog; message thread only. */
class GenericDialogContent : public juce::Component, private juce::ChangeListener
{
public:
    /** Icon kinds; any other number shows none. */
    enum ICON_KIND : int32_t
    {
        ICON_NONE = 0,
        ICON_STOP = 1,
        ICON_STOP_SMALL = 2,
        ICON_QUESTION = 3,
        ICON_QUESTION_SMALL = 4,
        ICON_WARNING = 5,
        ICON_WARNING_SMALL = 6,
    };

    explicit GenericDialogContent (const GENERIC_DIALOG_SKIN& skin);
    ~GenericDialogContent() override;

    void SetMessage (const juce::String& message);
    /** The link under the message; an empty text hides it. */
    void SetButton (const juce::String& linkText, const juce::String& url);
    void SetShowLogo (bool show);
    void SetIcon (int32_t kind);
    /** The close button's text; leaves the layout as it is. */
    void SetToggleText (const juce::String& text);
    void UpdateLayout();

    juce::Rectangle<int> GetLogoRect() const { return m_logoRect; }
    juce::Rectangle<int> GetIconRect() const { return m_iconRect; }
    juce::Rectangle<int> GetMessageRect() const { return m_messageRect; }
    juce::Rectangle<int> GetLinkRect() const { return m_linkRect; }
    juce::Rectangle<int> GetButtonRect() const { return m_buttonRect; }
    VEXLToggleButton* GetCloseButton() const { return m_closeButton.get(); }
    juce::HyperlinkButton* GetLinkButton() const { return m_linkButton.get(); }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** The icon of the current kind; an invalid image for none. */
    juce::Image CurrentIcon() const;
    void CloseDialog();

    bool m_showLogo = false;
    juce::String m_message, m_linkText, m_closeText;
    GENERIC_DIALOG_SKIN m_skin;
    int32_t m_iconKind = ICON_NONE;
    juce::Rectangle<int> m_logoRect, m_iconRect, m_messageRect, m_linkRect, m_buttonRect;
    std::unique_ptr<VEXLToggleButton> m_closeButton;
    std::unique_ptr<juce::HyperlinkButton> m_linkButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GenericDialogContent)
};
