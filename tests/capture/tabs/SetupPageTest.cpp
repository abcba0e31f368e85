/*
 * Checks the setup page without a real pointer: which controls each session state shows, what
 * clicks do to the session, what is painted, and how notes, tips and diagrams follow the capture
 * type. SetupRig holds a session, the page built on it and a fake host that counts the page's
 * requests and can refuse or fail them. Tests either prepare the session before building the rig
 * or change it afterwards and call Refresh where the controls must follow. Triggered clicks are
 * delivered by the message loop, so their results are awaited with DispatchUntil.
 */
#include "capture/engine/CaptureArt.h"
#include "capture/engine/CaptureNames.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/SetupPage.h"
#include "support/DispatchUntil.h"
#include "support/FakeTabHost.h"
#include "support/MouseEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// The labels hold bytes such as \xe2\x80\xa6 for an ellipsis. They must be decoded as UTF-8 to
// equal the page's text, as the plain char constructor of juce::String expects ASCII.
juce::String Utf8 (const char* text)
{
    return juce::String (juce::CharPointer_UTF8 (text));
}

// Looks through direct children only, visible or not. A child of another type is passed over even
// if its text matches, and null means no match.
template <typename T>
T* FindChild (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
        if (auto* button = dynamic_cast<T*> (child); button != nullptr && button->getButtonText() == text)
            return button;
    return nullptr;
}

// A tab in a parent of its own, as the view holds it, so that the flash has a top level.
struct SetupRig
{
    // The session is taken by value and must be complete here, as the page is built from it at
    // once. A later change to rig.session may need page.Refresh() before the controls show it.
    explicit SetupRig (ncu::SESSION start = {}) : session (start), page (session), host (page, session)
    {
        top.setSize (1280, 800);
        top.addAndMakeVisible (page);
        page.setBounds (top.getLocalBounds());
    }

    // Never returns null: a missing button is recorded as a failure and the unattached dummy is
    // returned, so the test can run on to its end without a crash.
    juce::Button& Find (const juce::String& text)
    {
        auto* button = FindChild<juce::Button> (page, text);
        EXPECT_NE (button, nullptr) << text;
        return button != nullptr ? *button : dummy;
    }
    // Reads the button's own visible flag. Hidden buttons remain children of the page, so they are
    // still found and give false. The text must belong to an existing button.
    bool Shows (const juce::String& text) { return FindChild<juce::Button> (page, text)->isVisible(); }

    /** A click as the framework makes it (radio partners switched off first), on a later turn. */
    void Click (const juce::String& text)
    {
        // triggerClick only posts the click, so the count is taken first and the loop is run until
        // it has grown. This suits only buttons that make the page ask canChange; tests of other
        // buttons wait on their own counters.
        const int before = host.canChangeAsked;
        Find (text).triggerClick();
        // A second ask, were there one, comes within the same click.
        ASSERT_TRUE (DispatchUntil ([&] { return host.canChangeAsked > before; }));
    }

    juce::Component top;
    ncu::SESSION session;
    ncu::SetupPage page;
    FakeSetupHost host;
    juce::TextButton dummy;
};

// Stops at the first pixel brighter than 0.95; an empty area gives false. The page's light
// background f2f2f2 has brightness 242/255, about 0.949, and so falls just short of counting as
// white.
bool HasWhite (const juce::Image& image, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.95f)
                return true;
    return false;
}

// Puts the device names back in the destructor, so they are restored even when a failed ASSERT
// leaves the test early. Other tests in the same process would otherwise see the changed names.
struct RestoreNames
{
    ~RestoreNames() { ncu::SetDeviceNames (CaptureDeviceName(), CaptureUnitName()); }
};
} // namespace

