#include "widgets/Era3DeviceEnumerator.h"

#include "device/link/DeviceProtocol.h"
#include "skin/LookAndFeelSkins.h"
#include "skin/TextWidth.h"
#include "support/DiscoveryRig.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"

#include <gtest/gtest.h>

namespace
{
/** What the owner heard, and how the ports stood when it heard it. */
struct ResultLog final : juce::ChangeListener
{
    explicit ResultLog (DeviceEnumerator& d, MidiProcessing& t) : dialog (d), transport (t) { dialog.addChangeListener (this); }
    ~ResultLog() override { dialog.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        states.push_back (dialog.GetResult());
        probingWhenTold.push_back (dialog.IsProbing());
        portsOpenWhenTold.push_back (transport.IsInputOpen() || transport.IsOutputOpen());
    }
    DeviceEnumerator& dialog;
    MidiProcessing& transport;
    std::vector<int> states;
    std::vector<bool> probingWhenTold, portsOpenWhenTold;
};

struct DialogRig
{
    explicit DialogRig (std::vector<DiscoveryRig::UNIT> units = DiscoveryRig::DefaultUnits())
        : ports (std::move (units)), dialog (std::make_unique<Era3DeviceEnumerator> (&skin.store, &ports.transport)),
          log (std::make_unique<ResultLog> (*dialog, ports.transport))
    {
    }
    ~DialogRig()
    {
        log.reset();
        dialog.reset();
    }

    /** Drives the clock and the message loop until the dialog's probe has ended. */
    bool RunProbe()
    {
        return ports.AdvanceUntil ([this] {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            return ! dialog->IsProbing();
        });
    }

