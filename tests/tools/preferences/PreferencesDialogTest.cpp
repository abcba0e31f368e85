/*
 * Drives the whole preferences dialog through a rig that supplies its skin, settings, ports and
 * device. The dialog builds its pages when first shown, and later shows read the settings into
 * them again. Device codes told to the rig lock and unlock the controls, and page choices come
 * back as a result code with a change message. Tests therefore arrange the rig first, show the
 * dialog, and only then fetch pages or labels.
 */
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/PreferencesRig.h"
#include "support/ScriptedPopupMenus.h"
#include "support/WidgetGestures.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "tools/preferences/PrefsCabImport.h"
#include "tools/preferences/PrefsCacheContent.h"
#include "tools/preferences/PrefsGeneralContent.h"
#include "tools/preferences/PrefsPromptsContent.h"
#include "tools/preferences/PrefsWorkspaceContent.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

namespace
{
const char* const kNames[] = { "General", "Workspace", "Refresh", "Options", "Cabinet Import" };

// The return value of keyPressed tells JUCE whether the key was used up. With expectConsumed false
// the helper demands that the key is passed on to the parent.
void PressKey (PreferencesDialog& dialog, int key, bool expectConsumed = true)
{
    EXPECT_EQ (dialog.keyPressed (juce::KeyPress (key)), expectConsumed);
}

// A category without a page counts as not shown, so the result has kNumCategories entries and can
// be compared with a full list.
std::vector<bool> PageVisibility (PreferencesDialog& dialog)
{
    std::vector<bool> shown;
    for (int i = 0; i < PreferencesDialog::kNumCategories; ++i)
        shown.push_back (dialog.GetPage (i) != nullptr && dialog.GetPage (i)->isVisible());
    return shown;
}

// Counts deliveries, not sends: a ChangeBroadcaster posts its message asynchronously and merges
// sends that are still pending.
struct ChangeCounter final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
} // namespace

TEST (PreferencesDialog, BuildsFiveCategoriesOnFirstShowWithLabels22Apart)
{
    PreferencesRig rig;
    EXPECT_EQ (rig.dialog->GetNumCategories(), 0) << "nothing is built before the first show";
    rig.dialog->ShowDialog();
    ASSERT_EQ (rig.dialog->GetNumCategories(), 5);
    for (int i = 0; i < 5; ++i)
    {
        auto* label = rig.dialog->GetCategoryLabel (i);
        ASSERT_NE (label, nullptr) << i;
        EXPECT_EQ (label->getText(), kNames[i]);
        // The rows follow from the index alone: row 0 starts at y 298 and row 4 at 298 + 88 = 386.
        EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (233, 298 + 22 * i, 148, 18)) << kNames[i];
        EXPECT_EQ (rig.dialog->GetPage (i)->getBounds(), PreferencesDialog::PageBounds());
    }
    EXPECT_TRUE (rig.dialog->isVisible());
    EXPECT_EQ (rig.dialog->GetSelectedCategory(), 0);
    EXPECT_EQ (PageVisibility (*rig.dialog), (std::vector<bool> { true, false, false, false, false }));
    EXPECT_EQ (rig.dialog->GetTitleLabel()->getText(), "Preferences");
    EXPECT_EQ (rig.dialog->GetTitleLabel()->getBounds(), PreferencesDialog::TitleBarBounds());
}

TEST (PreferencesDialog, CursorKeysWrapRoundAndOtherKeysPassOn)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    PressKey (*rig.dialog, juce::KeyPress::upKey);
    EXPECT_EQ (rig.dialog->GetSelectedCategory(), 4) << "up on General selects Cabinet Import";
    PressKey (*rig.dialog, juce::KeyPress::downKey);
    EXPECT_EQ (rig.dialog->GetSelectedCategory(), 0) << "down on Cabinet Import selects General";
    PressKey (*rig.dialog, juce::KeyPress::downKey);
    EXPECT_EQ (PageVisibility (*rig.dialog), (std::vector<bool> { false, true, false, false, false }));
    // A letter is no shortcut here, so the dialog must return false for it.
    PressKey (*rig.dialog, 'a', false);
    PressKey (*rig.dialog, juce::KeyPress::escapeKey);
    EXPECT_FALSE (rig.dialog->isVisible());
    PressKey (*rig.dialog, juce::KeyPress::escapeKey) ; // consumed even when nothing changes
}

