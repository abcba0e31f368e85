/*
 * Runs the editor's start-up and its handling of settings with a fake shell and a device whose
 * identity is set by hand. Of the notification codes used, 8 ends the start-up, where the editor
 * either uses saved definitions or queues a read of all of them, 15 tells that such a read begins,
 * and 25 that a preset change begins. Messages to the user collect in shell.bubbles and queued
 * actions in shell.actions. Further tests follow preferences to the page controls and the overview
 * labels.
 */
#include "editor/block/EditorDeviceSetup.h"

#include "editor/controls/Vort3RotaryKnob.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/EditorToolsRig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
struct SetupRig : EditorToolsRig
{
    SetupRig()
    {
        // Model, version and build text are the ones WriteCache uses, so the file it writes
        // belongs to this device.
        DEVICE_INFO info;
        info.model = 0x10;
        info.major = 28;
        info.minor = 5;
        std::memcpy (info.text, "build 7", 7);
        dm.m_identity.SetVersion (info, true);
        panels.config.m_effectDefsDir = panels.home.Get().getFullPathName();
    }

    /** A definitions cache of this device in the settings' folder. */
    void WriteCache()
    {
        // Holds the least that counts as a cache: one parameter with one named value. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        Vort3EffectManager cache;
        // The build first: a new build text drops the lists held.
        cache.SetFirmwareVersion (28, 5);
        cache.SetFirmwareBuildText ("build 7", 7);
        PARAM_DEFINITION d;
        d.paramId = 0;
        d.bits = 0x10;
        d.highLimit = 3;
        d.multiplier = 1;
        d.resolution = 1;
        d.flags = 0x8000;
        cache.StoreParamDefinition (kAmp, d);
        ASSERT_TRUE (cache.AppendValueString (kAmp, 0, "Clean"));
        ASSERT_TRUE (cache.WriteEffectCache (panels.config.m_effectDefsDir, 0x10, 28, 5));
        // A second manager reads the file back, so a bad write fails here and not later as an
        // unexpected read of all definitions.
        Vort3EffectManager check;
        ASSERT_TRUE (check.ReadEffectCache (panels.config.m_effectDefsDir, 0x10, 28, 5));
        ASSERT_TRUE (check.HasValueLists());
    }

    // The event that closes a read of all definitions; the tests send it before they begin another
    // read or leave the rig.
    static DeviceEvent EndOfRead()
    {
        DeviceEvent e;
        e.op = DeviceOp::QueryAllParamDefinitions;
        e.phase = DevicePhase::End;
        return e;
    }

    // Compares addresses, so it finds this very operation object and not another of the same kind.
    bool Queued (PresetStateMachine& op) const
    {
        const auto all = dm.m_operationQueue.GetNewestFirst();
        return std::find (all.begin(), all.end(), &op) != all.end();
    }
};
} // namespace

TEST (EditorDeviceSetup, AnEmptyCacheReadsEveryDefinitionAndTellsTheUser)
{
    SetupRig r;
    // No cache was written, so the end of the start-up has to queue the full read, which shows as
    // action 1.
    r.editor->OnDeviceNotification (8);
    EXPECT_EQ (r.shell.actions, std::vector<int> ({ 1 }));
    EXPECT_EQ (r.editor->GetDeviceInfo().major, 28u);
    EXPECT_EQ (r.editor->GetCodec().GetModel(), 0x10);
    r.editor->OnDeviceNotification (8);
    EXPECT_EQ (r.shell.actions.size(), 1u) << "queued once";
    // Queuing alone tells the user nothing; the bubble comes with notification 15, when the read
    // begins.
    EXPECT_TRUE (r.shell.bubbles.empty());
    r.editor->OnDeviceNotification (15);
    ASSERT_EQ (r.shell.bubbles.size(), 1u);
    EXPECT_TRUE (r.shell.bubbles[0].first.startsWith ("Reading Block Definitions...\n\n"));
    EXPECT_EQ (r.shell.bubbles[0].second, 10000);
}

