/*
 * Checks how the command target reacts to numbered device events. An operation begins with one
 * code and ends with the next, and the target uses these to keep its idle flag, lock the preset
 * picker and resume commands that were waiting for names. A test invokes a command, sends codes
 * through Notify and reads the call logs of the fake device, picker, panels and dialogs.
 * GetPickerMode shows the stage: 0 no picker, 1 choosing a preset, 2 waiting for names, 3 choosing
 * where to save a copy.
 */
#include "app/commands/DeviceNotificationRules.h"

#include "support/CommandTargetRig.h"
#include "support/RecordingPicker.h"

#include <cstring>

#include <gtest/gtest.h>

namespace
{
/** The rig with a picker and the device's identity read (code 4). */
struct NotifiedRig : TargetRig
{
    NotifiedRig()
    {
        panels.picker = &picker;
        Notify (4);
    }
    void Notify (int code)
    {
        device.Tell (code);
    }
    // Gives the device `count` names while it claims `of` presets; fewer names than presets makes
    // the list incomplete. The trailing spaces let the tests see that names are trimmed for
    // display.
    void Names (int count, int of)
    {
        device.presetNames.clear();
        for (int i = 0; i < count; ++i)
            device.presetNames.add ("Preset " + juce::String (i) + "  ");
        device.presetCount = of;
    }
    int Count (const juce::StringArray& calls, const juce::String& call) const
    {
        int n = 0;
        for (const auto& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
    RecordingPicker picker;
};
} // namespace

TEST (DeviceNotifications, BusyOperationsClearTheIdleFlagAndTheirEndsSetIt)
{
    // Each code here begins an operation and code + 1 ends it: 19 clears the flag and 20 sets it.
    // The starting flag passed in is the opposite of the expected answer, so a rule that merely
    // returned it would fail.
    const int begins[] = { 3, 7, 9, 15, 19, 21, 29, 35, 37, 39, 41, 43, 49, 81, 111, 115, 117 };
    for (int code : begins)
    {
        EXPECT_FALSE (IsDeviceIdleAfter (code, true)) << code;
        EXPECT_TRUE (IsDeviceIdleAfter (code + 1, false)) << code + 1;
    }
    EXPECT_TRUE (IsDeviceIdleAfter (1, false));
    // These codes hand the flag back unchanged, whichever way it stood. 23 and 24 are among them,
    // although 24 also ends the NAM model refresh that the librarian waits for.
    for (int other : { 0, 2, 5, 6, 23, 24, 31, 113, 119, 200 })
    {
        EXPECT_TRUE (IsDeviceIdleAfter (other, true)) << other;
        EXPECT_FALSE (IsDeviceIdleAfter (other, false)) << other;
    }

    // The target follows the rule, and its commands follow the flag.
    NotifiedRig rig;
    rig.Notify (19);
    EXPECT_FALSE (rig.target->IsDeviceIdle());
    EXPECT_FALSE (rig.target->TakeSnapshot().deviceIdle);
    rig.Notify (23);
    EXPECT_FALSE (rig.target->IsDeviceIdle());
    rig.Notify (20);
    EXPECT_TRUE (rig.target->IsDeviceIdle());
}

TEST (DeviceNotifications, ThePresetListWaitsForTheNamesOnceThenShowsWhatThereIs)
{
    NotifiedRig rig;
    // Three names out of four presets: the command asks for a refresh and waits in mode 2 instead
    // of showing a partial list.
    rig.Names (3, 4);
    rig.target->InvokeCommand (1117);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("RefreshPresetNames"));
    EXPECT_EQ (rig.target->GetPickerMode(), 2);
    EXPECT_FALSE (rig.picker.shown);

