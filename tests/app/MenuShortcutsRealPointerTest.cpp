// The running application on the emulator: every key a menu shows beside an item, pressed
// on the X server's keyboard with its modifiers held as a hand holds them, runs that
// item's command; first with the window as it starts, then with a block page open.
#include "app/Era3CommandTarget.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"

#include <vector>

// X11 names a macro KeyPress.
using JuceKeyPress = juce::KeyPress;

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kAmp = 58, kRow = 1, kAmpColumn = 2;

/** Stands first in the command manager's chain and answers as the application's target
    does, so that a key finds the same commands, enabled as they are; what would run is
    recorded instead of run, so that no command changes what the next key meets. */
struct RecordingFirstTarget final : juce::ApplicationCommandTarget
{
    explicit RecordingFirstTarget (juce::ApplicationCommandTarget& real) : m_real (real) {}

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { m_real.getAllCommands (ids); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override { m_real.getCommandInfo (id, info); }
    bool perform (const InvocationInfo& info) override
    {
        performed.push_back ((int) info.commandID);
        return true;
    }

    std::vector<int> performed;

private:
    juce::ApplicationCommandTarget& m_real;
};

struct SHOWN_SHORTCUT
{
    int commandId;
    juce::String item;
    JuceKeyPress key;
};

/** The X keysym of the key a key press names; 0 for one this walk does not press. */
unsigned long KeysymOf (const JuceKeyPress& key)
{
    const int code = key.getKeyCode();
    if (code >= 'A' && code <= 'Z')
        return (unsigned long) (XK_a + (code - 'A'));
    if (code >= 'a' && code <= 'z')
        return (unsigned long) (XK_a + (code - 'a'));
    if (code >= '0' && code <= '9')
        return (unsigned long) (XK_0 + (code - '0'));
    for (int n = 0; n < 12; ++n)
        if (code == JuceKeyPress::F1Key + n)
            return (unsigned long) (XK_F1 + n);
    const std::pair<int, unsigned long> special[] = {
        { JuceKeyPress::spaceKey, XK_space },        { JuceKeyPress::deleteKey, XK_Delete },
        { JuceKeyPress::pageUpKey, XK_Page_Up },     { JuceKeyPress::pageDownKey, XK_Page_Down },
        { JuceKeyPress::returnKey, XK_Return },      { JuceKeyPress::backspaceKey, XK_BackSpace },
        { JuceKeyPress::homeKey, XK_Home },          { JuceKeyPress::endKey, XK_End },
    };
    for (const auto& [juceCode, keysym] : special)
        if (code == juceCode)
            return keysym;
    return 0;
}

struct MenuShortcutsRealPointer : EditingWalkRealPointer
{
    MenuShortcutsRealPointer() : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); }) {}

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle() && Grid().GetTile (kRow, kAmpColumn)->GetBlockId() == kAmp; }));
    }

    void TearDown() override
    {
        if (recorder != nullptr)
            commands.setFirstCommandTarget (services->m_commandTarget);
    }

    /** Every item of the main window's menus that shows a key (a menu shows its command's
        keys), with the first of them, as the menu bar makes the menus now. */
    std::vector<SHOWN_SHORTCUT> ShownShortcuts()
    {
        std::vector<SHOWN_SHORTCUT> rows;
        auto* bar = dynamic_cast<juce::MenuBarComponent*> (
            openmenus::Find (*window, [] (juce::Component& c) { return dynamic_cast<juce::MenuBarComponent*> (&c) != nullptr; }));
        auto* model = bar != nullptr ? bar->getModel() : nullptr;
        if (model == nullptr)
            return rows;
        const auto names = model->getMenuBarNames();
        for (int index = 0; index < names.size(); ++index)
        {
            const auto menu = model->getMenuForIndex (index, names[index]);
            for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
            {
                const auto& item = it.getItem();
                if (item.commandManager == nullptr || item.itemID == 0)
                    continue;
                const auto keys = commands.getKeyMappings()->getKeyPressesAssignedToCommand (item.itemID);
                if (! keys.isEmpty())
                    rows.push_back ({ item.itemID, names[index] + " > " + item.text, keys.getFirst() });
            }
        }
        return rows;
    }

    bool IsActive (int commandId)
    {
        juce::ApplicationCommandInfo info (0);
        return commands.getTargetForCommand (commandId, info) != nullptr
               && (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
    }

    /** The key with its modifiers held in the order a hand takes them (Ctrl, Shift, Alt)
        and let go the other way round. */
    void Press (const JuceKeyPress& key)
    {
        const auto mods = key.getModifiers();
        if (mods.isCtrlDown())
            pointer.HoldCtrl (true);
        if (mods.isShiftDown())
            pointer.HoldShift (true);
        if (mods.isAltDown())
            pointer.HoldAlt (true);
        pointer.TapKey (KeysymOf (key));
        if (mods.isAltDown())
            pointer.HoldAlt (false);
        if (mods.isShiftDown())
            pointer.HoldShift (false);
        if (mods.isCtrlDown())
            pointer.HoldCtrl (false);
    }

    /** Presses every shown key whose item is enabled; the rows whose key ran nothing or
        another command. */
    juce::String WalkShortcuts (const std::vector<SHOWN_SHORTCUT>& rows)
    {
        juce::String wrong;
        for (const auto& row : rows)
        {
            if (! IsActive (row.commandId) || KeysymOf (row.key) == 0)
                continue;
            ++pressed;
            const auto before = recorder->performed.size();
            Press (row.key);
            Until ([&] { return recorder->performed.size() > before; }, 10000);
            const int ran = recorder->performed.size() > before ? recorder->performed[before] : 0;
            if (ran != row.commandId)
                wrong << "\n" << row.item << " (" << row.key.getTextDescription() << ", " << row.commandId << ") ran "
                      << (ran == 0 ? juce::String ("nothing") : juce::String (ran));
            // A key that ran two commands leaves the second for the next row to meet.
            recorder->performed.resize (before);
        }
        return wrong;
    }

    std::unique_ptr<RecordingFirstTarget> recorder;
    int pressed = 0;
};
} // namespace

TEST_F (MenuShortcutsRealPointer, EveryShownKeyRunsItsItemsCommand)
{
    const auto rows = ShownShortcuts();
    ASSERT_GT (rows.size(), 20u) << "the menus show their keys";
    recorder = std::make_unique<RecordingFirstTarget> (*services->m_commandTarget);
    commands.setFirstCommandTarget (recorder.get());
    ASSERT_TRUE (Until ([&] { return window->getPeer()->isFocused(); })) << "the window has the keys";

    EXPECT_EQ (WalkShortcuts (rows), juce::String()) << "as the window starts";

    // A block page open, as the user opens it: a click on the block's tile.
    commands.setFirstCommandTarget (services->m_commandTarget);
    ASSERT_TRUE (SelectBlock (kRow, kAmpColumn, kAmp));
    // The hand moves to the page: the grid, which takes its own keys, lets go of them.
    ASSERT_NE (Editor().GetBlockIcon(), nullptr);
    ClickOnce (*Editor().GetBlockIcon());
    ASSERT_TRUE (Until ([&] { return ! Grid().hasKeyboardFocus (true); })) << "the page has the keys";
    commands.setFirstCommandTarget (recorder.get());
    EXPECT_EQ (WalkShortcuts (rows), juce::String()) << "with the block page open";
    EXPECT_GT (pressed, 40);
}
