#pragma once

#include "skin/ColoredMenuItem.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The skin values the pickers and menus read from the image depot; the main content
    fills them from the skin at start-up. Message thread. */

/** The colour menu of the lists: the size of one item and the items in order. */
struct COLOR_MENU_SKIN
{
    int itemWidth = 0, itemHeight = 0;
    juce::OwnedArray<ColoredMenuItem> items;
};

/** The block-library menu's icons of a block entry and a one-channel entry (owned). */
struct BLOCK_LIBRARY_MENU_SKIN
{
    std::unique_ptr<juce::Drawable> blockIcon, channelIcon;
};

/** The cab picker's resolution marks, indexed by CAB_RESOLUTION. */
struct CAB_PICKER_SKIN
{
    enum CAB_RESOLUTION
    {
        STANDARD,
        BRILLIX,
        PLENIX,
        RESOLUTION_COUNT
    };

    int iconWidth = 0;
    std::unique_ptr<juce::Drawable> icons[RESOLUTION_COUNT];
    juce::String badges[RESOLUTION_COUNT];
    juce::uint32 badgeColours[RESOLUTION_COUNT] = {};
    juce::String badgeTexts[RESOLUTION_COUNT]; // the word in the picker's status line
};

/** The NAM picker's square gear icons, indexed by GEAR. */
struct NAM_PICKER_SKIN
{
    enum GEAR
    {
        AMP,
        CAB,
        PEDAL,
        OTHER,
        GEAR_COUNT
    };

    int iconSize = -1;   // one slot's side; -1 until the skin gives one
    int iconSpacing = 2; // between slots
    juce::Image icons[GEAR_COUNT];
};
