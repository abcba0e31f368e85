#include "app/MainAppWindow.h"
#include "widgets/Era3DeviceEnumerator.h"
#include "widgets/PausedCommContent.h"

#include "app/Era3CommandTarget.h"

#include "app/Vort3SingletonContainer.h"
#include "device/manager/Era3DeviceManager.h"
#include "widgets/AboutBoxOverlay.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/manager/Era3DeviceManager.h"
#include "device/link/MidiProcessing.h"
#include "skin/BuiltInSkin.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include "support/BuiltInLookAsDefault.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/EmulatedUnits.h"
#include "support/TempFolder.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

namespace
{
bool HasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

struct WindowRig
{
    explicit WindowRig (std::function<std::unique_ptr<MidiPortBackend>()> ports = {})
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.makePortBackend = ports ? std::move (ports) : [] { return std::make_unique<Vort3EmulatorPortBackend>(); };
        o.deviceManagerLocksDevice = false;
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        Settings().m_midiIn = Settings().m_midiOut = "Vortane III Emulator";
    }

    Era3GlobalConfiguration& Settings() { return *dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration); }

    ScriptedDialogs dialogs;
    TempFolder home;
    std::unique_ptr<Vort3SingletonContainer> services;
};
} // namespace

TEST (MainAppWindow, ContentKeepsItsAspectRatioAndQuarterSizeMinimum)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";

    WindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false); // other tests take screenshots of this display
    const auto size = window.GetDefaultSize();
    const auto border = window.getContentComponentBorder();
    EXPECT_EQ (size.x, 1280 + border.getLeftAndRight());
    EXPECT_EQ (size.y, 932 + border.getTopAndBottom());
    EXPECT_EQ (window.getName(), "Rigwright III");
    ASSERT_NE (window.GetContent(), nullptr);
    EXPECT_EQ (window.GetContent()->getWidth(), 1280);
    EXPECT_DOUBLE_EQ (window.GetScale(), 1.0) << "the default size draws the design pixels as they are";

    auto* constrainer = window.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), (int) (size.x * 0.25f));
    EXPECT_EQ (constrainer->getMinimumHeight(), (int) (size.y * 0.25f));

    // Whichever edge is dragged, the content (frame and title bar left out) keeps 1280:932.
    struct Drag
    {
        juce::Rectangle<int> proposed;
        bool top, left, bottom, right;
        int contentWidth;
    };
    const juce::Rectangle<int> start { 100, 100, size.x, size.y };
    const auto frame = border.getLeftAndRight();
    const int fitting = (int) std::floor (1280.0 * juce::jmin ((1000.0 - frame) / 1280.0, (700.0 - border.getTopAndBottom()) / 932.0));
    const Drag drags[] = {
        { start.withWidth (size.x + 200), false, false, false, true, 1480 },           // right edge: the width leads
        { start.withHeight (size.y - 466), false, false, true, false, 640 },           // bottom edge: the height leads
        { start.withSize (size.x + 100, size.y + 10), false, false, true, true, 1380 }, // corner: the larger
        { start.withSize (size.x / 10, size.y / 10), false, false, true, true, 320 },    // a quarter at least
        { start.withWidth (size.x + 2000), false, false, false, true, fitting },         // no larger than the display
    };
    for (const auto& d : drags)
    {
        const juce::Rectangle<int> limits { 0, 0, d.contentWidth == fitting ? 1000 : 4000, d.contentWidth == fitting ? 700 : 4000 };
        auto bounds = d.proposed;
        constrainer->checkBounds (bounds, start, limits, d.top, d.left, d.bottom, d.right);
        const auto content = border.subtractedFrom (bounds);
        EXPECT_EQ (content.getWidth(), d.contentWidth) << d.proposed.toString();
        EXPECT_NEAR (content.getHeight(), content.getWidth() * 932.0 / 1280.0, 1.0) << d.proposed.toString();
        EXPECT_EQ (bounds.getPosition(), start.getPosition());
    }
    auto leftDrag = start.withLeft (start.getX() - 64);
    constrainer->checkBounds (leftDrag, start, { 0, 0, 4000, 4000 }, false, true, false, false);
    EXPECT_EQ (leftDrag.getRight(), start.getRight()) << "the opposite edge stays";
}

