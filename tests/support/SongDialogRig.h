#pragma once

#include "support/BlockEditorParts.h"
#include "support/EmulatorSongStore.h"
#include "support/FakeEditorPicker.h"
#include "support/FakeJobQueries.h"
#include "support/PanelRig.h"
#include "tools/setlists/roles/SongSetListDevice.h"
#include "tools/setlists/SongSetListDlg.h"
#include "tools/setlists/SongSetListWidgets.h"

#include <string>
#include <vector>

/** The device manager as the songs dialog sees it: the emulator's identity and a list of
    preset names the test sets. */
struct FakeSongSetListDevice final : SongSetListDevice
{
    bool GetDeviceVersion (DEVICE_INFO& out, bool) const override
    {
        out = queries.info;
        return true;
    }
    bool GetDeviceLimits (DEVICE_CAPS& out) const override
    {
        out = queries.caps;
        return true;
    }
    void GetPresetNames (juce::StringArray& out) const override { out = names; }
    juce::String GetPresetName (int preset) const override { return names[preset]; }
    void RefreshPresetNames (std::function<void()> done) override
    {
        ++refreshes;
        refreshDone = std::move (done);
    }
    void EnableBlockStatePolling (bool on) override { polling.push_back (on); }
    DeviceJobQueries* GetJobQueries() override { return &queries; }

    FakeJobQueries queries;
    juce::StringArray names;
    int refreshes = 0;
    std::function<void()> refreshDone;
    std::vector<bool> polling;
};

/** The songs dialog on the built-in skin against one emulated unit on the manual clock,
    with a scripted song picker. */
struct SongDialogRig
{
    explicit SongDialogRig (bool ownPicker = false)
    {
        panels.rig.emulator.SetKeptRequests (20000);
        // A state of 0 reads as unknown, which would make every poll a full one.
        panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.editing.blockCounters[1] = 1; });
        panels.config.UpdatePollIntervals();
        panels.config.m_pollIntervals[SongSetListDlg::kPollInterval] = 0;
        device.queries.From (panels.rig.emulator.GetState());
        // The ports open on the transport's thread: until an answer has come back, the
        // dialog's first requests could fail at once.
        WaitFor ([this] { return panels.rig.FirstReply (DeviceRequest (0x08)).getRawDataSize() > 0; });
        panels.rig.emulator.ClearRecords();
        SongSetListDlg::SERVICES s;
        s.skin = &parts.skin;
        s.device = &device;
        s.songPicker = ownPicker ? nullptr : &picker;
        dialog = std::make_unique<SongSetListDlg> (s, panels.Services());
    }
    ~SongDialogRig()
    {
        // The job thread's requests go before the transport.
        dialog.reset();
    }

    /** Lets the poll interval pass and runs one periodic update: the only one that polls,
        the interval being 0 (polling stopped) otherwise. */
    void Tick()
    {
        auto& interval = panels.config.m_pollIntervals[SongSetListDlg::kPollInterval];
        interval = 500;
        panels.rig.Advance (501);
        dialog->PeriodicUpdate();
        interval = 0;
    }

    /** Runs periodic updates on the moving clock, polling stopped, until every request is
        answered and no job is left. */
    bool Settle()
    {
        panels.config.m_pollIntervals[SongSetListDlg::kPollInterval] = 0;
        return panels.rig.AdvanceUntil ([this] {
            dialog->PeriodicUpdate();
            return dialog->GetNumPending() == 0 && dialog->GetJob() == nullptr;
        }, 20, 20000);
    }

    /** "action param value" of every parameter message the unit received since the last
        Clear (the value only for the actions that write one), "f<function>" for others. */
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> out;
        ParamMessageCodec codec;
        for (const auto& m : panels.rig.emulator.GetReceived())
        {
            PARAM_MESSAGE r {};
            int32_t action = 0;
            if (ParamMessageCodec::ReadParamMessageAction (m, action) && codec.ReadParamMessage (&m, &r))
                out.push_back (r.action == 9 ? juce::String::formatted ("9 %d %d", r.paramId, (int) PanelRig::FloatOf (r)).toStdString()
                                             : juce::String::formatted ("%d %d", r.action, r.paramId).toStdString());
            else
                out.push_back ("f" + std::to_string (m.getRawDataSize() > 5 ? m.getRawData()[5] : 0));
        }
        return out;
    }
    /** The parameters read with one action, in order. */
    std::vector<int> Read (int action) const
    {
        std::vector<int> out;
        for (const auto& s : Sent())
        {
            int a = 0, p = 0;
            if (std::sscanf (s.c_str(), "%d %d", &a, &p) == 2 && a == action)
                out.push_back (p);
        }
        return out;
    }
    void Clear() { panels.rig.emulator.ClearRecords(); }

    void SetValue (int param, int value) { store.SetValue (param, value); }
    void SetName (int first, const juce::String& name) { store.SetName (first, name); }
    int Value (int param) const { return store.Value (param); }
    juce::String Name (int first) const { return store.Name (first); }

    SongSetListWidgets& W() { return dialog->GetWidgets(); }

    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    FakeSongSetListDevice device;
    FakeEditorPicker picker;
    EmulatorSongStore store { panels.rig.emulator };
    std::unique_ptr<SongSetListDlg> dialog;
};
