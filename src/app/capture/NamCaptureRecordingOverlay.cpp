/*
 * Shows or hides a two-text overlay over its parent and swallows the mouse presses and keys it
 * receives while shown.
 */
#include "app/capture/NamCaptureRecordingOverlay.h"

NamCaptureRecordingOverlay::NamCaptureRecordingOverlay (const SkinManager* skin, const juce::String& largeText,
                                                        const juce::String& smallText)
    : PausedCommContent (skin, largeText, smallText, 0, false)
{
}

void NamCaptureRecordingOverlay::Cover (bool recording)
{
    JUCE_ASSERT_MESSAGE_THREAD
    setWantsKeyboardFocus (recording);
    setVisible (recording);
    if (! recording)
        return;
    toFront (false);
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* editor = getParentComponent();
    // The editor itself is tested too, since isParentOf is false for the component itself.
    if (focused != nullptr && editor != nullptr && (focused == editor || editor->isParentOf (focused)))
        grabKeyboardFocus();
}

void NamCaptureRecordingOverlay::mouseDown (const juce::MouseEvent&) {}

bool NamCaptureRecordingOverlay::keyPressed (const juce::KeyPress&)
{
    // True marks the key as used, so it goes no further.
    return true;
}
