/*
 * Settles where this user's runtime files go and makes that folder private before handing it out.
 * GetFolder reads the environment and checks the disk, and ChooseFolder turns those findings into
 * a path.
 */
#include "core/UserRuntimeFolder.h"

#include "core/Utf8Text.h"
#include "core/native/PrivateFiles.h"

namespace
{
constexpr const char* kFolderName = "Rigwright III";
} // namespace

namespace userruntime
{
juce::File ChooseFolder (const juce::String& xdgRuntimeDir, bool runtimeDirIsPrivate, const juce::File& home)
{
    if (xdgRuntimeDir.isNotEmpty() && juce::File::isAbsolutePath (xdgRuntimeDir) && runtimeDirIsPrivate)
        return juce::File (xdgRuntimeDir).getChildFile (kFolderName);
    return home.getChildFile (".cache").getChildFile (kFolderName).getChildFile ("runtime");
}

juce::File GetFolder()
{
    const auto xdg = TextOfEnvironment ("XDG_RUNTIME_DIR");
    // The path must be known to be absolute before a juce::File is made of it, since that
    // constructor asserts on a relative one.
    const bool xdgPrivate = xdg.isNotEmpty() && juce::File::isAbsolutePath (xdg)
                         && privatefiles::IsPrivateFolder (juce::File (xdg));
    const auto folder = ChooseFolder (xdg, xdgPrivate, juce::File::getSpecialLocation (juce::File::userHomeDirectory));
    return privatefiles::MakePrivateFolder (folder).wasOk() ? folder : juce::File();
}
} // namespace userruntime
