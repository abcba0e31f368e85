/*
 * Follows the Update All Presets popup from the question to its removal. The command asks first;
 * after OK it queues the operation on the device and, if that succeeds, lays a modal popup over
 * the main content. The popup polls the device for its progress text, while cancelling and the
 * events that end the run go through the command target, which owns the popup. Cancelling hides
 * the popup at once but deletes it later from the message loop, whereas an ending event has
 * removed it by the time its delivery returns.
 */
#include "app/commands/UpdateAllPresetsPopup.h"

#include "device/manager/ops/DeviceEventOfCode.h"

#include "support/CommandTargetRig.h"
#include "support/DispatchUntil.h"
#include "support/RecordingPicker.h"

#include <gtest/gtest.h>

namespace
{
struct PopupRig : TargetRig
{
    PopupRig()
    {
        // A popup covers the whole content, so the content needs a real size before the command
        // runs.
        content.setSize (1280, 932);
        panels.content = &content;
    }
    /** Runs 2558 with the answer given. */
    void Run (bool ok)
    {
        // The answer is queued first because the command asks its question before it returns.
        dialogs.AnswerNext (ok);
        target->InvokeCommand (2558);
    }
    juce::Component content;
};
} // namespace

TEST (UpdateAllPresetsPopup, ThePanelIsAtMost420WideAndCentred)
{
    // The panel is 20 pixels narrower than the popup, up to 420, and 150 high. A width of 300
    // gives 280 at x = 10, and y = (400 - 150) / 2 = 125. A width of 441 would leave 421, so the
    // limit applies, and the odd pixel is dropped: (441 - 420) / 2 = 10.
    const struct { int width, height, panelX, panelY, panelWidth; } cases[] = {
        { 300, 400, 10, 125, 280 }, { 1280, 932, 430, 391, 420 }, { 441, 151, 10, 0, 420 }
    };
    for (const auto& c : cases)
    {
        UpdateAllPresetsPopup popup (nullptr, {});
        popup.setSize (c.width, c.height);
        EXPECT_EQ (popup.GetPanelArea(), juce::Rectangle<int> (c.panelX, c.panelY, c.panelWidth, 150)) << c.width;
    }
    UpdateAllPresetsPopup popup (nullptr, {});
    popup.setSize (300, 400);
    // From the panel at 10, 125 the contents are set in by 16 at the sides and 12 at the top,
    // which gives 26, 137 and a width of 280 - 32 = 248. Title, status and button follow one
    // another without gaps: 137 + 28 = 165 and 165 + 70 = 235. The button is centred in the panel.
    EXPECT_EQ (popup.GetTitleLabel().getBounds(), juce::Rectangle<int> (26, 137, 248, 28));
    EXPECT_EQ (popup.GetStatusLabel().getBounds(), juce::Rectangle<int> (26, 165, 248, 70));
    EXPECT_EQ (popup.GetCancelButton().getBounds(), juce::Rectangle<int> (100, 235, 100, 28));
    EXPECT_EQ (popup.GetStatusText(), "Starting...");
}

TEST (UpdateAllPresetsPopup, ShowsTheProgressTextOfTheRunningOperation)
{
    RecordingCommandDevice device;
    UpdateAllPresetsPopup popup (&device, {});
    popup.PollProgress();
    EXPECT_EQ (popup.GetStatusText(), "Starting...") << "an empty text keeps the last";
    device.updateProgress = "Preset 12 of 512";
    popup.PollProgress();
    EXPECT_EQ (popup.GetStatusText(), "Preset 12 of 512");
    device.updateProgress = {};
    popup.PollProgress();
    EXPECT_EQ (popup.GetStatusText(), "Preset 12 of 512");
    // The condition only changes the device's text and does not call PollProgress, so the label
    // can change only through the popup's own timer while messages are dispatched.
    ASSERT_TRUE (DispatchUntil ([&] {
        device.updateProgress = "Preset 13 of 512";
        return popup.GetStatusText() == "Preset 13 of 512";
    })) << "the timer polls it";
}

TEST (UpdateAllPresetsPopup, CancelInTheQuestionQueuesNothing)
{
    PopupRig rig;
    rig.Run (false);
    EXPECT_EQ (rig.dialogs.GetShown().back().title, "Update All Presets");
    // The device is called only after OK, so declining leaves neither a queued operation nor a
    // popup.
    EXPECT_TRUE (rig.device.calls.isEmpty());
    EXPECT_EQ (rig.target->GetUpdateAllPresetsPopup(), nullptr);

    // An edited preset adds its own warning to the question.
    rig.device.statusValid = true;
    rig.device.status.edited = 1;
    rig.device.updateQueued = false; // already queued: the running one keeps its popup
    rig.Run (true);
    EXPECT_TRUE (rig.dialogs.LastText().contains ("The current preset is edited. Unsaved changes will be lost."));
    // The request did reach the device. No popup appears because the device did not queue it.
    EXPECT_EQ (rig.device.calls, juce::StringArray ("UpdateAllPresets"));
    EXPECT_EQ (rig.target->GetUpdateAllPresetsPopup(), nullptr);
}

