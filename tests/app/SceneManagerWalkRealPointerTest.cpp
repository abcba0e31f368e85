#include "app/panels/SceneManagerInSlot.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "editor/controls/DropDownCtrl.h"
#include "editor/controls/Vort3PaintedButton.h"
#include "tools/panels/SceneControl.h"
#include "tools/panels/SceneManagerPanel.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <typeinfo>

// Last: they bring X11's macros.
#include "support/EditorAppRealPointer.h"
#include "support/XServerScreen.h"

namespace
{
constexpr int kAmp = 58, kDrive = 118;
// The ring of the current scene's number (the skin's vexlYellow).
const juce::Colour kCurrentRing (0xffffbc00u);
const char* const kNames[8] = { "Clean", "Crunch", "Rhythm", "Lead", "", "", "", "Ambient" };

/** A user opens the scene manager with the strip's button, renames a scene and sets a
    block's bypass and channel in other scenes, on the emulated device with a played-in
    preset (input, drive, amp, cab, delay, reverb) whose scenes have names. */
struct SceneManagerWalkRealPointer : EditorAppRealPointer
{
    SceneManagerWalkRealPointer()
        : EditorAppRealPointer ([] (VORT3_EMULATOR_STATE& s) {
              PlaceVort3EmulatorDemoPresets (s);
              for (int i = 0; i < 8; ++i)
                  s.edit.current.sceneNames[i] = kNames[i];
          })
    {
    }

    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        slot = dynamic_cast<SceneManagerInSlot*> (window->GetContent()->GetPanels().sceneManager.get());
        ASSERT_NE (slot, nullptr);
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    }

    SceneManagerPanel& Panel() { return slot->GetPanel(); }
    SceneControl& Row (int scene) { return *Panel().GetRow (scene); }

    /** The column that shows the block; -1 when none does. */
    int ColumnOf (int blockId)
    {
        for (int c = 0; c < SceneManagerPanel::kColumns; ++c)
            if (Row (0).GetColumnBlock (c) == blockId)
                return c;
        return -1;
    }

    static juce::String Text (VEXLLabelComponent* label) { return label != nullptr ? label->getText().trim() : "<none>"; }

    /** Every row shows the name the device holds for its scene. */
    bool RowsShowTheDevicesNames()
    {
        const auto state = emulator->GetState();
        for (int i = 0; i < 8; ++i)
            if (Text (Row (i).GetNameLabel()) != state.edit.current.sceneNames[i].trim())
                return false;
        return true;
    }
    juce::String Names()
    {
        juce::StringArray shown;
        for (int i = 0; i < 8; ++i)
            shown.add (Text (Row (i).GetNameLabel()));
        return shown.joinIntoString ("|");
    }

    /** The block's bypass and channel in a scene, as the device holds them. */
    std::pair<bool, int> InScene (int blockId, int scene) const
    {
        const auto state = emulator->GetState();
        const auto it = state.blocks.find (blockId);
        if (it == state.blocks.end())
            return { false, -1 };
        if (scene == state.edit.currentScene)
            return { it->second.bypassed, it->second.channel };
        const auto other = it->second.otherScenes.find (scene);
        return other != it->second.otherScenes.end() ? std::pair { other->second.bypassed, other->second.channel }
                                                     : std::pair { it->second.bypassed, it->second.channel };
    }

    static juce::String Shown (VEXLPaintedDropDown& dropDown)
    {
        juce::String text;
        dropDown.GetSelectedItemText (text);
        return text.trim();
    }

    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("scene_manager_walk_") + step + ".png"); }

    SceneManagerInSlot* slot = nullptr;
    XServerScreen screen;
};
} // namespace

