/*
 * Plays the picker's side of a two-way exchange. ShowPicker stores the listener and the offered
 * items, then a test calls Answer, which sets the result and notifies that listener, and the
 * listener reads the outcome through GetResult. Requests to change the picker's look are logged as
 * text in call order, with flags written as 0 or 1.
 */
#pragma once

#include "app/panels/PickerSlot.h"
#include "widgets/SlcItem.h"

#include <juce_events/juce_events.h>

/** The picker slot with a scripted result and every call recorded; Choose delivers the
    result to the listener as the picker window would. */
class RecordingPicker final : public PickerPlaceholder
{
public:
    juce::StringArray calls;
    std::vector<SLC_ITEM> items;
    int value = -1;
    bool pinned = false, sortAlpha = false, pedlBank = false, shown = false;
    int result = 0, first = 0;
    /* Not owned, and kept after Close, so it must still be alive whenever Answer is called. */
    juce::ChangeListener* listener = nullptr;
    juce::ChangeBroadcaster broadcaster;

    /** The user's answer: 1 closed, 2 chosen (item), 3 refresh, 4 manage. */
    void Answer (int code, int item = 0)
    {
        /* Both values are set before the callback, which runs inside this call and may read them
           at once. Before the first ShowPicker there is no listener and they are only stored. */
        result = code;
        first = item;
        if (listener != nullptr)
            listener->changeListenerCallback (&broadcaster);
    }

    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return &broadcaster; }
    void Close() override { calls.add ("Close"); shown = false; }
    void ShowPicker (juce::ChangeListener* l, const std::vector<SLC_ITEM>& i, const std::vector<PICKER_BANK>&,
                     int v, bool presets, const juce::String&) override
    {
        listener = l;
        items = i;
        value = v;
        shown = true;
        /* Three items, value -1 and presets on give "ShowPicker 3 -1 1". */
        calls.add ("ShowPicker " + juce::String ((int) i.size()) + " " + juce::String (v) + " " + juce::String ((int) presets));
    }
    int GetResult (int& item) override { item = first; return result; }
    bool IsPinned() override { return pinned; }
    bool IsSortAlphaOn() override { return sortAlpha; }
    bool IsPedlBankOn() override { return pedlBank; }
    void SetEnabledAll (bool on) override { calls.add ("SetEnabledAll " + juce::String ((int) on)); }
    void ShowManageButton (bool on) override { calls.add ("ShowManageButton " + juce::String ((int) on)); }
    void ShowSaveCancelButtons (bool on) override { calls.add ("ShowSaveCancelButtons " + juce::String ((int) on)); }
    void ShowRefreshButton (bool on) override { calls.add ("ShowRefreshButton " + juce::String ((int) on)); }
    /* Only logged: IsSortAlphaOn keeps answering from sortAlpha, which the test sets. */
    void ShowSortAlphaButton (bool show, bool on) override
    {
        calls.add ("ShowSortAlphaButton " + juce::String ((int) show) + " " + juce::String ((int) on));
    }
    void ShowPedlBankButton (bool show, bool on) override
    {
        calls.add ("ShowPedlBankButton " + juce::String ((int) show) + " " + juce::String ((int) on));
    }
    void SetTitle (bool show, const juce::String& text, juce::uint32 argb) override
    {
        /* The colour is logged as a signed number, so opaque black, 0xff000000, reads -16777216. */
        calls.add ("SetTitle " + juce::String ((int) show) + " " + text + " " + juce::String ((int) argb));
    }
    void SetColorAssignMode (bool on, int kind) override
    {
        calls.add ("SetColorAssignMode " + juce::String ((int) on) + " " + juce::String (kind));
    }
};
