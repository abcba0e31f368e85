/*
 * Holds an advisory flock on a file by keeping its descriptor in m_fd until Release. Taking it
 * again while held succeeds at once, and a lock held elsewhere is told apart from a file that
 * can't be used.
 */
#include "core/UserLockFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

UserLockFile::Outcome UserLockFile::TryTake()
{
    if (IsHeld())
        return Outcome::taken;
    if (m_file == juce::File())
        return Outcome::unavailable;

    // O_NOFOLLOW refuses a symbolic link as the last part of the path. O_CLOEXEC closes the
    // descriptor on exec, so a started program can't keep the lock alive.
    const int fd = ::open (m_file.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Outcome::unavailable;

    // Only a plain file of this user counts; one left looser than 0600 is narrowed.
    struct stat info {};
    if (::fstat (fd, &info) != 0 || ! S_ISREG (info.st_mode) || info.st_uid != ::geteuid()
        || ((info.st_mode & 0177) != 0 && ::fchmod (fd, 0600) != 0))
    {
        ::close (fd);
        return Outcome::unavailable;
    }

    int locked = -1;
    do
        locked = ::flock (fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
    {
        // Read before close, which may overwrite errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close (fd);
        return busy ? Outcome::heldElsewhere : Outcome::unavailable;
    }
    m_fd = fd;
    return Outcome::taken;
}

void UserLockFile::Release()
{
    if (! IsHeld())
        return;
    ::flock (m_fd, LOCK_UN);
    ::close (m_fd);
    m_fd = -1;
}
