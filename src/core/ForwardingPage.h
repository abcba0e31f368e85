#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** A web page in a file only this user can read, in a folder only this user can enter, that
    sends the browser on to an address. The browser is handed the file's path, so the address
    (and the secrets in it) shows in no program's argument list: every local user can read
    those (/proc/PID/cmdline). The file goes with the object. Any thread. */
class ForwardingPage
{
public:
    /** Writes the page for `address` in the folder "pages" of `runtimeFolder` (made 0700, the
        file 0600); nullptr when either cannot be made private. */
    static std::unique_ptr<ForwardingPage> Write (const juce::File& runtimeFolder, const juce::String& address);
    ~ForwardingPage();

    const juce::File& GetFile() const { return m_file; }

    /** The page's HTML for `address`, which it shows as a link too. */
    static juce::String TextFor (const juce::String& address);

private:
    explicit ForwardingPage (juce::File file) : m_file (std::move (file)) {}

    const juce::File m_file;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ForwardingPage)
};
