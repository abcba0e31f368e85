#include "app/panels/PreferencesInSlot.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "tools/preferences/PrefsGeneralContent.h"
#include "tools/preferences/PrefsPromptsContent.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/PopupMenuSeam.h"
#include "support/OpenMenus.h"
#include "widgets/VEXLDrawableButton.h"

// Last: it brings X11's macros.
#include "support/EditorAppRealPointer.h"

namespace
{
/** A user opens the preferences as the title bar's settings button does. */
struct PreferencesRealPointer : EditorAppRealPointer
{
    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        slot = dynamic_cast<PreferencesInSlot*> (panels.preferences.get());
        ASSERT_NE (slot, nullptr);
    }

    PreferencesDialog& Dialog() { return slot->GetDialog(); }

    /** Clicks until the click has done what it should: the dialog disables its labels and
        controls while a device operation runs, and one may begin between the wait for the
        control and the press the framework handles. */
    bool ClickUntil (juce::Component& c, const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            Click (c);
            if (Until (done, 5000))
                return true;
        }
        return false;
    }

    /** Takes the open menu's item as a screen reader would. In our tries under Xvfb the
        framework's menus did not light an item for the test's pointer or keys, so the menu
        is opened with the pointer and its item taken this way. */
    static bool TakeMenuItem (const juce::String& text)
    {
        auto* item = openmenus::FindItem (text);
        auto* handler = item != nullptr ? item->getAccessibilityHandler() : nullptr;
        return handler != nullptr && handler->getActions().invoke (juce::AccessibilityActionType::press);
    }

    /** A presenter that shows each menu the framework's own way and takes its item `text`. */
    PopupMenuSeam::Presenter TakingFromEachMenu (const juce::String& text)
    {
        return [this, text] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            std::optional<int> result;
            auto shown = menu;
            shown.showMenuAsync (options, [&result] (int id) { result = id; });
            if (Until ([&] { return openmenus::FindItem (text) != nullptr; }))
                TakeMenuItem (text);
            Until ([&] { return result.has_value(); });
            return result.value_or (0);
        };
    }

    /** As the title bar's settings button: the command target runs command 1400. */
    void OpenPreferences()
    {
        ASSERT_TRUE (Until ([&] { return services->m_commandTarget->IsDeviceIdle(); }));
        window->RunTitleBarCommand (MainAppWindow::kCommandPreferences);
        ASSERT_TRUE (Until ([&] { return Dialog().isShowing() && Dialog().GetNumCategories() == 5; }));
    }

    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("preferences_walk_") + step + ".png"); }

    PreferencesInSlot* slot = nullptr;
};
} // namespace

TEST_F (PreferencesRealPointer, ThroughTheCategoriesToASlowRefreshRateAndAway)
{
    ASSERT_TRUE (Until ([&] { return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle(); }));
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();

    // 1. The settings button's command: General, with both emulator ports checked.
    OpenPreferences();
    auto* general = Dialog().GetGeneralPage();
    ASSERT_NE (general, nullptr);
    EXPECT_TRUE (general->isVisible());
    EXPECT_TRUE (Until ([&] { return general->GetMidiInCheck()->isVisible() && general->GetMidiOutCheck()->isVisible(); }));
    Keep ("0_General");

    // 2. Each category by its label, the last one first.
    const char* const names[] = { "General", "Workspace", "Refresh", "Options", "Cabinet_Import" };
    for (int i = 4; i >= 0; --i)
    {
        EXPECT_TRUE (ClickUntil (*Dialog().GetCategoryLabel (i),
                                 [&] { return Dialog().GetPage (i)->isShowing() && Dialog().GetSelectedCategory() == i; }))
            << names[i];
        Keep ((juce::String (i + 1) + "_" + names[i]).toRawUTF8());
    }

    // 3. Slow from the refresh menu: the framework's own menu, opened with the pointer.
    PopupMenuSeam::ScopedPresenter pointerChooses (TakingFromEachMenu ("Slow"));
    auto* rate = general->GetRefreshRateButton();
    ASSERT_NE (rate, nullptr);
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration);
    EXPECT_TRUE (ClickUntil (*rate, [&] { return settings->m_globalRefreshRate == 3; }));
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (rate), "Slow");
    EXPECT_EQ (settings->m_pollIntervals[5], 1800);
    Keep ("6_slow");

    // 4. Escape closes it.
    pointer.TapKey (XK_Escape);
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible(); }));

    // 5. Open again: the title bar keeps it, the veil closes it.
    OpenPreferences();
    EXPECT_EQ (Dialog().GetSelectedCategory(), 0) << "the category left open";
    Click (Dialog(), { 640, 238 });
    EXPECT_TRUE (Dialog().isVisible()) << "a click on the title bar";
    EXPECT_TRUE (general->GetMidiInCheck()->isVisible()) << "still connected on the emulator's ports";
    EXPECT_EQ (PreferencesWidgets::TextOfDropDown (general->GetMidiInButton()), "Vortane III Emulator");
    Click (Dialog(), { 640, 800 });
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible(); })) << "a click on the veil";
}

