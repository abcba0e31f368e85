/*
 * Chooses a page tab's title, comparing major before minor so that 20.0 counts as later than
 * 19.02.
 */
#include "editor/block/Vort3PageTitles.h"

juce::String Vort3PageTitle (int effectType, const EffectPage& page, uint32_t major, uint32_t minor)
{
    const bool from1902 = major > 19 || (major == 19 && minor >= 2);
    if (effectType == 10 && from1902 && page.pageNum == 0)
        return "Tone";
    return page.name;
}
