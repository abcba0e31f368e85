/*
 * Checks how the main content shows, closes, ticks and scales its panels, mostly with fakes in
 * place of the real ones. A replacer passed to the constructor swaps the fakes into the content's
 * slots; a test then shows or hides their components, calls the content and reads what the fakes
 * counted. The content owns the fakes, and the tests keep plain pointers to them that are good
 * only while it lives. Other tests use the content's own panels, or the built-in skin where fonts,
 * colours and times matter. Tests that depend on keyboard focus or a truly shown page put the
 * content on the desktop, and skip themselves without a display.
 */
#include "app/MainContentComponent.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/EditorWindowsOfContent.h"

#include "app/SingletonContainer.h"
#include "editor/block/Vort3ControlUnitContent.h"
#include "editor/block/PresetLevelingWindow.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "editor/UndoManagerClient.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/VEXLProgressBar.h"

#include "support/DispatchUntil.h"
#include "support/EmulatorRig.h"
#include "support/TestDeviceManager.h"

#include "editor/grid/GridUnitContent.h"
#include "device/manager/Vort3ComponentComm.h"

#include <gtest/gtest.h>

namespace
{
/** A slot with a real component, closed by hiding it. */
template <typename Placeholder>
struct FakePanel : Placeholder
{
    FakePanel() { component.setSize (200, 100); }
    juce::Component* GetComponent() override { return &component; }
    // Counts each call, even one on a component that is already hidden, so a test can tell a
    // needless close from none at all.
    void Close() override
    {
        ++closes;
        component.setVisible (false);
    }
    // Sets only the component's own visible flag. That flag can be read without a window, so tests
    // that use no more than this run without a display.
    void Show() { component.setVisible (true); }

    juce::Component component;
    int closes = 0;
};

/** A dialog of the tick that counts its visits. */
template <typename Placeholder>
struct FakeTickedPanel : FakePanel<Placeholder>
{
    // The two kinds of visit have separate counters, because the connected tick and the one
    // without a device call different methods.
    void PeriodicUpdate() override { ++visits; }
    void ProcessReplies() override { ++replyVisits; }
    // The test sets this answer by hand, so a panel can seem to wait for a reply with no device
    // involved.
    bool HasRequestOut() override { return requestOut; }
    int visits = 0, replyVisits = 0;
    bool requestOut = false;
};

/** A slot that broadcasts, or one that counts what it hears. */
template <typename Placeholder>
struct FakeBroadcastingPanel : Placeholder
{
    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return &broadcaster; }
    juce::ChangeBroadcaster broadcaster;
};

// Counts messages and ignores who sent them, so a single one from either neighbour is enough to be
// noticed.
struct CountingListener final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++heard; }
    int heard = 0;
};

// Offers a listener as an editor slot can. If the content connected it to a broadcasting panel,
// its count would rise.
struct ListeningEditor final : EffectEditorPlaceholder
{
    juce::ChangeListener* GetChangeListener() override { return &listener; }
    CountingListener listener;
};

struct FakePreferences : FakePanel<PreferencesPlaceholder>
{
    void RefreshPages() override { ++refreshes; }
    int refreshes = 0;
};

// The one fake that can refuse to close. A refusal returns false and leaves the component visible,
// and the attempt is counted either way.
struct FakeLibrarian : RackholdPlaceholder
{
    juce::Component* GetComponent() override { return &component; }
    bool CloseManager() override
    {
        ++closes;
        if (refuse)
            return false;
        component.setVisible (false);
        return true;
    }
    juce::Component component;
    bool refuse = false;
    int closes = 0;
};

// Keeps the flag of each dismissal in order, so one comparison checks both the number of calls and
// their argument: an array holding just true means one call, made as cancelled.
struct FakeDeviceList : DeviceEnumeratorPlaceholder
{
    juce::Component* GetComponent() override { return &component; }
    void Dismiss (bool cancelled) override
    {
        dismissed.add (cancelled);
        component.setVisible (false);
    }
    juce::Component component;
    juce::Array<bool> dismissed;
};

// Records its discard flags in the same way as the device list records its dismissals.
struct FakeBrowser : BrowserChooserPlaceholder
{
    juce::Component* GetComponent() override { return &component; }
    void Close (bool discard) override
    {
        discarded.add (discard);
        component.setVisible (false);
    }
    juce::Component component;
    juce::Array<bool> discarded;
};

