#pragma once

#include "t3k/Records.h"

// Where downloaded model files are kept: the user's own cache folder, never the shared
// temporary one, where another user could plant a model under a name we would pick. Any
// thread.
namespace t3k
{
/** The cache root's "Korrin Audio/TONE3000/models"; not created here. */
juce::File modelCacheFolderIn (const juce::File& cacheRoot);
/** Lower-case ASCII letters, digits, "-" and "_" of the name, spaces as "-", runs of "-" as
    one and none at either end; "model" when nothing is left. */
juce::String cleanModelName (const juce::String& name);
/** "<id>-<cleaned name><extension>", as 42-blue-room-clean.nam. */
juce::String modelCacheName (const Model& model);
} // namespace t3k
