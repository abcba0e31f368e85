/*
 * Drives the updater window of MainContentComponent with a fake factory and dialog, then once with
 * the built-in one. OpenUpdater returns before anything is open; the window comes up from the
 * message loop, is modal, and receives its file one message later. UpdaterRig owns that timing: it
 * posts its own messages around the hand-over, runs a test's lambda while the dialog is alive,
 * closes the updater and waits for it to be gone. Tests therefore copy what they need out of the
 * dialog inside the lambda and check it afterwards. Those that need a real window skip when there
 * is no display.
 */
#include "app/MainContentComponent.h"

#include "app/SingletonContainer.h"
#include "skin/SkinManager.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/SkinTestArchives.h"
#include "support/TempHome.h"
#include "support/TestDeviceManager.h"
#include "updater/window/FirmletDialog.h"

#include <gtest/gtest.h>

namespace
{
// Records the set-up calls as text in arrival order, so one comparison checks both arguments and
// sequence. The alive flag belongs to the factory and must outlive the dialog, since the
// destructor writes to it.
struct FakeUpdaterDialog final : UpdaterDialog
{
    explicit FakeUpdaterDialog (bool& alive) : m_alive (alive)
    {
        m_alive = true;
        component.setSize (400, 300);
    }
    ~FakeUpdaterDialog() override { m_alive = false; }

    juce::Component& GetComponent() override { return component; }
    void SetManagePorts (bool manage) override { calls.add ("ManagePorts " + juce::String ((int) manage)); }
    void SetVersion (bool useGiven, int major, int minor, int build) override
    {
        calls.add (juce::String::formatted ("Version %d %d.%d.%d", (int) useGiven, major, minor, build));
    }
    void SelectDevice (int model, const juce::String& in, const juce::String& out) override
    {
        calls.add ("Device " + juce::String (model) + " [" + in + "] [" + out + "]");
    }
    // Keeps the name without its folder: "/tmp/vortane-firmware.syx" is stored as
    // "vortane-firmware.syx".
    void LoadFileToSend (const juce::File& file) override { loaded.add (file.getFileName()); }
    bool IsInstallingFirmware() override { return installing; }
    UPDATER_SENT GetSent() override { return sent; }

    juce::Component component;
    juce::StringArray calls, loaded;
    bool installing = false;
    UPDATER_SENT sent;
    bool& m_alive;
};

// Hands out the archive, look and dialog, and keeps plain pointers to the last two. Ownership goes
// to the caller, so lastDialog must not be followed after the window closes, and lastLook is used
// for its address only.
struct FakeUpdaterFactory final : UpdaterFactory
{
    juce::MemoryBlock GetArchive() override { return archive; }
    std::unique_ptr<juce::LookAndFeel> CreateLookAndFeel (SkinManager& skin) override
    {
        // Noted at creation time, to show that the skin XML was already loaded when the look was
        // asked for.
        lookSawSkin = skin.GetSkinXml() != nullptr;
        auto look = std::make_unique<juce::LookAndFeel_V4>();
        lastLook = look.get();
        return look;
    }
    std::unique_ptr<UpdaterDialog> CreateDialog (MidiProcessing*, SkinManager&) override
    {
        ++dialogs;
        auto dialog = std::make_unique<FakeUpdaterDialog> (dialogAlive);
        lastDialog = dialog.get();
        // Runs before the dialog reaches the caller, so whatever the hook posts is queued ahead of
        // anything the caller posts afterwards.
        if (onDialog)
            onDialog (*dialog);
        return dialog;
    }

