/*
 * Builds the editor's main window, links it to the shared services and hosts the periodic tick.
 * The pacer calls for ticks, the tick works through adapters over the services, and what it wants
 * shown comes back to this window, which passes it on to the content. Title bar buttons and the
 * maximise button become commands for the shared command target. The window also keeps its content
 * in proportion, moves between full screen and normal size, and puts its state into the settings
 * when the editor quits.
 */
#include "app/MainAppWindow.h"

#include "skin/VexlLookAndFeel.h"

#include "app/DeviceManagerForTick.h"
#include "app/EditorAboutInfo.h"
#include "app/Era3Application.h"
#include "app/ShortcutKeys.h"
#include "app/Era3CommandTarget.h"
#include "app/commands/ContentForCommands.h"
#include "app/SingletonContainer.h"
#include "app/DeviceLockForTick.h"
#include "app/SettingsForTick.h"
#include "app/TickPacer.h"
#include "app/TickWakeSources.h"
#include "app/TransportForTick.h"
#include "widgets/Era3DeviceEnumerator.h"
#include "widgets/PausedCommContent.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr int kTitleBarHeight = 26;
} // namespace

// The order matters: the adapters come before the tick that takes their pointers, the title bar
// before the border is measured, and the content before the command target is given its panels.
// Wake sources and the pacer's start come last, when everything a tick can reach exists.
MainAppWindow::MainAppWindow (SingletonContainer& services, juce::ApplicationCommandManager* commands)
    : juce::DocumentWindow (Era3Application::kApplicationName, juce::Colour (0xffd3d3d3),
                            juce::DocumentWindow::allButtons, true),
      m_services (services),
      m_commandManager (commands)
{
    // Null when the configuration is missing or of another type; the window then runs without
    // saved state, recent presets or a settings adapter.
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (services.m_globalConfiguration);
    if (services.m_midiProcessing != nullptr)
        m_transport = std::make_unique<TransportForTick> (*services.m_midiProcessing);
    if (services.m_deviceInUseLock != nullptr)
        m_deviceLock = std::make_unique<DeviceLockForTick> (*services.m_deviceInUseLock);
    if (settings != nullptr)
        m_settings = std::make_unique<SettingsForTick> (*settings);
    if (services.m_deviceManager != nullptr)
        m_deviceManager = std::make_unique<DeviceManagerForTick> (*services.m_deviceManager);
    m_updates = std::make_unique<EditorUpdateChecks> (MakeUpdateServices (settings));
    MainWindowTick::Host& host = *this;
    // The tick gets bare pointers, null for each service that is missing, so the adapters must
    // stay alive for as long as it can run.
    m_tick = std::make_unique<MainWindowTick> (m_transport.get(), m_deviceManager.get(), m_settings.get(),
                                               m_deviceLock.get(), host, m_updates.get());
    m_pacer = std::make_unique<TickPacer> (*this, *m_tick);

    setTitleBarHeight (kTitleBarHeight);
    // May replace the title bar height just set. The border read below includes that height, so
    // the default and minimum sizes would be wrong if this came later.
    AdoptTitleBar();
    setBackgroundColour (juce::Colours::black);
    setResizable (true, true);

    const auto border = getContentComponentBorder();
    m_defaultWidth = MainContentComponent::kWidth + border.getLeftAndRight();
    m_defaultHeight = MainContentComponent::kHeight + border.getTopAndBottom();

    m_constrainer.SetFrame (border);
    // The order is top, left, bottom, right. The top amount exceeds any window height, so the
    // title bar cannot be dragged off the top of the screen; at the other edges 16 or 24 pixels
    // must stay visible.
    m_constrainer.setMinimumOnscreenAmounts (65536, 16, 24, 16);
    m_constrainer.setMinimumSize ((int) ((float) m_defaultWidth * 0.25f), (int) ((float) m_defaultHeight * 0.25f));
    LimitToDisplay();
    setConstrainer (&m_constrainer);
    centreWithSize (m_defaultWidth, m_defaultHeight);

    m_content = new MainContentComponent (this, services);
    // The window now owns the content and deletes it; m_content only points to it. False keeps the
    // window's size instead of fitting it to the content.
    setContentOwned (m_content, false);
    AdoptCommandTarget();

    // Comes after the centring, so a saved place replaces the default one and an empty state
    // leaves the window centred.
    if (settings != nullptr && settings->m_mainWindowState.isNotEmpty())
        restoreWindowStateFromString (settings->m_mainWindowState);
    if (auto* dm = services.m_deviceManager)
    {
        dm->GetEvents().AddListener (this);
        if (settings != nullptr)
            dm->LoadRecentPresets (settings->m_presetMru);
    }
    // Opens the device list through the command target, so it needs AdoptCommandTarget to have
    // run.
    CheckDeviceCount();

    m_wakes = std::make_unique<TickWakeSources> ([tick = m_tick.get()] { tick->Wake(); }, this, m_commandManager,
                                                  services.m_deviceManager != nullptr ? &services.m_deviceManager->GetEvents()
                                                                                      : nullptr);
    setVisible (true);
    m_pacer->Start();
}

