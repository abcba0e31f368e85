/*
 * Drives a ParamBatchSetter against a fake picker and a fake device that record what they are
 * asked, so no window or unit is needed. Start shows the picker at once when the device's names
 * are complete; otherwise it asks for them and waits for the event that ends the reading. Answer
 * then plays the user's part through the listener the setter registered, and a chosen result ends
 * in one BatchSetParameter. The setter is declared after the fakes it points to, so it is
 * destroyed first and can still close the picker.
 */
#include "device/manager/ParamBatchSetter.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/TempFolder.h"
#include "support/TellDeviceEvent.h"

#include <gtest/gtest.h>

namespace
{
struct FakePicker final : ParamBatchPicker
{
    juce::ChangeBroadcaster& GetBroadcaster() override { return broadcaster; }
    void ShowPicker (juce::ChangeListener* l, const std::vector<PICKER_ITEM>& i,
                     const std::vector<std::pair<juce::String, int>>& b, int current, bool presets,
                     const juce::String& search) override
    {
        listener = l;
        items = i;
        banks = b.size();
        currentValue = current;
        presetsMode = presets;
        searchText = search;
        ++shown;
        // Back to -1 on each showing: a 0 or 1 read later must come from a call made after
        // ShowPicker, so setting the buttons too early would fail the test.
        saveCancel = manage = refresh = rename = -1;
    }
    int GetResultItems (juce::Array<int32_t>& out) override
    {
        out = selected;
        return result;
    }
    void ClosePicker() override
    {
        // Without a listener a later Answer stops at its assertion instead of calling a setter
        // that has closed the picker or is gone.
        listener = nullptr;
        ++closed;
    }
    void ShowSaveCancelButtons (bool s) override { saveCancel = s; }
    void ShowManageButton (bool s) override { manage = s; }
    void ShowRefreshButton (bool s) override { refresh = s; }
    void SetRenameEnabled (bool e) override { rename = e; }

    /** The user's answer, reported as the window does. */
    void Answer (int r, juce::Array<int32_t> chosen = {})
    {
        // Result and selection are stored first because the listener may ask for them from inside
        // the callback.
        result = r;
        selected = chosen;
        ASSERT_NE (listener, nullptr);
        listener->changeListenerCallback (&broadcaster);
    }

    juce::ChangeBroadcaster broadcaster;
    juce::ChangeListener* listener = nullptr;
    std::vector<PICKER_ITEM> items;
    size_t banks = 0;
    int currentValue = -1, shown = 0, closed = 0, result = 0;
    int saveCancel = -1, manage = -1, refresh = -1, rename = -1;
    bool presetsMode = false;
    juce::String searchText = "unset";
    juce::Array<int32_t> selected;
};

struct FakeDevice final : ParamBatchDevice
{
    DeviceEvents& GetEvents() override { return events; }
    bool GetDeviceVersion (DEVICE_INFO& out, bool) const override
    {
        out.model = model;
        out.major = 20;
        return true;
    }
    bool GetDeviceLimits (DEVICE_CAPS& out) const override
    {
        // The count that the number of names is held against: 512 names of 1024 are incomplete, 4
        // of 4 are complete.
        out.words[4] = (uint16_t) presetCount;
        return true;
    }
    void GetPresetNames (juce::StringArray& out) const override { out = names; }
    // Only counts the request. The test plays the rest itself, with Fill for the new names and
    // Notify for the end.
    bool RefreshPresetNames() override { ++refreshes; return true; }
    bool GetCurrentPreset (int32_t& out) const override { out = current; return true; }
    bool BatchSetParameter (const juce::Array<int32_t>& p, int32_t channel, const PARAM_SET& param) override
    {
        presets = p;
        batchChannel = channel;
        batchParam = param;
        ++batches;
        return true;
    }

    /** The end of an operation, as the main window's tick tells it. */
    void Notify (int32_t code) { TellDeviceCode (events, code); }

    // Replaces the whole list. The names are padded with spaces on purpose: "  Preset 7 " has to
    // reach the picker as "Preset 7".
    void Fill (int count)
    {
        names.clear();
        for (int i = 0; i < count; ++i)
            names.add ("  Preset " + juce::String (i) + " ");
    }