// The reason belongs to the read the editor starts itself; a read the user asked for
// (Refresh Block Definitions) says only that it reads.
TEST (EditorDeviceSetup, OnlyTheEditorsOwnReadGivesItsReason)
{
    const juce::String reason ("This occurs when saved definitions do not match");
    {
        SetupRig r;
        // The file, the cab name lists and the editor version all have to fit, or the editor would
        // queue a read of its own and the bubble below would carry the reason.
        r.WriteCache();
        r.dm.m_hasUserCabNameLists = true;
        r.panels.config.m_editorVersion = kEditorVersionCode;
        r.editor->OnDeviceNotification (8);
        ASSERT_TRUE (r.shell.actions.empty()) << "the cache was used";
        r.editor->OnDeviceNotification (15); // the user's read begins
        ASSERT_EQ (r.shell.bubbles.size(), 1u);
        EXPECT_EQ (r.shell.bubbles[0].first, "Reading Block Definitions...");
        r.editor->OnDeviceEvent (SetupRig::EndOfRead());
    }

    SetupRig stale; // one rig at a time: each has the process's clock
    stale.editor->OnDeviceNotification (8);
    stale.editor->OnDeviceNotification (15);
    ASSERT_EQ (stale.shell.bubbles.size(), 1u);
    EXPECT_TRUE (stale.shell.bubbles[0].first.contains (reason)) << stale.shell.bubbles[0].first;
    stale.editor->OnDeviceEvent (SetupRig::EndOfRead());
    // Emptied so that the first bubble below belongs to the second read.
    stale.shell.bubbles.clear();
    stale.editor->OnDeviceNotification (15); // a later read: the user's
    ASSERT_FALSE (stale.shell.bubbles.empty());
    EXPECT_FALSE (stale.shell.bubbles[0].first.contains (reason)) << stale.shell.bubbles[0].first;
}

TEST (EditorDeviceSetup, CachedDefinitionsAreUsedOnlyWhenEverythingAgrees)
{
    struct Case
    {
        bool cache, cabLists;
        int editorVersion;
        bool globalOption;
        bool readAll;
    };
    // The first row is the one where everything agrees; each row after it spoils a single
    // condition, which is enough to bring on the full read.
    const Case cases[] = {
        { true, true, kEditorVersionCode, false, false },
        { true, true, 69382, false, true },            // saved by another editor version
        { true, true, kEditorVersionCode, true, true }, // Global 14654 is set
        { true, false, kEditorVersionCode, false, true },
        { false, true, kEditorVersionCode, false, true },
    };
    for (const auto& c : cases)
    {
        SetupRig r;
        if (c.cache)
            r.WriteCache();
        r.dm.m_hasUserCabNameLists = c.cabLists;
        r.panels.config.m_editorVersion = c.editorVersion;
        r.dm.m_identity.SetGlobalOption (c.globalOption);
        // With this on, one of two things is queued: the full read, or the refresh of preset names
        // alone when the cache can be used.
        r.panels.config.m_readPresetsAtStartup = true;
        r.editor->OnInitializationDone();
        // The file is loaded whenever it exists, even if the definitions are then read anew: the
        // second row has value lists and still queues the read.
        EXPECT_EQ (r.panels.effects.HasValueLists(), c.cache) << "the cache was read";
        EXPECT_EQ (r.shell.actions.size() == 1, c.readAll) << c.cache << c.cabLists << c.editorVersion << c.globalOption;
        EXPECT_EQ (r.Queued (r.dm.m_opRefreshPresetNames), ! c.readAll) << "names alone when the cache holds";
    }
}

TEST (EditorDeviceSetup, APortChangeIsTakenOnceOnEitherPath)
{
    // The start-up branches on whether the cache can be used, and both branches have to clear the
    // flag, or the same port change would be taken again.
    for (const bool cached : { true, false })
    {
        SetupRig r;
        if (cached)
            r.WriteCache();
        r.dm.m_hasUserCabNameLists = true;
        r.panels.config.m_editorVersion = kEditorVersionCode;
        r.panels.config.m_midiPortsChanged = true;
        r.editor->OnInitializationDone();
        EXPECT_FALSE (r.panels.config.m_midiPortsChanged) << cached;
    }
    SetupRig r;
    DEVICE_INFO invalid;
    // Without valid device information the start-up stops early. The flag must then stay set, so
    // that the port change is still there for a later start-up.
    r.dm.m_identity.SetVersion (invalid, false);
    r.panels.config.m_midiPortsChanged = true;
    r.editor->OnInitializationDone();
    EXPECT_TRUE (r.shell.actions.empty()) << "nothing prepared without device information";
    EXPECT_TRUE (r.panels.config.m_midiPortsChanged);
}

