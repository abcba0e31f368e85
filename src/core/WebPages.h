#pragma once

#include "core/ProgramLauncher.h"

#include <juce_core/juce_core.h>

/** The one place through which the program opens a web page in the system's browser.
    Tests install a recording one so that nothing leaves the machine. Message thread. */
class WebPages
{
public:
    virtual ~WebPages() = default;
    /** False when the page could not be handed to a browser. */
    virtual bool Open (const juce::URL& page) = 0;

    static WebPages& Get();
    /** Installs the pages for the process (nullptr restores the system browser). */
    static void Install (WebPages* pages);
};

/** Hands the page to the desktop's default browser through the program launcher's
    opener (a test names a stand-in), only in the form DesktopAddress gives it. */
class SystemWebPages final : public WebPages
{
public:
    explicit SystemWebPages (juce::String opener = "xdg-open");
    bool Open (const juce::URL& page) override;

private:
    SystemProgramLauncher m_launcher;
};