TEST (UpdateAllPresetsPopup, EscapeCancelsLikeTheButtonAndTwoCancelsDeleteItOnce)
{
    for (bool escape : { false, true })
    {
        PopupRig rig;
        rig.Run (true);
        auto* popup = rig.target->GetUpdateAllPresetsPopup();
        ASSERT_NE (popup, nullptr);
        EXPECT_EQ (popup->getParentComponent(), &rig.content);
        EXPECT_EQ (popup->getBounds(), rig.content.getLocalBounds());
        EXPECT_TRUE (popup->isCurrentlyModal (false));
        // Becomes null when the popup is deleted, which lets the test wait for the deletion
        // without touching a dead object.
        juce::Component::SafePointer<juce::Component> watch (popup);

        if (escape)
            EXPECT_TRUE (popup->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        else
            popup->GetCancelButton().triggerClick();
        // triggerClick only posts a message, so the cancel arrives after some dispatching.
        ASSERT_TRUE (DispatchUntil ([&] { return rig.device.calls.contains ("CancelUpdateAllPresets"); }));
        // The popup still exists here: it is hidden and no longer modal, so the editor is usable
        // before the deletion runs.
        EXPECT_FALSE (popup->isVisible());
        EXPECT_FALSE (popup->isCurrentlyModal (false));
        rig.target->HandleUpdateAllPresetsCancel(); // a second cancel before the deletion runs
        ASSERT_TRUE (DispatchUntil ([&] { return watch == nullptr; }));
        EXPECT_EQ (rig.target->GetUpdateAllPresetsPopup(), nullptr);
        // Both cancels are passed on to the device. Only the deletion must happen once.
        EXPECT_EQ (rig.device.calls, juce::StringArray ({ "UpdateAllPresets", "CancelUpdateAllPresets",
                                                          "CancelUpdateAllPresets" }));
    }
    UpdateAllPresetsPopup popup (nullptr, {});
    EXPECT_TRUE (popup.keyPressed (juce::KeyPress ('a'))) << "no key reaches the editor behind it";
}

TEST (UpdateAllPresetsPopup, TheEndOfTheOperationOrCodeOneTakesItDown)
{
    // Either code takes the popup down during the delivery, so the checks follow without any
    // dispatching.
    for (int code : { 116, 1 })
    {
        PopupRig rig;
        rig.Run (true);
        ASSERT_NE (rig.target->GetUpdateAllPresetsPopup(), nullptr);
        rig.device.Tell (code);
        EXPECT_EQ (rig.target->GetUpdateAllPresetsPopup(), nullptr) << code;
        EXPECT_EQ (rig.content.getNumChildComponents(), 0);
    }
    PopupRig rig; // a new run replaces the popup; the target's end takes it down
    rig.Run (true);
    rig.Run (true);
    EXPECT_EQ (rig.content.getNumChildComponents(), 1);
    // The content outlives the target here, so a popup left behind would still be counted as its
    // child.
    rig.target.reset();
    EXPECT_EQ (rig.content.getNumChildComponents(), 0);
}

TEST (UpdateAllPresetsPopup, PaintsTheDimmedCoverAndThePanel)
{
    UpdateAllPresetsPopup popup (nullptr, {});
    popup.setSize (600, 400);
    juce::Image image (juce::Image::ARGB, 600, 400, true);
    {
        juce::Graphics g (image);
        // White shows how strong the cover is: 60 % black leaves 255 * 0.4 = 102.
        g.fillAll (juce::Colours::white);
        popup.paintEntireComponent (g, false);
    }
    const auto cover = image.getPixelAt (5, 5);
    EXPECT_NEAR (cover.getRed(), 102, 2) << "white under 60 % black";
    const auto panel = popup.GetPanelArea();
    // This point lies 4 pixels inside the panel, left of the labels, which begin at 16, so it
    // shows the plain panel colour.
    const auto inside = image.getPixelAt (panel.getX() + 4, panel.getY() + 60);
    EXPECT_EQ (inside.getRed(), 0x2A);
    const auto edge = image.getPixelAt (panel.getCentreX(), panel.getY());
    EXPECT_GT (edge.getRed(), 0x50) << "the grey outline";
}

// issue 138: Update All Presets ended without a word; the popup went and nothing said
// whether every preset was done.
TEST (UpdateAllPresetsPopup, TheEndSaysHowTheRunEnded)
{
    const std::pair<int, const char*> outcomes[] = {
        { OPERATION_COMPLETED, "Every preset on the device was loaded and saved again." },
        { OPERATION_FAILED, "Update All Presets stopped before the last preset" },
    };
    for (const auto& [outcome, text] : outcomes)
    {
        PopupRig rig;
        rig.Run (true);
        // The question has already been recorded, so the message at the end is counted from here
        // and must add exactly one box.
        const auto asked = rig.dialogs.GetShown().size();
        auto event = DeviceEventOfCode (116);
        event.outcome = outcome;
        rig.device.events.Post (event);
        // Delivers until the queue is empty. The popup is removed and the message shown while the
        // event is handled, not when it is posted.
        while (rig.device.events.DeliverNext())
            ;
        EXPECT_EQ (rig.target->GetUpdateAllPresetsPopup(), nullptr);
        ASSERT_EQ (rig.dialogs.GetShown().size(), asked + 1) << outcome;
        EXPECT_EQ (rig.dialogs.GetShown().back().title, "Update All Presets");
        // Only the start is compared, so the text for a failed run may go on with details.
        EXPECT_TRUE (rig.dialogs.LastText().startsWith (text)) << rig.dialogs.LastText();
    }
    PopupRig rig; // no run shown: an end of another's run says nothing
    rig.device.Tell (116);
    EXPECT_TRUE (rig.dialogs.GetShown().empty());
}
