/*
 * Checks the five preference pages one by one: what a control writes to the settings, which
 * command or device call it sends, and what it shows afterwards. Tests set up the rig's settings
 * and ports, show the dialog so that the pages exist, and then fetch a page by its category index.
 * Menus and folder choosers are answered from scripts prepared before the click. Painted buttons
 * are pressed through the message loop, and device progress is played by number codes, where a
 * begin code disables controls and an end code enables them.
 */
#include "support/DispatchUntil.h"
#include "support/PreferencesRig.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "tools/preferences/PrefsCabImport.h"
#include "tools/preferences/PrefsCacheContent.h"
#include "tools/preferences/PrefsGeneralContent.h"
#include "tools/preferences/PrefsPromptsContent.h"
#include "tools/preferences/PrefsWorkspaceContent.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

using PreferencesWidgets::TextOfDropDown;

namespace
{
/** The emulator's ports beside the default name, both open on the default. */
struct PortsRig : PreferencesRig
{
    // The base has already made the dialog, but its pages are built at the first show. Setting
    // names and ports before ShowDialog is therefore early enough for the page to read them.
    PortsRig()
    {
        ports.inputs = ports.outputs = { "Vortane III", "Vortane III Emulator" };
        settings.m_midiIn = settings.m_midiOut = "Vortane III Emulator";
        ports.inOpen = ports.outOpen = true;
        dialog->ShowDialog();
    }
    // Valid once the constructor has shown the dialog, as the page does not exist before.
    PrefsGeneralContent& General() { return PageAt<PrefsGeneralContent> (0); }
};

/** Presses a painted button as the mouse would and waits for its change to arrive. */
void Press (VEXLPaintedButton& button, const std::function<bool()>& arrived)
{
    button.triggerClick();
    ASSERT_TRUE (DispatchUntil (arrived));
}
} // namespace

// General: ports --------------------------------------------------------------------------

TEST (PrefsGeneralContent, PortMenuListsNoneASeparatorThenThePortsInListOrder)
{
    PortsRig rig;
    ScriptedPopupMenus menus;
    menus.Dismiss();
    rig.General().buttonClicked (rig.General().GetMidiInButton());
    const auto& items = menus.Items (0);
    ASSERT_EQ (items.size(), 4u);
    // JUCE reports a dismissed menu as 0, so none needs an id of its own that is neither 0 nor a
    // port's.
    EXPECT_EQ (items[0].itemId, -1);
    EXPECT_EQ (items[0].text, "<< none >>");
    EXPECT_TRUE (items[1].isSeparator);
    // A port's id is its list index plus 1: index 0 gives 1 and index 1 gives 2.
    EXPECT_EQ (items[2].itemId, 1);
    EXPECT_EQ (items[2].text, "Vortane III");
    EXPECT_EQ (items[3].itemId, 2);
    EXPECT_EQ (items[3].text, "Vortane III Emulator");
    // The current port is not ticked, although the settings name one that is in the list.
    for (const auto& item : items)
        EXPECT_FALSE (item.isTicked);
    EXPECT_EQ (menus.Target (0), rig.General().GetMidiInButton());
    EXPECT_TRUE (rig.commands.commands.empty()) << "a dismissed menu changes nothing";
    EXPECT_EQ (rig.settings.m_midiIn, "Vortane III Emulator");
    EXPECT_EQ (TextOfDropDown (rig.General().GetMidiInButton()), "Vortane III Emulator");
    EXPECT_TRUE (rig.General().GetMidiInCheck()->isVisible());

    // The list changes while the page is open, so the next menu shows whether the ports are asked
    // for at each click or kept from the show.
    rig.ports.outputs.clear();
    menus.Dismiss();
    rig.General().buttonClicked (rig.General().GetMidiOutButton());
    ASSERT_EQ (menus.Items (1).size(), 2u) << "no ports: only none and the separator";
    EXPECT_TRUE (menus.Items (1)[1].isSeparator);
}