    juce::MemoryBlock archive;
    std::function<void (FakeUpdaterDialog&)> onDialog;
    FakeUpdaterDialog* lastDialog = nullptr;
    juce::LookAndFeel* lastLook = nullptr;
    bool lookSawSkin = false, dialogAlive = false;
    int dialogs = 0;
};

// Builds an archive holding just the component XML. The default version is accepted; passing "1.0"
// gives one that is well formed but refused.
juce::MemoryBlock UpdaterArchive (const char* engineVersion = "2.0")
{
    const juce::String xml = juce::String ("<SKIN skin=\"firmlet\" skinEngineVersion=\"") + engineVersion + "\"/>";
    auto archive = MakeArchive ({ { "__components.xml", TextBlock (xml) } });
    return archive->data;
}

// Content is declared after the services and device manager it works with, so it is destroyed
// before them. The factory is created here but handed to the content, which deletes it; the rig's
// pointer is borrowed and valid while content lives.
struct UpdaterRig
{
    UpdaterRig()
    {
        DEVICE_INFO device;
        // 0x10 is 16 in decimal, which is how the recorded "Device 16" call shows it.
        device.model = 0x10;
        device.major = 3;
        device.minor = 2;
        dm.m_identity.SetVersion (device, true);
        services.m_deviceManager = &dm;
        factory->archive = UpdaterArchive();
        content = std::make_unique<MainContentComponent> (nullptr, services, [this] (MainContentPanels& p) {
            // This must run once per factory: a second unique_ptr on the same pointer would delete
            // it twice.
            p.updater = std::unique_ptr<UpdaterFactory> (factory);
        });
    }

    /** Opens the updater and runs `inside` on the turn after the file hand-over; the
        updater then closes as the user would. */
    void RunOnce (const juce::String& file, std::function<void (FakeUpdaterDialog&)> inside)
    {
        bool done = false;
        factory->onDialog = [this, inside, &done] (FakeUpdaterDialog& dialog)
        {
            // Posted before the launch posts the file, so this runs first.
            juce::MessageManager::callAsync ([this, &dialog, inside, &done]
            {
                beforeHandOver = dialog.loaded;
                // Posting again from inside the first message puts this one behind the file
                // hand-over. The order is: first message (nothing loaded yet), the launch's file
                // message, then this one, where the file has arrived.
                juce::MessageManager::callAsync ([this, &dialog, inside, &done]
                {
                    inside (dialog);
                    done = true;
                    // Comes last because closing destroys the dialog that the lambda's argument
                    // refers to.
                    content->CloseUpdater();
                });
            });
        };
        content->OpenUpdater (file);
        openRightAway = content->IsUpdaterOpen();
        // The done flag is needed because the updater isn't open yet when waiting starts, so
        // testing for closed alone would succeed at once. Waiting here also keeps the locals
        // captured by reference alive while the messages run.
        EXPECT_TRUE (DispatchUntil ([&] { return done && ! content->IsUpdaterOpen(); }));
    }

    TestDeviceManager dm { nullptr };
    SingletonContainer services;
    FakeUpdaterFactory* factory = new FakeUpdaterFactory();
    std::unique_ptr<MainContentComponent> content;
    juce::StringArray beforeHandOver;
    // Starts true so that the check for a deferred opening can't pass unless RunOnce has really
    // sampled the state.
    bool openRightAway = true;
};

bool HasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}
} // namespace

