#pragma once

#include "core/SkinArchive.h"
#include "skin/SkinManager.h"

/** The skin archive built into the executable, and the start-up load of a skin from
    an archive. Message thread only. */

/** The skin engine version the application asks its skin for. */
constexpr double kSkinEngineVersion = 2.0;

/** Opens the built-in skin archive (the archive reads the embedded data in place). */
std::unique_ptr<juce::ZipFile> OpenBuiltInSkinArchive();


/** Loads "__components.xml" of the archive with the given engine version and then
    the archive's resources; the first failure is returned. */
juce::Result LoadSkinFromArchive (SkinManager& store, juce::ZipFile& archive,
                                  double expectedEngineVersion = kSkinEngineVersion);

/** The start-up load of the application's skin: on failure the user is told "Unable
    to load application resources." and false is returned, and the caller quits. */
bool LoadApplicationSkin (SkinManager& store, juce::ZipFile& archive);
