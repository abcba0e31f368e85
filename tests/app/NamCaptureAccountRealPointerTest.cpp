#include "capture/view/NamCaptureView.h"

#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/T3kPeerFixture.h"
#include "widgets/PopupMenuSeam.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <typeinfo>

namespace
{
/** The view in a window of its own, on the client of the OAuth peer. */
using ViewWindow = DesktopTestWindow<NamCaptureView>;

/** The first component under the root whose class name has the text in it. */
juce::Component* FindByClass (juce::Component& root, const char* text)
{
    for (auto* child : root.getChildren())
    {
        if (child->isVisible() && juce::String (typeid (*child).name()).contains (text))
            return child;
        if (auto* found = FindByClass (*child, text))
            return found;
    }
    return nullptr;
}

void Click (XServerPointer& pointer, juce::Component& c)
{
    pointer.MoveTo (c, c.getLocalBounds().getCentre());
    pointer.Press();
    pointer.Release();
}

struct NamCaptureAccountRealPointer : T3kPeerFixture
{
};
} // namespace

// The header's Sign in button signs in through the browser (curl against the OAuth peer);
// the chip's menu, shown for real, signs out.
TEST_F (NamCaptureAccountRealPointer, SignsInAndOutThroughTheHeader)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
    Begin ({});
    {
        ViewWindow window (NamCaptureView::kDesignWidth, NamCaptureView::kDesignHeight);
        auto& view = window.content;
        ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
        Click (pointer, view.GetSignInButton());
        ASSERT_TRUE (DispatchUntil ([&] { return view.IsSignedIn() && view.GetAccount().id == 1; }, 60000));
        Remember();
        auto& chip = view.GetAccountChip();
        ASSERT_TRUE (DispatchUntil ([&] { return chip.isShowing(); }));
        EXPECT_FALSE (view.GetSignInButton().isVisible());

        Click (pointer, chip);
        juce::Component* item = nullptr;
        ASSERT_TRUE (DispatchUntil ([&] {
            item = view.IsAccountMenuOpen() ? FindByClass (view, "ItemComponent") : nullptr;
            return item != nullptr && item->isShowing() && item->getHeight() > 0;
        }));
        // The framework takes no release on a menu in its first 250 ms, whatever the events.
        const auto shown = juce::Time::getMillisecondCounter();
        pointer.MoveTo (*item, item->getLocalBounds().getCentre());
        ASSERT_TRUE (DispatchUntil ([&] { return juce::Time::getMillisecondCounter() > shown + 400; }));
        pointer.Press();
        pointer.Release();
        ASSERT_TRUE (DispatchUntil ([&] { return ! view.IsSignedIn() && ! view.IsAccountMenuOpen(); }));
        EXPECT_FALSE (client->isConnected());
        EXPECT_TRUE (view.GetSignInButton().isShowing());
        EXPECT_FALSE (chip.isVisible());
    }
}

// The window may go while the account menu is up: the menu goes first, before the view's
// look-and-feel it was drawn with, and ends dismissed: the session stays.
TEST_F (NamCaptureAccountRealPointer, AnOpenAccountMenuGoesWithTheView)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
    Begin ({});
    // Tokens the peer honours: the view asks whose they are, and made-up ones end the session
    // by the peer's refusal, as they should.
    const auto signedIn = SignIn();
    ASSERT_TRUE (signedIn.has_value());
    ASSERT_EQ (signedIn->outcome, t3k::FlowResult::Completed);

    // The framework's own menu, with its answer kept (where a late answer finds it).
    auto answer = std::make_shared<std::optional<int>>();
    PopupMenuSeam::ScopedAsyncPresenter presenter (
        [&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options, std::function<void (int)> done) {
            auto shown = menu;
            shown.showMenuAsync (options, [answer, done] (int chosen) {
                *answer = chosen;
                done (chosen);
            });
        });
    auto window = std::make_unique<ViewWindow> (NamCaptureView::kDesignWidth, NamCaptureView::kDesignHeight);
    auto& view = window->content;
    ASSERT_TRUE (DispatchUntil ([&] { return view.IsSignedIn() && view.GetAccount().id == 1; }, 30000));
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetAccountChip().isShowing(); }));
    Click (pointer, view.GetAccountChip());
    ASSERT_TRUE (DispatchUntil ([&] {
        auto* item = view.IsAccountMenuOpen() ? FindByClass (view, "ItemComponent") : nullptr;
        return item != nullptr && item->isShowing();
    }));
    window.reset();
    ASSERT_TRUE (DispatchUntil ([&] { return answer->has_value(); }));
    EXPECT_EQ (**answer, 0);
    EXPECT_TRUE (client->isConnected());
    EXPECT_EQ (client->lastSessionEnd(), t3k::Client::SessionEnd::none);
}
