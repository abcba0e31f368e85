#include "t3b/flows/YourTonesFlow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct NoticeList final : t3b::ToneListSink
{
    void Clear() override { ++clears; }
    void SetLoading (bool on) override { loading = on; }
    bool IsLoading() const override { return loading; }
    void AddTones (const juce::Array<t3k::Tone>&) override {}
    void SetEnd (bool) override {}
    void SetError (const juce::String&) override {}
    void SetNotice (const juce::String& text) override { notice = text; }

    bool loading = false;
    int clears = 0;
    juce::String notice;
};

struct Listed
{
    t3b::YourTonesFlow::SECTION section;
    t3k::ListQuery query;
    t3b::ToneListFlow::Reply reply;
};

struct YoursRig
{
    YoursRig()
        : flow (list, [this] { return filters; },
                [this] (auto section, const t3k::ListQuery& query, auto reply) { listed.push_back ({ section, query, std::move (reply) }); })
    {
        flow.onSummary = [this] (const juce::String& text) { summaries.add (text); };
    }
    void Answer (size_t index, int tones, int total)
    {
        t3k::Page<t3k::Tone> page;
        for (int i = 0; i < tones; ++i)
        {
            t3k::Tone tone;
            tone.id = i + 1;
            tone.format = "nam";
            page.data.add (tone);
        }
        page.total = total;
        listed[index].reply (t3k::Result<t3k::Page<t3k::Tone>>::success (page));
    }

    NoticeList list;
    t3b::YourTonesFlow::FILTERS filters;
    std::vector<Listed> listed;
    juce::StringArray summaries;
    t3b::YourTonesFlow flow;
};
} // namespace

// Each section chip must ask for its own list, with the header's words and gear; a chip
// index out of range (none selected) falls back to the nearest list.
TEST (YourTonesFlow, EachSectionAsksForItsListWithTheHeadersFilters)
{
    struct CASE
    {
        int selected;
        t3b::YourTonesFlow::SECTION section;
    };
    const CASE cases[] = {
        { 0, t3b::YourTonesFlow::FAVORITED }, { 1, t3b::YourTonesFlow::CREATED }, { 2, t3b::YourTonesFlow::DOWNLOADED },
        { -1, t3b::YourTonesFlow::FAVORITED }, { 7, t3b::YourTonesFlow::DOWNLOADED },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.selected);
        YoursRig rig;
        rig.filters = { c.selected, "  fuzz face ", "pedal", "Pedal" };
        EXPECT_FALSE (rig.flow.IsLoaded());
        rig.flow.Restart();
        rig.flow.RequestFirst();
        EXPECT_TRUE (rig.flow.IsLoaded());
        ASSERT_EQ (rig.listed.size(), 1u);
        EXPECT_EQ (rig.listed[0].section, c.section);
        EXPECT_EQ (rig.listed[0].query.page, 1);
        EXPECT_EQ (rig.listed[0].query.page_size, 25);
        EXPECT_EQ (rig.listed[0].query.sort, "pedal");
        EXPECT_EQ (rig.listed[0].query.query, "fuzz face");
        rig.Answer (0, 3, 3);
        EXPECT_EQ (rig.summaries[rig.summaries.size() - 1], "3 tones in Pedal");

        // Signed out: nothing of the account's lists may stay on the page.
        const int clears = rig.list.clears;
        rig.flow.Stop();
        EXPECT_FALSE (rig.flow.IsLoaded());
        EXPECT_EQ (rig.list.clears, clears + 1);
        EXPECT_EQ (rig.summaries[rig.summaries.size() - 1], "");
    }
}

TEST (YourTonesFlow, TheEmptyPageAndTheCountLineSayWhatIsShown)
{
    struct CASE
    {
        const char* what;
        t3b::YourTonesFlow::FILTERS filters;
        int tones, total;
        const char* notice;
        const char* summary;
    };
    const CASE cases[] = {
        { "no favorites", { 0, "", "", "" }, 0, 0, "No favorite tones yet.", "" },
        { "no created, blank words", { 1, "   ", "", "" }, 0, 0, "No created tones yet.", "" },
        { "no downloads matching words", { 2, "tube", "", "" }, 0, 0, "No downloaded tones match these filters.", "" },
        { "none of a gear", { 0, "", "amp", "Amp" }, 0, 0, "No favorite tones match these filters.", "" },
        { "one of a gear", { 0, "", "amp", "Amp" }, 1, 1, "", "1 tone in Amp" },
        { "a page of many", { 1, "", "", "" }, 25, 60, "", "Showing 25 of 60 tones" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        YoursRig rig;
        rig.filters = c.filters;
        rig.flow.Restart();
        rig.flow.RequestFirst();
        ASSERT_EQ (rig.listed.size(), 1u);
        rig.Answer (0, c.tones, c.total);
        EXPECT_EQ (rig.list.notice, c.notice);
        ASSERT_EQ (rig.summaries.size(), 2);
        EXPECT_EQ (rig.summaries[0], "");
        EXPECT_EQ (rig.summaries[1], c.summary);
    }
}