// The services, the command manager and the title bar's buttons are not owned here, so the
// pointers and listeners they hold to this window are taken back before it goes.
MainAppWindow::~MainAppWindow()
{
    m_wakes.reset(); // nothing wakes the tick from here on
    m_pacer->Stop();
    if (auto* target = m_services.m_commandTarget)
    {
        target->SetMainWindow (nullptr);
        target->SetPanels (nullptr);
    }
    if (m_commandManager != nullptr)
    {
        removeKeyListener (m_shortcutKeys.get());
        // Cleared only if it is still the target set by this window.
        if (m_commandManager->getFirstCommandTarget (0) == m_services.m_commandTarget)
            m_commandManager->setFirstCommandTarget (nullptr);
    }
    if (auto* list = m_content != nullptr ? m_content->GetDeviceList() : nullptr)
        list->removeChangeListener (m_services.m_commandTarget);
    for (auto* button : TitleBarButtons())
    {
        button->removeListener (this);
        removeChildComponent (button);
    }
    if (auto* dm = m_services.m_deviceManager)
        dm->GetEvents().RemoveListener (this);
    // The content unhooks its panels from this window's broadcaster as it goes, so it
    // goes first: the window's bases would delete it only after that broadcaster.
    clearContentComponent();
    m_content = nullptr;
}

void MainAppWindow::OnDeviceEvent (const DeviceEvent& event) { m_tick->OnDeviceNotification (event.code); }

// The overlay's real visibility counts when there is one; otherwise the flag kept by ShowOverlay
// answers.
bool MainAppWindow::IsOverlayVisible() const
{
    auto* overlay = m_content != nullptr ? m_content->GetPauseOverlay() : nullptr;
    return overlay != nullptr ? overlay->isVisible() : m_overlayVisible;
}


// The callbacks hold this window and the settings by bare pointer, so both must outlive the update
// checks. Without settings, the host and presets version callbacks stay unset.
EditorUpdateChecks::SERVICES MainAppWindow::MakeUpdateServices (Era3GlobalConfiguration* settings)
{
    EditorUpdateChecks::SERVICES s;
    s.skin = m_services.m_skinManager;
    s.window = this;
    if (settings != nullptr)
    {
        s.settings = &settings->GetUserSettings();
        // Read at each call, so a host changed later in the settings is used without rebuilding
        // the services.
        s.host = [settings] { return settings->m_updateHost; };
        s.storedPresetsVersion = [settings] { return std::pair (settings->m_presetsVersionMajor, settings->m_presetsVersionMinor); };
        s.storePresetsVersion = [settings] (int major, int minor) {
            settings->m_presetsVersionMajor = major;
            settings->m_presetsVersionMinor = minor;
        };
    }
    s.deviceVersion = [this] (DEVICE_INFO& info) {
        return m_services.m_deviceManager != nullptr && m_services.m_deviceManager->GetDeviceVersion (info, false);
    };
    s.ctrlHeld = [] { return juce::ModifierKeys::currentModifiers.isCtrlDown(); };
    s.openUpdater = [this] {
        if (m_content != nullptr)
            m_content->OpenUpdater ({});
    };
    // With no content there is nobody to ask, so the answer is yes at once and the quit goes on.
    s.askBeforeQuit = [this] (std::function<void (bool)> answered) {
        if (m_content != nullptr)
            m_content->AskBeforeUpdateQuit (std::move (answered));
        else
            answered (true);
    };
    s.beforeOffer = [this] {
        if (m_content != nullptr)
            m_content->HideBubbleMessage();
    };
    s.quit = [] {
        if (auto* app = juce::JUCEApplicationBase::getInstance())
            app->systemRequestedQuit();
    };
    return s;
}

