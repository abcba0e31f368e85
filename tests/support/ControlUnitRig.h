/*
 * Runs a control strip and its amp popup against a fake device and a fake host. A test sets the
 * fakes' fields, tells an event code through Notify, and reads back the requests the fakes
 * recorded. Requests are only recorded: asking for a preset or scene leaves the status as it was
 * until the test changes it. The strip and popup hold pointers into the rig, so the rig must not
 * be moved, and its teardown order matters.
 */
#pragma once

#include "editor/CommandInvoker.h"
#include "support/RecordingCommands.h"
#include "editor/block/AmpInfoPopup.h"
#include "device/manager/ops/DeviceEventOfCode.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "editor/block/Vort3ControlUnitContent.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/SnapshotList.h"
#include "skin/LookAndFeelSkins.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"
#include "support/TellDeviceEvent.h"

#include <cstring>
#include <memory>
#include <vector>

/** The device manager's records as a test sets them, and the operations it was asked for. */
struct FakeStripDevice final : public ControlUnitDevice
{
    bool GetPresetStatus (PRESET_STATUS& out) const override
    {
        // Counts failed reads too; without a valid status, out is left untouched.
        ++statusReads;
        if (statusValid)
            out = status;
        return statusValid;
    }
    /** As the manager's: moves on when a record the strip reads changed since last asked. */
    uint32_t GetPolledGeneration() const override
    {
        // Compares the whole status record, so a new name or grid cell counts as a change. Device
        // info, limits and name are not compared, so changing them leaves the number alone.
        const bool moved = statusValid != seen.statusValid || std::memcmp (&status, &seen.status, sizeof (status)) != 0
                           || channels[0] != seen.channels[0] || channels[1] != seen.channels[1]
                           || perChannel != seen.perChannel;
        if (moved)
        {
            // Several changes between two calls move the number by one only, and a second call
            // with nothing changed returns the same number.
            ++generation;
            seen = { statusValid, status, { channels[0], channels[1] }, perChannel };
        }
        return generation;
    }
    // The record is written even when infoValid is false; only the return value tells the caller
    // whether to use it. The limits below share the same flag.
    bool GetDeviceVersion (DEVICE_INFO& out) const override { out = info; return infoValid; }
    bool GetDeviceLimits (DEVICE_CAPS& out) const override { out = caps; return infoValid; }
    juce::String GetDeviceName() const override { return name; }
    bool GetBlockChannel (int blockId, uint32_t& channel) const override
    {
        if (FindGridCell (blockId) < 0)
            return false;
        // Block 59 reads the second channel and any other block in the grid the first, so two such
        // blocks cannot be given different channels.
        channel = (uint32_t) channels[blockId == 59 ? 1 : 0];
        return true;
    }
    // Gives the first cell holding the block, or -1 without a valid status. The id is the low 16
    // bits of a cell: 0x0001003B matches block 59 whatever its upper bits. Id 0 finds the first
    // cell whose low bits are zero.
    int FindGridCell (int blockId) const override
    {
        if (! statusValid)
            return -1;
        for (int i = 0; i < 84; ++i)
            if ((int) (status.cells[i] & 0xFFFF) == blockId)
                return i;
        return -1;
    }
    bool GetBlockState (int blockId, BLOCK_STATE& out) const override
    {
        if (FindGridCell (blockId) < 0)
            return false;
        // Cleared first, so only the id and the channel count are set; a block outside the grid
        // leaves out as it was.
        out = BLOCK_STATE {};
        out.words[0] = (uint32_t) blockId;
        out.words[7] = (uint32_t) perChannel;
        return true;
    }
    // Answers without looking at the grid, unlike the channel and state queries.
    bool IsBlockAvailable (int blockId) const override { return blockId != 59 || amp2Available; }
    void RequestBlockRefresh (int blockId) override { refreshed.push_back (blockId); }
    void ChangePreset (int preset, bool ask) override { presetsAsked.push_back ({ preset, ask }); }
    void ChangeScene (int scene) override { scenesAsked.push_back (scene); }
    void SetPresetName (const juce::String& n) override { names.add (n); }
    // Shares the list with preset names and drops the scene number, so a test can tell the two
    // only by text and order.
    void SetSceneName (int, const juce::String& n) override { names.add (n); }
    void SetTempo (int bpm) override { tempos.push_back (bpm); }
    juce::Array<MENU_ENTRY> GetRecentPresetEntries() const override { return recent; }
    // Counts the request but keeps the recent entries.
    void ClearRecentPresets() override { ++clears; }
    DeviceEvents* GetEvents() override { return &events; }

    /** Tells a code at once, as the tick does. */
    void Notify (int code) { TellDeviceCode (events, code); }

    // Makes the status valid and fills it, but tells no event: the strip learns of it by polling
    // the generation or when the test calls Notify. The grid cells are not touched, so blocks are
    // placed separately.
    void SetPreset (int preset, int scene, const char* presetName, float cpu = 10.0f)
    {
        statusValid = true;
        status.preset = preset;
        status.scene = (uint32_t) scene;
        status.value = cpu;
        // Copies at most one byte less than the field, so its last byte is never written here; a
        // shorter name clears the rest of an older one.
        std::strncpy (status.name, presetName, sizeof (status.name) - 1);
        // Scene names count from 1: index 0 becomes "Scene 1" and index 7 "Scene 8".
        for (int i = 0; i < 8; ++i)
            std::strncpy (status.sceneNames[i], ("Scene " + juce::String (i + 1)).toRawUTF8(), 31);
    }

