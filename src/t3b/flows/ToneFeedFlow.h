#pragma once

#include "t3b/flows/ToneListFlow.h"

/*  A feed of tones asked for in one go (Discover's Trending and Latest): the list shown
    loading, then the NAM tones that came, a notice when none did, or the error. Message
    thread only; the fetch seam answers there. */

namespace t3b
{
class ToneFeedFlow
{
public:
    using Reply = std::function<void (t3k::Result<juce::Array<t3k::Tone>>)>;
    using Fetch = std::function<void (Reply reply)>;

    /** `action` names the request in an error ("Loading latest tones"). */
    ToneFeedFlow (ToneListSink& list, juce::String action);

    /** After the answer has landed in the list. */
    std::function<void()> onLanded;

    /** Drops any earlier answer, empties the list, shows it loading and asks. */
    void Load (const Fetch& fetch, const juce::String& emptyNotice);
    /** Drops the answer in flight. */
    void Stop() { m_scope.reset(); }

private:
    ToneListSink& m_list;
    juce::String m_action;
    t3k::AsyncScope m_scope;
};
} // namespace t3b
