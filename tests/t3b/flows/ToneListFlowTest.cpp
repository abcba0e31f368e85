#include "t3b/flows/ToneListFlow.h"
#include "t3b/flows/ToneSearchFlow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct RecordingList final : t3b::ToneListSink
{
    void Clear() override { log.add ("clear"); }
    void SetLoading (bool on) override
    {
        loading = on;
        log.add (on ? "loading" : "loaded");
    }
    bool IsLoading() const override { return loading; }
    void AddTones (const juce::Array<t3k::Tone>& tones) override { log.add ("add " + juce::String (tones.size())); }
    void SetEnd (bool) override { log.add ("end"); }
    void SetError (const juce::String& text) override { log.add ("error " + text); }
    void SetNotice (const juce::String& text) override { log.add ("notice " + text); }

    bool loading = false;
    juce::StringArray log;
};

struct Asked
{
    int page;
    t3b::ToneListFlow::Reply reply;
};

t3k::Page<t3k::Tone> MakePage (int nam, int other, int total)
{
    t3k::Page<t3k::Tone> page;
    for (int i = 0; i < nam + other; ++i)
    {
        t3k::Tone tone;
        tone.id = i + 1;
        tone.format = i < nam ? "nam" : "ir";
        page.data.add (tone);
    }
    page.total = total;
    return page;
}

struct FlowRig
{
    explicit FlowRig (bool namOnly) : flow (list, "Loading", namOnly)
    {
        flow.fetch = [this] (int page, t3b::ToneListFlow::Reply reply) { asked.push_back ({ page, std::move (reply) }); };
        flow.emptyNotice = [] { return juce::String ("none"); };
    }
    void Answer (size_t index, const t3k::Page<t3k::Tone>& page) { asked[index].reply (t3k::Result<t3k::Page<t3k::Tone>>::success (page)); }

    RecordingList list;
    t3b::ToneListFlow flow;
    std::vector<Asked> asked;
};
} // namespace

// Pages of the user's own lists carry tones of other formats; the count shown and whether
// more remain must leave them out, or the list pages forever or stops early.
TEST (ToneListFlow, PagesCountOnlyWhatTheyShow)
{
    struct CASE
    {
        const char* name;
        bool namOnly;
        int nam, other, total;
        int shown, wantTotal;
        bool more;
        const char* last;
    };
    const CASE cases[] = {
        { "a full page of many", false, 25, 0, 60, 25, 60, true, "add 25" },
        { "the last page", false, 3, 0, 3, 3, 3, false, "end" },
        { "nothing found", false, 0, 0, 0, 0, 0, false, "notice none" },
        { "others dropped from the total", true, 20, 5, 25, 20, 20, false, "end" },
        { "only others", true, 0, 4, 4, 0, 0, false, "notice none" },
        { "others dropped, more remain", true, 20, 5, 60, 20, 55, true, "add 20" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        FlowRig rig (c.namOnly);
        rig.flow.Restart();
        rig.flow.RequestNext();
        ASSERT_EQ (rig.asked.size(), 1u);
        EXPECT_EQ (rig.asked[0].page, 1);
        rig.Answer (0, MakePage (c.nam, c.other, c.total));
        EXPECT_EQ (rig.flow.GetShown(), c.shown);
        EXPECT_EQ (rig.flow.GetTotal(), c.wantTotal);
        EXPECT_EQ (rig.flow.HasMore(), c.more);
        EXPECT_EQ (rig.list.log[rig.list.log.size() - 1], c.last);
        EXPECT_FALSE (rig.list.IsLoading());
    }
}

TEST (ToneListFlow, PagesOnlyNearTheEndAndOneAtATimeAndDropsAnswersOfAnEarlierStart)
{
    FlowRig rig (false);
    rig.flow.Restart();
    rig.flow.RequestNext();
    rig.flow.RequestNext();
    ASSERT_EQ (rig.asked.size(), 1u);
    rig.Answer (0, MakePage (25, 0, 60));
    rig.flow.LoadMoreIfNear (t3b::ToneListFlow::kPagingDistance + 1);
    EXPECT_EQ (rig.asked.size(), 1u);
    rig.flow.LoadMoreIfNear (t3b::ToneListFlow::kPagingDistance);
    ASSERT_EQ (rig.asked.size(), 2u);
    EXPECT_EQ (rig.asked[1].page, 2);
    rig.flow.LoadMoreIfNear (0);
    EXPECT_EQ (rig.asked.size(), 2u);

    // A new start while page 2 is out: its late answer must not land in the new list.
    rig.flow.Restart();
    rig.Answer (1, MakePage (25, 0, 60));
    EXPECT_EQ (rig.flow.GetShown(), 0);
    rig.flow.RequestNext();
    ASSERT_EQ (rig.asked.size(), 3u);
    EXPECT_EQ (rig.asked[2].page, 1);
}

TEST (ToneSearchFlow, TheSummaryAndTheEmptyNoticeNameTheQueryAndTheGear)
{
    RecordingList list;
    std::vector<t3k::ToneSearch> searches;
    std::vector<t3b::ToneListFlow::Reply> replies;
    t3b::ToneSearchFlow flow (list, [&] (const t3k::ToneSearch& search, t3b::ToneListFlow::Reply reply) {
        searches.push_back (search);
        replies.push_back (std::move (reply));
    });
    t3b::SEARCH_FORM form;
    form.query = "plexi";
    form.gearLabel = "Amp";
    form.gears = { "amp" };
    flow.Restart (form);
    flow.Request();
    ASSERT_EQ (searches.size(), 1u);
    EXPECT_EQ (searches[0].page, 1);
    EXPECT_EQ (searches[0].format, "nam");
    EXPECT_EQ (searches[0].gears, juce::StringArray ("amp"));
    replies[0] (t3k::Result<t3k::Page<t3k::Tone>>::success (MakePage (25, 0, 1234)));
    const auto summary = flow.GetSummary();
    EXPECT_EQ (summary.prefix, "Showing 25 of 1,234 NAM captures for ");
    EXPECT_EQ (summary.query, "plexi");
    EXPECT_EQ (summary.suffix, " in Amp");

    flow.Restart (form);
    flow.Request();
    ASSERT_EQ (replies.size(), 2u);
    replies[1] (t3k::Result<t3k::Page<t3k::Tone>>::success (MakePage (0, 0, 0)));
    const auto quoted = juce::String::charToString (0x201c) + "plexi" + juce::String::charToString (0x201d);
    EXPECT_EQ (list.log[list.log.size() - 1], "notice No Amp NAM captures for " + quoted + ". Choose All to see every gear type.");
}