/** A dialog with an undo history that can take the keyboard focus. */
template <typename Placeholder>
struct FakeUndoPanel : FakePanel<Placeholder>, UndoManagerClient
{
    // The component sits in a base class that depends on the template parameter, so the name is
    // found only through this. Without the wish for focus, grabbing it later would have no effect.
    FakeUndoPanel() { this->component.setWantsKeyboardFocus (true); }
    // Returns the undo part of this same object. Its address need not be that of the panel part,
    // which is why the focus test casts before it compares.
    UndoManagerClient* GetUndoClient() override { return this; }
};

// Opening and closing both change the window's visible flag, so a second meters message finds the
// state that the first one left.
struct FakeMeters : MetersWindowPlaceholder
{
    juce::Component* GetComponent() override { return &window; }
    void PressCloseButton() override
    {
        ++closes;
        window.setVisible (false);
    }
    void Open (const DEVICE_INFO&) override
    {
        ++opens;
        window.setVisible (true);
    }
    juce::Component window; // stands for the top-level window; never a child
    int opens = 0, closes = 0;
};

// Plain pointers to fakes that the content owns. They are null until the replacer has run and must
// not be used once the content is gone.
struct Fakes
{
    FakePanel<PickerPlaceholder>* picker = nullptr;
    FakeTickedPanel<TunerPlaceholder>* tuner = nullptr;
    FakePreferences* preferences = nullptr;
    FakeUndoPanel<SequencerPlaceholder>* sequencer = nullptr;
    FakeUndoPanel<ModifierDialogPlaceholder>* modifier = nullptr;
    FakePanel<PedlConfigPlaceholder>* pedlConfig = nullptr;
    FakeTickedPanel<QuickBuildPlaceholder>* quickBuild = nullptr;
    FakePanel<PerformCtrlsPlaceholder>* perform = nullptr;
    FakeLibrarian* librarian = nullptr;
    FakeDeviceList* deviceList = nullptr;
    FakeBrowser* browser = nullptr;
    FakeMeters* meters = nullptr;

    MainContentComponent::PanelReplacer Replacer()
    {
        // The function captures this object and writes into it while the content is being
        // constructed, so the Fakes must already exist and must not move before then.
        return [this] (MainContentPanels& p)
        {
            picker = Put (p.picker, std::make_unique<FakePanel<PickerPlaceholder>>());
            tuner = Put (p.tuner, std::make_unique<FakeTickedPanel<TunerPlaceholder>>());
            preferences = Put (p.preferences, std::make_unique<FakePreferences>());
            sequencer = Put (p.sequencer, std::make_unique<FakeUndoPanel<SequencerPlaceholder>>());
            modifier = Put (p.modifier, std::make_unique<FakeUndoPanel<ModifierDialogPlaceholder>>());
            pedlConfig = Put (p.pedlConfig, std::make_unique<FakePanel<PedlConfigPlaceholder>>());
            quickBuild = Put (p.quickBuild, std::make_unique<FakeTickedPanel<QuickBuildPlaceholder>>());
            perform = Put (p.performControls, std::make_unique<FakePanel<PerformCtrlsPlaceholder>>());
            librarian = Put (p.librarian, std::make_unique<FakeLibrarian>());
            deviceList = Put (p.deviceList, std::make_unique<FakeDeviceList>());
            browser = Put (p.fileBrowser, std::make_unique<FakeBrowser>());
            meters = Put (p.meters, std::make_unique<FakeMeters>());
        };
    }

    // Takes the plain pointer before the move, since the unique pointer is empty afterwards. The
    // assignment destroys the panel that was in the slot, so this belongs in the replacer, before
    // anything holds on to the old one.
    template <typename Slot, typename Fake>
    static Fake* Put (std::unique_ptr<Slot>& slot, std::unique_ptr<Fake> fake)
    {
        auto* raw = fake.get();
        slot = std::move (fake);
        return raw;
    }
};

struct ContentRig
{
    // Services and fakes are declared above the content because its constructor uses both: it
    // keeps to the services and runs the replacer, which fills the fakes.
    ContentRig() : content (nullptr, services, fakes.Replacer()) {}

    SingletonContainer services;
    Fakes fakes;
    MainContentComponent content;
};
} // namespace

