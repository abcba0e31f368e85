#include "app/Era3CommandTarget.h"
#include "app/panels/SharewellInSlot.h"
#include "device/manager/Era3DeviceManager.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/SharewellTableListBox.h"
#include "librarian/picker/PickerWindow.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

#include "support/OpenMenus.h"
#include "support/SharewellServer.h"
#include "support/ShownJuceDialogs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Last: it brings X11's macros.
#include "support/AppOnEmulator.h"

namespace
{
using namespace sharewell_server;

/** The application on the emulator with the exchange's origin on the loopback server. */
struct SharewellWindowRealPointer : ::testing::Test, AppOnEmulator
{
    SharewellWindowRealPointer()
    {
        server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
            if (request.Path() == kSharewellSearchPath)
                return LoopbackHttpServer::Reply::Json (200, Results (request.FormField ("searchType"), 4));
            if (request.Path() == kSharewellCountPath)
                return LoopbackHttpServer::Reply::Json (200, "{}");
            return File (PresetFile());
        });
        services->m_globalConfiguration->m_sharewellOrigin = server.Url();
        // Only a second press on one row is a double click, however long a loaded machine
        // takes between the two.
        doubleClickBefore = juce::MouseEvent::getDoubleClickTimeout();
        juce::MouseEvent::setDoubleClickTimeout (5000);
    }

    ~SharewellWindowRealPointer() override { juce::MouseEvent::setDoubleClickTimeout (doubleClickBefore); }

    void SetUp() override
    {
        if (! CanShowWindow())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        ASSERT_TRUE (started);
        ASSERT_TRUE (ShowWindow());
        slot = dynamic_cast<SharewellInSlot*> (window->GetContent()->GetPanels().presetExchange.get());
        ASSERT_NE (slot, nullptr);
    }

    static bool Until (const std::function<bool()>& condition, int ms = 30000) { return DispatchUntil (condition, ms); }

    /** A press without waiting out the double-click time: two on one place are a double click. */
    void Click (juce::Component& c, juce::Point<int> at)
    {
        pointer.MoveTo (c, at);
        ASSERT_TRUE (Until ([&] { return c.isShowing() && c.isEnabled(); }));
        pointer.Press();
        pointer.Release();
    }
    void Click (juce::Component& c) { Click (c, c.getLocalBounds().getCentre()); }

    /** Tools > Sharewell once the start-up read is over; true once it shows its four results. */
    bool OpenFromTheMenu()
    {
        auto& dialog = slot->GetWindow().GetDialog();
        return Until ([&] { return IsStartUpReadOver(); })
               && ChooseFromMenu ("Tools", "Sharewell", [&] { return services->m_commandTarget->IsDeviceIdle(); })
               && Until ([&] {
                      return slot->GetWindow().isShowing() && ! dialog.IsBusy() && dialog.GetResultList (SHAREWELL_PRESETS).size() == 4;
                  });
    }

    void Keep (juce::Component& c, const char* name)
    {
        lfrender::KeepForALook (c.createComponentSnapshot (c.getLocalBounds()), name);
    }

    /** The view's edge cuts no column: every column seen is whole in the view, three at least. */
    static void ExpectWholeColumns (VexlScrollableListCtrl& list)
    {
        const auto view = list.GetViewport().getViewArea();
        const int rows = list.GetGrid().rows;
        ASSERT_GT (rows, 0);
        int whole = 0;
        for (int first = 0; first < list.GetCellCount(); first += rows)
        {
            const auto cell = list.GetCell (first)->getBounds();
            // A sliver narrower than the cell's inset shows nothing of it.
            if (cell.getRight() <= view.getX() + list.GetFillInset() || cell.getX() >= view.getRight() - list.GetFillInset())
                continue;
            EXPECT_TRUE (view.getX() <= cell.getX() && cell.getRight() <= view.getRight())
                << "column " << first / rows << " at " << cell.toString() << " in " << view.toString();
            ++whole;
        }
        EXPECT_GE (whole, 3);
    }

    LoopbackHttpServer server;
    int doubleClickBefore = 400;
    SharewellInSlot* slot = nullptr;
};
} // namespace

