#pragma once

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

/** Hands the page to the desktop's default browser. */
class SystemWebPages final : public WebPages
{
public:
    bool Open (const juce::URL& page) override;
};
