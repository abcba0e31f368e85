/*
 * Checks the overlay that covers the window while communications are paused: its layout from the
 * skin, its painting, and the command it invokes. OverlayRig joins an overlay to a command manager
 * whose one target records the codes it performs. A click, the space key or a connection state
 * makes the overlay invoke its command asynchronously, so the tests read the result through
 * Invoked, which first lets the pending messages arrive. The last tests check that the small text
 * is shrunk to fit the box when it has to be.
 */
#include "widgets/PausedCommContent.h"

#include "app/LanguageTextTables.h"
#include "support/BuiltInLookAsDefault.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/OneCommandTarget.h"
#include "support/OffscreenRendering.h"
#include "support/WidgetGestures.h"

#include <gtest/gtest.h>

namespace
{
// The overlay is built with this code and the target answers to it; the two must agree or nothing
// would be recorded.
constexpr int kPause = 1404;

// Members are built in the order declared, so the skin exists before the overlay that reads it,
// and the overlay is destroyed first, while the skin and the command manager it was given are
// still alive.
struct OverlayRig
{
    explicit OverlayRig (bool armed = true, bool withManager = true)
        : skin (SkinOfSections ("<PauseCommunicationMode backgroudBounds=\"0,0,400,300\" dlgBounds=\"0,0,300,200\" "
                                "backgroundColor=\"FF102030\" dlgColor=\"FF808080\" textFontColor=\"FFFFFF00\"/>")),
          overlay (skin.get(), "Communications paused.", "Click to resume...", kPause, armed)
    {
        // The manager has to know the command and have a target to send it to before an invocation
        // can reach the recorder.
        commands.registerAllCommandsForTarget (&target);
        commands.setFirstCommandTarget (&target);
        if (withManager)
            overlay.SetCommandManager (&commands);
    }
    ~OverlayRig() { commands.setFirstCommandTarget (nullptr); }

    /** What was invoked, once every asynchronous invocation so far has arrived. */
    const std::vector<int>& Invoked()
    {
        // Messages are delivered in the order they were posted, so once this flag is set, the
        // invocations posted before it have arrived too. Without that wait, a check that nothing
        // was invoked could pass too early.
        bool flushed = false;
        juce::MessageManager::callAsync ([&flushed] { flushed = true; });
        EXPECT_TRUE (DispatchUntil ([&] { return flushed; }));
        return target.performed;
    }

    std::unique_ptr<SkinManager> skin;
    OneCommandTarget target { kPause, "Pause Communications", "Settings" };
    juce::ApplicationCommandManager commands;
    PausedCommContent overlay;
};
} // namespace

TEST (PausedCommContent, ReadsItsSectionAndDerivesTheFontSizesFromTheBox)
{
    OverlayRig r;
    EXPECT_EQ (r.overlay.GetBackgroundBounds(), juce::Rectangle<int> (0, 0, 400, 300));
    EXPECT_EQ (r.overlay.getBounds(), r.overlay.GetBackgroundBounds());
    // The section places the box at 0,0, and it is moved to the middle: (400 - 300) / 2 = 50
    // across and (300 - 200) / 2 = 50 down.
    EXPECT_EQ (r.overlay.GetDialogBounds(), juce::Rectangle<int> (50, 50, 300, 200)) << "centred";
    // No sizes are given in the section; for this 300 x 200 box they come out as 40 and 13.333, a
    // fifth and a fifteenth of its height.
    EXPECT_FLOAT_EQ (r.overlay.GetLargeFontSize(), 40.0f);
    EXPECT_NEAR (r.overlay.GetSmallFontSize(), 13.333f, 0.001f);
    EXPECT_FALSE (r.overlay.isVisible()) << "hidden until shown";

    // A box with a position of its own stays there, and font sizes named in the section are taken
    // as they are.
    auto placed = SkinOfSections ("<PauseCommunicationMode backgroudBounds=\"0,0,400,300\" dlgBounds=\"10,20,100,50\" "
                                  "fontSizeLarge=\"30\" fontSizeSmall=\"12\"/>");
    PausedCommContent other (placed.get(), "a", "b", 0, false);
    EXPECT_EQ (other.GetDialogBounds(), juce::Rectangle<int> (10, 20, 100, 50));
    EXPECT_FLOAT_EQ (other.GetLargeFontSize(), 30.0f);
    EXPECT_FLOAT_EQ (other.GetSmallFontSize(), 12.0f);
    EXPECT_EQ (other.GetTextColour().getARGB(), 0u) << "a missing colour in the section reads 0";

    // With no section at all the overlay falls back on built-in colours and sizes, unlike a
    // section that merely lacks a colour.
    auto none = SkinOfSections ("");
    PausedCommContent bare (none.get(), "a", "b", 0, false);
    EXPECT_EQ (bare.GetBackgroundColour().getARGB(), 0xff000000u);
    EXPECT_EQ (bare.GetDialogColour().getARGB(), 0xff808080u);
    EXPECT_EQ (bare.GetTextColour().getARGB(), 0xffffff00u);
    EXPECT_FLOAT_EQ (bare.GetLargeFontSize(), 18.0f);
    EXPECT_FLOAT_EQ (bare.GetSmallFontSize(), 15.0f);
}

