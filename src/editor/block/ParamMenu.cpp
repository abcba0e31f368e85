/*
 * Builds the parameter context menu, decodes the picked item and prepares the request for the
 * batch writer. Build and Interpret share one id scheme, so both need the same channel count.
 * Channel items take ids from 1 upwards, and the count must stay below 100 to keep clear of the
 * two fixed ids.
 */
#include "editor/block/ParamMenu.h"

namespace ParamMenu
{
juce::PopupMenu Build (int channelCount, bool modifiable)
{
    juce::PopupMenu menu;
    if (channelCount < 2)
        menu.addItem (kAllChannels, "Set In Multiple Presets...");
    else
    {
        juce::PopupMenu channels;
        // Ids start at 1 because a PopupMenu reports 0 when it is dismissed without a choice.
        for (int i = 0; i < channelCount; ++i)
            channels.addItem (i + 1, "Channel " + juce::String::charToString ((juce::juce_wchar) ('A' + i)) + "...");
        channels.addSeparator();
        channels.addItem (kAllChannels, "All Channels...");
        menu.addSubMenu ("Set In Multiple Presets", channels);
    }
    if (modifiable)
    {
        menu.addSeparator();
        juce::PopupMenu::Item item ("Edit Modifier...");
        item.itemID = kEditModifier;
        item.shortcutKeyDescription = "M";
        menu.addItem (item);
    }
    return menu;
}

CHOICE Interpret (int itemId, int channelCount)
{
    CHOICE c;
    if (itemId == kEditModifier)
        c.what = CHOICE::EDIT_MODIFIER;
    else if (itemId == kAllChannels)
        c.what = CHOICE::SET_IN_PRESETS;
    else if (itemId >= 1 && itemId <= channelCount)
    {
        c.what = CHOICE::SET_IN_PRESETS;
        c.channel = itemId - 1;
    }
    return c;
}

juce::String ModifierTitle (const juce::String& blockName, const juce::String& paramName)
{
    juce::String title ("Edit Modifier");
    if (blockName.isNotEmpty())
        title << ": " << blockName;
    if (paramName.isNotEmpty())
        title << " - " << paramName;
    return title;
}

bool BatchRequest (BATCH_KIND kind, uint16_t blockId, uint16_t paramId, const PARAM_VALUE* stored, bool toggleOn,
                   PARAM_SET& out)
{
    // A toggle sends the state it shows; the others need the value the device reported.
    if (stored == nullptr && kind != BATCH_TOGGLE)
        return false;
    // Cleared only after the check above, so a refused request leaves the caller's record
    // untouched. From here on stored can be null for a toggle only, and that case does not read
    // it.
    out = {};
    out.effectId = blockId;
    out.paramId = paramId;
    switch (kind)
    {
        case BATCH_NORMALISED:
            out.action = 82;
            out.value = stored->floatValue;
            break;
        case BATCH_TOGGLE:
            out.action = 82;
            out.value = toggleOn ? 1.0f : 0.0f;
            break;
        case BATCH_INDEX:
        case BATCH_OTHER:
            out.action = 9;
            out.value = (float) stored->intValue;
            break;
    }
    return true;
}
} // namespace ParamMenu
