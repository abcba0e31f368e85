/*
 * Drives the updater's window against an emulated device, then its settings file. In the
 * FirmletOnEmulator tests the window has a device and a transport, and each timerCallback moves it
 * on: it sees the connection, sends its queries and updates the status line. FirmletWindow makes a
 * bare window with its timer stopped, so that menus, panels, footer and drops can be checked one
 * step at a time. The settings tests work in a temporary home folder and read the file back after
 * the settings object has gone. FirmletSending adds a send left running, to check what closing or
 * destroying the window does to it.
 */
#include "updater/window/FirmletDialog.h"

#include "device/link/DeviceProtocol.h"
#include "support/FirmletOnEmulator.h"
#include "support/FirmletSheetRig.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"
#include "support/OtherUser.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"
#include "skin/MenuDescription.h"
#include "updater/device/VortaneIIIDevice.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

namespace
{
// The dash is given as UTF-8 bytes, which a juce::String has to be told: its plain char
// constructor expects ASCII.
const juce::String kConnected = juce::String (juce::CharPointer_UTF8 ("Connected \xe2\x80\x94 Firmware "));
const juce::Colour kAlert { 0xfff47125 };

/** A panel that only counts its listener's presence. */
struct BarePanel final : firmletPanel
{
    // Never objects to being closed, so the window alone decides when the panel goes.
    bool CanClose() override { return true; }
    bool CanCancel() override { return true; }
};

} // namespace

TEST_F (FirmletOnEmulator, ConnectsQueriesOnceAndShowsTheFirmware)
{
    ASSERT_TRUE (skin.loaded);
    EXPECT_EQ (window->getWidth(), 850);
    EXPECT_EQ (window->getHeight(), 538);
    // Waits for the offset query as well as for the firmware, since that query goes out separately
    // and is counted further down.
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown() && CountOffsetQueries() == 1; }));
    window->timerCallback();
    EXPECT_TRUE (window->IsConnected());
    // The minor number is padded to two digits, so firmware 33.2 reads "33.02".
    EXPECT_EQ (Status(), kConnected + "33.02");
    EXPECT_EQ (StatusColour(), juce::Colour (0xffaaaaaa));
    EXPECT_TRUE (Visible ("labelConnected"));
    const auto shot = lfrender::Render (*window);
    lfrender::KeepForALook (shot, "firmlet-connected.png");
    // Painted pixels inside the label's bounds show that the text is drawn and not merely set.
    EXPECT_GT (lfrender::CountPainted (shot, window->GetStatusLabel()->getBounds()), 0);
    EXPECT_TRUE (Visible ("checkConnected"));
    EXPECT_TRUE (Visible ("checkInput"));
    EXPECT_TRUE (Visible ("checkOutput"));
    EXPECT_EQ (Count (FUNC_FIRMWARE_VERSION), 1);
    EXPECT_EQ (Count (FUNC_DEVICE_CAPS), 1);
    // Embedded the ports are the editor's: their drop-downs are disabled, greyed by the
    // skin's "dropdownStyle", which comes after them.
    auto* input = dynamic_cast<RectTextButton*> (window->GetWidget ("ddInput"));
    ASSERT_NE (input, nullptr);
    EXPECT_FALSE (input->isEnabled());
    EXPECT_EQ (input->GetLayerText (0, false), Vort3EmulatorPortBackend::kPortName);
    EXPECT_EQ (juce::Colour (input->GetLayerStyle (0, false).colour), juce::Colour (0xff8c8c8c));

    // More ticks: nothing is asked again in this connection.
    for (int i = 0; i < 40; ++i)
    {
        window->timerCallback();
        Advance (100);
    }
    // Requests may still be on their way, so the counts are final only once the emulator is idle.
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (Count (FUNC_FIRMWARE_VERSION), 1);
    EXPECT_EQ (CountOffsetQueries(), 1);
    EXPECT_EQ (window->GetDevice(), &device);

    // Embedded: no check button, no update check.
    auto* check = window->GetWidget ("btnCheckUpdate");
    ASSERT_NE (check, nullptr);
    // Hidden and disabled both: a button that is merely hidden could still be triggered from code.
    EXPECT_FALSE (check->isVisible());
    EXPECT_FALSE (check->isEnabled());
}

TEST_F (FirmletOnEmulator, AnUnansweredQueryGoesOutAgainAfterThreeSeconds)
{
    // Far more silent replies than the test needs, so no query gets through until the faults are
    // cleared.
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1000, FUNC_FIRMWARE_VERSION);
    const uint32_t start = clock->Now();
    uint32_t resentAt = 0;
    ASSERT_TRUE (AdvanceUntil ([&] {
        window->timerCallback();
        // Notes the time when the second query is first seen, on the rig's clock and not in real
        // time.
        if (resentAt == 0 && Count (FUNC_FIRMWARE_VERSION) >= 2)
            resentAt = clock->Now();
        return resentAt != 0;
    }));
    // Not before the query counts as lost.
    EXPECT_GT (resentAt - start, 3000u);
    // The two queries are followed separately, so losing one does not repeat the other.
    EXPECT_EQ (Count (FUNC_DEVICE_CAPS), 1); // answered, so asked once
    // Open ports are not enough: without a firmware reply the window still asks for the ports to
    // be checked.
    EXPECT_EQ (Status(), "Check ports.");
    EXPECT_EQ (StatusColour(), kAlert);

    // Answered at last: known, and no further query.
    emulator.ClearFaults();
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    const int sent = Count (FUNC_FIRMWARE_VERSION);
    // Fifty ticks of 100 ms are 5 seconds, again past the repeat time, so a query that was still
    // thought lost would go out once more.
    for (int i = 0; i < 50; ++i)
    {
        window->timerCallback();
        Advance (100);
    }
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (Count (FUNC_FIRMWARE_VERSION), sent);
    window->timerCallback();
    EXPECT_EQ (Status(), kConnected + "33.02");
}

