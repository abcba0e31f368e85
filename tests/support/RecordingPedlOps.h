/*
 * Operations become CALL entries appended to one list, so a test can check both their arguments
 * and their order across layouts and switches. The completions passed in are dropped and not
 * called, so code that continues in one stops after the request. Copies do not touch the
 * clipboards; the getters return what the test stored.
 */
#pragma once

#include "device/manager/roles/PedlOps.h"

#include <vector>

/** The device manager's layout and switch operations, recorded instead of queued; the
    clipboards are what the test sets. Message thread. */
struct RecordingPedlOps final : PedlOps
{
    /* Filled by position in braces, so the field order matters: SwapSwitches (1, 2, 5, 0) gives
       layout 1, first 2, second 5, mode 0, while ResetSwitch (3, 4) leaves second and mode at 0. */
    struct CALL
    {
        juce::String name;
        int layout = 0, first = 0, second = 0, mode = 0;
        juce::Array<PEDL_LAYOUT> layouts;
        PEDL_SWITCH record;
    };

    bool ClearLayout (int layout, OpCompletion) override { return Add ({ "ClearLayout", layout }); }
    bool CopyLayout (int layout, OpCompletion) override { return Add ({ "CopyLayout", layout }); }
    bool PasteLayouts (int firstTarget, const juce::Array<PEDL_LAYOUT>& layouts, OpCompletion) override
    {
        CALL c { "PasteLayouts", firstTarget };
        c.layouts = layouts;
        return Add (c);
    }
    bool ResetSwitch (int layout, int s, OpCompletion) override { return Add ({ "ResetSwitch", layout, s }); }
    bool CopySwitch (int layout, int s, OpCompletion) override { return Add ({ "CopySwitch", layout, s }); }
    bool PasteSwitch (int layout, int s, const PEDL_SWITCH* record, OpCompletion) override
    {
        CALL c { "PasteSwitch", layout, s };
        /* A null record leaves the default one in the entry. */
        if (record != nullptr)
            c.record = *record;
        return Add (c);
    }
    bool SwapSwitches (int layout, int first, int second, int mode, OpCompletion) override
    {
        return Add ({ "SwapSwitches", layout, first, second, mode });
    }
    /* Preset switches have no layout; the 0 only fills the position, so tell these calls apart by
       name. */
    bool ResetPresetSwitch (int s, OpCompletion) override { return Add ({ "ResetPresetSwitch", 0, s }); }
    bool CopyPresetSwitch (int s, OpCompletion) override { return Add ({ "CopyPresetSwitch", 0, s }); }
    bool PastePresetSwitch (int first, const juce::Array<PEDL_SWITCH>&, OpCompletion) override
    {
        /* Keeps the first target, not the pasted switches. */
        return Add ({ "PastePresetSwitch", 0, first });
    }
    void GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const override { out = switchClipboard; }
    void GetLayoutClipboard (juce::Array<PEDL_LAYOUT>& out) const override { out = layoutClipboard; }

    bool Add (const CALL& c)
    {
        calls.push_back (c);
        return true;
    }

    std::vector<CALL> calls;
    juce::Array<PEDL_SWITCH> switchClipboard;
    juce::Array<PEDL_LAYOUT> layoutClipboard;
};