namespace
{
/** A panel's area in the window, through every transform. */
juce::Rectangle<float> AreaInWindow (const juce::Component& window, juce::Component& panel)
{
    return window.getLocalArea (&panel, panel.getLocalBounds().toFloat());
}

/** Strip, grid and editor: one zoom, stacked without gap or overlap, inside the window. */
void ExpectPanelsFit (MainAppWindow& window, const char* path)
{
    SCOPED_TRACE (path);
    auto& panels = window.GetContent()->GetPanels();
    auto* strip = panels.controlStrip->GetComponent();
    auto* grid = panels.grid->GetComponent();
    auto* editor = panels.blockEditor->GetComponent();
    ASSERT_TRUE (strip != nullptr && grid != nullptr && editor != nullptr);
    const auto area = window.getContentComponentBorder().subtractedFrom (window.getLocalBounds()).toFloat();
    const auto s = AreaInWindow (window, *strip), g = AreaInWindow (window, *grid), e = AreaInWindow (window, *editor);
    const float zoom = strip->getTransform().mat00;
    EXPECT_FLOAT_EQ (grid->getTransform().mat00, zoom);
    EXPECT_FLOAT_EQ (editor->getTransform().mat00, zoom);
    EXPECT_NEAR (zoom, window.GetScale(), 1e-6);
    EXPECT_NEAR (g.getY(), s.getBottom(), 0.5f) << "the grid lies below the strip";
    // The grid's column handles hang 4 design pixels into the editor's empty top margin.
    EXPECT_NEAR (e.getY(), g.getBottom() - 4.0f * zoom, 0.5f) << "the editor lies below the grid";
    EXPECT_NEAR (e.getWidth(), s.getWidth(), 0.5f);
    EXPECT_NEAR (g.getWidth(), s.getWidth(), 0.5f);
    for (const auto& panel : { s, g, e })
        EXPECT_TRUE (area.expanded (0.5f).contains (panel)) << panel.toString() << " in " << area.toString();
    // As large as the window allows: one side of the content area is filled.
    EXPECT_TRUE (std::abs (s.getWidth() - area.getWidth()) < 1.0f || std::abs (e.getBottom() - s.getY() - area.getHeight()) < 1.5f)
        << (e.getBottom() - s.getY()) << " of " << area.toString();
}
} // namespace

// Issue 58: the block editor kept its 1280-wide zoom and slid under the grid on every
// size change but Normal Size.
TEST (MainAppWindow, EverySizeChangeZoomsStripGridAndEditorAlike)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";

    WindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false); // other tests take screenshots of this display
    auto* target = rig.services->m_commandTarget;
    ASSERT_NE (target, nullptr);
    const auto defaultSize = window.GetDefaultSize();
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    ASSERT_NE (display, nullptr);
    ExpectPanelsFit (window, "at start");

    ASSERT_TRUE (target->InvokeCommand (MainAppWindow::kCommandFullScreen));
    ASSERT_TRUE (DispatchUntil ([&] { return window.getBounds() == display->userArea; }));
    ExpectPanelsFit (window, "full screen");
    EXPECT_GT (window.GetScale(), 1.0);

    ASSERT_TRUE (target->InvokeCommand (MainAppWindow::kCommandNormalSize));
    ASSERT_TRUE (DispatchUntil ([&] { return window.getWidth() == defaultSize.x; }));
    ExpectPanelsFit (window, "normal size");
    EXPECT_DOUBLE_EQ (window.GetScale(), 1.0);

    ASSERT_NE (window.getMaximiseButton(), nullptr);
    // What the maximise button runs. A click would be lost whenever another test's window
    // on the shared display is the active one: the framework disables the title-bar buttons
    // of an inactive window.
    window.maximiseButtonPressed();
    ASSERT_TRUE (DispatchUntil ([&] { return window.getWidth() > defaultSize.x; }));
    ExpectPanelsFit (window, "maximise button");
    window.setSize (defaultSize.x, defaultSize.y);

    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);
    peer->setFullScreen (true);
    ASSERT_TRUE (DispatchUntil ([&] { return window.getWidth() > defaultSize.x; }));
    ExpectPanelsFit (window, "peer full screen");
    peer->setFullScreen (false);
    window.setSize (defaultSize.x, defaultSize.y);

    // Sizes the platform may give the window without asking the constrainer.
    for (const auto size : { juce::Point<int> (1900, 700), juce::Point<int> (700, 1100), juce::Point<int> (800, 600),
                             juce::Point<int> (defaultSize.x * 3 / 2, defaultSize.y * 3 / 2) })
    {
        const auto wanted = window.getBounds().withSize (size.x, size.y);
        peer->setBounds (wanted, false);
        ASSERT_TRUE (DispatchUntil ([&] { return window.getBounds().getWidth() == size.x && window.getHeight() == size.y; }))
            << size.toString();
        ExpectPanelsFit (window, ("peer size " + size.toString()).toRawUTF8());
    }

    ASSERT_TRUE (target->InvokeCommand (MainAppWindow::kCommandNormalSize));
    ASSERT_TRUE (DispatchUntil ([&] { return window.getWidth() == defaultSize.x && window.getHeight() == defaultSize.y; }));
    ExpectPanelsFit (window, "normal size again");
    EXPECT_EQ (window.GetContent()->getBounds(), window.getContentComponentBorder().subtractedFrom (window.getLocalBounds()));
}

