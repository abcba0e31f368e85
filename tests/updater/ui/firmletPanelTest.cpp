/*
 * Exercises the base of the updater's panels: button placement, keys, the modal loop, text and the
 * small controls drawn on top. A panel turns a key or a button into one of two results, okay or
 * cancel, and reports it to its listener or, when run modally, as the return value of RunModal.
 * The sheet host supplies the surroundings and logs when an overlay goes up or down, and drawing
 * is checked by rendering to an image and counting pixels.
 */
#include "updater/ui/firmletPanel.h"

#include "support/DispatchUntil.h"
#include "support/FirmletSheetRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
// One list for all callbacks, so the joined text proves the order of the calls as well as their
// number.
struct RecordingListener : firmletPanel::Listener
{
    juce::StringArray calls;
    void panelOkay() override { calls.add ("okay"); }
    void panelCancel() override { calls.add ("cancel"); }
    void panelShowSendPage() override { calls.add ("send page"); }
};

// A button's bounds begin three pixels above and to the left of its visible face, and the anchors
// refer to the face.
juce::Point<int> FaceOf (juce::Button* b)
{
    return b->getPosition() + juce::Point<int> (3, 3);
}
} // namespace

TEST (firmletTextPanel, ButtonsSitOnTheirAnchors)
{
    FirmletSheetHost rig;
    firmletTextPanel panel;
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (229, 8, 610, 502));
    panel.SetButtons ("Close", {}, true);
    ASSERT_NE (panel.GetPrimaryButton(), nullptr);
    EXPECT_EQ (FaceOf (panel.GetPrimaryButton()), juce::Point<int> (265, 456));
    EXPECT_EQ (panel.GetCancelButton(), nullptr);

    // A second call replaces the buttons of the first, and an empty cancel text, as used above,
    // means that there is no cancel button at all.
    panel.SetButtons ("Send", "Cancel", false);
    EXPECT_EQ (FaceOf (panel.GetCancelButton()), juce::Point<int> (218, 456));
    EXPECT_EQ (FaceOf (panel.GetPrimaryButton()), juce::Point<int> (312, 456));
    // In window coordinates these are the sheet's anchors.
    EXPECT_EQ (FaceOf (panel.GetPrimaryButton()).x + panel.getX(), 541);
}

TEST (firmletTextPanel, KeysAndButtonsReportToTheListener)
{
    FirmletSheetHost rig;
    struct CASE
    {
        const char* cancel;
        int key;
        const char* call;
    };
    const CASE cases[] = {
        { "", juce::KeyPress::escapeKey, "okay" },
        { "Cancel", juce::KeyPress::escapeKey, "cancel" },
        { "", juce::KeyPress::returnKey, "okay" },
        { "Cancel", juce::KeyPress::returnKey, "okay" },
    };
    for (const auto& c : cases)
    {
        firmletTextPanel panel;
        RecordingListener listener;
        panel.SetListener (&listener);
        panel.SetButtons ("OK", c.cancel, false);
        EXPECT_TRUE (panel.keyPressed (juce::KeyPress (c.key)));
        EXPECT_EQ (listener.calls.joinIntoString (","), c.call) << c.cancel << " " << c.key;
    }
    firmletTextPanel panel;
    RecordingListener listener;
    panel.SetListener (&listener);
    panel.SetButtons ("OK", "Cancel", false);
    EXPECT_FALSE (panel.keyPressed (juce::KeyPress ('a', 0, 'a')));
    panel.GetCancelButton()->triggerClick();
    panel.GetPrimaryButton()->triggerClick();
    // triggerClick posts its click to the message queue, so both must be delivered before Finish,
    // which reports at once, or the order in the list would differ.
    DispatchUntil ([&listener] { return listener.calls.size() == 2; });
    panel.Finish (2);
    EXPECT_EQ (listener.calls.joinIntoString (","), "cancel,okay,cancel");
    panel.ClearListener();
    panel.Finish (1); // no listener: nothing
}

TEST (firmletTextPanel, RunModalWithoutAShowingHostGivesZero)
{
    FirmletSheetHost rig;
    firmletTextPanel panel;
    // With no showing host there is nothing to wait on, so the call must return at once without
    // putting up an overlay instead of blocking.
    EXPECT_EQ (panel.RunModal(), 0);
    EXPECT_TRUE (rig.overlays.empty());
}

TEST (firmletTextPanel, RunsModallyAsTheHostsOverlay)
{
    FirmletSheetHost rig;
    if (! rig.PutOnDesktop())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE (DispatchUntil ([&rig] { return rig.host.isShowing(); }));
    firmletTextPanel panel;
    panel.SetButtons ("Install", "Later", false);
    bool wasModal = false;
    // Posted before RunModal because that call does not return until the panel is finished. The
    // lambda runs inside its message loop, which is where the panel counts as modal.
    juce::MessageManager::callAsync ([&] {
        wasModal = panel.IsRunningModal();
        panel.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    });
    EXPECT_EQ (panel.RunModal(), 0);
    EXPECT_TRUE (wasModal);
    // One entry for putting the overlay up and one for taking it down, so the host is left as it
    // was found.
    ASSERT_EQ (rig.overlays.size(), 2u);
    EXPECT_TRUE (rig.overlays[0].second);
    EXPECT_FALSE (rig.overlays[1].second);
    EXPECT_FALSE (panel.IsRunningModal());

    juce::MessageManager::callAsync ([&] { panel.GetPrimaryButton()->triggerClick(); });
    // The same panel can be run again. The primary button gives 1, where Escape gave 0.
    EXPECT_EQ (panel.RunModal(), 1);
}

