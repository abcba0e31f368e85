/*
 * Runs the tuner panel against an emulated device and checks its requests, labels, painting and
 * settings view. Readings reach the tuner by two routes: a test either changes the emulator's
 * state and lets a tick ask for it, or hands a reading straight to the tuner as a reply would. The
 * first route needs the panel open and a wait for the replies, the second takes effect at once.
 * Time comes from a manual clock, so time-outs and poll intervals pass only when a test advances
 * it. Painting tests render to an image and compare single pixels.
 */
#include "tools/panels/TunerContent.h"

#include "core/Clock.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "support/BlockEditorParts.h"
#include "support/FakeToolPanelDevice.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/PanelRig.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLLabelComponent.h"
#include "tools/panels/TunerReadings.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
// The readings come from two blocks: 35 holds note, frequency, cents and string as parameters 1 to
// 4, and block 1 holds the offsets switch, 8, and the note style, 7500.
class TunerOnEmulator : public ::testing::Test
{
protected:
    // Only the major version varies between the fixtures; it decides whether the note style is
    // available. The emulator is filled with readings before the tuner is created, so a first tick
    // finds a value for each request.
    explicit TunerOnEmulator (uint32_t major = 18) : device (major, 0)
    {
        panels.config.UpdatePollIntervals();
        AddDefinition (1, 7500);
        AddDefinition (1, 8);
        for (int p = 1; p <= 4; ++p)
            SetReading (35, p, 0.0f);
        // Without a frequency the tuner shows no note and lights no arrow, so most tests need this
        // value to see anything.
        SetReading (35, 2, 110.0f); // a string is heard
        SetReading (1, 8, 0.0f);
        SetReading (1, 7500, 0.0f);
        Reset();
    }
    // The tuner was given plain pointers to the skin, controls, layouts and device, so it goes
    // before the members that own them.
    ~TunerOnEmulator() override { tuner.reset(); }

    void Reset()
    {
        TOOL_PANEL_SERVICES s;
        s.skin = &parts.skin;
        s.controls = parts.controls.get();
        s.layouts = &parts.layouts;
        s.device = &device;
        tuner = std::make_unique<TunerContent> (s, panels.Services());
    }

    // Kept as a void function so that ASSERT_ can be used; a failed assertion leaves this helper
    // but not its caller.
    void AddDefinition (uint16_t block, uint16_t param)
    {
        const int type = GetEffectType (block);
        VORT3_EMULATOR_PARAM p;
        ASSERT_TRUE (GetVort3EmulatorParam (type, param, p));
        ASSERT_TRUE (panels.effects.AddParamDefinition (block, param, BuildVort3EmulatorDefinition (type, param, p)));
    }

    /** Readings as the device holds them: own units for the tuner, 0..1 for the lists. */
    void SetReading (int block, int param, float value)
    {
        // Writes into the emulator's state without sending a message. The tuner does not notice
        // until its next request for that parameter is answered, so a tick has to follow.
        panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.params[{ block, param }] = { value, {} }; });
    }

    /** The function-18 messages the emulator received, as bytes. */
    std::vector<juce::MemoryBlock> Function18Sent() const
    {
        std::vector<juce::MemoryBlock> out;
        for (const auto& m : panels.rig.emulator.GetReceived())
            if (GetSysExFunction (m) == FUNC_COMMAND_18)
                out.emplace_back (m.getRawData(), (size_t) m.getRawDataSize());
        return out;
    }

    int Action25Count() const { return (int) panels.Received (25).size(); }

    // A request stays in flight from sending until its reply or time-out, so true means that the
    // next tick may ask for all the readings again.
    bool AllIdle() const
    {
        for (int i = 0; i < TunerContent::kRequestCount; ++i)
            if (tuner->GetRequest (i).inFlight)
                return false;
        return true;
    }

    /** One tick, then every reply in. */
    void TickAndSettle()
    {
        // There is a single update before the wait, so one call means one round of requests, which
        // is what the tests count on: 6 messages here, 5 on firmware 9.
        tuner->PeriodicUpdate();
        ASSERT_TRUE (PanelRig::PumpUntil (*tuner, [this] {
            return panels.rig.emulator.WaitUntilIdle (5000) && panels.rig.transport.GetNumPendingTransactions() == 0
                   && tuner->GetNumPending() == 0;
        }));
    }

    /** A tuner reading as the device's reply brings it. */
    void Reading (uint16_t param, float value)
    {
        // Goes past the request and the emulator and takes effect before it returns, so the
        // display can be checked on the next line.
        PARAM_VALUE v;
        v.effectId = 35;
        v.paramId = param;
        v.floatValue = value;
        tuner->OnParamAction25 (v);
    }
    void Cents (float cents) { Reading (3, cents); }

    juce::String Text (VEXLLabelComponent* label) const { return label != nullptr ? label->getText() : "<none>"; }

    // The order matters: parts refers to panels, and the tuner to both parts and device. Members
    // are destroyed in reverse, so the tuner is last here.
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    FakeToolPanelDevice device;
    std::unique_ptr<TunerContent> tuner;
};