TEST (MainAppWindow, TimerConnectsToEmulatorAndQuitSavesPlacement)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";

    // A firmware the editor stays with: on one it refuses, the ports close after the first
    // exchange and the timer opens them again, and a quit's last tick may land on that reopening.
    WindowRig rig ([] {
        auto backend = std::make_unique<Vort3EmulatorPortBackend>();
        backend->GetEmulator().WithState ([] (VORT3_EMULATOR_STATE& state) {
            state.firmwareMajor = 33;
            state.firmwareMinor = 4;
        });
        return backend;
    });
    MainAppWindow window (*rig.services);
    window.setVisible (false);
    // The window's timer opens the ports; a loaded machine may hold it back for seconds.
    ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating(); }));
    EXPECT_TRUE (window.GetContent()->IsDeviceConnected());

    EXPECT_TRUE (window.PrepareQuit());
    EXPECT_TRUE (rig.Settings().m_mainWindowState.isNotEmpty());
    EXPECT_TRUE (rig.services->m_midiProcessing->IsCommunicationPaused());
}

TEST (MainAppWindow, TakesTheSkinnedTitleBarAndRunsItsButtons)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    DefaultBuiltInLook skin;
    ASSERT_TRUE (skin.store.IsLoaded());
    const auto& bar = skin.look.GetTitleBar();
    ASSERT_NE (bar.GetNetbookButton(), nullptr);
    ASSERT_NE (bar.GetPauseButton(), nullptr);
    ASSERT_NE (bar.GetSettingsButton(), nullptr);

    WindowRig rig;
    auto& services = *rig.services;
    {
        MainAppWindow window (services);
        EXPECT_EQ (window.getTitleBarHeight(), bar.GetHeight());
        EXPECT_EQ (window.GetDefaultSize().y, 932 + window.getContentComponentBorder().getTopAndBottom());
        EXPECT_EQ (bar.GetNetbookButton()->getParentComponent(), &window);
        EXPECT_EQ (bar.GetPauseButton()->getParentComponent(), &window);
        EXPECT_EQ (bar.GetNetbookButton()->getX(), window.getTitleBarArea().getWidth() + bar.GetNetbookOffsetX());
        ASSERT_NE (window.getCloseButton(), nullptr);
        EXPECT_EQ (window.getCloseButton()->getX(), window.getTitleBarArea().getWidth() - 25);
        EXPECT_EQ (window.getCloseButton()->getY(), 6);

        lfrender::KeepForALook (window.createComponentSnapshot ({ 0, 0, window.getWidth(), 60 }), "main-titlebar.png");

        window.setSize (window.getWidth() / 2, window.getHeight() / 2);
        EXPECT_EQ (bar.GetNetbookButton()->getX(), window.getTitleBarArea().getWidth() + bar.GetNetbookOffsetX())
            << "it follows the right edge";
        bar.GetNetbookButton()->triggerClick();
        EXPECT_TRUE (DispatchUntil ([&] { return window.getWidth() == window.GetDefaultSize().x; }))
            << "the normal-size button restores the default size";

        // The window's timer opens the ports; a loaded machine may hold it back for seconds.
        ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating(); }));
        // A pause asked for while a dialog shows (the notices of the start-up reads) is
        // refused, as a user's would be; the start-up may show another notice after the
        // last one closed, so a refused click is made again once the window is quiet.
        const auto quiet = [&] {
            return ! window.GetContent()->IsDialogVisible() && ! services.m_deviceManager->IsOperationActive()
                   && services.m_deviceManager->GetNumQueuedOperations() == 0;
        };
        auto& tick = window.GetTick();
        int clicks = 0; // runs after the window's own listener has taken the click
        bar.GetPauseButton()->onClick = [&clicks] { ++clicks; };
        for (int attempt = 1; attempt <= 5 && ! services.m_midiProcessing->IsCommunicationPaused(); ++attempt)
        {
            ASSERT_TRUE (DispatchUntil (quiet, 90000)) << "the definitions are read"; // a loaded machine takes a while
            bar.GetPauseButton()->triggerClick();
            ASSERT_TRUE (DispatchUntil ([&] { return clicks == attempt && ! tick.IsPauseRequested(); }))
                << "the tick grants or refuses the click";
        }
        bar.GetPauseButton()->onClick = nullptr;
        EXPECT_TRUE (services.m_midiProcessing->IsCommunicationPaused()) << "the pause button pauses communication";
        window.setVisible (false);
    }
    EXPECT_EQ (bar.GetNetbookButton()->getParentComponent(), nullptr);
}

