/*
 * Frames content that someone else owns, and goes on the desktop only when shown, after its
 * subclass has adopted the content.
 */
#include "editor/block/EditorToolWindow.h"

EditorToolWindow::EditorToolWindow (const juce::String& title)
    : juce::DocumentWindow (title, juce::Colour (0xff000000), juce::DocumentWindow::closeButton, false)
{
    setUsingNativeTitleBar (false);
    setResizable (false, false);
}

EditorToolWindow::~EditorToolWindow()
{
    // Detaches the content without deleting it, since it was set as non-owned.
    clearContentComponent();
}

void EditorToolWindow::Adopt (juce::Component& content, const juce::String* savedPlace)
{
    // Fits the window to the content first, so a saved place is applied last.
    setContentNonOwned (&content, true);
    if (savedPlace != nullptr && savedPlace->isNotEmpty())
        restoreWindowStateFromString (*savedPlace);
}

void EditorToolWindow::ShowAtSavedPlace (const juce::String* savedPlace)
{
    if (! isOnDesktop())
        addToDesktop();
    if (savedPlace == nullptr || savedPlace->isEmpty())
        centreWithSize (getWidth(), getHeight());
    else
        restoreWindowStateFromString (*savedPlace);
    setVisible (true);
}
