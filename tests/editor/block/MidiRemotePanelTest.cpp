/*
 * Checks which rows a tabbed panel of MIDI assignments builds for a given device, where they stand
 * and how the tabs are searched. RecordingFactory logs each row the panel asks for and then makes
 * a real control or a plain label for it. RemoteRig joins that factory to a device manager; a test
 * sets the device's abilities first and then calls Make, which empties the log and builds the
 * panel. The checks then read the log through Rows or ask the panel for a tab's controls.
 */
#include "editor/block/MidiRemotePanel.h"

#include "core/GeneralHelpers.h"
#include "device/family/BlockIds.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/Vort3EditorControl.h"
#include "support/BlockEditorParts.h"
#include "support/PanelRig.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"
#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

namespace
{
/** The built-in factory, recording every row asked for; a row the factory cannot make
    yet (drop-downs) gets a plain label bound like it, so the rows can be counted. */
struct RecordingFactory final : Vort3ControlManager
{
    using Vort3ControlManager::Vort3ControlManager;

    // Holds what was asked for, not what was made: x and y come from the element, and paramId is
    // -1 for a row without a parameter.
    struct ROW
    {
        juce::String type, name;
        int paramId, x, y;
    };

    std::unique_ptr<VEXLEffectParam> CreateParameterCtrl (uint16_t blockId, const EditorControl* element,
                                                          const PageLayout* layout, bool mixer, EditorPicker* picker) override
    {
        // The row is logged before it can be refused or fail, so a refused row still appears in
        // the log but not among the tab's controls.
        const auto type = LookupIdName (CONTROL_TYPE_NAMES, element->controlType);
        rows.push_back ({ type, element->name, element->hasParameter ? (int) element->parameterId : -1,
                          element->exactX, element->exactY });
        if (refused.contains (element->name))
            return nullptr;
        if (auto made = Vort3ControlManager::CreateParameterCtrl (blockId, element, layout, mixer, picker))
            return made;
        auto label = std::make_unique<VEXLLabelComponent>();
        // The label takes the row's position, as tests read tops and bottoms back from the
        // controls.
        label->setBounds (element->exactX, element->exactY, 150, 20);
        label->SetEffectId (element->effectId);
        // The control's id is 16 bits wide, so no parameter is 0xFFFF here, where the log uses -1.
        label->SetParamId (element->hasParameter ? element->parameterId : (uint16_t) 0xFFFF);
        return std::unique_ptr<VEXLEffectParam> (std::move (label));
    }

    std::vector<ROW> rows;
    juce::StringArray refused;
};

struct RemoteRig
{
    // The factory gets pointers to the skin, effects and layouts, and loads its styles before any
    // control is made. The services then refer to the factory and dm by address, so the rig has to
    // outlive any panel made from it.
    RemoteRig()
    {
        CONTROL_MANAGER_SERVICES c;
        c.skin = &parts.skin;
        c.effects = &panels.effects;
        c.layouts = &parts.layouts;
        c.settings = &panels.config;
        factory = std::make_unique<RecordingFactory> (c);
        factory->LoadControlStyles (&parts.skin);
        services = parts.services;
        services.controls = factory.get();
        services.deviceManager = &dm;
        DEVICE_INFO info;
        info.model = 0x10;
        info.major = 31;
        dm.m_identity.SetVersion (info, true);
    }

    // Marks are only ever added, and they have to be set before Make, since the rows are asked for
    // while the panel is built.
    void MakeAvailable (std::initializer_list<int> ids)
    {
        for (const int id : ids)
            dm.m_blockAvailable[id] = true;
    }

    std::vector<RecordingFactory::ROW> Rows (const juce::String& name) const
    {
        std::vector<RecordingFactory::ROW> out;
        for (const auto& r : factory->rows)
            if (r.name == name)
                out.push_back (r);
        return out;
    }

    // Clearing the log keeps the counts to this one panel. Tests declare the rig before the panel,
    // so the panel is destroyed first, while its factory and listener still exist.
    std::unique_ptr<MidiRemotePanel> Make()
    {
        factory->rows.clear();
        return std::make_unique<MidiRemotePanel> (services, nullptr, &listener);
    }

