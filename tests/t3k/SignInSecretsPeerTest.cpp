// The sign-in's state and challenge are read by no other local user: the desktop's opener
// (a stand-in here) gets a private page's path, never the authorize address, and the
// sign-in still completes against the OAuth peer of tests/support/t3k-peer/.
#include "core/WebPages.h"
#include "support/T3kPeerFixture.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** A stand-in for the desktop's opener that is a browser of files: it notes its arguments,
    waits for the test's word, then loads the page it was handed as a browser would, the
    address it forwards to going to curl on its standard input, in no argument list. */
class FileBrowser
{
public:
    FileBrowser()
    {
        const auto d = "'" + m_folder.Get().getFullPathName() + "'";
        m_script = m_folder.Get().getChildFile ("opener");
        m_script.replaceWithText ("#!/bin/sh\n"
                                  "printf '%s\\n' \"$@\" > " + d + "/argv.tmp && mv " + d + "/argv.tmp " + d + "/argv\n"
                                  // Ends by itself once its folder went (the test ended).
                                  "while [ -d " + d + " ] && [ ! -e " + d + "/go ]; do sleep 0.05; done\n"
                                  "[ -e " + d + "/go ] || exit 0\n"
                                  "url=$(sed -n 's/.*http-equiv=\"refresh\" content=\"0;url=\\([^\"]*\\)\".*/\\1/p' \"$1\" | sed 's/&amp;/\\&/g')\n"
                                  "printf 'url = \"%s\"\\n' \"$url\" | curl -sS -L -c " + d + "/jar -b " + d + "/jar -o " + d
                                      + "/page -K - 2> " + d + "/errors\n"
                                  "touch " + d + "/done\n",
                                  false, false, "\n");
        ::chmod (m_script.getFullPathName().toRawUTF8(), 0700);
    }

    juce::String Path() const { return m_script.getFullPathName(); }
    /** The arguments it was started with, once it was. */
    std::optional<juce::StringArray> Arguments() const
    {
        const auto argv = m_folder.Get().getChildFile ("argv");
        if (! WaitFor ([&] { return argv.existsAsFile(); }, 30000))
            return std::nullopt;
        return juce::StringArray::fromLines (argv.loadFileAsString().trimEnd());
    }
    void Go() const { m_folder.Get().getChildFile ("go").create(); }
    bool Done() const { return m_folder.Get().getChildFile ("done").existsAsFile(); }
    juce::String Page() const { return m_folder.Get().getChildFile ("page").loadFileAsString(); }

private:
    TempFolder m_folder;
    juce::File m_script;
};

int ModeOf (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
}

juce::String ParameterOf (const juce::URL& url, const char* name)
{
    const int index = url.getParameterNames().indexOf (name);
    return index >= 0 ? url.getParameterValues()[index] : juce::String();
}

class T3kSignInSecrets : public T3kPeerFixture
{
protected:
    void TearDown() override
    {
        WebPages::Install (&pages);
        T3kPeerFixture::TearDown();
    }

    /** Starts the sign-in through the stand-in; false when the page it got holds no
        authorize address. */
    bool Start()
    {
        WebPages::Install (&desktop);
        flow->start ({}, [&] (t3k::FlowResult r) { result = r; });
        const auto arguments = browser.Arguments();
        if (! arguments.has_value())
            return false;
        argv = *arguments;
        // A page's path, or (as the opener once got) the address itself.
        const bool handedAPage = juce::File::isAbsolutePath (argv[0]);
        page = handedAPage ? juce::File (argv[0]) : juce::File();
        const juce::URL address (handedAPage ? page.loadFileAsString()
                                                   .fromFirstOccurrenceOf ("content=\"0;url=", false, false)
                                                   .upToFirstOccurrenceOf ("\"", false, false)
                                                   .replace ("&amp;", "&")
                                             : argv[0]);
        state = ParameterOf (address, "state");
        challenge = ParameterOf (address, "code_challenge");
        port = juce::URL (ParameterOf (address, "redirect_uri")).getPort();
        return state.length() == 22 && challenge.length() == 43 && port > 0;
    }

    /** Lets the stand-in load the page; the sign-in's outcome once it has one. */
    void Finish()
    {
        browser.Go();
        ASSERT_TRUE (DispatchUntil ([&] { return result.has_value(); }, 60000));
        EXPECT_EQ (result->outcome, t3k::FlowResult::Completed) << result->error;
        EXPECT_TRUE (client->isConnected());
        ASSERT_TRUE (WaitFor ([&] { return browser.Done(); }, 30000));
        EXPECT_TRUE (browser.Page().contains ("<h1>You're all set</h1>")) << browser.Page();
        Remember();
    }

    FileBrowser browser;
    SystemWebPages desktop { browser.Path() };
    std::optional<t3k::FlowResult> result;
    juce::StringArray argv;
    juce::File page;
    juce::String state, challenge;
    int port = 0;
};
} // namespace

// Issue 155: the authorize address was the opener's argument, which every local user reads.
TEST_F (T3kSignInSecrets, TheOpenerGetsAPrivatePageThatForwardsAndTheSignInCompletes)
{
    ASSERT_NO_FATAL_FAILURE (Begin ({}));
    ASSERT_TRUE (Start()) << argv.joinIntoString ("\n");
    ASSERT_EQ (argv.size(), 1) << argv.joinIntoString ("\n");
    for (const auto& secret : { state, challenge, juce::String (port) })
        EXPECT_FALSE (argv[0].contains (secret)) << argv[0];
    EXPECT_TRUE (page.hasFileExtension ("html"));
    EXPECT_EQ (ModeOf (page), 0600);
    EXPECT_EQ (ModeOf (page.getParentDirectory()), 0700);
    EXPECT_EQ (page.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    ASSERT_NO_FATAL_FAILURE (Finish());
    EXPECT_FALSE (page.exists()) << "the page goes when the sign-in ends";
}

TEST_F (T3kSignInSecrets, AProgramOfAnotherUserFindsNeitherTheStateNorTheChallenge)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a program as another user (setpriv --reuid)";
    ASSERT_NO_FATAL_FAILURE (Begin ({}));
    ASSERT_TRUE (Start()) << argv.joinIntoString ("\n");
    // Every argument list there is, as the user nobody reads them, and the page itself.
    juce::ChildProcess scan;
    ASSERT_TRUE (scan.start (juce::StringArray { "setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups", "sh", "-c",
                                                 "cd /; for f in /proc/[0-9]*/cmdline; do tr '\\000' ' ' < \"$f\"; echo; done 2>/dev/null; "
                                                 "cat \"$0\" >/dev/null 2>&1 && echo PAGE-\"READ\"", // quoted: the scan reads this line too
                                                 page.getFullPathName() }));
    const auto seen = juce::StringArray::fromLines (scan.readAllProcessOutput());
    const auto linesWith = [&] (const juce::String& text) {
        juce::StringArray found;
        for (const auto& line : seen)
            if (line.contains (text))
                found.add (line);
        return found.joinIntoString ("\n");
    };
    EXPECT_NE (linesWith (browser.Path()), "") << "the scan saw not even the opener";
    EXPECT_EQ (linesWith (state), "");
    EXPECT_EQ (linesWith (challenge), "");
    EXPECT_EQ (linesWith ("PAGE-READ"), "");
    ASSERT_NO_FATAL_FAILURE (Finish());
}
