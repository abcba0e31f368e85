/*
 * Checks what CommandRules answers for a command number and a COMMAND_SNAPSHOT: texts, key,
 * enabled flag and tick. GetAllCommandIds supplies the registration order and the numbers to loop
 * over, and Describe is then asked about each number in a chosen situation. Situations start from
 * Connected() or WithSelectedBlock() and change a few fields, so a failing case points at the rule
 * behind those fields. No window or device is built here; the snapshot alone carries the state.
 */
#include "app/commands/CommandRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace
{
/** A connected device, idle, nothing selected: the rules' plain case. */
COMMAND_SNAPSHOT Connected()
{
    // The fields not set here keep the snapshot type's own defaults. Tests reach other situations
    // by flipping flags such as portsOpen, deviceIdle or paused from this start, so a changed
    // default would shift their meaning.
    COMMAND_SNAPSHOT s;
    s.model = 0x10;
    s.namSupported = true;
    return s;
}

/** A tile at row 2, column 3 holding the block. */
COMMAND_SNAPSHOT WithSelectedBlock (int blockId, int channelCount = 1, int channel = 0)
{
    // Row 2, column 3 lies inside the grid, so the shunt case finds 1210 to 1213 all enabled; the
    // edge cases then override row and column. editorBlock is left alone, because a selected tile
    // and a block open in the editor are separate inputs to the rules.
    auto s = Connected();
    s.cellSelected = true;
    s.row = 2;
    s.column = 3;
    s.targetBlock = blockId;
    s.targetChannelCount = channelCount;
    s.targetChannel = channel;
    return s;
}

juce::Array<int> EnabledAmong (const COMMAND_SNAPSHOT& s)
{
    // The registered list repeats some numbers (243 entries, 235 distinct). The set drops the
    // repeats and sorts ascending, so the result can be compared with a plain ascending list,
    // whatever the registration order.
    std::set<int> distinct;
    for (auto id : CommandRules::GetAllCommandIds())
        distinct.insert (id);
    juce::Array<int> enabled;
    for (auto id : distinct)
        if (CommandRules::Describe (id, s).enabled)
            enabled.add (id);
    return enabled;
}
} // namespace

TEST (CommandCatalogue, Registers243NumbersOf235InTheTablesOrder)
{
    const auto ids = CommandRules::GetAllCommandIds();
    // The two totals differ by 8 because some numbers are registered more than once. Registering a
    // new number raises both totals; another entry under an existing number raises just the first.
    EXPECT_EQ (ids.size(), 243);
    std::set<int> distinct (ids.begin(), ids.end());
    EXPECT_EQ (distinct.size(), 235u);

    // Preset table first, in its row order; the commands outside the menus last.
    const int head[] = { 1105, 1100, 2544, 1118, 1119, 1000, 1102, 1001, 1002, 1005, 1003, 1004, 2542 };
    for (int i = 0; i < (int) std::size (head); ++i)
        EXPECT_EQ (ids[i], head[i]) << i;
    EXPECT_EQ (ids.getLast(), 2550);
    // Position 243 - 29 = 214 must hold 2000, which pins the start of the last 29 entries as well
    // as the end of the list.
    EXPECT_EQ (ids[ids.size() - 29], 2000);

    // A key shared by two commands runs the first one registered that is enabled.
    const std::pair<int, int> shared[] = { { 1206, 2209 }, { 1700, 2200 }, { 2413, 2207 } };
    // indexOf finds the first occurrence, so a repeated number is judged by its earliest place.
    // 1206 and 2209 both use the plain space bar: 1206 comes first and wins while it is enabled,
    // and 2209 gets the key when 1206 is disabled. Reordering the tables can therefore change what
    // a key does.
    for (auto [first, second] : shared)
        EXPECT_LT (ids.indexOf (first), ids.indexOf (second)) << first;
    // These numbers are gaps inside otherwise used ranges, so code that walks such a range must
    // not assume that each number in it is registered.
    for (int none : { 2214, 2304, 2419, 2425, 2431, 2437, 2443 })
        EXPECT_FALSE (ids.contains (none)) << none;
}

TEST (CommandCatalogue, EveryRegisteredCommandHasAShortName)
{
    // The framework refuses to register a command without one.
    for (auto id : CommandRules::GetAllCommandIds())
    {
        // Checks hasTexts as well as the name, because Describe also answers for numbers it has no
        // texts for.
        const auto state = CommandRules::Describe (id, Connected());
        EXPECT_TRUE (state.hasTexts && state.shortName.isNotEmpty()) << id;
    }
}

