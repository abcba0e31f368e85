#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class GlobalConfiguration;
class ImageDepot;
class SkinManager;

/** The main content's bubble: face, size before scaling, colours, and how long it stays
    when the caller gives no time. */
struct BUBBLE_STYLE
{
    juce::Font font;
    float fontSize = 12.0f;
    juce::uint32 textColour = 0xff000000;
    juce::uint32 backgroundColour = 0xffffffff;
    int popTimeMs = 2000;
};

/** Reads the main content's skin sections: the bubble's style (kept by the content) and
    the menus' and pickers' values (handed to the image depot). A missing section leaves
    its values as they are. Message thread. */
namespace MainContentSkin
{
/** images and settings may be null (their sections' values then go nowhere). */
void Load (const SkinManager& skin, BUBBLE_STYLE& bubble, ImageDepot* images, GlobalConfiguration* settings);
} // namespace MainContentSkin