class TunerOnOldFirmware : public TunerOnEmulator
{
protected:
    TunerOnOldFirmware() : TunerOnEmulator (9) {}
};

// Copies the first byte of each int, which is the low byte on a little-endian machine. Values must
// therefore lie within 0 to 255; 0xF0 gives the single byte F0.
juce::MemoryBlock Bytes (std::initializer_list<int> bytes)
{
    juce::MemoryBlock b;
    for (int x : bytes)
        b.append (&x, 1);
    return b;
}
} // namespace

TEST_F (TunerOnEmulator, OpeningAndClosingTellTheDeviceAndSwitchItsPolling)
{
    tuner->ShowDialog (0x10, 30, 8);
    EXPECT_TRUE (tuner->isVisible());
    // The fake device records each switch of its polling: off when the tuner opens, on again when
    // it closes. The list is compared whole, so an extra switch would fail too.
    EXPECT_EQ (device.polling, std::vector<bool> ({ false }));
    ASSERT_TRUE (WaitFor ([this] { return Function18Sent().size() == 1; }));
    // 0x10 and 30 (0x1E) are the first two arguments of ShowDialog, and 0x12 is function 18. The
    // byte before F7 is a checksum: the exclusive-or of all bytes from F0 on is 0x99, and its low
    // seven bits are 0x19.
    EXPECT_EQ (Function18Sent()[0], Bytes ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x12, 0x1E, 0x19, 0xF7 }));

    tuner->CloseDialog();
    EXPECT_FALSE (tuner->isVisible());
    EXPECT_EQ (device.polling, std::vector<bool> ({ false, true }));
    ASSERT_TRUE (WaitFor ([this] { return Function18Sent().size() == 2; }));
    // Closing sends the third argument, 8, instead of 30. The exclusive-or becomes 0x8F, which
    // leaves a checksum of 0x0F.
    EXPECT_EQ (Function18Sent()[1], Bytes ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x12, 0x08, 0x0F, 0xF7 }));

    tuner->CloseDialog();
    EXPECT_EQ (Function18Sent().size(), 2u) << "closing a closed tuner sends nothing";
}

