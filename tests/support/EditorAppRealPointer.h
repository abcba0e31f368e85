#pragma once

#include "app/Era3CommandTarget.h"
#include "support/OpenMenus.h"

#include <gtest/gtest.h>

#include <functional>

// Last: X11's macros would rename what the headers above declare.
#include "support/AppOnEmulator.h"

/** The application on the emulated device with the main window shown (skipped without a
    display) and a real pointer. `setUpUnit` fills the emulated unit before the editor
    talks to it. */
struct AppWindowRealPointer : ::testing::Test, AppOnEmulator
{
    explicit AppWindowRealPointer (std::function<void (VORT3_EMULATOR_STATE&)> setUpUnit = {})
        : AppOnEmulator (std::move (setUpUnit))
    {
    }

    /** Skips without a display; otherwise the main window, shown. */
    void SetUp() override
    {
        if (! CanShowWindow())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        ASSERT_TRUE (started);
        ASSERT_TRUE (ShowWindow());
    }
};

/** The base of the tests that walk a tool window as a user would. */
struct EditorAppRealPointer : AppWindowRealPointer
{
    explicit EditorAppRealPointer (std::function<void (VORT3_EMULATOR_STATE&)> setUpUnit = {})
        : AppWindowRealPointer (std::move (setUpUnit))
    {
    }

    /** Waits as the pointer does, so that a tapped key the framework has left in Xlib's
        queue is handled now, not with the next pointer event. */
    bool Until (const std::function<bool()>& condition, int ms = 30000) { return pointer.Until (condition, ms); }

    void Click (juce::Component& c, juce::Point<int> at) { ClickOnce (c, at); }
    void Click (juce::Component& c) { ClickOnce (c); }

    using AppOnEmulator::ChooseFromMenu;

    /** Opens a menu with `open` and takes its item; again when the item was greyed (the
        device was busy as the menu was made), as a person would. */
    bool ChooseFromMenu (const std::function<void()>& open, const juce::String& item, const char* keepAs = nullptr)
    {
        for (int attempt = 0; attempt < 10; ++attempt)
        {
            Until ([&] { return services->m_commandTarget->IsDeviceIdle(); });
            open();
            if (! Until ([&] { return openmenus::IsMenuOpen(); }, 10000))
                continue;
            if (keepAs != nullptr)
                if (auto* menu = juce::Component::getCurrentlyModalComponent())
                    lfrender::KeepForALook (menu->createComponentSnapshot (menu->getLocalBounds()), keepAs);
            if (openmenus::TakeItem (item))
                return true;
            lastMenu = openmenus::ItemTitles();
            juce::PopupMenu::dismissAllActiveMenus();
            Until ([&] { return ! openmenus::IsMenuOpen(); });
        }
        return false;
    }

    /** What the last menu ChooseFromMenu gave up on held. */
    juce::StringArray lastMenu;

    /** The window as it looks now, kept beside the test helpers for a look. */
    void Keep (const juce::String& fileName)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), fileName);
    }
};