bool MainAppWindow::IsUpdateDialogShowing() const
{
    return m_updates != nullptr && m_updates->IsDialogShowing();
}

void MainAppWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}

// Runs the full screen command in place of the framework's own maximising, so the place to return
// to is remembered by ShowFullScreen.
void MainAppWindow::maximiseButtonPressed()
{
    RunTitleBarCommand (kCommandFullScreen);
}

// Called once the content exists, which it uses unchecked. Without a target nothing is linked;
// without a command manager the target still gets its window and panels, but no shortcuts.
void MainAppWindow::AdoptCommandTarget()
{
    auto* target = m_services.m_commandTarget;
    if (target == nullptr)
        return;
    CommandWindow& window = *this;
    target->SetMainWindow (&window);
    m_commandPanels = std::make_unique<ContentForCommands> (*m_content);
    target->SetPanels (m_commandPanels.get());
    // The target hears the device list's choice (it writes the ports into the settings).
    if (auto* list = m_content->GetDeviceList())
        list->addChangeListener (target);
    // A manager given to the constructor wins; the running application's is only the fallback.
    if (auto* app = Era3Application::GetRunning(); app != nullptr && m_commandManager == nullptr)
        m_commandManager = &app->GetCommandManager();
    if (m_commandManager == nullptr)
        return;
    target->SetCommandManager (m_commandManager);
    m_commandManager->setFirstCommandTarget (target);
    // Registering comes first: the default key mappings are built from the commands the manager
    // already knows.
    m_commandManager->registerAllCommandsForTarget (target);
    m_commandManager->getKeyMappings()->resetToDefaultMappings();
    m_shortcutKeys = std::make_unique<ShortcutKeys> (*m_commandManager->getKeyMappings());
    addKeyListener (m_shortcutKeys.get());
}

void MainAppWindow::CheckDeviceCount()
{
    auto* transport = m_services.m_midiProcessing;
    // Nothing is counted without a transport, without a device list component, or when the list is
    // already visible.
    auto& deviceList = *m_content->GetPanels().deviceList;
    if (transport == nullptr || deviceList.GetComponent() == nullptr || deviceList.IsVisible())
        return;
    juce::Array<MIDI_PORT_INFO> inputs;
    transport->GetMidiInputPorts (inputs);
    int devices = 0;
    for (const auto& input : inputs)
        if (input.name.contains ("Vortane III"))
            ++devices;
    // One matching input leaves the list closed; two or more open it.
    if (devices >= 2)
        RunTitleBarCommand (kCommandShowDevices);
}

void MainAppWindow::ApplyTooltipSetting (bool on)
{
    if (auto* app = Era3Application::GetRunning())
        app->EnableTooltips (on);
}

void MainAppWindow::AdoptTitleBar()
{
    // With another look-and-feel m_titleBar stays null, TitleBarButtons is empty and the other
    // title bar code does nothing.
    auto* look = dynamic_cast<VexlLookAndFeel*> (&getLookAndFeel());
    if (look == nullptr)
        return;
    m_titleBar = &look->GetTitleBar();
    // A skin without a height keeps kTitleBarHeight.
    if (m_titleBar->GetHeight() > 0)
        setTitleBarHeight (m_titleBar->GetHeight());
    for (auto* button : TitleBarButtons())
    {
        // The buttons live in the title bar, outside the content.
        juce::Component::addAndMakeVisible (button);
        button->addListener (this);
    }
}

juce::Array<juce::Button*> MainAppWindow::TitleBarButtons() const
{
    juce::Array<juce::Button*> buttons;
    if (m_titleBar != nullptr)
        for (auto* button : { m_titleBar->GetNetbookButton(), m_titleBar->GetSettingsButton(),
                              m_titleBar->GetPauseButton() })
            if (button != nullptr)
                buttons.add (button);
    return buttons;
}