TEST (PrefsGeneralContent, NoneClosesTheInputAndHidesItsCheckWhileTheOutputStays)
{
    PortsRig rig;
    ScriptedPopupMenus menus;
    menus.Choose (-1);
    rig.General().buttonClicked (rig.General().GetMidiInButton());
    // None is stored as this visible text, not as an empty name. An empty name means that nothing
    // was chosen yet and shows a prompt instead.
    EXPECT_EQ (rig.settings.m_midiIn, "<< none >>");
    // 1406 is the input's command and 1407 the output's. Sending just the first is what leaves the
    // output open, with its name and check.
    EXPECT_EQ (rig.commands.commands, std::vector<int> { 1406 });
    EXPECT_FALSE (rig.ports.inOpen);
    EXPECT_TRUE (rig.ports.outOpen);
    EXPECT_EQ (TextOfDropDown (rig.General().GetMidiInButton()), "<< none >>");
    EXPECT_FALSE (rig.General().GetMidiInCheck()->isVisible());
    EXPECT_TRUE (rig.General().GetMidiOutCheck()->isVisible());
    EXPECT_EQ (rig.settings.m_midiOut, "Vortane III Emulator");
}

TEST (PrefsGeneralContent, TheOpenPortChosenAgainIsReopenedAndKeepsItsCheck)
{
    PortsRig rig;
    ScriptedPopupMenus menus;
    // Id 2 is the second port, the one the rig already has open. The command must be sent even
    // though the name does not change, so that choosing a port again reopens it.
    menus.Choose (2);
    rig.General().buttonClicked (rig.General().GetMidiOutButton());
    EXPECT_EQ (rig.commands.commands, std::vector<int> { 1407 });
    EXPECT_EQ (rig.settings.m_midiOut, "Vortane III Emulator");
    EXPECT_TRUE (rig.General().GetMidiOutCheck()->isVisible());
}

TEST (PrefsGeneralContent, ResetPortsOnTheDefaultsStillReopensInputThenOutput)
{
    PortsRig rig;
    // The stored names equal the defaults before the reset, so a reset that acted only on a
    // changed name would send nothing here.
    rig.settings.m_midiIn = rig.settings.m_midiOut = "Vortane III";
    rig.General().UpdateControls();
    rig.General().ResetPorts();
    // The order counts as well as the content: input first, then output.
    EXPECT_EQ (rig.commands.commands, (std::vector<int> { 1406, 1407 }));
    EXPECT_EQ (rig.settings.m_midiIn, "Vortane III");
    EXPECT_TRUE (rig.ports.inOpen && rig.ports.outOpen);

    // From other names, through the button's own click.
    rig.settings.m_midiIn = rig.settings.m_midiOut = "Vortane III Emulator";
    rig.General().UpdateControls();
    // The command list is not cleared in between: two entries from the direct reset and two from
    // this click make 4.
    Press (*rig.General().GetResetButton(), [&] { return rig.commands.commands.size() == 4; });
    EXPECT_EQ (TextOfDropDown (rig.General().GetMidiInButton()), "Vortane III");
    EXPECT_EQ (TextOfDropDown (rig.General().GetMidiOutButton()), "Vortane III");
    EXPECT_TRUE (rig.General().GetMidiInCheck()->isVisible() && rig.General().GetMidiOutCheck()->isVisible());
}

TEST (PrefsGeneralContent, EmptyPortNamesAskForAPortAndChecksFollowTheTransport)
{
    PreferencesRig rig;
    // Emptied before the show, so the page's first reading already meets empty names.
    rig.settings.m_midiIn = rig.settings.m_midiOut = {};
    rig.ports.inOpen = true;
    rig.dialog->ShowDialog();
    auto& general = rig.PageAt<PrefsGeneralContent> (0);
    EXPECT_EQ (TextOfDropDown (general.GetMidiInButton()), "Select an Input Port");
    EXPECT_EQ (TextOfDropDown (general.GetMidiOutButton()), "Select an Output Port");
    // The check shows for an open port even though no name is stored: it follows the port's state,
    // not the setting.
    EXPECT_TRUE (general.GetMidiInCheck()->isVisible());
    EXPECT_FALSE (general.GetMidiOutCheck()->isVisible());
    rig.ports.inOpen = false;
    rig.ports.outOpen = true;
    // The port flags are plain fields of the rig, so the page has to be told to read them again.
    rig.dialog->RefreshPages();
    EXPECT_FALSE (general.GetMidiInCheck()->isVisible());
    EXPECT_TRUE (general.GetMidiOutCheck()->isVisible());
}