TEST_F (FirmletOnEmulator, UnpluggingClosesThePanelsAndPluggingStartsOver)
{
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    BarePanel backup;
    window->ShowBackupPanel (&backup);
    EXPECT_TRUE (window->IsPanelOpen());
    // An open panel covers the page, so the page's own controls are hidden until it closes.
    EXPECT_FALSE (Visible ("ddDevice"));

    emulator.Unplug();
    ASSERT_TRUE (TickUntil ([&] { return ! window->IsConnected(); }));
    window->timerCallback();
    EXPECT_EQ (Status(), "Check ports.");
    EXPECT_EQ (StatusColour(), kAlert);
    EXPECT_FALSE (window->IsPanelOpen());
    // The window detaches the panel in both directions, as listener and as parent. It does not
    // delete it: the panel is a local of this test.
    EXPECT_EQ (backup.GetListener(), nullptr);
    EXPECT_EQ (backup.getParentComponent(), nullptr);
    EXPECT_TRUE (Visible ("ddDevice"));
    // What was known belongs to the lost connection and is forgotten with it, which is what makes
    // the queries go out again after plugging in.
    EXPECT_FALSE (window->IsFirmwareKnown());

    const int before = Count (FUNC_FIRMWARE_VERSION);
    emulator.Plug();
    // The editor's transport reopens its ports; embedded, the window only waits for it.
    ASSERT_TRUE (TickUntilReconnected());
    // More than before and not exactly one more, since a query may be repeated while the ports
    // come back.
    EXPECT_GT (Count (FUNC_FIRMWARE_VERSION), before);
    window->timerCallback();
    EXPECT_EQ (Status(), kConnected + "33.02");
}

TEST_F (FirmletOnEmulator, InputOpenOutputClosedAsksToCheckThePorts)
{
    window->SelectOutputPort ("<< none >>");
    // Giving up one port stops the transport altogether, so the next step starts it by hand.
    EXPECT_FALSE (transport.IsRunning()); // and it stays so
    // Running on the input alone, as after a lost output.
    ASSERT_TRUE (transport.Start (true, false));
    ASSERT_TRUE (WaitFor ([&] { return transport.IsInputOpen(); }, 30000));
    window->timerCallback();
    EXPECT_FALSE (window->IsConnected());
    EXPECT_EQ (Status(), "Check ports.");
    EXPECT_EQ (StatusColour(), kAlert);
    EXPECT_TRUE (Visible ("checkInput"));
    EXPECT_FALSE (Visible ("checkOutput"));
}

TEST_F (FirmletOnEmulator, ChoosingNoInputStopsTheTransport)
{
    ASSERT_TRUE (transport.IsRunning());
    window->SelectInputPort ("<< none >>");
    EXPECT_FALSE (transport.IsRunning());
    juce::String id;
    // A closed port has no identifier, so the call reports false.
    EXPECT_FALSE (transport.GetPortIdentifier (true, id));
    EXPECT_TRUE (transport.GetPortIdentifier (false, id)); // the output stays open
}

TEST_F (FirmletOnEmulator, SelectingByIdentifierOpensBothAndGoneIdentifiersLeaveItStopped)
{
    EXPECT_TRUE (transport.IsRunning());
    EXPECT_EQ (window->GetModelEntry().model, 0x10);
    auto* dd = dynamic_cast<RectTextButton*> (window->GetWidget ("ddDevice"));
    ASSERT_NE (dd, nullptr);
    EXPECT_EQ (dd->GetLayerText (0, false), "Vortane III");
    juce::String in, out;
    EXPECT_TRUE (transport.GetPortIdentifier (true, in));
    EXPECT_TRUE (transport.GetPortIdentifier (false, out));
    EXPECT_EQ (in, Vort3EmulatorPortBackend::kPortIdentifier);
    EXPECT_EQ (out, Vort3EmulatorPortBackend::kPortIdentifier);

    // The model is known, so the choice succeeds although neither port exists; the transport is
    // simply left stopped.
    EXPECT_TRUE (window->SelectDevice (0x10, "gone:in", "gone:out"));
    EXPECT_FALSE (transport.IsRunning());
    // Two seconds of ticks, in which an embedded window must not try to open the ports again.
    for (int i = 0; i < 20; ++i)
    {
        window->timerCallback();
        Advance (100);
    }
    EXPECT_FALSE (window->IsConnected());
    EXPECT_FALSE (transport.IsRunning()); // embedded: nothing reopens

    // Here the model is what is unknown: the call fails, and the earlier device is dropped rather
    // than kept.
    EXPECT_FALSE (window->SelectDevice (0x33, Vort3EmulatorPortBackend::kPortIdentifier,
                                        Vort3EmulatorPortBackend::kPortIdentifier));
    EXPECT_EQ (window->GetDevice(), nullptr);
    EXPECT_EQ (window->GetModelEntry().model, FirmletDialog::kNoModel);
}

