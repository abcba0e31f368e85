#pragma once

#include "support/ShowcaseHelper.h"
#include "support/TempFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What a showcase helper program left: its screenshot, or why there is none. */
struct ShowcaseScreenshot
{
    juce::Image image;
    juce::String failure; // empty when the helper ran cleanly and the picture loaded
};

/** Runs tests/helpers/<helper> on a display of its own (showcase::RunOnOwnDisplay) and
    loads the picture it took. */
inline ShowcaseScreenshot RunShowcase (const char* helper, const char* screen)
{
    TempFolder folder;
    const auto shot = folder / "screenshot.png";
    ShowcaseScreenshot result;
    if (const auto ran = showcase::RunOnOwnDisplay (helper, shot, screen); ! ran)
    {
        result.failure = ran.message();
        return result;
    }
    result.image = juce::ImageFileFormat::loadFrom (shot);
    if (! result.image.isValid())
        result.failure = "no screenshot";
    return result;
}
