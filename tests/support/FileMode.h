#pragma once

#include <juce_core/juce_core.h>

#include <sys/stat.h>

/** The permission bits (07777) of a path itself (a link is not followed), -1 when there
    is nothing there. */
inline int FileModeOf (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
}