TEST_F (FirmletOnEmulator, ThePortMenuTicksTheOpenPortAndOpensTheChoiceByIdentifier)
{
    window->SetManagePorts (true);
    juce::PopupMenu shown;
    {
        // Stands in for showing the menu: it keeps a copy and returns 0, as when a menu is
        // dismissed without a choice.
        PopupMenuSeam::ScopedPresenter presenter ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            shown = menu;
            return 0;
        });
        window->ShowInputPortMenu();
    }
    // Entries read as id, colon, text, with "-" for a separator and "*" for a tick. "None" has the
    // id -1 and the ports count from 1.
    EXPECT_EQ (DescribeMenu (shown), juce::String ("-1:<< none >>|-|1:") + Vort3EmulatorPortBackend::kPortName + "*");

    window->SelectInputPort ("<< none >>");
    ASSERT_FALSE (transport.IsInputOpen());
    {
        // Returns 1 as the chosen entry, which is the first port in the list.
        PopupMenuSeam::ScopedPresenter presenter ([&] (const juce::PopupMenu&, const juce::PopupMenu::Options&) { return 1; });
        window->ShowInputPortMenu();
    }
    juce::String in;
    EXPECT_TRUE (transport.IsInputOpen());
    EXPECT_TRUE (transport.GetPortIdentifier (true, in));
    EXPECT_EQ (in, Vort3EmulatorPortBackend::kPortIdentifier);
    EXPECT_TRUE (transport.IsRunning());
}

TEST_F (FirmletOnEmulator, AboutBoxShowsTheDeviceAndItsFirmware)
{
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    window->ShowAbout();
    auto* about = window->GetAboutOverlay();
    ASSERT_NE (about, nullptr);
    EXPECT_TRUE (about->isVisible());
    juce::StringArray values;
    // The lines are joined into one text, so the test depends on neither their order nor their
    // labels.
    for (const auto& line : about->GetLines())
        values.add (line.label + "=" + line.value);
    EXPECT_TRUE (values.joinIntoString ("|").contains ("33.02")) << values.joinIntoString ("|");
    EXPECT_TRUE (values.joinIntoString ("|").contains ("Vortane III")) << values.joinIntoString ("|");
}

TEST_F (FirmletOnEmulator, CanCloseWithoutATransferAsksNothing)
{
    RecordingAlertFallback alerts;
    EXPECT_TRUE (window->CanClose());
    EXPECT_TRUE (alerts.GetShown().empty());
}

namespace
{
/** A description of made-up rows, for the device menu. */
struct RowsDevice final : firmletDevice
{
    using ROWS = std::vector<std::tuple<int, const char*, bool>>;
    explicit RowsDevice (const ROWS& rows)
    {
        // Both ports are in use, so the window treats the description as one for a real device.
        m_usesInput = m_usesOutput = true;
        for (const auto& [model, name, legacy] : rows)
        {
            MODEL_ENTRY e;
            e.model = (uint8_t) model;
            e.displayName = name;
            e.legacy = legacy;
            AddModelEntry (e);
        }
    }
    // The overrides below exist to make the class complete; the menu is built from the model rows
    // alone.
    FILE_TYPE ClassifyFile (const juce::MemoryBlock&, juce::String&) override { return FT_UNSUPPORTED; }
    void BuildBackupPlan (BACKUP_SELECTION) override {}
    std::unique_ptr<SysExTransaction> NextBackupTransaction (juce::String&, juce::String&, juce::String&, double&,
                                                             bool&) override
    {
        return nullptr;
    }
};

// The transport is not started here, so a test that needs open ports has to call StartTransport
// itself.
struct FirmletWindow : ::testing::Test, EmulatorRig
{
    std::unique_ptr<FirmletDialog> Make (bool standalone = false)
    {
        auto w = std::make_unique<FirmletDialog> (&transport, &skin.store, standalone);
        // Without its timer the window moves on when a test calls timerCallback and at no other
        // time, so nothing changes between two checks.
        w->stopTimer();
        return w;
    }
    // Keeps the settings of each window away from the real home folder.
    TempHome home;
    FirmletTestSkin skin;
};
} // namespace

TEST_F (FirmletWindow, WithoutADescriptionTheDeviceIsToBeSelected)
{
    auto window = Make();
    window->timerCallback();
    auto* dd = dynamic_cast<RectTextButton*> (window->GetWidget ("ddDevice"));
    ASSERT_NE (dd, nullptr);
    EXPECT_EQ (dd->GetLayerText (0, false), "Select Device");
    EXPECT_FALSE (window->GetStatusLabel()->isVisible());
    EXPECT_FALSE (window->GetWidget ("checkConnected")->isVisible());
    EXPECT_FALSE (window->GetWidget ("ddInput")->isEnabled());
}

