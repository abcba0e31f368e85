/*
 * Checks the adapter through which the block editor reaches the main content: panel visibility,
 * bubble messages, window actions and preference results. A rig puts fakes into the content's
 * panels, hands them to the adapter in a HOST and records what comes out of the callbacks. The
 * last test leaves that rig aside and lets an editor slot provide its own shell, so that perform
 * assignments travel to the emulated device and the name mask travels from a control strip to the
 * editor.
 */
#include "app/panels/EditorShellAdapter.h"

#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/MainContentPanels.h"
#include "device/emulator/Vort3EmulatorEditorTools.h"
#include "device/family/BlockIds.h"
#include "editor/block/EditorHeaderLabels.h"
#include "editor/block/PerformAssignment.h"
#include "widgets/VEXLRotaryKnob.h"
#include "support/EditorToolsRig.h"

#include <gtest/gtest.h>

namespace
{
/** A slot whose component the test shows and hides. */
template <typename Placeholder>
struct ShownPanel : Placeholder
{
    // A JUCE component starts out invisible, so a new panel counts as closed until a test shows
    // it.
    ShownPanel() { component.setSize (200, 100); }
    juce::Component* GetComponent() override { return &component; }
    void Close() override { component.setVisible (false); }
    juce::Component component;
};

struct FakePreferences final : PreferencesPlaceholder, juce::ChangeBroadcaster
{
    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return this; }
    int GetResult() override { return result; }
    int result = 0;
};

struct ShellRig
{
    ShellRig()
    {
        perform = Put (panels.performControls, std::make_unique<ShownPanel<PerformCtrlsPlaceholder>>());
        sequencer = Put (panels.sequencer, std::make_unique<ShownPanel<SequencerPlaceholder>>());
        preferences = Put (panels.preferences, std::make_unique<FakePreferences>());
        EditorShellAdapter::HOST host;
        host.panels = &panels;
        host.showBubble = [this] (const juce::String& text, int ms) { bubbles.push_back ({ text, ms }); };
        host.queueWindowAction = [this] (int action) { actions.push_back (action); };
        adapter = std::make_unique<EditorShellAdapter> (*r.editor, r.services, host);
        preferences->addChangeListener (adapter.get());
    }
    // The listener is removed while both sides exist: the preferences still live in the panels,
    // and their broadcaster would otherwise keep a pointer to a deleted adapter.
    ~ShellRig()
    {
        preferences->removeChangeListener (adapter.get());
        adapter.reset();
    }

    // Moves the fake into its slot and returns it under its concrete type, so tests can reach
    // members the placeholder lacks. The slot owns it, and the pointer is valid only as long as
    // the slot keeps it.
    template <typename Slot, typename Fake>
    static Fake* Put (std::unique_ptr<Slot>& slot, std::unique_ptr<Fake> fake)
    {
        auto* raw = fake.get();
        slot = std::move (fake);
        return raw;
    }

    EditorToolsRig r;
    MainContentPanels panels;
    ShownPanel<PerformCtrlsPlaceholder>* perform = nullptr;
    ShownPanel<SequencerPlaceholder>* sequencer = nullptr;
    FakePreferences* preferences = nullptr;
    std::vector<std::pair<juce::String, int>> bubbles;
    std::vector<int> actions;
    std::unique_ptr<EditorShellAdapter> adapter;
};
} // namespace

TEST (EditorShellAdapter, ThePerformPanelAndSequencerAreTheContentsSlots)
{
    ShellRig s;
    EXPECT_FALSE (s.adapter->IsPerformPanelVisible());
    s.perform->component.setVisible (true);
    EXPECT_TRUE (s.adapter->IsPerformPanelVisible());

    EXPECT_FALSE (s.adapter->IsSequencerVisible());
    EXPECT_EQ (s.adapter->GetSequencerFocus(), nullptr);
    s.sequencer->component.setVisible (true);
    EXPECT_TRUE (s.adapter->IsSequencerVisible());
    EXPECT_EQ (s.adapter->GetSequencerFocus(), nullptr) << "nothing in it has the focus";

    // The editor asks through the adapter: the perform view takes click-to-edit away.
    s.r.editor->SelectBlock (kAmp, false);
    // The explicit call makes the editor look at the panel's visibility again; the test repeats it
    // after hiding the panel.
    s.r.editor->UpdatePerformState();
    ASSERT_FALSE (s.r.editor->GetControls().empty());
    EXPECT_FALSE (s.r.editor->GetControls().front()->IsClickToEdit());
    EXPECT_TRUE (s.adapter->GetHeader()->GetPerformWarning()->isVisible());
    s.perform->component.setVisible (false);
    s.r.editor->UpdatePerformState();
    EXPECT_TRUE (s.r.editor->GetControls().front()->IsClickToEdit());

    s.adapter->ShowBubbleMessage ("Timbrex successfully exported.", 3000);
    s.adapter->QueueWindowActionOnce (1);
    ASSERT_EQ (s.bubbles.size(), 1u);
    EXPECT_EQ (s.bubbles[0].second, 3000);
    EXPECT_EQ (s.actions, std::vector<int> ({ 1 }));
}

