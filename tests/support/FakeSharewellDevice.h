/*
 * Accepts or turns down preset pastes and cab imports by flag, and keeps each accepted one with
 * its data and completion. The operation stays open until the test hands its record to End, so the
 * state between request and completion can be examined. Preset changes are listed and name
 * refreshes counted, without altering the current preset or the names.
 */
#pragma once

#include "device/manager/DeviceEvents.h"
#include "exchange/flows/SharewellDevice.h"

#include <map>
#include <vector>

/** The exchange's device with scripted answers: every transfer recorded with its
    completion, which the test calls as the device manager would at the operation's end. */
struct FakeSharewellDevice final : SharewellDevice
{
    struct TRANSFER
    {
        int bank = 0, slot = 0;
        juce::MemoryBlock data;
        OpCompletion done;
    };

    bool GetCurrentPreset (int32_t& out) const override
    {
        out = currentPreset;
        /* A negative currentPreset means none is known: it is still written out, but the result is
           false. */
        return currentPreset >= 0;
    }
    void GetPresetNames (juce::StringArray& out) const override { out = presetNames; }
    bool PastePreset (int bank, int program, const juce::MemoryBlock& dump, OpCompletion done) override
    {
        /* Counted before the flag is checked, so refused pastes show in pasteAsks but not in
           pastes. A refusal drops the completion without calling it. */
        ++pasteAsks;
        if (! acceptPaste)
            return false;
        pastes.push_back ({ bank, program, dump, std::move (done) });
        return true;
    }
    void ChangePreset (int preset) override { changes.push_back (preset); }
    bool RefreshPresetNames() override
    {
        ++refreshes;
        return true;
    }
    bool ImportUserCab (int kind, int slot, const juce::MemoryBlock& cab, OpCompletion done) override
    {
        ++importAsks;
        if (! acceptImport)
            return false;
        imports.push_back ({ kind, slot, cab, std::move (done) });
        return true;
    }
    void GetUserCabBanks (juce::Array<int32_t>& kinds) override { kinds.addArray (userBanks); }
    int GetCabSlots (int kind, juce::StringArray& names, juce::Array<int32_t>& resolutions) override
    {
        /* Indexing the map adds an empty entry for an unknown kind, which then reports 0 slots. */
        const auto& bank = cabNames[kind];
        names.addArray (bank);
        for (int i = 0; i < bank.size(); ++i)
            resolutions.add (1);
        return bank.size();
    }
    /* Kinds 2 and 5 are writable even with userBanks empty; others must be listed there. */
    bool IsWritableCabBank (int kind) override { return kind == 2 || kind == 5 || userBanks.contains (kind); }
    DeviceEvents* GetEvents() override { return &events; }

    /** The operation ends as the manager ends it: its completion on the message thread. */
    static void End (TRANSFER& transfer)
    {
        /* The completion stays in the record after the call, so a second End on it runs it again. */
        if (transfer.done)
            transfer.done ({ OPERATION_COMPLETED, {}, {} });
    }

    int32_t currentPreset = 0;
    juce::StringArray presetNames;
    juce::Array<int32_t> userBanks { 2 };
    std::map<int, juce::StringArray> cabNames;
    bool acceptPaste = true, acceptImport = true;
    std::vector<TRANSFER> pastes, imports;
    std::vector<int> changes;
    int refreshes = 0, pasteAsks = 0, importAsks = 0;
    DeviceEvents events;
};
