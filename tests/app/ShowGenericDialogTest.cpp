/*
 * Opens the generic dialog with the built-in skin, checks its window and body, then closes it with
 * Escape and waits for the callback and the window's deletion. It needs a display and is skipped
 * without one.
 */
#include "app/ShowGenericDialog.h"

#include "widgets/GenericDialogContent.h"

#include "support/BuiltInLookAsDefault.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>


TEST (ShowGenericDialog, ShowsTheBodyModallyAndEscapeClosesIt)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    DefaultBuiltInLook skin;
    ASSERT_TRUE (skin.store.IsLoaded());
    ASSERT_TRUE (skin.look.GetGenericDialogSkin().loaded);

    GENERIC_DIALOG_REQUEST request;
    request.title = "About";
    request.message = "Rigwright III\nAn editor for the Vortane III\nVersion 3.00";
    request.linkText = "Read the manual";
    request.url = "file:///usr/share/doc/rigwright/manual.html";
    request.showLogo = true;
    request.icon = GenericDialogContent::ICON_QUESTION;
    request.buttonText = "OK";
    int closed = 0;
    // The window deletes itself on closing. The SafePointer then turns null, which the last wait
    // relies on; a raw pointer would dangle.
    juce::Component::SafePointer<juce::DialogWindow> window (
        ShowGenericDialog (skin.look.GetGenericDialogSkin(), request, nullptr, [&] { ++closed; }));
    ASSERT_NE (window.getComponent(), nullptr);
    EXPECT_TRUE (DispatchUntil ([&] { return window->isShowing(); }));
    EXPECT_TRUE (window->isCurrentlyModal());
    EXPECT_EQ (window->getName(), "About");
    EXPECT_FALSE (window->isResizable());
    auto* body = dynamic_cast<GenericDialogContent*> (window->getContentComponent());
    ASSERT_NE (body, nullptr);
    EXPECT_TRUE (body->GetLinkButton()->isVisible());
    EXPECT_FALSE (body->GetLogoRect().isEmpty());
    lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), "generic-dialog.png");

    // Called through Component, where keyPressed is public; the virtual call still reaches the
    // window's own handler. Handing the key over directly needs no keyboard focus.
    EXPECT_TRUE (static_cast<juce::Component&> (*window).keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    // Dispatching lets the closing finish. Neither window nor body may be used after this.
    EXPECT_TRUE (DispatchUntil ([&] { return closed == 1 && window == nullptr; }))
        << "closed, and the window deleted itself";
}