TEST (firmletTextPanel, OneTextFieldWhateverTheCalls)
{
    FirmletSheetHost rig;
    firmletTextPanel panel;
    panel.SetTextField ("first", { 25, 110, 560, 330 });
    auto* field = panel.GetTextField();
    ASSERT_NE (field, nullptr);
    panel.SetTextField ("second", { 25, 94, 560, 346 });
    // The field is reused, with its text and bounds replaced, so pointers held to it stay valid
    // and no second editor is stacked on the first.
    EXPECT_EQ (panel.GetTextField(), field);
    EXPECT_EQ (field->getText(), "second");
    EXPECT_EQ (field->getBounds(), juce::Rectangle<int> (25, 94, 560, 346));
    EXPECT_EQ (panel.getNumChildComponents(), 1);
    EXPECT_TRUE (field->isReadOnly());
    EXPECT_FALSE (field->getWantsKeyboardFocus());
    EXPECT_EQ ((int) field->getProperties()["firmletFieldRadius"], 3);
    EXPECT_FLOAT_EQ (field->getFont().getHeight(), 15.2f);
}

TEST (firmletTextPanel, PaintsItsTitleAndLines)
{
    FirmletSheetHost rig;
    firmletTextPanel panel;
    panel.SetTitle ("RELEASE NOTES");
    panel.AddLine ("Version 3.1", juce::Colour (0xff00ff00), 60);
    const auto image = lfrender::Render (panel);
    // The title is looked for in the strip from y = 20 to 42 and the line in the one that starts
    // at its own y of 60. The tolerance of 10 allows for smoothed glyph edges.
    EXPECT_GT (lfrender::CountNear (image, { 25, 20, 560, 22 }, juce::Colour (0xffd2d2d2), 10), 10);
    EXPECT_GT (lfrender::CountNear (image, { 25, 60, 560, 22 }, juce::Colour (0xff00ff00), 10), 10);
    EXPECT_EQ (lfrender::CountPainted (image, { 0, 90, 610, 400 }), 0); // no background of its own
}

TEST (firmletPanelText, DrawsEachLineOneLineHeightLower)
{
    firmletPanelText text ("a\nb", juce::Font (14.0f), juce::Colours::white, 16);
    text.setSize (100, 40);
    EXPECT_EQ (text.GetLines().joinIntoString ("|"), "a|b");
    const auto image = lfrender::Render (text);
    // With a line height of 16 the first line lies in rows 0 to 15 and the second in 16 to 31, so
    // the last 8 rows must stay empty.
    EXPECT_GT (lfrender::CountPainted (image, { 0, 0, 100, 16 }), 0);
    EXPECT_GT (lfrender::CountPainted (image, { 0, 16, 100, 16 }), 0);
    EXPECT_EQ (lfrender::CountPainted (image, { 0, 32, 100, 8 }), 0);
    // Both start as true, so the false values below must have come from the call. Clicks go
    // through the text to what lies beneath it.
    bool clicks = true, children = true;
    text.getInterceptsMouseClicks (clicks, children);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (children);
    text.SetText ("one");
    EXPECT_EQ (text.GetLines().size(), 1);
}

TEST (firmletInfoButton, IsEighteenSquareWhateverTheFont)
{
    for (float height : { 8.0f, 40.0f })
    {
        firmletInfoButton b { juce::Font (height) };
        EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (0, 0, 18, 18));
        EXPECT_FALSE (b.getWantsKeyboardFocus());
    }
    firmletInfoButton b { juce::Font (12.0f) };
    const std::pair<juce::Button::ButtonState, juce::uint32> looks[] = {
        { juce::Button::buttonNormal, 0xff444444 }, { juce::Button::buttonOver, 0xff5a5a5a }, { juce::Button::buttonDown, 0xff191919 }
    };
    for (const auto& [state, circle] : looks)
    {
        b.setState (state);
        // The pixel is at half height near the left edge, inside the circle but away from the
        // letter in the middle.
        EXPECT_EQ (lfrender::Render (b).getPixelAt (3, 9), juce::Colour (circle)) << (int) state;
    }
}

TEST (firmletPanel, ChecksListsOfButtonsWithoutNotifying)
{
    juce::ToggleButton a, b;
    int clicks = 0;
    a.onClick = [&clicks] { ++clicks; };
    b.setToggleState (true, juce::dontSendNotification);
    // A null entry is skipped, so callers can pass buttons that a panel may not have. Here a goes
    // from off to on and b from on to off.
    firmletPanel::InvertChecks ({ &a, nullptr, &b });
    EXPECT_TRUE (a.getToggleState());
    EXPECT_FALSE (b.getToggleState());
    firmletPanel::CheckAll ({ &a, &b });
    EXPECT_TRUE (b.getToggleState());
    firmletPanel::UncheckAll ({ &a, &b, nullptr });
    EXPECT_FALSE (a.getToggleState() || b.getToggleState());
    // The handler on a stays uncalled although its state changed twice, so a panel can change many
    // ticks without reacting to each.
    EXPECT_EQ (clicks, 0);
}