TEST (CommandCatalogue, TextsCategoriesAndKeys)
{
    using MK = juce::ModifierKeys;
    // One expected row of the catalogue, as Describe should return it for a connected, idle
    // device. An empty description or category is an expected value too, not a check left out.
    struct Case
    {
        int id;
        const char* shortName;
        const char* description;
        const char* category;
        int key; // 0: none
        int modifiers;
    };
    // Short names are not unique: 1900 and 1704 are both "Show Folder" and differ by category, and
    // 2412 and 2448 are both "Channel E". 1109 reads "Change Scene" because Connected() sets no
    // valid preset status. Some keys repeat with other modifiers, such as F2 for 1108 and Ctrl+F2
    // for 2401.
    const Case cases[] = {
        { 1000, "Save Snapshot", "Exports the current preset to the Snapshots folder set in the Workspace Preferences",
          "Preset", 'S', MK::ctrlModifier | MK::shiftModifier | MK::altModifier },
        { 1118, "Save Preset", "", "Preset", 'S', MK::ctrlModifier },
        { 1109, "Change Scene", "Select Scene 1", "", '1', MK::ctrlModifier },
        { 2408, "Channel A", "", "", 'A', 0 },
        { 2412, "Channel E", "", "Block", 'E', 0 },
        { 1100, "Clear Preset", "", "Preset", juce::KeyPress::deleteKey, MK::ctrlModifier | MK::shiftModifier },
        { 1206, "Bypass/Engage", "", "Block", juce::KeyPress::spaceKey, 0 },
        { 2209, "Toggle Mark/Unmark Favorites", "", "Browser", juce::KeyPress::spaceKey, 0 },
        { 1108, "Rename Preset", "Click to rename preset", "", juce::KeyPress::F2Key, 0 },
        { 2401, "Rename Scene", "Click to rename scene", "", juce::KeyPress::F2Key, MK::ctrlModifier },
        { 2407, "Scene Manager", "", "Tools", 'S', 0 },
        { 1214, "Bypass", "", "Block", juce::KeyPress::spaceKey, MK::shiftModifier | MK::altModifier },
        { 2490, "Set to A", "", "Block", 0, 0 },
        { 2414, "Channel B", "", "Channel", 0, 0 },
        { 2448, "Channel E", "", "Channel", 0, 0 },
        { 2551, "TONE3000 Browser", "Browse and download NAM models from TONE3000", "Tools", 0, 0 },
        { 2550, "Soft Reset Amp Channel", "Soft Reset Amp Channel", "Channel", 'R', MK::ctrlModifier },
        { 1123, "Next Preset", "Next Preset", "Preset Navigation", juce::KeyPress::pageUpKey, MK::ctrlModifier },
        { 1900, "Show Folder", "", "Snapshots", 0, 0 },
        { 1704, "Show Folder", "", "Blocks Library", 0, 0 },
        { 2301, "About...", "About", "Help", 0, 0 },
        { 2217, "Scratchpad 1", "", "Browser", 0, 0 },
        { 2526, "Top A", "", "Perform", 0, 0 },
        { 1300, "Firmlet...", "", "Tools", juce::KeyPress::F10Key, 0 },
    };
    const auto s = Connected();
    for (const auto& c : cases)
    {
        const auto state = CommandRules::Describe (c.id, s);
        EXPECT_TRUE (state.hasTexts) << c.id;
        EXPECT_EQ (state.shortName, c.shortName) << c.id;
        EXPECT_EQ (state.description, c.description) << c.id;
        EXPECT_EQ (state.category, c.category) << c.id;
        // Compared in both directions, so a key that appears on a command listed with 0 fails just
        // like a missing one.
        EXPECT_EQ (state.hasKey, c.key != 0) << c.id;
        if (c.key != 0)
        {
            // A text character of 0 makes JUCE compare the key code and modifiers alone.
            EXPECT_EQ (state.key, juce::KeyPress (c.key, MK (c.modifiers), 0)) << c.id;
        }
    }
    // Numbers without an entry give no texts and no key, yet are reported as enabled. A caller
    // can't take the enabled flag as proof that a command exists.
    for (int none : { 2214, 2304, 2419, 1999 })
    {
        const auto state = CommandRules::Describe (none, s);
        EXPECT_FALSE (state.hasTexts) << none;
        EXPECT_FALSE (state.hasKey) << none;
        EXPECT_TRUE (state.enabled) << none;
    }
}

