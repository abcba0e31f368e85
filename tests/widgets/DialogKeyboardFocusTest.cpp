// Needs the keyboard focus of an X display of its own: run with the pointer tests.
#include "widgets/DialogKeyboardFocus.h"

#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** A window with a control behind and a dialog's name field over it. */
struct DialogOverPage : juce::Component
{
    DialogOverPage()
    {
        for (juce::Component* c : { (juce::Component*) &behind, (juce::Component*) &field })
        {
            c->setWantsKeyboardFocus (true);
            addAndMakeVisible (*c);
        }
        behind.setBounds (10, 10, 100, 24);
        field.setBounds (10, 50, 100, 24);
        setSize (200, 100);
        addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        setVisible (true);
        toFront (true);
    }
    ~DialogOverPage() override { removeFromDesktop(); }

    juce::Component behind;
    juce::TextEditor field;
};
} // namespace

// The dialog opens and asks for the keys with the window holding them, or after they went to
// a popup menu's window (the window is told of the loss) and before the window gets them
// back (the gain): the field takes them and keeps them, and the control behind the dialog is
// not given them again.
TEST (DialogKeyboardFocusRealPointer, TheFieldTakesTheKeysAndKeepsThemWhenTheWindowGetsThemBack)
{
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        GTEST_SKIP() << "needs a display";
    struct CASE { const char* what; bool menuTookTheKeys; };
    const CASE cases[] = { { "a popup menu took the keys first", true }, { "the window holds its keys", false } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        DialogOverPage window;
        ASSERT_TRUE (DispatchUntil ([&] { return window.getPeer() != nullptr && window.isShowing(); }));
        window.behind.grabKeyboardFocus();
        ASSERT_TRUE (DispatchUntil ([&] { return window.behind.hasKeyboardFocus (false); }));

        if (c.menuTookTheKeys)
            window.getPeer()->handleFocusLoss();
        GiveDialogKeyboardFocus (window.field);
        EXPECT_TRUE (window.field.hasKeyboardFocus (false));
        if (! c.menuTookTheKeys)
            continue;
        window.getPeer()->handleFocusGain();
        EXPECT_TRUE (window.field.hasKeyboardFocus (false)) << "the keys went back behind the dialog";
        EXPECT_FALSE (window.behind.hasKeyboardFocus (false));
    }
}
