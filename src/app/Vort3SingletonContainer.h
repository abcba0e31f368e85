#pragma once

#include "app/SingletonContainer.h"
#include "device/link/MidiPortBackend.h"
#include "device/manager/DeviceTransport.h"
#include "device/manager/ParamBatchServices.h"
#include "device/manager/Vort3CommDevice.h"
#include "model/ModelDeviceServices.h"
#include "editor/EditorServices.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/settings/GlobalConfiguration.h"

#include <functional>
#include <memory>
#include <optional>

/** Fills the registry with the third-generation editor's services, in a fixed order,
    and deletes them in another. Entries up to the control manager are process-wide
    singletons that are never made twice; the preset translator and the device lock
    holder belong to the container. Built inside the application object's constructor;
    message thread. */
class Vort3SingletonContainer final : public SingletonContainer
{
public:
    struct Options
    {
        /** Told the name of each step as it creates or deletes a service. */
        std::function<void (const char* step, bool creating)> onStep;
        /** Where the settings live; the user's own folders when not given. */
        std::optional<GlobalConfiguration::Folders> settingsFolders;
        /** The MIDI ports the transport sees; the system's and the emulator's when not
            given. */
        std::function<std::unique_ptr<MidiPortBackend>()> makePortBackend;
        /** Whether the device manager takes the device lock. Tests in parallel
            processes would share the lock names of ports other than the emulator's. */
        bool deviceManagerLocksDevice = true;
    };

    Vort3SingletonContainer();
    explicit Vort3SingletonContainer (Options options);
    ~Vort3SingletonContainer() override;

    /** The services' holders forget that they were made once. Tests only. */
    static void AllowNewServicesForTests();

    /** There was no settings file when the container loaded the settings. */
    bool IsFirstRun() const { return m_firstRun; }

private:
    /** Hands the services to the panels below the shell (EditorServices::Current). */
    void PublishEditorServices() const;
    EditorServices CollectEditorServices() const;
    void Step (const char* name, bool creating);
    bool m_firstRun = false;

    Options m_options;
    std::unique_ptr<MidiPortBackend> m_portBackend; // outlives the transport
    std::unique_ptr<DeviceTransport> m_deviceTransport; // the device manager's view of it
    std::unique_ptr<ModelDeviceServices> m_modelServices;
    std::unique_ptr<Vort3CommDevice> m_commDevice;   // the panels' view of the device manager
    std::unique_ptr<ParamBatchDevice> m_batchDevice;
    std::unique_ptr<Era3ControlManager> m_ownedControlManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3SingletonContainer)
};
