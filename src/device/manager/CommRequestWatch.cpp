/*
 * Keeps one process-wide listener list, built on first use, through which a comm's request is told
 * to the registered watches; adding and removing are asserted to happen on the message thread.
 */
#include "device/manager/CommRequestWatch.h"

#include <juce_events/juce_events.h>

namespace
{
juce::ListenerList<CommRequestWatch>& Watches()
{
    static juce::ListenerList<CommRequestWatch> watches;
    return watches;
}
} // namespace

void CommRequestWatch::Add (CommRequestWatch& watch)
{
    JUCE_ASSERT_MESSAGE_THREAD
    Watches().add (&watch);
}

void CommRequestWatch::Remove (CommRequestWatch& watch)
{
    JUCE_ASSERT_MESSAGE_THREAD
    Watches().remove (&watch);
}

void CommRequestWatch::TellAll (Vort3ComponentComm& comm)
{
    Watches().call ([&comm] (CommRequestWatch& watch) { watch.OnFirstRequest (comm); });
}
