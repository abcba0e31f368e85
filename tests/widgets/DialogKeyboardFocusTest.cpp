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

// The window's keys go to a popup menu's window (the window is told of the loss), the
// dialog opens and asks for the keys, and the window gets them back afterwards (the gain):
// the field keeps them, and the control behind the dialog is not given them again.
TEST (DialogKeyboardFocusRealPointer, TheFieldKeepsTheKeysWhenTheWindowGetsThemBack)
{
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        GTEST_SKIP() << "needs a display";
    DialogOverPage window;
    ASSERT_TRUE (DispatchUntil ([&] { return window.getPeer() != nullptr && window.isShowing(); }));
    window.behind.grabKeyboardFocus();
    ASSERT_TRUE (DispatchUntil ([&] { return window.behind.hasKeyboardFocus (false); }));

    window.getPeer()->handleFocusLoss();
    GiveDialogKeyboardFocus (window.field);
    EXPECT_TRUE (window.field.hasKeyboardFocus (false));
    window.getPeer()->handleFocusGain();
    EXPECT_TRUE (window.field.hasKeyboardFocus (false)) << "the keys went back behind the dialog";
    EXPECT_FALSE (window.behind.hasKeyboardFocus (false));
}

// With the window holding its keys, the field just takes them.
TEST (DialogKeyboardFocusRealPointer, AWindowWithItsKeysHandsThemToTheField)
{
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        GTEST_SKIP() << "needs a display";
    DialogOverPage window;
    ASSERT_TRUE (DispatchUntil ([&] { return window.getPeer() != nullptr && window.isShowing(); }));
    window.behind.grabKeyboardFocus();
    ASSERT_TRUE (DispatchUntil ([&] { return window.behind.hasKeyboardFocus (false); }));
    GiveDialogKeyboardFocus (window.field);
    EXPECT_TRUE (window.field.hasKeyboardFocus (false));
}
