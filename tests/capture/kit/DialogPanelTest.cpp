/*
 * Checks how a DialogPanel sizes its card, which input presses its buttons, and what becomes of
 * the panel afterwards. MakePanel supplies a visible 800 by 600 panel with a body 50 pixels high,
 * and PressAt makes the mouse events for it. The tests call the handlers directly and count
 * actions and onClose calls in locals captured by reference, so those locals must live as long as
 * the panel can be pressed.
 */
#include "capture/kit/DialogPanel.h"
#include "support/MouseEvents.h"

#include <gtest/gtest.h>

namespace
{
using BUTTON = ncu::DialogPanel::BUTTON;

std::unique_ptr<ncu::DialogPanel> MakePanel (const juce::String& title, juce::Array<BUTTON> buttons, int width = 400,
                                             bool outside = true)
{
    auto panel = std::make_unique<ncu::DialogPanel> (title, std::make_unique<juce::Component>(), 50, buttons, width,
                                                     outside);
    panel->setBounds (0, 0, 800, 600);
    panel->setVisible (true);
    return panel;
}

juce::MouseEvent PressAt (juce::Component& c, juce::Point<float> p)
{
    return mouse::At (c, p.x, p.y);
}

TEST (DialogPanel, CardHeightFollowsTitleAndButtons)
{
    EXPECT_EQ (MakePanel ("", {})->GetCardBounds().getHeight(), 50 + 48);
    EXPECT_EQ (MakePanel ("TITLE", { BUTTON { "OK", 3 } })->GetCardBounds().getHeight(), 50 + 136);
    const auto card = MakePanel ("", {})->GetCardBounds();
    // The card is centred in the panel: (800 - 400) / 2 = 200 across, and (600 - 98) / 2 = 251
    // down.
    EXPECT_EQ (card.getX(), 200);
    EXPECT_EQ (card.getY(), (600 - 98) / 2);
}

TEST (DialogPanel, EscapeAndAClickBesideTheCardPressTheOnlyButton)
{
    int pressed = 0, closed = 0;
    auto panel = MakePanel ("", { BUTTON { "OK", 3, [&] { ++pressed; } } });
    panel->onClose = [&] { ++closed; };
    EXPECT_TRUE (panel->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_EQ (pressed, 1);
    EXPECT_EQ (closed, 1);
    EXPECT_FALSE (panel->isVisible());

    // The Escape press hid the panel, and a hidden panel ignores presses, so it has to be shown
    // again before the clicks are tried.
    panel->setVisible (true);
    panel->mouseDown (PressAt (*panel, panel->GetCardBounds().getCentre().toFloat()));
    EXPECT_EQ (pressed, 1);
    panel->mouseDown (PressAt (*panel, { 5.0f, 5.0f }));
    EXPECT_EQ (pressed, 2);
}

TEST (DialogPanel, TwoButtonsWithoutADefaultIgnoreEscapeAndClicksBeside)
{
    int pressed = 0;
    auto panel = MakePanel ("", { BUTTON { "A", 0, [&] { ++pressed; } }, BUTTON { "B", 3, [&] { ++pressed; } } });
    panel->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    panel->mouseDown (PressAt (*panel, { 5.0f, 5.0f }));
    EXPECT_EQ (pressed, 0);
    EXPECT_TRUE (panel->isVisible());

    BUTTON second { "B", 3, [&] { pressed += 10; }, true };
    auto withDefault = MakePanel ("", { BUTTON { "A", 0, [&] { ++pressed; } }, second });
    // Only the second button carries the true flag, so pressed goes from 0 to 10; the first
    // button's action would have added 1.
    withDefault->PressDefault();
    EXPECT_EQ (pressed, 10);
}

TEST (DialogPanel, BusyOrHiddenPanelIgnoresPresses)
{
    int pressed = 0;
    auto panel = MakePanel ("", { BUTTON { "OK", 3, [&] { ++pressed; } } });
    panel->SetBusy (true);
    EXPECT_FALSE (panel->GetButton (0)->isEnabled());
    panel->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    panel->mouseDown (PressAt (*panel, { 5.0f, 5.0f }));
    panel->Press (0);
    EXPECT_EQ (pressed, 0);
    panel->SetBusy (false);
    panel->Press (0);
    panel->Press (0);
    EXPECT_EQ (pressed, 1);
}

TEST (DialogPanel, ActionMayDeleteThePanel)
{
    int closed = 0;
    std::unique_ptr<ncu::DialogPanel> panel;
    // The action destroys the panel while Press is still running on it, so Press must not touch a
    // member once the action has returned. onClose is still counted once.
    panel = MakePanel ("", { BUTTON { "OK", 3, [&] { panel.reset(); } } });
    panel->onClose = [&] { ++closed; };
    panel->Press (0);
    EXPECT_EQ (panel, nullptr);
    EXPECT_EQ (closed, 1);
}

TEST (DialogPanel, NarrowCardShrinksTheFirstButtonsFirst)
{
    auto panel = MakePanel ("", { BUTTON { "One", 0 }, BUTTON { "Two", 0 }, BUTTON { "Three", 3 } }, 56 + 150);
    // The card's 206 pixels less 28 at each side leave 150. The last button takes 100, a gap of 10
    // and the second button's 40 use up the rest, and the first is left with 0.
    EXPECT_EQ (panel->GetButton (2)->getWidth(), 100);
    EXPECT_EQ (panel->GetButton (1)->getWidth(), 40);
    EXPECT_EQ (panel->GetButton (0)->getWidth(), 0);
    const auto card = panel->GetCardBounds();
    EXPECT_EQ (panel->GetButton (2)->getRight(), card.getRight() - 28);
}

TEST (DialogPanel, ReturnIsConsumedOtherKeysPassOn)
{
    int pressed = 0;
    auto panel = MakePanel ("", { BUTTON { "OK", 3, [&] { ++pressed; } } });
    EXPECT_TRUE (panel->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (panel->keyPressed (juce::KeyPress ('a')));
    EXPECT_EQ (pressed, 0);
}

TEST (DialogPanel, TextBodyHeightIsZeroWithoutRoom)
{
    // A width of 56 is used up by the two 28 pixel margins, so the text has no room to wrap in;
    // 400 leaves 344.
    EXPECT_EQ (ncu::DialogPanel::CreateWithText ("", "Some words here", {}, 56, false)->GetBodyHeight(), 0);
    EXPECT_GT (ncu::DialogPanel::CreateWithText ("", "Some words here", {}, 400, false)->GetBodyHeight(), 0);
}
} // namespace