TEST_F (SharewellWindowRealPointer, ToolsSharewellAuditionsADoubleClickedRowAndSavesThroughThePicker)
{
    // The start-up read over: the command then opens the window at once (a refresh it
    // asked for while the read runs would be refused).
    ASSERT_TRUE (Until ([&] { return IsStartUpReadOver(); }));
    auto& shareWindow = slot->GetWindow();
    auto& dialog = shareWindow.GetDialog();

    // Tools > Sharewell from the control strip's menu bar.
    ASSERT_TRUE (ChooseFromMenu ("Tools", "Sharewell", [&] { return services->m_commandTarget->IsDeviceIdle(); }));
    ASSERT_TRUE (Until ([&] { return shareWindow.isShowing() && ! dialog.IsBusy() && dialog.GetResultList (SHAREWELL_PRESETS).size() == 4; }));
    EXPECT_EQ (shareWindow.getName(), "Sharewell");
    EXPECT_EQ (dialog.getWidth(), 1024);
    EXPECT_EQ (dialog.getHeight(), 646);
    Keep (shareWindow, "sharewell_window_open.png");

    // A double-click on the second row auditions it: the preset reaches the edit buffer.
    auto& table = *dialog.GetTable (SHAREWELL_PRESETS);
    const auto row = table.getRowPosition (1, true).getCentre();
    Click (table, row);
    Click (table, row);
    ASSERT_TRUE (Until ([&] { return emulator->GetState().edit.current.words != nullptr; }));
    // The download's refresh of the table is out meanwhile; the dialog takes no clicks until it is back.
    ASSERT_TRUE (Until ([&] { return ! dialog.IsPresetSendPending() && ! dialog.IsBusy() && services->m_commandTarget->IsDeviceIdle(); }));
    EXPECT_EQ (table.getSelectedRow(), 1);
    const auto counted = server.Requests();
    EXPECT_TRUE (std::any_of (counted.begin(), counted.end(), [] (const auto& r) { return r.target == "/presets/preset%202.syx"; }));

    // Save to Device: the picker over the dialog, a slot clicked, then Save.
    auto* save = dialog.GetDetails()->FindWidget ("btnSaveToDevice");
    ASSERT_NE (save, nullptr);
    auto* picker = dynamic_cast<PickerWindow*> (&dialog.GetPicker());
    ASSERT_NE (picker, nullptr);
    const auto before = server.RequestCount();
    Click (*save);
    ASSERT_TRUE (Until ([&] { return picker->isShowing() && picker->GetList()->GetNonEmptyCount() == 512; }));
    EXPECT_EQ (server.Requests()[before].target, "/presets/preset%202.syx");
    const auto shown = juce::Time::getMillisecondCounter();
    // The picker ignores the click that opened it; its guard runs on the real clock.
    ASSERT_TRUE (Until ([&] { return juce::Time::getMillisecondCounter() - shown > 300; }));
    Keep (shareWindow, "sharewell_window_picker.png");
    ExpectWholeColumns (*picker->GetList());
    ASSERT_TRUE (Until ([&] { return picker->GetList()->GetCell (5) != nullptr; }));
    Click (*picker->GetList()->GetCell (5));
    ASSERT_NE (picker->GetSaveButton(), nullptr);
    Click (*picker->GetSaveButton());
    // The chosen slot holds the preset and is the current one.
    ASSERT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return state.edit.stored.count (5) == 1 && state.presets.current == 5;
    }));
    EXPECT_FALSE (picker->isVisible());
    ASSERT_TRUE (Until ([&] { return services->m_commandTarget->IsDeviceIdle(); }));
    Keep (shareWindow, "sharewell_window_saved.png");

    shareWindow.closeButtonPressed();
    EXPECT_FALSE (shareWindow.isVisible());
    EXPECT_TRUE (services->m_globalConfiguration->m_sharewellWindowState.isNotEmpty());
}

