/*
 * Drives the I/O meters panel and its window, first alone and then over the emulated device.
 * Without a running transport the tests hand values straight to OnMeterValue and read back levels,
 * clip flags, colours and rendered pixels; with one, RequestMeterValues sends the questions and
 * ProcessReplies moves the bars. Time stands still until a test advances the manual clock, so clip
 * holds and poll steps are exact to the millisecond. A section must be on before its meters take
 * values: by SetSectionEnabled, by its switch, or by Open from the saved bits.
 */
#include "app/panels/MetersWindowInSlot.h"

#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/VEXLMeter.h"

#include "support/DispatchUntil.h"
#include "support/EmulatorRig.h"
#include "support/ManualClock.h"
#include "support/OffscreenRendering.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Section numbers. Meter values are numbered through the sections, eight to a section and two to a
// pair: 3 is section 0, pair 1, right (0 x 8 + 1 x 2 + 1), 8 is the first left meter of section 1
// and 16 that of section 2.
constexpr int kAnalogIn = 0, kAnalogOut = 1;

/** The shipped skin, the settings and the window in its slot with the device's meters. */
struct MetersRig
{
    MetersRig() : MetersRig (nullptr, nullptr) {}
    /** On the emulated device, on its rig's clock: one test clock at a time. */
    explicit MetersRig (EmulatorRig& device) : MetersRig (&device.transport, device.clock.get()) {}

    // Without a shared clock the rig makes and owns one; otherwise ownClock stays null and clock
    // refers to the caller's, which must outlive the rig. Tests therefore declare the EmulatorRig
    // before the MetersRig.
    MetersRig (MidiProcessing* transport, ManualClock* sharedClock)
        : ownClock (sharedClock == nullptr ? std::make_unique<ManualClock>() : nullptr),
          clock (sharedClock != nullptr ? *sharedClock : *ownClock)
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr && LoadSkinFromArchive (skin, *archive).wasOk())
            services.editor.skin = &skin;
        // Polling depends on these intervals: once the last test clears them, no further requests
        // go out.
        settings.UpdatePollIntervals();
        services.editor.settings = &settings;
        services.comm.transport = transport;
        services.comm.config = &settings;
        // Comes after the services are filled in, because the slot is built from them.
        slot = std::make_unique<MetersWindowInSlot> (services);
        SetupMeters (*slot);
    }

    MetersPanel& Panel() { return slot->GetWindow().GetPanel(); }
    // Reads the lit colour from the meter's properties, which is where clipping and switching a
    // section off show. The meter must exist, so the right side of INST cannot be asked for.
    juce::uint32 OnColour (int section, int pair, bool right = false)
    {
        VEXLMeter::PROPERTIES p;
        Panel().GetMeter (section, pair, right)->GetProperties (p);
        return p.fillColorOn;
    }

    // Declared before clock: members are initialised in this order, and clock may bind to the
    // object held here.
    std::unique_ptr<ManualClock> ownClock;
    ManualClock& clock;
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager skin;
    // The settings take their folders from this one, so it has to exist before them.
    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    MetersPanel::SERVICES services;
    // Last, so that it is destroyed first, while the skin and settings the services point to still
    // exist.
    std::unique_ptr<MetersWindowInSlot> slot;
};
} // namespace

TEST (MetersPanel, SixteenPairsInFourSectionsMakeA788By432Panel)
{
    MetersRig rig;
    auto& panel = rig.Panel();
    EXPECT_EQ (panel.getWidth(), 788);
    EXPECT_EQ (panel.getHeight(), 432);
    for (int s = 0; s < MetersPanel::kNumSections; ++s)
    {
        ASSERT_NE (panel.GetSwitch (s), nullptr) << "the shipped skin has the switch style";
        EXPECT_TRUE (panel.GetSwitch (s)->isVisible());
        EXPECT_EQ (panel.GetSwitch (s)->getName(), panel.GetSectionName (s));
    }
    EXPECT_EQ (panel.GetSectionName (2), "USB IN");
    // INST stands alone, centred in its pair; the others side by side.
    ASSERT_NE (panel.GetMeter (kAnalogIn, 0, false), nullptr);
    EXPECT_EQ (panel.GetMeter (kAnalogIn, 0, true), nullptr);
    // A pair is two bars of 20 with 12 between them, 52 in all, and pairs step by 96. The second
    // pair starts at 120, so the first starts at 24, and one bar centred in its 52 lands at 24 +
    // 16 = 40.
    EXPECT_EQ (panel.GetMeter (kAnalogIn, 0, false)->getBounds(), juce::Rectangle<int> (40, 56, 20, 120));
    EXPECT_EQ (panel.GetMeter (kAnalogIn, 1, false)->getBounds(), juce::Rectangle<int> (120, 56, 20, 120));
    EXPECT_EQ (panel.GetMeter (kAnalogIn, 1, true)->getBounds(), juce::Rectangle<int> (152, 56, 20, 120));
    // The second column starts 84 after the first one's 340; the second row 40 under 196.
    EXPECT_EQ (panel.GetMeter (kAnalogOut, 0, false)->getBounds(), juce::Rectangle<int> (424, 56, 20, 120));
    // The outermost bar: 424 + 3 x 96 for the fourth pair, + 32 for its right side, is 744. It
    // ends at 764, which leaves the same margin of 24 before 788 as on the left.
    EXPECT_EQ (panel.GetMeter (3, 3, true)->getBounds(), juce::Rectangle<int> (744, 276, 20, 120));
    // Both start as true, so the false below has to come from the meter.
    bool clicks = true, childClicks = true;
    panel.GetMeter (kAnalogIn, 0, false)->getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
}

