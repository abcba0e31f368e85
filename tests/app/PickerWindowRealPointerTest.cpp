/*
 * Drives the shared picker with a real pointer inside the running main window and checks the
 * decisions it reports. The fixture shows the window, takes the picker out of its slot and gives
 * it a recording listener, then fills it with 2048 generated cabs. Each change callback appends
 * one decision, so the test acts, waits for the count to grow and reads the entry at the next
 * index. The list is opened once and all later steps build on that opening, so their order
 * matters.
 */
#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/RigwrightApplication.h"
#include "app/Vort3SingletonContainer.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/PickerInSlot.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/AppOnEmulator.h"

namespace
{
struct Decision
{
    int code = 0;
    juce::Array<int32_t> ids;
};

// Ignores the broadcaster and asks the picker itself for the result, so `picker` must be set
// before the first callback; SetUp does that before anything opens.
struct Caller final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        Decision d;
        d.code = picker->GetResultItems (d.ids);
        decisions.push_back (d);
    }
    PickerWindow* picker = nullptr;
    std::vector<Decision> decisions;
};

/** The main window on the display as the application starts, and its shared picker. */
struct PickerWindowRealPointer : ::testing::Test, AppOnEmulator
{
    PickerWindowRealPointer()
    {
        // Separate clicks land on separate cells; only a second press on one cell is a
        // double click, however long a loaded machine takes between the two.
        doubleClickBefore = juce::MouseEvent::getDoubleClickTimeout();
        // The timeout is global to the process, which is why the destructor puts the earlier value
        // back for tests that run later.
        juce::MouseEvent::setDoubleClickTimeout (5000);
    }

    ~PickerWindowRealPointer() override
    {
        juce::MouseEvent::setDoubleClickTimeout (doubleClickBefore);
    }

    void SetUp() override
    {
        if (! CanShowWindow())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        ASSERT_TRUE (started);
        ASSERT_TRUE (ShowWindow());
        auto* slot = dynamic_cast<PickerInSlot*> (window->GetContent()->GetPanels().picker.get());
        ASSERT_NE (slot, nullptr);
        picker = &slot->GetWindow();
        caller.picker = picker;
        // The block editor borrows the same window for its drop-downs and cab prompt.
        auto* editor = dynamic_cast<EffectEditorInSlot*> (window->GetContent()->GetPanels().blockEditor.get());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->GetEditor().GetPicker(), picker);
    }

    /** Two banks of 1024 cabs, as the cab prompt gives them. */
    static std::vector<SLC_ITEM> Cabs()
    {
        std::vector<SLC_ITEM> items;
        for (int bank = 0; bank < 2; ++bank)
            for (int slot = 0; slot < 1024; ++slot)
            {
                SLC_ITEM item;
                // Ids run on from 2048 across both banks, so the cell at index i holds id 2048 +
                // i: bank 0, slot 3 gives 2 * 1024 + 3 = 2051, and bank 1, slot 0 gives 3072 at
                // index 1024.
                item.id = (bank + 2) * 1024 + slot;
                item.number = "U" + juce::String (bank + 1) + "." + juce::String (slot + 1).paddedLeft ('0', 4) + "  ";
                item.name = "Cab " + juce::String (bank + 1) + "-" + juce::String (slot + 1);
                items.push_back (item);
            }
        return items;
    }

    void Open()
    {
        // Connected and idle first: losing the device closes the picker.
        ASSERT_TRUE (DispatchUntil ([&] {
            return window->GetContent()->IsDeviceConnected() && window->GetTick().IsCommunicating()
                   && services->m_commandTarget->IsDeviceIdle();
        }));
        // The two group sizes add up to the 2048 items. The id passed is that of cell 3, the first
        // one the test clicks, so choosing it must still report a decision.
        picker->ShowPicker (&caller, Cabs(), { { "User 1", 1024 }, { "User 2", 1024 } }, 2048 + 3, false, {});
        const auto shown = juce::Time::getMillisecondCounter();
        ASSERT_TRUE (DispatchUntil ([&] { return picker->isShowing() && picker->GetList()->GetNonEmptyCount() == 2048; }));
        // The opening click's guard runs on the real clock here.
        ASSERT_TRUE (DispatchUntil ([&] { return juce::Time::getMillisecondCounter() - shown > 300; }));
    }

    // When the cell never appears the failure is recorded and the picker stands in, which keeps
    // the returned reference valid while the test runs on.
    juce::Component& Cell (int index)
    {
        // Cells in view are made as the list lays out on screen.
        DispatchUntil ([&] { return picker->GetList()->GetCell (index) != nullptr; });
        auto* cell = picker->GetList()->GetCell (index);
        EXPECT_NE (cell, nullptr) << "cell " << index;
        return cell != nullptr ? static_cast<juce::Component&> (*cell) : *picker;
    }

    // A failed wait returns from this helper only: nothing is pressed, and the calling test
    // carries on to its own checks.
    void Click (juce::Component& c, juce::Point<int> at)
    {
        pointer.MoveTo (c, at);
        ASSERT_TRUE (DispatchUntil ([&] { return c.isShowing() && c.isEnabled(); }));
        pointer.Press();
        pointer.Release();
    }
    void Click (juce::Component& c) { Click (c, c.getLocalBounds().getCentre()); }

    bool DecisionCount (size_t n)
    {
        // Accepts more than n, so a surplus decision passes here; the exact count at the end of
        // the test catches it.
        return DispatchUntil ([&] { return caller.decisions.size() >= n; });
    }

    int doubleClickBefore = 400;
    PickerWindow* picker = nullptr;
    Caller caller;
};
} // namespace

TEST_F (PickerWindowRealPointer, ClickDoubleClickSaveAndOutsideClickOverTheMainWindow)
{
    Open();
    EXPECT_EQ (picker->getBounds(), window->GetContent()->getLocalBounds());
    lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), "picker_window_open.png");

    Click (Cell (3));
    ASSERT_TRUE (DecisionCount (1));
    EXPECT_EQ (caller.decisions[0].code, PICKER_CHOSEN);
    EXPECT_EQ (caller.decisions[0].ids, juce::Array<int32_t> { 2048 + 3 });

    // From here a single click no longer decides; it takes a double click or the save button.
    picker->ShowSaveCancelButtons (true);
    Click (Cell (4)); // only selects
    auto& five = Cell (5);
    Click (five);
    Click (five);
    // Had the click on cell 4 decided, entry 1 would hold 2052 instead of 2053.
    ASSERT_TRUE (DecisionCount (2));
    EXPECT_EQ (caller.decisions[1].ids, juce::Array<int32_t> { 2048 + 5 });

    Click (Cell (7));
    Click (*picker->GetSaveButton());
    ASSERT_TRUE (DecisionCount (3));
    EXPECT_EQ (caller.decisions[2].code, PICKER_CHOSEN);
    EXPECT_EQ (caller.decisions[2].ids, juce::Array<int32_t> { 2048 + 7 });
    lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), "picker_window_saved.png");

    // A point near the picker's top left corner lies outside its panel, so this closes with no
    // ids.
    Click (*picker, { 8, 8 });
    ASSERT_TRUE (DecisionCount (4));
    EXPECT_EQ (caller.decisions[3].code, PICKER_CLOSED);
    EXPECT_TRUE (caller.decisions[3].ids.isEmpty());
    EXPECT_EQ (caller.decisions.size(), 4u);
    picker->ClosePicker();
}
