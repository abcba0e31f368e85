/*
 * Starts and stops a capture recording on a main content and checks what that does to everything
 * around it. The rig gives the content real settings and a real command target, so one call to
 * OnCaptureRecordingChanged can be followed into the polling pause count, the enabled state of
 * commands and the overlay. Stopping has to undo each of these, and so does destroying the content
 * in the middle of a recording. The focus test needs a real window and skips itself where it
 * cannot have one.
 */
#include "app/MainContentComponent.h"

#include "app/Era3CommandTarget.h"
#include "app/SingletonContainer.h"
#include "app/capture/NamCaptureRecordingOverlay.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/OffscreenRendering.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Members are built from top to bottom and destroyed from bottom to top. The content therefore
// comes last: it goes while the settings and the target it must give back are still there.
struct RecordingRig
{
    RecordingRig()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr && LoadSkinFromArchive (skin, *archive).wasOk())
            services.m_skinManager = &skin;
        // This runs before the content exists, so the intervals are already worked out when a
        // recording first pauses them.
        settings.UpdatePollIntervals();
        services.m_globalConfiguration = &settings;
        services.m_commandTarget = &target;
        content = std::make_unique<MainContentComponent> (nullptr, services);
    }

    // Looks the overlay up through its slot on each call, so it may be used only while the content
    // exists.
    NamCaptureRecordingOverlay& Overlay()
    {
        auto* overlay = dynamic_cast<NamCaptureRecordingOverlay*> (
            content->GetPanels().recordingOverlay->GetComponent());
        EXPECT_NE (overlay, nullptr);
        return *overlay;
    }

    // Asks the target to fill in a fresh info and tests its disabled bit. A fresh info has no
    // flags set, so an id the target leaves alone reads as enabled.
    bool IsEnabled (int commandId)
    {
        juce::ApplicationCommandInfo info (commandId);
        target.getCommandInfo (commandId, info);
        return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
    }

    bool AllIntervalsZero() const
    {
        for (const auto interval : settings.m_pollIntervals)
            if (interval != 0)
                return false;
        return true;
    }

    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager skin;
    // Must stay above the settings, whose folders are made from this path during construction.
    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    Era3CommandTarget target { Era3CommandTarget::Services {} };
    SingletonContainer services;
    std::unique_ptr<MainContentComponent> content;
};
} // namespace

TEST (MainContentCapture, RecordingPausesPollingDisablesCommandsAndCoversTheEditor)
{
    RecordingRig rig;
    auto& overlay = rig.Overlay();
    EXPECT_EQ (overlay.getParentComponent(), rig.content.get());
    EXPECT_FALSE (overlay.isVisible());
    ASSERT_TRUE (rig.IsEnabled (1401));
    // Kept to compare with after the recording, so the test asks for the earlier state back and
    // not for a fixed one.
    const bool aboutEnabled = rig.IsEnabled (1900);

    rig.content->OnCaptureRecordingChanged (true);
    rig.content->OnCaptureRecordingChanged (true); // the same state again changes nothing
    EXPECT_TRUE (rig.content->IsCaptureRecording());
    // Two starts still count as one pause. Were it 2, the single stop further down would bring it
    // only to 1 and polling would stay off.
    EXPECT_EQ (rig.settings.GetPollingPauseCount(), 1);
    EXPECT_TRUE (rig.AllIntervalsZero());
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.getBounds(), rig.content->getLocalBounds()) << "it covers the whole editor";
    lfrender::KeepForALook (lfrender::Render (*rig.content), "capture_recording_overlay.png");
    EXPECT_TRUE (overlay.getWantsKeyboardFocus());
    // The last child is the one drawn in front, so the highest index means that no sibling lies
    // over the overlay.
    EXPECT_EQ (rig.content->getIndexOfChildComponent (&overlay), rig.content->getNumChildComponents() - 1)
        << "in front of every panel";
    EXPECT_TRUE (rig.target.TakeSnapshot().captureRecording);
    for (const int id : { 1000, 1105, 1900, 2551, 2556 })
        EXPECT_FALSE (rig.IsEnabled (id)) << id;
    for (const int id : { 1401, 1402 })
        EXPECT_TRUE (rig.IsEnabled (id)) << id << ": full screen and normal size stay";
    // A key press that returns true goes no further, so quit, escape and the rest cannot reach the
    // editor behind the overlay.
    for (const auto& key : { juce::KeyPress (juce::KeyPress::spaceKey), juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0),
                             juce::KeyPress (juce::KeyPress::escapeKey), juce::KeyPress (juce::KeyPress::tabKey) })
        EXPECT_TRUE (overlay.keyPressed (key)) << "every key is taken: " << key.getTextDescription();

    rig.content->OnCaptureRecordingChanged (false);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (overlay.getWantsKeyboardFocus());
    EXPECT_EQ (rig.settings.GetPollingPauseCount(), 0);
    EXPECT_FALSE (rig.target.TakeSnapshot().captureRecording);
    EXPECT_TRUE (rig.IsEnabled (1401));
    EXPECT_EQ (rig.IsEnabled (1900), aboutEnabled);
}

