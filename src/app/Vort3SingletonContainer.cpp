#include "app/Vort3SingletonContainer.h"
#include "editor/EditorServices.h"
#include "editor/controls/Vort3ControlManager.h"

#include "app/Era3CommandTarget.h"
#include "app/ModelDeviceServicesForApp.h"
#include "app/commands/ServicesForCommands.h"
#include "app/ServiceSingleton.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"
#include "device/link/DeviceInUseLock.h"
#include "device/link/JuceMidiPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3BatchDevice.h"
#include "device/manager/Era3CommDevice.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/PresetBundleDeviceForManager.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/Vort3DeviceManager.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "skin/Vort3ImageDepot.h"
#include "model/library/Vort3BlockLibraryManager.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/SnapshotList.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/Vort3SkinManager.h"
#include "skin/VexlLookAndFeel.h"

namespace
{
/** The system's MIDI ports, then the emulated device's. The emulated device runs a
    firmware this editor supports, so that a first start without a device connects. */
std::unique_ptr<MidiPortBackend> CreateApplicationPortBackend()
{
    auto emulated = std::make_unique<Vort3EmulatorPortBackend>();
    emulated->GetEmulator().WithState ([] (VORT3_EMULATOR_STATE& state) {
        state.firmwareMajor = 33;
        state.firmwareMinor = 4;
        state.params[{ 1, 1334 }] = { 0.0f, "Emulated Rig" };
        PlaceVort3EmulatorDemoPresets (state);
    });
    auto combined = std::make_unique<CombinedPortBackend>();
    combined->Add (std::make_unique<JuceMidiPortBackend>());
    combined->Add (std::move (emulated));
    return combined;
}
} // namespace

Vort3SingletonContainer::Vort3SingletonContainer() : Vort3SingletonContainer (Options {}) {}

Vort3SingletonContainer::Vort3SingletonContainer (Options options) : m_options (std::move (options))
{
    Step ("skin store", true);
    m_skinManager = ServiceSingleton<Vort3SkinManager>::Get();
    Step ("transport", true);
    m_portBackend = m_options.makePortBackend ? m_options.makePortBackend() : CreateApplicationPortBackend();
    m_midiProcessing = ServiceSingleton<MidiProcessing>::Get ([this] { return new MidiProcessing (*m_portBackend); });
    Step ("image depot", true);
    m_imageDepot = ServiceSingleton<Vort3ImageDepot>::Get();
    Step ("settings", true);
    m_globalConfiguration = ServiceSingleton<Vort3GlobalConfiguration>::Get ([this] {
        return m_options.settingsFolders ? new Vort3GlobalConfiguration (*m_options.settingsFolders)
                                         : new Vort3GlobalConfiguration();
    });

    Step ("effect catalogue", true);
    m_effectManager = ServiceSingleton<Vort3EffectManager>::Get();

    Step ("effect layouts", true);
    m_effectLayoutManager = ServiceSingleton<Vort3EffectLayoutManager>::Get();

    Step ("block library", true);
    m_blockLibraryManager = ServiceSingleton<Vort3BlockLibraryManager>::Get();
    Step ("language texts", true);
    m_languageManager = ServiceSingleton<LanguageManager>::Get();
    Step ("snapshot list", true);
    m_snapshotList = ServiceSingleton<SnapshotList>::Get();

    Step ("preset translator", true);
    m_presetTranslator = new PresetTranslatorEra3 (
        m_globalConfiguration != nullptr ? m_globalConfiguration->GetContentFolder() : juce::String());

    Step ("device lock holder", true);
    // The back end tells which ports are the emulator's, which each process has to itself.
    m_deviceInUseLock = new DeviceInUseLock (m_portBackend.get());
    Step ("device manager", true);
    if (m_midiProcessing != nullptr)
        m_deviceTransport = std::make_unique<MidiProcessingTransport> (*m_midiProcessing);
    m_deviceManager = ServiceSingleton<Vort3DeviceManager>::Get ([this] {
        DEVICE_MANAGER_SERVICES services;
        services.transport = m_deviceTransport.get();
        services.deviceLock = m_options.deviceManagerLocksDevice ? m_deviceInUseLock : nullptr;
        services.effectManager = m_effectManager;
        services.config = dynamic_cast<Era3GlobalConfiguration*> (m_globalConfiguration);
        services.blockLibrary = m_blockLibraryManager;
        services.busyIndicator = [] (bool busy) {
            if (auto* lookAndFeel = dynamic_cast<VexlLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()))
                lookAndFeel->SetBusy (busy);
        };
        return new Vort3DeviceManager (services, m_midiProcessing);
    });
    if (m_deviceManager != nullptr)
    {
        // Export and Import Preset Bundle talk to the device over the manager's transport.
        m_deviceManager->SetBundleDeviceFactory ([manager = m_deviceManager, transport = m_midiProcessing,
                                                  config = m_globalConfiguration] {
            return std::make_unique<PresetBundleDeviceForManager> (*manager, transport, config);
        });
        m_modelServices = std::make_unique<ModelDeviceServicesForApp> (*m_deviceManager, m_globalConfiguration);
        ModelDeviceServices::Install (m_modelServices.get());

        m_commDevice = std::make_unique<Era3CommDevice> (*m_deviceManager);
        m_batchDevice = std::make_unique<Era3BatchDevice> (*m_deviceManager);
        m_paramBatchDevice = m_batchDevice.get();
        VORT3_COMM_SERVICES comm;
        comm.transport = m_midiProcessing;
        comm.effects = m_effectManager;
        comm.config = dynamic_cast<Era3GlobalConfiguration*> (m_globalConfiguration);
        comm.device = m_commDevice.get();
        VORT3_COMM_SERVICES::Install (&comm);
    }
    Step ("command target", true);
    {
        Era3CommandTarget::Services commands;
        if (m_deviceManager != nullptr)
            m_commandDevice = std::make_unique<DeviceManagerForCommands> (*m_deviceManager);
        if (m_midiProcessing != nullptr)
            m_commandTransport = std::make_unique<TransportForCommands> (*m_midiProcessing);
        commands.device = m_commandDevice.get();
        commands.transport = m_commandTransport.get();
        commands.settings = m_globalConfiguration;
        commands.snapshots = m_snapshotList;
        commands.library = m_blockLibraryManager;
        commands.images = m_imageDepot;
        commands.language = m_languageManager;
        m_commandTarget = new Era3CommandTarget (commands);
        m_commandInvoker = m_commandTarget;
    }
    Step ("control manager", true);
    m_ownedControlManager = std::make_unique<Vort3ControlManager> (CONTROL_MANAGER_SERVICES::From (CollectEditorServices()));
    m_controlManager = m_ownedControlManager.get();
    PublishEditorServices();
    Step ("load settings", true);
    if (m_globalConfiguration != nullptr)
    {
        // Opening the file first moves one an earlier version left in the old place.
        m_globalConfiguration->GetUserSettings();
        m_firstRun = ! m_globalConfiguration->GetSettingsFile().existsAsFile();
        m_globalConfiguration->Load();
    }
}

