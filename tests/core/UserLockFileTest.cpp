/*
 * Takes locks through UserLockFile and checks the three outcomes of TryTake: taken, held by
 * someone else, or unavailable because the path cannot serve as a lock file. Contention is shown
 * inside one process, with two objects on the same path. The second test looks at the file itself:
 * its mode, and what happens when a link, a folder or no path at all is given.
 */
#include "core/UserLockFile.h"

#include "support/TempFolder.h"

#include "support/FileMode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>


// flock belongs to the open file: unlike the framework's fcntl lock, a second holder in
// the same process is refused, and its refusal leaves the first one's lock alone.
TEST (UserLockFile, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TempFolder dir;
    const auto file = dir / "a.lock";
    UserLockFile first (file), second (file);
    EXPECT_EQ (first.TryTake(), UserLockFile::Outcome::taken);
    // Taking a lock that this object already holds succeeds again and does not count as
    // contention.
    EXPECT_EQ (first.TryTake(), UserLockFile::Outcome::taken);
    EXPECT_EQ (second.TryTake(), UserLockFile::Outcome::heldElsewhere);
    EXPECT_FALSE (second.IsHeld());
    EXPECT_EQ (second.TryTake(), UserLockFile::Outcome::heldElsewhere) << "the refusal dropped the first lock";
    first.Release();
    EXPECT_EQ (second.TryTake(), UserLockFile::Outcome::taken);
    // Letting go gives up the lock but leaves the file on disk.
    EXPECT_TRUE (file.existsAsFile());
}

TEST (UserLockFile, TheFileIsPrivateAndALinkInItsPlaceIsNotFollowed)
{
    TempFolder dir;
    {
        UserLockFile lock (dir / "new.lock");
        ASSERT_EQ (lock.TryTake(), UserLockFile::Outcome::taken);
        EXPECT_EQ (FileModeOf (dir / "new.lock"), 0600);
    }
    // A lock file that already exists with wider permissions is narrowed to 0600 when it is taken.
    const auto loose = dir / "loose.lock";
    loose.create();
    ::chmod (loose.getFullPathName().toRawUTF8(), 0666);
    {
        UserLockFile lock (loose);
        ASSERT_EQ (lock.TryTake(), UserLockFile::Outcome::taken);
        EXPECT_EQ (FileModeOf (loose), 0600);
    }

    // The link's target does not exist, so opening through the link with creation would make it.
    // That it is still missing afterwards shows the link was not followed.
    const auto target = dir / "elsewhere";
    const auto link = dir / "link.lock";
    ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
    UserLockFile lock (link);
    EXPECT_EQ (lock.TryTake(), UserLockFile::Outcome::unavailable);
    EXPECT_FALSE (target.exists());

    (dir / "folder.lock").createDirectory();
    UserLockFile onFolder (dir / "folder.lock");
    EXPECT_EQ (onFolder.TryTake(), UserLockFile::Outcome::unavailable);
    UserLockFile nowhere { juce::File() };
    EXPECT_EQ (nowhere.TryTake(), UserLockFile::Outcome::unavailable);
}
