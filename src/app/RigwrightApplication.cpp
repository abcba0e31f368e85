#include "app/RigwrightApplication.h"

#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"

#include "app/FirstRunPorts.h"
#include "app/JuceDialogs.h"
#include "app/MessagesAfterStartUp.h"
#include "app/LanguageTextTables.h"
#include "app/MainAppWindow.h"
#include "app/native/TerminationSignal.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/library/Vort3BlockLibraryManager.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/BuiltInSkin.h"

namespace
{
juce::String OwnInstanceName (const juce::String& given)
{
    return given.isNotEmpty() ? given
                              : juce::String (Era3Application::kApplicationName) + " tool "
                                    + juce::Uuid().toDashedString();
}

/** An open menu holds the look-and-feel that the application deletes after the message
    loop. Menus close before the loop stops, so their windows go while it still runs.
    An alert holds none (it takes the default one each time it draws): it may stay. */
void CloseMenusAndQuit()
{
    juce::PopupMenu::dismissAllActiveMenus();
    juce::JUCEApplicationBase::quit();
}
} // namespace

RigwrightApplication::OwnDialogs::OwnDialogs (std::unique_ptr<Dialogs> d) : dialogs (std::move (d))
{
    Dialogs::Install (dialogs.get());
}

RigwrightApplication::OwnDialogs::~OwnDialogs()
{
    if (dialogs != nullptr && &Dialogs::Get() == dialogs.get())
        Dialogs::Install (nullptr);
}

RigwrightApplication::RigwrightApplication()
    : Era3Application (&m_services, kApplicationName),
      m_dialogs (std::make_unique<MessagesAfterStartUp> (std::make_unique<JuceDialogs>())),
      m_quit (&CloseMenusAndQuit)
{
}

RigwrightApplication::RigwrightApplication (Vort3SingletonContainer::Options options, juce::String instanceName)
    : Era3Application (&m_services, OwnInstanceName (instanceName)),
      m_quit (&CloseMenusAndQuit),
      m_services (std::move (options))
{
}

RigwrightApplication::~RigwrightApplication()
{
    m_terminationSignal.reset();
    ReleaseInstance();
    m_mainWindow.reset();
}

bool RigwrightApplication::InitialiseServices (SingletonContainer& services, juce::ZipFile& archive,
                                               Era3Application* app, bool firstRun)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (services.m_skinManager != nullptr && ! LoadApplicationSkin (*services.m_skinManager, archive))
        return false;

    if (app != nullptr)
    {
        UseSkinLookAsDefault (app->GetLookAndFeel(), services.m_skinManager);
    }
    if (auto* controls = services.m_controlManager)
        controls->LoadControlStyles (services.m_skinManager);

    if (auto* dm = services.m_deviceManager)
        dm->AddDeviceDescriptor ({ 0x10, 3, 2, 0 });

    if (auto* settings = services.m_globalConfiguration)
    {
        settings->Load();
        if (firstRun && services.m_midiProcessing != nullptr)
            FirstRunPorts::Choose (*settings, *services.m_midiProcessing);
        if (app != nullptr && settings->m_showTooltips)
            app->EnableTooltips (true);
    }

    if (auto* language = services.m_languageManager)
    {
        language->SetTextTables (kLanguageKeys, kLanguageTexts);
        language->SetLanguage (services.m_globalConfiguration != nullptr ? services.m_globalConfiguration->m_language
                                                                         : 1);
    }

    if (auto* library = services.m_blockLibraryManager)
    {
        library->SetConfiguration (services.m_globalConfiguration);
        library->AddSupportedModels (Vort3BlockLibraryManager::kConnectedModelRows);
        library->AddSupportedModels (Vort3BlockLibraryManager::kFamilyModelRows);
        library->CreateLibraryDirectory();
    }

    if (auto* layouts = services.m_effectLayoutManager)
        ReadLayoutFiles (*layouts, archive);

    return true;
}

void RigwrightApplication::initialise (const juce::String&)
{
    // A refused start has told the running editor and quits before anything is read.
    if (! ClaimInstance())
    {
        juce::JUCEApplicationBase::quit();
        return;
    }
    m_terminationSignal = std::make_unique<TerminationSignal> ([this] { systemRequestedQuit(); });

    auto archive = OpenBuiltInSkinArchive();
    if (! InitialiseServices (m_services, *archive, this, m_services.IsFirstRun()))
    {
        // No window comes: what went wrong is shown now, as the start gives up.
        if (auto* held = dynamic_cast<MessagesAfterStartUp*> (m_dialogs.dialogs.get()))
            held->WindowShown();
        systemRequestedQuit();
        return;
    }

    m_initialised = true;
    m_mainWindow.reset();
    m_mainWindow = std::make_unique<MainAppWindow> (m_services);
    ShowTooltipsIn (*m_mainWindow);
    // What start-up had to tell comes in front of the window, once it is on the screen.
    if (auto* held = dynamic_cast<MessagesAfterStartUp*> (m_dialogs.dialogs.get()))
        juce::MessageManager::callAsync ([held, window = juce::Component::SafePointer<MainAppWindow> (m_mainWindow.get())] {
            if (window != nullptr)
                held->WindowShown();
        });
}

void RigwrightApplication::ShutdownServices (SingletonContainer& services, bool saveSettings)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (auto* dm = services.m_deviceManager)
        dm->StopAllThreads();
    if (auto* transport = services.m_midiProcessing)
        transport->ClosePorts();
    if (saveSettings && services.m_globalConfiguration != nullptr)
        services.m_globalConfiguration->Save();
}

void RigwrightApplication::shutdown()
{
    m_terminationSignal.reset();
    ReleaseInstance();
    // A menu opened after the quit request (or a quit the protocol did not run) lets go
    // of the look-and-feel here; its window goes with the framework.
    juce::PopupMenu::dismissAllActiveMenus();
    auto window = std::move (m_mainWindow);
    if (window != nullptr)
        StopTooltipsIn (*window);
    window.reset();
    // A second instance that was refused never initialised: its settings are the
    // running instance's to write.
    ShutdownServices (m_services, m_initialised);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void RigwrightApplication::systemRequestedQuit()
{
    m_quit.Request (m_mainWindow.get());
}
