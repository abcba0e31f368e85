#pragma once

#include "widgets/AboutBoxOverlay.h"

class Era3DeviceManager;

/** What the editor's about box shows: its name, version, rights and web page, the
    skin's logo, and the connected device's facts when its version could be read. */
namespace EditorAboutInfo
{
constexpr const char* kWebPage = "https://korrinaudio.example/rigwright";

/** deviceManager and logo may be missing (no device facts, no logo). */
ABOUT_INFO Make (const Era3DeviceManager* deviceManager, const juce::Image& logo);

/** "Copyright © 2019-<this year> Korrin Audio. All rights reserved." */
juce::String RightsNotice();
} // namespace EditorAboutInfo
