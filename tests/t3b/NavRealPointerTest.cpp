/*
 * Exercises suggestion requests, suggestion menus, row hover and the sticky results header with
 * real input. FieldRig records each request with its reply callback and a time stamp instead of
 * answering, so a test chooses when a reply arrives and whether it is out of date by then.
 * Negative checks pump messages for longer than the timer needs before concluding that nothing was
 * asked.
 */
#include "support/DesktopTestWindow.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedAsyncMenus.h"
#include "t3b/Nav.h"
#include "t3b/ResultsPage.h"
#include "t3b/ScrollArea.h"
#include "t3b/T3bFixtures.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

// The header and a results page in a real window: typed keys run the real 250 ms timer,
// and the pointer hovers and clicks as a person's would.
namespace
{
// The stored reply lets a test answer late, or more than once. The time uses the same millisecond
// clock as FieldRig::changes, so the two can be compared.
struct REQUEST
{
    int field;
    juce::String term;
    std::function<void (const juce::Array<t3b::SUGGESTION>&)> reply;
    double at;
};

struct NavHolder final : juce::Component
{
    NavHolder() : nav (nullptr, { 32, 32 })
    {
        addAndMakeVisible (nav);
        setSize (1280, 342);
    }
    t3b::Nav nav;
};

// Shows the header with its extra fields open, and logs the suggestion requests and the times of
// edits to the tags field.
struct FieldRig
{
    FieldRig()
    {
        nav.requestSuggestions = [this] (t3b::Nav::MORE_FIELD field, const juce::String& term, auto reply) {
            requests.push_back ({ field, term, reply, juce::Time::getMillisecondCounterHiRes() });
        };
        // The header already has its own handler on this field. It is copied before being replaced
        // and called after the time is noted; without that call the header would not learn of the
        // typing.
        nav.GetMoreField (t3b::Nav::TAGS).onChange = [this, previous = nav.GetMoreField (t3b::Nav::TAGS).onChange] {
            changes.push_back (juce::Time::getMillisecondCounterHiRes());
            previous();
        };
        nav.SetMoreOpen (true);
    }

    // Clicks into the field and waits until its editor has keyboard focus, so keys typed next
    // arrive there. The result is false if that does not happen, so callers assert on it.
    bool Open (XServerPointer& pointer, t3b::TextField& field)
    {
        pointer.MoveTo (field, { 60, 19 });
        pointer.Press();
        pointer.Release();
        return DispatchUntil ([&] { return field.IsEditing() && field.GetEditor().hasKeyboardFocus (false); });
    }

    DesktopTestWindow<NavHolder> window { 1280, 342 };
    // Refers into window, so it must stay declared after it.
    t3b::Nav& nav = window.content.nav;
    std::vector<REQUEST> requests;
    std::vector<double> changes;
};
} // namespace