    rig.Notify (19);
    EXPECT_EQ (rig.picker.calls.strings.getLast(), "SetEnabledAll 0");
    rig.Notify (20); // still one short: shown all the same, no second refresh
    // Still 1 after the end code. Asking again while a name is missing would loop for as long as
    // the device comes up short.
    EXPECT_EQ (rig.Count (rig.device.calls, "RefreshPresetNames"), 1);
    ASSERT_TRUE (rig.picker.shown);
    EXPECT_EQ (rig.picker.items.size(), 3u);
    EXPECT_EQ (rig.target->GetPickerMode(), 1);
    EXPECT_TRUE (rig.picker.calls.contains ("ShowManageButton 1"));
    EXPECT_TRUE (rig.picker.calls.contains ("ShowSaveCancelButtons 0"));
    EXPECT_TRUE (rig.picker.calls.contains ("SetColorAssignMode 1 0"));

    // A refresh while the list is shown rebuilds it.
    rig.Names (4, 4);
    rig.Notify (20);
    EXPECT_EQ (rig.picker.items.size(), 4u);
    EXPECT_EQ (rig.target->GetPickerMode(), 1);
}

TEST (DeviceNotifications, PresetItemsNumberFromTheBaseWithTwoSpacesAround)
{
    NotifiedRig rig;
    // With all 512 names present the picker opens at once, with no refresh in between.
    rig.Names (512, 512);
    rig.device.presetNames.set (7, "<EMPTY>");
    rig.device.statusValid = true;
    // Preset 3 is current and edited, which gives it the red name and the marker. Numbers start at
    // 0 and are padded to three digits, so the item at index 7, here an empty preset in grey,
    // would read 007.
    rig.device.status.preset = 3;
    rig.device.status.edited = 1;
    rig.target->InvokeCommand (1117);
    ASSERT_EQ (rig.picker.items.size(), 512u);
    EXPECT_EQ (rig.picker.items[0].number, "  000  ");
    EXPECT_EQ (rig.picker.items[511].number, "  511  ");
    EXPECT_EQ (rig.picker.items[5].name, "Preset 5");
    EXPECT_EQ (rig.picker.value, 3);
    EXPECT_TRUE (rig.picker.items[3].hasNameColour);
    EXPECT_EQ (rig.picker.items[3].nameColour, juce::Colour (0xFFFF0000));
    EXPECT_TRUE (rig.picker.items[3].numberMarker);
    EXPECT_EQ (rig.picker.items[7].nameColour, juce::Colour (0xFF666666));
    EXPECT_FALSE (rig.picker.items[4].hasNameColour);
}

TEST (DeviceNotifications, ChoosingAPresetChangesToItAndClosesUnlessPinned)
{
    NotifiedRig rig;
    rig.Names (4, 4);
    rig.picker.sortAlpha = true;
    rig.target->InvokeCommand (1117);
    rig.picker.pinned = true;
    // The first argument is the picker's answer: 2 chooses the preset in the second argument, 3
    // asks for a refresh and 4 opens Manage. While pinned, the preset changes but the picker stays
    // open.
    rig.picker.Answer (2, 2);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("ChangePreset 2"));
    EXPECT_FALSE (rig.picker.calls.contains ("Close"));
    EXPECT_TRUE (rig.settings.m_presetPickerSort) << "the picker's toggles go into the settings";
    rig.picker.pinned = false;
    rig.picker.Answer (2, 1);
    EXPECT_TRUE (rig.picker.calls.contains ("Close"));
    EXPECT_EQ (rig.target->GetPickerMode(), 0);

    rig.target->InvokeCommand (1117);
    rig.picker.Answer (3);
    EXPECT_EQ (rig.device.calls.strings.getLast(), "RefreshPresetNames");
    rig.picker.Answer (4);
    EXPECT_EQ (rig.target->GetPickerMode(), 0);
    EXPECT_EQ (rig.target->performed.getLast(), 1302) << "Manage runs Manage Presets";
}

