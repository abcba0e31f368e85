#pragma once

#include "core/ProgramLauncher.h"

#include <juce_core/juce_core.h>

#include <memory>

/** The one place through which the program opens a web page in the system's browser.
    Tests install a recording one so that nothing leaves the machine. Message thread. */
class WebPages
{
public:
    /** What a page opened privately left for the browser; it goes with this. */
    class Handed
    {
    public:
        virtual ~Handed() = default;
    };

    virtual ~WebPages() = default;
    /** False when the page could not be handed to a browser. */
    virtual bool Open (const juce::URL& page) = 0;
    /** Opens a page whose address holds secrets no other local user may read (a sign-in's
        state and challenge): it shows in no program's argument list. Keep what it gives
        while the browser may still need it; nullptr when nothing was handed to a browser.
        Unless overridden, as Open. */
    virtual std::unique_ptr<Handed> OpenPrivately (const juce::URL& page);

    static WebPages& Get();
    /** Installs the pages for the process (nullptr restores the system browser). */
    static void Install (WebPages* pages);
};

/** Hands the page to the desktop's default browser through the program launcher's
    opener (a test names a stand-in), only in the form DesktopAddress gives it; a page opened
    privately as a ForwardingPage in the user's runtime folder, whose path the opener gets. */
class SystemWebPages final : public WebPages
{
public:
    explicit SystemWebPages (juce::String opener = "xdg-open");
    bool Open (const juce::URL& page) override;
    std::unique_ptr<Handed> OpenPrivately (const juce::URL& page) override;

private:
    SystemProgramLauncher m_launcher;
};
