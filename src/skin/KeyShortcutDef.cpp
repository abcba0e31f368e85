/*
 * Two constant tables pair command ids with default keys, and FindCommandKeyPress scans the one it
 * is given from the top until the row with command 0. It never moves on to the other table, so
 * that step is the caller's.
 */
#include "skin/KeyShortcutDef.h"

namespace
{
constexpr int32_t kShift = juce::ModifierKeys::shiftModifier;
constexpr int32_t kCtrl = juce::ModifierKeys::ctrlModifier;
constexpr int32_t kAlt = juce::ModifierKeys::altModifier;
} // namespace

// A key may serve two commands: plain space stands for 1206 and 2209, Ctrl+B for 1700 and 2200.
// The lookup goes by command, so both rows are found.
const KEY_SHORTCUT_DEF MAIN_SHORTCUTS[] = {
    { 1000, 'S', kCtrl | kShift | kAlt },
    { 1001, 'I', kCtrl | kShift | kAlt },
    { 1002, 'X', kCtrl | kShift | kAlt },
    { 1003, 'N', kCtrl },
    { 1004, 'T', kCtrl | kShift },
    { 1100, juce::KeyPress::deleteKey, kCtrl | kShift },
    { 1105, juce::KeyPress::F12Key, kCtrl | kShift },
    { 1108, juce::KeyPress::F2Key, 0 },
    { 1118, 'S', kCtrl },
    { 1119, 'S', kCtrl | kShift },
    { 1109, '1', kCtrl },
    { 1110, '2', kCtrl },
    { 1111, '3', kCtrl },
    { 1112, '4', kCtrl },
    { 1113, '5', kCtrl },
    { 1114, '6', kCtrl },
    { 1115, '7', kCtrl },
    { 1116, '8', kCtrl },
    { 1117, 'P', 0 },
    { 1122, 'G', kCtrl },
    { 1123, juce::KeyPress::pageUpKey, kCtrl },
    { 1124, juce::KeyPress::pageDownKey, kCtrl },
    { 1218, juce::KeyPress::pageDownKey, 0 },
    { 1219, juce::KeyPress::pageUpKey, 0 },
    { 1200, 'X', kCtrl },
    { 1201, 'C', kCtrl },
    { 1202, 'V', kCtrl },
    { 1203, juce::KeyPress::deleteKey, 0 },
    { 1208, 'I', kCtrl },
    { 1205, 'D', kCtrl },
    { 1206, juce::KeyPress::spaceKey, 0 },
    { 1215, juce::KeyPress::spaceKey, kShift },
    { 1214, juce::KeyPress::spaceKey, kShift | kAlt },
    { 1207, 'X', 0 },
    { 1700, 'B', kCtrl },
    { 1301, 'T', kCtrl },
    { 1302, 'M', kCtrl },
    { 1312, 'K', kCtrl },
    { 1400, 'P', kCtrl },
    { 1402, 'W', kShift },
    { 1401, 'W', kCtrl | kShift },
    { 1404, juce::KeyPress::F8Key, 0 },
    { 1500, 'G', kCtrl | kShift },
    { 2209, juce::KeyPress::spaceKey, 0 },
    { 2207, 'F', 0 },
    { 2208, 'U', 0 },
    { 2200, 'B', kCtrl },
    { 0, 0, 0 },
};

// Keys can repeat those of MAIN_SHORTCUTS, as plain F does (2413 here, 2207 there), but no command
// id is in both tables.
const KEY_SHORTCUT_DEF EXTRA_SHORTCUTS[] = {
    { 2408, 'A', 0 },
    { 2409, 'B', 0 },
    { 2410, 'C', 0 },
    { 2411, 'D', 0 },
    { 2412, 'E', 0 },
    { 2413, 'F', 0 },
    { 1209, 'U', kCtrl },
    { 2515, 'L', kCtrl },
    { 1303, 'M', kCtrl | kShift },
    { 1315, 'N', kCtrl | kShift },
    { 2405, 'Q', 0 },
    { 2407, 'S', 0 },
    { 2542, 'Z', kCtrl },
    { 2543, 'Y', kCtrl },
    { 2512, juce::KeyPress::F1Key, 0 },
    { 2401, juce::KeyPress::F2Key, kCtrl },
    { 1300, juce::KeyPress::F10Key, 0 },
    { 2550, 'R', kCtrl },
    { 0, 0, 0 },
};

bool FindCommandKeyPress (const KEY_SHORTCUT_DEF* table, int commandId, juce::KeyPress& out)
{
    if (table == nullptr)
        return false;
    // Command 0 is the end mark, so asking for it gives false.
    for (auto* row = table; row->commandId != 0; ++row)
    {
        if (row->commandId == commandId)
        {
            // With text character 0, comparing key presses ignores the typed character. Command
            // 1119 becomes S with modifiers 3, ctrl 2 plus shift 1.
            out = juce::KeyPress (row->keyCode, juce::ModifierKeys (row->modifiers), 0);
            return true;
        }
    }
    return false;
}
