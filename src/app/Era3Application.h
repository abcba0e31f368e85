#pragma once

#include "app/HoverTooltips.h"
#include "app/SingleInstance.h"
#include "app/SingletonContainer.h"
#include "skin/VexlLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The application object of the third-generation editors: its name, version and
    instance rule, the look-and-feel, the command manager, the tooltips, and the
    getters through which every part of the program reaches the shared services.
    Created by the framework; message thread. */
class Era3Application : public juce::JUCEApplication
{
public:
    /** The container is not owned; the derived application holds it. The instance name
        keys the single-instance lock and notice (ClaimInstance): the application's name
        for the shipped editor, a name of their own for tests and tools. */
    explicit Era3Application (SingletonContainer* container, juce::String instanceName = kApplicationName);
    ~Era3Application() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    /** True: the framework's own check is not used. It keys its lock by the application
        name and its notice never reaches the running instance here; ClaimInstance does
        both by the instance name. */
    bool moreThanOneInstanceAllowed() override { return true; }
    /** Tells the user that a later start was refused; while that alert is open, further
        starts add none (a burst of starts is one alert). Message thread. */
    void anotherInstanceStarted (const juce::String& commandLine) override;

    const juce::String& GetInstanceName() const { return m_instanceName; }
    /** Unless the settings allow more than one instance: takes the single-instance lock
        of the instance name and listens for later starts (anotherInstanceStarted). False
        when another process holds it; that one has been told, and this one should quit
        without touching the settings. Once, at start-up. */
    bool ClaimInstance();
    /** Lets go of the lock and the notice socket (shut-down). */
    void ReleaseInstance() { m_singleInstance.reset(); }
    bool HoldsInstance() const { return m_singleInstance != nullptr; }
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

    /** On: tips show 1250 ms after the pointer comes to rest over a component with one,
        in the windows given to ShowTooltipsIn. Off: none show. */
    void EnableTooltips (bool on);
    bool AreTooltipsOn() const { return m_tooltips != nullptr; }
    /** A top-level window whose components show their tips while tooltips are on. */
    void ShowTooltipsIn (juce::Component& window);
    void StopTooltipsIn (juce::Component& window);

    juce::ApplicationCommandManager& GetCommandManager() { return m_commandManager; }
    VexlLookAndFeel& GetLookAndFeel() { return m_lookAndFeel; }

    /** The running application when it is one of these; null otherwise. */
    static Era3Application* GetRunning();
    /** The running application's container, or null. */
    static SingletonContainer* GetServices();

    // Each null when the running application is not an Era3Application or has no
    // container.
    static MidiProcessing* GetMidiProcessing();
    static SkinManager* GetSkinManager();
    static ImageDepot* GetImageDepot();
    static EffectManager* GetEffectManager();
    static EffectLayoutManager* GetEffectLayoutManager();
    static BlockLibraryManager* GetBlockLibraryManager();
    static SnapshotList* GetSnapshotList();
    static PresetTranslatorEra3* GetPresetTranslator();
    static GlobalConfiguration* GetGlobalConfiguration();
    static LanguageManager* GetLanguageManager();
    static Era3CommandTarget* GetCommandTarget();
    static Era3DeviceManager* GetDeviceManager();
    static Era3ControlManager* GetControlManager();
    static DeviceInUseLock* GetDeviceInUseLock();

    /** The block-insert popup of the running editor's command target (the menu bar and
        the grid's tiles show it); null without one. */
    static std::unique_ptr<juce::PopupMenu> CreateInsertBlockMenu();
    /** The block-library popup; null without a command target or a block library. */
    static std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu();

    static constexpr const char* kApplicationName = "Rigwright III";

protected:
    SingletonContainer* GetContainer() const { return m_container; }

private:
    VexlLookAndFeel m_lookAndFeel;
    juce::ApplicationCommandManager m_commandManager;
    SingletonContainer* m_container;
    std::unique_ptr<HoverTooltips> m_tooltips;
    juce::Array<juce::Component::SafePointer<juce::Component>> m_tooltipWindows;
    const juce::String m_instanceName;
    std::unique_ptr<SingleInstance> m_singleInstance;
    // Shared with the open alert's callback, which may outlive the application.
    std::shared_ptr<bool> m_instanceAlertOpen = std::make_shared<bool> (false);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3Application)
};
