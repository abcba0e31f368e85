#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <functional>

class RackholdJobFlow;
class RackholdSlotEdits;

/** What closing and switching tabs hand back to the window. */
struct RACKHOLD_CLOSING_HOOKS
{
    /** Hides the window and resets its pages; the ports' state decides the refresh. */
    std::function<void (bool portsOpen)> finishClose;
    /** The window stops following the job. */
    std::function<void()> stopFollowing;
    /** Opens the tab as ShowManager does. */
    std::function<void (int tab)> showTab;
    /** The tab buttons show the tab that is current. */
    std::function<void()> updateTabButtons;
};

/** Leaving a tab or the window: asks before unsaved changes are dropped, and while a job
    runs pauses it to ask whether to stop it (its results are dropped then); over closed
    ports nothing is asked. Owned by the librarian window; message thread. */
class RackholdClosing
{
public:
    RackholdClosing (const RACKHOLD_FLOW_CONTEXT& context, RackholdJobFlow& jobs, RackholdSlotEdits& edits,
                     RACKHOLD_CLOSING_HOOKS hooks)
        : m_context (context), m_jobs (jobs), m_edits (edits), m_hooks (std::move (hooks)) {}

    /** False while the user is asked or chose to stay. */
    bool Close();
    /** A tab button: asks first when the page has marked slots. */
    void SwitchTab (int tab);
    /** The window closed: over open ports the transfer mode ends and the lists a save
        changed are read again; no page counts as saved any more. */
    void Closed (bool portsOpen);

private:
    RACKHOLD_FLOW_CONTEXT m_context;
    RackholdJobFlow& m_jobs;
    RackholdSlotEdits& m_edits;
    RACKHOLD_CLOSING_HOOKS m_hooks;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RackholdClosing)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdClosing)
};