TEST (SetupPage, EachSessionStateShowsItsOwnControls)
{
    // One session state and the visibility expected of each group of controls. make edits a
    // default session; a null lockedText means that the text is not compared.
    struct CASE
    {
        const char* name;
        std::function<void (ncu::SESSION&)> make;
        bool activity, types, choose, remove, locked, startNew;
        const char* lockedText;
    };
    const char* recording = "Capture type can\xe2\x80\x99t be changed once recording has started. To capture a "
                            "different type, start a new capture session.";
    const char* training = "This Tone Pack is training on TONE3000. A new capture session can start when training "
                           "finishes.";
    // Locked states hide the activity, type and pack controls. A capture that has a status also
    // offers a new session, while training or uploading locks the page without that offer. With an
    // existing pack, choose and remove exclude each other: id 0 shows choose, id 42 shows remove.
    const std::vector<CASE> cases = {
        { "new", [] (ncu::SESSION&) {}, true, true, false, false, false, false, nullptr },
        { "existing, none chosen", [] (ncu::SESSION& s) { s.activity = 1; }, true, false, true, false, false, false,
          nullptr },
        { "existing, chosen",
          [] (ncu::SESSION& s) {
              s.activity = 1;
              s.existingToneId = 42;
              s.loadedTitle = "Plexi Night";
              s.loadedGear = "amp";
          },
          true, false, false, true, false, false, nullptr },
        { "started", [] (ncu::SESSION& s) { s.captures[0].status = ncu::kNotTrained; }, false, false, false, false,
          true, true, recording },
        { "started, existing",
          [] (ncu::SESSION& s) {
              s.activity = 1;
              s.existingToneId = 42;
              s.loadedTitle = "Plexi Night";
              s.captures[0].status = ncu::kRecording;
          },
          false, false, false, false, true, true, recording },
        { "training", [] (ncu::SESSION& s) { s.trainingsStarted = true; }, false, false, false, false, true, false,
          training },
        { "uploading", [] (ncu::SESSION& s) { s.uploaderBusy = true; }, false, false, false, false, true, false,
          training },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ncu::SESSION s;
        c.make (s);
        SetupRig rig (s);
        EXPECT_EQ (rig.Shows ("New Tone Pack"), c.activity);
        EXPECT_EQ (rig.Shows ("Edit/Add To Existing Tone Pack"), c.activity);
        for (const char* type : { "Amp", "+ Pedal", "With Cab", "Pedal", "Outboard", "Experimental" })
            EXPECT_EQ (rig.Shows (type), c.types) << type;
        EXPECT_EQ (rig.Shows (Utf8 ("Choose Tone Pack\xe2\x80\xa6")), c.choose);
        EXPECT_EQ (rig.Shows (Utf8 ("\xc3\x97")), c.remove);
        EXPECT_EQ (rig.Shows (Utf8 ("Start New Capture Session\xe2\x80\xa6")), c.startNew);
        EXPECT_EQ (rig.page.GetLockedText().isVisible(), c.locked);
        // The title row and the pack row report empty bounds while they are not shown, so
        // emptiness stands in for visibility here.
        EXPECT_EQ (! rig.page.GetTitleRowBounds().isEmpty(), c.locked);
        EXPECT_EQ (! rig.page.GetPackBounds().isEmpty(), c.remove);
        if (c.lockedText != nullptr)
        {
            EXPECT_EQ (rig.page.GetLockedText().GetText(), Utf8 (c.lockedText));
        }
        EXPECT_TRUE (rig.Shows ("Apply Settings and Load Preset"));

        const auto shot = rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f);
        // The comma pair is replaced before single spaces: "existing, none chosen" becomes
        // "setup-existing-none-chosen". In the other order the comma would stay in the name.
        SaveRender (shot, juce::String ("setup-") + juce::String (c.name).replace (", ", "-").replace (" ", "-"));
        if (c.locked)
        {
            EXPECT_TRUE (HasWhite (shot, rig.page.GetTitleRowBounds())); // the title beside the gear icon
        }
        if (c.remove)
        {
            EXPECT_TRUE (HasWhite (shot, rig.page.GetPackBounds()));
        }
    }
}

TEST (SetupPage, AppliedSettingsSwapApplyForTheAppliedLineAndUnlockNext)
{
    ncu::SESSION s;
    s.settingsApplied = true;
    SetupRig rig (s);
    EXPECT_FALSE (rig.Shows ("Apply Settings and Load Preset"));
    auto* next = dynamic_cast<ncu::Button*> (&rig.Find (Utf8 ("Next: Capture \xe2\x80\xba")));
    ASSERT_NE (next, nullptr);
    EXPECT_EQ (next->GetKind(), 3);

    const auto shot = rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f);
    // Apply is hidden now, yet its bounds still mark the row where the applied line is painted.
    const auto& apply = rig.Find ("Apply Settings and Load Preset");
    // The check mark of the applied line, green at the row's left.
    bool green = false;
    // Scans the leftmost 14 columns of the row. Asking for green above 180 with red below 160
    // rules out white and light grey, where both channels are high: f2f2f2 has 242 in each.
    for (int x = apply.getX(); x < apply.getX() + 14; ++x)
        for (int y = apply.getY(); y < apply.getBottom(); ++y)
            green = green || (shot.getPixelAt (x, y).getGreen() > 180 && shot.getPixelAt (x, y).getRed() < 160);
    EXPECT_TRUE (green);

    // The session is changed behind the page's back, so Refresh is needed to bring Apply back and
    // turn Next from kind 3 to kind 8.
    rig.session.settingsApplied = false;
    rig.page.Refresh();
    EXPECT_TRUE (rig.Shows ("Apply Settings and Load Preset"));
    EXPECT_EQ (next->GetKind(), 8);
}

