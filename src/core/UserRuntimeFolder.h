#pragma once

#include <juce_core/juce_core.h>

/** The folder of this user's locks and notice socket. Another user can neither take,
    nor block, nor reach what lies there, unlike a shared folder such as /var/tmp. Any
    thread. */
namespace userruntime
{
/** The choice alone: "Rigwright III" in $XDG_RUNTIME_DIR when that is an absolute path
    to a folder of this user closed to others (`runtimeDirIsPrivate`), else
    ~/.cache/Rigwright III/runtime. */
juce::File ChooseFolder (const juce::String& xdgRuntimeDir, bool runtimeDirIsPrivate, const juce::File& home);

/** The folder for this process, made when missing and left 0700; File() when it cannot
    be made private (a link or another user's folder in its place). */
juce::File GetFolder();
} // namespace userruntime
