#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "app/panels/RackholdInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/family/BlockIds.h"
#include "device/presets/Era3PresetContent.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "librarian/RackholdDialog.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

// issue 112: a preset imported through the librarian is that preset when it loads, and a
// value set on channel A stays on A when a scene plays the block on B.
namespace
{
constexpr int kSlot = 17, kSource = 41;
constexpr int kAmp = 58;
const juce::String kName = "Velvet Rhythm";

/** Preset 41 of the factory bank, renamed, its second scene playing the amp on B. */
juce::MemoryBlock PresetFile (ERA3_PRESET_CONTENT& content)
{
    EXPECT_TRUE (ReadEra3PresetContent (0x10, GenerateVort3EmulatorPreset (0x10, kSource), content));
    content.name = kName;
    SetEra3PresetSceneName (content, 1, "Lead Part");
    for (auto& r : content.records)
        if (r.id == kAmp)
            r.head[2 + 1] = 0x8 | 1; // scene 2: channel B
    juce::MemoryBlock words, dump;
    EXPECT_TRUE (WriteEra3PresetContent (0x10, content, words));
    EXPECT_TRUE (EncodeVort3EmulatorPresetDump (words, 0x10, 0, 0, dump));
    return dump;
}

struct PresetStoreWalkRealPointer : EditingWalkRealPointer
{
    PresetStoreWalkRealPointer()
        : EditingWalkRealPointer ([] (VORT3_EMULATOR_STATE& state) { PlaceVort3EmulatorDemoPresets (state); })
    {
    }

    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        librarian = dynamic_cast<RackholdInSlot*> (window->GetContent()->GetPanels().librarian.get());
        ASSERT_NE (librarian, nullptr);
    }

    static bool Until (const std::function<bool()>& condition) { return DispatchUntil (condition); }

    bool Idle() { return emulator->WaitUntilIdle (0) && services->m_commandTarget->IsDeviceIdle(); }

    void Keep (const char* step)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()),
                                juce::String ("preset_store_walk_") + step + ".png");
    }

    /** The device's value of the amp's parameter on a channel, normalised. */
    float Held (int channel, int paramId) const
    {
        VORT3_EMULATOR_EDITING::STORED v;
        return GetVort3EmulatorChannelValue (emulator->GetState(), kAmp, channel, paramId, v) ? v.normalised : -1.0f;
    }

    int DeviceChannel() const { return emulator->GetState().blocks.at (kAmp).channel; }

    VEXLRotaryKnob* Knob (int paramId)
    {
        auto* control = Editor().FindControl (kAmp, paramId);
        return control != nullptr ? dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (control)) : nullptr;
    }

    bool KnobShows (int paramId, float value)
    {
        auto* knob = Knob (paramId);
        return knob != nullptr && std::abs (knob->GetNormalizedValue() - value) < 2e-3f;
    }

    /** A showing item of an open pop-up menu, by its text. */
    static juce::Component* MenuItem (const juce::String& text)
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* window = desktop.getComponent (i); window != nullptr && window->isShowing())
                for (auto* item : window->getChildren())
                    if (auto* handler = item->getAccessibilityHandler(); handler != nullptr && item->isShowing()
                                                                         && handler->getTitle() == text)
                        return item;
        return nullptr;
    }

    RackholdInSlot* librarian = nullptr;
};
} // namespace

