#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/Records.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
/** One suggestion of the Tone Pack tab's fields: its text and, for a tone, its id. */
struct PACK_SUGGESTION
{
    juce::String text;
    int id = 0; // the tone's TONE3000 id for TONES
};

/** What TONE3000 suggests while the user types: makes and tags by how many tones use them,
    the account's own tones (to link, or as the pack to add to) and the Capture tab's Model
    field. Each answer, an empty one for a failure or no client, comes once on the message
    thread, and none once the flow is gone. Owned by the capture view; message thread. */
class CaptureSuggestions
{
public:
    enum KIND
    {
        MAKES = 0,
        TAGS = 1,
        TONES = 2
    };

    using Reply = std::function<void (const juce::Array<PACK_SUGGESTION>&)>;
    using PacksAnswer = std::function<void (const juce::Array<t3k::Tone>& tones, const juce::String& error)>;

    void Suggest (KIND kind, const juce::String& query, Reply reply);
    /** The Capture tab's Model field. */
    void SuggestModels (const juce::String& query, std::function<void (const juce::StringArray&)> done);
    /** The account's Tone Packs matching the search, for the pack picker; the error says why not. */
    void ListPacks (const juce::String& search, PacksAnswer answer);

private:
    t3k::AsyncScope m_alive;
};
} // namespace ncu
