#include "device/manager/CommRequestWatch.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <vector>

namespace
{
std::vector<CommRequestWatch*>& Watches()
{
    static std::vector<CommRequestWatch*> watches;
    return watches;
}
} // namespace

void CommRequestWatch::Add (CommRequestWatch& watch)
{
    JUCE_ASSERT_MESSAGE_THREAD
    Watches().push_back (&watch);
}

void CommRequestWatch::Remove (CommRequestWatch& watch)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& watches = Watches();
    watches.erase (std::remove (watches.begin(), watches.end(), &watch), watches.end());
}

void CommRequestWatch::TellAll (Vort3ComponentComm& comm)
{
    // By index, without a copy on this path of every poll: a watch added while they are
    // told is told too.
    const auto& watches = Watches();
    for (size_t i = 0; i < watches.size(); ++i)
        watches[i]->OnFirstRequest (comm);
}