    struct Listener : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }
        int changes = 0;
    } listener;

    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    std::unique_ptr<RecordingFactory> factory;
    ScriptedTransport transport;
    TestDeviceManager dm { &transport };
    EditorServices services;
};

juce::String NameOf (int id)
{
    juce::String name;
    GetBlockName ((uint16_t) id, name);
    return name;
}

// Finds the row by its parameter, the block id plus 134, and returns its y. Rows start at y 10, so
// -1 cannot be mistaken for a place.
int BypassParamsOf (const std::vector<RecordingFactory::ROW>& rows, int id)
{
    for (const auto& r : rows)
        if (r.paramId == id + 134)
            return r.y;
    return -1;
}
} // namespace

TEST (MidiRemotePanel, BlockRowsFollowBypassAndChannelCountsAtTheirOwnIndex)
{
    RemoteRig r;
    const int amp1 = GetEffectIdOfType (10);
    const int input1 = 37;
    r.MakeAvailable ({ input1, amp1 });
    // These two guards back the literal true, true given for the amp in the table below.
    ASSERT_TRUE (CanBypassBlock ((uint16_t) amp1, 0x10));
    ASSERT_GT (GetChannelCount (10), 1);
    auto panel = r.Make();
    EXPECT_EQ (panel->getNumTabs(), 6);
    EXPECT_EQ (panel->getTabNames(), juce::StringArray ({ "Bypass", "Channel", "External", "Looper", "Other", "Mapping" }));
    EXPECT_EQ (panel->getBounds().getWidth(), 425);

    struct Expect
    {
        int id;
        bool onBypass, onChannel;
    };
    const Expect expected[] = {
        { input1, CanBypassBlock ((uint16_t) input1, 0x10), GetChannelCount (GetEffectType ((uint16_t) input1)) > 1 },
        { amp1, true, true },
    };
    // Sorted by name: "Amp 1" before "Input 1".
    int bypassRow = 0, channelRow = 0;
    // This must match the panel's sorting, because the expected y is counted up in this order.
    const int order[] = { amp1, input1 };
    for (const int id : order)
    {
        const auto& e = id == amp1 ? expected[1] : expected[0];
        bool onBypass = false, onChannel = false;
        // A block's rows on both tabs share its name, so the parameter offset tells them apart:
        // for block 37, 37 + 134 = 171 is bypass and 37 + 390 = 427 is channel.
        for (const auto& row : r.Rows (NameOf (id)))
        {
            EXPECT_EQ (row.type, "dropdownExpert");
            EXPECT_EQ (row.x, 10);
            if (row.paramId == id + 134)
            {
                onBypass = true;
                EXPECT_EQ (row.y, 10 + 26 * bypassRow) << NameOf (id);
            }
            if (row.paramId == id + 390)
            {
                onChannel = true;
                EXPECT_EQ (row.y, 10 + 26 * channelRow) << NameOf (id);
            }
        }
        EXPECT_EQ (onBypass, e.onBypass) << NameOf (id);
        EXPECT_EQ (onChannel, e.onChannel) << NameOf (id);
        // Each tab counts its own rows, and a block missing from a tab takes no space there. With
        // the amp on both tabs, a row for Input 1 stands at 10 + 26 = 36.
        bypassRow += onBypass ? 1 : 0;
        channelRow += onChannel ? 1 : 0;
    }
    EXPECT_EQ (panel->GetTabControls (MidiRemotePanel::TAB_BYPASS).size(), (size_t) bypassRow);
    EXPECT_EQ (panel->GetTabControls (MidiRemotePanel::TAB_CHANNEL).size(), (size_t) channelRow);
    EXPECT_EQ (BypassParamsOf (r.factory->rows, GetEffectIdOfType (11)), -1) << "blocks not available get no row";
}