    DeviceEvents events;
    uint8_t model = 0x10;
    int presetCount = 1024, refreshes = 0, batches = 0, current = 5;
    juce::StringArray names;
    juce::Array<int32_t> presets;
    int32_t batchChannel = 0;
    PARAM_SET batchParam;
};

// Each field gets a different number, so two fields swapped on the way to the device would show.
PARAM_SET Param()
{
    PARAM_SET p;
    p.effectId = 58;
    p.paramId = 3;
    p.action = 82;
    p.value = 0.75f;
    return p;
}

// The order of the members matters: config is built from the folder that home makes, and is
// destroyed before that folder.
struct Rig
{
    TempFolder home;
    Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    FakePicker picker;
    FakeDevice device;
};
} // namespace

TEST (ParamBatchSetter, IncompleteNamesAreReadAgainBeforeThePickerShows)
{
    Rig r;
    r.device.Fill (512);
    ParamBatchSetter setter (&r.picker, &r.device, &r.config);
    setter.Start (Param(), -1);
    EXPECT_EQ (r.device.refreshes, 1);
    EXPECT_EQ (r.picker.shown, 0);
    EXPECT_TRUE (setter.IsWaitingForNames());

    r.device.Fill (1024);
    r.device.Notify (21); // another operation's end
    // The names are already complete at this point, so only the check of the event's code keeps
    // the picker closed.
    EXPECT_EQ (r.picker.shown, 0);
    r.device.Notify (ParamBatchSetter::kRefreshPresetNamesEnded);
    EXPECT_EQ (r.picker.shown, 1);
    EXPECT_EQ (r.picker.items.size(), 1024u) << "the names were read again";
    // The wait ends with the first matching event; a second one must not open the picker again.
    r.device.Notify (ParamBatchSetter::kRefreshPresetNamesEnded);
    EXPECT_EQ (r.picker.shown, 1);
}

TEST (ParamBatchSetter, CompleteNamesShowThePickerAtOnce)
{
    Rig r;
    r.device.Fill (1024);
    // The colour is stored under the trimmed name, so it is found only if the setter trims the
    // device's name before looking it up.
    r.config.GetColorAssignments().SetColor (0, "Preset 7", 3);
    ParamBatchSetter setter (&r.picker, &r.device, &r.config);
    setter.Start (Param(), 2);
    EXPECT_EQ (r.device.refreshes, 0);
    ASSERT_EQ (r.picker.shown, 1);
    EXPECT_TRUE (setter.IsPickerShown());

    EXPECT_EQ (r.picker.listener, &setter);
    EXPECT_EQ (r.picker.banks, 0u);
    EXPECT_EQ (r.picker.currentValue, 5);
    EXPECT_TRUE (r.picker.presetsMode);
    EXPECT_EQ (r.picker.searchText, "");
    EXPECT_EQ (r.picker.saveCancel, 1);
    EXPECT_EQ (r.picker.manage, 0);
    EXPECT_EQ (r.picker.refresh, 0);
    EXPECT_EQ (r.picker.rename, 1);

    const auto& item = r.picker.items[7];
    EXPECT_EQ (item.number, 7);
    EXPECT_EQ (item.text2, "Preset 7");
    EXPECT_EQ (item.justification1, 33);
    EXPECT_EQ (item.justification2, 33);
    EXPECT_TRUE (item.colourValid);
    EXPECT_EQ (item.colour, 3);
    EXPECT_EQ (r.picker.items[8].colour, 0);
    EXPECT_EQ (item.renameMaxLength, 31);
    // 127 - 32 = 95 characters, as many as ASCII has from the space to the tilde.
    EXPECT_EQ (item.renameCharacters.length(), 0x7F - 0x20);
}

TEST (ParamBatchSetter, LabelsStartAtThePresetNumberOffset)
{
    // The label is the index plus the offset, padded to four digits here: index 1023 gives "1024 "
    // with offset 1 and "1023 " with offset 0.
    struct Case { uint16_t offset; const char* first; const char* last; };
    for (const auto& c : { Case { 1, "0001 ", "1024 " }, Case { 0, "0000 ", "1023 " } })
    {
        Rig r;
        r.device.Fill (1024);
        r.config.m_presetNumberOffset = c.offset;
        ParamBatchSetter setter (&r.picker, &r.device, &r.config);
        setter.Start (Param(), 0);
        ASSERT_EQ (r.picker.items.size(), 1024u);
        EXPECT_EQ (r.picker.items.front().text1, c.first);
        EXPECT_EQ (r.picker.items.back().text1, c.last);
    }
}