TEST (MainContentComponent, AtFirstOnlyTheHomeScreenShowsAndNoDialogIsUp)
{
    ContentRig rig;
    auto& content = rig.content;
    EXPECT_EQ (content.getWidth(), 1280);
    EXPECT_EQ (content.getHeight(), 932);

    juce::Array<juce::Component*> visible;
    for (auto* child : content.getChildren())
        if (child->isVisible())
            visible.add (child);
    // The control strip, the block editor and the routing grid at its design place.
    ASSERT_EQ (visible.size(), 3);
    // Children are told apart by type, not by position, so the check does not depend on the order
    // in which the content adds them.
    int strips = 0, editors = 0;
    GridUnitContent* grid = nullptr;
    for (auto* child : visible)
    {
        strips += dynamic_cast<Vort3ControlUnitContent*> (child) != nullptr ? 1 : 0;
        editors += dynamic_cast<Vort3EffectEditorContent*> (child) != nullptr ? 1 : 0;
        if (auto* g = dynamic_cast<GridUnitContent*> (child))
            grid = g;
    }
    EXPECT_EQ (strips, 1);
    EXPECT_EQ (editors, 1);
    ASSERT_NE (grid, nullptr);
    // The grid takes the full width and runs from y 147 down to 522, which is 147 plus 375.
    EXPECT_EQ (grid->getBounds(), juce::Rectangle<int> (0, 147, 1280, 375));

    EXPECT_EQ (rig.fakes.picker->component.getParentComponent(), &content) << "dialogs are hidden children";
    EXPECT_EQ (rig.fakes.meters->window.getParentComponent(), nullptr) << "windows are not children";
    EXPECT_FALSE (content.IsDialogVisible());
    EXPECT_EQ (content.GetVisibleDialog(), nullptr);
}

TEST (MainContentComponent, ThePresetLevelingSlotHoldsItsHiddenWindow)
{
    ContentRig rig;
    auto& slot = *rig.content.GetPanels().presetLeveling;
    auto* window = dynamic_cast<PresetLevelingWindow*> (slot.GetComponent());
    ASSERT_NE (window, nullptr) << "the real window, not the placeholder";
    EXPECT_EQ (window->getParentComponent(), nullptr) << "windows are not children";
    EXPECT_FALSE (window->isVisible());
    EXPECT_FALSE (window->isOnDesktop()) << "made without a display";
    slot.PeriodicUpdate(); // hidden: nothing to ask, nothing to break
}

TEST (MainContentComponent, VisibleDialogIsTheFirstInItsOrder)
{
    ContentRig rig;
    auto& f = rig.fakes;
    // The tuner is shown before the picker on purpose: the picker wins by its place in the
    // content's own order, not because it came up first or last.
    f.tuner->Show();
    EXPECT_EQ (rig.content.GetVisibleDialog(), &f.tuner->component);
    f.picker->Show();
    EXPECT_EQ (rig.content.GetVisibleDialog(), &f.picker->component) << "the picker comes before the tuner";
    EXPECT_TRUE (rig.content.IsDialogVisible());
}

TEST (MainContentComponent, CloseDialogsKeepsPreferencesAndDeviceListUnlessAsked)
{
    struct Case
    {
        bool includePreferences, includeDeviceList;
    };
    // Each pair of flags gets a fresh rig, since a call leaves panels hidden and counters raised
    // that would spoil the next case.
    for (const auto c : { Case { false, false }, Case { true, false }, Case { false, true }, Case { true, true } })
    {
        ContentRig rig;
        auto& f = rig.fakes;
        for (auto* component : { &f.picker->component, &f.tuner->component, &f.preferences->component,
                                 &f.deviceList->component, &f.pedlConfig->component, &f.browser->component })
            component->setVisible (true);

        // True means that no panel refused, not that something was closed. The librarian is hidden
        // here, so it has no chance to refuse.
        EXPECT_TRUE (rig.content.CloseDialogs (c.includePreferences, c.includeDeviceList));
        EXPECT_FALSE (f.picker->component.isVisible());
        EXPECT_FALSE (f.tuner->component.isVisible());
        EXPECT_FALSE (f.pedlConfig->component.isVisible());
        EXPECT_EQ (f.browser->discarded, juce::Array<bool> { true }) << "the browser drops its results";
        EXPECT_EQ (f.preferences->component.isVisible(), ! c.includePreferences);
        EXPECT_EQ (f.deviceList->component.isVisible(), ! c.includeDeviceList);
        if (c.includeDeviceList)
        {
            EXPECT_EQ (f.deviceList->dismissed, juce::Array<bool> { true }) << "dismissed as cancelled";
        }
        EXPECT_EQ (f.librarian->closes, 0) << "a hidden librarian is not asked";
        EXPECT_EQ (f.sequencer->closes, 0) << "a hidden dialog is not closed";
    }
}