TEST (SetupPage, CardsAndDiagramPaint)
{
    SetupRig rig;
    const auto shot = rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (shot.getPixelAt (30, 700).getARGB(), 0xff1f1f1fu);
    EXPECT_EQ (shot.getPixelAt (1200, 700).getARGB(), 0xfff2f2f2u);
    const auto d = rig.page.GetDiagramBounds();
    ASSERT_GT (d.getWidth(), 400);
    // The drawing keeps the proportions 586 by 280. The product is taken before the integer
    // division, so a width of 500 expects 140000 / 586 = 238, and one pixel either way is allowed
    // for rounding.
    EXPECT_NEAR (d.getHeight(), d.getWidth() * 280 / 586, 1);
    int drawn = 0;
    // Samples every third pixel in both directions and counts those that differ from the
    // background, so a blank diagram would give 0.
    for (int y = d.getY(); y < d.getBottom(); y += 3)
        for (int x = d.getX(); x < d.getRight(); x += 3)
            drawn += shot.getPixelAt (x, y).getARGB() != 0xfff2f2f2u ? 1 : 0;
    EXPECT_GT (drawn, 100);
}

TEST (SetupPage, PedalKeepsPlusPedalButShowsPedalAndAmpBringsItBack)
{
    SetupRig rig;
    rig.Click ("+ Pedal");
    EXPECT_TRUE (rig.session.withPedal);
    EXPECT_EQ (rig.session.TypeCode(), "amp+pedal");
    EXPECT_EQ (rig.host.changed, 1);

    rig.Click ("Pedal");
    EXPECT_EQ (rig.host.canChangeAsked, 2); // issue 95: once per click, not once more for Amp going off
    EXPECT_EQ (rig.host.changed, 2);
    // withPedal stays set although the type code is now plain "pedal". That remembered flag is
    // what lets the later click on Amp return to "amp+pedal" instead of "amp".
    EXPECT_TRUE (rig.session.withPedal);
    EXPECT_EQ (rig.session.TypeCode(), "pedal");
    EXPECT_EQ (rig.page.DiagramName(), "diagram-pedal");
    EXPECT_EQ (rig.page.GetNotes().GetNoteCount(), 2);
    EXPECT_EQ (rig.page.GetNotes().GetNote (0).GetText(), "The pedal is captured on its own, with no amp.");
    EXPECT_TRUE (rig.Find ("Pedal").getToggleState());
    EXPECT_FALSE (rig.Find ("Amp").getToggleState());
    EXPECT_FALSE (rig.Find ("+ Pedal").isEnabled());

    rig.Click ("Amp");
    EXPECT_EQ (rig.host.canChangeAsked, 3);
    EXPECT_EQ (rig.session.TypeCode(), "amp+pedal");
    EXPECT_TRUE (rig.Find ("+ Pedal").getToggleState());
    EXPECT_TRUE (rig.Find ("+ Pedal").isEnabled());
}

TEST (SetupPage, WithCabUnderAmpReportsAndClearsTheAppliedSettings)
{
    ncu::SESSION s;
    // Starts as already applied, so the test can see the type change from "amp" to "amp+cab"
    // withdraw it and show Apply again.
    s.settingsApplied = true;
    SetupRig rig (s);
    rig.Click ("With Cab");
    EXPECT_EQ (rig.host.changed, 1);
    EXPECT_EQ (rig.session.TypeCode(), "amp+cab");
    EXPECT_FALSE (rig.session.settingsApplied);
    EXPECT_TRUE (rig.Shows ("Apply Settings and Load Preset"));
}

