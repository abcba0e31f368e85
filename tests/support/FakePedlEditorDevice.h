/*
 * Answers a switch editor's queries from public fields and from the shared GetPedlCategory and
 * GetPedlValueName tables, both pinned to generation E. Requests to the device leave a trace
 * instead of an effect: block refreshes go to a list, the polling switch to a flag. The ops object
 * is shared with the clipboard query, so whatever lands in its switchClipboard is what the editor
 * reads back. A second type plays the editor's owner and logs the layout links it is asked to
 * open.
 */
#pragma once

#include "footctl/PedlEditorDevice.h"
#include "support/DeviceInfos.h"
#include "support/RecordingPedlOps.h"
#include "support/TellDeviceEvent.h"

/** The switch editor's device as the latest firmware's tables describe it, with the
    preset names, channel count and status a test sets. Message thread. */
struct FakePedlEditorDevice final : PedlEditorDevice
{
    bool GetDeviceVersion (DEVICE_INFO& out) const override
    {
        // An unidentified device overwrites the caller's record with a default one, so values from
        // an earlier call cannot linger beside the false result.
        out = identified ? info : DEVICE_INFO {};
        return identified;
    }
    bool GetDeviceLimits (DEVICE_CAPS& out) const override
    {
        out = {};
        return true;
    }
    bool GetPresetStatus (PRESET_STATUS& out) const override
    {
        // The status is copied out even when statusKnown is false, so the return value alone tells
        // the two cases apart.
        out = status;
        return statusKnown;
    }
    void GetPresetNames (juce::StringArray& out) const override { out = presets; }
    void RefreshPresetNames() override {}
    void RequestBlockRefresh (uint16_t blockId) override { refreshedBlocks.push_back (blockId); }
    void EnableBlockStatePolling (bool on) override { blockStatePolling = on; }
    bool GetPedlSwitchParams (uint16_t&, uint16_t&, uint16_t&, uint16_t&) override { return false; }
    // The leading :: is needed: without it the member of the same name hides the free function and
    // the call with two arguments does not compile.
    const PEDL_CATEGORY* GetPedlCategory (int category) override { return ::GetPedlCategory (PedlGeneration::E, category); }
    bool GetPedlValueName (int category, int function, int valueIndex, juce::String& text) override
    {
        return ::GetPedlValueName (PedlGeneration::E, category, function, valueIndex, text);
    }
    int GetChannelCount (int) override { return channels; }
    bool GetDropDownItems (uint16_t, uint16_t, juce::StringArray& captions, juce::StringArray& texts,
                           juce::Array<int>& ids, juce::Array<int>& extras) override
    {
        // Leaving before the loop keeps all four arrays as the caller passed them.
        if (! definitionsRead)
            return false;
        // Rows are appended without clearing, and the four arrays stay parallel: row 3 is caption
        // "3", text "Category 3", id 3 and extra 0.
        for (int i = 0; i < 14; ++i)
        {
            captions.add (juce::String (i));
            texts.add ("Category " + juce::String (i));
            ids.add (i);
            extras.add (0);
        }
        return true;
    }
    void GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const override { out = ops.switchClipboard; }
    DeviceEvents* GetEvents() override { return &events; }
    /** Posts the code and tells it, as the window's tick does. */
    void Tell (int code) { TellDeviceCode (events, code); }
    PedlOps* GetPedlOps() override { return &ops; }
    bool GetPedlViewParamBase (uint16_t& paramId) override
    {
        // Written even when viewsOffered is false; callers must go by the result.
        paramId = 5648;
        return viewsOffered;
    }

    DEVICE_INFO info = MakeDeviceInfo (16, 33, 4);
    bool identified = true;
    bool definitionsRead = true;   // the catalogue holds the category lists
    PRESET_STATUS status;
    bool statusKnown = true;
    // Ids in request order with repeats kept, so a test can count the refreshes of one block.
    std::vector<uint16_t> refreshedBlocks;
    juce::StringArray presets { "Clean", "Crunch", "Lead" };
    int channels = 4;
    bool blockStatePolling = true;
    DeviceEvents events;
    bool viewsOffered = true;
    RecordingPedlOps ops;
};

/** An owner with no picker, a dialog flag the test sets and the links dialog calls it took. */
struct FakePedlEditorOwner final : PedlSwitchEditorOwner
{
    bool IsDialogOpen() const override { return dialogOpen; }
    EditorPicker* GetPicker() override { return nullptr; }
    bool OpenLayoutLinks (uint8_t model, int layout, int switchIndex) override
    {
        links.push_back ({ model, layout, switchIndex });
        return true;
    }
    struct LINKS { int model, layout, switchIndex; };
    bool dialogOpen = false;
    std::vector<LINKS> links;
};
