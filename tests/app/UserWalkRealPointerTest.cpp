#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/RigwrightApplication.h"
#include "app/Vort3SingletonContainer.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "core/PackShorts.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/family/BlockIds.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kAmp = 58, kCab = 62, kDrive = 118, kNamPlayer = 206;
constexpr int kAmpRow = 1, kDriveColumn = 1, kAmpColumn = 2, kCabColumn = 3, kNamRow = 2;
constexpr int kInsertBlockCommand = 2000;

/** The application's services on the emulated device with its demo presets, the built-in
    skin as the look, and the main window on the display, as the application starts. */
struct UserWalkRealPointer : EditingWalkRealPointer
{
    explicit UserWalkRealPointer (std::function<void (VORT3_EMULATOR_STATE&)> more = {})
        : EditingWalkRealPointer ([more] (VORT3_EMULATOR_STATE& state) {
              PlaceVort3EmulatorDemoPresets (state);
              if (more)
                  more (state);
          })
    {
    }

    Vort3BlockComponent& Tile (int row, int column) { return *Grid().GetTile (row, column); }
    Era3DeviceManager& Device() { return *services->m_deviceManager; }

    /** What the device answers for the parameter on the block's current channel
        (value -1 when it holds nothing). */
    VORT3_EMULATOR_STATE::PARAM_VALUE Stored (int blockId, int paramId) const
    {
        const auto state = emulator->GetState();
        const auto block = state.blocks.find (blockId);
        VORT3_EMULATOR_EDITING::STORED value;
        if (block == state.blocks.end() || ! GetVort3EmulatorChannelValue (state, blockId, block->second.channel, paramId, value))
            return { -1.0f, {} };
        return { value.normalised, value.text };
    }