TEST_F (PresetStoreWalkRealPointer, APresetImportedIntoASlotLoadsWholeAndChannelsKeepTheirValuesAcrossScenes)
{
    // Connected, the definitions read, the grid shows the loaded preset (the demo's amp).
    ASSERT_TRUE (Until ([&] {
        auto* amp = Grid().GetTile (1, 2);
        return window->GetTick().IsCommunicating() && Idle() && amp != nullptr && amp->GetBlockId() == kAmp;
    }));
    ERA3_PRESET_CONTENT content;
    const auto file = home.Get().getChildFile ("Velvet Rhythm.syx");
    ASSERT_TRUE (file.replaceWithData (PresetFile (content).getData(), PresetFile (content).getSize()));

    // Tools > Manage > Manage Presets from the strip's menu bar, with the pointer and the keys.
    auto* bar = Strip().GetMenuBar();
    ASSERT_NE (bar, nullptr);
    const auto names = bar->getModel()->getMenuBarNames();
    const int tools = names.indexOf ("Tools");
    ASSERT_GE (tools, 0);
    ASSERT_GT (bar->getNumChildComponents(), tools);
    ClickOnce (*bar->getChildComponent (tools));
    juce::Component* manage = nullptr;
    ASSERT_TRUE (Until ([&] { return (manage = MenuItem ("Manage")) != nullptr; })) << "the Tools menu shows";
    pointer.MoveTo (*manage, manage->getLocalBounds().getCentre());
    juce::Component* presets = nullptr;
    ASSERT_TRUE (Until ([&] { return (presets = MenuItem ("Manage Presets")) != nullptr; })) << "its sub-menu shows";
    pointer.MoveTo (*manage, { manage->getWidth() - 4, manage->getHeight() / 2 }, 6);
    pointer.MoveTo (*presets, presets->getLocalBounds().getCentre(), 6);
    WaitOutDoubleClick();
    // Held until the menu has seen the button down: the menu follows the mouse by polling it.
    pointer.Press();
    Until ([] { return juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown(); });
    WaitOutDoubleClick();
    pointer.Release();
    ASSERT_TRUE (Until ([&] { return librarian->GetDialog() != nullptr && librarian->GetDialog()->isShowing(); }))
        << "dialogs shown " << dialogs.GetShown().size() << (dialogs.GetShown().empty() ? juce::String() : " '" + dialogs.GetShown().back().title + "'")
        << ", librarian visible " << (librarian->GetDialog() != nullptr && librarian->GetDialog()->isVisible())
        << ", menus open " << juce::ModalComponentManager::getInstance()->getNumModalComponents();
    auto& dialog = *librarian->GetDialog();
    auto* slots = dialog.GetSlotList();
    ASSERT_NE (slots, nullptr);
    ASSERT_TRUE (Until ([&] { return slots->GetCell (kSlot) != nullptr && slots->GetNonEmptyCount() > 0 && Idle(); }));
    Keep ("01_librarian");

    // Slot 17 selected, Import Preset (Ctrl+I) with the file, then Save (Ctrl+S) confirmed.
    ClickOnce (*slots->GetCell (kSlot));
    ASSERT_TRUE (Until ([&] { return slots->GetSelectedCount() == 1; }));
    dialogs.ChooseNext (file);
    pointer.TapKey (XK_i, true);
    ASSERT_TRUE (Until ([&] { return dialog.GetCurrentPage().cellStates[kSlot] != 0; })) << "the import is pending";
    dialogs.AnswerNext (true);
    pointer.TapKey (XK_s, true);
    ASSERT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return state.edit.stored.count (kSlot) != 0 && state.edit.stored.at (kSlot).name == kName && Idle();
    })) << "the slot holds the preset";
    Keep ("02_imported");

    // A double click on the slot loads it; CLOSE closes the librarian.
    auto& cell = *slots->GetCell (kSlot);
    DoubleClick (cell);
    ASSERT_TRUE (Until ([&] { return emulator->GetState().presets.current == kSlot && Idle(); }));
    ASSERT_NE (dialog.GetCancelButton(), nullptr);
    ClickOnce (*dialog.GetCancelButton());
    ASSERT_TRUE (Until ([&] { return ! dialog.isShowing() && Idle(); }));

    // The strip names it, the grid shows its blocks where the file put them.
    auto* name = Strip().GetReadout ("editPresetName");
    ASSERT_NE (name, nullptr);
    EXPECT_TRUE (Until ([&] { return name->GetText().contains (kName); })) << "'" << name->GetText() << "'";
    EXPECT_TRUE (Until ([&] { return GridShows (content); })) << "the grid is the file's";
    Keep ("03_loaded");

    // The amp's first knob on channel A turned up.
    int ampRow = -1, ampColumn = -1;
    for (int i = 0; i < (int) content.cells.size(); ++i)
        if ((content.cells[(size_t) i] & 0xFFFF) == (uint32_t) kAmp)
            GridCellPosition (i, ampRow, ampColumn);
    ASSERT_GE (ampRow, 0);
    ClickOnce (*Grid().GetTile (ampRow, ampColumn));
    ASSERT_TRUE (Until ([&] { return Editor().GetEditedBlock() == kAmp && DeviceChannel() == 0; }));
    VEXLRotaryKnob* knob = nullptr;
    ASSERT_TRUE (Until ([&] {
        for (const auto& control : Editor().GetControls())
            if (control->GetEffectId() == kAmp)
                if (auto* k = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (control.get())); k != nullptr && k->isShowing() && k->isEnabled())
                {
                    knob = k;
                    return true;
                }
        return false;
    }));
    const int paramId = dynamic_cast<VEXLEffectParam*> (knob)->GetParamId();
    const float before = Held (0, paramId);
    const float onB = Held (1, paramId);
    const auto centre = knob->getLocalBounds().getCentre();
    pointer.MoveTo (*knob, centre);
    WaitOutDoubleClick();
    pointer.Press();
    for (int step = 1; step <= 6; ++step)
        pointer.MoveTo (*knob, centre - juce::Point<int> (0, 40 * step / 6), 3);
    pointer.Release();
    // While one value of the turn is on its way the newest waits, and the answer to the one
    // on its way shows on the knob: the turn has landed once nothing more is on its way.
    ASSERT_TRUE (Until ([&] {
        return SentAndAnswered() && Editor().GetNumPending() == 0 && Held (0, paramId) > before + 0.02f && KnobShows (paramId, Held (0, paramId));
    }))
        << "A turned up from " << before;
    const float onA = Held (0, paramId);
    Keep ("04_channel_a_turned");

    // Scene 2 plays the amp on B: B's value shows, A keeps its own.
    auto* scene2 = Strip().GetButton (Vort3ControlUnitContent::kSceneButtons + 1);
    ASSERT_NE (scene2, nullptr);
    ClickOnce (*scene2);
    EXPECT_TRUE (Until ([&] { return emulator->GetState().edit.currentScene == 1 && DeviceChannel() == 1 && Idle() && scene2->getToggleState(); }));
    EXPECT_TRUE (Until ([&] { return KnobShows (paramId, onB) && Editor().GetChannelButton (1)->getToggleState(); }))
        << "knob " << (Knob (paramId) != nullptr ? Knob (paramId)->GetNormalizedValue() : -1.0f) << ", B " << onB;
    EXPECT_NEAR (Held (0, paramId), onA, 1e-4f) << "A keeps its value";
    EXPECT_NEAR (Held (1, paramId), onB, 1e-4f) << "B kept its own";
    Keep ("05_scene_2_on_b");

    // Scene 1 again: A with the value it was turned to.
    auto* scene1 = Strip().GetButton (Vort3ControlUnitContent::kSceneButtons + 0);
    ClickOnce (*scene1);
    EXPECT_TRUE (Until ([&] { return emulator->GetState().edit.currentScene == 0 && DeviceChannel() == 0 && Idle() && scene1->getToggleState(); }));
    EXPECT_TRUE (Until ([&] { return KnobShows (paramId, onA) && Editor().GetChannelButton (0)->getToggleState(); }))
        << "knob " << (Knob (paramId) != nullptr ? Knob (paramId)->GetNormalizedValue() : -1.0f) << ", A " << onA;
    Keep ("06_scene_1_on_a");
}