TEST (MidiRemotePanel, NamesSortNaturallyIgnoringCase)
{
    std::vector<MidiRemotePanel::REMOTE_ENTRY> list;
    // The second field is the insertion number. "Amp 1" goes in before "amp 1", and as the two are
    // equal without case, that order must survive.
    for (const char* name : { "Reverb 10", "reverb 2", "Amp 1", "Reverb 1", "amp 1", "Delay" })
        MidiRemotePanel::InsertSorted (list, { name, (int) list.size() });
    juce::StringArray names;
    for (const auto& e : list)
        names.add (e.name);
    EXPECT_EQ (names, juce::StringArray ({ "Amp 1", "amp 1", "Delay", "Reverb 1", "reverb 2", "Reverb 10" }))
        << "equal names keep their order; 2 before 10";
}

TEST (MidiRemotePanel, MappingTabHas128RowsWhateverTheDevice)
{
    // No block is made available, so the 128 rows cannot depend on what the device has.
    RemoteRig r;
    auto panel = r.Make();
    const auto labels = [&] {
        std::vector<RecordingFactory::ROW> out;
        for (const auto& row : r.factory->rows)
            if (row.type == "labelBold")
                out.push_back (row);
        return out;
    }();
    ASSERT_EQ (labels.size(), 128u);
    EXPECT_EQ (labels.front().name, "PC 0");
    EXPECT_EQ (labels.back().name, "PC 127");
    EXPECT_EQ (labels.back().y, 66 + 28 * 127);
    const auto presets = r.Rows ("To Preset");
    const auto scenes = r.Rows ("To Scene");
    ASSERT_EQ (presets.size(), 128u);
    ASSERT_EQ (scenes.size(), 128u);
    // With one id per row, 651 at row 5 puts row 0 at 646 and row 127 at 773; 901 at scene row 127
    // puts scene row 0 at 774, right after the presets.
    EXPECT_EQ (presets[5].paramId, 651);
    EXPECT_EQ (presets[5].x, 70);
    EXPECT_EQ (presets[5].y, 69 + 28 * 5);
    EXPECT_EQ (scenes[127].paramId, 901);
    EXPECT_EQ (scenes[127].x, 234);
    ASSERT_EQ (r.Rows ("PC Mapping").size(), 1u);
    EXPECT_EQ (r.Rows ("PC Mapping")[0].paramId, 97);
    // The content grew to hold the last row, 10 pixels below it.
    auto* content = panel->GetTabContent (MidiRemotePanel::TAB_MAPPING);
    EXPECT_EQ (content->getName(), "paramView");
    int bottom = 0;
    for (const auto& c : panel->GetTabControls (MidiRemotePanel::TAB_MAPPING))
        bottom = juce::jmax (bottom, GetControlComponent (c.get())->getBottom());
    // The last row's top is 69 + 28 * 127 = 3625, so the lowest edge has to lie beyond that.
    EXPECT_GT (bottom, 69 + 28 * 127);
    // It grows 10 pixels below each row that did not fit.
    EXPECT_GE (content->getHeight(), bottom);
    EXPECT_LE (content->getHeight(), bottom + 10);
    EXPECT_EQ (content->getWidth(), 425);
}

TEST (MidiRemotePanel, OtherTabRowsFollowTheDevice)
{
    struct Case
    {
        bool metronome;
        bool shown;
    };
    for (const Case c : { Case { false, false }, Case { true, true } })
    {
        RemoteRig r;
        r.dm.m_supportsMetronome = c.metronome;
        auto panel = r.Make();
        EXPECT_EQ (r.Rows ("Metronome").size(), c.shown ? 1u : 0u);
        // The volume rows depend on whether the block id is valid and not on the metronome flag,
        // so both cases expect the same count.
        EXPECT_EQ (r.Rows ("Input 3 Volume").size(), IsValidBlockId (39) ? 1u : 0u);
        EXPECT_EQ (r.Rows ("Output 4 Volume").size(), IsValidBlockId (45) ? 1u : 0u);
        const auto tuner = r.Rows ("Tuner");
        ASSERT_EQ (tuner.size(), 1u);
        // With the metronome row the tuner is third, at 10 + 52 = 62; without it, second, at 36.
        EXPECT_EQ (tuner[0].y, 10 + 26 * (c.shown ? 2 : 1)) << "rows close up over an absent one";
        ASSERT_EQ (r.Rows ("I/O").size(), 1u);
        EXPECT_EQ (r.Rows ("I/O")[0].type, "labelExpertHeader");
        EXPECT_EQ (r.Rows ("I/O")[0].paramId, -1);
    }
}