    /** Keeps what the window draws at the end of a step, for a person to look at. */
    void Keep (const char* step)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()),
                                juce::String ("user_walk_") + step + ".png");
    }

    /** The page's knob of that parameter; the editor builds its controls anew on a
        block or channel change, so each step looks it up again. */
    VEXLRotaryKnob* Knob (int blockId, int paramId)
    {
        auto* control = Editor().FindControl (blockId, paramId);
        return control != nullptr ? dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (control)) : nullptr;
    }

    /** The knob shows what the device holds now, whatever that is. */
    bool ShowsTheDevice (int blockId, int paramId)
    {
        auto* knob = Knob (blockId, paramId);
        return knob != nullptr && Agrees (*knob, blockId, paramId, Stored (blockId, paramId).value);
    }

    bool WaitAgrees (int blockId, int paramId, float expected)
    {
        return Until ([&] {
            auto* knob = Knob (blockId, paramId);
            return knob != nullptr && Agrees (*knob, blockId, paramId, expected);
        });
    }

    juce::String Why (int blockId, int paramId, float expected)
    {
        auto* knob = Knob (blockId, paramId);
        return knob == nullptr ? juce::String ("no knob of parameter ") + juce::String (paramId)
                               : juce::String (Agrees (*knob, blockId, paramId, expected).message());
    }

    int DeviceChannel (int blockId) const
    {
        const auto state = emulator->GetState();
        const auto it = state.blocks.find (blockId);
        return it != state.blocks.end() ? it->second.channel : -1;
    }

    juce::uint16 DeviceBlockAt (int row, int column) const
    {
        return (juce::uint16) (emulator->GetState().edit.current.cells[GridCellIndex ((unsigned) row, (unsigned) column)] & 0xFFFF);
    }

    /** The first enabled insert row of an effect block (no shunt) in a menu, through its
        submenus; its block in `block`. */
    static int FindInsertItem (const juce::PopupMenu& menu, int& block)
    {
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            if (item.subMenu != nullptr)
            {
                if (const int id = FindInsertItem (*item.subMenu, block); id != 0)
                    return id;
                continue;
            }
            int16_t command = 0, argument = 0;
            UnpackShorts (item.itemID, command, argument);
            if (item.isEnabled && command == kInsertBlockCommand && ! IsShunt ((juce::uint16) argument))
            {
                block = argument;
                return item.itemID;
            }
        }
        return 0;
    }

    /** What the editor sent is answered and the knob shows what the device holds. */
    bool Settled (int blockId, int paramId) { return SentAndAnswered() && ShowsTheDevice (blockId, paramId); }

    /** Ctrl+Z (or Ctrl+Y) as a person presses it, until the device holds `target` for the
        parameter: a drag that took longer than the undo's merge time is several steps.
        Each press waits until the undo manager has acted and what it sent has settled; a
        press before then would undo a step too many (the other knob's drag). */
    ::testing::AssertionResult UndoOrRedoUntil (bool undo, int blockId, int paramId, float target)
    {
        auto& undoManager = Editor().GetUndoManager();
        struct Acted final : juce::ChangeListener
        {
            void changeListenerCallback (juce::ChangeBroadcaster*) override { acted = true; }
            bool acted = false;
        } acted;
        undoManager.addChangeListener (&acted);
        juce::String why;
        for (int press = 0; press < 40; ++press)
        {
            acted.acted = false;
            pointer.TapKey (undo ? XK_z : XK_y, true);
            if (! Until ([&] { return acted.acted; }))
            {
                auto* focused = juce::Component::getCurrentlyFocusedComponent();
                why << "press " << press << " reached no undo client; focus on "
                    << (focused != nullptr ? focused->getName() + " (" + typeid (*focused).name() + ")" : juce::String ("nothing"))
                    << ", window active " << (int) window->isActiveWindow() << ", peer focused "
                    << (int) window->getPeer()->isFocused();
                break;
            }
            if (! Until ([&] { return Settled (blockId, paramId); }))
            {
                why << "press " << press << ": " << Why (blockId, paramId, Stored (blockId, paramId).value);
                break;
            }
            if (std::abs (Stored (blockId, paramId).value - target) < 1e-3f)
                break;
        }
        undoManager.removeChangeListener (&acted);
        if (why.isNotEmpty())
            return ::testing::AssertionFailure() << why;
        return WaitAgrees (blockId, paramId, target) ? ::testing::AssertionSuccess()
                                                     : ::testing::AssertionFailure() << Why (blockId, paramId, target);
    }

    /** Every showing number box of the page bound to a parameter of the block that the
        device defines prints the device's text for it. */
    ::testing::AssertionResult NumberBoxesShowTheDevice (int blockId)
    {
        const auto state = emulator->GetState();
        const int type = GetEffectType ((juce::uint16) blockId);
        int boxes = 0;
        for (const auto& c : Editor().GetControls())
        {
            auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (c.get()));
            VORT3_EMULATOR_PARAM p;
            VORT3_EMULATOR_EDITING::STORED held;
            if (readout == nullptr || readout->GetReadout() == nullptr || ! readout->isShowing() || c->GetEffectId() != blockId
                || ! GetVort3EmulatorParam (type, c->GetParamId(), p)
                || ! GetVort3EmulatorChannelValue (state, blockId, 0, c->GetParamId(), held))
                continue;
            ++boxes;
            const auto shown = readout->GetReadout()->GetText().trim();
            if (shown.isEmpty() || shown != held.text.trim())
                return ::testing::AssertionFailure() << readout->getName() << " shows '" << shown << "', the device '"
                                                     << held.text << "'";
        }
        if (boxes < 10)
            return ::testing::AssertionFailure() << "only " << boxes << " number boxes";
        return ::testing::AssertionSuccess();
    }

    /** Where strip, grid and editor lie in the content. */
    std::array<juce::Rectangle<int>, 3> Areas()
    {
        auto* content = window->GetContent();
        const auto in = [&] (juce::Component& c) { return content->getLocalArea (&c, c.getLocalBounds()); };
        return { in (Strip()), in (Grid()), in (Editor()) };
    }

    /** Strip, grid and editor lie inside the content where they lie at the normal size,
        scaled as the content is: the window scales as a whole. */
    ::testing::AssertionResult ScaledAsAWhole (const std::array<juce::Rectangle<int>, 3>& normal)
    {
        auto* content = window->GetContent();
        const auto area = content->getLocalBounds();
        const double scale = (double) area.getWidth() / MainContentComponent::kWidth;
        const auto areas = Areas();
        auto failure = ::testing::AssertionFailure() << "content " << area.toString() << " (scale " << scale << ")";
        bool ok = true;
        for (size_t i = 0; i < areas.size(); ++i)
        {
            const auto expected = normal[i].toDouble() * scale;
            const bool placed = area.contains (areas[i]) && std::abs (areas[i].getX() - expected.getX()) <= 2
                                && std::abs (areas[i].getY() - expected.getY()) <= 2
                                && std::abs (areas[i].getRight() - expected.getRight()) <= 2
                                && std::abs (areas[i].getBottom() - expected.getBottom()) <= 2;
            ok = ok && placed;
            failure << (i == 0 ? ", strip " : i == 1 ? ", grid " : ", editor ") << areas[i].toString() << " against "
                    << expected.toNearestInt().toString();
        }
        return ok ? ::testing::AssertionSuccess() : failure;
    }

    /** The first showing rotary knobs of the edited block's page. */
    std::vector<VEXLRotaryKnob*> ShownKnobs (int blockId)
    {
        std::vector<VEXLRotaryKnob*> knobs;
        for (const auto& control : Editor().GetControls())
            if (control->GetEffectId() == blockId)
                if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (control.get())))
                    if (knob->isShowing() && knob->isEnabled())
                        knobs.push_back (knob);
        return knobs;
    }

    /** Pointer, readout and device agree: the knob's angle stands for the device's
        value, and the readout prints the device's text for it. */
    ::testing::AssertionResult Agrees (VEXLRotaryKnob& knob, int blockId, int paramId, float expected)
    {
        const auto stored = Stored (blockId, paramId);
        const float shown = knob.GetNormalizedValue();
        const auto text = knob.GetReadout() != nullptr ? knob.GetReadout()->GetText() : juce::String ("<no readout>");
        if (std::abs (stored.value - expected) < 1e-3f && std::abs (shown - expected) < 2e-3f && text == stored.text
            && text.isNotEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "parameter " << paramId << ": expected " << expected << ", device "
                                             << stored.value << " '" << stored.text << "', knob " << shown << " '"
                                             << text << "'";
    }

};