TEST (CommandCatalogue, SceneNamesFollowThePresetStatus)
{
    auto s = Connected();
    s.presetStatusValid = true;
    // Scenes count from 0 here but from 1 in the texts: index 2 belongs to command 1109 + 2 = 1111
    // and reads "Scene 3". The spaces and tab after the name must be trimmed before it is
    // appended.
    s.currentScene = 2;
    s.sceneNames[2] = "Lead  \t";
    const auto third = CommandRules::Describe (1111, s);
    EXPECT_EQ (third.shortName, "Scene 3: Lead");
    EXPECT_TRUE (third.ticked);
    EXPECT_FALSE (CommandRules::Describe (1109, s).ticked);

    // No valid status: every scene command is "Change Scene" and the tick sits on Scene 1.
    s.presetStatusValid = false;
    s.currentScene = 0;
    // 1109 to 1116 are the eight scene commands, one for each index from 0 to 7.
    for (int c = 1109; c <= 1116; ++c)
    {
        EXPECT_EQ (CommandRules::Describe (c, s).shortName, "Change Scene");
        EXPECT_EQ (CommandRules::Describe (c, s).ticked, c == 1109) << c;
    }
}

TEST (CommandCatalogue, ChannelNamesOfTheBlockEditorAreAppended)
{
    // Four channels with index 1 current: the tick belongs on 2408 + 1 = 2409. Names are matched
    // by the same index, so channelNames[0] goes to 2408.
    auto s = WithSelectedBlock (58, 4, 1);
    s.channelNames[0] = "Clean";
    s.channelNames[1] = "Channel B"; // the same as the short name: nothing appended
    EXPECT_EQ (CommandRules::Describe (2408, s).shortName, "Channel A: Clean");
    EXPECT_EQ (CommandRules::Describe (2409, s).shortName, "Channel B");
    EXPECT_TRUE (CommandRules::Describe (2409, s).ticked);
}

TEST (CommandCatalogue, EnabledAndTickedInEachSituation)
{
    using Edit = std::function<void (COMMAND_SNAPSHOT&)>;
    // A situation with samples of the numbers expected enabled, disabled or ticked in it. Numbers
    // left out are not checked, and an empty list claims nothing.
    struct Case
    {
        const char* situation;
        COMMAND_SNAPSHOT snapshot;
        juce::Array<int> enabled;
        juce::Array<int> disabled;
        juce::Array<int> ticked;
    };
    // Takes the snapshot by value, so an edit changes this row's copy and can't leak into another
    // row.
    auto with = [] (COMMAND_SNAPSHOT s, const Edit& edit) {
        edit (s);
        return s;
    };

    // Grid rows run from 0 to 5 and columns from 0 to 13. At row 0, column 0 the shunt loses 1210
    // and 1212; at row 5, column 13 it loses 1211 and 1213. With three channels, 2408 to 2410 are
    // enabled and 2411 is not. Scene index 7 ticks 1109 + 7 = 1116.
    const Case cases[] = {
        { "ports closed", with (Connected(), [] (auto& s) { s.portsOpen = false; }),
          { 1316, 1400, 1401, 1402, 1900, 2300, 2301, 2302, 2303, 2548, 2549, 2551 },
          { 1404, 1000, 1118, 1109, 2553, 1705 }, {} },
        { "paused", with (Connected(), [] (auto& s) { s.paused = true; }), { 1401, 1402, 1404 },
          { 1400, 1000, 1900, 2301 }, { 1404 } },
        { "an operation running", with (Connected(), [] (auto& s) { s.deviceIdle = false; }), { 1404 },
          { 1401, 1402, 1400, 1000 }, {} },
        { "an operation running with the ports closed",
          with (Connected(), [] (auto& s) { s.deviceIdle = false; s.portsOpen = false; }), { 1404 }, { 1401 }, {} },
        { "a capture recording", with (Connected(), [] (auto& s) { s.captureRecording = true; }), { 1401, 1402 },
          { 1404, 1400, 1000 }, {} },
        { "a dialog up", with (Connected(), [] (auto& s) { s.dialogShowing = true; }),
          { 1301, 1302, 1306, 1314, 1315, 1400, 1401, 1402, 1404, 2537, 2551, 2557, 2516 },
          { 1000, 1118, 2200, 1109, 2542 }, {} },
        { "a dialog up over the librarian",
          with (Connected(), [] (auto& s) { s.dialogShowing = true; s.librarianShowing = true; s.canUndo = true; }),
          { 2200, 2204, 2211 }, { 2203, 2207, 2224, 1000 }, {} },
        { "a shunt selected", WithSelectedBlock (1030), { 2000, 2004, 1209, 1203, 1210, 1211, 1212, 1213 },
          { 1200, 1201, 1206, 2414, 2511, 1207, 1700 }, {} },
        { "a shunt on the top left", with (WithSelectedBlock (1030), [] (auto& s) { s.row = 0; s.column = 0; }),
          { 1211, 1213 }, { 1210, 1212 }, {} },
        { "a shunt on the bottom right", with (WithSelectedBlock (1030), [] (auto& s) { s.row = 5; s.column = 13; }),
          { 1210, 1212 }, { 1211, 1213 }, {} },
        { "Controllers in the editor",
          with (Connected(), [] (auto& s) { s.editorBlock = 2; s.targetBlock = 2; s.targetChannelCount = 1; }),
          { 1201, 1208, 1700 }, { 1200, 1203, 1209, 2000 }, {} },
        { "a three-channel block", WithSelectedBlock (58, 3, 1),
          { 2408, 2409, 2410, 2490, 2491, 2492, 2414, 2415, 2420, 2421, 1207, 1200, 1201, 1206 },
          { 2411, 2412, 2413, 2493, 2416, 2417, 2418, 2422 }, { 2409 } },
        { "scene 8", with (Connected(), [] (auto& s) { s.presetStatusValid = true; s.currentScene = 7; }),
          { 2480, 2486, 2488, 1603, 1609, 1611 }, { 2487, 2489, 1610 }, { 1116 } },
        { "no NAM support", with (Connected(), [] (auto& s) { s.namSupported = false; }), { 1302, 1303 },
          { 1315, 2551, 2553, 2554, 2555, 2556, 2557 }, { 2553 } },
        { "guidance 'Session'", with (Connected(), [] (auto& s) { s.auditionGuidance = "Session"; }),
          { 2553, 2554, 2555 }, {}, { 2553 } },
        { "guidance 'never'", with (Connected(), [] (auto& s) { s.auditionGuidance = "never"; }), {}, {}, { 2555 } },
        { "the librarian with two entries selected",
          with (Connected(), [] (auto& s) {
              s.librarianShowing = true;
              // These fields are set together, so the row checks the librarian's enabled commands
              // and its ticks, 2230, 2497 and 2226, in a single snapshot.
              s.librarian.selectedCount = 2;
              s.librarian.sortMode = 3;
              s.librarian.scratchpad = 4;
              s.irProcessingMode = 2;
          }),
          { 2207, 2208, 2209, 2215, 2221, 2497 }, { 2224, 2203, 2212 }, { 2230, 2497, 2226 } },
        { "a block clipboard of Controllers", with (Connected(), [] (auto& s) { s.blockClipboardType = 2; s.editorBlock = 2; }),
          { 1202 }, {}, {} },
        { "an amp clipboard without a selection", with (Connected(), [] (auto& s) { s.blockClipboardType = 10; }), {},
          { 1202 }, {} },
        { "an amp in the editor with a tile selected", with (WithSelectedBlock (60, 4), [] (auto& s) { s.editorBlock = 58; }),
          { 2550 }, {}, {} },
    };
    for (const auto& c : cases)
    {
        for (auto id : c.enabled)
            EXPECT_TRUE (CommandRules::Describe (id, c.snapshot).enabled) << c.situation << ": " << id;
        for (auto id : c.disabled)
            EXPECT_FALSE (CommandRules::Describe (id, c.snapshot).enabled) << c.situation << ": " << id;
        // Ticks are checked apart from enabling, because a disabled command can still carry one:
        // without NAM support 2553 is disabled and ticked.
        for (auto id : c.ticked)
            EXPECT_TRUE (CommandRules::Describe (id, c.snapshot).ticked) << c.situation << ": " << id;
    }
}