TEST (PreferencesDialog, ASkinWithoutAPageKeepsItsGapAndTheKeysSkipIt)
{
    // The rig applies this edit to its skin before the dialog reads it. Without the section, slot
    // 2 stays empty while the later categories keep their indices.
    PreferencesRig rig ([] (juce::XmlElement& skin) { skin.removeChildElement (skin.getChildByName ("PreferencesCache"), true); });
    rig.dialog->ShowDialog();
    ASSERT_EQ (rig.dialog->GetNumCategories(), 4);
    EXPECT_EQ (rig.dialog->GetPage (2), nullptr);
    EXPECT_EQ (rig.dialog->GetCategoryLabel (2), nullptr);
    EXPECT_EQ (rig.dialog->GetCategoryLabel (3)->getY(), 298 + 22 * 3) << "the gap stays";
    EXPECT_EQ (rig.dialog->GetCategoryLabel (4)->getY(), 298 + 22 * 4);
    PressKey (*rig.dialog, juce::KeyPress::downKey);
    PressKey (*rig.dialog, juce::KeyPress::downKey);
    EXPECT_TRUE (rig.dialog->GetPage (3)->isVisible()) << "Workspace, then Options";
    // From Options the keys go on to Cabinet Import at 4 and then wrap to General at 0, so
    // skipping an empty slot and wrapping work together.
    PressKey (*rig.dialog, juce::KeyPress::downKey);
    PressKey (*rig.dialog, juce::KeyPress::downKey);
    EXPECT_TRUE (rig.dialog->GetPage (0)->isVisible());
    rig.dialog->RefreshPages(); // no Refresh page: nothing to enable
}

TEST (PreferencesDialog, WithoutItsSkinSectionItShowsOnlyItsFrameAndTriesAgain)
{
    // With the dialog's own section gone no category can be built, yet the frame must still show.
    PreferencesRig rig ([] (juce::XmlElement& skin) { skin.removeChildElement (skin.getChildByName ("PreferencesDialog"), true); });
    rig.dialog->ShowDialog();
    EXPECT_EQ (rig.dialog->GetNumCategories(), 0);
    EXPECT_TRUE (rig.dialog->isVisible());
    // A cursor key and a device code must both be harmless while there is no page to select or
    // disable.
    PressKey (*rig.dialog, juce::KeyPress::downKey);
    rig.device.Tell (19);
    // A failed build is not remembered as done: the next show tries again, and with the same skin
    // it ends with no categories again.
    rig.dialog->ShowDialog();
    EXPECT_EQ (rig.dialog->GetNumCategories(), 0);
}

TEST (PreferencesDialog, ReopeningShowsTheCategoryLeftOpenWithValuesReadAgain)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    gestures::Click (*rig.dialog->GetCategoryLabel (4));
    EXPECT_EQ (rig.dialog->GetSelectedCategory(), 4);
    // This reference is used again after closing and reopening, which relies on the dialog keeping
    // its pages instead of building new ones.
    auto& cabs = rig.PageAt<PrefsCabImport> (4);
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (cabs.GetDropDown (PrefsCabImport::kIrProcessing)), "Min Phase");
    rig.dialog->CloseDialog();
    EXPECT_FALSE (rig.dialog->isVisible());

    // The setting changes behind the hidden dialog. The drop-down can show Auto Trim afterwards
    // only because showing reads the settings again.
    rig.settings.m_irProcessingMode = 2;
    rig.dialog->ShowDialog();
    EXPECT_EQ (rig.dialog->GetSelectedCategory(), 4);
    EXPECT_EQ (PageVisibility (*rig.dialog), (std::vector<bool> { false, false, false, false, true }));
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (cabs.GetDropDown (PrefsCabImport::kIrProcessing)), "Auto Trim");
}

