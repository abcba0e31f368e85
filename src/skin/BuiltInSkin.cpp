/*
 * Opens the skin archive embedded in the executable and loads a skin archive into a SkinManager,
 * component XML before resources. LoadSkinFromArchive passes the first failure up as a Result,
 * which LoadApplicationSkin turns into a message box and false.
 */
#include "skin/BuiltInSkin.h"

#include "core/SkinArchive.h"

#include "core/Dialogs.h"

#include <BinaryData.h>

std::unique_ptr<juce::ZipFile> OpenBuiltInSkinArchive()
{
    // The false means no copy is made; the embedded bytes last as long as the program.
    auto stream = std::make_unique<juce::MemoryInputStream> (BinaryData::resources_zip,
                                                             (size_t) BinaryData::resources_zipSize, false);
    // The true makes the ZipFile delete the stream, hence the release().
    return std::make_unique<juce::ZipFile> (stream.release(), true);
}

juce::Result LoadSkinFromArchive (SkinManager& store, juce::ZipFile& archive, double expectedEngineVersion)
{
    juce::MemoryBlock xml;
    if (! ReadArchiveEntry (archive, "__components.xml", xml))
        return juce::Result::fail ("Not a valid Skin file");
    const auto loaded = store.LoadSkinXml (xml, expectedEngineVersion);
    if (loaded.failed())
        return loaded;
    return store.LoadResources (archive);
}

bool LoadApplicationSkin (SkinManager& store, juce::ZipFile& archive)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto result = LoadSkinFromArchive (store, archive, kSkinEngineVersion);
    if (result.wasOk())
        return true;
    DBG ("Skin: " << result.getErrorMessage());
    Dialogs::Get().ShowMessage (Dialogs::Icon::Error, JUCE_APPLICATION_NAME_STRING,
                                "Unable to load application resources.");
    return false;
}
