#include "widgets/DialogKeyboardFocus.h"

#include <juce_gui_basics/juce_gui_basics.h>

void GiveDialogKeyboardFocus (juce::Component& field)
{
    JUCE_ASSERT_MESSAGE_THREAD
    field.grabKeyboardFocus();
    auto* peer = field.getPeer();
    if (peer == nullptr || ! field.hasKeyboardFocus (true))
        return;
    // Whenever the window system hands the window its keys again (after a popup menu's
    // window took them, also when that news is still queued behind this call), the window
    // gives them to the component it last saw lose them: the control behind the dialog.
    // Told of a loss and a gain now, the window remembers the field instead.
    peer->handleFocusLoss();
    peer->handleFocusGain();
}