TEST (NavRealPointer, TypingAsksForTheCurrentTermAfterAQuietQuarterSecond)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    FieldRig rig;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.window.isShowing() && rig.window.getPeer() != nullptr; }));
    auto& tags = rig.nav.GetMoreField (t3b::Nav::TAGS);
    ASSERT_TRUE (rig.Open (pointer, tags));
    pointer.Type ("amp");
    pointer.TapKey (XK_comma);
    pointer.Type (" cru");
    // Only the part after the last comma is asked for, without its leading space: "amp, cru" gives
    // "cru".
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.requests.empty() && rig.requests.back().term == "cru"; }));
    EXPECT_EQ (tags.GetText(), "amp, cru");
    // Three keys for "amp", one comma and four for " cru", with one change each.
    ASSERT_EQ (rig.changes.size(), 8u);

    // Every request waited 250 ms after the key before it; keys closer together than that
    // restarted the wait, so a quick typist's eight keys ask once.
    bool slowKeys = false;
    // A gap this long may have let the timer run out between two keys, which makes an extra
    // request legitimate. The single request is therefore required only if no such gap occurred.
    // 240 instead of 250 leaves 10 ms for timing slack.
    for (size_t i = 1; i < rig.changes.size(); ++i)
        slowKeys = slowKeys || rig.changes[i] - rig.changes[i - 1] >= 240.0;
    for (const auto& request : rig.requests)
    {
        double lastKey = 0.0;
        // Finds the latest change that is not after the request; changes are stored in time order,
        // so the last match wins.
        for (auto at : rig.changes)
            if (at <= request.at)
                lastKey = at;
        EXPECT_GE (request.at - lastKey, 240.0) << request.term;
        EXPECT_EQ (request.field, t3b::Nav::TAGS);
    }
    if (! slowKeys)
    {
        EXPECT_EQ (rig.requests.size(), 1u);
    }

    // "cru," and back: the term is empty, then the one already asked for.
    const auto asked = rig.requests.size();
    pointer.TapKey (XK_comma);
    ASSERT_TRUE (DispatchUntil ([&] { return tags.GetText() == "amp, cru,"; }));
    pointer.TapKey (XK_BackSpace);
    ASSERT_TRUE (DispatchUntil ([&] { return tags.GetText() == "amp, cru"; }));
    // 600 ms is more than twice the timer's wait, so a request set off by the comma or the
    // backspace would have been recorded by then. The call below serves only to pump messages.
    const auto settled = juce::Time::getMillisecondCounterHiRes() + 600.0;
    DispatchUntil ([&] { return juce::Time::getMillisecondCounterHiRes() > settled; });
    EXPECT_EQ (rig.requests.size(), asked);
}

TEST (NavRealPointer, RepliesForAnOldTermOrAHiddenFieldAreDropped)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    ScriptedAsyncMenus menus;
    FieldRig rig;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.window.isShowing() && rig.window.getPeer() != nullptr; }));
    auto& tags = rig.nav.GetMoreField (t3b::Nav::TAGS);
    ASSERT_TRUE (rig.Open (pointer, tags));
    int searches = 0;
    rig.nav.onSearch = [&] { ++searches; };

    pointer.Type ("fen");
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.requests.empty() && rig.requests.back().term == "fen"; }));
    // Kept for later: it belongs to "fen" and is called once the field reads "fend".
    const auto stale = rig.requests.back().reply;
    pointer.Type ("d");
    ASSERT_TRUE (DispatchUntil ([&] { return tags.GetText() == "fend"; }));
    stale (t3bfix::List ({ { "Fender", "" } }));
    EXPECT_EQ (menus.Count(), 0);

    ASSERT_TRUE (DispatchUntil ([&] { return rig.requests.back().term == "fend"; }));
    const auto current = rig.requests.back().reply;
    // The term still matches "fend" here, so the closed section is the only reason for the reply
    // to be dropped.
    rig.nav.SetMoreOpen (false);
    current (t3bfix::List ({ { "Fender", "" } }));
    EXPECT_EQ (menus.Count(), 0);

    rig.nav.SetMoreOpen (true);
    // The choice is set up before the reply, since the menu opens during that call. The same
    // callback that was dropped a moment ago now works, because the field is visible again and its
    // term is unchanged.
    menus.Choose (1);
    current (t3bfix::List ({ { "Fender", "amps" } }));
    ASSERT_EQ (menus.Count(), 1);
    EXPECT_EQ (menus.LastItems().at (0).text, "Fender   amps");
    // Choosing an item replaces the typed "fend" with "Fender", starts exactly one search and
    // leaves focus in the field.
    ASSERT_TRUE (DispatchUntil ([&] { return searches == 1; }));
    EXPECT_EQ (tags.GetText(), "Fender");
    EXPECT_TRUE (tags.hasKeyboardFocus (true));
}

