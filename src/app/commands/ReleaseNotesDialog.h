#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class ReleaseNotesView;

/** Command 2302: the release notes in a dialog window. The view is made and its text
    read from the built-in skin archive on the first showing; later showings reuse it,
    and closing the window deletes only the window. Owned by the command target; message
    thread. */
class ReleaseNotesDialog
{
public:
    ReleaseNotesDialog();
    ~ReleaseNotesDialog();

    void Show();

    /** Where the text comes from (the built-in skin archive by default). */
    void SetSource (std::function<juce::String()> source) { m_source = std::move (source); }
    /** How the window is launched (asynchronously by default); tests record it. */
    void SetLauncher (std::function<void (juce::DialogWindow::LaunchOptions&)> launch) { m_launch = std::move (launch); }
    ReleaseNotesView* GetView() const { return m_view.get(); }

private:
    std::unique_ptr<ReleaseNotesView> m_view;
    std::function<juce::String()> m_source;
    std::function<void (juce::DialogWindow::LaunchOptions&)> m_launch;
    juce::DialogWindow::LaunchOptions m_options;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReleaseNotesDialog)
};