TEST (SetupPage, PlusPedalUnderPedalChangesNoCodeAndReportsNothing)
{
    ncu::SESSION s;
    s.captureKind = 1;
    SetupRig rig (s);
    // Disabled under Pedal; the handler still reads the state it would take.
    rig.Find ("+ Pedal").setEnabled (true);
    rig.Click ("+ Pedal");
    // The flag flips, but under Pedal the code is "pedal" with or without it. The host is told of
    // changed codes, not of changed flags, so the count stays 0.
    EXPECT_TRUE (rig.session.withPedal);
    EXPECT_EQ (rig.host.changed, 0);
}

TEST (SetupPage, RefusedClickLeavesSessionAndTogglesAsTheyWere)
{
    SetupRig rig;
    rig.host.refusals = 1;
    const auto before = rig.session.TypeCode();
    rig.Click ("Pedal");
    EXPECT_EQ (rig.host.canChangeAsked, 1);
    EXPECT_EQ (rig.host.refused, 1);
    EXPECT_EQ (rig.host.changed, 0);
    EXPECT_EQ (rig.session.TypeCode(), before);
    // The framework has already switched the clicked radio on and its partner off when the page
    // asks. After a refusal the page must therefore set both back, not just leave the session
    // alone.
    EXPECT_TRUE (rig.Find ("Amp").getToggleState());
    EXPECT_FALSE (rig.Find ("Pedal").getToggleState());

    // The refusal is armed again for the second click, which tests the activity pair in the same
    // way as the type pair.
    rig.host.refusals = 1;
    rig.Click ("Edit/Add To Existing Tone Pack");
    EXPECT_EQ (rig.host.refused, 2);
    EXPECT_EQ (rig.session.activity, 0);
    EXPECT_TRUE (rig.Find ("New Tone Pack").getToggleState());
    EXPECT_FALSE (rig.Find ("Edit/Add To Existing Tone Pack").getToggleState());
}

TEST (SetupPage, NewActivityForgetsTheChosenPackThroughTheView)
{
    ncu::SESSION s;
    s.activity = 1;
    s.existingToneId = 7;
    s.loadedTitle = "Old";
    SetupRig rig (s);
    rig.Click ("New Tone Pack");
    EXPECT_EQ (rig.session.activity, 0);
    // Leaving the existing-pack activity must reset the id from 7 to 0, or the old pack would
    // still count as chosen in a new one.
    EXPECT_EQ (rig.session.existingToneId, 0);
    EXPECT_EQ (rig.host.changed, 1);
    EXPECT_TRUE (rig.Shows ("Amp"));
}

TEST (SetupPage, NotesPerTypeCode)
{
    struct CASE
    {
        const char* code;
        int count;
        const char* first;
        int warning; // index of the warning note, -1 none
    };
    // Expected note count, opening words and warning position. The last row is a code with no
    // notes: its count of 0 skips the loop, and its null first text skips the comparison.
    const CASE cases[] = {
        { "amp", 3, "Although the diagram shows an amp head", 1 },
        { "amp+pedal", 3, "Although the diagram shows an amp head", 1 },
        { "amp+cab", 3, "The amp, speaker cab, mic", 2 },
        { "amp+pedal+cab", 4, "The pedal, amp, speaker cab", 3 },
        { "pedal", 2, "The pedal is captured on its own", -1 },
        { "outboard", 3, "Outboard gear includes", -1 },
        { "experimental", 4, "Use this setup for any unconventional", -1 },
        { "amp+", 0, nullptr, -1 },
    };
    // One object serves all the cases, so SetType has to replace the former notes: going from
    // "experimental" to "amp+" must take the count from 4 to 0.
    ncu::SetupPage::NotesContent notes;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.code);
        notes.SetType (c.code);
        ASSERT_EQ (notes.GetNoteCount(), c.count);
        if (c.first != nullptr)
        {
            EXPECT_TRUE (notes.GetNote (0).GetText().startsWith (c.first));
        }
        for (int i = 0; i < c.count; ++i)
        {
            const auto& text = notes.GetNote (i).GetText();
            // The unit placeholder must have been filled in, and no note may still begin with an
            // exclamation mark.
            EXPECT_FALSE (text.contains ("{unit}"));
            EXPECT_FALSE (text.startsWithChar ('!'));
            const auto& para = notes.GetNote (i).GetParagraphText (0);
            ASSERT_GT (para.getNumAttributes(), 0);
            // Colour and font are read from the paragraph's first attribute, the one that covers
            // its opening words.
            const auto& first = para.getAttribute (0);
            if (i == c.warning)
            {
                // GetText still carries the ** marks, while the laid-out paragraph shows them as
                // bold. For "amp+pedal+cab" this branch is taken at index 3, the last of four
                // notes.
                EXPECT_TRUE (text.startsWith ("**") && text.endsWith ("**"));
                EXPECT_EQ (first.colour.getARGB(), ncu::SetupNotesContent::kWarningColour);
                EXPECT_TRUE (first.font.isBold());
            }
            else
            {
                EXPECT_EQ (first.colour.getARGB(), 0xff333333u);
            }
        }
    }
    notes.SetType ("outboard");
    EXPECT_TRUE (notes.GetNote (1).GetText().endsWith ("return levels to the " + CaptureUnitName() + "."));
    // Layout both returns the height needed at the given width and sets it on the component, so
    // the two must agree.
    const int height = notes.Layout (400);
    EXPECT_EQ (height, notes.getHeight());
    EXPECT_GT (height, 200);
}