TEST_F (TunerOnEmulator, ReopeningResetsTheReadingsButKeepsTheLabels)
{
    // Note 13 is one octave above note 1, so it reads Bb, since 0 is A. The frequency is shown
    // with one decimal, and strings count from 0, so 2 appears as "3 String".
    SetReading (35, 1, 13.0f);
    SetReading (35, 2, 440.04f);
    SetReading (35, 3, 12.0f);
    SetReading (35, 4, 2.0f);
    tuner->ShowDialog (0x10, 30, 8);
    TickAndSettle();
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "Bb");
    EXPECT_EQ (Text (tuner->GetFrequencyLabel()), "440.0 Hz");
    EXPECT_EQ (Text (tuner->GetCentsLabel()), "12.0 C");
    EXPECT_EQ (Text (tuner->GetStringLabel()), "3 String");
    EXPECT_EQ (tuner->GetCents(), 12.0f);

    // As the Tuner command does while it is open.
    tuner->CloseDialog();
    tuner->ShowDialog (0x10, 30, 8);
    EXPECT_EQ (device.polling, std::vector<bool> ({ false, true, false }));
    // Reopening sets the numbers back to zero but leaves the label texts as they were. Texts and
    // values disagree until the next reading arrives.
    EXPECT_EQ (tuner->GetCents(), 0.0f);
    EXPECT_EQ (tuner->GetNoteIndex(), 0);
    EXPECT_EQ (Text (tuner->GetCentsLabel()), "12.0 C");
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "Bb");
}

TEST_F (TunerOnEmulator, EachReadingHasOneRequestOutstandingAndALostOneIsAskedAgain)
{
    // A silent device: the transport holds the first request until its own time-out, so
    // nothing is answered while the manual clock stands still.
    panels.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1, FUNC_PARAM_MESSAGE);
    tuner->ShowDialog (0x10, 30, 8);
    // The clock stands still, so the whole first round carries this one time stamp. A later stamp
    // on a request shows that it was sent again.
    const uint32_t start = Clock::Get().Now();
    tuner->PeriodicUpdate();
    for (int i = 0; i < TunerContent::kRequestCount; ++i)
    {
        EXPECT_TRUE (tuner->GetRequest (i).inFlight) << i;
        EXPECT_EQ (tuner->GetRequest (i).sentAt, start) << i;
    }
    // Further ticks must not repeat a request that is still in flight, or a slow device would be
    // flooded with duplicates.
    for (int i = 0; i < 3; ++i)
        tuner->PeriodicUpdate();
    // At exactly 3000 the requests still count as in flight. The limit has to be exceeded, so one
    // unit more, 3001, makes them due again.
    panels.rig.Advance (3000);
    tuner->PeriodicUpdate();
    for (int i = 0; i < TunerContent::kRequestCount; ++i)
        EXPECT_EQ (tuner->GetRequest (i).sentAt, start) << "in flight, not yet timed out: " << i;

    panels.rig.Advance (1);
    tuner->PeriodicUpdate();
    for (int i = 0; i < TunerContent::kRequestCount; ++i)
        EXPECT_EQ (tuner->GetRequest (i).sentAt, start + 3001) << "asked again: " << i;
}

TEST_F (TunerOnEmulator, AReadingIsAskedAgainOnTheTickAfterItsReply)
{
    tuner->ShowDialog (0x10, 30, 8);
    TickAndSettle();
    EXPECT_EQ (Action25Count(), 6);
    ASSERT_TRUE (AllIdle());
    // The clock has not moved since the first round, so the replies alone free the requests. No
    // interval has to pass between two rounds.
    tuner->PeriodicUpdate();
    ASSERT_TRUE (WaitFor ([this] { return Action25Count() == 12; })) << Action25Count();
    const auto asked = panels.Received (25);
    // Messages 0 to 5 belong to the first round, so the second starts at index 6. The order is
    // part of the behaviour: the note is asked first and the note style last.
    const std::pair<int, int> order[] = { { 35, 1 }, { 35, 2 }, { 35, 3 }, { 35, 4 }, { 1, 8 }, { 1, 7500 } };
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ (asked[6 + i].effectId, order[i].first) << i;
        EXPECT_EQ (asked[6 + i].paramId, order[i].second) << i;
    }
}

TEST_F (TunerOnOldFirmware, FirmwareNineAsksFiveReadingsAndNamesNotesPlainly)
{
    SetReading (35, 1, 16.0f);
    tuner->ShowDialog (0x10, 30, 8);
    EXPECT_FALSE (tuner->IsAccidentalsSupported());
    TickAndSettle();
    EXPECT_EQ (Action25Count(), 5);
    // The reading left out on this firmware is the note style, so the names stay plain. Note 16 is
    // 4 above an A: Bb, B, C, Db.
    for (const auto& m : panels.Received (25))
        EXPECT_NE (m.paramId, 7500);
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "Db") << "the plain names";
}

