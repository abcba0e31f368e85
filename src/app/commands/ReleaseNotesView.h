#pragma once

#include "app/commands/ReleaseNotesText.h"

/** The release notes in a viewport with a vertical scroll bar: the content of the
    "Release Notes" dialog. Owned by the command target, shown by the dialog without
    ownership; message thread. */
class ReleaseNotesView final : public juce::Component
{
public:
    ReleaseNotesView();

    /** Lays the text out for the view's width less the scroll bar and scrolls to the top. */
    void SetText (const juce::String& text);
    ReleaseNotesText& GetText() { return m_text; }
    juce::Viewport& GetViewport() { return m_viewport; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Viewport m_viewport;
    ReleaseNotesText m_text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReleaseNotesView)
};