TEST (SetupPage, SceneThreeTipPerTypeCode)
{
    const juce::String end = " Return to Scene 1 before starting a capture.";
    // The shared opening has no full stop, because some types continue the sentence with a clause
    // of their own. An unknown or empty type adds just "." and then the closing sentence.
    const juce::String b = "You can also use Scene 3 in the NAM Capture preset to send your guitar to the connected "
                           "gear at unity gain, so you can listen while you dial it in";
    EXPECT_EQ (ncu::SetupNotesContent::TipFor ("mystery"), b + "." + end);
    EXPECT_EQ (ncu::SetupNotesContent::TipFor (""), b + "." + end);
    EXPECT_EQ (ncu::SetupNotesContent::TipFor ("amp"),
               b + ", though listening to just an amp and a load box may sound harsh and direct with no speaker cab or "
                   "sim in the chain." + end);
    EXPECT_EQ (ncu::SetupNotesContent::TipFor ("outboard"),
               b + Utf8 (", though some outboard gear won\xe2\x80\x99t sound like a finished guitar tone on its own.") + end);
    // Once a cab is in the chain, adding a pedal makes no difference to the tip.
    EXPECT_EQ (ncu::SetupNotesContent::TipFor ("amp+cab"), ncu::SetupNotesContent::TipFor ("amp+pedal+cab"));
    EXPECT_TRUE (ncu::SetupNotesContent::TipFor ("amp+cab").endsWith ("to listen while you dial it in." + end));
    EXPECT_TRUE (ncu::SetupNotesContent::TipFor ("amp+pedal").contains ("it may sound harsh and direct." + end));
    EXPECT_TRUE (ncu::SetupNotesContent::TipFor ("pedal").contains ("connected pedal"));
    EXPECT_TRUE (ncu::SetupNotesContent::TipFor ("experimental").contains ("listen while you adjust it." + end));

    ncu::SetupPage::NotesContent notes;
    notes.SetType ("mystery");
    // An unknown type has no notes but still gets the general tip.
    EXPECT_EQ (notes.GetNoteCount(), 0);
    EXPECT_EQ (notes.GetTip().GetText(), b + "." + end);
}

TEST (SetupPage, DiagramFollowsTheUnitName)
{
    // Declared before the rig, so it is destroyed after it: the names return only once the page is
    // gone.
    RestoreNames restore;
    SetupRig rig;
    EXPECT_EQ (rig.page.DiagramName(), "diagram-amp");
    ncu::SetDeviceNames ("Kova9 Pro", "Kova9");
    // No Refresh is called here: DiagramName works from the current names and session when asked.
    // The unit name "Kova9" becomes the lower-case prefix "kova9-".
    EXPECT_EQ (rig.page.DiagramName(), "kova9-diagram-amp");
    rig.session.withCab = true;
    EXPECT_EQ (rig.page.DiagramName(), "kova9-diagram-amp+cab");
}