namespace
{
/** The preset the exchange serves as result `n`: the emulator's preset renamed "Shared n". */
juce::MemoryBlock SharedPresetWords (int n)
{
    auto words = GenerateVort3EmulatorPreset (16, n);
    EXPECT_TRUE (SetVort3EmulatorPresetName (words, "Shared " + juce::String (n)));
    return words;
}

std::string SharedPresetFile (int n)
{
    juce::MemoryBlock dump;
    EncodeVort3EmulatorPresetDump (SharedPresetWords (n), 16, 127, 127, dump);
    return std::string ((const char*) dump.getData(), dump.getSize());
}
} // namespace

// Results chosen as a user does: a click on a row, then the arrow keys; AUDITION sends the
// chosen one to the device and SAVE TO DISK writes the chosen one to the file picked.
TEST_F (SharewellWindowRealPointer, ResultsChosenByClickAndByKeysAreTheOnesAuditionedAndSaved)
{
    server.SetHandler ([] (const LoopbackHttpServer::Request& request) {
        if (request.Path() == kSharewellSearchPath)
            return LoopbackHttpServer::Reply::Json (200, Results (request.FormField ("searchType"), 4));
        if (request.Path() == kSharewellCountPath)
            return LoopbackHttpServer::Reply::Json (200, "{}");
        // "/presets/preset%20<n>.syx"
        const int n = juce::String (request.target).fromLastOccurrenceOf ("%20", false, false).getIntValue();
        return File (SharedPresetFile (n));
    });
    ASSERT_TRUE (OpenFromTheMenu());
    auto& shareWindow = slot->GetWindow();
    auto& dialog = shareWindow.GetDialog();
    auto& table = *dialog.GetTable (SHAREWELL_PRESETS);
    auto idle = [&] { return ! dialog.IsBusy() && ! dialog.IsPresetSendPending() && services->m_commandTarget->IsDeviceIdle(); };
    auto* details = dialog.GetDetails();
    auto* audition = details->FindWidget ("btnAudition");
    auto* saveToDisk = details->FindWidget ("btnSaveToDisk");
    ASSERT_NE (audition, nullptr);
    ASSERT_NE (saveToDisk, nullptr);

    // A click on the third row, then Up: the second result is the chosen one.
    Click (table, table.getRowPosition (2, true).getCentre());
    ASSERT_TRUE (Until ([&] { return table.getSelectedRow() == 2 && details->GetLineText ("labelName").contains ("preset 3"); }))
        << details->GetLineText ("labelName");
    pointer.TapKey (XK_Up);
    ASSERT_TRUE (Until ([&] { return table.getSelectedRow() == 1 && details->GetLineText ("labelName").contains ("preset 2"); }))
        << table.getSelectedRow() << " " << details->GetLineText ("labelName");
    Keep (shareWindow, "sharewell_keys_1_up.png");
    Click (*audition);
    ASSERT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return state.edit.current.words != nullptr && *state.edit.current.words == SharedPresetWords (2);
    })) << "the second result reached the edit buffer";
    ASSERT_TRUE (Until (idle));

    // The first row clicked (the keys went to the button), then Down three times: the
    // fourth result, saved to the file the user picks.
    Click (table, table.getRowPosition (0, true).getCentre());
    ASSERT_TRUE (Until ([&] { return table.getSelectedRow() == 0; }));
    for (int i = 0; i < 3; ++i)
        pointer.TapKey (XK_Down);
    ASSERT_TRUE (Until ([&] { return table.getSelectedRow() == 3; })) << table.getSelectedRow();
    Keep (shareWindow, "sharewell_keys_2_down.png");
    const auto target = home.Get().getChildFile ("chosen by keys.syx");
    dialogs.ChooseNext (target);
    Click (*saveToDisk);
    ASSERT_TRUE (Until ([&] { return target.existsAsFile() && dialogs.LastText().startsWith ("Saved as"); }))
        << dialogs.LastText();
    juce::MemoryBlock saved;
    ASSERT_TRUE (target.loadFileAsData (saved));
    const auto expected = SharedPresetFile (4);
    EXPECT_EQ (saved, juce::MemoryBlock (expected.data(), expected.size()));
    ASSERT_TRUE (Until (idle));
    shareWindow.closeButtonPressed();
}

