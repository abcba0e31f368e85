#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "editor/block/EffectEditorContent.h"
#include "editor/block/MidiRemotePanel.h"
#include "editor/block/Vort3ControlUnitContent.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/layout/ParameterNameTables.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedDropDown.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

namespace
{
constexpr int kGlobalBlock = 1;

/** A user on the Setup block's MIDI/Remote page of the running application, on the emulator. */
struct MidiRemoteWalkRealPointer : EditorAppRealPointer
{
    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        editorSlot = dynamic_cast<EffectEditorInSlot*> (window->GetContent()->GetPanels().blockEditor.get());
        ASSERT_NE (editorSlot, nullptr);
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    }

    EffectEditorContent& Editor() { return editorSlot->GetEditor(); }

    // The editor drops its page (panel, rows and all) whenever it lets go of the unit, so
    // nothing of it is held across a turn of the message loop: each look finds it anew.
    MidiRemotePanel* Panel() { return Editor().GetRemotePanel(); }

    /** Whether the live panel shows the tab and every row of it in view reads. */
    bool ShowsTab (int tab)
    {
        auto* panel = Panel();
        return panel != nullptr && panel->getCurrentTabIndex() == tab && RowsRead (*panel, tab);
    }

    /** What the live panel shows, for a failure's message. */
    juce::String TabState (int tab)
    {
        auto* panel = Panel();
        if (panel == nullptr)
            return "no MIDI/Remote panel (the page was dropped)";
        return panel->getTabNames()[tab] + ": shown tab " + juce::String (panel->getCurrentTabIndex()) + ", empty "
               + EmptyRows (*panel, tab);
    }

    /** The live drop-down of the remote tab that sets the parameter; null when none. */
    VEXLPaintedDropDown* RemoteRow (int tab, int paramId)
    {
        if (auto* panel = Panel())
            for (const auto& c : panel->GetTabControls (tab))
                if (c->GetParamId() == paramId)
                    return dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (c.get()));
        return nullptr;
    }

    /** The live drop-down of the page's own control of the Global setting; null when none. */
    VEXLPaintedDropDown* PageDropDown (int paramId)
    {
        return dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (Editor().FindControl (kGlobalBlock, (uint16_t) paramId)));
    }

    static juce::String ShownOrGone (VEXLPaintedDropDown* dropDown) { return dropDown != nullptr ? Shown (*dropDown) : "<gone>"; }

    /** What the unit holds for a Global setting. */
    juce::String Stored (int paramId) const
    {
        VORT3_EMULATOR_EDITING::STORED value;
        if (! GetVort3EmulatorChannelValue (emulator->GetState(), kGlobalBlock, 0, paramId, value))
            return "<nothing>";
        return value.text;
    }

    /** What the drop-down shows: its item, or the number typed into a numeric one. */
    static juce::String Shown (VEXLPaintedDropDown& dropDown)
    {
        juce::String text;
        dropDown.GetSelectedItemText (text);
        if (text.trim().isEmpty() && dropDown.IsNumericEntry() && dropDown.GetValueLabel() != nullptr)
            text = dropDown.GetValueLabel()->getText();
        return text.trim();
    }

    /** The page tab titled so; null when the block shows none. */
    VEXLLabelComponent* PageTab (const juce::String& title)
    {
        for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
            if (Editor().GetPageTabs().GetTab (slot).title == title)
                return Editor().GetPageTab (slot);
        return nullptr;
    }

    /** Whether the drop-down stands whole in the tab's scrolled view. */
    static bool SeenWhole (MidiRemotePanel& panel, int tab, juce::Component& d)
    {
        auto* content = panel.GetTabContent (tab);
        auto* viewport = content != nullptr ? content->findParentComponentOfClass<juce::Viewport>() : nullptr;
        return viewport != nullptr && d.isShowing()
               && viewport->getLocalBounds().contains (viewport->getLocalArea (&d, d.getLocalBounds()));
    }

    /** The first drop-down of the remote tab a person sees whole, with the parameter it sets. */
    static VEXLPaintedDropDown* FirstShownDropDown (MidiRemotePanel& panel, int tab, int& paramId)
    {
        for (const auto& c : panel.GetTabControls (tab))
            if (auto* d = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (c.get())); d != nullptr && SeenWhole (panel, tab, *d))
            {
                paramId = c->GetParamId();
                return d;
            }
        return nullptr;
    }

    /** The rows of the tab in view that show no value; "none in view" when none is. */
    static juce::String EmptyRows (MidiRemotePanel& panel, int tab)
    {
        int seen = 0;
        juce::StringArray empty;
        for (const auto& c : panel.GetTabControls (tab))
            if (auto* d = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (c.get())); d != nullptr && SeenWhole (panel, tab, *d))
            {
                ++seen;
                if (Shown (*d).isEmpty())
                    empty.add (d->getName() + " (" + juce::String (c->GetParamId()) + ")");
            }
        return seen == 0 ? juce::String ("none in view") : empty.joinIntoString (", ");
    }
    static bool RowsRead (MidiRemotePanel& panel, int tab) { return EmptyRows (panel, tab).isEmpty(); }

    /** The value the unit holds for a Global setting, in its own units. */
    float Held (int paramId) const
    {
        VORT3_EMULATOR_EDITING::STORED value;
        return GetVort3EmulatorChannelValue (emulator->GetState(), kGlobalBlock, 0, paramId, value) ? value.own : -1.0f;
    }

    EffectEditorInSlot* editorSlot = nullptr;
};
} // namespace

