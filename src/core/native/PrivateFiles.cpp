/*
 * Carries out file operations whose ownership, permissions or durability matter, directly through
 * POSIX calls. Questions about a path are answered with a bool, a mode or an empty File, while
 * changes return a Result that mostly carries the system's own reason. No state is shared between
 * the functions. A lasting replacement of a file takes WriteNewFile for the content and, after the
 * caller's rename, SyncFolder for the name.
 */
#include "core/native/PrivateFiles.h"

#include "core/Utf8Text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
juce::Result Failed (const juce::String& what, const juce::File& file)
{
    // errno is read before the message is put together, because building strings may change it.
    const juce::String reason (std::strerror (errno));
    return juce::Result::fail (what + " " + file.getFullPathName() + ": " + reason);
}

bool IsPrivate (const struct stat& info)
{
    // The mask 077 covers all the bits of group and others: 0700 passes, while 0710 leaves 010 and
    // does not.
    return S_ISDIR (info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}
} // namespace

namespace privatefiles
{
bool IsPrivateFolder (const juce::File& folder)
{
    struct stat info {};
    return ::lstat (folder.getFullPathName().toRawUTF8(), &info) == 0 && IsPrivate (info);
}

juce::Result MakePrivateFolder (const juce::File& folder)
{
    const auto parent = folder.getParentDirectory();
    // The root is its own parent, so the comparison keeps it from being treated as a folder with
    // something above it.
    if (parent != folder && ! parent.isDirectory())
    {
        const auto made = parent.createDirectory();
        if (made.failed())
            return made;
    }
    const auto path = folder.getFullPathName();
    // EEXIST is no failure yet: the open and the owner check below decide whether what already
    // stands there can be used.
    if (::mkdir (path.toRawUTF8(), 0700) != 0 && errno != EEXIST)
        return Failed ("Unable to create", folder);

    // Opened without following a link, so that the checks and the narrowing apply to
    // the folder itself and not to whatever a link in its place points at.
    const int fd = ::open (path.toRawUTF8(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Failed ("Unable to open", folder);
    struct stat info {};
    auto result = juce::Result::ok();
    if (::fstat (fd, &info) != 0)
        result = Failed ("Unable to read", folder);
    else if (info.st_uid != ::geteuid())
        result = juce::Result::fail (path + " belongs to another user");
    else if ((info.st_mode & 077) != 0 && ::fchmod (fd, 0700) != 0)
        result = Failed ("Unable to close", folder);
    ::close (fd);
    return result;
}

int PermissionsOf (const juce::File& file)
{
    struct stat info {};
    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISREG (info.st_mode))
        return -1;
    return (int) (info.st_mode & 07777);
}

juce::Result WriteNewFile (const juce::File& file, const void* data, size_t size, int permissions)
{
    // Created with no more than the final permissions: a private file is never readable
    // by others, not even while it is written.
    const mode_t createMode = permissions >= 0 ? (mode_t) (permissions & 0777) : (mode_t) 0644;
    // O_EXCL refuses a name that is already taken, even by a link, so nothing existing is
    // overwritten.
    const int fd = ::open (file.getFullPathName().toRawUTF8(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
    if (fd < 0)
        return Failed ("Unable to create", file);

    auto result = juce::Result::ok();
    const auto* bytes = static_cast<const char*> (data);
    for (size_t written = 0; result.wasOk() && written < size;)
    {
        // A write may accept only part of the bytes, so each round continues after those already
        // written; one interrupted by a signal before writing anything is simply tried again.
        const auto n = ::write (fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            result = Failed ("Unable to write", file);
        else
            written += (size_t) n;
    }
    // The umask may have removed bits at creation: 0664 under a umask of 022 gives 0644, and this
    // restores 0664. It also sets the bits above 0777, which createMode leaves out.
    if (result.wasOk() && permissions >= 0 && ::fchmod (fd, (mode_t) permissions) != 0)
        result = Failed ("Unable to set the permissions of", file);
    // Flushed after the permissions are set, so that both the content and the final mode are
    // covered.
    if (result.wasOk() && ::fsync (fd) != 0)
        result = Failed ("Unable to flush", file);
    // Closing can report a late write error, but an earlier failure keeps its own message. The
    // descriptor is closed on every path; a file created before a failure is not removed here.
    if (::close (fd) != 0 && result.wasOk())
        result = Failed ("Unable to write", file);
    return result;
}

juce::File FolderOnlyThisUserChanges (const juce::File& folder)
{
    char resolved[PATH_MAX];
    juce::String path;
    if (::realpath (folder.getFullPathName().toRawUTF8(), resolved) == nullptr
        || DecodeUtf8 (resolved, std::strlen (resolved), path).failed() || ! juce::File::isAbsolutePath (path))
        return {};
    const juce::File real (path);
    // Every folder up to the root counts, because whoever can write to one of them could swap the
    // folder below it. For /tmp/a, a /tmp of root with mode 1777 passes through its sticky bit,
    // while mode 0777 would refuse.
    for (auto f = real;; f = f.getParentDirectory())
    {
        struct stat info {};
        if (::lstat (f.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISDIR (info.st_mode)
            || (info.st_uid != ::geteuid() && info.st_uid != 0)
            || ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0))
            return {};
        if (f.isRoot())
            return real;
    }
}

bool IsOwnPlainFile (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsRegularFile (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

juce::Result CopyLink (const juce::File& link, const juce::File& to)
{
    // The link's bytes as they are: its text need not be UTF-8, and a string of it would
    // point the copy elsewhere.
    const auto read = [] (const juce::File& file, std::string& text) {
        char buffer[PATH_MAX];
        const auto size = ::readlink (file.getFullPathName().toRawUTF8(), buffer, sizeof (buffer));
        // readlink cuts a long text without reporting it and adds no terminator, so a result that
        // fills the buffer is refused as possibly incomplete.
        if (size < 0 || (size_t) size >= sizeof (buffer))
            return false;
        text.assign (buffer, (size_t) size);
        return true;
    };
    std::string text, copied;
    if (! read (link, text))
        return Failed ("Unable to read the link", link);
    // symlink fails when the name exists, so an entry already there is never replaced.
    if (::symlink (text.c_str(), to.getFullPathName().toRawUTF8()) != 0)
        return Failed ("Unable to create", to);
    if (! read (to, copied) || copied != text)
        return juce::Result::fail ("The copy of the link " + link.getFullPathName() + " differs from it");
    return juce::Result::ok();
}

juce::Result SyncFolder (const juce::File& folder)
{
    const int fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Failed ("Unable to open", folder);
    const bool synced = ::fsync (fd) == 0;
    ::close (fd);
    return synced ? juce::Result::ok() : Failed ("Unable to flush", folder);
}
} // namespace privatefiles