// Workspace -----------------------------------------------------------------------------------

TEST (PrefsWorkspaceContent, AChosenFolderIsStoredAndShownAndTheLibraryLoadsAgainEvenForTheSameFolder)
{
    PreferencesRig rig;
    ScriptedDialogs dialogs;
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsWorkspaceContent> (1);
    // Both folders lie inside the rig's temporary folder, so no real folder of the user is named.
    const auto snapshots = rig.temp / "snaps", library = rig.temp / "lib";

    // The answer must be in place before the press, as an unscripted chooser counts as cancelled.
    dialogs.ChooseNext (snapshots);
    Press (*page.GetButton (PrefsWorkspaceContent::kSnapshots), [&] { return dialogs.GetShown().size() == 1; });
    EXPECT_EQ (dialogs.GetShown()[0].title, "Please choose the directory where Snapshots will be stored.");
    EXPECT_EQ (rig.settings.m_snapshotsDir, snapshots.getFullPathName());
    EXPECT_EQ (page.GetFolderBox (PrefsWorkspaceContent::kSnapshots)->getText(), snapshots.getFullPathName());
    // Storing the snapshots folder must not start a library load. The empty list also gives the
    // loop below its starting count of 0.
    EXPECT_TRUE (rig.device.calls.empty());

    // Round 1 stores the library folder and round 2 picks the same one again. The calls must
    // number 1 and then 2, so the load may not depend on the path having changed.
    for (int round = 1; round <= 2; ++round)
    {
        dialogs.ChooseNext (library);
        page.Browse (PrefsWorkspaceContent::kLibrary);
        EXPECT_EQ (rig.settings.m_blocksDefsDir, library.getFullPathName());
        EXPECT_EQ (rig.device.calls.size(), (size_t) round) << "the same folder again loads again";
        EXPECT_EQ (rig.device.calls.back(), "LibraryLoad");
    }
    EXPECT_EQ (page.GetFolderBox (PrefsWorkspaceContent::kLibrary)->getText(), library.getFullPathName());
    // The box takes no typing, so a folder cannot be changed there without the chooser and the
    // load that follows it.
    EXPECT_TRUE (page.GetFolderBox (PrefsWorkspaceContent::kLibrary)->isReadOnly());
}

TEST (PrefsWorkspaceContent, ACancelledChooserChangesNothing)
{
    PreferencesRig rig;
    ScriptedDialogs dialogs; // nothing scripted: cancelled
    rig.settings.m_templatesDir = (rig.temp / "templates").getFullPathName();
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsWorkspaceContent> (1);
    // Templates has a stored value that must survive. Library is included because a cancelled
    // choice must not start a load either.
    for (auto folder : { PrefsWorkspaceContent::kTemplates, PrefsWorkspaceContent::kLibrary })
        page.Browse (folder);
    // Two choosers did open, so the unchanged values below come from the cancelling and not from a
    // Browse that did nothing.
    EXPECT_EQ (dialogs.GetShown().size(), 2u);
    EXPECT_EQ (rig.settings.m_templatesDir, (rig.temp / "templates").getFullPathName());
    EXPECT_EQ (page.GetFolderBox (PrefsWorkspaceContent::kTemplates)->getText(), rig.settings.m_templatesDir);
    EXPECT_TRUE (rig.device.calls.empty());
}

TEST (PrefsWorkspaceContent, ShowOpensTheSettingsFolderOnlyWhenItExists)
{
    PreferencesRig rig;
    rig.settings.m_effectDefsDir = (rig.temp / "not yet made").getFullPathName();
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsWorkspaceContent> (1);
    // The stored path is shown even though the folder is missing; existence matters only for
    // opening it.
    EXPECT_EQ (page.GetFolderBox (PrefsWorkspaceContent::kSettings)->getText(), rig.settings.m_effectDefsDir);
    page.ShowSettingsFolder();
    EXPECT_TRUE (rig.revealed.empty());

    // The page is not refreshed after this change, so its box was last filled with the missing
    // folder. Revealing the new one shows that the press uses the setting and not the displayed
    // text.
    rig.settings.m_effectDefsDir = rig.temp.Get().getFullPathName();
    Press (*page.GetButton (PrefsWorkspaceContent::kSettings), [&] { return ! rig.revealed.empty(); });
    ASSERT_EQ (rig.revealed.size(), 1u);
    EXPECT_EQ (rig.revealed[0], rig.temp.Get());
}