TEST (PreferencesDialog, ClicksInsideThePanelKeepItOpenAndOnTheVeilCloseIt)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    // Positions in the dialog's own coordinates. The dialog also covers the veil round the panel,
    // so it must tell the two apart by position when it is pressed.
    const juce::Point<float> inside[] = { { 640, 238 }, { 1000, 700 }, { 212, 221 } };
    for (auto at : inside)
    {
        gestures::Press (*rig.dialog, at, gestures::kLeft);
        EXPECT_TRUE (rig.dialog->isVisible()) << at.x << "," << at.y;
    }
    gestures::Press (*rig.dialog, { 100, 100 }, gestures::kLeft);
    EXPECT_FALSE (rig.dialog->isVisible());

    rig.dialog->ShowDialog();
    ASSERT_NE (rig.dialog->GetCloseButton(), nullptr);
    EXPECT_EQ (rig.dialog->GetCloseButton()->getTooltip(), "Close");
    // Calling the handler directly closes the dialog within the call, so no message loop has to
    // run before the check.
    rig.dialog->buttonClicked (rig.dialog->GetCloseButton());
    EXPECT_FALSE (rig.dialog->isVisible());
}

TEST (PreferencesDialog, PaintsVeilPanelBodyFrameAndTheSelectedLabel)
{
    PreferencesRig rig;
    rig.dialog->ShowDialog();
    const auto image = lfrender::Render (*rig.dialog);
    // The veil is black at alpha 127 of 255. It is compared exactly, while the other points allow
    // a small colour difference.
    EXPECT_EQ (image.getPixelAt (50, 50).getARGB(), 0x7f000000u);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (400, 224), juce::Colour (0xffcccccc))) << "title bar";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (600, 270), juce::Colour (0xffededed))) << "body top, square";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (300, 690), juce::Colour (0xffffffff))) << "category frame";
    // The label spans x 233 to 381, so 379 lies near its right end, clear of the short text, and 9
    // is half its height of 18. The sample thus meets the background colour and not a glyph.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (233 + 146, 298 + 9), juce::Colour (0xffa2c2f4))) << "General selected";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (233 + 146, 320 + 9), juce::Colour (0xffffffff))) << "Workspace not";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (1038 + 11, 226 + 1), juce::Colour (0xffffffff), 8)) << "close disc";
}

TEST (PreferencesDialog, DeviceOperationsDisableEveryPageAndTheirEndsEnableAndReadAgain)
{
    PreferencesRig rig;
    // Both ports have to be open before the show, because the Refresh buttons start disabled when
    // either is closed and the first check expects all controls enabled.
    rig.ports.inOpen = rig.ports.outOpen = true;
    rig.dialog->ShowDialog();
    auto& general = rig.PageAt<PrefsGeneralContent> (0);
    auto& workspace = rig.PageAt<PrefsWorkspaceContent> (1);
    auto& cache = rig.PageAt<PrefsCacheContent> (2);
    auto& options = rig.PageAt<PrefsPromptsContent> (3);
    auto& cabs = rig.PageAt<PrefsCabImport> (4);
    // Samples controls from all five pages and one category label. They are fetched anew at each
    // call.
    auto controls = [&]
    {
        return std::vector<juce::Component*> { general.GetMidiInButton(), general.GetRefreshRateButton(),
                                               workspace.GetButton (PrefsWorkspaceContent::kLibrary),
                                               cache.GetButton (PrefsCacheContent::kCabNames),
                                               options.GetCheckBox ("checkShowTooltips"),
                                               cabs.GetDropDown (PrefsCabImport::kWavImport),
                                               rig.dialog->GetCategoryLabel (1) };
    };
    // A null control gives false for either argument, so a control that was not built fails the
    // check instead of slipping through.
    auto allEnabled = [&] (bool enabled)
    {
        for (auto* c : controls())
        {
            if (c == nullptr)
                return false;
            if (c->isEnabled() != enabled)
                return false;
        }
        return true;
    };
    ASSERT_TRUE (allEnabled (true));

    rig.device.Tell (19);
    EXPECT_TRUE (allEnabled (false)) << "Refresh Preset Names begins";
    // Changed between the begin and the end, so that the text below proves the end itself made the
    // pages read their settings.
    rig.settings.m_wavImportFormat = 1;
    rig.device.Tell (20);
    EXPECT_TRUE (allEnabled (true));
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (cabs.GetDropDown (PrefsCabImport::kWavImport)), "Left Only")
        << "the end reads the pages again";

    // Code 9 begins another operation and code 1 abandons it. Abandoning has to unlock the
    // controls, or they would stay disabled, but the setting stored meanwhile as 2 is not shown.
    rig.device.Tell (9);
    EXPECT_TRUE (allEnabled (false)) << "Library Load begins";
    rig.settings.m_wavImportFormat = 2;
    rig.device.Tell (1);
    EXPECT_TRUE (allEnabled (true)) << "an abandoned operation enables";
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (cabs.GetDropDown (PrefsCabImport::kWavImport)), "Left Only")
        << "but reads nothing";

    rig.dialog->CloseDialog();
    // The dialog goes on following device codes after it is closed. Otherwise it could reopen with
    // enabled controls in the middle of an operation.
    rig.device.Tell (3);
    EXPECT_TRUE (allEnabled (false)) << "also while hidden";
    rig.device.Tell (4);
    EXPECT_TRUE (allEnabled (true));
}