TEST (SetupPage, CtrlShiftPressOnTheBackgroundAsksForAudioSettings)
{
    SetupRig rig;
    const juce::ModifierKeys both (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier
                                   | juce::ModifierKeys::ctrlModifier);
    // The handler is called directly, so this covers its modifier test and not the routing of the
    // press. Shift alone or Ctrl alone must leave the count at 1.
    rig.page.mouseDown (mouse::At (rig.page, 30, 700, 1, both));
    EXPECT_EQ (rig.host.audioSettings, 1);
    rig.page.mouseDown (mouse::At (rig.page, 30, 700, 1, juce::ModifierKeys (juce::ModifierKeys::shiftModifier)));
    rig.page.mouseDown (mouse::At (rig.page, 30, 700, 1, juce::ModifierKeys (juce::ModifierKeys::ctrlModifier)));
    EXPECT_EQ (rig.host.audioSettings, 1);
}

TEST (SetupPage, NextFlashesApplyOnlyWhileItShows)
{
    SetupRig rig;
    auto& apply = rig.Find ("Apply Settings and Load Preset");
    rig.Find (Utf8 ("Next: Capture \xe2\x80\xba")).triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.next == 1; }));
    EXPECT_NE (ncu::FindFlash (apply), nullptr);

    // The session is prepared in a lambda run on the spot, so this second page starts with Apply
    // hidden. FlashNeeded then has nothing visible to flash and must add none.
    SetupRig applied ([] {
        ncu::SESSION s;
        s.settingsApplied = true;
        return s;
    }());
    applied.page.FlashNeeded();
    EXPECT_EQ (ncu::FindFlash (applied.Find ("Apply Settings and Load Preset")), nullptr);
}

TEST (SetupPage, ButtonsAndLinksReachTheirCallbacks)
{
    ncu::SESSION s;
    s.activity = 1;
    SetupRig rig (s);
    rig.Find (Utf8 ("Choose Tone Pack\xe2\x80\xa6")).triggerClick();
    rig.Find ("Apply Settings and Load Preset").triggerClick();
    // Both clicks are only posted above, so one wait covers the two counters.
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.choosePack == 1 && rig.host.applied == 1; }));
    rig.page.SetApplyEnabled (false);
    EXPECT_FALSE (rig.Find ("Apply Settings and Load Preset").isEnabled());

    for (auto* child : rig.page.getChildren())
        if (auto* text = dynamic_cast<ncu::FormattedText*> (child); text != nullptr && text->GetText().contains ("(settings)"))
        {
            // The callback must act on the link's name: "elsewhere" is ignored and "settings" is
            // passed on. The count of 1 below also shows that the text was found at all.
            text->onLinkClicked ("elsewhere");
            text->onLinkClicked ("settings");
        }
    EXPECT_EQ (rig.host.requiredSettings, 1);

    // With activity 1, a non-zero id counts as a chosen pack, which brings up the remove button
    // after Refresh.
    rig.session.existingToneId = 3;
    rig.page.Refresh();
    rig.Find (Utf8 ("\xc3\x97")).triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.removePack == 1; }));
    EXPECT_EQ (ncu::GetTip (rig.Find (Utf8 ("\xc3\x97"))), "Remove this Tone Pack");

    // Giving the first capture a status makes the session count as started, which is the state
    // that offers a new one.
    rig.session.captures[0].status = ncu::kNotTrained;
    rig.page.Refresh();
    rig.Find (Utf8 ("Start New Capture Session\xe2\x80\xa6")).triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.startNew == 1; }));
}

TEST (SetupPage, ApplyAnsweredLaterShowsTheAppliedLineOrLeavesApplyForAnotherTry)
{
    SetupRig rig;
    // While this text is set, the fake host answers an apply with a failure; clearing it lets the
    // next attempt succeed. The answer comes on a later turn, so the test waits for a message or
    // for the session's flag.
    rig.host.applyFails = "The device did not answer.";
    auto& apply = rig.Find ("Apply Settings and Load Preset");
    apply.triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.host.messages.size() == 1; }));
    EXPECT_TRUE (apply.isEnabled());
    EXPECT_TRUE (apply.isVisible());
    EXPECT_FALSE (rig.session.settingsApplied);

    rig.host.applyFails.clear();
    apply.triggerClick();
    ASSERT_TRUE (DispatchUntil ([&] { return rig.session.settingsApplied; }));
    EXPECT_FALSE (apply.isVisible());
    EXPECT_TRUE (rig.page.GetNotes().isVisible());
    // The reset link is found by its raw markup, and it must be showing once the settings are
    // applied. If no such text existed, the reset count below would stay 0.
    for (auto* child : rig.page.getChildren())
        if (auto* text = dynamic_cast<ncu::FormattedText*> (child); text != nullptr && text->GetText() == "[Reset](reset)")
        {
            EXPECT_TRUE (text->isVisible());
            text->onLinkClicked ("reset");
        }
    EXPECT_EQ (rig.host.reset, 1);
}