TEST (MainContentComponent, RefusingLibrarianGivesFalseButTheOthersStillClose)
{
    ContentRig rig;
    auto& f = rig.fakes;
    f.librarian->refuse = true;
    f.librarian->component.setVisible (true);
    f.picker->Show();
    f.pedlConfig->Show();

    // The refusal is remembered and the loop through the panels goes on: the result is false, yet
    // both ordinary panels end up hidden.
    EXPECT_FALSE (rig.content.CloseDialogs (true, true));
    EXPECT_EQ (f.librarian->closes, 1);
    EXPECT_TRUE (f.librarian->component.isVisible());
    EXPECT_FALSE (f.picker->component.isVisible());
    EXPECT_FALSE (f.pedlConfig->component.isVisible()) << "closed after the librarian's refusal";

    f.librarian->refuse = false;
    // The librarian now agrees, and with both flags false the call still reaches it, so neither
    // flag governs the librarian.
    EXPECT_TRUE (rig.content.CloseDialogs (false, false));
}

TEST (MainContentComponent, ClosePanelsTakesThePerformViewOnlyWithTheFlag)
{
    ContentRig rig;
    auto& f = rig.fakes;
    // Here the result tells whether anything was closed, unlike that of CloseDialogs, which is
    // true even with nothing to close.
    EXPECT_FALSE (rig.content.ClosePanels (true)) << "nothing visible";

    f.quickBuild->Show();
    f.perform->Show();
    EXPECT_TRUE (rig.content.ClosePanels (false));
    EXPECT_FALSE (f.quickBuild->component.isVisible());
    EXPECT_TRUE (f.perform->component.isVisible());
    // Quick build is already hidden from the call before, so this true can come only from the
    // performance view.
    EXPECT_TRUE (rig.content.ClosePanels (true));
    EXPECT_FALSE (f.perform->component.isVisible());
}

TEST (MainContentComponent, UndoClientIsTheFocusedPanelElseTheBlockEditor)
{
    const bool canShow = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
    if (! canShow)
        GTEST_SKIP() << "focus needs a window on a display (scripts/test runs under Xvfb)";

    ContentRig rig;
    auto& f = rig.fakes;
    // Components can hold the keyboard focus only inside a window, so the content is made one and
    // has to be visible.
    rig.content.addToDesktop (0);
    rig.content.setVisible (true);

    // With no panel holding the keys, undo takes back the block editor's changes (issue 58:
    // Ctrl+Z after a knob drag and a channel change, whose page rebuild took the focused knob).
    auto* editor = rig.content.GetPanels().blockEditor->GetUndoClient();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (rig.content.FindUndoClient(), editor) << "nothing focused";
    f.modifier->Show();
    EXPECT_EQ (rig.content.FindUndoClient(), editor) << "the modifier shows but has no focus";
    juce::Component grid; // a part of the window without a history, as the grid
    grid.setWantsKeyboardFocus (true);
    grid.setBounds (0, 0, 20, 20);
    rig.content.addAndMakeVisible (grid);
    grid.grabKeyboardFocus();
    // If the window manager denied the focus, this one check is passed over and the rest of the
    // test still runs.
    if (grid.hasKeyboardFocus (false))
        EXPECT_EQ (rig.content.FindUndoClient(), editor) << "the grid has the focus";
    // The plain fake does not ask for the focus as the undo fake does, so it is asked for here.
    f.picker->component.setWantsKeyboardFocus (true);
    f.picker->Show();
    f.picker->component.grabKeyboardFocus();
    if (f.picker->component.hasKeyboardFocus (true))
        EXPECT_EQ (rig.content.FindUndoClient(), nullptr) << "a focused panel without a history keeps its keys";
    // The picker and the grid are put away so that neither can hold the focus when the modifier
    // asks for it.
    f.picker->component.setVisible (false);
    rig.content.removeChildComponent (&grid);
    f.sequencer->Show();
    f.modifier->component.grabKeyboardFocus();
    if (! f.modifier->component.hasKeyboardFocus (true))
        GTEST_SKIP() << "the window manager kept the focus elsewhere";
    // The cast moves from the fake to its undo part, the same type of pointer that FindUndoClient
    // returns, so the two addresses can be compared.
    EXPECT_EQ (rig.content.FindUndoClient(), static_cast<UndoManagerClient*> (f.modifier))
        << "the sequencer comes first but has no focus";
    f.sequencer->component.grabKeyboardFocus();
    EXPECT_EQ (rig.content.FindUndoClient(), static_cast<UndoManagerClient*> (f.sequencer));
    // Both panels are hidden and the window is taken down before the rig is destroyed, so no
    // focused panel is left on the desktop.
    f.sequencer->component.setVisible (false);
    f.modifier->component.setVisible (false);
    rig.content.removeFromDesktop();
}