TEST (PreferencesDialog, ResultCodesReachTheListenersAndTheLaterOneWins)
{
    PreferencesRig rig;
    ChangeCounter listener;
    rig.dialog->addChangeListener (&listener);
    rig.dialog->ShowDialog();
    auto& general = rig.PageAt<PrefsGeneralContent> (0);
    ScriptedPopupMenus menus;

    // One menu choice: the button to click, the item id to pick, the result code the dialog must
    // then hold and the text the button must then show.
    struct CASE
    {
        VEXLDrawableButton* button;
        int choice;
        int expectedResult;
        const char* text;
    };
    // Item ids count from 1, so choice 2 on the knob control is its second item. The result code
    // names the kind of setting that changed, not the choice: both knob rows pick item 2 but give
    // codes 1 and 2.
    const CASE cases[] = {
        { general.GetKnobControlButton(), 2, 1, "Circular Knob Mode" },
        { general.GetKnobRingButton(), 2, 2, "Medium" },
        { general.GetMouseWheelButton(), 1, 3, "Default mouse wheel/scroll action " },
    };
    for (const auto& c : cases)
    {
        ASSERT_NE (c.button, nullptr);
        // The answer is scripted before the click, since the menu opens and takes it within
        // buttonClicked.
        menus.Choose (c.choice);
        general.buttonClicked (c.button);
        EXPECT_EQ (rig.dialog->GetResult(), c.expectedResult);
        EXPECT_EQ (PreferencesWidgets::TextOfDropDown (c.button), c.text);
    }
    EXPECT_EQ (rig.settings.m_knobTracking, 2);
    EXPECT_EQ (rig.settings.m_knobContrast, 2);
    EXPECT_EQ (rig.settings.m_mouseScrolling, 1);
    // Three sends may arrive merged as one, so the count is only required to reach 1. A listener
    // reading the result then finds the last code, 3.
    EXPECT_TRUE (DispatchUntil ([&] { return listener.count >= 1; }));
    EXPECT_EQ (rig.dialog->GetResult(), 3) << "three quick choices: the last code stays";

    // Slow: no result code, the polling intervals at once.
    menus.Choose (3);
    // The rate takes effect through the settings alone, so the earlier result code 3 must remain.
    general.buttonClicked (general.GetRefreshRateButton());
    EXPECT_EQ (rig.dialog->GetResult(), 3);
    EXPECT_EQ (rig.settings.m_globalRefreshRate, 3);
    EXPECT_EQ (rig.settings.m_pollIntervals, (std::array<int32_t, 8> { 750, 500, 300, 99, 99, 1800, 300, 1500 }));
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (general.GetRefreshRateButton()), "Slow");

    // A dismissed menu changes nothing.
    menus.Dismiss();
    general.buttonClicked (general.GetKnobControlButton());
    EXPECT_EQ (rig.settings.m_knobTracking, 2);
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (general.GetKnobControlButton()), "Circular Knob Mode");
    // Index 0 is the first menu opened, by the knob control in the loop above, not the one just
    // dismissed.
    const auto& items = menus.Items (0);
    ASSERT_EQ (items.size(), 2u);
    EXPECT_EQ (items[0].itemId, 1);
    EXPECT_EQ (items[1].text, "Circular Knob Mode");
    EXPECT_FALSE (items[1].isTicked);
    EXPECT_EQ (menus.Target (0), general.GetKnobControlButton());
    // The listener is declared after the rig and so is destroyed before it. Removing it here keeps
    // the dialog from holding a pointer to a dead object.
    rig.dialog->removeChangeListener (&listener);
}