// Refresh ---------------------------------------------------------------------------------------

TEST (PrefsCacheContent, EachRefreshDisablesTheButtonsAndItsEndShowsItsBubbleBesideItsButton)
{
    // One refresh from press to confirmation: the device call it makes, the codes that begin and
    // end it, and the bubble text shown at the end.
    struct CASE
    {
        PrefsCacheContent::Refresh refresh;
        const char* call;
        int begin, end;
        const char* text;
    };
    const CASE cases[] = {
        { PrefsCacheContent::kPresetNames, "RefreshPresetNames", 19, 20, "Preset names refreshed." },
        { PrefsCacheContent::kCabNames, "RefreshCabinetNames(false)", 21, 22, "Cab names refreshed." },
        { PrefsCacheContent::kBlockDefinitions, "QueryAllParamDefinitions", 15, 16, "Block Definition file refreshed." },
    };
    PreferencesRig rig;
    // With a port closed the buttons would open disabled, and the first press could not work.
    rig.ports.inOpen = rig.ports.outOpen = true;
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsCacheContent> (2);
    // True only if all refresh buttons are in the given state, since one running refresh has to
    // block the others too.
    auto buttonsEnabled = [&] (bool enabled)
    {
        for (int i = 0; i < PrefsCacheContent::kNumRefreshes; ++i)
            if (page.GetButton ((PrefsCacheContent::Refresh) i)->isEnabled() != enabled)
                return false;
        return true;
    };
    for (const auto& c : cases)
    {
        auto* button = page.GetButton (c.refresh);
        ASSERT_NE (button, nullptr);
        EXPECT_EQ (button->GetName(), "Refresh");
        // Cleared for each row, so the comparison below sees the calls of this press alone.
        rig.device.calls.clear();
        Press (*button, [&] { return ! rig.device.calls.empty(); });
        EXPECT_EQ (rig.device.calls, std::vector<juce::String> { c.call });
        EXPECT_TRUE (buttonsEnabled (true)) << "the begin disables, not the press";
        // For the cab names, code 21 disables the buttons, and 22 enables them and raises the
        // bubble. Between the press and code 21 they stay enabled, because the page follows the
        // device and not its own click.
        rig.device.Tell (c.begin);
        EXPECT_TRUE (buttonsEnabled (false)) << c.call;
        rig.device.Tell (c.end);
        EXPECT_TRUE (buttonsEnabled (true)) << c.call;
        EXPECT_EQ (page.GetLastBubbleText(), c.text);
        // The end code carries no button, so the page must find the matching one itself.
        EXPECT_EQ (page.GetLastBubbleTarget(), button);
        EXPECT_TRUE (page.GetBubble().isVisible());
    }
    // The skin asks for yellow on dark for 4000 ms; the page keeps its own look.
    EXPECT_EQ (page.GetBubbleStyle().text, juce::Colour (0xff000000));
    EXPECT_EQ (page.GetBubbleStyle().background, juce::Colour (0xffffffff));
    EXPECT_EQ (page.GetBubbleStyle().displayMs, 2000);
    // The style above is what the page asked for; this is the colour the bubble component really
    // holds.
    EXPECT_EQ (page.GetBubble().findColour (juce::BubbleComponent::backgroundColourId), juce::Colour (0xffffffff));
}