// Issue 113: Setup > MIDI/Remote: each of the six tabs opens on its click and reads, a remote
// assignment chosen on one of them and the MIDI channel chosen on the page land on the unit.
TEST_F (MidiRemoteWalkRealPointer, EachTabOpensOnItsClickAndAChosenAssignmentLandsOnTheUnit)
{
    auto* setup = StripButton (Vort3ControlUnitContent::kSetup);
    ASSERT_NE (setup, nullptr);
    ClickOnce (*setup);
    ASSERT_TRUE (Until ([&] { return Editor().GetEditedBlock() == kGlobalBlock && PageTab ("MIDI/Remote") != nullptr; }))
        << "edited " << Editor().GetEditedBlock();
    ClickOnce (*PageTab ("MIDI/Remote"));
    ASSERT_TRUE (Until ([&] { return Panel() != nullptr && Panel()->isShowing(); }));

    // Each tab from its button, the last one first so that every click changes the tab.
    for (int tab = MidiRemotePanel::kTabs - 1; tab >= 0; --tab)
    {
        ASSERT_NE (Panel(), nullptr) << TabState (tab);
        auto* button = Panel()->getTabbedButtonBar().getTabButton (tab);
        ASSERT_NE (button, nullptr) << tab;
        ClickOnce (*button);
        EXPECT_TRUE (Until ([&] { return ShowsTab (tab); })) << TabState (tab);
        ASSERT_NE (Panel(), nullptr) << TabState (tab);
        Keep ("midi_remote_walk_" + juce::String (tab + 1) + "_" + Panel()->getTabNames()[tab] + ".png");
    }

    // A remote assignment on the Bypass tab.
    ClickOnce (*Panel()->getTabbedButtonBar().getTabButton (MidiRemotePanel::TAB_BYPASS));
    ASSERT_TRUE (Until ([&] { return ShowsTab (MidiRemotePanel::TAB_BYPASS); })) << TabState (MidiRemotePanel::TAB_BYPASS);
    int paramId = -1;
    auto* row = FirstShownDropDown (*Panel(), MidiRemotePanel::TAB_BYPASS, paramId);
    ASSERT_NE (row, nullptr);
    // The editor names the controllers itself; the unit holds the controller's number.
    const int controller = Held (paramId) == 40.0f ? 41 : 40;
    const auto assigned = "CC #" + juce::String (controller);
    ASSERT_TRUE (ChooseFromPicker (*row, assigned, "midi_remote_walk_7_picker.png"));
    EXPECT_TRUE (Until ([&] { return Held (paramId) == (float) controller && ShownOrGone (RemoteRow (MidiRemotePanel::TAB_BYPASS, paramId)) == assigned; }))
        << "parameter " << paramId << ": unit " << Held (paramId) << ", row '" << ShownOrGone (RemoteRow (MidiRemotePanel::TAB_BYPASS, paramId)) << "'";
    Keep ("midi_remote_walk_8_assigned.png");

    // The MIDI channel, on the page beside the tabs.
    const int channelId = LookupParameterNameId (GetEffectType (kGlobalBlock), "GLOBAL_MIDI_CHAN");
    ASSERT_GE (channelId, 0);
    ASSERT_NE (PageDropDown (channelId), nullptr) << "MIDI Chan is on the page";
    ASSERT_TRUE (Until ([&] { return ShownOrGone (PageDropDown (channelId)) == Stored (channelId); }))
        << "unit '" << Stored (channelId) << "', shown '" << ShownOrGone (PageDropDown (channelId)) << "'";
    ASSERT_TRUE (ChooseFromDropDown (*PageDropDown (channelId), "5")) << "the menu offers 5: " << lastMenu.joinIntoString ("|");
    EXPECT_TRUE (Until ([&] { return Stored (channelId) == "5" && ShownOrGone (PageDropDown (channelId)) == "5"; }))
        << "unit '" << Stored (channelId) << "', shown '" << ShownOrGone (PageDropDown (channelId)) << "'";
    Keep ("midi_remote_walk_9_channel.png");
}
