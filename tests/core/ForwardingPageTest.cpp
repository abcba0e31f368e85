#include "core/ForwardingPage.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
int ModeOf (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
}
} // namespace

TEST (ForwardingPage, APrivateFileForwardsToTheAddressAndGoesWithThePage)
{
    TempFolder runtime;
    const juce::String address = "https://service.example.invalid/authorize?a=1&state=x%22y&b=%3C";
    juce::File file;
    {
        const auto page = ForwardingPage::Write (runtime.Get(), address);
        ASSERT_NE (page, nullptr);
        file = page->GetFile();
        EXPECT_EQ (file.getParentDirectory(), runtime.Get().getChildFile ("pages"));
        EXPECT_EQ (ModeOf (file), 0600);
        EXPECT_EQ (ModeOf (file.getParentDirectory()), 0700);
        const auto text = file.loadFileAsString();
        const juce::String escaped = "https://service.example.invalid/authorize?a=1&amp;state=x%22y&amp;b=%3C";
        EXPECT_TRUE (text.contains ("<meta http-equiv=\"refresh\" content=\"0;url=" + escaped + "\">")) << text;
        EXPECT_TRUE (text.contains ("<a href=\"" + escaped + "\">")) << text;
        EXPECT_TRUE (text.contains ("<meta name=\"referrer\" content=\"no-referrer\">"));
        EXPECT_TRUE (ForwardingPage::TextFor ("a\"b'c<d>&").contains ("url=a&quot;b&#39;c&lt;d&gt;&amp;\""));
    }
    EXPECT_FALSE (file.exists());
}

TEST (ForwardingPage, NoPageWhereTheFolderCannotBeMadePrivate)
{
    TempFolder runtime;
    EXPECT_EQ (ForwardingPage::Write (juce::File(), "https://a.invalid/"), nullptr);
    // A link in the folder's place: another user could point it anywhere.
    TempFolder elsewhere;
    ASSERT_TRUE (elsewhere.Get().createSymbolicLink (runtime.Get().getChildFile ("pages"), false));
    EXPECT_EQ (ForwardingPage::Write (runtime.Get(), "https://a.invalid/"), nullptr);
    EXPECT_EQ (elsewhere.Get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}
