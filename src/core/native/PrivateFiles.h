#pragma once

#include <juce_core/juce_core.h>

/** The POSIX file calls behind the per-user folder and the safe file write: folders only
    this user can reach, files written and flushed to the disk with the permissions asked
    for. Nothing here follows a symbolic link in the last step of a path. Any thread. */
namespace privatefiles
{
/** True when the folder is a real folder (no link), owned by this process's user and
    closed to group and others. */
bool IsPrivateFolder (const juce::File& folder);

/** Makes the folder (its parents as usual) and leaves it private: a new one is made
    0700, one of this user's is narrowed to 0700. Fails for a link, a file, or a folder
    of another user. */
juce::Result MakePrivateFolder (const juce::File& folder);

/** The permission bits (07777) of an existing plain file, -1 when there is none. */
int PermissionsOf (const juce::File& file);

/** Creates `file`, which must not exist yet, writes the bytes and flushes them to the
    disk. With `permissions` >= 0 the file never has more than those and ends with
    exactly those; with -1 it is made 0644 under the umask, as the framework makes files. */
juce::Result WriteNewFile (const juce::File& file, const void* data, size_t size, int permissions);

/** The folder with every link resolved, when nobody but this user (and root) can change
    what it holds: it and each folder above it belong to this user or root and are closed
    to writing by group and others, or carry the sticky bit (as /tmp does), which keeps
    others from renaming or removing what is not theirs. File() otherwise. */
juce::File FolderOnlyThisUserChanges (const juce::File& folder);

/** True for a plain file (not a link) of this user that group and others cannot write. */
bool IsOwnPlainFile (const juce::File& file);

/** True for a regular file itself: not a link, a pipe, a socket or a device. */
bool IsRegularFile (const juce::File& file);

/** Makes `to` (which must not exist) a symbolic link holding the very bytes of the link
    `link`, read back to be sure. */
juce::Result CopyLink (const juce::File& link, const juce::File& to);

/** Flushes the folder's entries to the disk, so that a rename in it lasts a crash. */
juce::Result SyncFolder (const juce::File& folder);
} // namespace privatefiles