TEST (MainAppWindow, GivesTheCommandManagerItsTargetCommandsAndDefaultKeys)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    WindowRig rig;
    juce::ApplicationCommandManager commands;
    {
        MainAppWindow window (*rig.services, &commands);
        window.setVisible (false);
        EXPECT_EQ (commands.getFirstCommandTarget (0), static_cast<juce::ApplicationCommandTarget*> (rig.services->m_commandTarget));
        EXPECT_EQ (commands.getNumCommands(), 235);
        auto* keys = commands.getKeyMappings();
        EXPECT_EQ (keys->findCommandForKeyPress (juce::KeyPress ('S', juce::ModifierKeys::ctrlModifier, 0)), 1118);
        EXPECT_EQ (keys->findCommandForKeyPress (juce::KeyPress (juce::KeyPress::F8Key)), 1404);
        EXPECT_TRUE (rig.services->m_commandTarget->GetCommandTooltip (1404).endsWith ("[F8]"));
    }
    EXPECT_EQ (commands.getFirstCommandTarget (0), nullptr) << "the window lets go of the target";
}

TEST (MainAppWindow, AboutBoxShowsTheConnectedDeviceOverTheContent)
{
    if (! HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";

    WindowRig rig;
    MainAppWindow window (*rig.services);
    window.setVisible (false);
    auto* box = window.GetContent()->GetAboutBox();
    ASSERT_NE (box, nullptr);
    EXPECT_FALSE (box->isVisible());

    window.ShowAboutBox();
    EXPECT_TRUE (box->isVisible());
    ASSERT_FALSE (box->GetLines().isEmpty());
    EXPECT_EQ (box->GetLines()[0].value, "None") << "not connected yet";

    ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating(); }));
    DEVICE_INFO info;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.services->m_deviceManager->GetDeviceVersion (info, false); }));
    window.ShowAboutBox();
    EXPECT_EQ (box->GetLines()[0].value, "Vortane III");
    EXPECT_EQ (box->GetLines()[1].label, "Firmware");

    window.GetContent()->CloseDialogs (false, false);
    EXPECT_FALSE (box->isVisible()) << "closed with the dialogs";
}