TEST (DeviceNotifications, SaveACopyAsksAndNoKeepsThePickerOpen)
{
    NotifiedRig rig;
    rig.Names (12, 12);
    // Spaces around a name are dropped in the question, so this one reads "Five". The next name is
    // blank and becomes "[unnamed]".
    rig.device.presetNames.set (5, "  Five ");
    rig.device.presetNames.set (6, "   ");
    rig.device.statusValid = true;
    std::strcpy (rig.device.status.name, "Lead Tone ");
    rig.target->InvokeCommand (1119);
    EXPECT_EQ (rig.target->GetPickerMode(), 3);
    EXPECT_TRUE (rig.picker.calls.contains ("ShowManageButton 0"));
    EXPECT_TRUE (rig.picker.calls.contains ("ShowSaveCancelButtons 1"));

    // The reply is queued first, because the confirmation is asked and answered inside Answer. A
    // No must leave everything as it was: nothing saved, picker open, mode still 3, so that
    // another preset can be chosen.
    rig.dialogs.AnswerNext (false);
    rig.picker.Answer (2, 5);
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Confirm Save To");
    EXPECT_EQ (rig.dialogs.LastText(), "Are you sure you want to replace preset (005) \"Five\" with \"Lead Tone\"?");
    EXPECT_TRUE (rig.device.calls.isEmpty());
    EXPECT_FALSE (rig.picker.calls.contains ("Close"));
    EXPECT_EQ (rig.target->GetPickerMode(), 3);

    rig.dialogs.AnswerNext (true);
    // Clears the current preset's name as well, so both names in the next question fall back to
    // "[unnamed]".
    std::memset (rig.device.status.name, 0, sizeof (rig.device.status.name));
    rig.picker.Answer (2, 6);
    EXPECT_EQ (rig.dialogs.LastText(), "Are you sure you want to replace preset (006) \"[unnamed]\" with \"[unnamed]\"?");
    EXPECT_EQ (rig.device.calls, juce::StringArray ("SavePreset 6"));
    EXPECT_TRUE (rig.picker.calls.contains ("Close"));
    EXPECT_EQ (rig.target->GetPickerMode(), 0);
}

TEST (DeviceNotifications, TwoCommandsWaitingOnOneRefreshAreServedByTwoEnds)
{
    NotifiedRig rig;
    rig.Names (2, 4);
    // Each command asks for its own refresh, hence two calls. The first end code serves 1304 with
    // its dialog and the second serves 1310; a third finds nobody waiting.
    rig.target->InvokeCommand (1304); // preset list export
    rig.target->InvokeCommand (1310); // preset exchange
    EXPECT_EQ (rig.Count (rig.device.calls, "RefreshPresetNames"), 2);

    rig.Names (4, 4);
    rig.Notify (20);
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (rig.dialogs.GetShown()[0].title, "Export Preset List");
    EXPECT_FALSE (rig.panels.calls.joinIntoString (",").contains ("ShowSharewell"));
    rig.Notify (20);
    EXPECT_EQ (rig.panels.calls.strings.getLast(), "ShowSharewell 16 512 0");
    rig.Notify (20);
    EXPECT_EQ (rig.dialogs.GetShown().size(), 1u) << "each waiter is served once";
}

TEST (DeviceNotifications, TheSharewellNeedsTheIdentityRead)
{
    // Uses the plain TargetRig, so code 4 has not been sent. With no preset count, 1310 does
    // nothing at all: no refresh is asked for and no panel opens.
    TargetRig rig;
    rig.device.presetCount = 0;
    rig.target->InvokeCommand (1310);
    EXPECT_TRUE (rig.device.calls.isEmpty());
    EXPECT_TRUE (rig.panels.calls.isEmpty());
}