void MainAppWindow::resized()
{
    // The framework's layout stretches the content over the whole inner area, so FitContent has to
    // follow it.
    juce::DocumentWindow::resized();
    FitContent();
    if (m_titleBar != nullptr)
        if (auto* netbook = m_titleBar->GetNetbookButton())
            netbook->setTopLeftPosition (getTitleBarArea().getWidth() + m_titleBar->GetNetbookOffsetX(),
                                         netbook->getY());
}

void MainAppWindow::FitContent()
{
    if (m_content == nullptr)
        return;
    const auto area = getContentComponentBorder().subtractedFrom (getLocalBounds());
    constexpr int designWidth = MainContentComponent::kWidth, designHeight = MainContentComponent::kHeight;
    if (area.getWidth() <= 0 || area.getHeight() <= 0)
        return;
    // The tighter side sets the zoom. For a design of 1000 x 600 in an area of 1500 x 750 the
    // ratios are 1.5 and 1.25, giving a content of 1250 x 750 with 125 pixels free on each side.
    const double zoom = juce::jmin ((double) area.getWidth() / designWidth, (double) area.getHeight() / designHeight);
    const int width = juce::jmin (area.getWidth(), (int) std::floor (designWidth * zoom));
    // The height follows the width the panels take their zoom from.
    const int height = juce::jmin (area.getHeight(), (int) std::ceil ((double) width * designHeight / designWidth));
    m_content->setBounds (area.withSizeKeepingCentre (width, height));
}

void MainAppWindow::buttonClicked (juce::Button* button)
{
    if (m_titleBar == nullptr || button == nullptr)
        return;
    if (button == m_titleBar->GetPauseButton())
        RunTitleBarCommand (kCommandPause);
    else if (button == m_titleBar->GetNetbookButton())
        RunTitleBarCommand (kCommandNormalSize);
    else if (button == m_titleBar->GetSettingsButton())
        RunTitleBarCommand (kCommandPreferences);
}

void MainAppWindow::RunTitleBarCommand (int command)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (auto* target = m_services.m_commandTarget)
        target->InvokeCommand (command);
}

void MainAppWindow::ShowAboutBox()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* box = m_content != nullptr ? m_content->GetAboutBox() : nullptr;
    if (box == nullptr)
        return;
    juce::Image logo;
    if (auto* look = dynamic_cast<VexlLookAndFeel*> (&getLookAndFeel()))
        logo = look->GetGenericDialogSkin().logo;
    box->SetInfo (EditorAboutInfo::Make (m_services.m_deviceManager, logo));
}

void MainAppWindow::LimitToDisplay()
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    // Until the window is on the desktop its bounds do not tell which display it will use, so the
    // primary one sets the limit.
    const auto* display = isOnDesktop() ? displays.getDisplayForRect (getScreenBounds()) : displays.getPrimaryDisplay();
    if (display != nullptr)
        m_constrainer.setMaximumSize (display->userArea.getWidth(), display->userArea.getHeight());
}

void MainAppWindow::ShowFullScreen()
{
    JUCE_ASSERT_MESSAGE_THREAD
    LimitToDisplay();
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    if (const auto* display = displays.getDisplayForRect (getScreenBounds()))
    {
        // A second call while already full screen must not overwrite the remembered place with the
        // full screen one.
        if (getBounds() != display->userArea)
            m_placeBeforeFullScreen = getPosition();
        setBounds (display->userArea);
    }
}

void MainAppWindow::ShowNormalSize()
{
    JUCE_ASSERT_MESSAGE_THREAD
    LimitToDisplay();
    // Without a remembered place only the size is reset; the position stays.
    if (! m_placeBeforeFullScreen.has_value())
    {
        setSize (m_defaultWidth, m_defaultHeight);
        return;
    }
    // Back where it was, kept on the display it is on.
    juce::Rectangle<int> bounds { m_placeBeforeFullScreen->x, m_placeBeforeFullScreen->y, m_defaultWidth, m_defaultHeight };
    // The place is used once; the next call only resets the size unless full screen was entered
    // again.
    m_placeBeforeFullScreen.reset();
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
        bounds = bounds.constrainedWithin (display->userArea);
    setBounds (bounds);
}