TEST (PausedCommContent, PaintsTheBoxAndTheLargeTextWithAShadow)
{
    OverlayRig r;
    EXPECT_EQ (lfrender::CountPainted (lfrender::Render (r.overlay), { 0, 0, 400, 300 }), 0) << "hidden: nothing";

    r.overlay.setVisible (true);
    const auto image = lfrender::Render (r.overlay);
    lfrender::KeepForALook (image, "paused_comm_content.png");
    // The box starts at 50,50, so the first pixel lies on the backdrop and the second inside the
    // box.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 5), juce::Colour (0xFF102030)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (60, 60), juce::Colour (0xFF808080)));

    // Inside the box, clear of its rounded corners, where the dark background shows.
    const juce::Rectangle<int> top (60, 60, 280, 90), bottom (60, 160, 280, 80);
    EXPECT_GT (lfrender::CountNear (image, top, juce::Colour (0xFFFFFF00), 60), 20) << "the large text";
    EXPECT_GT (lfrender::CountNear (image, top, juce::Colours::black, 10), 20) << "its shadow";
    EXPECT_GT (lfrender::CountNear (image, bottom, juce::Colour (0xFFFFFF00), 60), 5) << "the small text";
    EXPECT_EQ (lfrender::CountNear (image, bottom, juce::Colours::black, 10), 0) << "which has no shadow";
}

TEST (PausedCommContent, AClickOnItselfOrSpaceInvokesItsCommandAClickOnAChildDoesNot)
{
    OverlayRig r;
    r.overlay.ShowOverlay (true);
    EXPECT_TRUE (r.overlay.isVisible());
    EXPECT_TRUE (r.overlay.getWantsKeyboardFocus());

    // The point 20,20 is outside the box, so the backdrop takes the click as well.
    gestures::Press (r.overlay, { 20.0f, 20.0f }, gestures::kLeft);
    EXPECT_EQ (r.Invoked(), std::vector<int> { kPause });

    juce::Component child;
    r.overlay.addAndMakeVisible (child);
    child.setBounds (0, 0, 50, 50);
    // Hands the overlay an event that began on its child; the count stays at the one invocation
    // from before.
    r.overlay.mouseDown (gestures::EventAt (child, { 5.0f, 5.0f }, gestures::kLeft));
    EXPECT_EQ (r.Invoked().size(), 1u);

    // Space is consumed and invokes the command, while another key is returned as unhandled so
    // that it can go elsewhere.
    EXPECT_TRUE (r.overlay.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_FALSE (r.overlay.keyPressed (juce::KeyPress ('a')));
    EXPECT_EQ (r.Invoked(), (std::vector<int> { kPause, kPause }));

    r.overlay.ShowOverlay (false);
    EXPECT_FALSE (r.overlay.isVisible());
    EXPECT_FALSE (r.overlay.getWantsKeyboardFocus());
}

TEST (PausedCommContent, WithoutACommandManagerNothingIsInvoked)
{
    OverlayRig r (true, false);
    r.overlay.ShowOverlay (true);
    gestures::Press (r.overlay, { 20.0f, 20.0f }, gestures::kLeft);
    r.overlay.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey));
    // State 0 would invoke the command on a visible, armed overlay, so this covers the third way
    // in besides click and key.
    r.overlay.OnConnectionStateChanged (0);
    EXPECT_TRUE (r.Invoked().empty());
}

TEST (PausedCommContent, AConnectionStateOtherThanOneInvokesOnlyWhileVisibleAndArmed)
{
    struct Case
    {
        bool visible, armed;
        int state;
        bool invokes;
    };
    // State 1 is the one that stays quiet here; 0 and 2 both invoke. The last two rows each take
    // away one condition, first visibility and then arming, and either is enough to stop it.
    const Case cases[] = { { true, true, 0, true },   { true, true, 2, true },  { true, true, 1, false },
                           { false, true, 0, false }, { true, false, 0, false } };
    for (const auto& c : cases)
    {
        // A new rig for each case starts with an empty record, so the count belongs to this state
        // alone.
        OverlayRig r (c.armed);
        r.overlay.setVisible (c.visible);
        r.overlay.OnConnectionStateChanged (c.state);
        EXPECT_EQ (r.Invoked().size(), c.invokes ? 1u : 0u) << c.visible << c.armed << c.state;
    }
}

TEST (PausedCommContent, EachLineOfTheBuiltInDetailsFitsTheBuiltInBox)
{
    DefaultBuiltInLook look;
    ASSERT_NE (look.archive, nullptr);
    const auto details = GetBuiltInText (103);
    PausedCommContent overlay (&look.store, GetBuiltInText (102), details, kPause, true);
    const auto font = overlay.GetSmallTextFont();
    // The text's room is the box width less the margin on both sides.
    const float room = (float) (overlay.GetDialogBounds().getWidth() - 2 * PausedCommContent::kSmallTextMargin);
    // The first of its three lines is wider than the box at the skin's size.
    const auto lines = juce::StringArray::fromLines (details);
    ASSERT_EQ (lines.size(), 3);
    // Proves that shrinking was needed: at the skin's size the first line is too wide, yet below
    // each line fits with the font in use.
    EXPECT_GT (font.withHeight (overlay.GetSmallFontSize()).getStringWidthFloat (lines[0]), room);
    for (const auto& line : lines)
        EXPECT_LE (font.getStringWidthFloat (line), room) << line;
    // Shrinking has a limit too: the font must stay above 60 % of the skin's size to be readable.
    EXPECT_GT (font.getHeight(), overlay.GetSmallFontSize() * 0.6f);
}

TEST (PausedCommContent, ASmallTextThatFitsKeepsTheSkinsSize)
{
    OverlayRig r;
    EXPECT_FLOAT_EQ (r.overlay.GetSmallTextFont().getHeight(), r.overlay.GetSmallFontSize());
}