    void Click (VEXLPaintedButton* button)
    {
        ASSERT_NE (button, nullptr);
        button->triggerClick();
        // The click and the change code it sends both travel through the message loop.
        for (int i = 0; i < 3; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    int RequestsTo (int unit, uint8_t function) const
    {
        int n = 0;
        for (const auto& m : ports.emulators[(size_t) unit]->GetReceived())
            n += m.getRawDataSize() > 6 && m.getRawData()[5] == function ? 1 : 0;
        return n;
    }
    int StatusQueriesTo (int unit) const { return RequestsTo (unit, FUNC_DEVICE_QUERY); }

    ScriptedDialogs dialogs;
    BuiltInLook skin;
    DiscoveryRig ports;
    std::unique_ptr<Era3DeviceEnumerator> dialog;
    std::unique_ptr<ResultLog> log;
};

const std::vector<DiscoveryRig::UNIT> kSilentOnly { { "Vortane III Backup", 0x10, 33, 4, nullptr, true } };
} // namespace

TEST (DeviceEnumerator, AScanListsTwoUnitsThenSelectsRowZeroAndShowsPing)
{
    DialogRig r;
    ASSERT_TRUE (r.skin.Loaded());
    EXPECT_FALSE (r.dialog->isVisible()) << "created hidden";
    EXPECT_EQ (r.dialog->GetResult(), DeviceEnumerator::RESULT_NEVER_OPENED);

    r.dialog->Open ("Vortane III", "Vortane III");
    EXPECT_EQ (r.log->states, std::vector<int> { 1 });
    EXPECT_TRUE (r.dialog->isVisible());
    EXPECT_FALSE (r.dialog->GetPingButton()->isVisible()) << "hidden while scanning";
    EXPECT_TRUE (r.dialog->GetProgressBar()->isVisible());

    ASSERT_TRUE (r.RunProbe());
    const auto& rows = r.dialog->GetRows();
    ASSERT_EQ (rows.size(), 2u);
    juce::String first, second;
    FormatFoundDevice (rows[0], first);
    FormatFoundDevice (rows[1], second);
    EXPECT_EQ (first, "Stage Left - Vortane III (33.04) Ports[ Vortane III Emulator, Vortane III Emulator ]");
    EXPECT_EQ (second, "Kova3 (2.01) Ports[ Vortane III Spare, Vortane III Spare ]");
    EXPECT_EQ (r.dialog->GetList().getSelectedRow(), 0);
    EXPECT_TRUE (r.dialog->GetPingButton()->isVisible());
    EXPECT_FALSE (r.dialog->GetProgressBar()->isVisible());
    EXPECT_TRUE (r.ports.foreignPorts->OpenedInputs().empty());

    const auto& font = r.dialog->GetListFont();
    EXPECT_FLOAT_EQ (font.getHeight(), DeviceEnumerator::kListFontHeight);
    EXPECT_EQ (font.getTypefaceName(), "Roboto");
    EXPECT_EQ (r.dialog->GetMinimumContentWidth(),
               juce::jmax (GetTextWidthCeil (font, first), GetTextWidthCeil (font, second)) + 10);
    EXPECT_EQ (r.log->states, std::vector<int> { 1 }) << "a finished scan reports nothing";
}

TEST (DeviceEnumerator, NoMatchingPortGivesAnEmptyListAndConnectAsksForADevice)
{
    DialogRig r;
    r.dialog->Open ("No Such Device", "No Such Device");
    ASSERT_TRUE (r.RunProbe());
    EXPECT_TRUE (r.dialog->GetRows().empty());
    EXPECT_EQ (r.dialog->GetMinimumContentWidth(), 10);
    EXPECT_TRUE (r.dialog->GetPingButton()->isVisible());

    r.Click (r.dialog->GetConnectButton());
    ASSERT_EQ (r.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (r.dialogs.GetShown()[0].title, "Rigwright III");
    EXPECT_EQ (r.dialogs.GetShown()[0].text, "Please select a device.");
    EXPECT_TRUE (r.dialog->isVisible()) << "the dialog stays open";
    EXPECT_EQ (r.dialog->GetResult(), DeviceEnumerator::RESULT_OPEN);
}

TEST (DeviceEnumerator, ConnectReportsTheChosenPairWithItsIndexes)
{
    DialogRig r;
    r.dialog->Open ("Vortane III", "Vortane III");
    ASSERT_TRUE (r.RunProbe());
    r.dialog->GetList().selectRow (1);
    r.Click (r.dialog->GetConnectButton());

    EXPECT_EQ (r.log->states, (std::vector<int> { 1, 2 }));
    EXPECT_FALSE (r.dialog->isVisible());
    juce::String in, out;
    int inIndex = -9, outIndex = -9;
    r.dialog->GetSelectedPorts (in, inIndex, out, outIndex);
    EXPECT_EQ (in, "Vortane III Spare");
    EXPECT_EQ (out, "Vortane III Spare");
    EXPECT_EQ (inIndex, 1);
    EXPECT_EQ (outIndex, 1);

    // Opening again forgets the choice.
    r.dialog->Open ("Vortane III", "Vortane III");
    r.dialog->GetSelectedPorts (in, inIndex, out, outIndex);
    EXPECT_EQ (inIndex, -1);
    EXPECT_EQ (outIndex, -1);
    ASSERT_TRUE (r.RunProbe());
}

TEST (DeviceEnumerator, ScanAndReturnAreIgnoredWhileAScanRuns)
{
    DialogRig r;
    r.dialog->Open ("Vortane III", "Vortane III");
    // Let the scan reach its first unit, then ask for another scan twice.
    ASSERT_TRUE (WaitFor ([&] { return r.StatusQueriesTo (0) == 1; }));
    r.Click (r.dialog->GetScanButton());
    EXPECT_TRUE (r.dialog->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    ASSERT_TRUE (r.RunProbe());
    EXPECT_EQ (r.RequestsTo (0, FUNC_FIRMWARE_VERSION), 1) << "one scan reached the first unit's pair once";
    EXPECT_EQ (r.dialog->GetRows().size(), 2u);

    // Once it has ended, Return scans again.
    EXPECT_TRUE (r.dialog->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    ASSERT_TRUE (r.RunProbe());
    EXPECT_EQ (r.RequestsTo (0, FUNC_FIRMWARE_VERSION), 2);
    EXPECT_FALSE (r.dialog->keyPressed (juce::KeyPress ('a')));
}

// Issue 21: Cancel, Escape and Dismiss during a scan gave the ports back while the probe
// still opened and closed them; the result now comes only once the probe has ended.
TEST (DeviceEnumerator, CancellingDuringAScanReportsOnlyOnceTheProbeHasEnded)
{
    enum How { escape, cancelButton, dismiss };
    for (const How how : { escape, cancelButton, dismiss })
    {
        DialogRig r (kSilentOnly);
        r.dialog->Open ("Vortane III", "Vortane III");
        ASSERT_TRUE (WaitFor ([&] { return r.ports.emulators[0]->GetNumReceived() == 1; })) << how;

        if (how == escape)
            EXPECT_TRUE (r.dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        else if (how == cancelButton)
            r.Click (r.dialog->GetCancelButton());
        else
            r.dialog->Dismiss (true);
        EXPECT_FALSE (r.dialog->isVisible()) << how;
        EXPECT_EQ (r.dialog->GetResult(), DeviceEnumerator::RESULT_OPEN) << how << ": not yet, the probe runs";

        // Nothing moves the clock: the silent unit's query is cut short, not timed out.
        ASSERT_TRUE (DispatchUntil ([&] { return r.log->states.size() == 2; }, 10000)) << how;
        EXPECT_EQ (r.log->states.back(), DeviceEnumerator::RESULT_DISMISSED) << how;
        EXPECT_FALSE (r.log->probingWhenTold.back()) << how;
        EXPECT_FALSE (r.log->portsOpenWhenTold.back()) << how << ": the ports are the owner's again";
    }
}

TEST (DeviceEnumerator, DismissWithoutAScanReportsAtOnce)
{
    DialogRig r;
    r.dialog->Open ("Vortane III", "Vortane III");
    ASSERT_TRUE (r.RunProbe());
    r.dialog->Dismiss (false);
    EXPECT_EQ (r.log->states, (std::vector<int> { 1, 2 }));
    r.dialog->Open ("Vortane III", "Vortane III");
    ASSERT_TRUE (r.RunProbe());
    r.dialog->Dismiss (true);
    EXPECT_EQ (r.log->states, (std::vector<int> { 1, 2, 1, 3 }));
}

TEST (DeviceEnumerator, PingSendsThreeStatusQueriesToTheSelectedPair)
{
    DialogRig r;
    r.dialog->Open ("Vortane III", "Vortane III");
    ASSERT_TRUE (r.RunProbe());
    const int before0 = r.StatusQueriesTo (0), before1 = r.StatusQueriesTo (1);
    r.dialog->GetList().selectRow (1);
    r.Click (r.dialog->GetPingButton());
    ASSERT_TRUE (r.RunProbe());
    EXPECT_EQ (r.StatusQueriesTo (1) - before1, 3);
    EXPECT_EQ (r.StatusQueriesTo (0) - before0, 0);
    EXPECT_EQ (r.log->states, std::vector<int> { 1 }) << "a ping changes no state";
}

TEST (DeviceEnumerator, DestroyedMidScanItEndsTheProbeAndLeavesTheTransportIdle)
{
    DialogRig r (kSilentOnly);
    r.dialog->Open ("Vortane III", "Vortane III");
    ASSERT_TRUE (WaitFor ([&] { return r.ports.emulators[0]->GetNumReceived() == 1; }));
    r.log.reset();
    // The destructor stops the probe within its stop time; a forced kill would trip an
    // assertion, and a transaction left behind would show in the transport.
    r.dialog.reset();
    EXPECT_TRUE (r.ports.transport.IsIdle());
    EXPECT_FALSE (r.ports.transport.IsRunning());
    EXPECT_FALSE (r.ports.transport.IsInputOpen());
}

TEST (DeviceEnumerator, PaintsTitleBarBodyAndTheSelectedRow)
{
    DialogRig r;
    r.dialog->setVisible (true);
    const auto image = lfrender::Render (*r.dialog);
    const auto d = r.dialog->GetDialogBounds();
    EXPECT_EQ (d.getX(), (1280 - d.getWidth()) / 2) << "centred";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (3, 3), juce::Colour (0xB0000000)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (d.getRight() - 30, d.getY() + 15), juce::Colour (0xff3b3b3b)))
        << "title bar";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (d.getX() + 320, d.getY() + 382), juce::Colour (0xff2b2b2b)))
        << "body";
    lfrender::KeepForALook (image, "device_enumerator.png");

    auto* model = r.dialog->GetList().getModel();
    ASSERT_NE (model, nullptr);
    auto row = lfrender::Blank (400, 24);
    {
        juce::Graphics g (row);
        model->paintListBoxItem (0, g, 400, 24, true);
    }
    EXPECT_TRUE (lfrender::Near (row.getPixelAt (390, 1), juce::Colour (DeviceEnumerator::kSelectedRowColour)));
    auto unselected = lfrender::Blank (400, 24);
    {
        juce::Graphics g (unselected);
        model->paintListBoxItem (0, g, 400, 24, false);
    }
    EXPECT_EQ (unselected.getPixelAt (390, 1).getAlpha(), 0);
}

TEST (DeviceEnumerator, WithoutItsSkinSectionItStillWorks)
{
    auto skin = SkinOfSections ("");
    DiscoveryRig ports;
    Era3DeviceEnumerator dialog (skin.get(), &ports.transport);
    dialog.setSize (200, 200);
    dialog.setVisible (true);
    const auto image = lfrender::Render (dialog);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 100), juce::Colour (0xff000000)));
    dialog.Open ("Vortane III", "Vortane III");
    ASSERT_TRUE (ports.AdvanceUntil ([&] {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        return ! dialog.IsProbing();
    }));
    EXPECT_EQ (dialog.GetRows().size(), 2u);
}