// Issue 138: the bubble stood below its button, over the next row's heading.
TEST (PrefsCacheContent, EachRefreshsBubbleCoversNoHeadingNotesOrOtherButton)
{
    // The end codes in the order of the Refresh values, since i indexes both: 20 for preset names,
    // 22 for cab names and 16 for block definitions.
    const int ends[] = { 20, 22, 16 };
    PreferencesRig rig;
    rig.ports.inOpen = rig.ports.outOpen = true;
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsCacheContent> (2);
    for (int i = 0; i < PrefsCacheContent::kNumRefreshes; ++i)
    {
        auto* button = page.GetButton ((PrefsCacheContent::Refresh) i);
        ASSERT_NE (button, nullptr);
        // Neither a press nor a begin comes first: the end code alone is enough to raise the
        // bubble.
        rig.device.Tell (ends[i]);
        ASSERT_TRUE (page.GetBubble().isVisible());
        // What the bubble paints: its box inside the margin the framework leaves round it.
        const auto box = page.GetBubble().getBounds().reduced (15);
        EXPECT_TRUE (page.getLocalBounds().contains (box)) << i;
        int others = 0;
        for (auto* child : page.getChildren())
        {
            // The bubble is itself a child of the page and would always meet its own box. The
            // button it points at is left out too, as the bubble belongs to it.
            if (child == &page.GetBubble() || child == button || ! child->isVisible())
                continue;
            ++others;
            EXPECT_FALSE (box.intersects (child->getBounds()))
                << i << ": the bubble at " << box.toString() << " covers " << child->getName() << " at "
                << child->getBounds().toString();
        }
        // Without this count the loop would also pass on a page that had lost its widgets.
        EXPECT_GE (others, 8) << "the headings, notes and the other buttons";
    }
}

TEST (PrefsCacheContent, ARefreshsBeginAndEndPostedTogetherAreEachTaken)
{
    PreferencesRig rig;
    rig.ports.inOpen = rig.ports.outOpen = true;
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsCacheContent> (2);
    auto* button = page.GetButton (PrefsCacheContent::kCabNames);
    ASSERT_NE (button, nullptr);
    // The end is posted before the begin is told: the begin still disables, the end still
    // confirms.
    rig.device.events.Post (DeviceEventOfCode (21));
    // Both events are queued before either is delivered. A page that looked only at the newest
    // event would miss code 21 and never disable its buttons.
    rig.device.events.Post (DeviceEventOfCode (22));
    // Delivers a single event, which leaves room to check the state between the begin and the end.
    ASSERT_TRUE (rig.device.events.DeliverNext());
    EXPECT_FALSE (button->isEnabled());
    EXPECT_FALSE (rig.dialog->GetCategoryLabel (0)->isEnabled()) << "the dialog takes the begin too";
    ASSERT_TRUE (rig.device.events.DeliverNext());
    EXPECT_TRUE (button->isEnabled());
    EXPECT_TRUE (rig.dialog->GetCategoryLabel (0)->isEnabled());
    EXPECT_EQ (page.GetLastBubbleText(), "Cab names refreshed.");
    EXPECT_EQ (page.GetLastBubbleTarget(), button);
}

TEST (PrefsCacheContent, WithEitherPortClosedTheButtonsOpenDisabled)
{
    // Pass 0 closes the input and pass 1 the output, each with the other port open, so one closed
    // port is shown to be enough.
    for (int closed = 0; closed < 2; ++closed)
    {
        // A new rig for each pass, because the state of the buttons at the first show is what
        // matters.
        PreferencesRig rig;
        rig.ports.inOpen = closed != 0;
        rig.ports.outOpen = closed == 0;
        rig.dialog->ShowDialog();
        auto& page = rig.PageAt<PrefsCacheContent> (2);
        for (int i = 0; i < PrefsCacheContent::kNumRefreshes; ++i)
            EXPECT_FALSE (page.GetButton ((PrefsCacheContent::Refresh) i)->isEnabled()) << closed << " " << i;
        rig.ports.inOpen = rig.ports.outOpen = true;
        // Reading the pages again is enough to enable the buttons once both ports are open; no
        // device code is needed.
        rig.dialog->RefreshPages();
        EXPECT_TRUE (page.GetButton (PrefsCacheContent::kCabNames)->isEnabled());
    }
}

TEST (PrefsCacheContent, NotesComeFromTheLanguageTexts)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsCacheContent> (2);
    // Notes are looked up by the same Refresh value as the buttons, so each text must belong to
    // its own row.
    EXPECT_EQ (page.GetNotes (PrefsCacheContent::kPresetNames)->getText(),
               "Select the Refresh button below to refresh all preset names from the Vortane III.");
    EXPECT_EQ (page.GetNotes (PrefsCacheContent::kCabNames)->getText(),
               "Select the Refresh button below to refresh User and Scratchpad Cab names from the Vortane III.");
}