int MainAppWindow::GetWindowNotification() const
{
    std::lock_guard<std::mutex> lock (m_notificationLock);
    return m_notification;
}

// The reason is stored before the message goes out, and the lock is released first. Listeners are
// called later from the message loop; several sends before then merge into one call, and
// GetWindowNotification gives the last reason.
void MainAppWindow::SendNotification (int reason)
{
    {
        std::lock_guard<std::mutex> lock (m_notificationLock);
        m_notification = reason;
    }
    sendChangeMessage();
}

// Width alone is enough, since FitContent derives the height from it.
double MainAppWindow::GetScale() const
{
    if (m_content == nullptr)
        return 1.0;
    return (double) m_content->getWidth() / (double) MainContentComponent::kWidth;
}

bool MainAppWindow::IsFrameTicking() const { return m_pacer != nullptr && m_pacer->IsFrameTicking(); }

void MainAppWindow::OnTick()
{
    m_tick->Tick();
}

// The queries and forwards to the content check for null because the tick's host exists before the
// content is made and the destructor clears the pointer.
bool MainAppWindow::IsUpdaterOpen() const { return m_content != nullptr && m_content->IsUpdaterOpen(); }

bool MainAppWindow::IsUpdaterInstallingFirmware() const
{
    return m_content != nullptr && m_content->IsUpdaterInstallingFirmware();
}

bool MainAppWindow::IsDialogVisible() const { return m_content != nullptr && m_content->IsDialogVisible(); }

void MainAppWindow::CloseUpdater()
{
    if (m_content != nullptr)
        m_content->CloseUpdater();
}

void MainAppWindow::CloseDialogsAndPanels()
{
    // The preferences and the device list stay: the user may be choosing ports.
    if (m_content == nullptr)
        return;
    m_content->CloseDialogs (false, false);
    m_content->ClosePanels (true);
}

void MainAppWindow::TellPanelsConnected (bool connected)
{
    if (m_content != nullptr)
        m_content->TellPanelsConnected (connected);
}

void MainAppWindow::KeepPanelsToConnection (bool connected)
{
    if (m_content != nullptr)
        m_content->KeepPanelsToConnection (connected);
}

void MainAppWindow::RunPanelHandlers()
{
    if (m_content != nullptr)
        m_content->RunPanelHandlers();
}

void MainAppWindow::ProcessPanelReplies()
{
    if (m_content != nullptr)
        m_content->ProcessPanelReplies();
}

void MainAppWindow::ShowOverlay (bool show)
{
    // Without an overlay the flag follows the pause itself, so the tick's rules hold.
    m_overlayVisible = show;
    if (m_content != nullptr)
        m_content->ShowPausedOverlay (show);
}

void MainAppWindow::SetPauseButtonToggle (bool on)
{
    if (m_titleBar != nullptr)
        if (auto* pause = m_titleBar->GetPauseButton())
            pause->setToggleState (on, juce::dontSendNotification);
}

void MainAppWindow::ShowPauseRefused()
{
    if (m_content != nullptr)
        m_content->ShowPauseRefused();
}

void MainAppWindow::SetDeviceConnected (bool connected)
{
    if (m_content != nullptr)
        m_content->SetDeviceConnected (connected);
}

// Without content this returns false and never calls done.
bool MainAppWindow::BeginQuit (std::function<void()> done)
{
    return m_content != nullptr && m_content->NamCaptureRestoreBeforeQuit (std::move (done));
}

// Polling is cleared and the transport paused before one last tick, so that tick runs with
// communication already stopped. Window state and recent presets are then copied into the settings
// object, where the constructor looks for them; this method does not itself save that object.
bool MainAppWindow::PrepareQuit()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (m_services.m_globalConfiguration);
    if (settings != nullptr)
        settings->ClearPollIntervals();
    if (auto* transport = m_services.m_midiProcessing)
    {
        transport->PauseCommunication (true);
        transport->PurgeCancelledTransactions();
    }

    OnTick();

    if (settings != nullptr)
    {
        settings->m_mainWindowState = getWindowStateAsString();
        if (auto* dm = m_services.m_deviceManager)
            dm->SaveRecentPresets (settings->m_presetMru);
    }
    return true;
}