TEST (MainContentUpdater, OpensModallyAsFirmletAndTakesItsFileOnTheNextTurn)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the updater is a window (scripts/test runs under Xvfb)";
    UpdaterRig rig;
    juce::String title;
    bool modal = false, lookSet = false;
    juce::StringArray loadedInside;
    rig.RunOnce ("/tmp/vortane-firmware.syx", [&] (FakeUpdaterDialog& dialog)
    {
        auto* window = dialog.component.findParentComponentOfClass<juce::DialogWindow>();
        title = window != nullptr ? window->getName() : juce::String();
        modal = window != nullptr && window->isCurrentlyModal();
        // A component without its own look takes its nearest parent's, so this holds whether the
        // look is set on the dialog or on the window around it.
        lookSet = &dialog.component.getLookAndFeel() == rig.factory->lastLook;
        loadedInside = dialog.loaded;
        EXPECT_TRUE (rig.content->IsUpdaterOpen());

        // Made while the first window is still up. It must neither create a second dialog nor
        // replace the file already loaded.
        rig.content->OpenUpdater ("/tmp/second.syx");
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), "updater-window.png");
    });
    EXPECT_FALSE (rig.openRightAway) << "never inside the caller";
    EXPECT_EQ (title, "Firmlet");
    EXPECT_TRUE (modal);
    EXPECT_TRUE (lookSet) << "the updater's look on its dialog";
    EXPECT_TRUE (rig.factory->lookSawSkin) << "built on the archive's skin";
    EXPECT_TRUE (rig.beforeHandOver.isEmpty()) << "not before the window is up";
    EXPECT_EQ (loadedInside, juce::StringArray ("vortane-firmware.syx"));
    EXPECT_EQ (rig.factory->dialogs, 1) << "a second request while open is ignored";
    EXPECT_FALSE (rig.factory->dialogAlive) << "the dialog goes when its window closes";
    // The updater's look must stay local to its window and not become the application's default.
    EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), rig.factory->lastLook);

    // The ignored request left nothing behind: the next one opens with no file.
    rig.RunOnce ({}, [] (FakeUpdaterDialog&) {});
    EXPECT_EQ (rig.factory->dialogs, 2);
}

TEST (MainContentUpdater, SetsUpTheDialogForTheFlagshipOnTheEditorsPorts)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the updater is a window (scripts/test runs under Xvfb)";
    UpdaterRig rig;
    juce::StringArray calls;
    // Copied inside the lambda, because the list dies with the dialog.
    rig.RunOnce ({}, [&] (FakeUpdaterDialog& dialog) { calls = dialog.calls; });
    EXPECT_EQ (calls, juce::StringArray ({ "ManagePorts 0", "Version 1 3.1.0", "Device 16 [] []" }))
        << "no transport: empty identifiers";
}

TEST (MainContentUpdater, ClosingRefreshesWhatTheUpdaterSent)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the updater is a window (scripts/test runs under Xvfb)";
    struct Case
    {
        UPDATER_SENT sent;
        bool namSupported;
        bool presets, cabs, nam;
        const char* what;
    };
    // Each row gives what was sent, whether the device supports NAM, and the three refreshes
    // expected in the order presets, cabs, NAM. Rows three and four send the same thing and differ
    // only in device support. The last row sets all four sent flags and still expects no refresh,
    // so firmware overrides the rest.
    const Case cases[] = {
        { { true, false, false, false }, false, true, false, false, "a preset bank" },
        { { false, true, false, false }, false, false, true, false, "a cab bank" },
        { { false, false, true, false }, true, false, false, true, "NAM models" },
        { { false, false, true, false }, false, false, false, false, "NAM models on a device without NAM" },
        { { true, true, true, true }, true, false, false, false, "firmware: the device restarts" },
    };
    for (const auto& c : cases)
    {
        // A fresh rig per row, so a refresh started by one case can't show up as active in the
        // next.
        UpdaterRig rig;
        rig.dm.m_namSupported = c.namSupported;
        // The flags are set while the dialog is open, so they are in place when RunOnce closes the
        // updater.
        rig.RunOnce ({}, [&] (FakeUpdaterDialog& dialog) { dialog.sent = c.sent; });
        EXPECT_EQ (rig.dm.m_opRefreshPresetNames.IsActive(), c.presets) << c.what;
        EXPECT_EQ (rig.dm.m_opRefreshCabinetNames.IsActive(), c.cabs) << c.what;
        EXPECT_EQ (rig.dm.m_opRefreshNamModels.IsActive(), c.nam) << c.what;
    }
}

