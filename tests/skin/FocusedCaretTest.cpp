#include "skin/FocusedCaret.h"
#include "skin/VexlLookAndFeel.h"
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
FocusedCaret* CaretOf (juce::Component& c)
{
    if (auto* caret = dynamic_cast<FocusedCaret*> (&c))
        return caret;
    for (auto* child : c.getChildren())
        if (auto* caret = CaretOf (*child))
            return caret;
    return nullptr;
}

// Two editors in the skin's look, one in a shown panel and one in a closed dialog.
struct Editors final : juce::Component
{
    Editors()
    {
        setLookAndFeel (&look);
        for (auto* editor : { &shown, &inClosed })
            editor->setBounds (0, 0, 200, 24);
        addAndMakeVisible (shown);
        closed.setBounds (0, 30, 200, 24);
        addChildComponent (closed);
        closed.addAndMakeVisible (inClosed);
        other.setBounds (0, 60, 200, 24);
        other.setWantsKeyboardFocus (true);
        addAndMakeVisible (other);
    }
    ~Editors() override { setLookAndFeel (nullptr); }

    VexlLookAndFeel look;
    juce::TextEditor shown, inClosed;
    juce::Component closed, other;
};
} // namespace

// The framework's caret kept its 380 ms blink for as long as its editor lived once
// placed, hidden and unfocused too: every closed dialog with a text field woke the idle
// editor.
TEST (FocusedCaret, BlinksOnlyWhileItsEditorHasTheKeys)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "needs a display (scripts/test runs under Xvfb)";
    DesktopTestWindow<Editors> window (200, 90);
    auto& e = window.content;
    e.other.grabKeyboardFocus();
    ASSERT_TRUE (DispatchUntil ([&] { return e.other.hasKeyboardFocus (false); }));
    e.inClosed.setText ("Song 12");
    e.shown.setText ("Clean");
    auto* caret = CaretOf (e.shown);
    auto* closedCaret = CaretOf (e.inClosed);
    ASSERT_NE (caret, nullptr) << "the skin's look makes the caret";
    ASSERT_NE (closedCaret, nullptr);
    EXPECT_FALSE (closedCaret->IsBlinking()) << "placed in a closed dialog";
    EXPECT_FALSE (caret->IsBlinking()) << "placed without the keys";

    e.shown.grabKeyboardFocus();
    ASSERT_TRUE (DispatchUntil ([&] { return e.shown.hasKeyboardFocus (false); }));
    EXPECT_TRUE (caret->IsBlinking());
    EXPECT_TRUE (DispatchUntil ([&] { return ! caret->isVisible(); })) << "it blinks";
    EXPECT_TRUE (DispatchUntil ([&] { return caret->isVisible(); }));

    e.other.grabKeyboardFocus();
    ASSERT_TRUE (DispatchUntil ([&] { return e.other.hasKeyboardFocus (false); }));
    EXPECT_FALSE (caret->IsBlinking()) << "stopped with the keys gone";
    EXPECT_FALSE (caret->isVisible());
}
