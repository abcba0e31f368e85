/*
 * Builds the path and file name under which a downloaded model is cached; only text is worked out
 * here and the disk is not touched.
 */
#include "t3k/ModelCache.h"

#include "core/OutsideFileName.h"
#include "t3k/DisplayTexts.h"

namespace t3k
{
juce::File modelCacheFolderIn (const juce::File& cacheRoot)
{
    return cacheRoot.getChildFile ("Korrin Audio").getChildFile ("TONE3000").getChildFile ("models");
}

juce::String cleanModelName (const juce::String& name)
{
    auto clean = name.toLowerCase().retainCharacters ("abcdefghijklmnopqrstuvwxyz0123456789-_ ").replaceCharacter (' ', '-');
    // One replace pass turns "----" into "--", so it repeats until no pair is left: "Blue  Room
    // (Clean)" becomes "blue--room-clean", then "blue-room-clean".
    while (clean.contains ("--"))
        clean = clean.replace ("--", "-");
    clean = clean.trimCharactersAtStart ("-").trimCharactersAtEnd ("-");
    return clean.isEmpty() ? juce::String ("model") : clean;
}

juce::String modelCacheName (const Model& model)
{
    // The extension comes from the download's address: cleaned and bounded as any outside name.
    return OutsideFileName (juce::String (model.id) + "-" + cleanModelName (model.name), modelFileExtension (model));
}
} // namespace t3k
