#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/Records.h"
#include "t3k/Result.h"

#include <juce_core/juce_core.h>

#include <functional>

/*  An opened tone's detail: the tone asked for again with its models, and what the page
    shows when they land or fail. Message thread only; the seam answers there. */

namespace t3b
{
/** The page the flow fills; the browser's tone page is one. */
class ToneDetailSink
{
public:
    virtual ~ToneDetailSink() = default;
    virtual void SetTone (const t3k::Tone& tone) = 0;
    virtual void SetModels (const juce::Array<t3k::Model>& models) = 0;
    virtual void ShowModelsMessage (const juce::String& text) = 0;
};

class ToneDetailFlow
{
public:
    using Reply = std::function<void (t3k::Result<t3k::ToneWithModels>)>;
    using GetTone = std::function<void (int toneId, Reply reply)>;

    explicit ToneDetailFlow (GetTone getTone);

    /** After the answer has landed in the page. */
    std::function<void()> onLanded;

    /** Drops any earlier answer and asks for the tone; `page` must outlive the answer or a Stop. */
    void Load (ToneDetailSink& page, int toneId);
    /** The page closes: its answer is dropped. */
    void Stop() { m_scope.reset(); }

private:
    GetTone m_getTone;
    t3k::AsyncScope m_scope;
};
} // namespace t3b