TEST (MetersPanel, AddMeterRefusesABadSectionAFifthPairAndNoMeterAtAll)
{
    MetersRig rig;
    auto& panel = rig.Panel();
    const auto size = panel.getBounds();
    struct Case
    {
        int section, left, right;
    };
    // Sections run from 0 to 3, so 4 and -1 are just outside. Section 1 already holds its four
    // pairs, and -1 stands for a side without a meter, so the last case has none to add.
    for (const auto c : { Case { 4, 1, 2 }, Case { -1, 1, 2 }, Case { 1, 40, 41 }, Case { 0, -1, -1 } })
        EXPECT_FALSE (panel.AddMeter (c.section, c.left, c.right, "a", "b")) << c.section << " " << c.left;
    EXPECT_EQ (panel.getBounds(), size) << "nothing changed";

    panel.ClearMeters();
    EXPECT_EQ (panel.GetMeter (kAnalogIn, 0, false), nullptr);
    EXPECT_EQ (panel.getHeight(), 32) << "an empty panel";
    EXPECT_FALSE (panel.GetSwitch (0)->isVisible()) << "a section without meters hides its switch";
    // The left side is absent, so the meter is kept as the pair's right one although it is drawn
    // in the middle.
    EXPECT_TRUE (panel.AddMeter (kAnalogOut, -1, 9, {}, "1R"));
    EXPECT_EQ (panel.GetMeter (kAnalogOut, 0, true)->getBounds(), juce::Rectangle<int> (40, 56, 20, 120))
        << "alone in column 1 it sits at column 0's place; one meter is centred";
}

TEST (MetersPanel, LevelsSpanMinusEightyToZeroDecibels)
{
    MetersRig rig;
    auto& panel = rig.Panel();
    panel.SetSectionEnabled (kAnalogOut, true);
    // The level is 1 + dB / 80, with dB = 20 log10 (value), held between 0 and 1: 0.1 is -20 dB
    // and gives 0.75, 0.01 is -40 dB and gives 0.5. Zero, negative values and NaN have no usable
    // logarithm and must give an empty bar.
    const std::pair<float, float> cases[] = {
        { 1.0f, 1.0f }, { 2.0f, 1.0f }, { 0.1f, 0.75f }, { 0.01f, 0.5f }, { 0.0001f, 0.0f },
        { 0.0f, 0.0f }, { -1.0f, 0.0f }, { std::nanf (""), 0.0f },
    };
    for (const auto& [value, level] : cases)
    {
        panel.OnMeterValue (8, value);
        EXPECT_NEAR (panel.GetMeter (kAnalogOut, 0, false)->GetLevel(), level, 1e-4f) << value;
    }
    // Value 16 belongs to section 2, which this test does not switch on.
    panel.OnMeterValue (16, 1.0f);
    EXPECT_EQ (panel.GetMeter (2, 0, false)->GetLevel(), 0.0f) << "a switched-off section keeps still";
}