TEST_F (FirmletWindow, TheDeviceMenuListsLegacyRowsUnderAHeadingAndTheCatchAllLast)
{
    struct CASE
    {
        RowsDevice::ROWS rows;
        bool sendTab;
        const char* expected;
    };
    // Model numbers are the menu ids, so 0x10 shows as 16. Legacy rows follow under the heading
    // with id -2, and the separator is left out when nothing stands above it. Model 255 goes last
    // and is offered on the send tab alone; a row with model 0 is never listed.
    const CASE cases[] = {
        { { { 0x10, "Current", false }, { 0x07, "Old", true } }, true, "16:Current|-|-2:|7:Old" },
        { { { 0x07, "Old", true }, { 0x06, "Older", true } }, true, "-2:|7:Old|6:Older" },
        { { { 0x10, "Current", false }, { 255, "Any", false }, { 0, "Never", false } }, true, "16:Current|-|255:Any" },
        { { { 0x10, "Current", false }, { 255, "Any", false } }, false, "16:Current" },
    };
    for (const auto& c : cases)
    {
        // Declared before the window and so destroyed after it, as the window holds a pointer to
        // the description.
        RowsDevice rows (c.rows);
        auto window = Make();
        window->AddDevice (&rows);
        window->SetSendMode (c.sendTab);
        const auto menu = window->BuildDeviceMenu();
        EXPECT_EQ (DescribeMenu (menu), c.expected);
        // The heading has no text of its own in the menu; its word is the name of the custom
        // component that draws it.
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            if (it.getItem().itemID == -2)
            {
                ASSERT_NE (it.getItem().customComponent, nullptr);
                EXPECT_EQ (it.getItem().customComponent->getName(), "LEGACY");
            }
    }
}

TEST_F (FirmletWindow, CtrlAtTheDeviceChoiceForgetsTheSkippedVersionAndForcesTheOffer)
{
    RowsDevice rows (RowsDevice::ROWS { { 0x10, "Current", false } });
    auto window = Make();
    window->AddDevice (&rows);
    window->GetSettings().SetSkippedFirmware (0x10, 33, 0);
    window->timerCallback();
    // The modifier state is global to the framework, so it is put back right after the choice,
    // before any check can end the test.
    const auto saved = juce::ModifierKeys::currentModifiers;
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    {
        // The id the menu returns is the model number itself.
        PopupMenuSeam::ScopedPresenter presenter ([] (const juce::PopupMenu&, const juce::PopupMenu::Options&) { return 0x10; });
        window->ShowDeviceMenu();
    }
    juce::ModifierKeys::currentModifiers = saved;
    EXPECT_EQ (window->GetModelEntry().model, 0x10);
    // -1 means that no skipped version is stored for the model.
    EXPECT_EQ (window->GetSettings().FindSkippedFirmware (0x10), -1);
    EXPECT_TRUE (window->IsForcingFirmwareOffer());
}

TEST_F (FirmletWindow, FooterAboutAndNotesShowTheVersion)
{
    struct CASE
    {
        bool set;
        const char* footerEnd;
        const char* about;
        const char* notes;
    };
    // The three texts treat the last number differently: 3, 1, 0 gives "3.1.0" in the footer,
    // "3.1.00" in the about box and "3.1" in the notes, where a zero is dropped. A 7 stays in all
    // of them, padded to "07" in the about box.
    for (const auto& c : { CASE { true, "   Firmlet Version 3.1.0", "Version 3.1.00", "Firmlet 3.1" },
                           CASE { false, "   Firmlet Version 1.15.7", "Version 1.15.07", "Firmlet 1.15.7" } })
    {
        auto window = Make();
        if (c.set)
            window->SetVersion (true, 3, 1, 0);
        EXPECT_TRUE (window->GetVersionText().endsWith (c.footerEnd)) << window->GetVersionText();
        auto* version = dynamic_cast<RectTextButton*> (window->GetWidget ("btnCopyright"));
        ASSERT_NE (version, nullptr);
        EXPECT_EQ (version->GetLayerText (0, false), window->GetVersionText());
        EXPECT_EQ (window->GetAboutVersionText(), c.about);
        EXPECT_EQ (window->GetNotesVersionText(), c.notes);
    }
}

TEST_F (FirmletWindow, StandaloneCentresTheFooterWithTheCheckLink)
{
    auto window = Make (true);
    window->SetVersion (true, 3, 1, 0);
    auto* version = window->GetWidget ("btnCopyright");
    auto* check = window->GetWidget ("btnCheckUpdate");
    ASSERT_NE (version, nullptr);
    ASSERT_NE (check, nullptr);
    EXPECT_TRUE (check->isVisible());
    const auto separator = window->GetSeparatorBox();
    ASSERT_GT (separator.getWidth(), 0);
    // Each button reaches 5 pixels further on either side than its text.
    EXPECT_EQ (version->getRight() - 5, separator.getX());
    EXPECT_EQ (check->getX() + 5, separator.getRight());
    const int left = version->getX() + 5, right = check->getRight() - 5;
    // The area runs from 229 to 229 + 610 = 839. The space left of the footer must equal the space
    // right of it, give or take the pixel lost when an odd width is halved.
    EXPECT_LE (std::abs ((left - 229) - (229 + 610 - right)), 1);

    auto embedded = Make();
    // Without the check link there is nothing to separate, so the box is empty.
    EXPECT_TRUE (embedded->GetSeparatorBox().isEmpty());
}

TEST_F (FirmletWindow, TheDelaySliderLabelFollowsItsValue)
{
    auto window = Make();
    auto* value = dynamic_cast<juce::Label*> (window->GetWidget ("labelBufDelayValue"));
    auto* slider = dynamic_cast<juce::Slider*> (window->GetWidget ("sliderBufDelay"));
    ASSERT_NE (value, nullptr);
    ASSERT_NE (slider, nullptr);
    EXPECT_EQ (value->getText(), "0 ms");
    // The synchronous notification has changed the label by the time the call returns, so no
    // message loop is needed.
    slider->setValue (250.0, juce::sendNotificationSync);
    EXPECT_EQ (value->getText(), "250 ms");
}

