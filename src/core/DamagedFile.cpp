/*
 * Words the notice first, then tries the copy, whose outcome sets both the flag and the closing
 * sentence.
 */
#include "core/DamagedFile.h"

DamagedFileNotice KeepDamagedFileAside (const juce::File& file, const juce::String& kind, const juce::String& why)
{
    DamagedFileNotice notice;
    notice.text = "The " + kind + " file " + file.getFullPathName() + " is damaged"
                  + (why.isNotEmpty() ? " (" + why + ")." : juce::String ("."));
    const auto aside = file.getSiblingFile (file.getFileName() + ".damaged").getNonexistentSibling (false);
    // A copy, not a move: the damaged file itself stays in place either way.
    notice.keptAside = file.copyFileTo (aside);
    if (notice.keptAside)
        notice.text << "\nIt was kept as " << aside.getFullPathName() << ".";
    else
        notice.text << "\nIt will not be overwritten.";
    return notice;
}
