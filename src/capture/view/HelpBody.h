#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/view/NamCaptureView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The body of the capture tool's help: the introduction, the four steps beside their
    titles, Your Captures and the two places to get help. Laid out for one width at
    construction; the help dialog owns it. Message thread. */
class NamCaptureView::HelpBody final : public juce::Component
{
public:
    static constexpr int kWidth = 684;
    static constexpr const char* kHelpPage = "https://support.korrin-audio.example/getting-help";
    static constexpr const char* kSupportMail = "support@tone3000.com";

    /** The help page and the support address are the deployment's; tests pass their own. */
    explicit HelpBody (const juce::String& helpPage = kHelpPage, const juce::String& supportMail = kSupportMail);
    ~HelpBody() override;

    /** A link of the help: the support address to the desktop's mail handler, http and https
        pages to the browser, anything else nowhere. */
    void OpenLink (const juce::String& target) const;

    ncu::FormattedText& GetIntro() { return *m_intro; }
    ncu::FormattedText& GetStepTitle (int step) { return *m_stepTitles[step]; }
    ncu::FormattedText& GetStepText (int step) { return *m_stepTexts[step]; }
    ncu::FormattedText& GetAccountText() { return *m_accountText; }
    ncu::FormattedText& GetLinks() { return *m_links; }
    juce::Rectangle<int> GetDividerArea() const { return m_dividerArea; }
    juce::Rectangle<int> GetHeadingArea() const { return m_headingArea; }

    void paint (juce::Graphics& g) override;

private:
    void LayOut();

    std::unique_ptr<ncu::FormattedText> m_intro;
    juce::OwnedArray<ncu::FormattedText> m_stepTitles;
    juce::OwnedArray<ncu::FormattedText> m_stepTexts;
    std::unique_ptr<ncu::FormattedText> m_accountText;
    std::unique_ptr<ncu::FormattedText> m_links;
    juce::Rectangle<int> m_dividerArea;
    juce::Rectangle<int> m_headingArea;
    const juce::String m_supportMail;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpBody)
};
