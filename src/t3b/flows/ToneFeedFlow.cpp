/*
 * Fills a list from one request: the list is emptied and shown loading, then the reply brings
 * tones, a notice or an error.
 */
#include "t3b/flows/ToneFeedFlow.h"

#include "t3k/DisplayTexts.h"

namespace t3b
{
ToneFeedFlow::ToneFeedFlow (ToneListSink& list, juce::String action) : m_list (list), m_action (std::move (action))
{
}

void ToneFeedFlow::Load (const Fetch& fetch, const juce::String& emptyNotice)
{
    // Reset before wrap: a reply to an earlier Load turns inert, while this one's stays live.
    m_scope.reset();
    m_list.Clear();
    m_list.SetLoading (true);
    fetch (m_scope.wrap ([this, emptyNotice] (t3k::Result<juce::Array<t3k::Tone>> result) {
        m_list.SetLoading (false);
        if (! result.ok())
            m_list.SetError (t3k::describeError (result.error, m_action));
        else if (const auto tones = KeepNamTones (*result.value); ! tones.isEmpty())
            m_list.AddTones (tones);
        else
            m_list.SetNotice (emptyNotice);
        // Runs after an error or a notice too.
        if (onLanded)
            onLanded();
    }));
}
} // namespace t3b