TEST (EditorDeviceSetup, PreferencesReachThePageControls)
{
    SetupRig r;
    r.editor->SelectBlock (kAmp, false);
    // These pointers are borrowed from the editor, so they hold only as long as its page does; no
    // other block may be selected while they are in use.
    std::vector<VEXLEffectParam*> controls;
    for (const auto& c : r.editor->GetControls())
        controls.push_back (c.get());
    ASSERT_FALSE (controls.empty());

    struct Wheel
    {
        int mode;
        bool startReversed;
        bool reversed, enabled;
    };
    // Mode 1 gives the normal direction and 2 the reversed one. Mode 3 switches the wheel off and
    // keeps the direction, as its two rows with opposite starts show, and 7 is expected to change
    // nothing.
    const Wheel wheels[] = { { 1, true, false, true }, { 2, false, true, true }, { 3, true, true, false },
                             { 3, false, false, false }, { 7, true, true, true } };
    for (const auto& w : wheels)
    {
        for (auto* c : controls)
        {
            // Each case begins from a known state; otherwise the wheel that mode 3 switched off
            // would still be off for mode 7, which expects it on.
            c->SetMouseWheelReversed (w.startReversed);
            c->SetMouseWheelEnabled (true);
        }
        r.panels.config.m_mouseScrolling = w.mode;
        r.editor->ApplyMouseWheelMode();
        for (auto* c : controls)
        {
            EXPECT_EQ (c->IsMouseWheelReversed(), w.reversed) << w.mode;
            EXPECT_EQ (c->IsMouseWheelEnabled(), w.enabled) << w.mode;
        }
    }

    Vort3RotaryKnob* knob = nullptr;
    for (auto* c : controls)
        if ((knob = dynamic_cast<Vort3RotaryKnob*> (GetControlComponent (c))) != nullptr)
            break;
    ASSERT_NE (knob, nullptr);
    // Setting 0 comes after 2, so full contrast has to be set again and not merely left in place.
    // 3 gives full contrast too.
    const std::pair<int, float> contrasts[] = { { 1, 0.5f }, { 2, 0.75f }, { 0, 1.0f }, { 3, 1.0f } };
    for (const auto& [setting, factor] : contrasts)
    {
        r.panels.config.m_knobContrast = setting;
        r.editor->ApplyKnobContrast();
        EXPECT_FLOAT_EQ (knob->GetContrast(), factor) << setting;
    }
}

TEST (EditorDeviceSetup, NameCharMaskReachesTheOverviewLabels)
{
    // The using declaration lets the test call UseCharMask, so it can ask a label directly whether
    // the mask arrived.
    struct MaskedLabel : VEXLLabelComponent
    {
        using DimmedText::UseCharMask;
    } preset, scene3;
    SetupRig r; // after the labels: the overview lets go of them first
    EditorOverview::LABELS labels;
    labels.presetName = &preset;
    // Scenes count from 0 here, so this is the third one; a label further along the array shows
    // that the mask goes beyond the first scene.
    labels.sceneNames[2] = &scene3;
    r.editor->GetOverview().SetLabels (labels);
    r.editor->SetNameCharMask (true);
    EXPECT_TRUE (preset.UseCharMask());
    EXPECT_TRUE (scene3.UseCharMask());
    r.editor->SetNameCharMask (false);
    EXPECT_FALSE (scene3.UseCharMask());
}

TEST (EditorDeviceSetup, TheDeviceEventsAreTakenEachInOrderWhileTheEditorIsOpen)
{
    SetupRig r;
    r.editor->SelectBlock (kAmp, false);
    // Read-only labels stay enabled; a control the user sets is enabled and disabled.
    auto* control = r.FindControl ([] (VEXLEffectParam& c) {
        // The last condition matters for what follows: the component is used below without another
        // check for null.
        return c.GetParamId() != 0xFFFF && dynamic_cast<VEXLLabelComponent*> (&c) == nullptr && GetControlComponent (&c) != nullptr;
    });
    ASSERT_NE (control, nullptr);
    auto* component = GetControlComponent (control);
    ASSERT_TRUE (component->isEnabled());
    // The definition read's notice, a preset change's begin (disables) and the end of the
    // start-up (enables, queues the read), all posted before the first is told.
    for (const int code : { 15, 25, 8 })
        r.dm.SetNotification (code, 0, 0);
    // Each call delivers one waiting event, and the loop ends when none is left. If only the
    // newest were kept, the bubble from 15 would be missing below.
    while (r.dm.TakeNotificationPending())
        ;
    ASSERT_EQ (r.shell.bubbles.size(), 1u);
    EXPECT_TRUE (r.shell.bubbles[0].first.startsWith ("Reading Block Definitions..."));
    EXPECT_EQ (r.shell.actions, std::vector<int> ({ 1 }));
    EXPECT_TRUE (component->isEnabled()) << "the start-up's end came last";

    // The last two events again, the other way round: 8 enables and 25 then disables, so the
    // result shows that they are taken in the order posted.
    r.dm.SetNotification (8, 0, 0);
    r.dm.SetNotification (25, 0, 0);
    while (r.dm.TakeNotificationPending())
        ;
    EXPECT_FALSE (component->isEnabled()) << "the preset change's begin came last";

    // Destroys the editor while the device manager lives on and can still post. The count below
    // stays at the one bubble from the first round.
    r.editor.reset();
    r.dm.SetNotification (15, 0, 0);
    while (r.dm.TakeNotificationPending())
        ;
    EXPECT_EQ (r.shell.bubbles.size(), 1u) << "a closed editor is told nothing";
}