TEST (NavRealPointer, NothingIsAskedWhileASuggestionMenuShows)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    ScriptedAsyncMenus menus;
    // Keeps the menu open until Release, so keys can be typed while it shows.
    menus.Hold();
    FieldRig rig;
    ASSERT_TRUE (DispatchUntil ([&] { return rig.window.isShowing() && rig.window.getPeer() != nullptr; }));
    auto& makes = rig.nav.GetMoreField (t3b::Nav::MAKES);
    ASSERT_TRUE (rig.Open (pointer, makes));
    rig.nav.ShowSuggestions (t3b::Nav::MAKES, t3bfix::List ({ { "Marshall", "" } }));
    ASSERT_TRUE (rig.nav.IsSuggestionMenuOpen());
    pointer.Type ("vox");
    // The text does change under the open menu; it is only the request that must not follow.
    ASSERT_TRUE (DispatchUntil ([&] { return makes.GetText() == "vox"; }));
    const auto quiet = juce::Time::getMillisecondCounterHiRes() + 600.0;
    DispatchUntil ([&] { return juce::Time::getMillisecondCounterHiRes() > quiet; });
    EXPECT_TRUE (rig.requests.empty());
    menus.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.nav.IsSuggestionMenuOpen(); }));
    // The next key asks again.
    pointer.Type ("a");
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.requests.empty(); }));
    EXPECT_EQ (rig.requests.back().field, t3b::Nav::MAKES);
    // The term is the whole "voxa", so the keys typed during the menu are not lost.
    EXPECT_EQ (rig.requests.back().term, "voxa");
}

TEST (NavRealPointer, ThumbnailHoverAndClicksOnARealRow)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    DesktopTestWindow<t3b::ResultsPage> window (1280, 400);
    auto& page = window.content;
    page.AddTones ({ t3bfix::MakeTone (5, "Five") });
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    juce::StringArray events;
    page.onHover = [&] (t3b::ResultRow*, bool on) { events.add (on ? "in" : "out"); };
    page.onOpen = [&] (const t3k::Tone& tone) { events.add ("open " + juce::String (tone.id)); };
    auto& row = *page.GetRow (0);
    pointer.MoveTo (row, row.GetThumbnailBounds().getCentre());
    // Each event is awaited before the next input is sent, so the pointer cannot leave the
    // thumbnail before the hover is noticed, and the order in the list is fixed.
    ASSERT_TRUE (DispatchUntil ([&] { return events.size() == 1; }));
    // Still on the row but off the thumbnail: the hover ends, and the click that follows opens the
    // tone.
    pointer.MoveTo (row, { 200, 28 });
    ASSERT_TRUE (DispatchUntil ([&] { return events.size() == 2; }));
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return events.size() == 3; }));
    EXPECT_EQ (events, juce::StringArray ({ "in", "out", "open 5" }));
}

TEST (NavRealPointer, TheWheelScrollsAResultsPageUnderItsStuckHeader)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    struct Scrolled final : juce::Component
    {
        Scrolled()
        {
            page.AddTones (t3bfix::MakeTones (30));
            // The false keeps ownership here: page is a member, so the scroll area must not delete
            // it.
            scroll.setViewedComponent (&page, false);
            // Passes each new scroll position to the page, which is how it learns when to hold its
            // header.
            scroll.onVisibleAreaChanged = [this] (juce::Rectangle<int> visible) { page.SetScrollTop (visible.getY()); };
            scroll.setBounds (0, 0, 1280, 618);
            addAndMakeVisible (scroll);
            setSize (1280, 618);
        }
        // Declared before scroll, so the scroll area that refers to it is destroyed first.
        t3b::ResultsPage page;
        Tone3000View::ScrollArea scroll;
    };
    DesktopTestWindow<Scrolled> window (1280, 618);
    auto& page = window.content.page;
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    EXPECT_FALSE (page.IsHeaderStuck());
    pointer.MoveTo (window.content.scroll, { 640, 300 });
    pointer.Wheel (6, [&] { return page.IsHeaderStuck(); });
    ASSERT_TRUE (DispatchUntil ([&] { return page.IsHeaderStuck(); }));
    // The distance the wheel covers is not fixed, so the header is checked against the actual
    // position.
    const int top = window.content.scroll.getViewPositionY();
    // The header's y is counted from 16 below the page's top. With the view at 100 it is 84, and
    // 84 + 16 - 100 = 0 puts it at the very top of the scroll area, as the screen positions
    // confirm.
    EXPECT_EQ (page.GetHeader().getY(), top - 16);
    EXPECT_EQ (page.GetHeader().getScreenY(), window.content.scroll.getScreenY());
}