TEST_F (TunerOnEmulator, AccidentalsChangeTheNoteNameFromTheNextNote)
{
    SetReading (35, 1, 13.0f);
    SetReading (1, 7500, 1.0f); // the third style of three: sharps
    tuner->ShowDialog (0x10, 30, 8);
    // In one round the reply with the note comes before the one with the style, so the name is
    // still built with the old style. The second round brings the note again and renames it.
    TickAndSettle();
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "Bb") << "the note came before the style";
    TickAndSettle();
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "A#");

    // Negative notes fit the C++ remainder: -1 % 12 is -1, which has no name, while -12 % 12 is 0
    // and names the A.
    SetReading (35, 1, -1.0f);
    TickAndSettle();
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "");
    SetReading (35, 1, -12.0f);
    TickAndSettle();
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "A ");
}

TEST_F (TunerOnEmulator, OffsetsLabelShowsWhileTheDeviceUsesOffsets)
{
    ASSERT_NE (tuner->GetOffsetsLabel(), nullptr);
    // The text is there from the start. The device's switch changes only whether the label is
    // visible.
    EXPECT_EQ (Text (tuner->GetOffsetsLabel()), "*** OFFSETS ACTIVE ***");
    tuner->ShowDialog (0x10, 30, 8);
    EXPECT_FALSE (tuner->GetOffsetsLabel()->isVisible());
    SetReading (1, 8, 1.0f);
    TickAndSettle();
    EXPECT_TRUE (tuner->GetOffsetsLabel()->isVisible());
    SetReading (1, 8, 0.0f);
    TickAndSettle();
    EXPECT_FALSE (tuner->GetOffsetsLabel()->isVisible());
}

TEST_F (TunerOnEmulator, ReadingsThatAreNotNumbersLeaveTheDisplay)
{
    tuner->ShowDialog (0x10, 30, 8);
    Cents (4.0f);
    // The bad number is dropped, but the request must still end. Otherwise this reading would stay
    // in flight until the time-out.
    Cents (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (tuner->GetCents(), 4.0f);
    EXPECT_FALSE (tuner->GetRequest (TunerContent::kCents).inFlight);
    // This value does not fit in an int, so it has to be limited to 50 before it becomes a whole
    // number; C++ leaves the direct conversion undefined.
    Cents (1.0e10f);
    EXPECT_EQ (TunerReadings::IndicatorCents (tuner->GetCents()), 50);
}

namespace
{
/** The panel painted as the window would at that zoom. */
juce::Image Painted (TunerContent& tuner, float zoom)
{
    // The panel is 1280 by 932 at zoom 1 and 640 by 466 at zoom 0.5. Rounding up keeps a partly
    // covered last row or column in the image.
    auto image = lfrender::Blank ((int) std::ceil (1280 * zoom), (int) std::ceil (932 * zoom));
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (zoom));
    tuner.paintEntireComponent (g, true);
    return image;
}

// Takes a point in panel units, so the same coordinates serve at both zooms. The field's middle, y
// = 382, is pixel row 191 at zoom 0.5.
juce::Colour At (const juce::Image& image, float zoom, float x, float y)
{
    return image.getPixelAt ((int) std::floor (x * zoom), (int) std::floor (y * zoom));
}

const juce::Colour kField { 0xff041133 }, kMark { 0xff00ccff }, kOn { 0xff00ccff }, kOff { 0xff003e4d };
// The field is 672 wide and spans 100 cents, so one cent is 6.72 and ten cents are 67.2. Its
// centre, 640, lies halfway between its edges, 304 and 976.
constexpr float kCentre = 640.0f, kStep = 67.2f, kCent = 6.72f, kMid = 346.0f + 36.0f;
const juce::Point<float> kFlatInside { 499.0f, 535.0f }, kSharpInside { 780.0f, 535.0f };
} // namespace

