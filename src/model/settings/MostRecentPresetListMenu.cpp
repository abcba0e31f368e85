// The menu half of MostRecentPresetList, kept apart so the list itself needs no GUI module.
#include "model/settings/MostRecentPresetList.h"

#include "app/PackShorts.h"
#include "model/ModelDeviceServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Uses the ids that HandleMenuResult understands, and returns how many entries it added, the
// separator included.
int MostRecentPresetList::BuildMenu (juce::PopupMenu& menu) const
{
    auto* services = ModelDeviceServices::Get();
    // Names come from the device services, so without them even a filled list shows just the
    // disabled placeholder.
    if (services == nullptr || m_presets.isEmpty())
    {
        menu.addItem (CMD_CLEAR_RECENT_PRESETS, "<Empty>", false);
        return 1;
    }

    const char* format = services->GetDevicePresetCount() <= 999 ? "%03d: " : "%04d: ";
    for (auto n : m_presets)
    {
        juce::String name;
        services->GetPresetName (n, name);
        menu.addItem (PackShorts (CMD_RECALL_RECENT_PRESET, n),
                      juce::String::formatted (format, n + services->GetPresetNumberOffset()) + name.trim(), true);
    }
    menu.addSeparator();
    menu.addItem (CMD_CLEAR_RECENT_PRESETS, "Clear", true);
    // The two extra entries are the separator and "Clear": three presets return 5.
    return m_presets.size() + 2;
}
