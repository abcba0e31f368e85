/*
 * Checks how EditorOverview writes a preset status into labels it does not own, and how edits of
 * those labels go back to the device as renames. SetLabels connects the labels, Update fills them
 * from a status or clears them for null, and SetEnabled closes an open name editor. The tests with
 * a rig also follow renames into the device manager's operations and the perform view's effect on
 * the controls. Since the overview keeps pointers, labels have to outlive it or be detached with
 * an empty SetLabels.
 */
#include "editor/block/EditorOverview.h"

#include "support/EditorToolsRig.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{
/** The overview's eighteen labels, handed to the editor for the test's life. */
struct OverviewLabels
{
    OverviewLabels()
    {
        // The set holds addresses of this object's own members, so it is valid only as long as
        // this object stays where it is.
        labels.presetNumber = &presetNumber;
        labels.presetName = &presetName;
        for (size_t i = 0; i < 8; ++i)
        {
            labels.sceneNumbers[i] = &sceneNumbers[i];
            labels.sceneNames[i] = &sceneNames[i];
        }
    }

    juce::Label presetNumber, presetName, sceneNumbers[8], sceneNames[8];
    EditorOverview::LABELS labels;
};

/** A window holding one label, so that its text editor can open; the label is taken
    back before either goes. */
struct OnScreen
{
    explicit OnScreen (juce::Label& label) : m_label (label)
    {
        m_host.setBounds (0, 0, 200, 40);
        label.setBounds (0, 0, 200, 20);
        m_host.addAndMakeVisible (label);
        // A label's text editor needs a real window to take the focus, so the host becomes a
        // temporary desktop window.
        m_host.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        m_host.setVisible (true);
    }
    // The label belongs to the test and outlives this window, so it is unhooked before the host
    // goes.
    ~OnScreen() { m_host.removeChildComponent (&m_label); }

    juce::Component m_host;
    juce::Label& m_label;
};

PRESET_STATUS Status (int preset, const char* name)
{
    PRESET_STATUS s;
    s.preset = preset;
    std::strncpy (s.name, name, sizeof (s.name));
    // The spaces around each name are deliberate: "  Scene Name 3  " has to appear as "Scene Name
    // 3", which proves the trimming.
    for (int i = 0; i < 8; ++i)
        std::snprintf (s.sceneNames[i], sizeof (s.sceneNames[i]), "  Scene Name %d  ", i + 1);
    return s;
}
} // namespace

TEST (EditorOverview, ShowsThePresetAndItsScenes)
{
    OverviewLabels l;
    EditorOverview overview;
    overview.SetLabels (l.labels);
    auto status = Status (7, " Clean Lead ");
    status.sceneNames[4][0] = (char) 0x80; // an empty slot
    overview.Update (&status);
    // The number is padded to three digits, so 7 reads 007.
    EXPECT_EQ (l.presetNumber.getText(), "Preset 007:");
    EXPECT_EQ (l.presetName.getText(), "Clean Lead");
    EXPECT_EQ (l.sceneNumbers[2].getText(), "Scene 3:");
    EXPECT_EQ (l.sceneNames[2].getText(), "Scene Name 3");
    EXPECT_EQ (l.sceneNames[4].getText(), "") << "the label's empty text shows";

    // Without a status every label is cleared, but a scene name becomes a single space instead of
    // an empty text, as the last check here shows.
    overview.Update (nullptr);
    EXPECT_EQ (l.presetNumber.getText(), "");
    EXPECT_EQ (l.presetName.getText(), "");
    EXPECT_EQ (l.sceneNumbers[0].getText(), "");
    EXPECT_EQ (l.sceneNames[0].getText(), " ");
}