TEST_F (FirmletWindow, AnOverlayKeepsTheControlsHiddenUntilEveryPanelIsGone)
{
    auto window = Make();
    auto* tab = window->GetWidget ("btnTabSend");
    BarePanel backup;
    juce::Component overlay;
    window->ShowBackupPanel (&backup);
    window->ShowOverlay (&overlay, true);
    // Closes the backup panel but not the overlay, which still counts as open and keeps the
    // controls hidden.
    window->ClosePanels();
    EXPECT_FALSE (tab->isVisible());
    EXPECT_TRUE (window->IsPanelOpen());
    // With the last cover gone the controls return, although nothing else asks for them.
    window->ShowOverlay (&overlay, false);
    EXPECT_TRUE (tab->isVisible());
    EXPECT_FALSE (window->IsPanelOpen());
}

TEST_F (FirmletWindow, TheSendTabClosesEveryPanelAndTheReceiveTabKeepsThem)
{
    auto window = Make();
    BarePanel backup, install;
    window->ShowBackupPanel (&backup);
    window->ShowInstallPanel (&install);
    window->SetSendMode (false);
    EXPECT_FALSE (window->IsSendMode());
    // The window is still the panel's listener, which shows that switching to the receive tab left
    // the panel alone.
    EXPECT_EQ (backup.GetListener(), window.get());
    EXPECT_TRUE (window->IsInstallingFirmware());

    window->SetSendMode (true);
    EXPECT_TRUE (window->IsSendMode());
    EXPECT_FALSE (window->IsPanelOpen());
    EXPECT_EQ (backup.GetListener(), nullptr);
    EXPECT_EQ (install.GetListener(), nullptr);
    EXPECT_TRUE (window->GetWidget ("btnTabSend")->isVisible());

    window->SetSendMode (false);
    // The same switch, this time asked for by a panel through the listener interface: the window
    // goes to the send page by itself.
    window->panelShowSendPage();
    EXPECT_TRUE (window->IsSendMode());
    EXPECT_FALSE (window->IsPanelOpen());
}

TEST_F (FirmletWindow, ReleaseNotesHaveOneOwner)
{
    auto window = Make();
    window->SetVersion (true, 3, 1, 0);
    window->ShowReleaseNotes();
    window->ShowReleaseNotes(); // the first one goes
    auto* notes = dynamic_cast<firmletTextPanel*> (window->GetReleaseNotesPanel());
    ASSERT_NE (notes, nullptr);
    ASSERT_NE (notes->GetTextField(), nullptr);
    EXPECT_TRUE (notes->GetTextField()->getText().startsWith ("Firmlet 3.1"));
    EXPECT_FALSE (window->GetWidget ("btnBegin")->isVisible());
    // Cancel and OK come from the panel being closed; both have to delete it and clear the
    // pointer, or the window would later free it a second time.
    window->panelCancel();
    EXPECT_EQ (window->GetReleaseNotesPanel(), nullptr);
    EXPECT_TRUE (window->GetWidget ("btnBegin")->isVisible());
    window->ShowReleaseNotes();
    window->panelOkay();
    EXPECT_EQ (window->GetReleaseNotesPanel(), nullptr);
    window->ShowReleaseNotes();
    window.reset(); // deletes the open panel once
}

TEST_F (FirmletWindow, OneFileAtATimeIsTakenAndTheDropTargetIsPainted)
{
    auto window = Make();
    ASSERT_TRUE (StartTransport());
    // A dropped file is accepted only while it could be sent, so the output has to be open before
    // the first check.
    ASSERT_TRUE (WaitFor ([&] { return transport.IsOutputOpen(); }, 30000));
    EXPECT_TRUE (window->isInterestedInFileDrag ({ "/tmp/a.syx" }));
    EXPECT_FALSE (window->isInterestedInFileDrag ({ "/tmp/a.syx", "/tmp/b.syx" }));
    BarePanel backup;
    // An open panel refuses the drop, and closing it is enough to allow drops again.
    window->ShowBackupPanel (&backup);
    EXPECT_FALSE (window->isInterestedInFileDrag ({ "/tmp/a.syx" }));
    window->ClosePanels();
    EXPECT_TRUE (window->isInterestedInFileDrag ({ "/tmp/a.syx" }));
    transport.Stop();
    EXPECT_FALSE (window->isInterestedInFileDrag ({ "/tmp/a.syx" }));

    // Rendered before the drag as the image to compare with.
    const auto plain = lfrender::Render (*window);
    window->fileDragEnter ({ "/tmp/a.syx" }, 400, 300);
    EXPECT_TRUE (window->IsDropHighlighted());
    const auto lit = lfrender::Render (*window);
    const juce::Point<int> inside (815, 345);
    // Compares with the plain image, so the highlight must add blue here but its exact shade is
    // left open.
    EXPECT_GT (lit.getPixelAt (inside.x, inside.y).getBlue(), plain.getPixelAt (inside.x, inside.y).getBlue());
    // The dashed border runs along the top of the target.
    EXPECT_GT (lfrender::CountNear (lit, { 260, 268, 540, 2 }, juce::Colour (0xff7e90f9), 8), 100);
    EXPECT_EQ (lfrender::CountNear (plain, { 260, 268, 540, 2 }, juce::Colour (0xff7e90f9), 8), 0);
    window->fileDragExit ({ "/tmp/a.syx" });
    EXPECT_FALSE (window->IsDropHighlighted());
}

// Settings ---------------------------------------------------------------------------