TEST (ParamBatchSetter, ChosenPresetsGoToTheBatchSetInOrder)
{
    Rig r;
    r.device.Fill (1024);
    ParamBatchSetter setter (&r.picker, &r.device, &r.config);
    setter.Start (Param(), -1);
    r.picker.Answer (PICKER_CHOSEN, { 3, 7, 9 });

    EXPECT_EQ (r.device.batches, 1);
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ (r.device.presets, (juce::Array<int32_t> { 3, 7, 9 }));
    EXPECT_EQ (r.device.batchChannel, -1);
    EXPECT_EQ (r.device.batchParam.effectId, 58);
    EXPECT_EQ (r.device.batchParam.paramId, 3);
    EXPECT_EQ (r.device.batchParam.action, 82);
    EXPECT_FLOAT_EQ (r.device.batchParam.value, 0.75f);
    EXPECT_EQ (r.picker.closed, 1);
    EXPECT_FALSE (setter.IsPickerShown());
}

TEST (ParamBatchSetter, EveryOtherPickerResultEndsWithoutDeviceTraffic)
{
    for (const int result : { PICKER_NONE, PICKER_CANCELLED, PICKER_REFRESH, PICKER_MANAGE })
    {
        Rig r;
        r.device.Fill (1024);
        ParamBatchSetter setter (&r.picker, &r.device, &r.config);
        setter.Start (Param(), 0);
        // A preset is selected with every result, so it is the result code and not an empty
        // selection that holds the batch back.
        r.picker.Answer (result, { 1 });
        EXPECT_EQ (r.device.batches, 0);
        EXPECT_EQ (r.picker.closed, 1);
    }
}

TEST (ParamBatchSetter, SecondStartFillsThePickerAgainWithTheNewValue)
{
    Rig r;
    r.device.Fill (1024);
    ParamBatchSetter setter (&r.picker, &r.device, &r.config);
    setter.Start (Param(), 0);
    auto other = Param();
    other.value = 0.25f;
    // Starts again while the first picker is still open. The later parameter and channel replace
    // the earlier ones, and the single answer below applies to them.
    setter.Start (other, 1);
    EXPECT_EQ (r.picker.shown, 2);
    r.picker.Answer (PICKER_CHOSEN, { 4 });
    EXPECT_FLOAT_EQ (r.device.batchParam.value, 0.25f);
    EXPECT_EQ (r.device.batchChannel, 1);
}

TEST (ParamBatchSetter, DestroyedWhileShownClosesThePickerAndStopsListening)
{
    Rig r;
    // Begins with too few names so that the setter goes through its wait for the device's event
    // before it is destroyed.
    r.device.Fill (512);
    {
        ParamBatchSetter setter (&r.picker, &r.device, &r.config);
        setter.Start (Param(), 0);
        r.device.Fill (1024);
        r.device.Notify (ParamBatchSetter::kRefreshPresetNamesEnded);
        ASSERT_TRUE (setter.IsPickerShown());
    }
    EXPECT_EQ (r.picker.closed, 1);
    r.device.Notify (ParamBatchSetter::kRefreshPresetNamesEnded); // nobody listens any more
    EXPECT_EQ (r.picker.shown, 1);
}

TEST (ParamBatchSetter, WithoutDeviceOnlyStoresAndWithoutSettingsNumbersFromZero)
{
    FakePicker picker;
    ParamBatchSetter alone (&picker, nullptr, nullptr);
    alone.Start (Param(), 0);
    EXPECT_EQ (picker.shown, 0);

    FakeDevice device;
    device.Fill (4);
    // Four names for four presets count as complete, so the picker opens without a refresh.
    device.presetCount = 4;
    ParamBatchSetter setter (&picker, &device, nullptr);
    setter.Start (Param(), 0);
    ASSERT_EQ (picker.items.size(), 4u);
    EXPECT_EQ (picker.items[0].text1, "0 ");
    EXPECT_FALSE (picker.items[0].colourValid);
}

TEST (ParamBatchSetter, DeviceWithoutRecordsWaitsInsteadOfShowingAnEmptyPicker)
{
    Rig r;
    r.device.model = 0; // nothing read: the records count no presets
    r.device.presetCount = 0;
    ParamBatchSetter setter (&r.picker, &r.device, &r.config);
    // No names and a count of zero are equal, so comparing the two would call the list complete. A
    // count of zero has to mean that nothing is known yet.
    setter.Start (Param(), 0);
    EXPECT_EQ (r.picker.shown, 0);
    EXPECT_TRUE (setter.IsWaitingForNames());
}