TEST (MainContentComponent, EveryTickKeepsThePickerClosedWithoutADeviceAndTheShownPreferencesToThePorts)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "a shown page needs a window on a display (scripts/test runs under Xvfb)";
    ContentRig rig;
    auto& f = rig.fakes;
    rig.content.addToDesktop (0);
    rig.content.setVisible (true);

    rig.content.TellPanelsConnected (false);
    // The picker is shown after the panels were told of the lost connection, so that message
    // cannot have closed it. The call on the next line has to.
    f.picker->Show();
    rig.content.KeepPanelsToConnection (false);
    EXPECT_FALSE (f.picker->component.isVisible()) << "opened without a device, it closes on the next tick";

    rig.content.TellPanelsConnected (true);
    f.picker->Show();
    // Read after the connect message, so a refresh made by that message is not counted and only
    // those made by the ticks matter.
    const int refreshes = f.preferences->refreshes;
    for (int i = 0; i < 3; ++i)
        rig.content.KeepPanelsToConnection (true);
    EXPECT_TRUE (f.picker->component.isVisible());
    EXPECT_EQ (f.preferences->refreshes, refreshes) << "hidden preferences are read again when they open";

    // The visible flag alone would not do: the page becomes a child of a content that is on the
    // desktop, so it is really showing. Three ticks then add exactly three refreshes.
    rig.content.addAndMakeVisible (f.preferences->component);
    for (int i = 0; i < 3; ++i)
        rig.content.KeepPanelsToConnection (true);
    EXPECT_EQ (f.preferences->refreshes, refreshes + 3) << "shown, their port marks follow the ports every tick";
    rig.content.removeChildComponent (&f.preferences->component);
    rig.content.removeFromDesktop();
}

TEST (MainContentComponent, MetersMessageTwiceOpensThenCloses)
{
    ContentRig rig;
    auto& meters = *rig.fakes.meters;
    // The handler is called directly, so its effect can be checked on the next line without
    // running the message loop.
    rig.content.handleCommandMessage (MainContentComponent::kCommandMeters);
    EXPECT_EQ (meters.opens, 1);
    EXPECT_TRUE (meters.window.isVisible());
    rig.content.handleCommandMessage (MainContentComponent::kCommandMeters);
    EXPECT_EQ (meters.closes, 1);
    EXPECT_FALSE (meters.window.isVisible());
}

TEST (MainContentComponent, TheTickVisitsADialogWhileItShowsOrHasARequestOutAndAtNoOtherTime)
{
    // Connected, the tick runs the handlers; without a device, only the replies.
    for (const bool connected : { true, false })
    {
        SCOPED_TRACE (connected ? "connected" : "not connected");
        ContentRig rig;
        auto& tuner = *rig.fakes.tuner;
        // Stands for one timer tick in either state. The counter read below is chosen by the same
        // flag, so one run of steps serves both cases.
        const auto tick = [&] { connected ? rig.content.RunPanelHandlers() : rig.content.ProcessPanelReplies(); };
        const auto tunerVisits = [&] { return connected ? tuner.visits : tuner.replyVisits; };
        // Sixteen ticks and not one, so that a visit made only every few ticks would be seen as
        // well.
        for (int i = 0; i < 16; ++i)
            tick();
        EXPECT_EQ (tunerVisits(), 0) << "hidden with nothing out: never visited (issue 140)";

        tuner.Show();
        tick();
        EXPECT_EQ (tunerVisits(), 1) << "shown, on the very next tick";
        // One visit from the tick above and fifteen from these make 16, so no tick was left out.
        for (int i = 0; i < 15; ++i)
            tick();
        EXPECT_EQ (tunerVisits(), 16) << "and on every tick after";

        // Closed with a request out: visited for its reply on each tick until it is in.
        tuner.requestOut = true;
        // The request is marked as out while the panel still shows, and only then is it hidden.
        // The content can thus learn of it before the panel goes, and three more ticks bring 16 to
        // 19.
        tuner.component.setVisible (false);
        for (int i = 0; i < 3; ++i)
            tick();
        EXPECT_EQ (tunerVisits(), 19) << "hidden with a request out, on each tick";
        // With the reply in, the panel is hidden and idle again, so the count must stand still at
        // 19.
        tuner.requestOut = false;
        for (int i = 0; i < 16; ++i)
            tick();
        EXPECT_EQ (tunerVisits(), 19) << "its reply taken, no more";

        // A request out on the hidden panel that no comm told of is not found: nothing polls.
        tuner.requestOut = true;
        // The flag is up once more, but this time it was raised on a panel that was already
        // hidden, and the content does not go looking for it.
        for (int i = 0; i < 16; ++i)
            tick();
        EXPECT_EQ (tunerVisits(), 19) << "no hidden panel is asked on its own";
        // A comm outside every component (as a row's) queues a first request: the hidden
        // panels are asked on the next tick.
        EmulatorRig device;
        ASSERT_TRUE (device.StartTransport());
        VORT3_COMM_SERVICES services;
        services.transport = &device.transport;
        // This comm belongs to no panel and to no component, so the content cannot find its
        // request by looking through what is on show.
        Vort3ComponentComm row (services);
        row.RequestBlockState (2);
        // The tuner still says it has a request out from the step before. Once the hidden panels
        // are asked, it answers yes and is visited, so 19 becomes 20.
        tick();
        EXPECT_EQ (tunerVisits(), 20) << "a request made where no tick looks";
        // The sum equals the chosen counter only if the other one is still 0, so a connected tick
        // never took the path for replies alone, nor the other way round.
        EXPECT_EQ (tuner.visits + tuner.replyVisits, tunerVisits()) << "each tick visits in its own way";
    }
}

