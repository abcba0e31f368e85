/*
 * Holds the choice tables and the stateless decisions behind the preferences dialog. The dialog
 * and its pages pass in a device code, an index or a menu result and apply the answer to their
 * widgets themselves.
 */
#include "tools/preferences/PreferencesRules.h"

#include "model/settings/LanguageManager.h"

namespace PreferencesRules
{
// The tables carry no length: the row with id -1 ends each of them, so no real choice may use that
// id. The ids double as menu item ids, where 0 stands for a dismissed menu.
const ID_NAME kKnobModeNames[] = { { 1, "Linear Knob Mode" }, { 2, "Circular Knob Mode" }, { -1, nullptr } };
const ID_NAME kRingBrightnessNames[] = { { 1, "Low" }, { 2, "Medium" }, { 3, "High" }, { -1, nullptr } };
// The first row's trailing blank is the device's own text; the button shows it as it is.
const ID_NAME kMouseWheelNames[] = { { 1, "Default mouse wheel/scroll action " },
                                     { 2, "Reverse mouse wheel/scroll action" },
                                     { 3, "Disable mouse wheel/scroll action" },
                                     { -1, nullptr } };
const ID_NAME kRefreshRateNames[] = { { 1, "Fast (Default)" }, { 2, "Medium" }, { 3, "Slow" }, { -1, nullptr } };
const ID_NAME kIrProcessingNames[] = { { 1, "None" }, { 2, "Auto Trim" }, { 3, "Min Phase" }, { -1, nullptr } };
const ID_NAME kIrOutputNames[] = { { 1, "Normal" }, { 2, "Brillix" }, { -1, nullptr } };
const ID_NAME kWavImportNames[] = { { 1, "Left Only" },
                                    { 2, "Right Only" },
                                    { 3, "Both Left and Right (default)" },
                                    { -1, nullptr } };

const char* const kNoPort = "<< none >>";

// Codes outside the cases leave the dialog as it is. Code 15, for example, gives None here but
// Disable in RefreshReactionTo.
DialogReaction DialogReactionTo (int code)
{
    switch (code)
    {
        case 3: case 7: case 9: case 19: case 21: return DialogReaction::Disable;
        case 4: case 8: case 10: case 20: case 22: return DialogReaction::EnableAndRefresh;
        case 1: return DialogReaction::EnableOnly;
        default: return DialogReaction::None;
    }
}

// Differs from the dialog's reaction on purpose-built codes: 20 enables and refreshes the dialog,
// while here it asks for the preset-names confirmation.
RefreshReaction RefreshReactionTo (int code)
{
    switch (code)
    {
        case 3: case 7: case 15: case 19: case 21: return RefreshReaction::Disable;
        case 4: case 8: return RefreshReaction::Enable;
        case 16: return RefreshReaction::ConfirmBlockDefinitions;
        case 20: return RefreshReaction::ConfirmPresetNames;
        case 22: return RefreshReaction::ConfirmCabNames;
        default: return RefreshReaction::None;
    }
}

// False is a real answer here, so callers must test whether there is a value before reading it.
std::optional<bool> OptionsEnablementFor (int code)
{
    if (code == 3 || code == 7)
        return false;
    if (code == 4 || code == 8)
        return true;
    return std::nullopt;
}

// In a list of five, next from 4 gives 0 and previous from 0 gives 4. A current of -1 also steps
// back to 4.
int AdjacentCategory (int current, int count, bool next)
{
    if (count <= 0)
        return 0;
    if (next)
        return current + 1 >= count ? 0 : current + 1;
    return current <= 0 ? count - 1 : current - 1;
}

// Rows are 22 pixels apart: index 3 lies 4 + 22 * 3 = 70 below the frame's corner.
juce::Point<int> CategoryLabelPosition (juce::Point<int> frameCorner, int tableIndex)
{
    constexpr int kLabelHeight = 18, kGap = 4;
    return { frameCorner.x + 2, frameCorner.y + 4 + (kLabelHeight + kGap) * tableIndex };
}

std::optional<juce::String> PortForMenuResult (int result, const juce::StringArray& ports)
{
    if (result == kNoPortItemId)
        return juce::String (kNoPort);
    // With two ports, result 2 gives ports[1]; 0 and 3 give nothing, so the stored port stays.
    if (result >= 1 && result <= ports.size())
        return ports[result - 1];
    return std::nullopt;
}

juce::String TextOr (const LanguageManager* language, int id, const juce::String& fallback)
{
    juce::String text;
    if (language != nullptr && language->LookupText (id, text))
        return text;
    return fallback;
}
} // namespace PreferencesRules