namespace
{
/** The window's services over two emulated units, with the built-in skin loaded. */
struct SkinnedWindowRig
{
    explicit SkinnedWindowRig (uint8_t secondModel = 0x10)
        : base ([this, secondModel] {
              return MakeEmulatedUnits ({ { "Vortane III Emulator", "Stage Left" }, { "Vortane III Spare", "Spare Rig", secondModel } },
                                        &units);
          })
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr)
            LoadSkinFromArchive (*base.services->m_skinManager, *archive);
    }

    Era3GlobalConfiguration& Settings() { return base.Settings(); }
    juce::String DeviceName()
    {
        juce::String name;
        base.services->m_deviceManager->GetDeviceName (name);
        return name;
    }

    /** Everything the units took since the last look is the list's own probing: status,
        firmware and name queries, nothing of the device manager's. */
    bool OnlyProbesArrived()
    {
        for (auto* unit : units)
            for (const auto& m : unit->GetReceived())
            {
                const int function = m.getRawDataSize() > 6 ? m.getRawData()[5] : -1;
                PARAM_MESSAGE record {};
                ParamMessageCodec codec;
                const bool nameQuery = function == FUNC_PARAM_MESSAGE && codec.ReadParamMessage (&m, &record)
                                       && record.effectId == 1 && record.paramId == 1334;
                if (function != FUNC_DEVICE_QUERY && function != FUNC_FIRMWARE_VERSION && ! nameQuery)
                    return false;
            }
        return true;
    }

    std::vector<Vort3Emulator*> units;
    std::unique_ptr<juce::ZipFile> archive; // the skin store reads from it while it lives
    WindowRig base;
};

/** With two units on the ports the window opens the device list as it comes up; the
    tests below start from the list closed. */
void DismissTheStartUpDeviceList (MainAppWindow& window)
{
    auto* list = window.GetContent()->GetDeviceList();
    ASSERT_NE (list, nullptr);
    EXPECT_TRUE (list->isVisible()) << "two devices on the ports open the device list";
    list->Dismiss (true);
}
/** A hidden main window on the two units, connected to the first. */
struct MainAppWindowOnTwoUnits : ::testing::Test
{
    explicit MainAppWindowOnTwoUnits (uint8_t secondModel = 0x10) : rig (secondModel) {}

    void SetUp() override
    {
        if (! HasDisplay())
            GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
        windowPtr = std::make_unique<MainAppWindow> (*rig.base.services);
        windowPtr->setVisible (false);
        DismissTheStartUpDeviceList (*windowPtr);
        ASSERT_TRUE (DispatchUntil ([&] { return windowPtr->GetTick().IsCommunicating(); }));
    }
    void TearDown() override
    {
        if (windowPtr != nullptr)
            windowPtr->PrepareQuit();
        windowPtr.reset();
    }

    SkinnedWindowRig rig;
    std::unique_ptr<MainAppWindow> windowPtr;
    MidiProcessing& transport = *rig.base.services->m_midiProcessing;
};

} // namespace

TEST_F (MainAppWindowOnTwoUnits, TheDeviceListsChoiceIsOpenedByIndexAndIdentified)
{
    auto& window = *windowPtr;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.DeviceName() == "Stage Left"; }));

    auto* list = window.GetContent()->GetDeviceList();
    ASSERT_NE (list, nullptr);
    EXPECT_FALSE (list->isVisible());
    list->Open ("Vortane III", "Vortane III");
    for (auto* unit : rig.units)
        unit->ClearRecords();
    EXPECT_TRUE (window.GetContent()->IsDialogVisible());
    ASSERT_TRUE (DispatchUntil ([&] { return ! list->IsProbing(); }));
    EXPECT_TRUE (rig.OnlyProbesArrived()) << "the device manager sends nothing while the list is open";
    EXPECT_FALSE (window.GetTick().IsCommunicating()) << "the tick leaves the ports to the list";
    EXPECT_FALSE (transport.IsInputOpen()) << "and opens none while it is open";

    ASSERT_EQ (list->GetRows().size(), 2u);
    ASSERT_EQ (list->GetRows()[1].name, "Spare Rig");
    list->GetList().selectRow (1);
    list->GetConnectButton()->triggerClick();

    ASSERT_TRUE (DispatchUntil ([&] { return window.GetTick().IsCommunicating() && rig.DeviceName() == "Spare Rig"; }))
        << "the main window opens the chosen pair and the device manager identifies that unit";
    EXPECT_EQ (rig.Settings().m_midiIn, "Vortane III Spare");
    EXPECT_EQ (rig.Settings().m_midiOut, "Vortane III Spare");
    EXPECT_EQ (rig.Settings().m_midiInIndex, 1);
    EXPECT_EQ (rig.Settings().m_midiOutIndex, 1);
    EXPECT_FALSE (rig.Settings().m_openMidiInByIndex) << "cleared once the ports are started";
    juce::String open;
    transport.GetInputPortName (true, open);
    EXPECT_EQ (open, "Vortane III Spare");
}