TEST (EditorOverview, AfterUnchangedUpdatesEveryChangeStillShows)
{
    // Issue 45: an unchanged status makes no texts; nothing may go stale for it.
    OverviewLabels l;
    EditorOverview overview;
    overview.SetLabels (l.labels);
    auto status = Status (7, "Clean");
    OverviewLabels other;
    struct Step
    {
        const char* what;
        // Each step changes the shared status and returns what is to be shown, possibly null. The
        // captures are by reference, so edits add up: the name set to "Lead" in the third step is
        // still expected in the later ones.
        std::function<const PRESET_STATUS*()> change;
        juce::Label* label;
        const char* text;
    };
    const Step steps[] = {
        { "first", [&] { return &status; }, &l.presetName, "Clean" },
        { "preset number", [&] { status.preset = 8; return &status; }, &l.presetNumber, "Preset 008:" },
        { "preset name", [&] { std::strcpy (status.name, "Lead"); return &status; }, &l.presetName, "Lead" },
        { "last scene name", [&] { std::strcpy (status.sceneNames[7], "Outro"); return &status; }, &l.sceneNames[7], "Outro" },
        { "no status", [] { return nullptr; }, &l.presetName, "" },
        { "the same status again", [&] { return &status; }, &l.presetName, "Lead" },
        // A rename the device did not take: its own name comes back.
        { "a name typed", [&] { l.presetName.setText ("Typed", juce::sendNotificationSync); return &status; },
          &l.presetName, "Lead" },
        { "other labels", [&] { overview.SetLabels (other.labels); return &status; }, &other.sceneNames[7], "Outro" },
    };
    for (const auto& step : steps)
    {
        // The change is made once and then shown three times, so the repeats run with nothing new
        // and must not disturb the text.
        const auto* shown = step.change();
        for (int i = 0; i < 3; ++i)
            overview.Update (shown);
        EXPECT_EQ (step.label->getText(), step.text) << step.what;
    }
    // The new labels get everything, not just what changed last: the number was set to 8 long
    // before they were connected.
    EXPECT_EQ (other.presetNumber.getText(), "Preset 008:");
    // The second set of labels is declared after the overview and so destroyed before it;
    // detaching keeps the overview from holding pointers to labels that are gone.
    overview.SetLabels ({});
}

TEST (EditorOverview, ANameBeingTypedIsKept)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "a label's editor opens on the screen only";
    OverviewLabels l;
    OnScreen host (l.sceneNames[2]);
    EditorOverview overview;
    overview.SetLabels (l.labels);
    auto status = Status (1, "First");
    overview.Update (&status);
    l.sceneNames[2].showEditor();
    ASSERT_TRUE (l.sceneNames[2].isBeingEdited());
    // Typed into the open editor without a change message, so the label's own text is still the
    // old one.
    l.sceneNames[2].getCurrentTextEditor()->setText ("Typing", false);
    std::strcpy (status.sceneNames[2], "Changed On Device");
    std::strcpy (status.sceneNames[3], "Other");
    // Two names change in the status, but only the label being edited may hold its update back;
    // its neighbour must follow at once.
    overview.Update (&status);
    // Passing true reads the open editor's content instead of the label's stored text.
    EXPECT_EQ (l.sceneNames[2].getText (true), "Typing");
    EXPECT_EQ (l.sceneNames[3].getText(), "Other");
    overview.Update (nullptr);
    EXPECT_FALSE (l.sceneNames[2].isBeingEdited()) << "no status: the editor closes, discarding";
    EXPECT_EQ (l.sceneNames[2].getText(), " ");
}

TEST (EditorOverview, DisablingClosesANameEditorDroppingWhatWasTyped)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "a label's editor opens on the screen only";
    OverviewLabels l;
    OnScreen host (l.presetName);
    EditorToolsRig r;
    EditorOverview overview;
    // With a device manager connected, a rename caused by closing the editor would be visible in
    // its operations, which is what the empty text below rules out.
    overview.SetDeviceManager (&r.dm);
    overview.SetLabels (l.labels);
    auto status = Status (1, "First");
    overview.Update (&status);
    l.presetName.showEditor();
    ASSERT_TRUE (l.presetName.isBeingEdited());
    l.presetName.getCurrentTextEditor()->setText ("Typing", false);

    // Closing has to discard: if it committed instead, the label would read "Typing" and a rename
    // would go out.
    overview.SetEnabled (false);
    EXPECT_FALSE (l.presetName.isBeingEdited());
    EXPECT_EQ (l.presetName.getText(), "First");
    EXPECT_FALSE (l.presetName.isEnabled());
    EXPECT_FALSE (l.sceneNumbers[7].isEnabled());
    EXPECT_TRUE (r.dm.m_opSetPresetName.m_text.isEmpty()) << "nothing renamed";
    overview.SetEnabled (true);
    EXPECT_TRUE (l.presetName.isEnabled());
    EXPECT_TRUE (l.sceneNames[0].isEnabled());
}