TEST (MainContentComponent, NoPanelHearsTheBlockEditorsNeighboursByChangeMessage)
{
    // The block editor took the modifier's and the preferences' broadcasts, and ignored
    // them: it takes the device's events, the pause with the overlay (issue 140).
    SingletonContainer services;
    // These pointers are declared before the content because the replacer fills them during its
    // construction.
    ListeningEditor* editor = nullptr;
    FakeBroadcastingPanel<ModifierDialogPlaceholder>* modifier = nullptr;
    FakeBroadcastingPanel<PreferencesPlaceholder>* preferences = nullptr;
    MainContentComponent content (nullptr, services, [&] (MainContentPanels& p) {
        editor = Fakes::Put (p.blockEditor, std::make_unique<ListeningEditor>());
        modifier = Fakes::Put (p.modifier, std::make_unique<FakeBroadcastingPanel<ModifierDialogPlaceholder>>());
        preferences = Fakes::Put (p.preferences, std::make_unique<FakeBroadcastingPanel<PreferencesPlaceholder>>());
    });
    // The synchronous call reaches its listeners before it returns. A posted message could arrive
    // after the check and let a wrong connection go unnoticed.
    modifier->broadcaster.sendSynchronousChangeMessage();
    preferences->broadcaster.sendSynchronousChangeMessage();
    EXPECT_EQ (editor->listener.heard, 0);
}

TEST (MainContentComponent, PlaceholdersTakeEveryTickCallAndTheProgressBarSitsAtTheBottom)
{
    SingletonContainer services;
    MainContentComponent content (nullptr, services);
    // With empty services there is no skin and no device manager, so these calls show that the
    // panels and the content manage without either, in both connection states.
    content.TellPanelsConnected (true);
    content.KeepPanelsToConnection (true);
    content.RunPanelHandlers();
    content.TellPanelsConnected (false);
    content.KeepPanelsToConnection (false);
    content.ProcessPanelReplies();
    // The three results differ in meaning: true says that nothing refused to close, while the two
    // false ones say that nothing was there to be closed.
    EXPECT_TRUE (content.CloseDialogs (true, true));
    EXPECT_FALSE (content.ClosePanels (true));
    EXPECT_FALSE (content.CloseWindows());
    EXPECT_EQ (content.FindUndoClient(), nullptr);

    auto* bar = content.GetProgressBar();
    ASSERT_NE (bar, nullptr);
    EXPECT_FALSE (bar->isVisible());
    // At 1280 by 932 the bar leaves 160 free on each side, since 160 + 960 + 160 is 1280, and ends
    // at 928, four above the bottom edge.
    EXPECT_EQ (bar->getBounds(), juce::Rectangle<int> (160, 908, 960, 20));
    // Half the design size in both directions, so each number of the bar's bounds is halved: 160,
    // 908, 960 and 20 become 80, 454, 480 and 10.
    content.setSize (640, 466);
    EXPECT_EQ (bar->getBounds(), juce::Rectangle<int> (80, 454, 480, 10)) << "scaled with the content";
}

TEST (MainContentComponent, HandsItsProgressBarToTheDeviceManagerAndTakesItBack)
{
    // The device manager is declared outside the inner block, so it outlives the content and can
    // be asked afterwards whether it still holds the bar.
    TestDeviceManager dm (nullptr);
    SingletonContainer services;
    services.m_deviceManager = &dm;
    {
        MainContentComponent content (nullptr, services);
        auto* shown = dm.GetProgressBar();
        ASSERT_NE (shown, nullptr);
        auto* bar = content.GetProgressBar();

        shown->ShowProgress (0.25, "Please wait... Communicating");
        EXPECT_TRUE (bar->isVisible());
        EXPECT_DOUBLE_EQ (bar->m_progress, 0.25);
        EXPECT_EQ (bar->GetText(), "Please wait... Communicating");
        // A value beyond the end is cut to 1.0 and not refused, so the bar stays up and shows as
        // full.
        shown->ShowProgress (7.0, "more");
        EXPECT_DOUBLE_EQ (bar->m_progress, 1.0) << "held to the bar's range";
        shown->HideProgress();
        EXPECT_FALSE (bar->isVisible());
    }
    EXPECT_EQ (dm.GetProgressBar(), nullptr) << "cleared before the bar goes";
}