// Options ----------------------------------------------------------------------------------------

TEST (PrefsPromptsContent, EveryBoxOfTheBuiltInSkinWritesItsKeyAtOnce)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsPromptsContent> (3);
    EXPECT_EQ (page.GetNumCheckBoxes(), 12);
    const auto& rows = PrefsPromptsContent::Rows();
    // The first twelve rows are the ones the built-in skin names. Rows for boxes that only other
    // skins name come after them, so the bound must not become the size of the table.
    for (size_t i = 0; i < 12; ++i)
    {
        auto* box = page.GetCheckBox (rows[i].widget);
        ASSERT_NE (box, nullptr) << rows[i].widget;
        // A reference into the rig's settings, so it follows what the box writes. The starting
        // value needs the copy below.
        auto& value = rows[i].setting (rig.settings);
        EXPECT_EQ (box->getToggleState(), value) << rows[i].widget;
        const bool before = value;
        // The synchronous notification runs the page's handler before the call returns, so the
        // setting can be checked at once without dispatching messages.
        box->setToggleState (! before, juce::sendNotificationSync);
        EXPECT_EQ (value, ! before) << rows[i].widget;
        box->setToggleState (before, juce::sendNotificationSync);
        EXPECT_EQ (value, before) << rows[i].widget;
        EXPECT_EQ (box->getX(), 26);
        // The first box stands apart at 8 and the others follow 32 apart from 43. The last, i =
        // 11, is at 43 + 32 * 10 = 363.
        EXPECT_EQ (box->getY(), i == 0 ? 8 : 43 + 32 * ((int) i - 1));
    }
    EXPECT_EQ (page.GetCheckBox ("checkShowTooltips")->getButtonText(), "Show tooltips when the mouse hovers over buttons.");
    // Asking for a widget the skin does not name gives null, so callers must check before using
    // it.
    EXPECT_EQ (page.GetCheckBox ("checkExportStripGlobals"), nullptr);
    EXPECT_EQ (page.GetNote ("generalNotes"), nullptr);
}

TEST (PrefsPromptsContent, TheTooltipBoxSwitchesTheTooltipsAtOnce)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    auto* box = rig.PageAt<PrefsPromptsContent> (3).GetCheckBox ("checkShowTooltips");
    ASSERT_TRUE (box->getToggleState());
    box->setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (rig.settings.m_showTooltips);
    // The same command goes out for off and on, so it carries no state; the setting is already
    // written when this check runs.
    EXPECT_EQ (rig.commands.commands, std::vector<int> { 1408 });
    box->setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (rig.settings.m_showTooltips);
    EXPECT_EQ (rig.commands.commands, (std::vector<int> { 1408, 1408 }));
    // Another box as a contrast: it is switched too, but the list must stay at the two tooltip
    // entries.
    rig.PageAt<PrefsPromptsContent> (3).GetCheckBox ("checkPromptEdited")->setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (rig.commands.commands.size(), 2u) << "only the tooltips need the command target";
}