TEST_F (TunerOnEmulator, PaintsTheScaleIndicatorAndArrowsAtBothZooms)
{
    tuner->ShowDialog (0x10, 30, 8);
    // Sent first because the arrows stay dark without a frequency, whatever the cents are.
    Reading (2, 110.0f);
    EXPECT_EQ (tuner->GetFieldBounds(), juce::Rectangle<float> (304.0f, 346.0f, 672.0f, 72.0f));
    // Both arrows lit means in tune, which holds below 3 cents either way. The indicator drops the
    // fraction: 2.9 is drawn at 2 cents, x = 653.44. A reading of 75 stops at the +50 mark, 976,
    // and is sampled 2 units inside the edge.
    const struct { float cents; float indicatorX; bool flat, sharp; } cases[] = {
        { -3.0f, kCentre - 3 * kCent, true, false },
        { 0.0f, kCentre, true, true },
        { 75.0f, kCentre + 50 * kCent - 2.0f, false, true }, // the +50 mark, at the field's right edge
        { -2.9f, kCentre - 2 * kCent, true, true },
        { 2.9f, kCentre + 2 * kCent, true, true },
        { 3.0f, kCentre + 3 * kCent, false, true },
    };
    for (const float zoom : { 1.0f, 0.5f })
        for (const auto& c : cases)
        {
            Cents (c.cents);
            const auto image = Painted (*tuner, zoom);
            const auto where = juce::String (c.cents) + " at zoom " + juce::String (zoom);
            EXPECT_TRUE (lfrender::Near (At (image, zoom, c.indicatorX, kMid), juce::Colours::white, 40)) << where;
            EXPECT_TRUE (lfrender::Near (At (image, zoom, kFlatInside.x, kFlatInside.y), c.flat ? kOn : kOff)) << where;
            EXPECT_TRUE (lfrender::Near (At (image, zoom, kSharpInside.x, kSharpInside.y), c.sharp ? kOn : kOff)) << where;
            // Marks every ten cents, the outermost at the field's edges; the field between them.
            for (int i = 1; i <= 4; ++i)
                for (const float x : { kCentre + (float) i * kStep, kCentre - (float) i * kStep })
                    if (std::abs (x - c.indicatorX) > 8.0f)
                    {
                        // Marks within 8 units of the indicator are skipped because its white line
                        // may cover them. The point half a step further right lies between two
                        // marks and must show the plain field.
                        EXPECT_FALSE (lfrender::Near (At (image, zoom, x, kMid), kField, 10)) << where << " mark " << x;
                        EXPECT_TRUE (lfrender::Near (At (image, zoom, x + kStep / 2, kMid), kField)) << where;
                    }
            // The loop stops at 40 cents, so the outermost mark on the left is checked here, half
            // a unit inside the edge at 304.
            EXPECT_FALSE (lfrender::Near (At (image, zoom, 304.5f, kMid), kField, 10)) << where << " left edge";
            if (zoom == 1.0f && c.cents == 0.0f)
                lfrender::KeepForALook (image, "TunerPainted.png");
        }
}

TEST_F (TunerOnEmulator, ACentsChangeRepaintsOnlyTheScaleAndOnlyForWholeCents)
{
    tuner->ShowDialog (0x10, 30, 8);
    // The region reaches 7 units beyond the field on either side (304 - 7 = 297, 672 + 14 = 686)
    // and far enough down to take in the arrows, which are sampled at y = 535.
    EXPECT_EQ (tuner->GetScaleRegion(), juce::Rectangle<int> (297, 340, 686, 228));
    // 4.2 and 4.8 both count as 4 cents, so the label changes twice while the scale is repainted
    // once, for the move from 0 to 4. The step to 5.0 causes the second repaint.
    Cents (4.2f);
    EXPECT_EQ (tuner->GetCentsLabel()->getText(), "4.2 C");
    Cents (4.8f);
    EXPECT_EQ (tuner->GetCentsLabel()->getText(), "4.8 C");
    EXPECT_EQ (tuner->GetScaleRepaints(), 1);
    Cents (5.0f);
    EXPECT_EQ (tuner->GetScaleRepaints(), 2);
}

