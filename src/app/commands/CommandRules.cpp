/*
 * Decides for a command number which texts it shows, which key it has, and whether it is enabled
 * and ticked, reading nothing but the snapshot passed in. Describe first runs the command's own
 * rule, which fills in texts and tick and returns the command's own condition, then looks up the
 * key. That condition next passes through gates for the device, pause, ports, dialogs and
 * recording, some of which ignore it. Texts and ticks are therefore set for disabled commands too.
 * Most numbers are handled as ranges, so a new command must be checked against the ranges around
 * it.
 */
#include "app/commands/CommandRules.h"

#include "device/family/BlockIds.h"
#include "skin/BrowserMenuTables.h"
#include "skin/CommandMenuTables.h"
#include "skin/KeyShortcutDef.h"

#include <initializer_list>

namespace
{
/** The commands no menu shows; their texts live here. */
struct FIXED_TEXTS
{
    int id;
    const char* shortName;
    const char* description;
    const char* category;
};

constexpr FIXED_TEXTS kFixedTexts[] = {
    { 1108, "Rename Preset", "Click to rename preset", "" },
    { 1117, "Show Preset List", "", "" },
    { 1122, "Click to change Preset", "Click to change Preset", "Preset Navigation" },
    { 1123, "Next Preset", "Next Preset", "Preset Navigation" },
    { 1124, "Previous Preset", "Previous Preset", "Preset Navigation" },
    { 1209, "Insert Shunt", "", "" },
    { 1218, "Next Page", "Next Page", "Page Navigation" },
    { 1219, "Previous Page", "Previous Page", "Page Navigation" },
    { 1406, "Midi Open", "", "" },
    { 1407, "Midi Open", "", "" },
    { 1408, "Tooltip Status", "", "" },
    { 1500, "Move focus to Grid", "", "" },
    { 2000, "Insert", "", "" },
    { 2001, "Move", "", "" },
    { 2002, "Insert", "", "" },
    { 2003, "Load Snapshot", "", "" },
    { 2004, "Select Effect", "", "" },
    { 2401, "Rename Scene", "Click to rename scene", "" },
    { 2402, "Click to change Scene", "Click to change Scene", "Scene Navigation" },
    { 2408, "Channel A", "", "" },
    { 2409, "Channel B", "", "" },
    { 2410, "Channel C", "", "" },
    { 2411, "Channel D", "", "" },
    { 2537, "Manage Plenix Cabs", "", "" },
    { 2550, "Soft Reset Amp Channel", "Soft Reset Amp Channel", "Channel" },
};

// Appended after the menu tables' ids in exactly this order, so moving a number can change which
// command a shared key runs.
constexpr int kOutsideMenus[] = { 2000, 2001, 2004, 2002, 2003, 1108, 2401, 2402, 1122, 1123,
                                  1124, 1218, 1219, 1117, 1500, 1109, 1110, 1111, 1112, 1113,
                                  1114, 1115, 1116, 1209, 1406, 1407, 1408, 2537, 2550 };

// Both ends are included.
bool In (int c, int first, int last) { return c >= first && c <= last; }

/** The librarian's settings choices: commands first..last tick the setting's values 1, 2, ... */
struct SETTING_CHOICE
{
    int first, last;
    // A pointer to the snapshot field, so one loop can serve all the choices whatever setting they
    // read.
    int COMMAND_SNAPSHOT::*setting;
};

constexpr SETTING_CHOICE kSettingChoices[] = {
    { 2225, 2227, &COMMAND_SNAPSHOT::irProcessingMode },
    { 2228, 2229, &COMMAND_SNAPSHOT::irOutputFormat },
    { 2232, 2234, &COMMAND_SNAPSHOT::wavImportFormat },
};

bool OneOf (int c, std::initializer_list<int> ids)
{
    for (auto id : ids)
        if (id == c)
            return true;
    return false;
}

// Leaves the state untouched and returns false when the number has no row.
bool SetFixedTexts (int c, COMMAND_STATE& state)
{
    for (const auto& row : kFixedTexts)
    {
        if (row.id == c)
        {
            state.hasTexts = true;
            state.shortName = row.shortName;
            state.description = row.description;
            state.category = row.category;
            return true;
        }
    }
    return false;
}

void SetTableTexts (const MENU_ITEM_DEF* table, int c, COMMAND_STATE& state)
{
    // The lookup writes straight into the state's text fields, and hasTexts records whether the
    // table held the command.
    state.hasTexts = FindMenuItem (table, c, state.shortName, state.description, state.category);
}

/** The librarian commands a dialog leaves to the librarian window. */
bool IsLibrarianCommand (int c)
{
    // The gaps at 2213 and 2223 are deliberate in effect: numbers outside these ranges get no
    // librarian exception while a dialog shows.
    return In (c, 2200, 2212) || In (c, 2214, 2222) || In (c, 2224, 2234) || In (c, 2497, 2508);
}

/** The scratchpad (0-15) of an audition command, -1 for any other. */
int ScratchpadOf (int c)
{
    // The sixteen pads are split over two number ranges: 2217 to 2220 give pads 0 to 3, and 2497
    // to 2508 give 4 to 15.
    if (In (c, 2217, 2220))
        return c - 2217;
    if (In (c, 2497, 2508))
        return c - 2497 + 4;
    return -1;
}

/** Source and destination channel (1-6) of a copy-channel command. */
bool CopyChannelOf (int c, int& source, int& destination)
{
    if (! In (c, 2414, 2448))
        return false;
    // Numbers come in blocks of six per source channel, five destinations and one gap. The
    // destinations skip the source itself: 2420 has offset 6, so source 2 and slot 0, giving
    // destination 1, while 2421 has slot 1, which would be channel 2 and so becomes 3.
    const int offset = c - 2414;
    source = offset / 6 + 1;
    const int slot = offset % 6; // 5 names no command
    // The source has already been written here, so callers may use the two outputs only after a
    // true result.
    if (slot == 5)
        return false;
    destination = slot + 1 >= source ? slot + 2 : slot + 1;
    return true;
}

/** Step 3: texts, own condition and tick. */
bool OwnRule (int c, const COMMAND_SNAPSHOT& s, COMMAND_STATE& state)
{
    // Texts are set before each condition is returned, so a disabled command keeps its name. The
    // first matching test wins, which makes the order of the tests and the switch significant.
    const bool hasBlock = s.targetBlock != 0;
    const bool shunt = hasBlock && IsShunt ((uint16_t) s.targetBlock);
    const bool onControllers = s.editorBlock == 2;
    const int targetType = GetEffectType ((uint16_t) s.targetBlock);
    const int count = s.targetChannelCount;
    state.ticked = false;

    // The comma operator runs the text lookup and then returns the value after it; the same form
    // recurs below.
    if (In (c, 1000, 1005) || OneOf (c, { 1100, 1102, 1105, 1118, 1119, 2544 }))
        return SetTableTexts (PRESET_MENU, c, state), true;
    if (OneOf (c, { 1108, 1117, 1122, 1123, 1124, 1218, 1219, 1406, 1407, 1408, 1500, 2001, 2003, 2401,
                    2402, 2537 }))
        return SetFixedTexts (c, state), true;
    if (In (c, 1109, 1116))
    {
        // Command 1111 gives n = 3: it shows the name at index 2 and is ticked when the zero-based
        // current scene is 2. Without a valid preset status the stored names are not used.
        const int n = c - 1108;
        state.hasTexts = true;
        state.shortName = s.presetStatusValid ? "Scene " + juce::String (n) + ": " + s.sceneNames[n - 1].trimEnd()
                                              : juce::String ("Change Scene");
        state.description = "Select Scene " + juce::String (n);
        state.ticked = s.currentScene == n - 1;
        return true;
    }
    switch (c)
    {
        case 1200:
            SetTableTexts (BLOCK_MENU, c, state);
            return hasBlock && ! shunt && ! onControllers && ! s.performShowing;
        case 1201:
        case 1208:
            SetTableTexts (BLOCK_MENU, c, state);
            return ! shunt && ! s.performShowing && (hasBlock || onControllers);
        case 1202:
            SetTableTexts (BLOCK_MENU, c, state);
            // Type 2 can only go onto a block of its own type or the Controllers block in the
            // editor, and needs no selected cell. Any other type needs just a selected cell, since
            // a paste onto a different type makes a new instance.
            if (s.blockClipboardType == 2)
                return targetType == 2 || onControllers;
            return s.blockClipboardType != 0 && s.cellSelected;
        case 1203:
            SetTableTexts (BLOCK_MENU, c, state);
            return hasBlock && s.targetBlock != 2 && ! onControllers && ! s.performShowing;
        case 1205:
            SetTableTexts (BLOCK_MENU, c, state);
            return s.cellSelected && s.targetBlock != 2 && ! s.performShowing && s.cellHasCables;
        case 1206:
        case 1214:
        case 1215:
            SetTableTexts (BLOCK_MENU, c, state);
            return hasBlock && ! shunt && ! s.performShowing && CanBypassBlock ((uint16_t) s.targetBlock, s.model);
        case 1207:
            SetTableTexts (BLOCK_MENU, c, state);
            return hasBlock && count > 1;
        case 1209:
            SetFixedTexts (c, state);
            return s.cellSelected && s.targetBlock != 2;
        case 1210:
        case 1211:
        case 1212:
        case 1213:
        {
            SetTableTexts (BLOCK_MENU, c, state);
            // A row or column at the grid's edge has no neighbour to move towards: in row 0 moving
            // up is refused, and in the last column moving right.
            const bool edgeFree = c == 1210 ? s.row != 0
                                : c == 1211 ? s.row != kGridRows - 1
                                : c == 1212 ? s.column != 0
                                            : s.column != kGridColumns - 1;
            return ! s.performShowing && s.cellSelected && edgeFree;
        }
        case 1404:
            SetTableTexts (SETTINGS_MENU, c, state);
            state.ticked = s.paused;
            return true; // decided apart in step 4
        case 1611:
        case 2488:
            SetTableTexts (SCENE_MENU, c, state);
            return true;
        case 2489:
            SetTableTexts (SCENE_MENU, c, state);
            // Scene index 7 is the last one, so there is no later scene to copy to.
            return s.currentScene != 7;
        case 1700:
            SetTableTexts (BLOCK_LIBRARY_MENU, c, state);
            return ! shunt && (hasBlock || onControllers || s.performShowing);
        case 1701:
        case 1702:
        case 1703:
            SetTableTexts (BLOCK_LIBRARY_MENU, c, state);
            return s.librarySelection;
        case 1704:
        case 1705:
            SetTableTexts (BLOCK_LIBRARY_MENU, c, state);
            return true;
        case 1900:
            SetTableTexts (SNAPSHOTS_MENU, c, state);
            return true;
        case 1901:
            SetTableTexts (SNAPSHOTS_MENU, c, state);
            return ! s.snapshotsEmpty;
        case 2000:
        case 2002:
        case 2004:
            SetFixedTexts (c, state);
            return s.cellSelected;
        case 2203:
            SetTableTexts (PRESET_BROWSER_MENU, c, state);
            return s.librarianShowing && s.librarian.hasEntries;
        case 2207:
        case 2208:
        case 2209:
        case 2215:
            SetTableTexts (PRESET_BROWSER_MENU, c, state);
            // These accept a selection of one or more, whereas 2224 below needs exactly one.
            return s.librarianShowing && s.librarian.selectedCount > 0;
        case 2224:
            SetTableTexts (PRESET_BROWSER_MENU, c, state);
            return s.librarianShowing && s.librarian.selectedCount == 1;
        case 2211:
            SetTableTexts (PRESET_BROWSER_MENU, c, state);
            state.ticked = s.librarian.favouritesOnly;
            return s.librarianShowing;
        case 2212:
            SetTableTexts (PRESET_BROWSER_MENU, c, state);
            state.ticked = s.librarian.autoAudition;
            return s.librarianShowing && s.librarian.tabCanAudition;
        case 2221:
        case 2222:
        case 2230:
        case 2231:
            SetTableTexts (PRESET_BROWSER_MENU, c, state);
            // Sort modes 1 to 4 map to 2221, 2222, 2230 and 2231, so mode 3 ticks 2230 and mode 0
            // ticks none.
            state.ticked = s.librarian.sortMode == (c == 2221 ? 1 : c == 2222 ? 2 : c == 2230 ? 3 : 4);
            return s.librarianShowing;
        case 2412:
        case 2413:
            SetTableTexts (BLOCK_MENU, c, state);
            // 2412 needs at least five channels and 2413 at least six.
            return hasBlock && count > (c == 2412 ? 4 : 5);
        case 2509:
            SetTableTexts (CHANNEL_MENU, c, state);
            return true;
        case 2510:
            SetTableTexts (CHANNEL_MENU, c, state);
            // Type 2 follows the same rule as the block paste above. Otherwise the types must be
            // equal, because a channel is written into an existing block. The test for 0 refuses
            // an empty clipboard whatever type a missing target yields.
            if (s.channelClipboardType == 2)
                return targetType == 2 || onControllers;
            return s.channelClipboardType != 0 && s.channelClipboardType == targetType;
        case 2511:
            SetTableTexts (CHANNEL_MENU, c, state);
            return hasBlock && ! shunt;
        case 2542:
        case 2543:
            SetTableTexts (BLOCK_MENU, c, state);
            return c == 2542 ? s.canUndo : s.canRedo;
        case 2550:
            SetFixedTexts (c, state);
            // Looks at the block open in the editor rather than the target block, although a cell
            // must be selected as well.
            return s.cellSelected && GetEffectType ((uint16_t) s.editorBlock) == 10;
        case 2553:
        case 2554:
        case 2555:
        {
            SetTableTexts (SETTINGS_MENU, c, state);
            // Any value other than "session" and "never", an empty one included, counts as the
            // first choice, so exactly one of the three is ticked.
            const int chosen = s.auditionGuidance == "session" ? 2554 : s.auditionGuidance == "never" ? 2555 : 2553;
            state.ticked = chosen == c;
            return true;
        }
        default:
            break;
    }
    if (In (c, 1300, 1306) || OneOf (c, { 1310, 1312, 1314, 1315, 1316, 2536, 2547, 2551, 2552 })
        || In (c, 2403, 2407) || In (c, 2512, 2515) || In (c, 2556, 2558))
        return SetTableTexts (TOOLS_MENU, c, state), true;
    if (In (c, 1400, 1402) || c == 1405)
        return SetTableTexts (SETTINGS_MENU, c, state), true;
    // Swapping a scene with itself is refused: with current scene index 2, command 1605 is
    // disabled. The copy commands below follow the same rule, there with 2482.
    if (In (c, 1603, 1610))
        return SetTableTexts (SCENE_MENU, c, state), s.currentScene != c - 1603;
    if (In (c, 2480, 2487))
        return SetTableTexts (SCENE_MENU, c, state), s.currentScene != c - 2480;
    if (In (c, 2200, 2202) || In (c, 2204, 2206) || c == 2210 || c == 2216)
        return SetTableTexts (PRESET_BROWSER_MENU, c, state), s.librarianShowing;
    for (const auto& choice : kSettingChoices)
    {
        if (In (c, choice.first, choice.last))
        {
            SetTableTexts (CAB_BROWSER_MENU, c, state);
            // Setting values start at 1: a value of 2 in irOutputFormat ticks 2229, since 2229 -
            // 2228 + 1 = 2. A setting of 0 ticks none of its choices.
            state.ticked = s.*choice.setting == c - choice.first + 1;
            return s.librarianShowing;
        }
    }
    if (const int pad = ScratchpadOf (c); pad >= 0)
    {
        SetTableTexts (CAB_BROWSER_MENU, c, state);
        state.ticked = s.librarian.scratchpad == pad;
        return s.librarianShowing;
    }
    if (In (c, 2300, 2303) || c == 2548 || c == 2549)
        return SetTableTexts (HELP_MENU, c, state), true;
    if (In (c, 2408, 2411))
    {
        const int k = c - 2407;
        // The fixed text must be in place first, because the block's own channel name is compared
        // with it and appended only if it differs. Command 2409 with a channel named "Lead" reads
        // "Channel B: Lead", while a channel still called "Channel B" is not repeated.
        SetFixedTexts (c, state);
        const auto& name = s.channelNames[k - 1];
        if (hasBlock && name.isNotEmpty() && name != state.shortName)
            state.shortName << ": " << name;
        state.ticked = hasBlock && count >= k && s.targetChannel == k - 1;
        return hasBlock && count >= k;
    }
    // The number gives the channel needed: 2490 requires one channel and 2495 six.
    if (In (c, 2490, 2495))
        return SetTableTexts (BLOCK_MENU, c, state), hasBlock && count >= c - 2489;
    if (int source = 0, destination = 0; CopyChannelOf (c, source, destination))
    {
        SetTableTexts (CHANNEL_MENU, c, state);
        // Both channels must exist on the block, so the higher of the two decides. Copying channel
        // 1 to 4 needs a block with at least four.
        return hasBlock && ! shunt && count >= juce::jmax (source, destination);
    }
    if (In (c, 2516, 2535))
        return SetTableTexts (PERFORM_MENU, c, state), true;
    // A number that no rule matches has no texts but is not refused here; the gates below still
    // apply to it.
    return true;
}

/** Step 4's gates. */
bool DecideEnabled (int c, bool own, const COMMAND_SNAPSHOT& s)
{
    // The gates form a chain in which the first matching situation decides. While the device is
    // busy only 1404 can pass; when paused or with closed ports, fixed lists replace the command's
    // own condition.
    const bool offered = CommandRules::IsCommandOffered (c, s.namSupported);
    bool enabled = false;
    // Handled ahead of the other gates so that it stays available when the device is busy or
    // paused. It is refused only if the device is idle, not paused and the ports are closed.
    if (c == 1404)
        enabled = offered && ! (s.deviceIdle && ! s.paused && ! s.portsOpen);
    else if (! s.deviceIdle)
        enabled = false;
    else if (s.paused)
        enabled = offered && OneOf (c, { 1401, 1402 });
    else if (! s.portsOpen)
        enabled = offered && OneOf (c, { 1316, 1400, 1401, 1402, 1900, 2300, 2301, 2302, 2303, 2548, 2549, 2551 });
    else if (s.dialogShowing)
    {
        // The commands listed here stay enabled while a dialog shows without consulting their own
        // condition; the librarian and undo commands below still need theirs.
        if (In (c, 1301, 1306) || OneOf (c, { 1314, 1315, 1400, 1401, 1402, 2537, 2551, 2557 }))
            enabled = true;
        else if (In (c, 2516, 2535))
            enabled = s.sequencerShowing || own;
        else if (IsLibrarianCommand (c))
            enabled = s.librarianShowing && own;
        else if (c == 2542 || c == 2543)
            enabled = own;
        // Applied once for the whole branch, because the list above includes numbers such as 1315
        // and 2557 that depend on NAM support.
        enabled = enabled && offered;
    }
    else
        enabled = own && offered;

    // Comes last so that it overrides every gate above, the one for 1404 included. 1401 and 1402
    // keep whatever was decided for them.
    if (s.captureRecording && c != 1401 && c != 1402)
        enabled = false;
    return enabled;
}
} // namespace

