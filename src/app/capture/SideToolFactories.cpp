/*
 * Fills the factories through which the side tools make their windows, engine and installer
 * without naming the concrete classes. Each lambda builds one object and returns it as a
 * unique_ptr to its interface. The window factories also apply the configured hosts first.
 */
#include "app/capture/SideToolFactories.h"

#include "app/capture/NamCaptureWindowAdapter.h"
#include "app/capture/NamModelInstallerAdapter.h"
#include "app/capture/Tone3000Hosts.h"
#include "app/capture/Tone3000WindowAdapter.h"
#include "capture/engine/NamCaptureAudioEngine.h"
#include "device/emulator/EmulatedUsbAudioType.h"
#include "model/settings/Era3GlobalConfiguration.h"

SIDE_TOOL_FACTORIES MakeSideToolFactories (std::function<bool()> usesEmulator)
{
    // The browser, the capture tool and the installer plug in here.
    SIDE_TOOL_FACTORIES factories;
    factories.tone3000Window = [] (const juce::String& title, SkinManager* skin, Era3GlobalConfiguration* settings)
    {
        // Has to come before the window is made: UseTone3000Hosts changes nothing once a client
        // exists.
        UseTone3000Hosts (settings);
        return std::unique_ptr<Tone3000WindowSlot> (std::make_unique<Tone3000WindowAdapter> (title, skin, settings));
    };
    factories.captureWindow = [] (SkinManager* skin, Era3GlobalConfiguration* settings)
    {
        UseTone3000Hosts (settings);
        return std::unique_ptr<NamCaptureWindowSlot> (std::make_unique<NamCaptureWindowAdapter> (skin, settings));
    };
    factories.engine = [usesEmulator] (const juce::String& deviceName, const juce::File& testLevel,
                                       const juce::File& sweep, std::function<void (bool)> onRecordingChanged)
    {
        auto system = SystemCaptureDeviceTypes();
        // Both functions are captured by value, since the engine may call this one after the
        // factory has returned. The emulator question is asked at each listing, not when the
        // engine is made.
        auto types = [usesEmulator, system] (juce::OwnedArray<juce::AudioIODeviceType>& list)
        {
            // The list is an OwnedArray, so it also deletes the emulated type added after the
            // system's own.
            system (list);
            // The emulated unit has no sound card behind it: its USB audio is emulated too.
            if (usesEmulator && usesEmulator())
                list.add (new EmulatedUsbAudioType());
        };
        auto engine = std::make_unique<NamCaptureAudioEngine> (deviceName, testLevel, sweep, types);
        engine->SetOnRecordingChanged (std::move (onRecordingChanged));
        return std::unique_ptr<NamCaptureEngine> (std::move (engine));
    };
    factories.installer = [] (VEXL_NAM::NamDevice* device, juce::Component* picker, ImageDepot* images,
                              juce::Component& dialogParent)
    {
        return std::unique_ptr<NamModelInstallerSlot> (
            std::make_unique<NamModelInstallerAdapter> (device, picker, images, dialogParent));
    };
    return factories;
}