TEST (DeviceNotifications, TheLibrarianReopensOnItsTabWhenItsRefreshEnds)
{
    // Kinds 1 and 2 share a refresh and its end code 22 but reopen different tabs, so the tab must
    // be remembered from the change, not worked out from the code. Kind and tab differ too: kind 4
    // reopens tab 3.
    const struct { int kind, endCode; const char* refresh; const char* reopen; } cases[] = {
        { 0, 20, "RefreshPresetNames", "ShowManager 0" },
        { 1, 22, "RefreshCabinetNames 0", "ShowManager 1" },
        { 2, 22, "RefreshCabinetNames 0", "ShowManager 2" },
        { 4, 24, "RefreshNamModels", "ShowManager 3" },
    };
    for (const auto& c : cases)
    {
        NotifiedRig rig;
        rig.target->OnRackholdContentChanged (c.kind);
        EXPECT_EQ (rig.device.calls, juce::StringArray (c.refresh)) << c.kind;
        rig.Notify (c.endCode);
        EXPECT_EQ (rig.panels.calls, juce::StringArray ({ "CloseDialogs", c.reopen })) << c.kind;
        rig.Notify (c.endCode); // still pending until the librarian says it closed
        // Each end code adds two calls, CloseDialogs and ShowManager, so two ends make 4. After
        // OnRackholdClosed the count must stay at 4.
        EXPECT_EQ (rig.panels.calls.size(), 4) << c.kind;
        rig.target->OnRackholdClosed();
        rig.Notify (c.endCode);
        EXPECT_EQ (rig.panels.calls.size(), 4) << c.kind;
    }
    NotifiedRig rig;
    // Between them, kinds 3 and 5 cause a single LibraryLoad and leave the pending tab at 0.
    rig.target->OnRackholdContentChanged (3);
    rig.target->OnRackholdContentChanged (5);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("LibraryLoad"));
    EXPECT_EQ (rig.target->GetPendingLibrarianTab(), 0);
}

TEST (DeviceNotifications, DefinitionsAndCabNamesEndingSaveTheCacheAndTheEditorVersion)
{
    NotifiedRig rig;
    // Starts at 0 so that the stored version can be seen to come from the end code 16, which also
    // saves the cache and unlocks the picker.
    rig.settings.m_editorVersion = 0;
    rig.Notify (16);
    EXPECT_EQ (rig.device.calls, juce::StringArray ("SaveEffectDefinitionCache"));
    EXPECT_EQ (rig.settings.m_editorVersion, 69383);
    EXPECT_EQ (rig.picker.calls.strings.getLast(), "SetEnabledAll 1");
    rig.Notify (21);
    EXPECT_EQ (rig.picker.calls.strings.getLast(), "SetEnabledAll 0");
}

TEST (DeviceNotifications, OtherBroadcastersAreIgnored)
{
    NotifiedRig rig;
    juce::ChangeBroadcaster stranger;
    DeviceEvent begin;
    begin.code = 19;
    // An event is waiting in the queue, so a target that acted on a callback from another source,
    // or from null, would take the 19 and stop being idle.
    rig.device.events.Post (begin); // posted, not yet told
    rig.target->changeListenerCallback (&stranger);
    rig.target->changeListenerCallback (nullptr);
    EXPECT_TRUE (rig.target->IsDeviceIdle());
    EXPECT_TRUE (rig.picker.calls.isEmpty());
}

TEST (DeviceNotifications, EachEventIsActedOnInOrderWhileTheTargetHasAWindow)
{
    NotifiedRig rig;
    auto post = [&rig] (int code) {
        DeviceEvent event;
        event.code = code;
        rig.device.events.Post (event);
    };
    // A refresh's begin and end posted before either is told: both are acted on.
    post (19);
    post (20);
    ASSERT_TRUE (rig.device.events.DeliverNext());
    EXPECT_FALSE (rig.target->IsDeviceIdle());
    EXPECT_EQ (rig.picker.calls.strings.getLast(), "SetEnabledAll 0");
    ASSERT_TRUE (rig.device.events.DeliverNext());
    EXPECT_TRUE (rig.target->IsDeviceIdle());
    EXPECT_EQ (rig.picker.calls.strings.getLast(), "SetEnabledAll 1");

    // Without a window the target hears nothing; given one again, it hears again.
    rig.target->SetMainWindow (nullptr);
    rig.device.Tell (19);
    EXPECT_TRUE (rig.target->IsDeviceIdle());
    rig.target->SetMainWindow (&rig.window);
    rig.device.Tell (19);
    EXPECT_FALSE (rig.target->IsDeviceIdle());
}
