#include "core/UserRuntimeFolder.h"

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"

#include "support/FileMode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>


// Issue 117: every lock lay in the shared /var/tmp, where another user could take it first.
TEST (UserRuntimeFolder, ChoosesAPrivateRuntimeDirElseAFolderInTheUsersCache)
{
    const juce::File home ("/home/player");
    const auto cache = home.getChildFile (".cache/Rigwright III/runtime");
    struct CASE
    {
        const char* xdg;
        bool isPrivate;
        juce::File chosen;
    };
    const CASE cases[] = {
        { "/run/user/1000", true, juce::File ("/run/user/1000/Rigwright III") },
        { "/run/user/1000", false, cache },    // open to others, or another user's
        { "", true, cache },                   // not set
        { "run/user/1000", true, cache },      // not absolute
    };
    for (const auto& c : cases)
        EXPECT_EQ (userruntime::ChooseFolder (c.xdg, c.isPrivate, home), c.chosen) << c.xdg << " " << c.isPrivate;
}

TEST (UserRuntimeFolder, TheFolderIsMadeAndLeftPrivate)
{
    TempHome home;
    TempFolder runtime;
    ::chmod (runtime.Get().getFullPathName().toRawUTF8(), 0700);
    {
        const ScopedEnvironment xdg ("XDG_RUNTIME_DIR", runtime.Get().getFullPathName().toRawUTF8());
        const auto folder = userruntime::GetFolder();
        EXPECT_EQ (folder, runtime.Get().getChildFile ("Rigwright III"));
        EXPECT_EQ (FileModeOf (folder), 0700);
    }

    // A runtime folder others can write to is not used, nor is a missing one.
    ::chmod (runtime.Get().getFullPathName().toRawUTF8(), 0777);
    const auto cache = home.folder.Get().getChildFile (".cache/Rigwright III/runtime");
    for (const char* value : { runtime.Get().getFullPathName().toRawUTF8(), (const char*) nullptr })
    {
        const ScopedEnvironment xdg ("XDG_RUNTIME_DIR", value);
        EXPECT_EQ (userruntime::GetFolder(), cache);
        EXPECT_EQ (FileModeOf (cache), 0700);
    }

    // One of this user's that was left open is closed again.
    ::chmod (cache.getFullPathName().toRawUTF8(), 0755);
    const ScopedEnvironment xdg ("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ (userruntime::GetFolder(), cache);
    EXPECT_EQ (FileModeOf (cache), 0700);
}

TEST (UserRuntimeFolder, ALinkInTheFoldersPlaceIsNotUsed)
{
    TempHome home;
    TempFolder elsewhere;
    const ScopedEnvironment xdg ("XDG_RUNTIME_DIR", nullptr);
    const auto cache = home.folder.Get().getChildFile (".cache/Rigwright III/runtime");
    ASSERT_TRUE (cache.getParentDirectory().createDirectory());
    const int before = FileModeOf (elsewhere.Get());
    ASSERT_EQ (::symlink (elsewhere.Get().getFullPathName().toRawUTF8(), cache.getFullPathName().toRawUTF8()), 0);
    EXPECT_EQ (userruntime::GetFolder(), juce::File());
    EXPECT_EQ (FileModeOf (elsewhere.Get()), before);
    EXPECT_EQ (elsewhere.Get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

// The framework's reader of the environment made a string of any bytes, writing past its
// buffer on damaged UTF-8: issue 137.
TEST (UserRuntimeFolder, ARuntimeDirThatIsNotUtf8IsNotUsed)
{
    TempHome home;
    std::string damaged = "/run/\x80";
    for (int i = 0; i < 2000; ++i)
        damaged += "\xc3\xbf";
    const ScopedEnvironment xdg ("XDG_RUNTIME_DIR", damaged.c_str());
    EXPECT_EQ (userruntime::GetFolder(), home.folder.Get().getChildFile (".cache/Rigwright III/runtime"));
}