Vort3SingletonContainer::~Vort3SingletonContainer()
{
    EditorServices::ClearCurrent();
    Step ("device manager", false);
    VORT3_COMM_SERVICES::Install (nullptr);
    m_paramBatchDevice = nullptr;
    m_batchDevice.reset();
    m_commDevice.reset();
    if (m_modelServices != nullptr)
    {
        ModelDeviceServices::Install (nullptr);
        m_modelServices.reset();
    }
    ServiceSingleton<Vort3DeviceManager>::Delete();
    m_deviceManager = nullptr;
    m_deviceTransport.reset();
    Step ("effect catalogue", false);
    ServiceSingleton<Vort3EffectManager>::Delete();
    m_effectManager = nullptr;

    Step ("effect layouts", false);
    ServiceSingleton<Vort3EffectLayoutManager>::Delete();
    m_effectLayoutManager = nullptr;

    Step ("block library", false);
    ServiceSingleton<Vort3BlockLibraryManager>::Delete();
    m_blockLibraryManager = nullptr;
    Step ("language texts", false);
    ServiceSingleton<LanguageManager>::Delete();
    m_languageManager = nullptr;
    Step ("command target", false);
    // Nothing calls the target after the window is gone, so its device view may outlive
    // the device manager until here.
    m_commandInvoker = nullptr;
    delete m_commandTarget;
    m_commandTarget = nullptr;
    m_commandDevice.reset();
    m_commandTransport.reset();
    Step ("control manager", false);
    m_controlManager = nullptr;
    m_ownedControlManager.reset();
    Step ("snapshot list", false);
    ServiceSingleton<SnapshotList>::Delete();
    m_snapshotList = nullptr;
    Step ("skin store", false);
    ServiceSingleton<Vort3SkinManager>::Delete();
    m_skinManager = nullptr;
    Step ("image depot", false);
    ServiceSingleton<Vort3ImageDepot>::Delete();
    m_imageDepot = nullptr;
    Step ("settings", false);
    ServiceSingleton<Vort3GlobalConfiguration>::Delete();
    m_globalConfiguration = nullptr;

    Step ("preset translator", false);
    delete m_presetTranslator;
    m_presetTranslator = nullptr;

    Step ("transport", false);
    ServiceSingleton<MidiProcessing>::Delete();
    m_midiProcessing = nullptr;
    m_portBackend.reset();

    Step ("device lock holder", false);
    if (m_deviceInUseLock != nullptr)
        m_deviceInUseLock->Release();
    delete m_deviceInUseLock;
    m_deviceInUseLock = nullptr;
}

void Vort3SingletonContainer::PublishEditorServices() const { EditorServices::SetCurrent (CollectEditorServices()); }

EditorServices Vort3SingletonContainer::CollectEditorServices() const
{
    EditorServices services;
    services.deviceManager = m_deviceManager;
    services.midi = m_midiProcessing;
    services.skin = m_skinManager;
    services.images = m_imageDepot;
    services.effects = m_effectManager;
    services.layouts = m_effectLayoutManager;
    services.library = m_blockLibraryManager;
    services.settings = m_globalConfiguration;
    services.language = m_languageManager;
    services.controls = m_controlManager;
    services.commands = m_commandInvoker;
    return services;
}

void Vort3SingletonContainer::Step (const char* name, bool creating)
{
    if (m_options.onStep)
        m_options.onStep (name, creating);
}

void Vort3SingletonContainer::AllowNewServicesForTests()
{
    ServiceSingleton<Vort3EffectLayoutManager>::AllowRecreationForTests();
    ServiceSingleton<Vort3EffectManager>::AllowRecreationForTests();
    ServiceSingleton<Vort3GlobalConfiguration>::AllowRecreationForTests();
    ServiceSingleton<MidiProcessing>::AllowRecreationForTests();
    ServiceSingleton<Vort3DeviceManager>::AllowRecreationForTests();
    ServiceSingleton<Vort3SkinManager>::AllowRecreationForTests();
    ServiceSingleton<Vort3ImageDepot>::AllowRecreationForTests();
    ServiceSingleton<Vort3BlockLibraryManager>::AllowRecreationForTests();
    ServiceSingleton<LanguageManager>::AllowRecreationForTests();
    ServiceSingleton<SnapshotList>::AllowRecreationForTests();
}
