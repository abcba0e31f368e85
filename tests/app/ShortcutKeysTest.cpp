/*
 * Checks that Alt is added to a key press when it is held but missing from the modifiers, and that
 * the corrected press reaches the right command. One test runs the plain function over a table of
 * modifiers. The other sends the same press twice through ShortcutKeys on a command manager's
 * mappings, with a lambda standing in for the Alt key, and reads from the target's list which
 * command ran.
 */
#include "app/ShortcutKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int kCopy = 1119, kSnapshot = 1000;
const auto kCtrlShift = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier);

/** Two commands a key apart: Ctrl+Shift+S and Ctrl+Shift+Alt+S; records what runs. */
struct TwoCommands final : juce::ApplicationCommandTarget
{
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { ids.addArray ({ kCopy, kSnapshot }); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo (id == kCopy ? "Save a Copy..." : "Save Snapshot", {}, "Preset", 0);
        // The two default presses differ in Alt alone, so a wrongly corrected press runs the other
        // command instead of none.
        info.addDefaultKeypress ('S', id == kCopy ? kCtrlShift : kCtrlShift.withFlags (juce::ModifierKeys::altModifier));
    }
    bool perform (const InvocationInfo& info) override
    {
        ran.push_back ((int) info.commandID);
        return true;
    }
    std::vector<int> ran;
};
} // namespace

TEST (ShortcutKeys, AddsAltOnlyWhenHeldAndMissing)
{
    const auto alt = juce::ModifierKeys (juce::ModifierKeys::altModifier);
    struct CASE
    {
        juce::ModifierKeys mods;
        bool held;
        juce::ModifierKeys expected;
    } cases[] = {
        { kCtrlShift, true, kCtrlShift.withFlags (juce::ModifierKeys::altModifier) },
        { kCtrlShift, false, kCtrlShift },
        { alt, true, alt },
        { {}, true, alt },
        { {}, false, {} },
    };
    for (const auto& c : cases)
    {
        // The text character differs from the key code, so the checks below notice either one
        // being lost when the modifiers change.
        const auto key = ShortcutKeys::WithAlt (juce::KeyPress ('S', c.mods, 0x13), c.held);
        EXPECT_EQ (key.getModifiers().getRawFlags(), c.expected.getRawFlags()) << c.mods.getRawFlags() << " held " << c.held;
        EXPECT_EQ (key.getKeyCode(), 'S');
        EXPECT_EQ (key.getTextCharacter(), (juce::juce_wchar) 0x13);
    }
}

// X11 reads Alt pressed after Shift as Meta: the press arrives as Ctrl+Shift+S although
// Alt is down, and must run the Alt command, not the one of Ctrl+Shift+S.
TEST (ShortcutKeys, AKeyWithAltHeldRunsTheAltCommand)
{
    juce::ApplicationCommandManager manager;
    TwoCommands target;
    manager.setFirstCommandTarget (&target);
    manager.registerAllCommandsForTarget (&target);
    for (const bool held : { true, false })
    {
        ShortcutKeys keys (*manager.getKeyMappings(), [held] { return held; });
        target.ran.clear();
        // With held true this press must run 1000, with false 1119.
        EXPECT_TRUE (keys.keyPressed (juce::KeyPress ('S', kCtrlShift, 0x13), nullptr));
        EXPECT_EQ (target.ran, std::vector<int> ({ held ? kSnapshot : kCopy })) << "held " << held;
    }
    // The target is destroyed before the manager, which was declared first, so the manager must
    // drop its pointer here.
    manager.setFirstCommandTarget (nullptr);
}
