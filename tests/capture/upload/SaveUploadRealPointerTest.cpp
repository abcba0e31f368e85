#include "capture/upload/SaveUploadRows.h"
#include "support/DispatchUntil.h"
#include "support/FakeUploadTabHost.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

namespace
{
// Two untrained captures with different names, plus one capture already on tone 9. The flag
// decides whether the page's visibility and training controls are locked.
ncu::SESSION TwoNewCapturesAndOneOnToneThree (bool trainingStarted)
{
    ncu::SESSION s;
    s.make = "Brand";
    s.model = "Amp 50";
    s.captures.clear();
    for (const char* name : { "Clean", "Lead" })
    {
        s.captures.emplace_back();
        s.captures.back().status = ncu::kNotTrained;
        s.captures.back().name = name;
    }
    s.activity = 1;
    s.existingToneId = 9;
    s.existing.push_back ({});
    s.existing.back().modelId = 4;
    s.existing.back().name = "Crunch";
    s.trainingsStarted = trainingStarted;
    return s;
}

/** The tab in a window of its own, as the capture view shows it, with the view's stand-in. */
struct TabWindow final : juce::Component
{
    // The page gets the member, because the parameter has been moved from by then. The session
    // must stay declared before the page: members are built in declaration order, and the page
    // edits this very object, which is how the tests see its changes in window.session.
    explicit TabWindow (ncu::SESSION s) : session (std::move (s)), page (session)
    {
        host.Attach (page);
        addAndMakeVisible (page);
        setSize (1280, 814);
        page.setBounds (getLocalBounds());
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setTopLeftPosition (0, 0);
        setVisible (true);
        toFront (true);
    }
    // Leaves the desktop while the members still exist; they are destroyed after this body.
    ~TabWindow() override { removeFromDesktop(); }

    ncu::SESSION session;
    ncu::SaveUploadPage page;
    FakeUploadTabHost host;
};

// Returns without waiting for the page to react, so callers follow it with DispatchUntil before
// they check anything.
void Click (XServerPointer& pointer, juce::Component& c, juce::Point<int> at)
{
    pointer.MoveTo (c, at);
    pointer.Press();
    pointer.Release();
}
} // namespace

TEST (SaveUploadRealPointer, LockedControlsExplainAndTheSwitchTurnsWhenFree)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    {
        TabWindow window (TwoNewCapturesAndOneOnToneThree (true));
        // A click needs a real window to land on, so nothing is sent before the component is
        // showing and has its peer.
        ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
        auto& page = window.page;
        Click (pointer, page.GetVisibility(), { 20, 11 });
        ASSERT_TRUE (DispatchUntil ([&] { return page.GetWhyBox().isVisible(); }));
        EXPECT_TRUE (page.GetWhyBox().GetText().startsWith ("Visibility can"));
        EXPECT_FALSE (window.session.isPublic);

        Click (pointer, page.GetTrainingLock(), { 8, 8 });
        // Each explanation queues its own hiding with the host: entry 0 came from the visibility
        // click, entry 1 from this one. Running entry 0 must leave the box open, or the second
        // text would vanish too early; entry 1 closes it.
        ASSERT_TRUE (DispatchUntil ([&] { return window.host.delayed.size() == 2; }));
        EXPECT_TRUE (page.GetWhyBox().GetText().startsWith ("Training is locked"));
        window.host.RunDelayed (0);
        EXPECT_TRUE (page.GetWhyBox().isVisible()) << "the second explanation restarted the time";
        window.host.RunDelayed (1);
        EXPECT_FALSE (page.GetWhyBox().isVisible());
    }
    {
        // The first window went with its block, so it can't cover this one, which opens at the
        // same place.
        TabWindow window (TwoNewCapturesAndOneOnToneThree (false));
        ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
        Click (pointer, window.page.GetVisibility(), { 20, 11 });
        ASSERT_TRUE (DispatchUntil ([&] { return window.session.isPublic; }));
        EXPECT_EQ (window.host.changes, 1);
        EXPECT_FALSE (window.page.GetWhyBox().isVisible());
        EXPECT_TRUE (window.page.GetVisibilityLock().isVisible() == false);
    }
}

TEST (SaveUploadRealPointer, RenamingWithRealKeys)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    TabWindow window (TwoNewCapturesAndOneOnToneThree (false));
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    auto& row = window.page.GetRows().GetRow (0);

    // Escape leaves the name as it was.
    Click (pointer, row.GetRenameButton(), { 13, 13 });
    // Keys go to whatever holds the focus, so typing before the editor has it would lose them.
    ASSERT_TRUE (DispatchUntil ([&] { return row.IsEditing() && row.GetEditor().hasKeyboardFocus (false); }));
    pointer.Type ("Other");
    // An exact match shows that the typed text replaced "Clean" instead of being added to it.
    ASSERT_TRUE (DispatchUntil ([&] { return row.GetEditor().getText() == "Other"; }));
    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (DispatchUntil ([&] { return ! row.IsEditing(); }));
    EXPECT_EQ (window.session.captures[0].name, "Clean");
    EXPECT_EQ (window.host.changes, 0);

    // A name another capture bears marks the field; Return keeps it, and the status says so.
    Click (pointer, row.GetRenameButton(), { 13, 13 });
    ASSERT_TRUE (DispatchUntil ([&] { return row.IsEditing() && row.GetEditor().hasKeyboardFocus (false); }));
    // Differs from the second capture's "Lead" by case alone, so this also checks that the
    // comparison ignores case.
    pointer.Type ("lead");
    ASSERT_TRUE (DispatchUntil ([&] { return ncu::IsNeeded (row.GetEditor()); }));
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (DispatchUntil ([&] { return ! row.IsEditing(); }));
    // A clash doesn't undo the rename; it blocks the upload until the names differ again.
    EXPECT_EQ (window.session.captures[0].name, "lead");
    EXPECT_EQ (window.page.GetStatusLine(), "Give each capture a different name");
    EXPECT_FALSE (window.page.GetUploadButton().isEnabled());
    EXPECT_TRUE (window.page.hasKeyboardFocus (false)) << "the tab took the focus to end the edit";

    // An existing capture asks first; the script cancels and the old name stays.
    window.host.answers["RENAME CAPTURE"] = FakeUploadTabHost::CANCEL;
    auto& existing = window.page.GetRows().GetExistingRow (0);
    Click (pointer, existing.GetRenameButton(), { 13, 13 });
    ASSERT_TRUE (DispatchUntil ([&] { return existing.IsEditing() && existing.GetEditor().hasKeyboardFocus (false); }));
    pointer.Type ("Crunchier");
    pointer.TapKey (XK_Return);
    ASSERT_TRUE (DispatchUntil ([&] { return window.host.dialogs.size() == 1; }));
    EXPECT_EQ (window.host.dialogs[0].title, "RENAME CAPTURE");
    EXPECT_TRUE (window.session.existing[0].newName.isEmpty());
}