TEST_F (MainAppWindowOnTwoUnits, PausingShowsTheOverlayAndItsCommandResumes)
{
    auto& window = *windowPtr;

    auto* overlay = window.GetContent()->GetPauseOverlay();
    ASSERT_NE (overlay, nullptr);
    EXPECT_FALSE (overlay->isVisible());
    EXPECT_EQ (overlay->GetCommandId(), MainAppWindow::kCommandPause);
    EXPECT_TRUE (overlay->IsArmed());
    EXPECT_EQ (overlay->getBounds(), juce::Rectangle<int> (0, 0, 1280, 932));

    window.RunTitleBarCommand (MainAppWindow::kCommandPause);
    ASSERT_TRUE (DispatchUntil ([&] { return transport.IsCommunicationPaused() && overlay->isVisible(); }));

    // The overlay's command reaches the window through the command target.
    EXPECT_TRUE (rig.base.services->m_commandTarget->InvokeCommand (MainAppWindow::kCommandPause));
    ASSERT_TRUE (DispatchUntil ([&] { return ! transport.IsCommunicationPaused() && ! overlay->isVisible(); }))
        << "1404 asks the window to resume on its next tick, which hides the overlay";
}

// The command target hears the device manager through the window's wiring: the end of
// reading the parameter definitions stamps the editor version into the settings.
TEST_F (MainAppWindowOnTwoUnits, TheCommandTargetHearsTheDeviceManagersEnds)
{
    auto* target = rig.base.services->m_commandTarget;
    ASSERT_NE (target, nullptr);
    ASSERT_TRUE (DispatchUntil ([&] { return target->IsDeviceIdle() && rig.DeviceName() == "Stage Left"; }));
    rig.Settings().m_editorVersion = 0;
    EXPECT_TRUE (target->InvokeCommand (1405));
    ASSERT_TRUE (DispatchUntil ([&] { return rig.Settings().m_editorVersion == GlobalConfiguration::kEditorVersion; }));
    ASSERT_TRUE (DispatchUntil ([&] { return target->IsDeviceIdle(); }));
}

struct MainAppWindowOnTwoModels : MainAppWindowOnTwoUnits
{
    MainAppWindowOnTwoModels() : MainAppWindowOnTwoUnits (0x11) {}
};

// Issue 21: a scan used to leave the model byte at the last unit it probed, so the
// editor went on addressing its own device with another unit's byte.
TEST_F (MainAppWindowOnTwoModels, ADismissedScanLeavesTheDeviceAddressedWithItsOwnModelByte)
{
    auto* dm = rig.base.services->m_deviceManager;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.DeviceName() == "Stage Left"; }));
    auto* list = windowPtr->GetContent()->GetDeviceList();
    list->Open ("Vortane III", "Vortane III");
    ASSERT_TRUE (DispatchUntil ([&] { return ! list->IsProbing(); }));
    ASSERT_EQ (list->GetRows().size(), 2u);
    ASSERT_EQ (list->GetRows()[1].info.model, 0x11) << "the scan probed the other model last";

    rig.units[0]->ClearRecords();
    list->Dismiss (true);
    ASSERT_TRUE (DispatchUntil ([&] { return windowPtr->GetTick().IsCommunicating() && rig.DeviceName() == "Stage Left"; }));
    ASSERT_TRUE (DispatchUntil ([&] { return rig.units[0]->GetNumReceived() > 3; }));
    EXPECT_EQ (dm->GetModel(), 0x10);
    for (const auto& m : rig.units[0]->GetReceived())
        EXPECT_TRUE (m.getRawData()[4] == 0x10 || m.getRawData()[4] == kAnyDeviceModel) << (int) m.getRawData()[4];
    EXPECT_EQ (rig.units[0]->GetNumDropped(), 0) << "no request of the device went out with another byte";
}
