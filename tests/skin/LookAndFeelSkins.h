#pragma once

#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "skin/Vort3SkinManager.h"

#include <memory>

// Skins for the look-and-feel tests: a store holding only a component XML made of the
// given sections (no archive, so no fonts or images), or the real built-in skin.
inline std::unique_ptr<SkinManager> SkinOfSections (const juce::String& sections)
{
    const juce::String xml = "<SKIN skinEngineVersion=\"2.0\" skin=\"resources.zip\">" + sections + "</SKIN>";
    auto store = std::make_unique<Vort3SkinManager>();
    const auto result = store->LoadSkinXml (juce::MemoryBlock (xml.toRawUTF8(), xml.getNumBytesAsUTF8()), 2.0);
    jassert (result.wasOk());
    juce::ignoreUnused (result);
    return store;
}

/** The built-in skin loaded as at start-up, with a look-and-feel that has read it. */
struct BuiltInLook
{
    BuiltInLook()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr && LoadSkinFromArchive (store, *archive).wasOk())
            look.LoadSkinSections (&store);
    }

    bool Loaded() const { return store.IsLoaded(); }

    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
    VexlLookAndFeel look;
};