namespace
{
// Records what it is asked to show and leaves its component hidden. A test can so tell whether the
// content itself made the bubble visible, which it must leave to the slot.
struct FakeBubble final : BubbleMessageSlot
{
    juce::Component* GetComponent() override { return &component; }
    void ShowText (juce::Rectangle<int> at, const juce::AttributedString& text, int durationMs) override
    {
        target = at;
        message = text;
        duration = durationMs;
        ++shown;
    }
    juce::Component component;
    juce::Rectangle<int> target;
    juce::AttributedString message;
    int duration = 0, shown = 0;
};

// Replaces nothing but the bubble. The block editor stays real, so its bounds can be compared with
// the place the bubble is pointed at.
struct ShippedSkinContent
{
    ShippedSkinContent()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr && LoadSkinFromArchive (store, *archive).wasOk())
            services.m_skinManager = &store;
        content = std::make_unique<MainContentComponent> (nullptr, services, [this] (MainContentPanels& p) {
            auto fake = std::make_unique<FakeBubble>();
            // Taken before the move into the slot. From then on the content owns the fake, and
            // this pointer is good only as long as the content.
            bubble = fake.get();
            p.bubble = std::move (fake);
        });
    }
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
    SingletonContainer services;
    FakeBubble* bubble = nullptr;
    std::unique_ptr<MainContentComponent> content;
};
} // namespace

TEST (MainContentComponent, BubbleTakesTheSkinsTimeFaceAndColoursScaledWithTheWindow)
{
    ShippedSkinContent rig;
    // Stops here if the skin did not load, since the time, face and colours below all come from
    // it.
    ASSERT_NE (rig.services.m_skinManager, nullptr);
    auto& bubble = *rig.bubble;

    // A duration of -1 asks for the skin's own time, here 3000. A given one, such as the 1500
    // further down, is passed on as it is.
    rig.content->ShowBubbleMessage ("Saved.", -1);
    ASSERT_EQ (bubble.shown, 1);
    EXPECT_EQ (bubble.duration, 3000) << "the skin's pop time";
    // Issue 113: while the editor shows its overview the notice points at the overview's
    // free right side; from the middle of the top edge it hid the preset name.
    auto* editor = rig.content->GetPanels().blockEditor->GetComponent();
    ASSERT_NE (editor, nullptr);
    // The editor's bounds are turned into the content's coordinates, the ones in which the
    // bubble's target is given.
    const auto area = rig.content->getLocalArea (editor, editor->getLocalBounds());
    EXPECT_GE (bubble.target.getX(), area.getX() + area.getWidth() / 2) << "right of the overview's names";
    EXPECT_GT (bubble.target.getY(), area.getY()) << "below the editor's top";
    EXPECT_LE (bubble.target.getRight(), area.getRight());
    // One attribute means that a single font and colour cover the whole text, so checking the
    // first is enough.
    ASSERT_EQ (bubble.message.getNumAttributes(), 1);
    const auto& run = bubble.message.getAttribute (0);
    EXPECT_EQ (bubble.message.getText(), "Saved.");
    EXPECT_FLOAT_EQ (run.font.getHeight(), 20.0f);
    // Compares the typeface objects themselves, so another face that merely looks alike would not
    // pass.
    EXPECT_EQ (run.font.getTypefacePtr().get(), rig.store.FindTypeface ("_s.stf"));
    EXPECT_EQ (run.colour, juce::Colour (0xff222222));
    EXPECT_EQ (bubble.message.getJustification(), juce::Justification::left);
    EXPECT_EQ (bubble.component.findColour (juce::BubbleComponent::backgroundColourId), juce::Colour (0xffbbbbbb));
    EXPECT_TRUE (bubble.component.isAlwaysOnTop());
    EXPECT_EQ (bubble.component.getParentComponent(), rig.content.get());
    EXPECT_FALSE (bubble.component.isVisible()) << "the bubble shows itself";

    // A width of 640 is half of 1280, so the scale is 0.5 and the font height of 20 becomes 10.
    rig.content->setSize (640, 466);
    rig.content->ShowBubbleMessage ("Half.", 1500);
    EXPECT_EQ (bubble.duration, 1500);
    EXPECT_FLOAT_EQ (bubble.message.getAttribute (0).font.getHeight(), 10.0f) << "at scale 0.5";
}