namespace
{
juce::File Home()
{
    // Looked up on each call, as the home folder changes with each TempHome.
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

juce::File SettingsFile()
{
    return Home().getChildFile (".config/Korrin Audio/Firmlet/Firmlet.settings");
}

// Writes the file with the framework's own class and not through FirmletSettings, so the tests
// start from a text the code under test has not produced.
void WriteSkipList (const juce::File& file, const char* list)
{
    juce::PropertiesFile::Options options;
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    juce::PropertiesFile settings (file, options);
    settings.setValue ("SKIP_FW", list);
    ASSERT_TRUE (settings.save());
}
} // namespace

TEST (FirmletSettings, TheFileLiesInTheConfigFolderWhereAnOldOneIsMovedOnce)
{
    struct CASE
    {
        const char* config; // $XDG_CONFIG_HOME below the home; nullptr: unset
        const char* folder;
    };
    for (const auto& c : { CASE { nullptr, ".config" }, CASE { "elsewhere/config", "elsewhere/config" } })
    {
        // A new home for each case, so the file moved in the first cannot be found by the second.
        TempHome home;
        ScriptedDialogs dialogs;
        // The variable needs an absolute path, so the case's folder is put below the temporary
        // home.
        const ScopedEnvironment xdg ("XDG_CONFIG_HOME",
                                     c.config != nullptr ? Home().getChildFile (c.config).getFullPathName().toRawUTF8() : nullptr);
        WriteSkipList (Home().getChildFile ("Korrin Audio/Firmlet/Firmlet.settings"), "[16,33,0];");
        {
            FirmletSettings settings;
            EXPECT_EQ (FirmletSettings::FormatSkippedFirmware (settings.GetSkippedFirmware()), "[16,33,0];") << c.folder;
            // Adding an entry after the move shows both halves in one text: the old entry was
            // read, and the new one is saved in the new place.
            settings.SetSkippedFirmware (17, 2, 0);
        }
        // Read after the settings object has gone, so whatever it writes on its way out is on
        // disk.
        const auto file = Home().getChildFile (c.folder).getChildFile ("Korrin Audio/Firmlet/Firmlet.settings");
        EXPECT_TRUE (file.loadFileAsString().contains ("[16,33,0];[17,2,0];")) << c.folder;
        EXPECT_FALSE (Home().getChildFile ("Korrin Audio").exists()) << "the emptied folders go";
        EXPECT_TRUE (dialogs.GetShown().empty());
    }
}

TEST (FirmletSettings, SettingsThatCannotBeMovedAreUsedWhereTheyAre)
{
    TempHome home;
    ScriptedDialogs dialogs;
    const auto old = Home().getChildFile ("Korrin Audio/Firmlet/Firmlet.settings");
    WriteSkipList (old, "[16,33,0];");
    // A file where the config folder's maker folder should be.
    ASSERT_TRUE (Home().getChildFile (".config/Korrin Audio").create().wasOk());
    {
        FirmletSettings settings;
        EXPECT_EQ (settings.GetSkippedFirmware().size(), 1u);
        // This change must end up in the old file, since that is the one still in use.
        settings.RemoveSkippedFirmware (16);
        // Firmlet's window shows the failure once it is up, not a message box it would cover.
        const auto failure = settings.TakeMoveFailure();
        EXPECT_TRUE (failure.contains (old.getParentDirectory().getFullPathName())) << failure;
        EXPECT_TRUE (settings.TakeMoveFailure().isEmpty()) << "told once";
    }
    juce::PropertiesFile::Options options;
    // The default "x" tells a missing key from one stored with empty text: here the key must exist
    // and be empty.
    EXPECT_EQ (juce::PropertiesFile (old, options).getValue ("SKIP_FW", "x"), "");
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();
}

TEST (FirmletSettings, AFirstStartStoresTheHomeFolderAndSavesAnEmptySkipList)
{
    TempHome home;
    const auto homePath = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName();
    {
        FirmletSettings settings;
        // Nothing is stored yet, so both the send and the receive folder fall back to the home
        // folder.
        EXPECT_EQ (settings.LoadLastFolder (true), homePath);
        EXPECT_EQ (settings.LoadLastFolder (false), homePath);
    }
    ASSERT_TRUE (SettingsFile().existsAsFile());
    juce::PropertiesFile::Options options;
    juce::PropertiesFile file (SettingsFile(), options);
    EXPECT_EQ (file.getValue ("SEND_DIR"), homePath);
    EXPECT_EQ (file.getValue ("RCV_DIR"), homePath);
    EXPECT_TRUE (file.containsKey ("SKIP_FW"));
    EXPECT_EQ (file.getValue ("SKIP_FW", "x"), "");
}

// Issue 117: the settings took the framework's process lock "Prefs Lock" in the shared
// /var/tmp and waited for it without limit: another user holding it froze the updater.
TEST (FirmletSettings, NeverWaitForALockAnotherProcessHolds)
{
    TempHome home;
    const std::string shared = "/var/tmp/Prefs Lock";
    // A lock of this kind belongs to a process and never blocks its own holder, so a second
    // process has to take it.
    otheruser::Child other;
    ASSERT_TRUE (other.Start (
        [&] (otheruser::Child& self) {
            // Held for ten seconds at most, so that a settings object that waits ends too.
            const bool made = ::access (shared.c_str(), F_OK) != 0;
            int fd = ::open (shared.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            // Start and length stay zero, which makes the lock cover the whole file however long
            // it grows.
            struct flock range {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            if (fd < 0) // another user's file: a read lock keeps a writer out just as well
            {
                fd = ::open (shared.c_str(), O_RDONLY | O_CLOEXEC);
                range.l_type = F_RDLCK;
            }
            // F_SETLK fails at once where F_SETLKW would wait, so the child can report 'n' and not
            // hang.
            const bool held = fd >= 0 && ::fcntl (fd, F_SETLK, &range) == 0;
            self.Report (held ? 'h' : 'n');
            // Reports 't' if nobody releases it within the ten seconds, which is the sign that the
            // settings were waiting for the lock.
            if (! self.WaitForRelease (10000))
                self.Report ('t');
            if (made)
                ::unlink (shared.c_str());
            return 0;
        },
        otheruser::Available()));
    // The lock has to be held before the settings are made, or the test would pass without testing
    // anything.
    ASSERT_EQ (other.Read(), 'h');

    {
        FirmletSettings settings;
        settings.SetSkippedFirmware (16, 33, 0);
        settings.Save();
        // Read without waiting: -1 means that no 't' has come, so the child still held the lock
        // when saving was done.
        EXPECT_EQ (other.Read (0), -1) << "the settings waited until the other process let go";
    }
    EXPECT_EQ (other.Finish(), 0);
    EXPECT_TRUE (SettingsFile().loadFileAsString().contains ("[16,33,0];"));
}

TEST (FirmletSettings, SkipListTextReadsWholeEntriesOnly)
{
    using SF = FirmletSettings;
    struct CASE
    {
        const char* text;
        const char* reread;
    };
    // Entries with model 0 or with fewer than three numbers are dropped. Text that is no number
    // reads as 0, and the model is cut to 8 bits: 272 - 256 = 16, so the last case yields two
    // entries for model 16.
    for (const auto& c : { CASE { "[16,33,0];", "[16,33,0];" }, CASE { "[16,33,0];[17,1,0];", "[16,33,0];[17,1,0];" },
                           CASE { "[0,1,2];", "" }, CASE { "[16,33];", "" }, CASE { "", "" },
                           CASE { "[16,x,0];[272,2,1];", "[16,0,0];[16,2,1];" } })
        EXPECT_EQ (SF::FormatSkippedFirmware (SF::ParseSkippedFirmware (c.text)), c.reread) << c.text;
}

TEST (FirmletSettings, SkippedVersionsAreThoseNotNewer)
{
    TempHome home;
    FirmletSettings settings;
    settings.SetSkippedFirmware (16, 33, 0);
    struct CASE
    {
        uint8_t model;
        int major, minor;
        bool skipped;
    };
    // Versions compare by major number first: 32.9 is older than the stored 33.0 and so is
    // skipped, 33.1 and 34.0 are newer, and model 17 has no entry at all.
    for (const auto& c : { CASE { 16, 33, 0, true }, CASE { 16, 32, 9, true }, CASE { 16, 33, 1, false },
                           CASE { 16, 34, 0, false }, CASE { 17, 1, 0, false } })
        EXPECT_EQ (settings.IsVersionSkipped (c.model, c.major, c.minor), c.skipped) << c.major << "." << c.minor;

    // A second version for the same model replaces the first, so there is one entry per model.
    settings.SetSkippedFirmware (16, 34, 0);
    EXPECT_EQ (FirmletSettings::FormatSkippedFirmware (settings.GetSkippedFirmware()), "[16,34,0];");
    settings.SetSkippedFirmware (17, 2, 0);
    settings.RemoveSkippedFirmware (16);
    // Removing a model that is no longer listed changes nothing.
    settings.RemoveSkippedFirmware (16);
    EXPECT_EQ (FirmletSettings::FormatSkippedFirmware (settings.GetSkippedFirmware()), "[17,2,0];");
}

TEST (FirmletSettings, SavingWritesTheListAndDropsHideLegacy)
{
    TempHome home;
    {
        juce::PropertiesFile::Options options;
        ASSERT_TRUE (SettingsFile().getParentDirectory().createDirectory());
        juce::PropertiesFile file (SettingsFile(), options);
        file.setValue ("HIDE_LEGACY", true);
        file.setValue ("SKIP_FW", "[16,33,0];");
        // A stored folder that does not exist is passed over for the home folder, as the next
        // block checks.
        file.setValue ("SEND_DIR", "/no/such/folder");
        ASSERT_TRUE (file.save());
    }
    {
        FirmletSettings settings;
        ASSERT_EQ (settings.GetSkippedFirmware().size(), 1u);
        EXPECT_EQ (settings.LoadLastFolder (true),
                   juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName());
        // Removes the last entry; the key must still be written, with empty text, so that the old
        // list does not survive in the file.
        settings.RemoveSkippedFirmware (16);
    }
    juce::PropertiesFile::Options options;
    juce::PropertiesFile file (SettingsFile(), options);
    EXPECT_FALSE (file.containsKey ("HIDE_LEGACY"));
    EXPECT_TRUE (file.containsKey ("SKIP_FW"));
    EXPECT_EQ (file.getValue ("SKIP_FW", "x"), "");
}

namespace
{
struct FirmletSending : FirmletOnEmulator
{
    /** A slow send of a few messages, left running: its steps wait for the message loop. */
    void StartSend()
    {
        juce::MemoryBlock data;
        // Eight complete requests back to back in one buffer, which the sender splits into
        // messages again.
        for (int i = 0; i < 8; ++i)
        {
            const auto m = DeviceRequest (FUNC_FIRMWARE_VERSION);
            data.append (m.getRawData(), (size_t) m.getRawDataSize());
        }
        auto& sender = transport.GetMultiMsgTimer();
        ASSERT_TRUE (sender.SetData (data.getData(), (int) data.getSize(), 0x10));
        ASSERT_TRUE (sender.Start (60000));
        // The tests below are about a send in progress, so they would say nothing if it had not
        // started.
        ASSERT_EQ (sender.GetState(), MULTI_MSG_RUNNING);
        // Tells the window that the device was put into transfer mode, so it owes the device the
        // message that ends it.
        window->SetPreSendMessageSent (true);
    }

    int CountTransferModeOff() const
    {
        // Builds the message just as the device description does and counts the received ones that
        // match it.
        juce::MidiMessage off;
        device.BuildTransferModeMessage (false, off);
        return CountReceived (off);
    }
};
} // namespace

TEST_F (FirmletSending, ClosingDuringASendAsksThenCancelsAndEndsTheTransferMode)
{
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    StartSend();
    RecordingAlertFallback alerts;
    // The first answer is no: the window must stay open and the send must be left untouched.
    alerts.AnswerNext (false);
    EXPECT_FALSE (window->CanClose());
    EXPECT_EQ (transport.GetMultiMsgTimer().GetState(), MULTI_MSG_RUNNING);
    ASSERT_EQ (alerts.GetShown().size(), 1u);
    EXPECT_EQ (alerts.GetShown()[0].message, "Closing the application will cancel the current transfer.\nDo you want to close?");

    alerts.AnswerNext (true);
    EXPECT_TRUE (window->CanClose());
    EXPECT_NE (transport.GetMultiMsgTimer().GetState(), MULTI_MSG_RUNNING);
    // Cleared together with the cancel, so that the message ending the transfer mode is not sent a
    // second time later on.
    EXPECT_FALSE (window->GetPreSendMessageSent());
    // That message goes through the transport and reaches the emulator some time after CanClose
    // has returned.
    ASSERT_TRUE (TickUntil ([&] { return CountTransferModeOff() == 1; }));
}

TEST_F (FirmletSending, DestroyingTheWindowCancelsARunningSend)
{
    ASSERT_TRUE (TickUntil ([&] { return window->IsFirmwareKnown(); }));
    window->timerCallback();
    StartSend();
    // No question is asked here; destroying the window has to stop the send and end the transfer
    // mode by itself.
    window.reset();
    EXPECT_NE (transport.GetMultiMsgTimer().GetState(), MULTI_MSG_RUNNING);
    // The window is gone, so there is nothing left to tick and the test just waits for the
    // transport to deliver.
    ASSERT_TRUE (WaitFor ([&] { return CountTransferModeOff() == 1; }, 30000));
}

TEST_F (FirmletWindow, TheSidePanelArtIsThereAndTheHelpLinksOpenTheirPages)
{
    auto window = Make();
    for (const auto* name : { "imgLogo", "svgHelpBalloon", "svgBot", "svgBotEyes", "svgTitle" })
        EXPECT_NE (window->GetWidget (name), nullptr) << name;
    // Catches the pages that would open, so that no browser is started.
    RecordingWebPages pages;
    // The host ends in a slash, and each button's page is appended to it as it stands.
    window->SetHelpHost ("https://help.example/");
    for (const auto* name : { "btnManual", "btnVideo", "btnForum", "btnSupport" })
    {
        auto* link = dynamic_cast<juce::Button*> (window->GetWidget (name));
        ASSERT_NE (link, nullptr) << name;
        window->buttonClicked (link);
    }
    EXPECT_EQ (pages.opened, juce::StringArray ({ "https://help.example/firmlet/Firmlet-User-Manual.pdf",
                                                  "https://help.example/firmlet/video", "https://help.example/forum/firmlet",
                                                  "https://help.example/support" }));
    // A widget that is no help link gives an address that is not well formed, so it cannot be
    // opened by mistake.
    EXPECT_FALSE (window->GetHelpPage ("btnBegin").isWellFormed());
}

// issue 115: a painted button showed its text as its name, and the window dispatched on the
// skin's names: after the first paint no tab, Browse or Begin did anything.
TEST_F (FirmletWindow, ButtonsDispatchOnTheWidgetAfterTheyHavePainted)
{
    auto window = Make();
    window->setSize (850, 538);
    // Painting has to come first, because it is what changes a button's own name.
    lfrender::Render (*window);
    auto& recv = *dynamic_cast<juce::Button*> (window->GetWidget ("btnTabRecv"));
    EXPECT_NE (recv.getTitle(), "");
    // The name comes from the widget itself, so it is still the skin's name after painting.
    EXPECT_EQ (window->WidgetName (&recv), "btnTabRecv");
    window->buttonClicked (&recv);
    EXPECT_FALSE (window->IsSendMode());
    window->buttonClicked (dynamic_cast<juce::Button*> (window->GetWidget ("btnTabSend")));
    EXPECT_TRUE (window->IsSendMode());

    // Takes the place of the real file chooser, so that Browse can be clicked here and its dialog
    // read back.
    ScriptedDialogs dialogs;
    window->buttonClicked (dynamic_cast<juce::Button*> (window->GetWidget ("btnBrowse")));
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Select a file");
    // A null component has no widget name and gives an empty text.
    EXPECT_EQ (window->WidgetName (nullptr), "");
}