/** The same start with a NAM Player below the amp, fed by the drive, in the loaded preset. */
struct UserChoicesRealPointer : UserWalkRealPointer
{
    UserChoicesRealPointer()
        : UserWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceInFirstPreset (state, kNamRow, kAmpColumn, kNamPlayer, kAmpRow); })
    {
    }

    /** The drop-down of the page, once the page shows it. */
    VEXLPaintedDropDown* WaitPageDropDown (int blockId, const juce::String& caption, const juce::String& item)
    {
        VEXLPaintedDropDown* found = nullptr;
        Until ([&] { return (found = PageDropDown (blockId, caption, item)) != nullptr; }, 10000);
        return found;
    }

    bool ChannelLit (int channel)
    {
        auto* button = Editor().GetChannelButton (channel);
        return button != nullptr && button->getToggleState();
    }

    /** A click on the editor's channel button; the device and the buttons then play it. */
    ::testing::AssertionResult PlayChannel (int blockId, int channel)
    {
        auto* button = Editor().GetChannelButton (channel);
        if (button == nullptr)
            return ::testing::AssertionFailure() << "no button of channel " << channel;
        ClickOnce (*button);
        if (Until ([&] { return DeviceChannel (blockId) == channel && ChannelLit (channel) && services->m_commandTarget->IsDeviceIdle(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "device plays channel " << DeviceChannel (blockId) << ", lit " << (int) ChannelLit (channel);
    }
};
} // namespace

TEST_F (UserWalkRealPointer, FirstSessionOnTheEmulator)
{
    // Connected, the definitions read, the grid shows the loaded preset.
    ASSERT_TRUE (Until ([&] {
        return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
               && Tile (kAmpRow, kAmpColumn).GetBlockId() == kAmp;
    }));
    Keep ("00_connected");

    // The Controllers and Setup pages: every number box prints the device's text, also
    // for the values nothing has set (issue 58).
    constexpr int kGlobalBlock = 1, kControllersBlock = 2;
    for (const auto& [button, block, shot] : { std::tuple { (int) Vort3ControlUnitContent::kControllers, kControllersBlock, "00a_controllers" },
                                               std::tuple { (int) Vort3ControlUnitContent::kSetup, kGlobalBlock, "00b_setup" } })
    {
        auto* open = Strip().GetButton (button);
        ASSERT_NE (open, nullptr);
        ClickOnce (*open);
        EXPECT_TRUE (Until ([&, block = block] { return Editor().GetEditedBlock() == block && NumberBoxesShowTheDevice (block); }))
            << "block " << block << " edited " << Editor().GetEditedBlock() << ": " << NumberBoxesShowTheDevice (block).message();
        Keep (shot);
    }

    // 1. Select the amp: the editor shows its page, each knob at the device's value.
    ClickOnce (Tile (kAmpRow, kAmpColumn));
    ASSERT_TRUE (Until ([&] { return Grid().GetSelectedBlockId() == kAmp && Editor().GetEditedBlock() == kAmp && ShownKnobs (kAmp).size() >= 2; }))
        << "selected " << Grid().GetSelectedBlockId() << ", edited " << Editor().GetEditedBlock();
    auto* first = ShownKnobs (kAmp)[0];
    auto* second = ShownKnobs (kAmp)[1];
    const int firstId = dynamic_cast<VEXLEffectParam*> (first)->GetParamId();
    const int secondId = dynamic_cast<VEXLEffectParam*> (second)->GetParamId();
    EXPECT_TRUE (Until ([&] { return ShowsTheDevice (kAmp, firstId) && ShowsTheDevice (kAmp, secondId); }))
        << Why (kAmp, firstId, Stored (kAmp, firstId).value) << "; " << Why (kAmp, secondId, Stored (kAmp, secondId).value);
    Keep ("01_amp_selected");

    // 2. Drag two knobs up: each ends where the device ends, both showing its text. The
    // device's echoes of the moves arrive after the release, so the end state is what counts.
    float secondBefore = -1.0f;
    const auto dragUp = [&] (int paramId, int pixels) {
        auto* knob = Knob (kAmp, paramId);
        EXPECT_NE (knob, nullptr);
        if (knob == nullptr)
            return -1.0f;
        const float before = knob->GetNormalizedValue();
        if (paramId == secondId)
            secondBefore = before;
        DragUp (*knob, pixels);
        const bool settled = Until ([&] { return Stored (kAmp, paramId).value > before + 0.02f && Settled (kAmp, paramId); });
        EXPECT_TRUE (settled) << "dragging up turns the knob and the device up from " << before << ": "
                              << Why (kAmp, paramId, Stored (kAmp, paramId).value);
        return Stored (kAmp, paramId).value;
    };
    const float firstDragged = dragUp (firstId, 60);
    const float secondDragged = dragUp (secondId, 30);
    EXPECT_TRUE (WaitAgrees (kAmp, firstId, firstDragged)) << "the first knob keeps its value: " << Why (kAmp, firstId, firstDragged);
    Keep ("02_two_knobs_dragged");

    // 3. Channel B and back to A: B shows what the device holds for it, A the dragged values again.
    ASSERT_NE (Editor().GetChannelButton (1), nullptr);
    ClickOnce (*Editor().GetChannelButton (1));
    EXPECT_TRUE (Until ([&] { return DeviceChannel (kAmp) == 1 && ShowsTheDevice (kAmp, firstId) && ShowsTheDevice (kAmp, secondId); }))
        << "channel " << DeviceChannel (kAmp) << "; " << Why (kAmp, firstId, Stored (kAmp, firstId).value);
    Keep ("03_channel_b");
    ClickOnce (*Editor().GetChannelButton (0));
    EXPECT_TRUE (Until ([&] { return DeviceChannel (kAmp) == 0; }));
    EXPECT_TRUE (Until ([&] { return Editor().GetChannelButton (0)->getToggleState() && ! Editor().GetChannelButton (1)->getToggleState(); }))
        << "the channel buttons light A again";
    EXPECT_TRUE (WaitAgrees (kAmp, firstId, firstDragged)) << "back on A: " << Why (kAmp, firstId, firstDragged);
    EXPECT_TRUE (WaitAgrees (kAmp, secondId, secondDragged)) << "back on A: " << Why (kAmp, secondId, secondDragged);
    Keep ("04_channel_a_again");

    // Undo takes the second drag back, redo puts it again, knob and device together; the
    // first knob keeps its value throughout. The channel change rebuilt the page and took the
    // focused knob with it (issue 58: Ctrl+Z after a drag then reached no panel). The
    // editor's history is the edited block's: it goes with a block change.
    EXPECT_TRUE (UndoOrRedoUntil (true, kAmp, secondId, secondBefore)) << "undo";
    EXPECT_TRUE (WaitAgrees (kAmp, firstId, firstDragged)) << "undo leaves the first: " << Why (kAmp, firstId, firstDragged);
    Keep ("04a_undone");
    EXPECT_TRUE (UndoOrRedoUntil (false, kAmp, secondId, secondDragged)) << "redo";
    EXPECT_TRUE (WaitAgrees (kAmp, firstId, firstDragged)) << "redo leaves the first: " << Why (kAmp, firstId, firstDragged);
    Keep ("04b_redone");

    // Another block and back: the cab's page shows what the device holds, then the amp's
    // page its dragged values again. (Selecting a cab refreshes its names, which keeps the
    // grid busy a while; a click waits for the grid to take it.)
    ClickOnce (Tile (kAmpRow, kCabColumn));
    EXPECT_TRUE (Until ([&] {
        if (Grid().GetSelectedBlockId() != kCab || Editor().GetEditedBlock() != kCab)
            return false;
        const auto knobs = ShownKnobs (kCab);
        return ! knobs.empty() && ShowsTheDevice (kCab, dynamic_cast<VEXLEffectParam*> (knobs[0])->GetParamId());
    })) << "selected " << Grid().GetSelectedBlockId() << ", edited " << Editor().GetEditedBlock();
    Keep ("04c_cab_selected");
    ClickOnce (Tile (kAmpRow, kAmpColumn));
    EXPECT_TRUE (Until ([&] { return Grid().GetSelectedBlockId() == kAmp && Editor().GetEditedBlock() == kAmp; }))
        << "selected " << Grid().GetSelectedBlockId() << ", edited " << Editor().GetEditedBlock();
    EXPECT_TRUE (WaitAgrees (kAmp, firstId, firstDragged)) << "the amp again: " << Why (kAmp, firstId, firstDragged);
    EXPECT_TRUE (WaitAgrees (kAmp, secondId, secondDragged)) << "the amp again: " << Why (kAmp, secondId, secondDragged);
    Keep ("04d_amp_again");

    // 4. Scene 3: the device changes scene, the strip lights its button, the knobs still show the device.
    auto* scene3 = Strip().GetButton (Vort3ControlUnitContent::kSceneButtons + 2);
    ASSERT_NE (scene3, nullptr);
    ClickOnce (*scene3);
    EXPECT_TRUE (Until ([&] { return emulator->GetState().edit.currentScene == 2 && scene3->getToggleState(); }))
        << "device scene " << emulator->GetState().edit.currentScene;
    EXPECT_TRUE (Until ([&] { return ShowsTheDevice (kAmp, firstId) && ShowsTheDevice (kAmp, secondId); }))
        << Why (kAmp, firstId, Stored (kAmp, firstId).value);
    Keep ("05_scene_3");

    // 5. Rename the preset in place and save it.
    auto* name = Strip().GetReadout ("editPresetName");
    ASSERT_NE (name, nullptr);
    ClickOnce (*name);
    // Keys go where the window's focus is: typing starts once the name's editor holds it.
    ASSERT_TRUE (Until ([&] {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        return strip->IsPresetNameBeingEdited() && window->getPeer()->isFocused() && focused != nullptr
               && name->isParentOf (focused);
    })) << "editing " << (int) strip->IsPresetNameBeingEdited() << ", peer focused " << (int) window->getPeer()->isFocused();
    pointer.TapKey (XK_a, true); // the old name goes as the new one is typed
    pointer.Type ("Walk Rig");
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (Until ([&] { return emulator->GetState().edit.current.name == "Walk Rig" && name->GetText().contains ("Walk Rig"); }))
        << "device '" << emulator->GetState().edit.current.name << "', strip '" << name->GetText() << "'";
    Keep ("06_renamed");
    pointer.TapKey (XK_s, true);
    EXPECT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return state.edit.stored.count (0) != 0 && state.edit.stored.at (0).name == "Walk Rig" && ! state.edit.edited;
    })) << "stored '" << emulator->GetState().edit.stored[0].name << "'";
    // The editor takes its controls back once the device is done, and the strip's
    // "edited" mark goes.
    auto* edited = Strip().GetLabel ("labelEdited");
    EXPECT_TRUE (Until ([&] {
        auto* knob = Knob (kAmp, firstId);
        return services->m_commandTarget->IsDeviceIdle() && knob != nullptr && knob->isEnabled()
               && (edited == nullptr || ! edited->isVisible());
    })) << "edited mark " << (edited != nullptr && edited->isVisible()) << ", device idle "
        << services->m_commandTarget->IsDeviceIdle();
    Keep ("07_saved");

    // An empty cell's menu inserts a block, which is then dragged two cells on.
    constexpr int kEmptyRow = 3, kEmptyColumn = 4, kDropColumn = 6;
    int inserted = 0;
    {
        PopupMenuSeam::ScopedPresenter chooser ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            return FindInsertItem (menu, inserted);
        });
        auto& empty = Tile (kEmptyRow, kEmptyColumn);
        pointer.MoveTo (empty, empty.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        Until ([&] { return empty.isEnabled() && empty.isShowing(); });
        pointer.RightClick();
        ASSERT_TRUE (Until ([&] { return inserted != 0; })) << "the empty cell's menu offers a block to insert";
    }
    EXPECT_TRUE (Until ([&] {
        return DeviceBlockAt (kEmptyRow, kEmptyColumn) == inserted && Tile (kEmptyRow, kEmptyColumn).GetBlockId() == inserted;
    })) << "device " << DeviceBlockAt (kEmptyRow, kEmptyColumn) << ", tile " << Tile (kEmptyRow, kEmptyColumn).GetBlockId();
    Keep ("07a_block_inserted");
    DragOnto (Tile (kEmptyRow, kEmptyColumn), Tile (kEmptyRow, kDropColumn));
    EXPECT_TRUE (Until ([&] {
        return DeviceBlockAt (kEmptyRow, kDropColumn) == inserted && DeviceBlockAt (kEmptyRow, kEmptyColumn) == 0
               && Tile (kEmptyRow, kDropColumn).GetBlockId() == inserted && Tile (kEmptyRow, kEmptyColumn).GetBlockId() == 0;
    })) << "device " << DeviceBlockAt (kEmptyRow, kDropColumn) << ", tile " << Tile (kEmptyRow, kDropColumn).GetBlockId();
    Keep ("07b_block_dragged");
    ClickOnce (Tile (kAmpRow, kAmpColumn));
    EXPECT_TRUE (Until ([&] { return Editor().GetEditedBlock() == kAmp && ShowsTheDevice (kAmp, secondId); }))
        << "edited " << Editor().GetEditedBlock() << ": " << Why (kAmp, secondId, Stored (kAmp, secondId).value);

    // 6. A larger window, then Normal Size: the content scales as a whole.
    ASSERT_EQ (window->GetContent()->getWidth(), MainContentComponent::kWidth);
    const auto normalAreas = Areas();
    const auto normal = window->getBounds();
    window->getPeer()->setBounds (normal.withSize (normal.getWidth() * 5 / 4, normal.getHeight() * 5 / 4), false);
    EXPECT_TRUE (Until ([&] { return window->GetContent()->getWidth() > MainContentComponent::kWidth && ScaledAsAWhole (normalAreas); }))
        << ScaledAsAWhole (normalAreas).message();
    Keep ("08_larger_window");
    window->RunTitleBarCommand (MainAppWindow::kCommandNormalSize);
    EXPECT_TRUE (Until ([&] { return window->getBounds().getWidth() == normal.getWidth() && ScaledAsAWhole (normalAreas); }))
        << ScaledAsAWhole (normalAreas).message();
    EXPECT_TRUE (WaitAgrees (kAmp, secondId, secondDragged)) << "after the resizes: " << Why (kAmp, secondId, secondDragged);
    Keep ("09_normal_size");
}