TEST (SetupPage, EachDiagramIsLabelledWithTheGearItsNotesSpeakOf)
{
    // Issue 116: the diagrams were unlabelled boxes, and the notes spoke of a load box the
    // picture did not show.
    struct CASE
    {
        int kind;
        bool pedal, cab;
        const char* gear; // the chain's labels after the unit, in order
    };
    // Pedal and cab flags are varied only for kind 0, the amp. Its chain ends in "Load Box"
    // without a cab, and in "Speaker Cab|Mic Preamp" with one.
    for (const auto& c : { CASE { 0, false, false, "Amp|Load Box" }, CASE { 0, true, false, "Pedal|Amp|Load Box" },
                           CASE { 0, false, true, "Amp|Speaker Cab|Mic Preamp" },
                           CASE { 0, true, true, "Pedal|Amp|Speaker Cab|Mic Preamp" }, CASE { 1, false, false, "Pedal" },
                           CASE { 2, false, false, "Outboard Gear" }, CASE { 3, false, false, "Your Gear" } })
    {
        SCOPED_TRACE (c.gear);
        SetupRig rig;
        rig.session.captureKind = c.kind;
        rig.session.withPedal = c.pedal;
        rig.session.withCab = c.cab;
        rig.page.Refresh();
        const auto labels = FindCaptureDiagramLabels (rig.page.DiagramName());
        juce::StringArray boxes;
        for (const auto& label : labels)
        {
            // Label boxes are given in the drawing's own 586 by 280 space, not in page pixels, and
            // must lie wholly inside it.
            EXPECT_TRUE (juce::Rectangle<float> (0, 0, 586, 280).contains (label.box)) << label.text;
            // Labels on the connecting lines are left out, as is the unit, which is checked below
            // to come first. What remains is the gear in chain order.
            if (! label.onLine && label.text != "{unit}")
                boxes.add (label.text);
        }
        ASSERT_FALSE (labels.empty());
        EXPECT_EQ (labels.front().text, "{unit}");
        EXPECT_EQ (boxes.joinIntoString ("|"), c.gear);

        bool notesSpeakOfALoadBox = false;
        const auto& notes = rig.page.GetNotes();
        for (int i = 0; i < notes.GetNoteCount(); ++i)
            notesSpeakOfALoadBox = notesSpeakOfALoadBox || notes.GetNote (i).GetText().containsIgnoreCase ("load box");
        // Compared for equality, so it fails both when the notes mention a load box that isn't
        // drawn and when one is drawn but never mentioned.
        EXPECT_EQ (notesSpeakOfALoadBox, boxes.contains ("Load Box"));

        // The words are painted: white appears only on the drawing's boxes with them.
        juce::Image shot (juce::Image::ARGB, rig.page.getWidth(), rig.page.getHeight(), true);
        {
            juce::Graphics g (shot);
            rig.page.paintEntireComponent (g, true);
        }
        const auto d = rig.page.GetDiagramBounds().toFloat();
        // Repeats the placement of the drawing: a 2 percent margin on each side, then centred and
        // scaled to fit. A 586 by 280 area shrinks to 562.56 by 268.8, so label boxes are scaled
        // by 0.96.
        const auto placed = d.reduced (0.02f * d.getWidth(), 0.02f * d.getHeight());
        const auto toPlaced = juce::RectanglePlacement (juce::RectanglePlacement::centred).getTransformToFit ({ 0, 0, 586, 280 }, placed);
        for (const auto& label : labels)
        {
            // The light background, at a brightness of about 0.95, would itself pass the 0.8
            // threshold, so the pixel count means something only for labels inside the drawn
            // boxes.
            if (label.onLine)
                continue;
            const auto box = label.box.transformedBy (toPlaced).toNearestInt();
            int white = 0;
            for (int y = box.getY(); y < box.getBottom(); ++y)
                for (int x = box.getX(); x < box.getRight(); ++x)
                    white += shot.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;
            EXPECT_GT (white, 20) << label.text;
        }
    }
}
