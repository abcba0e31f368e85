/*
 * Checks the kit's text field, pill button and remote picture without opening a window: bounds are
 * set directly, handlers are driven by synthetic presses, and painting is judged by pixels in
 * offscreen images. The picture test also runs a local HTTP server that holds its reply, so the
 * loading state can be examined for as long as needed before the reply is released.
 */
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/WaitFor.h"
#include "t3b/KitText.h"
#include "t3b/PillButton.h"
#include "t3b/RemoteArt.h"
#include "t3b/TextField.h"

#include <gtest/gtest.h>

namespace
{
// The placeholder is magenta, a colour no other part of this style uses, so counting magenta
// pixels finds the placeholder text and also the clear icon, which is painted in the same colour.
t3b::TextFieldStyle SearchStyle (bool clearButton)
{
    t3b::TextFieldStyle style;
    style.fill = juce::Colour (0xff141414);
    style.border = juce::Colour (0xff3a3a3a);
    style.focusedBorder = juce::Colour (0xff0099cc);
    style.text = juce::Colour (0xfff2f2f2);
    style.placeholder = juce::Colour (0xffff00ff);
    style.fontSize = 15.0f;
    style.leftInset = 12;
    style.rightInset = 10;
    style.clearButton = clearButton;
    return style;
}
} // namespace

TEST (KitTextField, TheClearButtonShowsOnlyWithText)
{
    t3b::TextField field (SearchStyle (true), "", "Search");
    field.setBounds (0, 0, 300, 36);
    // From 300, the insets 12 and 10 and the icon's 24 leave 254, so the text ends at x = 266. The
    // 24 are reserved even while the field is empty and the clear area is too, so text does not
    // shift when the icon appears.
    EXPECT_EQ (field.GetTextArea(), juce::Rectangle<int> (12, 0, 300 - 12 - 10 - 24, 36));
    EXPECT_TRUE (field.GetClearArea().isEmpty());
    EXPECT_EQ (lfrender::CountNear (lfrender::Render (field), { 266, 0, 24, 36 }, juce::Colour (0xffff00ff), 60), 0);

    field.SetText ("a");
    EXPECT_EQ (field.GetClearArea(), juce::Rectangle<int> (266, 0, 24, 36));
    EXPECT_GT (lfrender::CountNear (lfrender::Render (field), { 266, 0, 24, 36 }, juce::Colour (0xffff00ff), 60), 5);

    t3b::TextField plain (SearchStyle (false), "", "Search");
    plain.setBounds (0, 0, 20, 36);
    // 20 less the insets of 22 would be -2; the width stops at 0. The narrow field below gives 40
    // - 46 = -6 and stops there too.
    EXPECT_EQ (plain.GetTextArea().getWidth(), 0);
    t3b::TextField narrow (SearchStyle (true), "", "Search");
    narrow.setBounds (0, 0, 40, 36);
    EXPECT_EQ (narrow.GetTextArea().getWidth(), 0);
}

TEST (KitTextField, ClearEmptiesWithoutEditingAndSetTextIsSilent)
{
    t3b::TextField field (SearchStyle (true), "Search tones", "Search");
    field.setBounds (0, 0, 300, 36);
    juce::StringArray calls;
    field.onChange = [&] { calls.add ("change:" + field.GetText()); };
    field.onClear = [&] { calls.add ("clear"); };
    field.SetText ("amp");
    EXPECT_TRUE (calls.isEmpty());
    // x = 270 falls in the clear area, which spans 266 to 290 once there is text.
    mouse::Press (field, 270, 18);
    // The handler reads the text during the call, so "change:" with nothing after it shows the
    // field was already empty when onChange ran, ahead of onClear.
    EXPECT_EQ (calls, juce::StringArray ({ "change:", "clear" }));
    EXPECT_EQ (field.GetText(), "");
    EXPECT_FALSE (field.IsEditing());
    // Idle and empty: the placeholder is painted in its colour.
    EXPECT_GT (lfrender::CountNear (lfrender::Render (field), field.GetTextArea(), juce::Colour (0xffff00ff), 60), 10);
}