    bool statusValid = false;
    PRESET_STATUS status;
    bool infoValid = false;
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    juce::String name;
    int channels[2] = { 0, 0 };
    int perChannel = 4;
    bool amp2Available = true;
    juce::MemoryBlock dump;
    juce::Array<MENU_ENTRY> recent;
    DeviceEvents events;

    mutable int statusReads = 0;
    mutable uint32_t generation = 0;
    struct SEEN
    {
        bool statusValid = false;
        PRESET_STATUS status;
        int channels[2] = { 0, 0 };
        int perChannel = 4;
    };
    // What the last GetPolledGeneration call saw; mutable because that query is const.
    mutable SEEN seen;

    std::vector<int> refreshed, scenesAsked, tempos;
    std::vector<std::pair<int, bool>> presetsAsked;
    juce::StringArray names;
    int clears = 0;
};

/** The main window as the strip sees it. */
struct FakeStripHost final : public ControlUnitHost
{
    bool IsDialogOpen() const override
    {
        // Counted so a test can check whether the strip asked at all.
        ++dialogQuestions;
        return dialogOpen;
    }
    STRIP_PANEL_STATE GetPanelState() const override { return panels; }
    bool IsShowingBlockInfo() const override { return blockInfo; }
    void SetNameCharMask (bool on) override { charMask.push_back (on); }
    juce::MenuBarModel* GetMenuBarModel() override { return model; }
    void ReleaseMenus() override { ++releases; }
    juce::Rectangle<int> GetMenuBarBounds() const override { return { 250, 4, 560, 24 }; }
    void ShowBundleExport() override { ++bundleExports; }

    bool dialogOpen = false;
    mutable int dialogQuestions = 0;
    STRIP_PANEL_STATE panels;
    bool blockInfo = false;
    std::vector<bool> charMask;
    juce::MenuBarModel* model = nullptr;
    int releases = 0, bundleExports = 0;
};

/** A strip and its popup on the built-in skin, the fakes above and the emulated
    transport (requests are counted at the emulator). The clock is the test's. */
struct ControlUnitRig
{
    ControlUnitRig()
    {
        // The fake's grid is not the emulator's: values are asked again once answered,
        // rather than on block states the emulator would report for its own grid.
        panels.device.blockStates = false;
        config.m_snapshotsDir = panels.home.Get().getChildFile ("Snapshots").getFullPathName();
        config.m_globalRefreshRate = 1;
        config.UpdatePollIntervals();
        // A local is enough: it only carries pointers to members, and is copied into services and
        // popupServices.
        EditorServices editor;
        editor.skin = &look.store;
        editor.settings = &config;
        editor.language = &language;
        editor.commands = &commands;
        editor.effects = &panels.effects;
        services.editor = editor;
        services.device = &device;
        services.host = &host;
        services.snapshots = &snapshots;
        services.comm = panels.Services();
        // Services must be complete by now, since the strip is built from them.
        strip = std::make_unique<Vort3ControlUnitContent> (services);
        AmpInfoPopup::SERVICES popupServices { editor, &device, services.comm };
        popup = std::make_unique<AmpInfoPopup> (popupServices);
        strip->SetAmpInfoPopup (popup.get());
    }

    ~ControlUnitRig()
    {
        // The strip was given the popup's raw pointer, so it goes first. Left to member order, the
        // popup, declared after the strip, would be destroyed before it.
        strip.reset();
        popup.reset();
    }

    /** Connected, device info read, initialisation ended: the controls are enabled. */
    void Connect (int presets = 512)
    {
        // The records are filled before the events, because Notify tells a code at once and a
        // listener may read them right then. No preset status is set here; a test that needs one
        // calls SetPreset.
        device.infoValid = true;
        device.info.model = 0x10;
        device.info.major = 33;
        device.info.minor = 4;
        // Cast to 16 bits: 512 fits, while 65536 would become 0.
        device.caps.words[4] = (uint16_t) presets;
        device.name = "Stage Rig";
        strip->SetConnected (true);
        device.Notify (4);
        device.Notify (8);
    }

    /** Parameter messages of one action the emulator took for a block and parameter. */
    int CountReceived (int action, int effectId, int paramId) const
    {
        int n = 0;
        for (const auto& m : panels.Received (action))
            if (m.effectId == effectId && m.paramId == paramId)
                ++n;
        return n;
    }

    BuiltInLook look;
    PanelRig panels;
    // Refers to the panel rig's own settings, so a change here is seen there too; it must be
    // declared after panels.
    Vort3GlobalConfiguration& config = panels.config;
    LanguageManager language;
    RecordingCommands commands;
    FakeStripDevice device;
    FakeStripHost host;
    SnapshotList snapshots;
    ScriptedDialogs dialogs;
    ControlUnitContent::SERVICES services;
    std::unique_ptr<Vort3ControlUnitContent> strip;
    std::unique_ptr<AmpInfoPopup> popup;
};