TEST (MidiRemotePanel, ExternalAndLooperRowsInOrder)
{
    RemoteRig r;
    auto panel = r.Make();
    const auto external = r.Rows ("External Control 16");
    // The name is used twice, for a drop-down and a slider, and the log keeps them in the order
    // they were asked for.
    ASSERT_EQ (external.size(), 2u);
    EXPECT_EQ (external[0].type, "dropdownExpert");
    EXPECT_EQ (external[0].paramId, 1317);
    EXPECT_EQ (external[0].y, 10 + 26 * 16);
    EXPECT_EQ (external[1].type, "sliderExpert");
    EXPECT_EQ (external[1].paramId, 1333);
    // Counting from 0, the header takes row 0, the drop-downs 1 to 16, a second header 17 and the
    // sliders 18 to 33, so the sixteenth slider is at 10 + 858 = 868.
    EXPECT_EQ (external[1].y, 10 + 26 * 33) << "below the 16 drop-downs and two headers";
    const auto speed = r.Rows ("Full/Half Speed");
    ASSERT_EQ (speed.size(), 1u);
    EXPECT_EQ (speed[0].paramId, 1292);
    EXPECT_EQ (speed[0].y, 10 + 26 * 6);
}

TEST (MidiRemotePanel, ARowTheFactoryRefusesLeavesAGap)
{
    RemoteRig r;
    // The name has to be added before Make, because the factory consults the list while the panel
    // is being built.
    r.factory->refused.add ("Play");
    auto panel = r.Make();
    const auto& looper = panel->GetTabControls (MidiRemotePanel::TAB_LOOPER);
    ASSERT_EQ (looper.size(), 6u);
    // The list closes up but the layout does not: index 1 now holds the control of row 2, at 10 +
    // 52 = 62.
    EXPECT_EQ (GetControlComponent (looper[1].get())->getY(), 10 + 26 * 2) << "Undo stays at its own row";
}

TEST (MidiRemotePanel, FindsOnlyTheCurrentTabsControlsAndTellsOfTabChanges)
{
    RemoteRig r;
    auto panel = r.Make();
    struct Counter : MidiRemotePanel::Listener
    {
        void TabChanged() override { ++changes; }
        int changes = 0;
    } counter;
    panel->AddListener (&counter);
    panel->setCurrentTabIndex (MidiRemotePanel::TAB_LOOPER);
    EXPECT_EQ (counter.changes, 1);
    EXPECT_NE (panel->FindControl (1, 1287), nullptr);
    EXPECT_EQ (panel->FindControl (1, 88), nullptr) << "Tempo Tap lives on the Other tab";
    // The parameter exists on this tab, so null here shows that the effect id has to match as
    // well.
    EXPECT_EQ (panel->FindControl (2, 1287), nullptr);
    std::vector<VEXLEffectParam*> polled;
    panel->GetCurrentTabControls (polled);
    EXPECT_EQ (polled.size(), 7u);

    panel->setCurrentTabIndex (MidiRemotePanel::TAB_OTHER);
    EXPECT_EQ (counter.changes, 2);
    EXPECT_NE (panel->FindControl (1, 88), nullptr);
    EXPECT_EQ (panel->FindControl (1, 1287), nullptr);

    // The synchronous call reaches listeners at once, so no message loop has to run before the
    // count is read.
    panel->GetTabControls (MidiRemotePanel::TAB_OTHER)[0]->sendSynchronousChangeMessage();
    EXPECT_EQ (r.listener.changes, 1) << "rows report to the editor's listener";
    // The counter is declared after the panel and so destroyed before it; removing it keeps the
    // panel from holding a dangling listener.
    panel->RemoveListener (&counter);
}