TEST (EditorOverview, RenamesGoToTheDeviceTrimmed)
{
    OverviewLabels l;
    EditorToolsRig r;
    r.editor->GetOverview().SetLabels (l.labels);
    r.editor->UpdatePresetLabels();
    // The synchronous notification runs the label's listeners inside this call, so the operation
    // can be inspected on the next line. The value 2 is the scene's index counted from 0.
    l.sceneNames[2].setText ("  Chorus Part  ", juce::sendNotificationSync);
    EXPECT_EQ (r.dm.m_opSetSceneName.m_value, 2);
    EXPECT_EQ (r.dm.m_opSetSceneName.m_text, "Chorus Part");
    l.presetName.setText (" New Name\t", juce::sendNotificationSync);
    EXPECT_EQ (r.dm.m_opSetPresetName.m_text, "New Name");
    r.editor->GetOverview().SetLabels ({});
}

TEST (EditorOverview, PerformViewTurnsClickToEditOffUnlessShiftIsHeld)
{
    EditorToolsRig r;
    bool shift = false;
    // The source reads the local variable by reference, so the loop below can press and release
    // shift just by assigning it.
    r.editor->SetShiftSource ([&] { return shift; });
    juce::Component warning;
    VEXLLabelComponent arrow;
    // Six different roles, of which the perform view may replace the first alone; the red third
    // colour is checked later to prove that the others survive.
    arrow.SetStateColours (juce::Colours::white, juce::Colours::black, juce::Colours::red, juce::Colours::black,
                           juce::Colours::green, juce::Colours::black);
    r.editor->SetPerformViews (&arrow, juce::Colours::white, juce::Colours::orange, &warning);
    r.editor->SelectBlock (kAmp, false);
    ASSERT_FALSE (r.editor->GetControls().empty());

    struct Step
    {
        bool panel, shift;
        bool clickToEdit, warning;
        juce::Colour arrowText;
    };
    // Click-to-edit is off only in the perform view without shift, whereas the warning and the
    // orange arrow ignore shift. Returning to the first combination at the end shows that nothing
    // sticks.
    const Step steps[] = {
        { false, false, true, false, juce::Colours::white },
        { true, false, false, true, juce::Colours::orange },
        { true, true, true, true, juce::Colours::orange },
        { true, false, false, true, juce::Colours::orange },
        { false, false, true, false, juce::Colours::white }, // leaving perform view restores everything
    };
    for (const auto& s : steps)
    {
        r.shell.performVisible = s.panel;
        shift = s.shift;
        r.editor->UpdatePerformState();
        for (const auto& c : r.editor->GetControls())
            EXPECT_EQ (c->IsClickToEdit(), s.clickToEdit) << s.panel << s.shift;
        EXPECT_EQ (warning.isVisible(), s.warning) << s.panel << s.shift;
        juce::Colour c[6];
        ASSERT_TRUE (arrow.GetStateColours (c[0], c[1], c[2], c[3], c[4], c[5]));
        EXPECT_EQ (c[0], s.arrowText);
        EXPECT_EQ (c[2], juce::Colours::red) << "the other state colours stay";
    }
    r.shell.performVisible = true;
    // The perform view stays on here, so only the missing block can hide the warning.
    r.editor->SelectBlock (0, false);
    r.editor->UpdatePerformState();
    EXPECT_FALSE (warning.isVisible()) << "no block edited";
}