// issue 139: after a search that failed, the emptied table kept a blank row drawn chosen.
// A search answered with a server fault, then one to a server that has stopped: each is
// said, and no row stays chosen without a result in it.
TEST_F (SharewellWindowRealPointer, AFailedSearchLeavesNoBlankRowChosen)
{
    std::atomic<bool> failing { false };
    server.SetHandler ([&failing] (const LoopbackHttpServer::Request& request) {
        if (request.Path() == kSharewellSearchPath)
            return failing ? LoopbackHttpServer::Reply::Json (500, "{}")
                           : LoopbackHttpServer::Reply::Json (200, Results (request.FormField ("searchType"), 4));
        return LoopbackHttpServer::Reply::Json (200, "{}");
    });
    ASSERT_TRUE (OpenFromTheMenu());
    auto& shareWindow = slot->GetWindow();
    auto& dialog = shareWindow.GetDialog();
    auto& table = *dialog.GetTable (SHAREWELL_PRESETS);
    Click (table, table.getRowPosition (2, true).getCentre());
    ASSERT_TRUE (Until ([&] { return table.getSelectedRow() == 2; }));
    auto* search = dialog.FindWidget ("btnSearch");
    ASSERT_NE (search, nullptr);

    const auto noBlankRowChosen = [&] {
        for (int row = 0; row < table.getNumRows(); ++row)
            if (table.isRowSelected (row) && row >= table.GetResultCount())
                return false;
        return true;
    };
    for (const char* cause : { "HTTP 500", "could not be reached" })
    {
        SCOPED_TRACE (cause);
        if (juce::String (cause) == "HTTP 500")
            failing = true;
        else
            server.Stop();
        const auto said = dialogs.GetShown().size();
        Click (*search);
        ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() > said && ! dialog.IsBusy(); })) << dialogs.LastText();
        EXPECT_TRUE (dialogs.LastText().contains (cause)) << dialogs.LastText();
        ASSERT_TRUE (Until ([&] { return table.GetResultCount() == 0; }));
        EXPECT_TRUE (noBlankRowChosen()) << "row " << table.getSelectedRow() << " is chosen";
        Keep (shareWindow, juce::String (cause) == "HTTP 500" ? "sharewell_failed_search_500.png" : "sharewell_failed_search_stopped.png");
    }
    // A click on a blank row chooses nothing either.
    Click (table, table.getRowPosition (1, true).getCentre());
    ASSERT_TRUE (Until ([&] { return ! dialog.IsBusy(); }));
    EXPECT_TRUE (noBlankRowChosen()) << "row " << table.getSelectedRow() << " is chosen";
    shareWindow.closeButtonPressed();
}

