/*
 * Feeds plain values to the decision functions behind the preferences dialog and compares their
 * answers, with no dialog or device built. Tests with many inputs keep them in a local table and
 * loop over it, so a new case is one more entry. The last test differs: it sends two values
 * through a settings file in a temporary home folder before looking up their texts. The tests
 * share no state and can run in any order.
 */
#include "core/GeneralHelpers.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/TempFolder.h"
#include "tools/preferences/PreferencesRules.h"

#include <gtest/gtest.h>

using namespace PreferencesRules;

// The disabling codes 3, 7, 9, 19 and 21 are each answered by the next number up, which enables
// and refreshes: 9 disables, 10 enables again. Code 1 enables without a refresh, and 0 and -1 must
// fall through to None.
TEST (PreferencesRules, DeviceCodesDisableEnableOrOnlyEnableTheDialog)
{
    struct CASE
    {
        int code;
        DialogReaction reaction;
    };
    const CASE cases[] = {
        { 3, DialogReaction::Disable },           { 7, DialogReaction::Disable },
        { 9, DialogReaction::Disable },           { 19, DialogReaction::Disable },
        { 21, DialogReaction::Disable },          { 4, DialogReaction::EnableAndRefresh },
        { 8, DialogReaction::EnableAndRefresh },  { 10, DialogReaction::EnableAndRefresh },
        { 20, DialogReaction::EnableAndRefresh }, { 22, DialogReaction::EnableAndRefresh },
        { 1, DialogReaction::EnableOnly },        { 15, DialogReaction::None },
        { 16, DialogReaction::None },             { 23, DialogReaction::None },
        { 0, DialogReaction::None },              { -1, DialogReaction::None },
    };
    // EXPECT lets the loop go on after a mismatch, so the code is streamed to tell which entry
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ (DialogReactionTo (c.code), c.reaction) << "code " << c.code;
}