// Every kind of choice the block editor offers, as a user makes it: the header's Type, a
// page's TYPE field, two lists by mouse and one by keys, and a model from the picker.
// Each holds on the device, and in the control once the block is selected again.
TEST_F (UserChoicesRealPointer, ChoosesATypeFromEachDropDownKindAndAModelFromThePicker)
{
    ASSERT_TRUE (Until ([&] {
        return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
               && Tile (kAmpRow, kAmpColumn).GetBlockId() == kAmp && Tile (kNamRow, kAmpColumn).GetBlockId() == kNamPlayer;
    }));
    const auto choose = [&] (VEXLPaintedDropDown* dropDown, const juce::String& text) {
        return dropDown != nullptr && ChooseFromDropDown (*dropDown, text);
    };

    // Amp 1 on channel A: the header's Type drop-down.
    ASSERT_TRUE (SelectBlock (kAmpRow, kAmpColumn, kAmp));
    ASSERT_TRUE (PlayChannel (kAmp, 0));
    auto* header = Editor().GetTypeDropDown();
    ASSERT_NE (header, nullptr);
    ASSERT_TRUE (Until ([&] { return header->isShowing() && Texts (*header).contains ("Lantern Glow"); }))
        << Texts (*header).joinIntoString ("|");
    const int typeParam = header->GetParamId();
    ASSERT_TRUE (choose (header, "Lantern Glow")) << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (Holds (kAmp, header, typeParam, "Lantern Glow")) << "Amp 1 A, the header's Type";
    Keep ("choices_01_amp_a_header_type");

    // Channel D: the page's TYPE field; the header follows it.
    ASSERT_TRUE (PlayChannel (kAmp, 3));
    auto* field = WaitPageDropDown (kAmp, "Type", "Harbor Jazz");
    ASSERT_NE (field, nullptr) << Lists (kAmp);
    ASSERT_TRUE (choose (field, "Harbor Jazz")) << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (Holds (kAmp, field, typeParam, "Harbor Jazz")) << "Amp 1 D, the TYPE field";
    EXPECT_TRUE (Until ([&] { return Shown (*Editor().GetTypeDropDown()) == "Harbor Jazz"; }))
        << "the header follows: " << Shown (*Editor().GetTypeDropDown());
    Keep ("choices_02_amp_d_type_field");

    // Drive 1: its Type, then its Clip Type by mouse, by Down on the closed list, and by
    // Return, Down and Return in its menu.
    ASSERT_TRUE (SelectBlock (kAmpRow, kDriveColumn, kDrive));
    auto* driveType = WaitPageDropDown (kDrive, "Type", "Dark");
    ASSERT_NE (driveType, nullptr) << Lists (kDrive);
    const int driveTypeParam = dynamic_cast<VEXLEffectParam*> (driveType)->GetParamId();
    ASSERT_TRUE (choose (driveType, "Dark")) << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (Holds (kDrive, driveType, driveTypeParam, "Dark")) << "Drive 1 Type";
    auto* clip = WaitPageDropDown (kDrive, "Clip", "Modern");
    ASSERT_NE (clip, nullptr) << Lists (kDrive);
    const int clipParam = dynamic_cast<VEXLEffectParam*> (clip)->GetParamId();
    ASSERT_TRUE (choose (clip, "Modern")) << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, "Modern")) << "Clip Type by mouse";
    const auto clipTexts = Texts (*clip);
    const auto next = clipTexts[(clipTexts.indexOf ("Modern") + 1) % clipTexts.size()];
    ASSERT_TRUE (Until ([&] { return clip->hasKeyboardFocus (true); })) << "the clicked list has the keyboard";
    pointer.TapKey (XK_Down);
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, next)) << "Down on the closed list";
    EXPECT_TRUE (ChooseByKeys (*clip, "Modern"));
    EXPECT_TRUE (Holds (kDrive, clip, clipParam, "Modern")) << "Clip Type by Return, Down and Return";
    Keep ("choices_03_drive_types");

    // NAM Player 1: a model from the picker; the device holds its slot.
    constexpr int kSlot = 2;
    NAM_SLOT_INFO wanted;
    ASSERT_TRUE (GetVort3EmulatorNamSlot (emulator->GetState(), kSlot, wanted));
    const auto model = juce::String (wanted.name).trim();
    ASSERT_NE (StoredText (kNamPlayer, 0), juce::String (kSlot)) << "the preset starts on another model";
    ASSERT_TRUE (SelectBlock (kNamRow, kAmpColumn, kNamPlayer));
    auto* models = WaitPageDropDown (kNamPlayer, "Model", model);
    ASSERT_NE (models, nullptr) << "the Model list offers '" << model << "'" << Lists (kNamPlayer);
    ASSERT_TRUE (ChooseFromPicker (*models, model, "user_walk_choices_04_nam_picker.png"));
    EXPECT_TRUE (HoldsModel (kNamPlayer, models, kSlot, model)) << "NAM Player 1's model '" << model << "'";
    Keep ("choices_05_nam_model");

    // Each block again: the controls show what was chosen, and the device still holds it.
    ASSERT_TRUE (SelectBlock (kAmpRow, kAmpColumn, kAmp));
    EXPECT_TRUE (Holds (kAmp, Editor().GetTypeDropDown(), typeParam, "Harbor Jazz")) << "Amp 1 D reselected";
    EXPECT_TRUE (Holds (kAmp, WaitPageDropDown (kAmp, "Type", "Harbor Jazz"), typeParam, "Harbor Jazz")) << "its TYPE field";
    ASSERT_TRUE (PlayChannel (kAmp, 0));
    EXPECT_TRUE (Holds (kAmp, Editor().GetTypeDropDown(), typeParam, "Lantern Glow")) << "Amp 1 A reselected";
    ASSERT_TRUE (SelectBlock (kAmpRow, kDriveColumn, kDrive));
    EXPECT_TRUE (Holds (kDrive, WaitPageDropDown (kDrive, "Type", "Dark"), driveTypeParam, "Dark")) << "Drive 1 reselected";
    EXPECT_TRUE (Holds (kDrive, WaitPageDropDown (kDrive, "Clip", "Modern"), clipParam, "Modern")) << "its Clip Type";
    ASSERT_TRUE (SelectBlock (kNamRow, kAmpColumn, kNamPlayer));
    EXPECT_TRUE (HoldsModel (kNamPlayer, WaitPageDropDown (kNamPlayer, "Model", model), kSlot, model)) << "NAM Player 1 reselected";
    Keep ("choices_06_reselected");
}
