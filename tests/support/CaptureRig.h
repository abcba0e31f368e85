#pragma once

#include "app/capture/NamCaptureSettings.h"
#include "device/emulator/Vort3EmulatorPresetAnswers.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/manager/Era3CommDevice.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "support/EmulatorRig.h"

#include <functional>
#include <utility>
#include <vector>

constexpr int kGain = 14658, kSensitivity = 45;

/** The flagship's device manager and the capture guard on the emulator; the test
    is the main window's tick and the guard's timer. Without its own guard the rig
    steps the one a test hands it in `stepped`. */
struct CaptureRig : EmulatorRig
{
    explicit CaptureRig (int major = 32, int minor = 0, bool withGuard = true)
    {
        StartTransport();
        services.transport = &link;
        services.effectManager = &catalogue;
        dm = std::make_unique<Vort3DeviceManager> (services, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = major;
            s.firmwareMinor = minor;
            // The user's own settings, which a capture must give back.
            for (const int id : { 132, 50, 58, 54, 102, 8457, 41, 122 })
                s.params[{ 1, id }].value = (float) (id % 5 + 1);
            s.params[{ 1, kSensitivity }].value = 0.8f;
            s.params[{ 1, kGain }].value = 0.25f;
        });
        dm->Resync();
        RunToIdle();
        comm = std::make_unique<Era3CommDevice> (*dm);
        commServices.transport = &transport;
        commServices.effects = &catalogue;
        commServices.device = comm.get();
        if (withGuard)
        {
            guard = std::make_unique<NamCaptureSettings> (dm.get(), &catalogue, commServices);
            stepped = guard.get();
            ReadKnobRanges (*guard);
        }
        emulator.ClearRecords();
    }

    ~CaptureRig()
    {
        stepped = nullptr;
        guard.reset();
        dm.reset();
        transport.Stop();
    }

    /** A device manager that polls the device's status as the application's does (the
        rig's own polls nothing), and a new guard on it; `config` outlives the rig. */
    void PollStatus (Era3GlobalConfiguration& config)
    {
        stepped = nullptr;
        guard.reset();
        StartPollingManager (config);
        guard = std::make_unique<NamCaptureSettings> (dm.get(), &catalogue, commServices);
        stepped = guard.get();
        ReadKnobRanges (*guard);
        emulator.ClearRecords();
    }

    /** A new device manager (and device on it) that reads the settings' poll intervals, as
        the application's does, polling the device's status but no block states; whatever
        held the old one must have let it go. */
    void StartPollingManager (Era3GlobalConfiguration& config)
    {
        comm.reset();
        dm.reset();
        config.UpdatePollIntervals();
        config.m_pollIntervals[1] = 0;
        services.config = &config;
        dm = std::make_unique<Vort3DeviceManager> (services, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        dm->Resync();
        RunToIdle();
        dm->StartPollingThread();
        dm->SetCommunicationEnabled (true);
        RunToIdle();
        comm = std::make_unique<Era3CommDevice> (*dm);
        commServices.device = comm.get();
    }

    /** The knobs' ranges, as the start-up read would have them. */
    void ReadKnobRanges (NamCaptureSettings& settings)
    {
        for (const int id : { kSensitivity, kGain })
            settings.RequestParamInfo (1, id);
        TickUntil ([&] { return settings.GetNumPending() == 0; });
    }

    void RunToIdle()
    {
        TickUntil ([&] { return dm->GetNumQueuedOperations() == 0 && ! dm->IsNotificationPending(); });
    }

    /** One turn: the window's tick, the guard's timer, the clock while nothing is on the
        wire. */
    void Turn (uint32_t stepMs = 20)
    {
        while (dm->TakeNotificationPending())
            dm->sendSynchronousChangeMessage();
        dm->ProcessOperations (false);
        if (stepped != nullptr)
            stepped->Step();
        // The clock moves once the emulator has answered what it took, so a reply on its
        // way never times out, and a request it stays silent on does.
        if (emulator.WaitUntilIdle (5000))
            clock->Advance (stepMs);
        juce::Thread::sleep (1);
    }

    bool TickUntil (const std::function<bool()>& done, uint32_t stepMs = 20)
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (! done())
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            Turn (stepMs);
        }
        return true;
    }

    struct RESULT
    {
        bool called = false;
        int calls = 0;
        bool ok = false;
        juce::String text;
    };

    bool ApplyAndWait (RESULT& r)
    {
        if (! guard->Apply ([&r] (bool ok, const juce::String& text) {
                r.called = true;
                ++r.calls;
                r.ok = ok;
                r.text = text;
            }))
            return false;
        return TickUntil ([&] { return r.called; });
    }

    bool RestoreAndWait()
    {
        bool done = false;
        guard->Restore ([&] { done = true; });
        return TickUntil ([&] { return done; });
    }

    /** (action, parameter) of every parameter message of effect 1 received, in order. */
    std::vector<std::pair<int, int>> GlobalParamTraffic() const
    {
        std::vector<std::pair<int, int>> out;
        ParamMessageCodec codec;
        for (const auto& m : emulator.GetReceived())
        {
            PARAM_MESSAGE p {};
            if (codec.ReadParamMessage (&m, &p) && p.effectId == 1)
                out.emplace_back (p.action, p.paramId);
        }
        return out;
    }

    int CountFunction (uint8_t function) const
    {
        int n = 0;
        for (const auto& m : emulator.GetReceived())
            n += GetSysExFunction (m) == function ? 1 : 0;
        return n;
    }

    float Stored (int id) const
    {
        float v = 0.0f;
        const_cast<Vort3Emulator&> (emulator).WithState ([&] (VORT3_EMULATOR_STATE& s) { v = s.params[{ 1, id }].value; });
        return v;
    }

    juce::MemoryBlock EditBuffer() const
    {
        juce::MemoryBlock words;
        const_cast<Vort3Emulator&> (emulator).WithState ([&] (VORT3_EMULATOR_STATE& s) {
            GetVort3EmulatorPreset (s, kVort3EmulatorEditBuffer, words);
        });
        return words;
    }

    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<Vort3DeviceManager> dm;
    std::unique_ptr<Era3CommDevice> comm;
    VORT3_COMM_SERVICES commServices;
    std::unique_ptr<NamCaptureSettings> guard;
    NamCaptureSettings* stepped = nullptr;
};
