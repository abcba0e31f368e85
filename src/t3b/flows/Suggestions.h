#pragma once

#include "t3k/CataloguePaths.h"
#include "t3k/Records.h"
#include "t3k/Result.h"

#include <juce_core/juce_core.h>

#include <functional>

/*  What the header's suggestion lists hold: the creators, makes or tags the catalogue
    finds for what is typed, as rows of a name and a detail. Message thread only; each
    seam answers once there, and the header waits for exactly that one answer, so nothing
    here is scoped. */

namespace t3b
{
/** A suggestion for a More field: the text that goes into the field, and an optional detail
    shown beside it in the menu. */
struct SUGGESTION
{
    juce::String text;
    juce::String detail;
};

class Suggestions
{
public:
    /** The same numbers as the header's fields. */
    enum FIELD
    {
        TAGS = 0,
        MAKES = 1,
        CREATORS = 2
    };
    using Rows = std::function<void (const juce::Array<SUGGESTION>&)>;
    template <typename T>
    using Ask = std::function<void (const t3k::ListQuery& query, std::function<void (t3k::Result<t3k::Page<T>>)> reply)>;

    Ask<t3k::PublicUser> searchUsers;
    Ask<t3k::Taxonomy> listMakes;
    Ask<t3k::Taxonomy> listTags;

    /** Asks for the first rows that match `term` in `field` and hands them to `reply`; a
        failure gives no rows. */
    void Request (int field, const juce::String& term, Rows reply) const;

    static constexpr int kCount = 8;
};
} // namespace t3b