TEST (EditorShellAdapter, ItsSlotsMayBeMissing)
{
    EditorToolsRig r;
    // An empty HOST brings no panels and no callbacks, so each query must fall back to false or
    // null and each request must do nothing, even a change message without a source.
    EditorShellAdapter adapter (*r.editor, r.services, {});
    EXPECT_FALSE (adapter.IsPerformPanelVisible());
    EXPECT_FALSE (adapter.IsSequencerVisible());
    EXPECT_EQ (adapter.GetSequencerFocus(), nullptr);
    adapter.ShowBubbleMessage ("x", 1);
    adapter.QueueWindowActionOnce (1);
    adapter.changeListenerCallback (nullptr);
}

TEST (EditorShellAdapter, PreferencesResultsReachTheEditorsControls)
{
    ShellRig s;
    s.r.editor->SelectBlock (kAmp, false);
    VEXLEffectParam* control = s.r.FindControl ([] (VEXLEffectParam&) { return true; });
    ASSERT_NE (control, nullptr);
    auto& config = s.r.panels.config;
    struct Case
    {
        int result;
        bool wheelEnabled;
    };
    // MOUSE_SCROLLING 3 turns the wheel off, but only result 3 applies it.
    const Case cases[] = { { 0, true }, { 1, true }, { 2, true }, { 4, true }, { 3, false } };
    for (const auto& c : cases)
    {
        // Switched on before each case, so a wheel found off was turned off by this case's result
        // and not by an earlier one.
        control->SetMouseWheelEnabled (true);
        config.m_mouseScrolling = 3;
        s.preferences->result = c.result;
        // Synchronous, so the listener has run before the next line looks at the control.
        s.preferences->sendSynchronousChangeMessage();
        EXPECT_EQ (control->IsMouseWheelEnabled(), c.wheelEnabled) << c.result;
    }
}

TEST (EditorShellAdapter, TheEditorsSlotAssignsPerformControlsAndForwardsTheNameMask)
{
    EditorToolsRig r;
    r.Poll();
    EditorServices::SetCurrent (r.services);
    auto comm = r.panels.Services();
    // Installed by address: comm has to outlive the installation, which ends only after the inner
    // scope has destroyed the slot.
    VORT3_COMM_SERVICES::Install (&comm);
    {
        EffectEditorInSlot slot;
        slot.AttachShell ({});
        ASSERT_NE (slot.GetShell(), nullptr);
        auto& editor = slot.GetEditor();
        editor.setVisible (true);
        editor.SelectBlock (kAmp, false);
        VEXLEffectParam* knob = nullptr;
        for (const auto& c : editor.GetControls())
            if (knob == nullptr && PerformControlKindOf (c.get()) == 1)
                knob = c.get();
        ASSERT_NE (knob, nullptr);
        knob->SendParamChange (PCC_VALUE, true, 0);

        // Commands 2519 and 2526 as the command target passes them: (slot, row, 1, -1, -1).
        auto& emulator = r.panels.rig.emulator;
        // Slot 3 of row 0 is looked up at ids 3 and 13, slot 0 of row 1 at 7148 and 7158. The
        // lower id of each pair holds 1 once assigned, and the one ten above it holds the block,
        // here kAmp.
        slot.AddPerformControl (3, 0, 1, -1, -1);
        slot.AddPerformControl (0, 1, 1, -1, -1);
        ASSERT_TRUE (PanelRig::PumpUntil (editor, [&] {
            return GetVort3EmulatorPerformValue (emulator.GetState(), false, 3) == 1
                   && GetVort3EmulatorPerformValue (emulator.GetState(), true, 7148) == 1;
        }));
        EXPECT_EQ (GetVort3EmulatorPerformValue (emulator.GetState(), false, 13), kAmp);
        EXPECT_EQ (GetVort3EmulatorPerformValue (emulator.GetState(), true, 7158), kAmp);
        ASSERT_TRUE (PanelRig::PumpUntil (editor, [&] { return editor.GetNumPending() == 0; }));

        // The control strip's mask button reaches the editor through its slot.
        struct MaskedLabel : VEXLLabelComponent
        {
            using DimmedText::UseCharMask;
        } presetName;
        EditorOverview::LABELS labels;
        labels.presetName = &presetName;
        editor.GetOverview().SetLabels (labels);
        MainContentPanels panels;
        // The panels own what is put in them, but the slot lives on this test's stack. This
        // forwarder can be owned and deleted in its place.
        struct Borrowed final : EffectEditorPlaceholder
        {
            explicit Borrowed (EffectEditorInSlot& s) : inner (s) {}
            void SetNameCharMask (bool on) override { inner.SetNameCharMask (on); }
            EffectEditorInSlot& inner;
        };
        panels.blockEditor = std::make_unique<Borrowed> (slot);
        ControlStripSlot::WIRING wiring;
        wiring.panels = &panels;
        ControlStripSlot strip (wiring);
        strip.SetNameCharMask (true);
        EXPECT_TRUE (presetName.UseCharMask());
        strip.SetNameCharMask (false);
        EXPECT_FALSE (presetName.UseCharMask());
        // The label was declared after the slot and is destroyed before it, so the overview has to
        // let go of its pointer while the label still exists.
        editor.GetOverview().SetLabels ({});
    }
    // Undone so that a later test does not find this one's local objects still registered.
    VORT3_COMM_SERVICES::Install (nullptr);
    EditorServices::ClearCurrent();
}