TEST (PrefsPromptsContent, TheFourExtraWidgetsAppearOnlyWhenASkinNamesThem)
{
    PreferencesRig rig ([] (juce::XmlElement& skin)
    {
        auto* prompts = skin.getChildByName ("PreferencesPrompts");
        for (auto [name, y] : { std::pair<const char*, int> { "generalNotes", 400 }, { "checkExportStripGlobals", 420 },
                                { "notesExportStripGlobals", 440 }, { "checkSnapshotStripGlobals", 480 },
                                { "checkAllowMoreThanOneInstance", 500 } })
        {
            auto* e = prompts->createNewChildElement ("Widget");
            e->setAttribute ("name", name);
            // The bounds are text in the order x, y, width, height, so the first widget gets
            // 26,400,600,20.
            e->setAttribute ("bounds", "26," + juce::String (y) + ",600,20");
            e->setAttribute ("font", "Fonts/Roboto-Regular.ttf");
            e->setAttribute ("fontSize", 13);
        }
    });
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsPromptsContent> (3);
    // Three of the added widgets are check boxes and two are notes. Notes are not counted, so the
    // number rises from 12 to 15.
    EXPECT_EQ (page.GetNumCheckBoxes(), 15);
    ASSERT_NE (page.GetNote ("generalNotes"), nullptr);
    EXPECT_EQ (page.GetNote ("generalNotes")->getText(), "De-select the checkboxes below to hide the associated prompts.");
    ASSERT_NE (page.GetNote ("notesExportStripGlobals"), nullptr);
    auto* allow = page.GetCheckBox ("checkAllowMoreThanOneInstance");
    ASSERT_NE (allow, nullptr);
    // Off in fresh settings, so the switch below is a real change and sends a notification.
    EXPECT_FALSE (allow->getToggleState());
    allow->setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (rig.settings.m_allowMoreThanOne);
    page.GetCheckBox ("checkSnapshotStripGlobals")->setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (rig.settings.m_snapshotStripGlobals);
}

TEST (PrefsPromptsContent, TheFirstExchangeDisablesTheBoxesUntilItEnds)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    auto* box = rig.PageAt<PrefsPromptsContent> (3).GetCheckBox ("checkCheckForUpdate");
    // Code 3 begins the exchange and code 4 ends it. The boxes are locked meanwhile even though
    // they only write local settings.
    rig.device.Tell (3);
    EXPECT_FALSE (box->isEnabled());
    rig.device.Tell (4);
    EXPECT_TRUE (box->isEnabled());
}

// Cabinet Import --------------------------------------------------------------------------------

TEST (PrefsCabImport, AnEmptySettingsFileShowsTheDefaultsAndAChoiceIsStored)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsCabImport> (4);
    // No setting was touched, so these texts are the defaults. They must be real item texts, not
    // blanks.
    EXPECT_EQ (TextOfDropDown (page.GetDropDown (PrefsCabImport::kIrProcessing)), "Min Phase");
    EXPECT_EQ (TextOfDropDown (page.GetDropDown (PrefsCabImport::kIrOutput)), "Brillix");
    EXPECT_EQ (TextOfDropDown (page.GetDropDown (PrefsCabImport::kWavImport)), "Both Left and Right (default)");

    ScriptedPopupMenus menus;
    menus.Choose (1);
    page.buttonClicked (page.GetDropDown (PrefsCabImport::kIrOutput));
    // The chosen item id is stored unchanged as the setting, and the button's text is looked up
    // from it: 1 gives Normal.
    EXPECT_EQ (rig.settings.m_irOutputFormat, 1);
    EXPECT_EQ (TextOfDropDown (page.GetDropDown (PrefsCabImport::kIrOutput)), "Normal");
    ASSERT_EQ (menus.Items (0).size(), 2u);

    menus.Dismiss();
    page.buttonClicked (page.GetDropDown (PrefsCabImport::kWavImport));
    // A dismissed menu must not be stored as a choice. The default 3 stays, and with it the text.
    EXPECT_EQ (rig.settings.m_wavImportFormat, 3);
    EXPECT_EQ (TextOfDropDown (page.GetDropDown (PrefsCabImport::kWavImport)), "Both Left and Right (default)");
    EXPECT_EQ (rig.dialog->GetResult(), 0) << "no result code";
}

TEST (PrefsCabImport, WithoutSettingsTheMenusDoNotOpen)
{
    PreferencesRig rig;
    // Cleared before the dialog is made anew, because the rig's constructor has already made one
    // with settings present.
    rig.services.settings = nullptr;
    rig.DropDialog();
    rig.MakeDialog();
    rig.dialog->ShowDialog();
    auto& page = rig.PageAt<PrefsCabImport> (4);
    ScriptedPopupMenus menus;
    page.buttonClicked (page.GetDropDown (PrefsCabImport::kIrProcessing));
    // Without settings there is nowhere to store a choice, so the click must return before a menu
    // opens. The page and its drop-downs are still built, with empty text.
    EXPECT_EQ (menus.Count(), 0);
    EXPECT_EQ (TextOfDropDown (page.GetDropDown (PrefsCabImport::kIrProcessing)), "");
}