TEST_F (PreferencesRealPointer, TheTitleBarsSettingsButtonOpensThemAndAnOptionClickedIsKeptInTheSettingsFile)
{
    ASSERT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration);
    ASSERT_NE (settings, nullptr);

    // 1. The title bar's settings button opens them.
    auto* button = look.GetTitleBar().GetSettingsButton();
    ASSERT_NE (button, nullptr);
    ASSERT_TRUE (Until ([&] { return button->isShowing(); }));
    Click (*button);
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing() && Dialog().GetNumCategories() == 5; }));
    Keep ("t0_open");

    // 2. Options, then the "edited preset" prompt's box: the setting follows the box.
    constexpr int kOptions = 3;
    ASSERT_TRUE (ClickUntil (*Dialog().GetCategoryLabel (kOptions), [&] { return Dialog().GetPage (kOptions)->isShowing(); }));
    auto* options = dynamic_cast<PrefsPromptsContent*> (Dialog().GetPage (kOptions));
    ASSERT_NE (options, nullptr);
    auto* box = options->GetCheckBox ("checkPromptEdited");
    ASSERT_NE (box, nullptr);
    const bool before = settings->m_promptEdited;
    EXPECT_EQ (box->getToggleState(), before);
    EXPECT_TRUE (ClickUntil (*box, [&] { return settings->m_promptEdited != before; }));
    EXPECT_EQ (box->getToggleState(), ! before);
    Keep ("t1_option");

    // 3. The close button closes them; the editor stays on the emulator's ports.
    ASSERT_NE (Dialog().GetCloseButton(), nullptr);
    Click (*Dialog().GetCloseButton());
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible(); }));
    EXPECT_EQ (settings->m_midiIn, "Vortane III Emulator");
    EXPECT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    Keep ("t2_closed");

    // 4. Saved as the application saves on quitting, the file holds the new choice.
    ASSERT_TRUE (settings->Save());
    Era3GlobalConfiguration read { "", "", "", GlobalConfiguration::Folders::UnderHome (home.Get()) };
    read.Load();
    EXPECT_EQ (read.m_promptEdited, ! before);
}

namespace
{
/** A first start with no ports chosen: the editor waits without a device. */
struct PreferencesWithoutPortsRealPointer : PreferencesRealPointer
{
    PreferencesWithoutPortsRealPointer()
    {
        services->m_globalConfiguration->m_midiIn = services->m_globalConfiguration->m_midiOut = "<< none >>";
    }
};
} // namespace

TEST_F (PreferencesWithoutPortsRealPointer, WithoutADeviceTheSettingsButtonOpensThemAndThePortsChosenThereConnect)
{
    auto& tick = window->GetTick();
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration);
    ASSERT_NE (settings, nullptr);
    // Without a device and with nothing waiting, the window's timer calls pass, and then
    // no frame calls the tick until it is woken or the port retry comes.
    ASSERT_TRUE (Until ([&] { return tick.IsPassing() && ! window->IsFrameTicking(); }));
    EXPECT_FALSE (tick.IsCommunicating());

    // 1. The title bar's settings button: the click wakes the tick, the dialog shows and
    // the tick runs for it.
    auto* button = look.GetTitleBar().GetSettingsButton();
    ASSERT_NE (button, nullptr);
    Click (*button);
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing() && Dialog().GetNumCategories() == 5 && ! tick.IsPassing(); }));
    EXPECT_TRUE (window->IsFrameTicking());
    auto* general = Dialog().GetGeneralPage();
    ASSERT_NE (general, nullptr);
    Keep ("w0_no_ports");

    // 2. The emulator's ports from the two port menus, each opened with the pointer.
    PopupMenuSeam::ScopedPresenter pointerChooses (TakingFromEachMenu ("Vortane III Emulator"));
    ASSERT_TRUE (ClickUntil (*general->GetMidiInButton(), [&] { return settings->m_midiIn == "Vortane III Emulator"; }));
    ASSERT_TRUE (ClickUntil (*general->GetMidiOutButton(), [&] { return settings->m_midiOut == "Vortane III Emulator"; }));
    EXPECT_TRUE (Until ([&] { return tick.IsCommunicating(); })) << "the editor takes up the unit on the chosen ports";
    EXPECT_TRUE (Until ([&] { return general->GetMidiInCheck()->isVisible() && general->GetMidiOutCheck()->isVisible(); }));
    Keep ("w1_ports_chosen");

    // 3. Closed, the editor works on with the unit.
    Click (*Dialog().GetCloseButton());
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible(); }));
    EXPECT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    EXPECT_FALSE (tick.IsPassing());
    Keep ("w2_connected");
}