// Save to Device walked with the bank drop-down: the picker names what it is for, the bank
// chosen by a click is the one listed, its columns in view are whole, the fourth column is
// reached by dragging the scroll bar, and the slot clicked in it is where the unit stores
// the preset.
TEST_F (SharewellWindowRealPointer, SaveToDeviceStoresInTheSlotChosenInTheBankPicked)
{
    ASSERT_TRUE (OpenFromTheMenu());
    auto& shareWindow = slot->GetWindow();
    auto& dialog = shareWindow.GetDialog();
    auto& table = *dialog.GetTable (SHAREWELL_PRESETS);
    Click (table, table.getRowPosition (1, true).getCentre());
    ASSERT_TRUE (Until ([&] { return table.getSelectedRow() == 1 && ! dialog.IsBusy(); }));

    auto* save = dialog.GetDetails()->FindWidget ("btnSaveToDevice");
    ASSERT_NE (save, nullptr);
    auto* picker = dynamic_cast<PickerWindow*> (&dialog.GetPicker());
    ASSERT_NE (picker, nullptr);
    Click (*save);
    ASSERT_TRUE (Until ([&] { return picker->isShowing() && picker->GetList()->GetNonEmptyCount() == 512; }));
    const auto shown = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (Until ([&] { return juce::Time::getMillisecondCounter() - shown > 300; }));
    ASSERT_NE (picker->GetTitleLabel(), nullptr);
    EXPECT_EQ (picker->GetTitleLabel()->getText(), "Select a location to save the preset to.");
    EXPECT_TRUE (picker->GetTitleLabel()->isShowing());

    // The second bank, from the drop-down's list.
    auto* bank = picker->GetBankDropDown();
    ASSERT_NE (bank, nullptr);
    ASSERT_TRUE (bank->isShowing());
    ASSERT_GT (bank->getNumItems(), 2);
    const auto bankName = bank->getItemText (1);
    Click (*bank);
    ASSERT_TRUE (Until (openmenus::IsMenuOpen));
    ASSERT_TRUE (openmenus::TakeItem (bankName)) << bankName;
    auto* list = picker->GetList();
    ASSERT_TRUE (Until ([&] {
        return bank->getText() == bankName && list->GetNonEmptyCount() == 128 && list->GetItemAt (0) != nullptr
               && list->GetItemAt (0)->number.getIntValue() == 128;
    })) << bank->getText() << " " << list->GetNonEmptyCount();
    Keep (shareWindow, "sharewell_picker_bank.png");

    // Every column in view whole. The fourth is brought into view as a user would, by a drag
    // of the horizontal scroll bar's thumb, and a slot of it is clicked.
    ExpectWholeColumns (*list);
    const int rows = list->GetGrid().rows;
    ASSERT_GT (rows, 0);
    const int first = 3 * rows;
    ASSERT_LT (first + 2, list->GetCellCount());
    auto& bar = list->GetViewport().getHorizontalScrollBar();
    ASSERT_TRUE (bar.isShowing());
    const auto column = list->GetCell (first)->getBounds();
    const auto& view = list->GetViewport();
    const double total = bar.getRangeLimit().getLength();
    const double track = bar.getWidth();
    ASSERT_GT (total, (double) view.getViewWidth());
    // From the thumb's middle by as far as puts the column in the middle of the view.
    const auto thumbMiddle = (bar.getCurrentRangeStart() + bar.getCurrentRangeSize() / 2) * track / total;
    const double wanted = column.getCentreX() - view.getViewWidth() / 2.0;
    const auto at = juce::Point<int> (juce::roundToInt (thumbMiddle), bar.getHeight() / 2);
    pointer.MoveTo (bar, at);
    pointer.Press();
    pointer.MoveTo (bar, at + juce::Point<int> (juce::roundToInt ((wanted - view.getViewPositionX()) * track / total), 0), 16);
    pointer.Release();
    ASSERT_TRUE (Until ([&] { return list->GetCell (first + 2) != nullptr && list->GetCell (first + 2)->isShowing(); }));
    const auto area = list->GetViewport().getViewArea();
    const auto fourth = list->GetCell (first)->getBounds();
    EXPECT_TRUE (area.getX() <= fourth.getX() && fourth.getRight() <= area.getRight())
        << "fourth column at " << fourth.toString() << " in " << area.toString();
    Keep (shareWindow, "sharewell_picker_fourth_column.png");
    const int number = list->GetItemAt (first + 2)->number.getIntValue();
    EXPECT_EQ (number, 128 + first + 2);
    Click (*list->GetCell (first + 2));
    Click (*picker->GetSaveButton());
    ASSERT_TRUE (Until ([&] {
        const auto state = emulator->GetState();
        return state.edit.stored.count (number) == 1 && state.presets.current == number;
    })) << "slot " << number;
    EXPECT_FALSE (picker->isVisible());
    ASSERT_TRUE (Until ([&] { return services->m_commandTarget->IsDeviceIdle(); }));
    shareWindow.closeButtonPressed();
}

