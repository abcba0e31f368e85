#include "model/settings/SettingsPlace.h"

namespace settingsplace
{
void MoveOldFiles (const juce::File& oldFolder, const juce::File& newFolder)
{
    if (! oldFolder.isDirectory() || oldFolder == newFolder || oldFolder.isSymbolicLink())
        return;
    const auto files = oldFolder.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no);
    if (! files.isEmpty() && ! newFolder.createDirectory().wasOk())
        return;
    for (const auto& file : files)
    {
        const auto target = newFolder.getChildFile (file.getFileName());
        if (! target.exists())
            file.moveFileTo (target);
    }
    // rmdir takes only an empty folder: whatever else lies there stays the user's.
    if (oldFolder.deleteFile())
        oldFolder.getParentDirectory().deleteFile();
}
} // namespace settingsplace
