#pragma once

#include <juce_core/juce_core.h>

/** One item of a menu as plain data, so that lists below the UI can offer menus
    that the application turns into popup menus. */
struct MENU_ENTRY
{
    int id = 0;
    juce::String text;
    bool enabled = true;
    bool separator = false;
};