TEST_F (SceneManagerWalkRealPointer, ASceneRenamedAndABlocksBypassAndChannelSetInOtherScenesStayOnTheDevice)
{
    // 1. The strip's Scene Manager button: eight rows with the device's scene names, and
    // the preset's blocks in the columns.
    auto* button = StripButton (ControlUnitContent::kSceneManager);
    ASSERT_NE (button, nullptr);
    ClickOnce (*button);
    ASSERT_TRUE (Until ([&] {
        return Panel().isShowing() && RowsShowTheDevicesNames() && ColumnOf (kAmp) >= 0 && ColumnOf (kDrive) >= 0;
    })) << "showing " << Panel().isShowing() << ", names " << Names() << ", amp column " << ColumnOf (kAmp)
        << ", last message \"" << dialogs.LastText() << "\"";
    Keep ("00_open");
    const int drive = ColumnOf (kDrive);
    ASSERT_EQ (emulator->GetState().edit.currentScene, 0);

    // 2. The drive's bypass button in scene 3's row, the first click on the panel (the
    // notice of the definitions read may still show over it): the drive is bypassed in
    // scene 3 only, and the button shows it.
    const auto inScene3 = InScene (kDrive, 2);
    ASSERT_FALSE (inScene3.first);
    auto* bypass = Row (2).GetBypassButton (drive);
    ASSERT_NE (bypass, nullptr);
    auto* under = window->getComponentAt (window->getLocalPoint (bypass, bypass->getLocalBounds().getCentre()));
    const juce::String underPointer = under != nullptr ? typeid (*under).name() : "nothing";
    ClickOnce (*bypass);
    EXPECT_TRUE (Until ([&] { return InScene (kDrive, 2).first && bypass->getToggleState(); }))
        << "device " << (int) InScene (kDrive, 2).first << ", button " << (int) bypass->getToggleState()
        << "; the click met " << underPointer;
    EXPECT_FALSE (InScene (kDrive, 0).first) << "the current scene keeps its drive";
    EXPECT_FALSE (InScene (kDrive, 1).first);
    Keep ("01_bypassed_in_scene_3");

    // 3. A double-click on scene 4's name, a new name typed and Return: the device holds
    // it and the row shows it.
    auto* name = Row (3).GetNameLabel();
    ASSERT_NE (name, nullptr);
    DoubleClick (*name);
    ASSERT_TRUE (Until ([&] { return name->isBeingEdited(); })) << "a double-click opens the name's editor";
    pointer.Type ("Solo Boost");
    Keep ("02a_typing_a_name");
    pointer.TapKey (XK_Return);
    EXPECT_TRUE (Until ([&] {
        return emulator->GetState().edit.current.sceneNames[3].trim() == "Solo Boost" && ! name->isBeingEdited()
               && RowsShowTheDevicesNames();
    })) << "device '" << emulator->GetState().edit.current.sceneNames[3] << "', rows " << Names();
    Keep ("02b_renamed");

    // 4. Channel B for the drive in scene 6's row.
    auto* channel = Row (5).GetChannelDropDown (drive);
    ASSERT_NE (channel, nullptr);
    ASSERT_TRUE (Until ([&] { return channel->GetItemCount() >= 2 && Shown (*channel) == "A"; }))
        << channel->GetItemCount() << " items, shown '" << Shown (*channel) << "'";
    ASSERT_TRUE (ChooseFromDropDown (*channel, "B")) << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (Until ([&] { return InScene (kDrive, 5).second == 1 && Shown (*channel) == "B"; }))
        << "device " << InScene (kDrive, 5).second << ", shown '" << Shown (*channel) << "'";
    EXPECT_EQ (InScene (kDrive, 0).second, 0) << "the current scene keeps its channel";
    Keep ("03_channel_b_in_scene_6");

    // 5. Scene 3's number: the device goes to scene 3, where the drive is bypassed.
    auto* scene3 = Row (2).GetSceneButton();
    ASSERT_NE (scene3, nullptr);
    ClickOnce (*scene3);
    EXPECT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return state.edit.currentScene == 2 && state.blocks.at (kDrive).bypassed && scene3->getToggleState()
               && ! Row (0).GetSceneButton()->getToggleState() && bypass->getToggleState();
    })) << "device scene " << emulator->GetState().edit.currentScene;
    // Lit under the pointer still: its ring is the current scene's yellow.
    EXPECT_TRUE (Until ([&] { return screen.PixelAt (*scene3, { scene3->getWidth() / 2, 0 }) == kCurrentRing; }))
        << "the ring is " << screen.PixelAt (*scene3, { scene3->getWidth() / 2, 0 }).toDisplayString (false) << ", over "
        << (int) scene3->isOver();
    Keep ("04_scene_3");

    // 6. The close button closes it; the device keeps the name, the bypass and the channel.
    auto* close = Panel().GetCloseButton();
    ASSERT_NE (close, nullptr);
    ClickOnce (*close);
    EXPECT_TRUE (Until ([&] { return ! Panel().isVisible() && DeviceIdle(); }));
    const auto state = emulator->GetState();
    EXPECT_EQ (state.edit.current.sceneNames[3].trim(), "Solo Boost");
    EXPECT_EQ (state.edit.currentScene, 2);
    EXPECT_TRUE (InScene (kDrive, 2).first);
    EXPECT_FALSE (InScene (kDrive, 0).first);
    EXPECT_EQ (InScene (kDrive, 5).second, 1);
    Keep ("05_closed");
}