TEST_F (TunerOnEmulator, TheSettingsViewStopsTheReadingsAndPollsItsControls)
{
    panels.config.m_pollIntervals[2] = 500;
    tuner->ShowDialog (0x10, 30, 8);
    auto* settings = tuner->GetSettingsButton();
    ASSERT_NE (settings, nullptr);
    // The synchronous notification switches the view before the call returns, so the settings
    // controls exist on the next line.
    settings->setToggleState (true, juce::sendNotificationSync);
    ASSERT_TRUE (tuner->IsSettingsShown());
    juce::StringArray names;
    for (const auto& c : tuner->GetSettingsControls())
    {
        names.add (c->GetName());
        // 0xFFFF marks a control that is bound to no parameter. The others must all belong to
        // block 1.
        if (c->GetParamId() != 0xFFFF)
        {
            EXPECT_EQ (c->GetEffectId(), 1) << c->GetName();
        }
    }
    for (const char* name : { "Display Mode", "Downtune", "E 1", "B 2", "E 6", "Use Offsets" })
        EXPECT_TRUE (names.contains (name)) << name << " in " << names.joinIntoString (", ");
    for (const auto& c : tuner->GetSettingsControls())
        EXPECT_TRUE (tuner->GetSettingsShownBounds().contains (GetControlComponent (c.get())->getBounds())) << c->GetName();
    lfrender::KeepForALook (lfrender::Render (*tuner), "TunerSettings.png");

    const int readings = Action25Count();
    panels.rig.Advance (501);
    TickAndSettle();
    EXPECT_EQ (Action25Count(), readings) << "no readings under the settings";
    // Polls of the settings can arrive as either of two message types, so the two counts are added
    // and compared as one total.
    const auto polled = panels.Received (26).size() + panels.Received (27).size();
    EXPECT_GT (polled, 0u);
    tuner->PeriodicUpdate();
    EXPECT_EQ (panels.Received (26).size() + panels.Received (27).size(), polled) << "not before the interval";

    // With an interval of 0 even a very long wait makes no poll due: zero switches polling off and
    // does not mean "at each tick".
    panels.config.m_pollIntervals[2] = 0;
    panels.rig.Advance (100000);
    TickAndSettle();
    EXPECT_EQ (panels.Received (26).size() + panels.Received (27).size(), polled) << "an interval of 0 never polls";

    // Leaving the view empties its control list, so pointers taken from it end here, and the next
    // tick asks for readings again.
    settings->setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (tuner->IsSettingsShown());
    EXPECT_TRUE (tuner->GetSettingsControls().empty());
    TickAndSettle();
    EXPECT_GT (Action25Count(), readings);
}

TEST_F (TunerOnOldFirmware, TheSettingsOfFirmwareNineLackTheNoteStyleAndDowntune)
{
    tuner->ShowDialog (0x10, 30, 8);
    tuner->GetSettingsButton()->setToggleState (true, juce::sendNotificationSync);
    juce::StringArray names;
    for (const auto& c : tuner->GetSettingsControls())
        names.add (c->GetName());
    // Finding "E 1" shows that the list was really built; the two absences below would hold for an
    // empty list as well.
    EXPECT_TRUE (names.contains ("E 1")) << names.joinIntoString (", ");
    EXPECT_FALSE (names.contains ("Display Mode"));
    EXPECT_FALSE (names.contains ("Downtune"));
}