// The same code can mean something else here than for the dialog: 15 and 16 leave the dialog alone
// but disable this page and confirm, while 9 and 10 do the reverse. Codes 4 and 8 enable without a
// confirmation.
TEST (PreferencesRules, RefreshPageConfirmsOnlyTheEndsOfItsThreeRefreshes)
{
    struct CASE
    {
        int code;
        RefreshReaction reaction;
    };
    const CASE cases[] = {
        { 3, RefreshReaction::Disable },  { 7, RefreshReaction::Disable },
        { 15, RefreshReaction::Disable }, { 19, RefreshReaction::Disable },
        { 21, RefreshReaction::Disable }, { 4, RefreshReaction::Enable },
        { 8, RefreshReaction::Enable },   { 16, RefreshReaction::ConfirmBlockDefinitions },
        { 20, RefreshReaction::ConfirmPresetNames }, { 22, RefreshReaction::ConfirmCabNames },
        { 9, RefreshReaction::None },     { 10, RefreshReaction::None },
        { 1, RefreshReaction::None },     { 24, RefreshReaction::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ (RefreshReactionTo (c.code), c.reaction) << "code " << c.code;
}

// An empty optional is a third answer, distinct from false: 9 disables the dialog as a whole but
// says nothing about the options.
TEST (PreferencesRules, OptionsFollowOnlyTheStartUpOperations)
{
    EXPECT_EQ (OptionsEnablementFor (3), std::optional<bool> (false));
    EXPECT_EQ (OptionsEnablementFor (7), std::optional<bool> (false));
    EXPECT_EQ (OptionsEnablementFor (4), std::optional<bool> (true));
    EXPECT_EQ (OptionsEnablementFor (8), std::optional<bool> (true));
    for (int code : { 1, 9, 10, 19, 20, 21, 22 })
        EXPECT_FALSE (OptionsEnablementFor (code).has_value()) << code;
}

// Stepping past either end comes out at the other: 4 of 5 next gives 0, and 0 of 5 previous gives
// 4. A single category leads back to itself, and a count of 0 must give 0, not a division by zero.
TEST (PreferencesRules, CategoriesWrapRoundBothWays)
{
    struct CASE
    {
        int current, count;
        bool next;
        int expected;
    };
    const CASE cases[] = {
        { 4, 5, true, 0 }, { 0, 5, false, 4 }, { 1, 5, true, 2 }, { 2, 5, false, 1 },
        { 3, 4, true, 0 }, { 0, 1, true, 0 },  { 0, 1, false, 0 }, { 0, 0, true, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (AdjacentCategory (c.current, c.count, c.next), c.expected)
            << c.current << " of " << c.count << (c.next ? " next" : " previous");
}

// The first label sits 2 right of and 4 below the given origin, so label 4 lands at y 298 + 88 =
// 386.
TEST (PreferencesRules, CategoryLabelsStand22Apart)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (CategoryLabelPosition ({ 231, 294 }, i), juce::Point<int> (233, 298 + 22 * i));
}

// Menu ids count ports from 1, so id 2 is ports[1], and -1 is the entry for no port. JUCE returns
// 0 for a dismissed menu, and 3 lies past the two ports; both must give no answer, or a dismissal
// would change the port.
TEST (PreferencesRules, PortMenuResultNamesNoneAPortOrNothing)
{
    const juce::StringArray ports { "Vortane III Emulator", "Other" };
    EXPECT_EQ (PortForMenuResult (-1, ports), std::optional<juce::String> ("<< none >>"));
    EXPECT_EQ (PortForMenuResult (1, ports), std::optional<juce::String> ("Vortane III Emulator"));
    EXPECT_EQ (PortForMenuResult (2, ports), std::optional<juce::String> ("Other"));
    for (int dismissedOrStale : { 0, 3, -2 })
        EXPECT_FALSE (PortForMenuResult (dismissedOrStale, ports).has_value()) << dismissedOrStale;
    EXPECT_FALSE (PortForMenuResult (1, {}).has_value());
}

// Texts are compared exactly, including the trailing space of the first one. Ids are not
// zero-based indexes: 2 is valid in a table of two entries.
TEST (PreferencesRules, ChoiceTablesKeepTheDeviceTexts)
{
    EXPECT_EQ (LookupIdName (kMouseWheelNames, 1), "Default mouse wheel/scroll action ");
    EXPECT_EQ (LookupIdName (kRefreshRateNames, 3), "Slow");
    EXPECT_EQ (LookupIdName (kIrProcessingNames, 3), "Min Phase");
    EXPECT_EQ (LookupIdName (kIrOutputNames, 2), "Brillix");
    EXPECT_EQ (LookupIdName (kWavImportNames, 3), "Both Left and Right (default)");
    EXPECT_EQ (CountIdNames (kKnobModeNames), 2);
    EXPECT_EQ (CountIdNames (kRingBrightnessNames), 3);
    EXPECT_EQ (CountIdNames (kIrOutputNames), 2);
}

TEST (PreferencesRules, LoadedValuesOutsideTheTablesReadAsTheDefaultsTheButtonsShow)
{
    TempFolder home;
    {
        // The inner scope ends this object before the second one loads, so the values below can
        // only come from the file.
        Vort3GlobalConfiguration stored (GlobalConfiguration::Folders::UnderHome (home.Get()));
        stored.Load();
        stored.m_irProcessingMode = 7;
        stored.m_wavImportFormat = 0;
        ASSERT_TRUE (stored.Save());
    }
    Vort3GlobalConfiguration loaded (GlobalConfiguration::Folders::UnderHome (home.Get()));
    loaded.Load();
    // 7 was stored here and 0 for the import format, yet both read as a usable text. The test
    // covers load and lookup together and does not tell which of them puts the default in.
    EXPECT_EQ (LookupIdName (kIrProcessingNames, loaded.m_irProcessingMode), "None");
    EXPECT_EQ (LookupIdName (kWavImportNames, loaded.m_wavImportFormat), "Both Left and Right (default)");
}
