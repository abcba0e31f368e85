/*
 * Checks ReplaceFileSafely against a real folder on disk: what the target holds afterwards, what
 * is left beside it, and which permission bits it ends up with. Each test builds its own
 * TempFolder, writes through the function and reads the result back with JUCE or POSIX calls.
 * Success and failure are both covered, since a failed call must leave the old contents and no
 * stray files behind.
 */
#include "core/SafeFileWrite.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <sys/stat.h>

#include <gtest/gtest.h>

TEST (SafeFileWrite, ReplacesTheFileAndCreatesItsFolder)
{
    TempFolder dir;
    const auto target = dir.Get().getChildFile ("a/b/data.bin");
    ASSERT_TRUE (ReplaceFileSafely (target, "first", 5).wasOk());
    ASSERT_TRUE (ReplaceFileSafely (target, "second", 6).wasOk());
    EXPECT_EQ (target.loadFileAsString(), "second");
    // One visible entry means the second call replaced data.bin and did not add a file next to it.
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories
                                                                   | juce::File::ignoreHiddenFiles), 1);
    // The pattern ".*" matches names that begin with a dot, so a leftover hidden working file
    // would be counted here.
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles, ".*"), 0);
}

TEST (SafeFileWrite, FailureIsReportedAndTheOldFileStays)
{
    TempFolder dir;
    // A folder in the target's place cannot be replaced by a file.
    const auto target = dir.Get().getChildFile ("data.bin");
    target.createDirectory();
    target.getChildFile ("inside").replaceWithText ("old");
    EXPECT_TRUE (ReplaceFileSafely (target, "new", 3).failed());
    EXPECT_EQ (target.getChildFile ("inside").loadFileAsString(), "old");

    const auto blocked = dir.Get().getChildFile ("plain");
    blocked.replaceWithText ("x");
    // "plain" is a regular file, so the folder "sub" cannot be created beneath it and the call has
    // to report failure.
    EXPECT_TRUE (ReplaceFileSafely (blocked.getChildFile ("sub/data.bin"), "new", 3).failed());
    EXPECT_EQ (dir.Get().getNumberOfChildFiles (juce::File::findFiles, ".*"), 0);
}

// Issue 117: the replaced file came back with the default permissions, so a private
// file (0600) became readable by every user.
TEST (SafeFileWrite, TheReplacedFileKeepsItsPermissions)
{
    TempFolder dir;
    // With 0400 the owner may not write to the file, yet the replacement must still succeed and
    // keep that mode.
    for (const int mode : { 0600, 0640, 0644, 0700, 0400 })
    {
        const auto target = dir.Get().getChildFile ("data-" + juce::String::formatted ("%o", mode));
        ASSERT_TRUE (ReplaceFileSafely (target, "old", 3).wasOk());
        ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), (mode_t) mode), 0);
        ASSERT_TRUE (ReplaceFileSafely (target, "newer", 5).wasOk()) << mode;
        EXPECT_EQ (target.loadFileAsString(), "newer");
        struct stat info {};
        ASSERT_EQ (::stat (target.getFullPathName().toRawUTF8(), &info), 0);
        EXPECT_EQ ((int) (info.st_mode & 07777), mode) << juce::String::formatted ("%o", mode);
    }

    // A new file gets the default of new files, as before.
    const auto fresh = dir.Get().getChildFile ("fresh");
    // The process's umask, read without changing it.
    const auto status = juce::File ("/proc/self/status").loadFileAsString();
    const auto umaskText = status.fromFirstOccurrenceOf ("Umask:", false, false).trim().upToFirstOccurrenceOf ("\n", false, false);
    // The kernel prints the mask in octal, hence base 8. Without that text strtol returns 0 and
    // plain 0644 is expected.
    const int mask = (int) std::strtol (umaskText.trim().toRawUTF8(), nullptr, 8);
    ASSERT_TRUE (ReplaceFileSafely (fresh, "x", 1).wasOk());
    struct stat info {};
    ASSERT_EQ (::stat (fresh.getFullPathName().toRawUTF8(), &info), 0);
    // A mask of 0022 leaves 0644 as it is, while 0077 reduces it to 0600.
    EXPECT_EQ ((int) (info.st_mode & 0777), (int) (0644 & ~mask));
}