TEST_F (TunerOnEmulator, AClickOutsideTheDialogClosesAndInsideNot)
{
    tuner->ShowDialog (0x10, 30, 8);
    tuner->mouseDown (mouse::At (*tuner, 300.0f, 300.0f));
    EXPECT_TRUE (tuner->isVisible());
    // The point (300, 300) is inside the dialog, (100, 100) is on the surround. A click there must
    // close the tuner fully, so the device's polling is checked as well.
    tuner->mouseDown (mouse::At (*tuner, 100.0f, 100.0f));
    EXPECT_FALSE (tuner->isVisible());
    EXPECT_EQ (device.polling.back(), true);

    tuner->ShowDialog (0x10, 30, 8);
    EXPECT_TRUE (tuner->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (tuner->isVisible());
    EXPECT_FALSE (tuner->keyPressed (juce::KeyPress ('a')));
}

TEST_F (TunerOnEmulator, EscapeInAnOpenSettingsReadoutGoesToTheEditor)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the value editor takes the keyboard focus, which needs a display";
    gestures::OnScreen shown (*tuner);
    tuner->ShowDialog (0x10, 30, 8);
    tuner->GetSettingsButton()->setToggleState (true, juce::sendNotificationSync);
    // A borrowed pointer into the settings controls. It may be used until the last Escape below,
    // which closes the tuner and empties that list.
    VEXLEffectParam* offset = nullptr;
    for (const auto& c : tuner->GetSettingsControls())
        if (c->GetName() == "E 1")
            offset = c.get();
    auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (offset));
    ASSERT_NE (knob, nullptr);
    ASSERT_NE (knob->GetReadout(), nullptr);
    knob->GetReadout()->ShowEditor();
    ASSERT_TRUE (offset->IsTextEditing());
    EXPECT_TRUE (tuner->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (tuner->isVisible());

    offset->CancelTextEdit();
    EXPECT_TRUE (tuner->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (tuner->isVisible());
    EXPECT_TRUE (tuner->GetSettingsControls().empty());
    // The settings button must be off again as well, or the tuner would reopen with a pressed
    // button and no settings behind it.
    EXPECT_FALSE (tuner->GetSettingsButton()->getToggleState());
}

// With no signal the device reads 0.0 Hz, note 0 and string 0: the tuner names no note, no
// frequency and no string ("1 String, 0.0 Hz") and lights no arrow until a string is heard,
// and goes dark again when it fades.
TEST_F (TunerOnEmulator, NoSignalShowsNoNoteAndNoArrows)
{
    SetReading (35, 2, 0.0f);
    SetReading (35, 4, 0.0f);
    tuner->ShowDialog (0x10, 30, 8);
    TickAndSettle();
    EXPECT_EQ (Text (tuner->GetFrequencyLabel()), "--");
    EXPECT_EQ (Text (tuner->GetStringLabel()), "--");
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "");
    auto image = Painted (*tuner, 1.0f);
    EXPECT_TRUE (lfrender::Near (At (image, 1.0f, kFlatInside.x, kFlatInside.y), kOff));
    EXPECT_TRUE (lfrender::Near (At (image, 1.0f, kSharpInside.x, kSharpInside.y), kOff));

    // Only the frequency changes here. Note 0 and string 0 were already held, so a heard string
    // makes them appear as "A " and "1 String", and 0 cents lights both arrows.
    Reading (2, 440.0f);
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "A ");
    EXPECT_EQ (Text (tuner->GetFrequencyLabel()), "440.0 Hz");
    EXPECT_EQ (Text (tuner->GetStringLabel()), "1 String");
    image = Painted (*tuner, 1.0f);
    EXPECT_TRUE (lfrender::Near (At (image, 1.0f, kFlatInside.x, kFlatInside.y), kOn));
    EXPECT_TRUE (lfrender::Near (At (image, 1.0f, kSharpInside.x, kSharpInside.y), kOn));

    // The note and string values are still the same; the frequency alone decides whether they are
    // shown.
    Reading (2, 0.0f);
    EXPECT_EQ (Text (tuner->GetNoteLabel()), "");
    EXPECT_EQ (Text (tuner->GetFrequencyLabel()), "--");
    EXPECT_EQ (Text (tuner->GetStringLabel()), "--");
}