TEST (MainContentComponent, ARefusedPauseShowsTextOneHundredFour)
{
    ShippedSkinContent rig;
    rig.content->ShowPauseRefused();
    ASSERT_EQ (rig.bubble->shown, 1);
    EXPECT_EQ (rig.bubble->message.getText(), "Communications can only be paused from the Rigwright home screen.");
    EXPECT_EQ (rig.bubble->duration, 3000);
}

TEST (MainContentComponent, BubbleStaysClearOfTheStripAndHidesOnItsTime)
{
    SingletonContainer services;
    MainContentComponent content (nullptr, services);
    auto* bubble = content.GetPanels().bubble->GetComponent();
    ASSERT_NE (bubble, nullptr);
    EXPECT_FALSE (bubble->isVisible());
    // The real bubble gets a text long enough to need the width and only 60 ms, so that the wait
    // for its end is short.
    content.ShowBubbleMessage ("A notice wide enough to see that the text runs past the framework's own width", 60);
    EXPECT_TRUE (bubble->isVisible());
    EXPECT_GT (bubble->getWidth(), 256) << "laid out wider than the framework's 256";
    if (auto* strip = content.GetPanels().controlStrip->GetComponent())
        EXPECT_FALSE (bubble->getBounds().intersects (strip->getBounds())) << "over the preset name (issue 113)";
    EXPECT_TRUE (content.getLocalBounds().contains (bubble->getBounds())) << "inside the window";
    // Either sign will do: fully hidden, or already less than opaque. The test need not sit
    // through a whole fade.
    EXPECT_TRUE (DispatchUntil ([&] { return ! bubble->isVisible() || bubble->getAlpha() < 1.0f; }))
        << "goes after its time";
}

TEST (MainContentComponent, TheBlockEditorIsCoveredByItsWindowsAndDialogsButNotByItsOwnPicker)
{
    ContentRig rig;
    auto& f = rig.fakes;
    EditorWindowsOfContent windows (rig.content);
    struct CASE
    {
        const char* name;
        juce::Component* shown;
        // Says whether the editor itself opened the picker. It excuses the picker alone: the tuner
        // case sets it too and still counts as covering.
        bool ownPicker;
        bool covered;
    };
    // The last two cases show the very same component and differ only in the flag, so the flag
    // alone turns the answer from covered to not covered.
    const CASE cases[] = {
        { "nothing", nullptr, false, false },
        { "quick build", &f.quickBuild->component, false, true },
        { "tuner", &f.tuner->component, true, true },
        { "a drop-down's picker", &f.picker->component, false, true },
        { "the editor's cab picker", &f.picker->component, true, false },
    };
    for (const auto& c : cases)
    {
        // Exactly one component is shown in each case, and none where the pointer is null, so
        // nothing is left up from the case before.
        for (auto* component : { &f.quickBuild->component, &f.tuner->component, &f.picker->component })
            component->setVisible (component == c.shown);
        EXPECT_EQ (windows.IsEditorCovered (c.ownPicker), c.covered) << c.name;
    }
}

TEST (MainContentComponent, TheStripLightsTheButtonOfThePanelThatShows)
{
    ContentRig rig;
    auto& f = rig.fakes;
    auto* strip = dynamic_cast<ControlStripSlot*> (rig.content.GetPanels().controlStrip.get());
    ASSERT_NE (strip, nullptr);
    struct CASE
    {
        const char* name;
        juce::Component* shown;
        bool quickBuild, perform;
    };
    const CASE cases[] = {
        { "nothing", nullptr, false, false },
        { "quick build", &f.quickBuild->component, true, false },
        { "the performance panel", &f.perform->component, false, true },
        { "a dialog, which has no button", &f.tuner->component, false, false },
    };
    // Shown and hidden between reads: the strip follows each change, not a tick later.
    for (const auto& c : cases)
    {
        // One rig serves all the cases, so each also hides the panel of the one before. From quick
        // build to the performance panel, one button must go dark and the other light up with no
        // tick between.
        for (auto* component : { &f.quickBuild->component, &f.perform->component, &f.tuner->component })
            component->setVisible (component == c.shown);
        const auto state = strip->GetPanelState();
        EXPECT_EQ (state.quickBuild, c.quickBuild) << c.name;
        EXPECT_EQ (state.perform, c.perform) << c.name;
    }
}
