#pragma once

#include "app/Era3CommandTarget.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/PickerInSlot.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Vort3ComponentComm.h"
#include "support/OpenMenus.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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

    /** The editor talks to the emulator, the strip names its preset and no device
        operation runs. */
    bool ConnectedAndIdle()
    {
        auto* strip = dynamic_cast<ControlStripSlot*> (window->GetContent()->GetPanels().controlStrip.get());
        auto* name = strip != nullptr ? strip->GetStrip().GetReadout ("editPresetName") : nullptr;
        return window->GetTick().IsCommunicating() && DeviceIdle() && name != nullptr && name->GetText().trim().isNotEmpty();
    }

    /** Every value the panel has sent has reached the device and been answered: the panel
        and the transport hold nothing and the device and the command target are idle. A value
        waits in the transport's queue until its thread sends it, and a drag's last value
        waits in the panel until the answer to the one before comes, which the control
        shows first: meanwhile control and device agree on a value that is not the last. */
    bool SentAndAnswered (const Vort3ComponentComm& panel)
    {
        return panel.GetNumPending() == 0 && services->m_midiProcessing->IsIdle() && emulator->WaitUntilIdle (0)
               && DeviceIdle();
    }

    /** The control strip's painted button (ControlUnitContent::BUTTON); null without one. */
    VEXLPaintedButton* StripButton (int index)
    {
        auto* strip = dynamic_cast<ControlStripSlot*> (window->GetContent()->GetPanels().controlStrip.get());
        return strip != nullptr ? strip->GetStrip().GetButton (index) : nullptr;
    }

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

    /** Opens the drop-down's menu with a click on its value and takes the item; true when
        the menu offered it. Under Xvfb the framework's menus light no item for the test's
        pointer, so the item is taken as a screen reader takes it. */
    bool ChooseFromDropDown (VEXLPaintedDropDown& dropDown, const juce::String& text)
    {
        bool offered = false;
        PopupMenuSeam::ScopedPresenter choose ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            std::optional<int> result;
            auto shown = menu;
            shown.showMenuAsync (options, [&result] (int id) { result = id; });
            if (Until ([&] { return openmenus::FindItem (text) != nullptr; }, 10000))
            {
                offered = true;
                openmenus::FindItem (text)->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press);
            }
            else
            {
                lastMenu = openmenus::ItemTitles();
                juce::PopupMenu::dismissAllActiveMenus();
            }
            Until ([&] { return result.has_value(); });
            return result.value_or (0);
        });
        auto* value = dropDown.GetValueLabel() != nullptr ? static_cast<juce::Component*> (dropDown.GetValueLabel()) : &dropDown;
        ClickOnce (*value);
        return Until ([&] { return offered; }, 10000);
    }

    /** The main window's shared picker. */
    PickerWindow& Picker() { return dynamic_cast<PickerInSlot&> (*window->GetContent()->GetPanels().picker).GetWindow(); }

    /** The shown cell of the open picker whose name is the text. */
    juce::Component* PickerCell (const juce::String& text)
    {
        auto* list = Picker().GetList();
        for (int i = 0; list != nullptr && i < list->GetCellCount(); ++i)
            if (auto* cell = list->GetCell (i); cell != nullptr && cell->isShowing() && cell->Item().name.trim() == text)
                return cell;
        return nullptr;
    }

    /** A list too long for a menu opens in the picker: a click on the value opens it, one
        on the item's cell takes it, and the picker closes. The open picker is kept under
        `keepAs` for a look. */
    ::testing::AssertionResult ChooseFromPicker (VEXLPaintedDropDown& dropDown, const juce::String& text,
                                                 const char* keepAs = nullptr)
    {
        auto* value = dropDown.GetValueLabel() != nullptr ? static_cast<juce::Component*> (dropDown.GetValueLabel()) : &dropDown;
        ClickOnce (*value);
        juce::Component* cell = nullptr;
        if (! Until ([&] { return Picker().isShowing() && (cell = PickerCell (text)) != nullptr; }, 10000))
            return ::testing::AssertionFailure() << "the picker offers no '" << text << "'";
        if (keepAs != nullptr)
            Keep (keepAs);
        ClickOnce (*cell);
        if (! Until ([&] { return ! Picker().isShowing(); }))
            return ::testing::AssertionFailure() << "the picker stays open after the choice";
        return ::testing::AssertionSuccess();
    }

    /** What the last menu ChooseFromMenu gave up on held. */
    juce::StringArray lastMenu;

    /** The window as it looks now, kept beside the test helpers for a look. */
    void Keep (const juce::String& fileName)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), fileName);
    }
};