TEST (KitPillButton, WidthsAndTheDisabledVariant)
{
    t3b::PillButton iconOnly ("", t3b::PillButton::NEUTRAL, t3b::DOWNLOAD);
    // Padding of 14 on each side plus a 16 wide icon, 44 in all. The gap of 6 is added only when
    // an icon and text are both present, as in the next button.
    EXPECT_EQ (iconOnly.GetIdealWidth(), 2 * 14 + 16);
    t3b::PillButton text ("Install", t3b::PillButton::PRIMARY, t3b::DOWNLOAD);
    EXPECT_EQ (text.GetIdealWidth(), 28 + t3b::TextWidth (t3b::MakeFont (15.0f), "Install") + 16 + 6);
    t3b::PillButton bare ("Cancel", t3b::PillButton::NEUTRAL);
    EXPECT_EQ (bare.GetIdealWidth(), 28 + t3b::TextWidth (t3b::MakeFont (15.0f), "Cancel"));

    t3b::PillButton disabled ("Install", t3b::PillButton::DISABLED);
    EXPECT_FALSE (disabled.isEnabled());
    disabled.setBounds (0, 0, 120, 36);
    // paintButton is called directly so that the hover and pressed flags can be chosen without a
    // mouse. Each Graphics ends with its block, before the pixels are read.
    auto normal = lfrender::Blank (120, 36), hovered = lfrender::Blank (120, 36);
    {
        juce::Graphics g (normal);
        disabled.paintButton (g, false, false);
    }
    {
        juce::Graphics g (hovered);
        disabled.paintButton (g, true, true);
    }
    // The disabled look must ignore hover and press: both the fill at y = 4 and the top edge at y
    // = 0 match the normal image.
    EXPECT_EQ (hovered.getPixelAt (60, 4), juce::Colour (0xff141414));
    EXPECT_EQ (normal.getPixelAt (60, 4), hovered.getPixelAt (60, 4));
    EXPECT_EQ (normal.getPixelAt (60, 0), hovered.getPixelAt (60, 0));

    // The variant also sets the enabled state, so leaving DISABLED makes the button usable again.
    // The next paint goes over the old image, and the fill covers what was there.
    disabled.SetVariant (t3b::PillButton::NEUTRAL);
    EXPECT_TRUE (disabled.isEnabled());
    {
        juce::Graphics g (hovered);
        disabled.paintButton (g, true, false);
    }
    EXPECT_EQ (hovered.getPixelAt (60, 4), juce::Colour (0xff1f1f1f));
}

TEST (KitPillButton, AnIconOnlyButtonCentresItsIcon)
{
    t3b::PillButton button ("", t3b::PillButton::NEUTRAL, t3b::CLOSE);
    button.iconColour = juce::Colour (0xffff0000);
    button.setBounds (0, 0, 44, 36);
    const auto image = lfrender::Render (button);
    // A 16 wide icon centred in 44 spans x = 14 to 30. The two boxes split it at 22, so a centred
    // symmetric cross gives nearly equal counts.
    const int left = lfrender::CountNear (image, { 14, 10, 8, 16 }, juce::Colours::red, 90);
    const int right = lfrender::CountNear (image, { 22, 10, 8, 16 }, juce::Colours::red, 90);
    EXPECT_GT (left, 4);
    EXPECT_NEAR (left, right, 3);
}

TEST (KitRemoteArt, OneUrlIsAskedOnceAndAnEmptyOneCancels)
{
    LoopbackHttpServer server;
    LoopbackHttpServer::Reply reply;
    juce::Image source (juce::Image::RGB, 20, 20, true);
    source.clear (source.getBounds(), juce::Colours::lime);
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream (source, png);
    reply.body = std::string (static_cast<const char*> (png.getData()), png.getDataSize());
    // The reply stays held until ReleaseHeld, which keeps the request in flight while the URL is
    // repeated and then cleared.
    reply.holdBeforeHead = true;
    server.Route ("/a.png", reply);

    // Requests nothing itself; it is only asked whether the picture has reached the cache.
    ui::ImageLoader loader;
    {
        t3b::RemoteArt art (t3b::RemoteArt::PREVIEW);
        art.setBounds (0, 0, 100, 60);
        art.SetUrl (server.Url() + "/a.png");
        // Setting the same URL again must not start a second request; CountOf below confirms a
        // single one.
        art.SetUrl (server.Url() + "/a.png");
        EXPECT_TRUE (art.IsLoading());
        ASSERT_TRUE (WaitFor ([&] { return server.HeldCount() == 1; }));
        // Cancelling detaches the picture from this component but lets the download finish: the
        // image reaches the cache while GetImage stays invalid.
        art.SetUrl ("");
        EXPECT_FALSE (art.IsLoading());
        server.ReleaseHeld();
        ASSERT_TRUE (DispatchUntil ([&] { return loader.findCached (server.Url() + "/a.png").has_value(); }));
        EXPECT_EQ (server.CountOf ("/a.png"), 1u);
        EXPECT_FALSE (art.GetImage().isValid());
        // The placeholder with its "No image" line, not the picture.
        const auto image = lfrender::Render (art);
        EXPECT_EQ (image.getPixelAt (2, 2), juce::Colour (0xff333333));
        EXPECT_GT (lfrender::CountNear (image, { 20, 20, 60, 20 }, juce::Colour (0xff8a8a8a), 20), 5);

        // A cached picture arrives during SetUrl.
        art.SetUrl (server.Url() + "/a.png");
        // No messages are dispatched after SetUrl, so the cached picture must already be in place
        // when it returns.
        EXPECT_FALSE (art.IsLoading());
        EXPECT_TRUE (lfrender::Near (lfrender::Render (art).getPixelAt (50, 30), juce::Colours::lime, 4));
    }

    t3b::RemoteArt avatar (t3b::RemoteArt::AVATAR);
    avatar.circular = true;
    avatar.setBounds (0, 0, 40, 40);
    const auto image = lfrender::Render (avatar);
    // With centre (20, 20) and radius 20, the corner is about 28 away and stays transparent, while
    // (20, 2) is 18 away and lies inside the disc.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (20, 2), juce::Colour (0xff8d8d92));
}