TEST (MainContentUpdater, InstallingFirmwareIsReadFromTheOpenDialog)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the updater is a window (scripts/test runs under Xvfb)";
    UpdaterRig rig;
    EXPECT_FALSE (rig.content->IsUpdaterInstallingFirmware()) << "closed";
    bool inside = false;
    rig.RunOnce ({}, [&] (FakeUpdaterDialog& dialog) {
        dialog.installing = true;
        inside = rig.content->IsUpdaterInstallingFirmware();
    });
    EXPECT_TRUE (inside);
    // The fake was still reporting an installation when it was destroyed, so this false comes from
    // having no open dialog.
    EXPECT_FALSE (rig.content->IsUpdaterInstallingFirmware());
}

// Needs no display check, since none of these cases may get as far as a window.
TEST (MainContentUpdater, WithoutAFactoryOrWithAnUnusableArchiveNothingOpens)
{
    struct Case
    {
        bool factory;
        juce::MemoryBlock archive;
        const char* what;
    };
    const Case cases[] = {
        { false, {}, "no factory" },
        { true, {}, "no archive" },
        { true, juce::MemoryBlock ("not a zip", 9), "not an archive" },
        { true, MakeArchive ({ { "other.xml", TextBlock ("<SKIN/>") } })->data, "no component XML" },
        { true, UpdaterArchive ("1.0"), "another skin engine" },
    };
    for (const auto& c : cases)
    {
        TestDeviceManager dm (nullptr);
        SingletonContainer services;
        auto* factory = new FakeUpdaterFactory();
        factory->archive = c.archive;
        MainContentComponent content (nullptr, services, [&] (MainContentPanels& p) {
            // With no factory the content is given null and the test still owns the object, which
            // is why it is deleted below. Otherwise the content owns it.
            p.updater.reset (c.factory ? factory : nullptr);
        });
        if (! c.factory)
            delete factory;
        content.OpenUpdater ("/tmp/file.syx");
        // Opening is deferred, so the queue has to run for a moment; checked straight after the
        // call, the updater would look closed in any case.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
        EXPECT_FALSE (content.IsUpdaterOpen()) << c.what;
        if (c.factory)
        {
            EXPECT_EQ (factory->dialogs, 0) << c.what;
        }
    }
}

// The empty callback leaves the updater panel alone, so the built-in one opens. It is closed
// through the window's own button rather than CloseUpdater, covering the path a user takes.
TEST (MainContentUpdater, TheBuiltInUpdaterOpensAsFirmletAndClosesThroughItsCloseButton)
{
    if (! HasDisplay())
        GTEST_SKIP() << "the updater is a window (scripts/test runs under Xvfb)";
    TempHome home;
    TestDeviceManager dm { nullptr };
    SingletonContainer services;
    services.m_deviceManager = &dm;
    MainContentComponent content (nullptr, services, {});

    juce::String title;
    juce::Rectangle<int> bounds;
    bool inside = false;
    content.OpenUpdater ({});
    // Runs inside the modal loop the launch starts.
    juce::MessageManager::callAsync ([&] {
        for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
            if (auto* window = dynamic_cast<juce::DialogWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
                if (window->isCurrentlyModal())
                {
                    title = window->getName();
                    if (auto* firmlet = dynamic_cast<FirmletDialog*> (window->getContentComponent()))
                    {
                        bounds = firmlet->getBounds();
                        lfrender::KeepForALook (firmlet->createComponentSnapshot (firmlet->getLocalBounds()),
                                                "firmlet-window.png");
                    }
                    // Recorded before the button is pressed. The wait below needs it, as the
                    // updater also counts as closed before it has opened.
                    inside = content.IsUpdaterOpen();
                    window->closeButtonPressed(); // nothing runs: it closes at once
                }
    });
    ASSERT_TRUE (DispatchUntil ([&] { return inside && ! content.IsUpdaterOpen(); }));
    EXPECT_EQ (title, "Firmlet");
    // These are the bounds of the dialog inside the window, so the title bar and frame are not
    // counted.
    EXPECT_EQ (bounds.getWidth(), 850);
    EXPECT_EQ (bounds.getHeight(), 538);
}