TEST (CommandCatalogue, WithThePortsClosedOnlyTheOfflineCommandsAreEnabled)
{
    auto s = Connected();
    s.portsOpen = false;
    // Unlike the samples in the situation table, this is the whole enabled set, so a command that
    // wrongly becomes enabled fails here. The list must stay ascending and free of repeats to
    // match EnabledAmong.
    EXPECT_EQ (EnabledAmong (s), (juce::Array<int> { 1316, 1400, 1401, 1402, 1900, 2300, 2301, 2302, 2303, 2548, 2549, 2551 }));
    s.namSupported = false;
    EXPECT_FALSE (EnabledAmong (s).contains (2551));
    // The changes add up: the ports are still closed and NAM support is still off. Pausing takes
    // away the offline commands except 1401 and 1402, and brings in 1404.
    s.paused = true;
    EXPECT_EQ (EnabledAmong (s), (juce::Array<int> { 1401, 1402, 1404 }));
}

TEST (CommandCatalogue, NamCommandsAreOfferedOnlyWithNamSupport)
{
    // The same seven numbers are disabled in the "no NAM support" situation above. Offering and
    // enabling are separate questions, so a new NAM command has to be covered by both.
    for (int id : { 1315, 2551, 2553, 2554, 2555, 2556, 2557 })
    {
        EXPECT_FALSE (CommandRules::IsCommandOffered (id, false)) << id;
        EXPECT_TRUE (CommandRules::IsCommandOffered (id, true)) << id;
    }
    EXPECT_TRUE (CommandRules::IsCommandOffered (1302, false));
}
