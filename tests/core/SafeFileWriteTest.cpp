#include "core/SafeFileWrite.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST (SafeFileWrite, ReplacesTheFileAndCreatesItsFolder)
{
    TempFolder dir;
    const auto target = dir.Get().getChildFile ("a/b/data.bin");
    ASSERT_TRUE (ReplaceFileSafely (target, "first", 5).wasOk());
    ASSERT_TRUE (ReplaceFileSafely (target, "second", 6).wasOk());
    EXPECT_EQ (target.loadFileAsString(), "second");
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories
                                                                   | juce::File::ignoreHiddenFiles), 1);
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
    EXPECT_TRUE (ReplaceFileSafely (blocked.getChildFile ("sub/data.bin"), "new", 3).failed());
    EXPECT_EQ (dir.Get().getNumberOfChildFiles (juce::File::findFiles, ".*"), 0);
}