namespace CommandRules
{
juce::Array<int> GetAllCommandIds()
{
    juce::Array<int> ids;
    // The order of the tables is the registration order. Duplicates are kept, so a caller needing
    // distinct numbers must filter them.
    for (auto* table : { PRESET_MENU, BLOCK_MENU, TOOLS_MENU, SETTINGS_MENU, HELP_MENU, SCENE_MENU, CHANNEL_MENU,
                         BLOCK_LIBRARY_MENU, SNAPSHOTS_MENU, PRESET_BROWSER_MENU, CAB_BROWSER_MENU, PERFORM_MENU })
        CollectMenuItemIds (table, &ids);
    for (auto id : kOutsideMenus)
        ids.add (id);
    return ids;
}

bool IsCommandOffered (int commandId, bool namSupported)
{
    return namSupported || ! OneOf (commandId, { 1315, 2551, 2553, 2554, 2555, 2556, 2557 });
}

COMMAND_STATE Describe (int commandId, const COMMAND_SNAPSHOT& snapshot)
{
    COMMAND_STATE state;
    // Runs first because it fills the texts and tick as well as returning the condition that
    // DecideEnabled needs.
    const bool own = OwnRule (commandId, snapshot, state);
    // The extra table is searched only when the main one has no key for the command, so a main
    // shortcut takes precedence.
    state.hasKey = FindCommandKeyPress (MAIN_SHORTCUTS, commandId, state.key)
                   || FindCommandKeyPress (EXTRA_SHORTCUTS, commandId, state.key);
    state.enabled = DecideEnabled (commandId, own, snapshot);
    return state;
}
} // namespace CommandRules