namespace
{
/** Threads that burn processor time until the object goes: the machine is busy. */
struct BusyMachine
{
    BusyMachine()
    {
        // Four, however many cores: enough to keep the message thread waiting, not so many
        // that the tests running beside this one starve.
        for (int i = 0; i < 4; ++i)
            threads.emplace_back ([this] {
                volatile double x = 1.0;
                while (! stop.load (std::memory_order_relaxed))
                    x = x * 1.000001 + 0.5;
            });
    }
    ~BusyMachine()
    {
        stop = true;
        for (auto& t : threads)
            t.join();
    }
    std::atomic<bool> stop { false };
    std::vector<std::thread> threads;
};

juce::AlertWindow* AlertOnScreen()
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)); alert != nullptr && alert->isShowing())
            return alert;
    return nullptr;
}
} // namespace

// issue 158: on a busy machine SAVE TO DISK and AUDITION on a file the server answered 404
// or 500 sent three or four identical requests per click, and no message showed. Each
// click sends one request, and its message shows (the real alert window) and closes on OK.
TEST_F (SharewellWindowRealPointer, OnABusyMachineOneClickSendsOneRequestAndItsFailureIsTold)
{
    std::atomic<int> status { 404 };
    server.SetHandler ([&status] (const LoopbackHttpServer::Request& request) {
        if (request.Path() == kSharewellSearchPath)
            return LoopbackHttpServer::Reply::Json (200, Results (request.FormField ("searchType"), 4));
        if (request.Path() == kSharewellCountPath)
            return LoopbackHttpServer::Reply::Json (200, "{}");
        return LoopbackHttpServer::Reply::Json (status, "<html><body>gone</body></html>");
    });
    ShownJuceDialogs real (dialogs);
    ASSERT_TRUE (OpenFromTheMenu());
    auto& shareWindow = slot->GetWindow();
    auto& dialog = shareWindow.GetDialog();
    auto& table = *dialog.GetTable (SHAREWELL_PRESETS);
    auto* details = dialog.GetDetails();
    Click (table, table.getRowPosition (1, true).getCentre());
    ASSERT_TRUE (Until ([&] { return table.getSelectedRow() == 1 && ! dialog.IsBusy(); }));

    BusyMachine busy;
    const auto fileAsks = [&] {
        const auto requests = server.Requests();
        return std::count_if (requests.begin(), requests.end(), [] (const auto& r) { return r.target == "/presets/preset%202.syx"; });
    };
    int step = 0;
    for (const char* button : { "btnSaveToDisk", "btnAudition" })
        for (const int answer : { 404, 500 })
        {
            SCOPED_TRACE (juce::String (button) + " " + juce::String (answer));
            status = answer;
            auto* widget = details->FindWidget (button);
            ASSERT_NE (widget, nullptr);
            const auto before = fileAsks();
            Click (*widget);
            ASSERT_TRUE (Until ([&] { return AlertOnScreen() != nullptr; }, 60000)) << "no message";
            auto& alert = *AlertOnScreen();
            EXPECT_TRUE (real.texts.size() == step + 1
                         && real.texts[step].contains ("could not be downloaded: the server answered HTTP " + juce::String (answer)))
                << real.texts.joinIntoString ("|");
            if (step++ == 0)
                lfrender::KeepForALook (alert.createComponentSnapshot (alert.getLocalBounds()), "sharewell_busy_failure.png");
            juce::Button* ok = nullptr;
            for (auto* child : alert.getChildren())
                if (auto* b = dynamic_cast<juce::TextButton*> (child))
                    ok = b;
            ASSERT_NE (ok, nullptr);
            Click (*ok);
            ASSERT_TRUE (Until ([&] { return AlertOnScreen() == nullptr && ! dialog.IsBusy(); }, 60000));
            EXPECT_EQ (fileAsks(), before + 1) << "one click, one request";
        }
    shareWindow.closeButtonPressed();
}
