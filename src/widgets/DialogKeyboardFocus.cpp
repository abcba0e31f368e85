#include "widgets/DialogKeyboardFocus.h"

#include <juce_gui_basics/juce_gui_basics.h>

void GiveDialogKeyboardFocus (juce::Component& field)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* peer = field.getPeer();
    auto* before = juce::Component::getCurrentlyFocusedComponent();
    const bool windowHadKeys = peer != nullptr && before != nullptr && before->getPeer() == peer;
    field.grabKeyboardFocus();
    if (windowHadKeys || peer == nullptr || ! field.hasKeyboardFocus (true))
        return;
    // The window lost its keys (a popup menu's window took them with the click on an
    // item). The window system hands them back later, and the window then gives them to
    // the component that held them before: the control behind the dialog. Told of a loss
    // and a gain now, the window remembers the field instead.
    peer->handleFocusLoss();
    peer->handleFocusGain();
}
