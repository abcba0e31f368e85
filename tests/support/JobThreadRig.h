#pragma once

#include "device/manager/Vort3DeviceManagerThread.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/EmulatorRig.h"
#include "support/FakeJobQueries.h"

#include <vector>

/** Job threads against the emulated device: the transport running on a manual clock,
    a catalogue to fill and the device manager's answers from the emulator's identity. */
struct JobThreadRig
{
    explicit JobThreadRig (int firmwareMajor = 20, int firmwareMinor = 0, uint16_t presets = 512, bool manualClock = true)
        : rig (manualClock)
    {
        SetFirmware (firmwareMajor, firmwareMinor, presets);
        rig.StartTransport();
    }

    void SetFirmware (int major, int minor, uint16_t presets = 512)
    {
        rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = major;
            s.firmwareMinor = minor;
            s.caps[4] = presets;
        });
        device.From (rig.emulator.GetState());
    }

    std::unique_ptr<Vort3DeviceManagerThread> MakeThread (bool withTransport = true)
    {
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = withTransport ? &rig.transport : nullptr;
        services.effectManager = &catalogue;
        services.deviceManager = &device;
        return std::make_unique<Vort3DeviceManagerThread> (device.info, juce::String(), services);
    }

    /** Starts the job and waits (real time) until the thread has ended. */
    static bool Run (DeviceManagerThread& thread, int32_t kind, const DM_JOB_ARGUMENT& argument, int maxMs = 120000)
    {
        return thread.StartJob (kind, argument) && WaitFor ([&] { return ! thread.isThreadRunning(); }, maxMs);
    }

    /** The parameter messages the device received with this action code. */
    std::vector<PARAM_MESSAGE> Received (int action) const
    {
        std::vector<PARAM_MESSAGE> out;
        ParamMessageCodec codec;
        for (const auto& m : rig.emulator.GetReceived())
        {
            int32_t a = 0;
            PARAM_MESSAGE record {};
            if (ParamMessageCodec::ReadParamMessageAction (m, a) && a == action && codec.ReadParamMessage (&m, &record))
                out.push_back (record);
        }
        return out;
    }

    std::vector<int> ReceivedValues (int action) const
    {
        std::vector<int> values;
        for (const auto& r : Received (action))
            values.push_back (r.value);
        return values;
    }

    EmulatorRig rig;
    Vort3EffectManager catalogue;
    FakeJobQueries device;
};