TEST (MainContentCapture, ContentGoneWhileRecordingGivesPollingAndCommandsBack)
{
    RecordingRig rig;
    rig.content->OnCaptureRecordingChanged (true);
    // No stop was sent, so the content's own destruction has to release the pause and clear the
    // recording flag. Settings and target belong to the rig and can still be read afterwards.
    rig.content.reset();
    EXPECT_EQ (rig.settings.GetPollingPauseCount(), 0);
    EXPECT_FALSE (rig.target.TakeSnapshot().captureRecording);
}

TEST (MainContentCapture, OverlayTakesTheFocusFromTheEditorButNotFromAnotherWindow)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "focus needs a window on a display (scripts/test runs under Xvfb)";

    RecordingRig rig;
    juce::Component field;
    field.setWantsKeyboardFocus (true);
    field.setBounds (10, 10, 50, 20);
    rig.content->addAndMakeVisible (field);
    // Keyboard focus exists only inside a window, so the content becomes one itself for this test.
    rig.content->addToDesktop (0);
    rig.content->setVisible (true);
    field.grabKeyboardFocus();
    if (! field.hasKeyboardFocus (false))
        GTEST_SKIP() << "the window manager kept the focus elsewhere";

    rig.content->OnCaptureRecordingChanged (true);
    EXPECT_TRUE (rig.Overlay().hasKeyboardFocus (false)) << "keys now reach the overlay";
    rig.content->OnCaptureRecordingChanged (false);
    EXPECT_FALSE (rig.Overlay().hasKeyboardFocus (false));

    // Focus outside the editor stays where it is.
    juce::Component other;
    other.setWantsKeyboardFocus (true);
    other.setSize (50, 20);
    other.addToDesktop (0);
    other.setVisible (true);
    other.grabKeyboardFocus();
    // A plain condition and not a skip: the first half has already been checked, and a window
    // manager that refuses the focus only drops this part.
    if (other.hasKeyboardFocus (false))
    {
        rig.content->OnCaptureRecordingChanged (true);
        EXPECT_TRUE (other.hasKeyboardFocus (false));
        EXPECT_TRUE (rig.Overlay().isVisible());
        rig.content->OnCaptureRecordingChanged (false);
    }
    other.removeFromDesktop();
    // The field is a local that the content does not own, so it is taken out before either of them
    // goes.
    rig.content->removeChildComponent (&field);
    rig.content->removeFromDesktop();
}

TEST (MainContentCapture, QuitWithoutACaptureGoesOnAtOnce)
{
    RecordingRig rig;
    bool continued = false;
    // False with the callback left uncalled means that nothing was put off: the caller carries on
    // with the quit itself.
    EXPECT_FALSE (rig.content->NamCaptureRestoreBeforeQuit ([&] { continued = true; }));
    EXPECT_FALSE (continued);
}