TEST (MetersPanel, ClipShowsFromTheThresholdAndClearsAfterItsHold)
{
    MetersRig rig;
    auto& panel = rig.Panel();
    // Both sections need to be on first, as a switched-off one has black as its lit colour too.
    panel.SetSectionEnabled (kAnalogIn, true);
    panel.SetSectionEnabled (kAnalogOut, true);
    EXPECT_EQ (rig.OnColour (kAnalogIn, 0), 0xff00dbffu) << "inputs are cyan";
    EXPECT_EQ (rig.OnColour (kAnalogOut, 0), 0xff00db00u) << "outputs green";

    // These two values close in on the threshold from below and above: 0.89 is about -1.012 dB,
    // 0.8912 about -1.0005 dB.
    panel.OnMeterValue (0, 0.89f);
    EXPECT_FALSE (panel.IsClipping (kAnalogIn, 0, false));
    panel.OnMeterValue (0, 0.8912f);
    EXPECT_TRUE (panel.IsClipping (kAnalogIn, 0, false));
    EXPECT_EQ (rig.OnColour (kAnalogIn, 0), 0xffcc6666u);
    panel.OnMeterValue (8, 1.0f);
    EXPECT_FALSE (panel.IsClipping (kAnalogOut, 0, false)) << "only the analog inputs show CLIP";

    rig.clock.Advance (1000);
    panel.OnMeterValue (0, 0.95f); // renews the hold
    rig.clock.Advance (1500);
    // The clock is at 2500 and the hold was renewed at 1000, so the age is exactly 1500, which
    // still counts as held; 2501 is the first moment that clears it. Without the renewal the clip
    // would be 2500 old here and gone.
    panel.ClearExpiredClips();
    EXPECT_TRUE (panel.IsClipping (kAnalogIn, 0, false)) << "1500 ms after the last value it still shows";
    rig.clock.Advance (1);
    panel.ClearExpiredClips();
    EXPECT_FALSE (panel.IsClipping (kAnalogIn, 0, false));
    EXPECT_EQ (rig.OnColour (kAnalogIn, 0), 0xff00dbffu);

    panel.OnMeterValue (0, 1.0f);
    // No time passes and ClearExpiredClips is not called, so the switch itself has to reset flag,
    // colour and level.
    panel.SetSectionEnabled (kAnalogIn, false);
    EXPECT_FALSE (panel.IsClipping (kAnalogIn, 0, false)) << "switching off clears the clip at once";
    EXPECT_EQ (rig.OnColour (kAnalogIn, 0), 0xff000000u);
    EXPECT_EQ (panel.GetMeter (kAnalogIn, 0, false)->GetLevel(), 0.0f);
}

TEST (MetersPanel, ASwitchedOffSectionIsBlackAndFramedAndAnEnabledOneShowsItsBars)
{
    MetersRig rig;
    auto& panel = rig.Panel();
    panel.SetSectionEnabled (kAnalogIn, true);
    auto image = lfrender::Render (panel);
    const auto inst = panel.GetMeter (kAnalogIn, 0, false)->getBounds();
    const auto out = panel.GetMeter (kAnalogOut, 0, false)->getBounds();
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (inst.getCentreX(), inst.getCentreY()), juce::Colour (0xff004955)))
        << "an idle input bar shows its off colour";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (out.getCentreX(), out.getCentreY()), juce::Colour (0xff000000)));
    // 0x191919 is the panel's ground colour. Right beside the switched-off meter it must be
    // covered by the frame, while three pixels beside the enabled one it must still be there.
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (out.getX() - 1, out.getCentreY()), juce::Colour (0xff191919)))
        << "a frame around a switched-off meter";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (inst.getX() - 3, inst.getCentreY()), juce::Colour (0xff191919)));
    lfrender::KeepForALook (image, "meters_panel.png");
}

TEST (MetersPanel, TheSwitchTurnsItsSectionAndItsSettingsBit)
{
    MetersRig rig;
    auto& panel = rig.Panel();
    // Section 0's bit is set beforehand to show that the switch changes its own bit, 1 << 2 = 4,
    // and leaves the others alone.
    rig.settings.m_metersEnabledSections = 1;
    auto* toggle = panel.GetSwitch (2);
    ASSERT_NE (toggle->GetButton(), nullptr);
    // triggerClick posts a message instead of clicking at once, so the result appears only after
    // messages are dispatched.
    toggle->GetButton()->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return panel.IsSectionEnabled (2); }));
    EXPECT_EQ (rig.settings.m_metersEnabledSections, 1 | 4);
    toggle->GetButton()->triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return ! panel.IsSectionEnabled (2); }));
    EXPECT_EQ (rig.settings.m_metersEnabledSections, 1);
}

// With the default sections only ANALOG IN asks: seven requests, one per meter.
TEST (MetersPanel, OnlyEnabledSectionsAskTheDeviceAndTheirRepliesMoveTheBars)
{
    EmulatorRig device;
    ASSERT_TRUE (device.StartTransport());
    device.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.meterLevels[0] = 0.8912f;
        s.meterLevels[3] = 0.1f;
    });
    MetersRig rig (device);
    auto& panel = rig.Panel();
    DEVICE_INFO info;
    info.model = 0x10;
    panel.GetCodec().SetModel (info.model);
    panel.SetSectionEnabled (kAnalogIn, true);
    // Drops what the emulator has received so far, so that the count below is of meter requests
    // alone.
    device.emulator.ClearRecords();

    panel.RequestMeterValues();
    // Each round lets the emulator finish and then takes the replies that have arrived; the
    // pending count reaches zero when the last one is in.
    ASSERT_TRUE (DispatchUntil ([&] {
        device.emulator.WaitUntilIdle (5000);
        panel.ProcessReplies();
        return panel.GetNumPending() == 0;
    }));
    // Four pairs would be eight, but INST has no right side.
    EXPECT_EQ (device.emulator.GetReceived().size(), 7u);
    EXPECT_TRUE (panel.IsClipping (kAnalogIn, 0, false));
    EXPECT_NEAR (panel.GetMeter (kAnalogIn, 1, true)->GetLevel(), 0.75f, 1e-3f) << "3 is 2R";
    // Its neighbour 3 got a level and this one did not, so a reply sent to the wrong side of the
    // pair would show here.
    EXPECT_EQ (panel.GetMeter (kAnalogIn, 1, false)->GetLevel(), 0.0f);
}

