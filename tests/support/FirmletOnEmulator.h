#pragma once

#include "device/link/SysExMultiMsgTimer.h"
#include "device/link/SysExUtils.h"
#include "support/EmulatorRig.h"
#include "support/FirmletSheetRig.h"
#include "support/TempHome.h"
#include "updater/device/VortaneIIIDevice.h"
#include "updater/window/FirmletDialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

/** The embedded window on the emulator (firmware 33.02), as the editor opens it. */
struct FirmletOnEmulator : ::testing::Test, EmulatorRig
{
    FirmletOnEmulator()
    {
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33;
            s.firmwareMinor = 2;
        });
        window = std::make_unique<FirmletDialog> (&transport, &skin.store, false);
        window->stopTimer(); // the test drives the loop
        window->AddDevice (&device);
        window->SetManagePorts (false);
        window->SetVersion (true, 3, 1, 0);
        window->SelectDevice (0x10, Vort3EmulatorPortBackend::kPortIdentifier, Vort3EmulatorPortBackend::kPortIdentifier);
    }
    ~FirmletOnEmulator() override { window.reset(); }

    int Count (uint8_t function) const
    {
        int n = 0;
        for (const auto& m : emulator.GetReceived())
            if (GetSysExFunction (m) == function)
                ++n;
        return n;
    }

    static bool SameBytes (const juce::MidiMessage& a, const juce::MidiMessage& b)
    {
        return a.getRawDataSize() == b.getRawDataSize() && std::memcmp (a.getRawData(), b.getRawData(), (size_t) a.getRawDataSize()) == 0;
    }

    /** How often the emulator got exactly this message. */
    int CountReceived (const juce::MidiMessage& wanted) const
    {
        int n = 0;
        for (const auto& m : emulator.GetReceived())
            if (SameBytes (m, wanted))
                ++n;
        return n;
    }

    int CountOffsetQueries() const
    {
        juce::MidiMessage query;
        device.BuildPresetOffsetQuery (query);
        return CountReceived (query);
    }

    /** Ticks, the clock a step on after each, until `done`. */
    bool TickUntil (const std::function<bool()>& done)
    {
        return AdvanceUntil ([&] {
            SenderTookItsReply();
            window->timerCallback();
            return done();
        });
    }

    /** Unpaced, the sender's thread takes each reply in real time, and only then sends
        the next message or ends the send. The test clock waits for it: on a loaded machine
        the clock could otherwise run on to a time-out or a restart due after the reply. */
    void SenderTookItsReply()
    {
        const auto& sender = transport.GetMultiMsgTimer();
        WaitFor ([&] { return sender.GetState() != MULTI_MSG_RUNNING || ! sender.IsFastMode() || ! transport.IsIdle(); },
                 2000);
    }

    /** Ticks while the ports are reopened as the editor's transport does, until the window
        knows the firmware again. */
    bool TickUntilReconnected()
    {
        return TickUntil ([&] {
            if (! transport.IsInputOpen())
                transport.OpenMidiPortByIdentifier (true, Vort3EmulatorPortBackend::kPortIdentifier);
            if (! transport.IsOutputOpen())
                transport.OpenMidiPortByIdentifier (false, Vort3EmulatorPortBackend::kPortIdentifier);
            if (! transport.IsRunning())
                transport.Start (true, true);
            return window->IsFirmwareKnown();
        });
    }

    juce::String Status() const { return window->GetStatusLabel()->getText(); }
    juce::Colour StatusColour() const { return window->GetStatusLabel()->findColour (juce::Label::textColourId); }
    bool Visible (const char* name) const { return window->GetWidget (name) != nullptr && window->GetWidget (name)->isVisible(); }

    TempHome home;
    FirmletTestSkin skin;
    VortaneIIIDevice device;
    std::unique_ptr<FirmletDialog> window;
};

/** What the window's tick posted, shown as the message loop's next turn would show it. */
inline std::vector<juce::String> ShowPosted (FirmletDialog& window, const RecordingAlertFallback& alerts)
{
    window.handleUpdateNowIfNeeded();
    std::vector<juce::String> texts;
    for (const auto& s : alerts.GetShown())
        texts.push_back (s.message);
    return texts;
}
