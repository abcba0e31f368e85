/*
 * Checks that hidden panels cost the tick nothing until one may have a reply to collect.
 * RunUpdates visits shown slots on every tick, but asks hidden ones HasRequestOut only after they
 * are added or after a comm goes from no request to one in a place the tick does not otherwise
 * look. The counters in CountingSlot tell being asked from being visited, and the cases move the
 * sending comm from place to place.
 */
#include "app/panels/TickedPanels.h"

#include "support/PanelRig.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
/** A component that talks to the device, as a panel, a row or a cell does. */
struct CommComponent final : juce::Component, Vort3ComponentComm
{
    using Vort3ComponentComm::Vort3ComponentComm;
};

/** A ticked slot that counts how often the tick asked it and visited it. Its request
    out is that of the comm the test gives it. */
struct CountingSlot final : TickedSlot
{
    juce::Component* GetComponent() override { return &component; }
    void Close() override { component.setVisible (false); }
    // Taking the replies here is what brings the comm's pending count down, so a hidden slot has
    // to be visited for its request to finish.
    void PeriodicUpdate() override
    {
        ++visits;
        if (comm != nullptr)
            comm->ProcessReplies();
    }
    // A true answer earns a hidden slot its visit on the same tick. Without a comm it is false, so
    // the slot is asked but not visited.
    bool HasRequestOut() override
    {
        ++asks;
        return comm != nullptr && comm->GetNumPending() > 0;
    }

    juce::Component component;
    Vort3ComponentComm* comm = nullptr;
    int asks = 0, visits = 0;
};

enum class Place { hiddenPanel, shownPanel, homeWindow, noComponent, otherWindow };
} // namespace

TEST (TickedPanels, AHiddenPanelIsAskedOnlyOnceACommQueuesAFirstRequestWhereNoTickLooks)
{
    juce::ScopedJuceInitialiser_GUI gui;
    const struct
    {
        Place place;
        bool hiddenAsked;
        const char* what;
    } cases[] = {
        { Place::hiddenPanel, true, "in the hidden panel" },
        { Place::shownPanel, false, "in a shown panel" },
        { Place::homeWindow, false, "in the main window, outside every panel" },
        { Place::noComponent, true, "in no component (a row's comm)" },
        { Place::otherWindow, true, "in another window" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PanelRig rig;
        juce::Component home, otherWindow;
        CountingSlot hidden, shown;
        // addChildComponent leaves the component hidden, as a new one is; addAndMakeVisible shows
        // the other.
        home.addChildComponent (hidden.component);
        home.addAndMakeVisible (shown.component);

        VisibleSlots visible;
        TickedPanels ticked (visible, home);
        ticked.Add (&hidden, true);
        ticked.Add (&shown, true);
        for (int i = 0; i < 3; ++i)
            ticked.RunUpdates (0);
        EXPECT_EQ (hidden.asks, 1) << "asked on the first tick only";
        EXPECT_EQ (hidden.visits, 0);
        hidden.asks = 0;

        // Made before it is placed: its constructor takes the transport, as a panel's does.
        auto comm = std::make_unique<CommComponent> (rig.Services());
        std::unique_ptr<RecordingPanel> row;
        Vort3ComponentComm* sender = comm.get();
        switch (c.place)
        {
            case Place::hiddenPanel: hidden.component.addAndMakeVisible (*comm); hidden.comm = comm.get(); break;
            case Place::shownPanel:  shown.component.addAndMakeVisible (*comm); break;
            case Place::homeWindow:  home.addAndMakeVisible (*comm); break;
            case Place::otherWindow: otherWindow.addAndMakeVisible (*comm); break;
            // This sender is given no parent, so nothing tells which panel it belongs to, and the
            // hidden ones have to be asked.
            case Place::noComponent: row = std::make_unique<RecordingPanel> (rig.Services()); sender = row.get(); break;
        }
        for (int i = 0; i < 3; ++i)
            ticked.RunUpdates (0);
        EXPECT_EQ (hidden.asks, 0) << "nothing queued: no hidden panel is asked";

        sender->RequestBlockState (kAmp);
        sender->RequestBlockState (kAmp); // a second one, with one out, tells nobody
        ticked.RunUpdates (0);
        // One asking for two requests: only the step from none to one out raises the question.
        EXPECT_EQ (hidden.asks, c.hiddenAsked ? 1 : 0);
        EXPECT_EQ (hidden.visits, c.place == Place::hiddenPanel ? 1 : 0) << "visited for its reply on that tick";

        if (c.place == Place::hiddenPanel)
        {
            // The emulated reply takes a while, and each tick in between must go on visiting the
            // hidden slot until its count is zero.
            ASSERT_TRUE (WaitFor ([&] {
                ticked.RunUpdates (0);
                return comm->GetNumPending() == 0;
            })) << "its replies taken on its visits";
            ticked.RunUpdates (0); // tells it has none left
        }
        // The wait above takes a varying number of ticks, so the counts are compared with their
        // values here and not with fixed numbers.
        const int asks = hidden.asks, visits = hidden.visits;
        for (int i = 0; i < 16; ++i)
            ticked.RunUpdates (0);
        EXPECT_EQ (hidden.asks, asks) << "with nothing more queued, never asked again";
        EXPECT_EQ (hidden.visits, visits);
        EXPECT_GT (shown.visits, 0) << "the shown one is visited on every tick";
    }
}