TEST (MetersWindow, OpensWithTheSavedSectionsAndClosingKeepsItsPlace)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    MetersRig rig;
    // Bit s stands for section s, so 2 | 8 is sections 1 and 3. It is set before Open, which
    // applies the bits to the panel.
    rig.settings.m_metersEnabledSections = 2 | 8;
    auto& window = rig.slot->GetWindow();
    EXPECT_FALSE (window.isVisible());
    EXPECT_EQ (window.getName(), "I/O Meters - Rigwright III");

    DEVICE_INFO info;
    info.model = 0x10;
    rig.slot->Open (info);
    EXPECT_TRUE (window.isVisible());
    EXPECT_EQ (window.getContentComponent()->getWidth(), 788);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ (rig.Panel().IsSectionEnabled (s), s == 1 || s == 3) << s;

    EXPECT_TRUE (window.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (window.isVisible());
    EXPECT_TRUE (rig.settings.m_metersWindowState.isNotEmpty()) << "closing saves the place";
    EXPECT_NE (rig.Panel().GetMeter (kAnalogIn, 0, false), nullptr) << "the meters stay";

    // A lost connection closes it; a connection that was never there does not.
    rig.slot->SetConnected (true);
    rig.slot->Open (info);
    rig.slot->SetConnected (false);
    EXPECT_FALSE (window.isVisible());
    rig.slot->Open (info);
    // The slot already counts as disconnected from the call above, so this one is no change and
    // leaves the window open.
    rig.slot->SetConnected (false);
    EXPECT_TRUE (window.isVisible());
    rig.slot->PressCloseButton();
    EXPECT_FALSE (window.isVisible());
}

// One request per enabled meter every r x 33 ms while the window shows, none while 50
// transactions wait or polling is stopped. The transport does not run, so requests stay
// counted as the panel's own pending ones.
TEST (MetersWindow, PollsEveryThirtyThreeMillisecondsBelowFiftyPending)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "the window needs a display (scripts/test runs under Xvfb)";
    EmulatorRig device;
    MetersRig rig (device);
    auto& panel = rig.Panel();
    DEVICE_INFO info;
    info.model = 0x10;
    rig.slot->Open (info); // ANALOG IN only, as the settings have it at first

    rig.slot->PeriodicUpdate();
    EXPECT_EQ (panel.GetNumPending(), 7) << "the first step after Open asks at once";
    rig.clock.Advance (32);
    rig.slot->PeriodicUpdate();
    EXPECT_EQ (panel.GetNumPending(), 7);
    // Completes the interval, 32 + 1 = 33, and the seven meters are asked again while the first
    // seven requests are still out.
    rig.clock.Advance (1);
    rig.slot->PeriodicUpdate();
    EXPECT_EQ (panel.GetNumPending(), 14);

    // Fills the transport up to the limit with transactions that are not the panel's, so the
    // panel's own count would still betray a new poll. The vector owns them while the transport
    // has them queued.
    std::vector<std::unique_ptr<SysExTransaction>> others;
    while (device.transport.GetNumPendingTransactions() < MetersPanel::kPendingLimit)
        others.push_back (device.Queue (juce::MidiMessage::createSysExMessage ("x", 1)));
    // A full interval passes, so the limit alone can hold the requests back.
    rig.clock.Advance (33);
    rig.slot->PeriodicUpdate();
    EXPECT_EQ (panel.GetNumPending(), 14) << "the transport is busy enough";

    // Each one leaves the transport before clear() destroys it. With the queue below the limit
    // again, only the cleared intervals can stop the next poll.
    for (auto& t : others)
        device.transport.RemoveTransaction (t.get());
    others.clear();
    rig.settings.ClearPollIntervals();
    // About three intervals, so a poll would be well overdue if the intervals still held.
    rig.clock.Advance (100);
    rig.slot->PeriodicUpdate();
    EXPECT_EQ (panel.GetNumPending(), 14) << "polling stopped";
    rig.slot->PressCloseButton();
}
