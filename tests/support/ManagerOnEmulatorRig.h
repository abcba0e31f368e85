#pragma once

#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/EmulatorRig.h"

#include <memory>

/** The model's device manager on the emulated device at a firmware, connected, with no
    polling thread; the test ticks it as the main window does. The clock moves only while
    the transport holds no request, so no reply times out on a loaded machine. */
struct ManagerOnEmulatorRig : EmulatorRig
{
    ManagerOnEmulatorRig (int firmwareMajor, int firmwareMinor)
    {
        StartTransport();
        services.transport = &link;
        services.effectManager = &catalogue;
        dm = std::make_unique<Vort3DeviceManager> (services, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        emulator.WithState ([=] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = firmwareMajor;
            s.firmwareMinor = firmwareMinor;
            s.caps[4] = 1024;
        });
    }

    virtual ~ManagerOnEmulatorRig()
    {
        dm.reset();
        transport.Stop();
    }

    /** One tick of the main window: notifications delivered, a step of the operations. */
    void Tick()
    {
        while (dm->TakeNotificationPending())
            dm->sendSynchronousChangeMessage();
        dm->ProcessOperations (false);
        if (transport.IsIdle())
            clock->Advance (33);
        juce::Thread::sleep (1);
    }

    /** Ticks until every queued operation has ended (for at most `maxMs`). */
    void RunToIdle (uint32_t maxMs = 60000)
    {
        const auto end = juce::Time::getMillisecondCounter() + maxMs;
        while ((dm->GetNumQueuedOperations() > 0 || dm->IsNotificationPending()) && juce::Time::getMillisecondCounter() < end)
            Tick();
    }

    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<Vort3DeviceManager> dm;
};
